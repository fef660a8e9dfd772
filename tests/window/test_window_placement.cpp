// The position rules and the on-screen clamp of the menu window, as tables of cases.
#include <gtest/gtest.h>

#include <vector>

#include "WindowPlacement.h"

namespace {
struct PlacementCase {
  int32_t mode;
  PixelSize window;
  PixelSize screen;
  int32_t left;
  int32_t top;
};

using PlacementFunction = WindowOrigin (*)(int32_t, PixelSize, PixelSize);

void ExpectPlacements(const std::vector<PlacementCase>& cases, PlacementFunction place = PlacedWindowOrigin) {
  for (const PlacementCase& c : cases) {
    const WindowOrigin origin = place(c.mode, c.window, c.screen);
    EXPECT_EQ(origin.Left, c.left) << "mode " << c.mode << ", window " << c.window.Width << " x "
                                   << c.window.Height << " on " << c.screen.Width << " x "
                                   << c.screen.Height;
    EXPECT_EQ(origin.Top, c.top) << "mode " << c.mode << ", window " << c.window.Width << " x "
                                 << c.window.Height << " on " << c.screen.Width << " x "
                                 << c.screen.Height;
  }
}

const PixelSize kScreen = {1024, 768};
}  // namespace

TEST(PlacementRules, EveryModeOnA1024By768Screen) {
  const PixelSize w = {300, 200};
  ExpectPlacements({
      {0, w, kScreen, 362, 284}, {1, w, kScreen, 0, 0},     {2, w, kScreen, 724, 0},
      {3, w, kScreen, 0, 568},   {4, w, kScreen, 724, 568}, {5, w, kScreen, 106, 92},
      {6, w, kScreen, 618, 92},  {7, w, kScreen, 106, 476}, {8, w, kScreen, 618, 476},
      {9, w, kScreen, 241, 92},  {10, w, kScreen, 436, 92},
      // Any other mode centres the window.
      {11, w, kScreen, 362, 284}, {-1, w, kScreen, 362, 284}, {1000, w, kScreen, 362, 284},
  });
}

TEST(PlacementRules, OddSizesAndModeTen) {
  ExpectPlacements({
      // Mode 10 divides by 1.66 in floating point: 166 / 1.66 is 100, 624 / 1.66 is 375.9.
      {10, {858, 200}, kScreen, 100, 92},
      {10, {400, 200}, kScreen, 375, 92},
      // Odd screen sizes: 1023 div 2 = 511, 767 div 2 = 383; (1023 - 300) div 3 = 241.
      {8, {300, 200}, {1023, 767}, 511 + 105, 383 + 91},
      {9, {300, 200}, {1023, 767}, 241, 91},
      {9, {302, 200}, kScreen, 240, 92},
      {0, {301, 201}, kScreen, 361, 283},
  });
}

TEST(PlacementRules, NegativeQuotientsTruncateTowardZeroBeforeTheClamp) {
  ExpectPlacements(
      {
          // 512 + (-89 div 2) = 468, not 467; the clamp then puts the right edge on the screen's.
          {6, {601, 200}, kScreen, 468, 92},
          {5, {601, 401}, kScreen, -44, -8},
          {0, {1201, 901}, kScreen, -88, -66},
          {9, {1200, 200}, kScreen, -58, 92},
          {10, {1200, 200}, kScreen, -106, 92},
      },
      PositionRuleOrigin);
  ExpectPlacements({{6, {601, 200}, kScreen, 423, 92}});
}

TEST(PlacementClamp, KeepsTheWindowOnTheScreen) {
  ExpectPlacements({
      // A negative left or top from a quarter rule goes to 0.
      {5, {601, 401}, kScreen, 0, 0},
      // 512 + (512 - 700) div 2 = 418 overruns the right edge: 1024 - 700.
      {6, {700, 200}, kScreen, 324, 92},
      // 384 + (384 - 500) div 2 = 326 overruns the bottom edge: 768 - 500.
      {8, {300, 500}, kScreen, 618, 268},
      {7, {300, 500}, kScreen, 106, 268},
      // A window of the screen's size fills it whatever the mode.
      {4, kScreen, kScreen, 0, 0},
      {10, kScreen, kScreen, 0, 0},
  });
}

TEST(PlacementClamp, AWindowLargerThanTheScreenEndsOnItsRightAndBottomEdges) {
  std::vector<PlacementCase> cases;
  for (int32_t mode = -1; mode <= 11; ++mode) cases.push_back({mode, {1200, 900}, kScreen, -176, -132});
  // Only one axis too large: the other keeps its rule.
  cases.push_back({4, {1200, 200}, kScreen, -176, 568});
  cases.push_back({2, {300, 900}, kScreen, 724, -132});
  ExpectPlacements(cases);
}
