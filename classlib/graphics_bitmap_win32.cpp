// TBitmap's pixels as a top-down 32-bit DIB section, and bitmap files read by the system.
#include <windows.h>

#include <algorithm>
#include <cstring>

#include "Graphics.h"
#include "SysUtils.h"
#include "bitmap_image.h"
#include "memory_dc.h"

namespace {

BITMAPINFO TopDown32(int32_t width, int32_t height) {
  BITMAPINFO info;
  std::memset(&info, 0, sizeof info);
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

// Owns a GDI bitmap handle for the length of one load.
struct GdiBitmap {
  HBITMAP handle;
  ~GdiBitmap() { if (handle) DeleteObject(handle); }
};

}  // namespace

BitmapImage::~BitmapImage() {
  if (handle_)
    DeleteObject(static_cast<HBITMAP>(handle_));
  else
    GiveBack(bits_, pixels_);
}

void* BitmapImage::Handle() {
  if (handle_) return handle_;
  BITMAPINFO info = TopDown32(width_, height_);
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap || !bits) {
    if (bitmap) DeleteObject(bitmap);
    throw EOutOfResources("Out of system resources");
  }
  std::memcpy(bits, bits_, Bytes());
  GiveBack(bits_, pixels_);
  bits_ = static_cast<uint32_t*>(bits);
  handle_ = bitmap;
  return handle_;
}

void TBitmap::Draw(void* dc, int32_t width, int32_t height) const {
  width = std::min(width, width_);
  height = std::min(height, height_);
  if (!image_ || width <= 0 || height <= 0) return;
  // The source is described as the top rows alone, whole rows wide, so that no source origin
  // has to say which end of a top-down image it counts from.
  const BITMAPINFO info = TopDown32(width_, height);
  StretchDIBits(static_cast<HDC>(dc), 0, 0, width, height, 0, 0, width, height, image_->Bits(), &info,
                DIB_RGB_COLORS, SRCCOPY);
}

void TBitmap::LoadFromFile(const std::string& fileName) {
  GdiBitmap loaded{static_cast<HBITMAP>(
      LoadImageA(nullptr, fileName.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION))};
  BITMAP shape;
  if (!loaded.handle || GetObjectA(loaded.handle, sizeof shape, &shape) != sizeof shape ||
      shape.bmWidth <= 0 || shape.bmHeight <= 0)
    throw EInvalidGraphic("Bitmap image is not valid: \"" + fileName + "\"");

  const int32_t width = shape.bmWidth, height = shape.bmHeight;
  auto image = std::make_shared<BitmapImage>(width, height);
  BITMAPINFO info = TopDown32(width, height);
  MemoryDC dc;
  if (!dc.handle || GetDIBits(dc.handle, loaded.handle, 0, static_cast<UINT>(height), image->Bits(), &info,
                              DIB_RGB_COLORS) != height)
    throw EInvalidGraphic("Bitmap image is not valid: \"" + fileName + "\"");
  image_ = std::move(image);
  width_ = width;
  height_ = height;
  pixelFormat_ = pf32bit;
}
