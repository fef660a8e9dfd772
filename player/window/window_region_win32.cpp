#include <windows.h>

#include <utility>

#include "SysUtils.h"
#include "WindowRegion.h"

namespace {
// Wine's ExtCreateRegion adds its rectangles one at a time, each time copying the region made so
// far, so one call for n rectangles takes time n squared (40,000 rectangles: over 30 s). Calls for
// a few rectangles each, joined in halves, take n log n.
constexpr size_t kRectanglesPerCall = 16;

// Deletes the region it holds unless it was released.
struct OwnedRegion {
  HRGN handle;
  ~OwnedRegion() {
    if (handle) DeleteObject(handle);
  }
  HRGN Release() { return std::exchange(handle, nullptr); }
};

HRGN Checked(HRGN region) {
  if (!region) throw EOutOfResources("Out of system resources");
  return region;
}

// One region of at most kRectanglesPerCall rectangles.
HRGN RegionOfFew(const RegionRect* rects, size_t count) {
  struct {
    RGNDATAHEADER header;
    RECT rects[kRectanglesPerCall];
  } data = {};
  data.header.dwSize = sizeof(data.header);
  data.header.iType = RDH_RECTANGLES;
  data.header.nCount = static_cast<DWORD>(count);
  data.header.nRgnSize = static_cast<DWORD>(count * sizeof(RECT));
  for (size_t i = 0; i < count; ++i) {
    data.rects[i] = {rects[i].Left, rects[i].Top, rects[i].Right, rects[i].Bottom};
    UnionRect(&data.header.rcBound, &data.header.rcBound, &data.rects[i]);
  }
  const DWORD size = static_cast<DWORD>(sizeof(data.header) + count * sizeof(RECT));
  return Checked(ExtCreateRegion(nullptr, size, reinterpret_cast<const RGNDATA*>(&data)));
}

// The union of the rectangles, made from its two halves.
HRGN RegionOf(const RegionRect* rects, size_t count) {
  if (count <= kRectanglesPerCall) return RegionOfFew(rects, count);
  const size_t half = count / 2;
  OwnedRegion upper{RegionOf(rects, half)};
  const OwnedRegion lower{RegionOf(rects + half, count - half)};
  if (CombineRgn(upper.handle, upper.handle, lower.handle, RGN_OR) == ERROR)
    throw EOutOfResources("Out of system resources");
  return upper.Release();
}
}  // namespace

void* CreateShapeRegion(const RegionShape& shape) {
  const std::vector<RegionRect> kept = KeptRectangles(shape);
  return RegionOf(kept.data(), kept.size());
}

void SetWindowRegion(void* window, void* region) {
  if (!SetWindowRgn(static_cast<HWND>(window), static_cast<HRGN>(region), TRUE))
    DeleteObject(static_cast<HRGN>(region));
}
