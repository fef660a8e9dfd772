// TBevel: its lines, drawn as one-pixel rectangles in the button shadow and highlight colours.
#include <windows.h>

#include <algorithm>

#include "ExtCtrls.h"

void TBevel::SetShape(TBevelShape shape) {
  if (shape == shape_) return;
  shape_ = shape;
  Invalidate();
}

void TBevel::SetStyle(TBevelStyle style) {
  if (style == style_) return;
  style_ = style;
  Invalidate();
}

namespace {
void FillArea(HDC dc, int32_t left, int32_t top, int32_t right, int32_t bottom, HBRUSH brush) {
  const RECT area = {left, top, right, bottom};
  if (left < right && top < bottom) FillRect(dc, &area, brush);
}

// A one-pixel outline of the rectangle in one colour.
void Outline(HDC dc, int32_t left, int32_t top, int32_t right, int32_t bottom, HBRUSH brush) {
  const RECT area = {left, top, right, bottom};
  if (left < right && top < bottom) FrameRect(dc, &area, brush);
}

struct Brush {
  explicit Brush(TColor color) : handle(CreateSolidBrush(ColorToRGB(color))) {}
  ~Brush() { if (handle) DeleteObject(handle); }
  Brush(const Brush&) = delete;
  Brush& operator=(const Brush&) = delete;
  HBRUSH handle;
};
}  // namespace

void TBevel::Paint(void* dcHandle) {
  HDC dc = static_cast<HDC>(dcHandle);
  const Brush first(style_ == bsLowered ? clBtnShadow : clBtnHighlight);
  const Brush second(style_ == bsLowered ? clBtnHighlight : clBtnShadow);
  if (!first.handle || !second.handle) throw EOutOfResources("Out of system resources");
  const int32_t w = Width(), h = Height();
  switch (shape_) {
    case bsBox:
      // The bottom and right lines take the corners they share with the top and left ones.
      FillArea(dc, 0, 0, w - 1, 1, first.handle);
      FillArea(dc, 0, 0, 1, h - 1, first.handle);
      FillArea(dc, 0, h - 1, w, h, second.handle);
      FillArea(dc, w - 1, 0, w, h, second.handle);
      break;
    case bsFrame:
      Outline(dc, 0, 0, w - 1, h - 1, first.handle);
      Outline(dc, 1, 1, w, h, second.handle);
      break;
    case bsTopLine:
      FillArea(dc, 0, 0, w, 1, first.handle);
      FillArea(dc, 0, 1, w, std::min<int32_t>(h, 2), second.handle);
      break;
  }
}
