// The animation modes step by step, and the select-sound file names.
#include <gtest/gtest.h>

#include <vector>

#include "animation_rules.h"

namespace {

// The frames shown over `steps` steps after a state change (frame 0, direction forward);
// -1 marks a step that left the button alone.
std::vector<int> Steps(int mode, int count, int steps) {
  int frame = 0, direction = 0;
  std::vector<int> shown;
  for (int i = 0; i < steps; ++i) shown.push_back(NextAnimationFrame(mode, count, frame, direction, 0.5) ? frame : -1);
  return shown;
}

TEST(AnimationRules, EachModeStepsAsItsTableSays) {
  struct Case {
    int mode, count;
    std::vector<int> shown;
  } cases[] = {
      {0, 3, {-1, -1, -1}},
      {2, 3, {1, 2, 3, -1, -1}},
      {3, 3, {1, 2, 3, 0, 1, 2}},
      {4, 3, {1, 2, 3, 2, 1, 0, -1, -1}},
      {5, 3, {1, 2, 3, 2, 1, 0, 1, 2}},
      {4, 1, {1, 0, -1, -1}},
      {5, 1, {1, 0, 1, 0, 1}},
      {7, 3, {0, 0, 0}},
      {-1, 3, {0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(Steps(c.mode, c.count, static_cast<int>(c.shown.size())), c.shown)
      << "mode " << c.mode << " count " << c.count;
}

TEST(AnimationRules, ModeZeroReturnsToTheStillPictureOnce) {
  int frame = 2, direction = 0;
  EXPECT_TRUE(NextAnimationFrame(0, 3, frame, direction, 0.0));
  EXPECT_EQ(frame, 0);
  EXPECT_FALSE(NextAnimationFrame(0, 3, frame, direction, 0.0));
}

TEST(AnimationRules, RandomModeSpreadsOverAllFrames) {
  const double randoms[] = {0.0, 0.249, 0.25, 0.74, 0.75, 0.999999};
  const int expected[] = {0, 0, 1, 2, 3, 3};
  for (size_t i = 0; i < 6; ++i) {
    int frame = 2, direction = 0;
    ASSERT_TRUE(NextAnimationFrame(1, 3, frame, direction, randoms[i]));
    EXPECT_EQ(frame, expected[i]) << "random " << randoms[i];
  }
}

TEST(SelectSound, CandidatesUseTheMenuBaseNameThenTheGenericNames) {
  EXPECT_EQ(SelectSoundCandidates("main.mnu", 3),
            (std::vector<std::string>{"mains3.wav", "select3.wav", "select.wav"}));
  EXPECT_EQ(SelectSoundCandidates("menu", 12), (std::vector<std::string>{"s12.wav", "select12.wav", "select.wav"}));
  EXPECT_EQ(MenuBaseName("a.b.mnu"), "a");
}

}  // namespace
