// The input rules: the sender's button number, the next and previous buttons, the focus rule,
// the arrow and typed keys, and where a release launches.
#include <gtest/gtest.h>

#include <string>

#include "input_rules.h"

namespace {

// The name must end in three digits, which give the number: "KeyBtn07x" fails on its last
// character, and "12" and "" are too short. On failure n keeps the -5 it came in with.
TEST(InputRules, TheButtonNumberIsTheNamesLastThreeDigits) {
  struct Case {
    const char* name;
    bool found;
    int32_t n;
  } cases[] = {
      {"KeyBtn007", true, 7}, {"ImgBtn100", true, 100}, {"WinBtn000", true, 0}, {"123", true, 123},
      {"", false, -5},        {"12", false, -5},        {"KeyBtn07x", false, -5}, {"Btn 12", false, -5},
  };
  for (const Case& c : cases) {
    int32_t n = -5;
    EXPECT_EQ(TryButtonNumber(c.name, n), c.found) << c.name;
    EXPECT_EQ(n, c.n) << c.name;
  }
}

// Both steps wrap within 1 to count, and any selection outside that range counts as none: next
// then gives 1 and previous gives count. Example: {100, 100} steps next to 1 and previous to 99. A
// count of zero or less gives 0 both ways.
TEST(InputRules, NextAndPreviousWrapAndTreatAnInvalidSelectionAsNone) {
  struct Case {
    int32_t selected, count, next, previous;
  } cases[] = {
      {1, 3, 2, 3},   {2, 3, 3, 1},   {3, 3, 1, 2},
      // Nothing selected yet, and a selection the loaded menu lacks.
      {0, 3, 1, 3},   {7, 3, 1, 3},   {-1, 3, 1, 3},  {INT32_MAX, 3, 1, 3}, {INT32_MIN, 3, 1, 3},
      {1, 1, 1, 1},   {0, 1, 1, 1},   {100, 100, 1, 99},
      // No buttons: nothing to select.
      {0, 0, 0, 0},   {2, 0, 0, 0},   {1, -1, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NextButton(c.selected, c.count), c.next) << "next of " << c.selected << " in " << c.count;
    EXPECT_EQ(PreviousButton(c.selected, c.count), c.previous) << "previous of " << c.selected << " in " << c.count;
  }
}

// The first flag wins whatever the second says; the second matters only when the first is false.
TEST(InputRules, FocusGoesToTheVisibleKeyButtonFirst) {
  EXPECT_EQ(FocusControlFor(true, false), FocusControl::KeyBtn);
  EXPECT_EQ(FocusControlFor(true, true), FocusControl::KeyBtn);
  EXPECT_EQ(FocusControlFor(false, true), FocusControl::WinBtn);
  EXPECT_EQ(FocusControlFor(false, false), FocusControl::None);
}

// Only codes 37 to 40 step, with 37 and 38 going back and 39 and 40 going forward. The neighbours
// 36 and 41 and a code above one byte give None.
TEST(InputRules, ArrowKeysStepAndOtherKeysDoNothing) {
  const std::pair<uint16_t, ButtonStep> cases[] = {
      {37, ButtonStep::Previous}, {38, ButtonStep::Previous}, {39, ButtonStep::Next}, {40, ButtonStep::Next},
      {36, ButtonStep::None},     {41, ButtonStep::None},     {13, ButtonStep::None}, {9, ButtonStep::None},
      {0x125, ButtonStep::None},
  };
  for (const auto& [key, step] : cases) EXPECT_EQ(ArrowKeyStep(key), step) << "key " << key;
}

// A carriage return launches and leaves button alone. A digit d from '1' to '8' names button d -
// 1, so '1' gives 0. '0', '9', a line feed, a letter and a byte above 0x7F give None.
TEST(InputRules, EnterLaunchesAndTheDigitsOneToEightNameTheButtonBefore) {
  struct Case {
    char key;
    KeyPressAction action;
    int32_t button;
  } cases[] = {
      {'\r', KeyPressAction::Launch, -5},     {'1', KeyPressAction::FocusButton, 0},
      {'5', KeyPressAction::FocusButton, 4},  {'8', KeyPressAction::FocusButton, 7},
      {'0', KeyPressAction::None, -5},        {'9', KeyPressAction::None, -5},
      {'\n', KeyPressAction::None, -5},       {'a', KeyPressAction::None, -5},
      {'\xB1', KeyPressAction::None, -5},
  };
  for (const Case& c : cases) {
    int32_t button = -5;
    EXPECT_EQ(KeyPressActionFor(c.key, button), c.action) << "character " << int(static_cast<unsigned char>(c.key));
    EXPECT_EQ(button, c.button) << "character " << int(static_cast<unsigned char>(c.key));
  }
}

// A release counts only when 0 < x < width and 0 < y < height. With 50 x 30, (1, 1) and (49, 29)
// launch, but (0, 15) and (50, 15) do not.
TEST(InputRules, OnlyAReleaseStrictlyInsideLaunches) {
  struct Case {
    int32_t x, y;
    bool inside;
  } cases[] = {
      {1, 1, true},    {49, 29, true},  {25, 15, true},
      {0, 15, false},  {25, 0, false},  {50, 15, false}, {25, 30, false},
      {-3, 15, false}, {25, -1, false}, {80, 90, false},
  };
  for (const Case& c : cases) EXPECT_EQ(ReleaseInside(c.x, c.y, 50, 30), c.inside) << c.x << "," << c.y;
  // A 0 x 0 or 1 x 1 area has no point strictly inside, so even (1, 1) is outside.
  EXPECT_FALSE(ReleaseInside(0, 0, 0, 0));
  EXPECT_FALSE(ReleaseInside(1, 1, 1, 1));
}

}  // namespace
