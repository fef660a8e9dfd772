/*
 * Builds the override sound file names, most specific first; the launcher plays the first one
 * present.
 */
#include "launch_sound_rules.h"

#include "animation_rules.h"

const char NoActionSoundFile[] = "noaction.wav";

std::vector<std::string> ClickSoundCandidates(const std::string& menuName, int32_t n) {
  const std::string number = std::to_string(n);
  // For n = 3: the menu's "c3.wav" file, then "click3.wav", then "click.wav".
  return {MenuBaseName(menuName) + "c" + number + ".wav", "click" + number + ".wav", "click.wav"};
}

std::vector<std::string> ChangeSoundCandidates(const std::string& menuName) {
  return {MenuBaseName(menuName) + ".wav", "change.wav"};
}
