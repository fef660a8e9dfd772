// The window region of a region string against the one that cutting each run in turn gives
// (the worked example, each kind of cut, random strings), and its hand-over to the window.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "RegionString.h"
#include "WindowRegion.h"
#include "region_reference.h"

namespace {

// A number as a four-character field: 0012, -012.
std::string Field(int value) {
  char text[8];
  std::snprintf(text, sizeof text, value < 0 ? "-%03d" : "%04d", value < 0 ? -value : value);
  return text;
}

// The first rectangles of a region, for a message.
std::string Rectangles(HRGN region) {
  const DWORD size = GetRegionData(region, 0, nullptr);
  std::vector<DWORD> buffer(size / sizeof(DWORD) + 1);
  auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
  if (!GetRegionData(region, size, data)) return "(no data)";
  const RECT* rects = reinterpret_cast<const RECT*>(data->Buffer);
  std::string text = std::to_string(data->rdh.nCount) + " rectangles:";
  for (DWORD i = 0; i < data->rdh.nCount && i < 12; ++i)
    text += " (" + std::to_string(rects[i].left) + "," + std::to_string(rects[i].top) + "," +
            std::to_string(rects[i].right) + "," + std::to_string(rects[i].bottom) + ")";
  return text;
}

void ExpectSameRegion(const std::string& text) {
  const RegionShape shape = ParseRegionString(text);
  HRGN expected = CutRunByRun(shape);
  HRGN made = static_cast<HRGN>(CreateShapeRegion(shape));
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(EqualRgn(made, expected)) << "text \"" << text.substr(0, 200) << "\"\nmade " << Rectangles(made)
                                        << "\nexpected " << Rectangles(expected);
  DeleteObject(made);
  DeleteObject(expected);
}

TEST(ShapeRegion, TheWorkedExampleAndEachKindOfCutGiveTheRegionOfOneCutAtATime) {
  const char* texts[] = {
      "0200" "0150" "0000" "0010" "Y" "0002" "0000" "0008" "0190" "0200",
      "02000150",
      // Runs given right to left, empty runs, runs reaching outside the rectangle.
      "00100004Y000200070003Y000300050005",
      "00100004Y0002-005000200080020Y0003-009-002",
      // Row 0 lies above the rectangle, rows beyond its height below it; runs before the first
      // "Y" cut pixel row 0.
      "00100004Y000000000010Y000500000010Y900000000010",
      "0010000400000010Y00020003000600060003",
      // Rows in any order, repeated, overlapping, one cut whole; adjacent rows alike.
      "00100006Y000400050008Y000200010003Y000400020006Y000300000010Y000500020006Y000600020006",
      // Start rectangles given right to left or bottom to top, or empty.
      "-010-005Y-0020000-003Y00000000-004",
      "0010-005Y-0030003000",
      "00000150Y000200000010",
      "02000000",
      // The run time's number syntax.
      "$0C8 150+001x00AY0002$00A0000",
  };
  for (const char* text : texts) ExpectSameRegion(text);
}

TEST(ShapeRegion, RandomStringsGiveTheRegionOfOneCutAtATime) {
  std::mt19937 random(61103);
  auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  for (int round = 0; round < 400; ++round) {
    const int width = between(-30, 300), height = between(-20, 200);
    std::string text = Field(width) + Field(height);
    const int entries = between(0, 300);
    for (int i = 0; i < entries; ++i) {
      if (between(0, 2) > 0) text += "Y" + Field(between(-2, 210));
      // Mostly runs within the rectangle, some reversed, empty or reaching outside it.
      const int x1 = between(-40, 320);
      const int x2 = between(0, 3) == 0 ? between(-40, 320) : x1 + between(-5, 60);
      text += Field(x1) + Field(std::max(-999, x2));
    }
    ExpectSameRegion(text);
    if (HasFailure()) break;
  }
}

TEST(ShapeRegion, FiveThousandCutsGiveTheRegionOfOneCutAtATime) {
  std::mt19937 random(5000);
  auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  std::string text = Field(800) + Field(600);
  for (int i = 0; i < 5000; ++i) {
    const int x = between(0, 780);
    text += "Y" + Field(between(1, 600)) + Field(x) + Field(x + between(1, 20));
  }
  ExpectSameRegion(text);
}

TEST(WindowRegion, TheWindowTakesTheRegionAndARefusedOneIsDeleted) {
  HWND window = CreateWindowExA(0, "STATIC", "shaped", WS_POPUP, 0, 0, 50, 40, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  SetWindowRegion(window, CreateRectRgn(0, 0, 20, 10));
  HRGN shape = CreateRectRgn(0, 0, 0, 0);
  RECT box = {};
  EXPECT_EQ(GetWindowRgn(window, shape), SIMPLEREGION);
  GetRgnBox(shape, &box);
  EXPECT_EQ(box.right, 20);
  EXPECT_EQ(box.bottom, 10);
  DeleteObject(shape);
  DestroyWindow(window);

  // The window is gone, so the system refuses the region.
  HRGN refused = CreateRectRgn(0, 0, 20, 10);
  SetWindowRegion(window, refused);
  EXPECT_EQ(GetObjectType(refused), 0u) << "a region that no window took still exists";
}

}  // namespace
