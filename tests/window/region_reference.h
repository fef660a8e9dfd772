// The window region of a region shape made the plain way, one difference per cut: the
// reference that the player's region is compared with.
#pragma once
#include <windows.h>

#include "RegionString.h"

// CreateRectRgn (0, 0, width, height), then for each run CombineRgn in RGN_DIFF mode with
// CreateRectRgn (x1, row, x2, row + 1). The caller owns the result.
HRGN CutRunByRun(const RegionShape& shape);
