/*
 * Adding 117 rounds red's step; adding 233 rounds the others' steps up.
 */
#include "gradient_oracle.h"

GradientRgb GradientOracle(int32_t i) {
  const uint32_t n = static_cast<uint32_t>(i);
  return {252 - (8 * n + 117) / 234, 252 - (9 * n + 233) / 234, 254 - (16 * n + 233) / 234};
}
