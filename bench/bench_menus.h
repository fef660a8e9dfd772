// Menus the benchmarks share.
#pragma once
#include <cstdint>

#include "menu_writer.h"

// Rendered-looking pixels: a smooth pattern with a little noise in every channel.
pkgw::Pixels NoisyPixels(int32_t width, int32_t height, uint32_t seed);
// A menu of picture buttons 96 x 48 in rows over a background of width x height, all looping
// through frames 0 to 8 in each of states 0 to 2; the heavy menu is 800 x 600 with 100 of them.
pkgw::Menu ButtonMenu(const char* title, int32_t width, int32_t height, int buttons);
