// TBitmap's pixels in the native build: plain zeroed memory, no handle.
#include <new>

#include "SysUtils.h"
#include "bitmap_image.h"

BitmapImage::BitmapImage(int32_t width, int32_t height)
    : width_(width), height_(height), pixels_(PixelCount(width, height)) {
  bits_ = new (std::nothrow) uint32_t[pixels_]();
  if (!bits_) throw EOutOfResources("Out of system resources");
}

BitmapImage::~BitmapImage() { delete[] bits_; }

void* BitmapImage::Handle() { return nullptr; }
