// The click and change sounds of a launch: the override files beside the program, in order,
// else the built-in sounds.
#include <windows.h>
#include <mmsystem.h>

#include "Forms.h"
#include "SoundOutput.h"
#include "launch.h"
#include "launch_rules.h"
#include "launch_sound_rules.h"
#include "mdlfilebin.h"

namespace {
// Plays the first candidate present beside the program by name; false when none is.
bool PlayFirstPresent(const std::vector<std::string>& candidates, bool asynchronous) {
  for (const std::string& candidate : candidates) {
    const std::string path = ProgramFolder + candidate;
    if (PlainFileExists(path)) {
      PlaySoundOutput(path.c_str(), nullptr, asynchronous ? SND_ASYNC : SND_SYNC);
      return true;
    }
  }
  return false;
}
}  // namespace

void PlayClickSound(const std::string& menuName, int32_t n, int32_t mode) {
  if (ClickSoundPlayed) return;
  ClickSoundPlayed = true;
  if (!PlayFirstPresent(ClickSoundCandidates(menuName, n), mode == clickAsynchronous))
    PlayBuiltInSound(sndClick, mode);
  for (int pump = 0; pump < 100; ++pump) Application->ProcessMessages();
}

void PlayChangeSound(const std::string& menuName) {
  if (!PlayFirstPresent(ChangeSoundCandidates(menuName), false)) PlayBuiltInSound(sndChange, 0);
}
