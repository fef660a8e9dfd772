// Colours compared with a tolerance, for pictures that pass through a lossy step (JPEG, a
// stretched blit, the screen).
#pragma once
#include <cstdint>

// True when each of the three low bytes of a and b (red, green and blue of a COLORREF or of a
// pixel word alike) differ by at most within; the high byte is not compared.
bool ColourNear(uint32_t a, uint32_t b, int within);
