// The names of the launch sounds' override files, tried in order in the program folder.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The sound of the "*" action, played only when it lies beside the program.
extern const char NoActionSoundFile[];

// The click files of button n of the menu named menuName: per menu and button, per button, for
// all menus.
std::vector<std::string> ClickSoundCandidates(const std::string& menuName, int32_t n);
// The change files of the menu named menuName: per menu, for all menus.
std::vector<std::string> ChangeSoundCandidates(const std::string& menuName);
