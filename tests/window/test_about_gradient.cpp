// The about box's gradient colours, against values worked out from the blend by hand and
// against the blend in whole numbers (gradient_oracle.h).
#include <gtest/gtest.h>

#include <cstdint>

#include "about_gradient.h"
#include "gradient_oracle.h"

namespace {

uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return r + g * 256 + b * 65536; }

TEST(AboutGradient, RowsOfThePictureHaveTheBlendedColours) {
  struct Row {
    int32_t i;
    uint32_t r, g, b;
  } rows[] = {
      {0, 252, 252, 254},   {1, 252, 251, 253},   {13, 252, 251, 253},  {26, 251, 251, 252},
      {52, 250, 250, 250},  {117, 248, 247, 246}, {200, 245, 244, 240}, {233, 244, 243, 238},
      {234, 244, 243, 238},
  };
  for (const Row& row : rows)
    EXPECT_EQ(GradientLineColor(row.i, 234), Rgb(row.r, row.g, row.b)) << "line " << row.i;
}

TEST(AboutGradient, EveryLineMatchesTheExactBlend) {
  // Where green or blue is a whole number (i a multiple of 26 or of 117) the single-precision
  // value is that number.
  for (int32_t i = 0; i <= 234; ++i) {
    const GradientRgb exact = GradientOracle(i);
    EXPECT_EQ(GradientLineColor(i, 234), Rgb(exact.r, exact.g, exact.b)) << "line " << i;
  }
}

TEST(AboutGradient, OtherHeightsBlendTheSameEnds) {
  EXPECT_EQ(GradientLineColor(0, 1), Rgb(252, 252, 254));
  EXPECT_EQ(GradientLineColor(1, 1), Rgb(244, 243, 238));
  EXPECT_EQ(GradientLineColor(1, 2), Rgb(248, 247, 246));  // red 248, green 247.5, blue 246
  EXPECT_EQ(GradientLineColor(0, 0), Rgb(252, 252, 254));
}

}  // namespace
