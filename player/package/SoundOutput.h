// Every sound the player plays passes through PlaySoundOutput, the system's PlaySound by default,
// so that tests can see what was played and how.
#pragma once
#include <cstdint>

using SoundOutputFunction = int (*)(const char* sound, void* module, uint32_t flags);
extern SoundOutputFunction PlaySoundOutput;
