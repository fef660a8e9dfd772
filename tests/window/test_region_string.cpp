// Region strings read into the start rectangle and its cuts, their conversion errors, and
// which region a load gives the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RegionString.h"
#include "SysUtils.h"

namespace {
// Pixels left of the width x height rectangle once every cut is removed, counted on a grid.
int CountPixels(const RegionShape& shape) {
  std::vector<bool> cut(static_cast<size_t>(shape.Width) * shape.Height, false);
  for (const RegionRun& r : shape.Cuts)
    if (r.Row >= 0 && r.Row < shape.Height)
      for (int32_t x = std::max(r.X1, 0); x < std::min(r.X2, shape.Width); ++x)
        cut[static_cast<size_t>(r.Row) * shape.Width + x] = true;
  int pixels = 0;
  for (bool c : cut) pixels += c ? 0 : 1;
  return pixels;
}

std::string Cuts(const RegionShape& shape) {
  std::string text;
  for (const RegionRun& r : shape.Cuts)
    text += "(" + std::to_string(r.X1) + "," + std::to_string(r.Row) + "," + std::to_string(r.X2) + "," +
            std::to_string(r.Row + 1) + ")";
  return text;
}

// The conversion error's message, or "no error".
std::string ConversionError(const std::string& text) {
  try {
    ParseRegionString(text);
  } catch (const EConvertError& e) {
    return e.Message();
  }
  return "no error";
}
}  // namespace

TEST(RegionString, WorkedExampleCutsThreeRunsFromTwoRows) {
  const std::string text = "0200" "0150" "0000" "0010" "Y" "0002" "0000" "0008" "0190" "0200";
  ASSERT_EQ(text.size(), 37u);
  const RegionShape shape = ParseRegionString(text);
  EXPECT_EQ(shape.Width, 200);
  EXPECT_EQ(shape.Height, 150);
  EXPECT_EQ(Cuts(shape), "(0,0,10,1)(0,1,8,2)(190,1,200,2)");
  EXPECT_EQ(CountPixels(shape), 200 * 150 - 10 - 8 - 10);
}

TEST(RegionString, EntriesAndTheirRows) {
  struct Case {
    const char* text;
    int32_t width, height;
    const char* cuts;
  } cases[] = {
      // Eight characters: the whole rectangle; a ninth character is ignored.
      {"02000150", 200, 150, ""},
      {"02000150Y", 200, 150, ""},
      {"020001500", 200, 150, ""},
      // Runs before the first "Y" cut pixel row 0.
      {"0010001000020005", 10, 10, "(2,0,5,1)"},
      // A "Y" row stays in force; rows come in any order and may repeat and overlap.
      {"00100010Y000500010003000500090", 10, 10, "(1,4,3,5)(5,4,9,5)"},
      {"00100010Y00050001000300050009Y000200000010Y000500020006", 10, 10,
       "(1,4,3,5)(5,4,9,5)(0,1,10,2)(2,4,6,5)"},
      // A tail of two or more characters is read with whatever characters remain.
      {"0200015000120", 200, 150, "(12,0,0,1)"},
      {"0200015000120005Y0003000000040", 200, 150, "(12,0,5,1)(0,2,4,3)"},
      // Short fields at the start convert as they stand.
      {"0200015", 200, 15, ""},
      // The run time's integer syntax: leading blanks, a sign, hexadecimal after "$", "x", "0x".
      {"$0C8 150+001x00A", 200, 150, "(1,0,10,1)"},
      {"00100010Y-0010x0A0002", 10, 10, "(10,-2,2,-1)"},
  };
  for (const Case& c : cases) {
    const RegionShape shape = ParseRegionString(c.text);
    EXPECT_EQ(shape.Width, c.width) << "text \"" << c.text << "\"";
    EXPECT_EQ(shape.Height, c.height) << "text \"" << c.text << "\"";
    EXPECT_EQ(Cuts(shape), c.cuts) << "text \"" << c.text << "\"";
  }
}

TEST(RegionString, AFieldThatIsNoIntegerRaisesTheConversionError) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      // A menu with a transparent colour whose region string is the "no shape" text.
      {"NULL", "'NULL' is not a valid integer value"},
      // An unused entry, and texts of four characters or fewer: the height field is empty.
      {"", "'' is not a valid integer value"},
      {"0200", "'' is not a valid integer value"},
      // An entry cut off before its x2, and a "Y" row at the very end without its run.
      {"0200015000", "'' is not a valid integer value"},
      {"020001500010", "'' is not a valid integer value"},
      {"02000150Y0003", "'' is not a valid integer value"},
      // Letters, a lower-case "y", a trailing blank, a second "Y" where a run should start.
      {"02000150y00020000", "'y000' is not a valid integer value"},
      {"020001500a000010", "'0a00' is not a valid integer value"},
      {"0200015 ", "'015 ' is not a valid integer value"},
      {"02000150Y0002Y0003", "'Y000' is not a valid integer value"},
      // An error after complete entries still fails the whole string.
      {"0200015000000010Y0002000000Z8", "'00Z8' is not a valid integer value"},
  };
  for (const Case& c : cases) EXPECT_EQ(ConversionError(c.text), c.message) << "text \"" << c.text << "\"";
}

TEST(RegionChoice, FollowsTheTransparentColourAndWhetherARegionWasSet) {
  EXPECT_EQ(ChooseRegion(false, -1), RegionChoice::KeepShape);
  EXPECT_EQ(ChooseRegion(true, -1), RegionChoice::PlainRectangle);
  // Only -1 means no shape.
  for (bool applied : {false, true})
    for (int32_t colour : {0, 0x00FF00, 0xFFFFFF, -2})
      EXPECT_EQ(ChooseRegion(applied, colour), RegionChoice::ShapeFromString)
          << "applied " << applied << ", colour " << colour;
}
