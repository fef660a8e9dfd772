// The pixels that a region shape keeps, worked out row by row.
#include <algorithm>

#include "RegionString.h"

namespace {
// The pixels Left to Right - 1 of a row.
struct Span {
  int32_t Left;
  int32_t Right;
};

bool SameSpans(const std::vector<Span>& a, const std::vector<Span>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const Span& x, const Span& y) { return x.Left == y.Left && x.Right == y.Right; });
}

// Collects bands of rows from top to bottom, merging a band into the one above it when it
// touches it and keeps the same spans.
class BandList {
public:
  void Add(int32_t top, int32_t bottom, const std::vector<Span>& spans) {
    if (spans.empty()) return;
    if (!rects_.empty() && lastBottom_ == top && SameSpans(lastSpans_, spans)) {
      for (size_t i = lastFirst_; i < rects_.size(); ++i) rects_[i].Bottom = bottom;
    } else {
      lastFirst_ = rects_.size();
      lastSpans_ = spans;
      for (const Span& span : spans) rects_.push_back({span.Left, top, span.Right, bottom});
    }
    lastBottom_ = bottom;
  }
  std::vector<RegionRect> Take() { return std::move(rects_); }

private:
  std::vector<RegionRect> rects_;
  std::vector<Span> lastSpans_;
  size_t lastFirst_ = 0;
  int32_t lastBottom_ = 0;
};
}  // namespace

std::vector<RegionRect> KeptRectangles(const RegionShape& shape) {
  const int32_t left = std::min(0, shape.Width), right = std::max(0, shape.Width);
  const int32_t top = std::min(0, shape.Height), bottom = std::max(0, shape.Height);
  if (left == right || top == bottom) return {};

  // Each cut turned round and clipped to the start rectangle; the rest cut nothing.
  struct Cut {
    int32_t Row;
    Span Pixels;
  };
  std::vector<Cut> cuts;
  cuts.reserve(shape.Cuts.size());
  for (const RegionRun& run : shape.Cuts) {
    const int32_t from = std::max(std::min(run.X1, run.X2), left);
    const int32_t to = std::min(std::max(run.X1, run.X2), right);
    if (from < to && run.Row >= top && run.Row < bottom) cuts.push_back({run.Row, {from, to}});
  }
  std::sort(cuts.begin(), cuts.end(), [](const Cut& a, const Cut& b) {
    return a.Row != b.Row ? a.Row < b.Row : a.Pixels.Left < b.Pixels.Left;
  });

  BandList bands;
  const std::vector<Span> whole = {{left, right}};
  std::vector<Span> kept;
  int32_t row = top;  // the first row not yet in a band
  for (size_t i = 0; i < cuts.size();) {
    const int32_t cutRow = cuts[i].Row;
    if (row < cutRow) bands.Add(row, cutRow, whole);
    // The row's spans between its cuts, which come sorted by their left end.
    kept.clear();
    int32_t x = left;
    for (; i < cuts.size() && cuts[i].Row == cutRow; ++i) {
      if (x < cuts[i].Pixels.Left) kept.push_back({x, cuts[i].Pixels.Left});
      x = std::max(x, cuts[i].Pixels.Right);
    }
    if (x < right) kept.push_back({x, right});
    bands.Add(cutRow, cutRow + 1, kept);
    row = cutRow + 1;
  }
  if (row < bottom) bands.Add(row, bottom, whole);
  return bands.Take();
}
