// The about box's soft vertical gradient: the pen colour of each of its lines, from
// (252, 252, 254) at the top to (244, 243, 238) at the bottom in red, green and blue.
#pragma once
#include <cstdint>

// The colour of line i (0 to height) of a picture height rows high, as red + green * 256 +
// blue * 65536. Each part is blended in double precision and kept in single precision; red is
// rounded to the nearest integer, ties to even, and green and blue are truncated. A height of 0
// or less gives the top colour.
uint32_t GradientLineColor(int32_t i, int32_t height);
