/*
 * Turns a position mode and the window and screen sizes into the window's top-left corner:
 * PositionRuleOrigin picks it, ClampToScreen pulls it back onto the screen, and PlacedWindowOrigin
 * runs the two in that order. Sums are made in 64 bits and narrowed to 32 only at the end.
 */
#include "WindowPlacement.h"

namespace {
// One axis of a quarter rule: centred in the first half, or in the second when far is set.
int64_t CentreInHalf(int64_t screen, int64_t size, bool far) {
  // Example: a screen of 1000 and a window of 300 give half 500 and (500 - 300) / 2 = 100, or 600
  // with far.
  const int64_t half = screen / 2;
  return (far ? half : 0) + (half - size) / 2;
}

WindowOrigin Origin(int64_t left, int64_t top) {
  return {static_cast<int32_t>(left), static_cast<int32_t>(top)};
}
}  // namespace

WindowOrigin PositionRuleOrigin(int32_t mode, PixelSize window, PixelSize screen) {
  const int64_t w = window.Width, h = window.Height;
  const int64_t sw = screen.Width, sh = screen.Height;
  switch (mode) {
    case 1: return Origin(0, 0);
    case 2: return Origin(sw - w, 0);
    case 3: return Origin(0, sh - h);
    case 4: return Origin(sw - w, sh - h);
    case 5: return Origin(CentreInHalf(sw, w, false), CentreInHalf(sh, h, false));
    case 6: return Origin(CentreInHalf(sw, w, true), CentreInHalf(sh, h, false));
    case 7: return Origin(CentreInHalf(sw, w, false), CentreInHalf(sh, h, true));
    case 8: return Origin(CentreInHalf(sw, w, true), CentreInHalf(sh, h, true));
    case 9: return Origin((sw - w) / 3, CentreInHalf(sh, h, false));
    case 10:
      // About three fifths across, in floating point; the cast truncates toward zero.
      return Origin(static_cast<int64_t>(static_cast<double>(sw - w) / 1.66), CentreInHalf(sh, h, false));
    // Any mode other than 1 to 10 centres the window on the screen.
    default: return Origin((sw - w) / 2, (sh - h) / 2);
  }
}

WindowOrigin ClampToScreen(WindowOrigin origin, PixelSize window, PixelSize screen) {
  int64_t left = origin.Left, top = origin.Top;
  if (left < 0) left = 0;
  if (top < 0) top = 0;
  // These checks come after the zero checks, so a window larger than the screen ends with a
  // negative origin: width 1200 on a screen of 1000 gives -200.
  if (left + window.Width > screen.Width) left = static_cast<int64_t>(screen.Width) - window.Width;
  if (top + window.Height > screen.Height) top = static_cast<int64_t>(screen.Height) - window.Height;
  return Origin(left, top);
}

WindowOrigin PlacedWindowOrigin(int32_t mode, PixelSize window, PixelSize screen) {
  return ClampToScreen(PositionRuleOrigin(mode, window, screen), window, screen);
}
