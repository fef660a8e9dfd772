// TImage: its picture, its size, and drawing it straight from the bitmap's pixels.
#include <windows.h>

#include "ExtCtrls.h"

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
    bitmap.Draw(dc, Width(), Height());  // a picture larger than the image shows its top-left part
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
