// The pixels a region shape keeps, as banded rectangles: a table of cases, then random shapes
// against a pixel grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "RegionString.h"

namespace {

std::string Text(const std::vector<RegionRect>& rects) {
  std::string text;
  for (const RegionRect& r : rects)
    text += "(" + std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) + "," +
            std::to_string(r.Bottom) + ")";
  return text;
}

std::string Describe(const RegionShape& shape) {
  std::string text = std::to_string(shape.Width) + " x " + std::to_string(shape.Height) + " less";
  for (const RegionRun& r : shape.Cuts)
    text += " " + std::to_string(r.Row) + ":" + std::to_string(r.X1) + ".." + std::to_string(r.X2);
  return text;
}

TEST(RegionSpans, KeptRectanglesOfEachKindOfCut) {
  struct Case {
    RegionShape shape;
    const char* kept;
  } cases[] = {
      // The worked example: 10, 8 and 10 pixels cut from the two top rows.
      {{200, 150, {{0, 0, 10}, {1, 0, 8}, {1, 190, 200}}}, "(10,0,200,1)(8,1,190,2)(0,2,200,150)"},
      {{200, 150, {}}, "(0,0,200,150)"},
      // A run given right to left cuts x2 to x1 - 1; an empty run cuts nothing.
      {{10, 3, {{1, 7, 3}}}, "(0,0,10,1)(0,1,3,2)(7,1,10,2)(0,2,10,3)"},
      {{10, 3, {{1, 4, 4}}}, "(0,0,10,3)"},
      // Runs are clipped to the start rectangle; rows above it (row number 0) or below it vanish.
      {{10, 3, {{1, -5, 2}, {1, 8, 20}}}, "(0,0,10,1)(2,1,8,2)(0,2,10,3)"},
      {{10, 3, {{1, -5, -1}, {1, 12, 10}, {-1, 0, 10}, {3, 0, 10}, {900, 2, 5}}}, "(0,0,10,3)"},
      // Overlapping, touching and repeated runs in any order.
      {{10, 4, {{2, 5, 8}, {2, 1, 3}, {2, 2, 6}}}, "(0,0,10,2)(0,2,1,3)(8,2,10,3)(0,3,10,4)"},
      {{10, 1, {{0, 4, 6}, {0, 2, 4}, {0, 2, 4}}}, "(0,0,2,1)(6,0,10,1)"},
      // Rows in any order; adjacent rows that keep the same spans make one band.
      {{10, 4, {{2, 3, 5}, {1, 3, 5}}}, "(0,0,10,1)(0,1,3,3)(5,1,10,3)(0,3,10,4)"},
      // A row cut whole splits the rows around it.
      {{10, 3, {{1, 0, 10}}}, "(0,0,10,1)(0,2,10,3)"},
      {{10, 2, {{0, 0, 10}, {1, 10, 0}}}, ""},
      // A start rectangle given right to left or bottom to top is turned round; an empty one
      // keeps nothing.
      {{-4, -2, {{-1, -3, -1}}}, "(-4,-2,0,-1)(-4,-1,-3,0)(-1,-1,0,0)"},
      {{4, -2, {}}, "(0,-2,4,0)"},
      {{0, 150, {{0, 0, 10}}}, ""},
      {{200, 0, {}}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Text(KeptRectangles(c.shape)), c.kept) << Describe(c.shape);
}

// Random shapes against a grid of the start rectangle on which every run is cut pixel by pixel.
TEST(RegionSpans, RandomShapesKeepExactlyTheUncutPixelsInBands) {
  std::mt19937 random(20240611);
  auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  for (int round = 0; round < 3000; ++round) {
    RegionShape shape;
    shape.Width = between(-12, 12);
    shape.Height = between(-6, 12);
    const int cuts = between(0, 30);
    for (int i = 0; i < cuts; ++i) shape.Cuts.push_back({between(-8, 14), between(-15, 15), between(-15, 15)});
    SCOPED_TRACE(Describe(shape));

    const int left = std::min(0, shape.Width), width = std::abs(shape.Width);
    const int top = std::min(0, shape.Height), height = std::abs(shape.Height);
    // 1 kept and not yet covered, 0 cut, -1 covered by a rectangle.
    std::vector<int> grid(static_cast<size_t>(width * height), 1);
    for (const RegionRun& r : shape.Cuts)
      for (int x = std::min(r.X1, r.X2); x < std::max(r.X1, r.X2); ++x)
        if (r.Row >= top && r.Row < top + height && x >= left && x < left + width)
          grid[static_cast<size_t>((r.Row - top) * width + x - left)] = 0;

    const std::vector<RegionRect> kept = KeptRectangles(shape);
    for (size_t i = 0; i < kept.size(); ++i) {
      const RegionRect& r = kept[i];
      ASSERT_TRUE(r.Left < r.Right && r.Top < r.Bottom) << "rectangle " << i << " " << Text({r});
      if (i > 0) {
        const RegionRect& p = kept[i - 1];
        const bool sameBand = p.Top == r.Top && p.Bottom == r.Bottom;
        // Bands follow each other downwards; within a band rectangles keep a gap between them.
        ASSERT_TRUE(sameBand ? p.Right < r.Left : p.Bottom <= r.Top) << Text({p, r});
      }
      for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) {
          ASSERT_TRUE(x >= left && x < left + width && y >= top && y < top + height) << Text({r});
          int& pixel = grid[static_cast<size_t>((y - top) * width + x - left)];
          ASSERT_EQ(pixel, 1) << "pixel " << x << "," << y << " of " << Text({r}) << " is cut or covered twice";
          pixel = -1;
        }
    }
    EXPECT_EQ(std::count(grid.begin(), grid.end(), 1), 0) << "kept pixels without a rectangle: " << Text(kept);

    // Two bands that touch keep different spans.
    for (size_t first = 0, next = 0; first < kept.size(); first = next) {
      std::string spans, nextSpans;
      for (; next < kept.size() && kept[next].Top == kept[first].Top; ++next)
        spans += std::to_string(kept[next].Left) + ".." + std::to_string(kept[next].Right) + " ";
      for (size_t i = next; i < kept.size() && kept[i].Top == kept[next].Top; ++i)
        nextSpans += std::to_string(kept[i].Left) + ".." + std::to_string(kept[i].Right) + " ";
      if (next < kept.size() && kept[first].Bottom == kept[next].Top) {
        EXPECT_NE(spans, nextSpans) << Text(kept);
      }
    }
  }
}

}  // namespace
