// The integer test, the 16-colour table and the trace line format.
#include <gtest/gtest.h>

#include "TarselUtils.h"

// Leading spaces are allowed, trailing ones are not. $, 0x, 0X and x start hex. Decimals must fit
// the signed 32-bit range, and hex may reach $FFFFFFFF.
TEST(IsNumeric, AcceptsExactlyTheIntegerSyntax) {
  struct Case {
    const char* text;
    bool numeric;
  } cases[] = {
      {"12", true},          {"  12", true},        {"-0", true},          {"+7", true},
      {"$1F", true},         {"0x1f", true},        {"x1F", true},         {"0X1F", true},
      {"2147483647", true},  {"-2147483648", true}, {"$FFFFFFFF", true},   {"007", true},
      {"", false},           {"   ", false},        {"-", false},          {"$", false},
      {"0x", false},         {"12 ", false},        {"1.5", false},        {"1e3", false},
      {"2147483648", false}, {"-2147483649", false}, {"$100000000", false}, {"12a", false},
      {"$G", false},         {"--1", false},        {" - 1", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsNumeric(c.text), c.numeric) << "text \"" << c.text << "\"";
}

TEST(QBColor, MapsTheSixteenColoursWithRedInTheLowByte) {
  const uint32_t expected[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                 0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  // The values keep red in the low byte, so index 1, 0x800000, is half-intensity blue.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(QBColor(i), expected[i]) << "index " << i;
  // Index 12 is bright red: red sits in the low byte of a colour value.
  EXPECT_EQ(QBColor(12) & 0xFF, 0xFFu);
  // An index outside 0 to 15 gives 0.
  for (int index : {16, -1, 1000}) EXPECT_EQ(QBColor(index), 0u) << "index " << index;
}

TEST(DebugTrace, FramesTheTextOrTheNumberWithStars) {
  // With an empty text the number is framed; a text takes its place, as with the 0 here.
  EXPECT_EQ(DebugTraceLine("", 12), "**** 12 **** ");
  EXPECT_EQ(DebugTraceLine("", -3), "**** -3 **** ");
  EXPECT_EQ(DebugTraceLine("Getting Image 4", 0), "**** Getting Image 4 **** ");
}
