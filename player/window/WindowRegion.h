// The window's region as a GDI region: made from a region shape, and given to the window.
#pragma once
#include "RegionString.h"

// A new region (an HRGN the caller owns) of the pixels the shape keeps: the same region as
// cutting each run from the start rectangle in turn, made in time n log n in the number of cuts.
// Raises EOutOfResources when the system gives no region, and leaves none behind then.
void* CreateShapeRegion(const RegionShape& shape);

// Gives the region to the window, which owns it from then on. A region the system refuses
// (the window is gone) is deleted, so that it is not lost.
void SetWindowRegion(void* window, void* region);
