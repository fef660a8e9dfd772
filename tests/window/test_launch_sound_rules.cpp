// The override files of the click and change sounds, in the order they are tried.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "launch_sound_rules.h"

namespace {

using Names = std::vector<std::string>;

// Each case lists the expected files from most specific to "click.wav". The per-menu file uses the
// menu name up to its first dot, so "a.b.mnu" with button 1 gives "ac1.wav", and a dotless "menu"
// gives just "c7.wav".
TEST(LaunchSounds, ClickFilesGoFromMenuAndButtonToAllMenus) {
  struct Case {
    const char* menu;
    int32_t n;
    Names files;
  } cases[] = {
      {"main.mnu", 3, {"mainc3.wav", "click3.wav", "click.wav"}},
      {"main.mnu", 12, {"mainc12.wav", "click12.wav", "click.wav"}},
      {"menu", 7, {"c7.wav", "click7.wav", "click.wav"}},
      {"a.b.mnu", 1, {"ac1.wav", "click1.wav", "click.wav"}},
      {"", 0, {"c0.wav", "click0.wav", "click.wav"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ClickSoundCandidates(c.menu, c.n), c.files) << c.menu << " button " << c.n;
}

TEST(LaunchSounds, ChangeFilesGoFromTheMenuToAllMenus) {
  EXPECT_EQ(ChangeSoundCandidates("main.mnu"), (Names{"main.wav", "change.wav"}));
  // A name without a dot counts as an empty stem, the same as ".mnu" below.
  EXPECT_EQ(ChangeSoundCandidates("menu"), (Names{".wav", "change.wav"}));
  EXPECT_EQ(ChangeSoundCandidates(".mnu"), (Names{".wav", "change.wav"}));
}

}  // namespace
