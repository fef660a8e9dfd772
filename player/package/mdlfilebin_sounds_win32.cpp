// The five built-in sounds: WAVE images in the program's resources, located once at start and
// played from memory.
#include <windows.h>
#include <mmsystem.h>

#include "SoundOutput.h"
#include "SysUtils.h"
#include "error_text.h"
#include "mdlfilebin.h"

namespace {
// PlaySoundA takes the WAVE image's address in place of a name when flags hold SND_MEMORY; the
// module is passed through as given.
int SystemPlaySound(const char* sound, void* module, uint32_t flags) {
  return PlaySoundA(sound, static_cast<HMODULE>(module), flags);
}

const char* const kSoundNames[5] = {"start_wav", "select_wav", "click_wav", "change_wav", "exit_wav"};
}  // namespace

// PlayBuiltInSound plays only through this hook, so assigning another SoundOutputFunction
// redirects every built-in sound.
SoundOutputFunction PlaySoundOutput = SystemPlaySound;
std::array<const void*, 5> BuiltInSounds{};

const void* LoadResourceBlock(const std::string& name, const std::string& type, int32_t& size) {
  // Each failing step (find, size, load, lock) ends here with the last system error, so a returned
  // pointer is never null.
  auto fail = [] {
    const DWORD code = GetLastError();
    throw EOSError(SystemErrorMessage(code), code);
  };
  HRSRC info = FindResourceA(nullptr, name.c_str(), type.c_str());
  if (!info) fail();
  size = static_cast<int32_t>(SizeofResource(nullptr, info));
  // A resource of zero bytes counts as a failure as well.
  if (size == 0) fail();
  HGLOBAL block = LoadResource(nullptr, info);
  if (!block) fail();
  const void* bytes = LockResource(block);
  if (!bytes) fail();
  return bytes;
}

// Slot i takes kSoundNames[i], in the order of BuiltInSoundKind minus 1; a missing resource raises
// and leaves the later slots empty.
void LoadBuiltInSounds() {
  for (size_t i = 0; i < BuiltInSounds.size(); ++i) {
    int32_t size = 0;
    BuiltInSounds[i] = LoadResourceBlock(kSoundNames[i], "wave", size);
  }
}

void PlayBuiltInSound(int32_t kind, int32_t mode) {
  size_t slot;
  // Any kind other than 1, 3, 4 or 5 plays the select sound, e.g. kind 9 plays slot 1.
  switch (kind) {
    case sndStart: slot = 0; break;
    case sndClick: slot = 2; break;
    case sndChange: slot = 3; break;
    case sndExit: slot = 4; break;
    default: slot = 1; break;
  }
  // SND_NODEFAULT keeps the player silent rather than falling back to the system's default sound;
  // any mode but 1 plays synchronously.
  uint32_t flags = SND_MEMORY | SND_NODEFAULT;
  if (mode == 1) flags |= SND_ASYNC;
  // LoadBuiltInSounds must have run first, so that the slot holds the resource's bytes.
  PlaySoundOutput(static_cast<const char*>(BuiltInSounds[slot]), nullptr, flags);
}
