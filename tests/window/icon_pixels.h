// An icon as it draws: its pixels at 32 x 32 over a plain background.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

// The pixel words (blue in the low byte, rows from the top) of the icon drawn 32 x 32 over
// background; empty for no icon.
std::vector<uint32_t> IconPixels(HICON icon, COLORREF background);
