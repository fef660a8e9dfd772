// TImage: its picture, its size, and drawing it from the bitmap's DIB section.
#include <windows.h>

#include <algorithm>

#include "ExtCtrls.h"

namespace {
// The memory DC that every image is drawn from: one for the program, since making a DC for
// each paint costs more than copying a button's pixels.
struct SourceDC {
  HDC handle = CreateCompatibleDC(nullptr);
  ~SourceDC() { if (handle) DeleteDC(handle); }
};
HDC ImageSource() {
  static SourceDC source;
  return source.handle;
}
}  // namespace

void TImage::TPicture::Assign(const TBitmap& bitmap) {
  bitmap_.Assign(bitmap);
  image_.PictureChanged();
}

void TImage::TPicture::Clear() {
  const TBitmap empty;
  bitmap_.Assign(empty);
  image_.PictureChanged();
}

void TImage::SetAutoSize(bool autoSize) {
  if (autoSize == AutoSize) return;
  AutoSize = autoSize;
  if (AutoSize) SetBounds(Left(), Top(), Picture.Bitmap().Width(), Picture.Bitmap().Height());
}

void TImage::PictureChanged() {
  if (AutoSize) SetBounds(Left(), Top(), Picture.Bitmap().Width(), Picture.Bitmap().Height());
  Invalidate();
}

void TImage::Paint(void* dcHandle) {
  HDC dc = static_cast<HDC>(dcHandle);
  const TBitmap& bitmap = Picture.Bitmap();
  if (!bitmap.Empty()) {
    if (HDC source = ImageSource()) {
      HGDIOBJ old = SelectObject(source, static_cast<HBITMAP>(bitmap.Handle()));
      // A picture larger than the image shows its top-left part.
      BitBlt(dc, 0, 0, std::min(bitmap.Width(), Width()), std::min(bitmap.Height(), Height()), source, 0, 0, SRCCOPY);
      SelectObject(source, old);
    }
  } else if (!Picture.Icon.Empty()) {
    DrawIconEx(dc, 0, 0, static_cast<HICON>(Picture.Icon.Handle()), 0, 0, 0, nullptr, DI_NORMAL);
  }
}

// A bitmap covers the image whole when it is at least the image's size; an icon may have
// transparent pixels.
bool TImage::Opaque() const {
  const TBitmap& bitmap = Picture.Bitmap();
  return !bitmap.Empty() && bitmap.Width() >= Width() && bitmap.Height() >= Height();
}
