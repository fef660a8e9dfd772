// Where a menu puts its borderless window: the eleven position rules and the clamp that keeps
// the window on the screen. Needs no window, so the rules are tested as plain arithmetic;
// PlaceWindow feeds it the background's size and the primary screen's size.
#pragma once
#include <cstdint>

struct PixelSize {
  int32_t Width;
  int32_t Height;
};

struct WindowOrigin {
  int32_t Left;
  int32_t Top;
};

// The top left corner that position mode 0 to 10 gives the window, before the clamp; any other
// mode centres it. Integer divisions truncate toward zero.
WindowOrigin PositionRuleOrigin(int32_t mode, PixelSize window, PixelSize screen);

// Moves a negative left or top to 0, then a right or bottom edge beyond the screen back onto
// it: a window larger than the screen ends with its right (bottom) edge on the screen's edge
// and a negative left (top).
WindowOrigin ClampToScreen(WindowOrigin origin, PixelSize window, PixelSize screen);

// The window's top left corner: the rule of the mode, then the clamp.
WindowOrigin PlacedWindowOrigin(int32_t mode, PixelSize window, PixelSize screen);
