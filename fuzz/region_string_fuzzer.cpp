// Reads arbitrary text as a region string: it either fails with the run time's conversion error
// or gives a start rectangle and one-row cuts made of four-character numbers, whose kept pixels
// come as banded rectangles inside the start rectangle, and on a small rectangle exactly the
// pixels that no cut covers.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "RegionString.h"
#include "SysUtils.h"
#include "fuzz_check.h"

namespace {
// The values a field of at most four characters can hold: "-999" up to "9999".
bool FieldValue(int32_t value) { return value >= -999 && value <= 9999; }

// A rectangle of pixels checked one by one.
constexpr int64_t kLargestGrid = 1 << 16;

void CheckPixels(const RegionShape& shape, const std::vector<RegionRect>& kept) {
  const int32_t left = std::min(0, shape.Width), top = std::min(0, shape.Height);
  const int32_t width = std::abs(shape.Width), height = std::abs(shape.Height);
  std::vector<char> grid(static_cast<size_t>(width) * height, 1);  // 1 kept, 0 cut, 2 covered
  auto pixel = [&](int32_t x, int32_t y) -> char& {
    return grid[static_cast<size_t>(y - top) * width + static_cast<size_t>(x - left)];
  };
  for (const RegionRun& run : shape.Cuts)
    if (run.Row >= top && run.Row < top + height)
      for (int32_t x = std::max(std::min(run.X1, run.X2), left); x < std::min(std::max(run.X1, run.X2), left + width); ++x)
        pixel(x, run.Row) = 0;
  for (const RegionRect& r : kept)
    for (int32_t y = r.Top; y < r.Bottom; ++y)
      for (int32_t x = r.Left; x < r.Right; ++x) {
        FUZZ_CHECK(pixel(x, y) == 1);
        pixel(x, y) = 2;
      }
  FUZZ_CHECK(std::count(grid.begin(), grid.end(), 1) == 0);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  RegionShape shape;
  try {
    shape = ParseRegionString(text);
  } catch (const EConvertError&) {
    return 0;
  }
  FUZZ_CHECK(FieldValue(shape.Width) && FieldValue(shape.Height));
  // Every entry but the last takes at least eight characters, the last at least two.
  FUZZ_CHECK(shape.Cuts.empty() || 8 * shape.Cuts.size() + 2 <= size);
  for (const RegionRun& cut : shape.Cuts) FUZZ_CHECK(FieldValue(cut.Row + 1) && FieldValue(cut.X1) && FieldValue(cut.X2));

  const std::vector<RegionRect> kept = KeptRectangles(shape);
  for (size_t i = 0; i < kept.size(); ++i) {
    const RegionRect& r = kept[i];
    FUZZ_CHECK(r.Left < r.Right && r.Top < r.Bottom);
    FUZZ_CHECK(r.Left >= std::min(0, shape.Width) && r.Right <= std::max(0, shape.Width));
    FUZZ_CHECK(r.Top >= std::min(0, shape.Height) && r.Bottom <= std::max(0, shape.Height));
    if (i > 0) {
      const RegionRect& p = kept[i - 1];
      // Bands follow each other downwards; within a band rectangles keep a gap between them.
      FUZZ_CHECK(p.Top == r.Top ? p.Bottom == r.Bottom && p.Right < r.Left : p.Bottom <= r.Top);
    }
  }
  if (static_cast<int64_t>(std::abs(shape.Width)) * std::abs(shape.Height) <= kLargestGrid) CheckPixels(shape, kept);
  return 0;
}
