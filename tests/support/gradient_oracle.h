// The about box's gradient worked out in whole numbers, to check the drawing code's colours
// against: line i (0 to 234) of the 234-row picture.
#pragma once
#include <cstdint>

struct GradientRgb {
  uint32_t r, g, b;
};

// Red 252 - 8i/234 rounded, green 252 - 9i/234 and blue 254 - 16i/234 rounded down. No red
// value lies halfway (8i/234 never ends in .5).
GradientRgb GradientOracle(int32_t i);
