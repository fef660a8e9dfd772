/*
 * Storage for the region string table, used as slots 1 to MaxRegionStrings.
 */
#include "mdlfilebin_region.h"

std::array<std::string, MaxRegionStrings + 1> RegionStrings;
