/*
 * Compares the three low bytes one at a time, failing at the first beyond within.
 */
#include "colour_near.h"

#include <cstdlib>

bool ColourNear(uint32_t a, uint32_t b, int within) {
  for (int shift = 0; shift < 24; shift += 8)
    if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > within) return false;
  return true;
}
