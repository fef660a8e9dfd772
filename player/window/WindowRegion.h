// The window region of a region shape, as a GDI region.
#pragma once
#include "RegionString.h"

// A new region (an HRGN the caller owns) of the pixels the shape keeps: the same region as
// cutting each run from the start rectangle in turn, made in time n log n in the number of cuts.
// Raises EOutOfResources when the system gives no region, and leaves none behind then.
void* CreateShapeRegion(const RegionShape& shape);
