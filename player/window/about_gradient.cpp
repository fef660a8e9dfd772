#include "about_gradient.h"

#include <cmath>

uint32_t GradientLineColor(int32_t i, int32_t height) {
  const double a = height > 0 ? static_cast<double>(i) / height : 0.0;
  const float red = static_cast<float>(244 * a + 252 * (1 - a));
  const float green = static_cast<float>(243 * a + 252 * (1 - a));
  const float blue = static_cast<float>(238 * a + 254 * (1 - a));
  // nearbyint rounds ties to even in the default rounding mode; the casts truncate.
  const uint32_t r = static_cast<uint32_t>(std::nearbyint(red)) & 0xFF;
  const uint32_t g = static_cast<uint32_t>(green) & 0xFF;
  const uint32_t b = static_cast<uint32_t>(blue) & 0xFF;
  return r + g * 256 + b * 65536;
}
