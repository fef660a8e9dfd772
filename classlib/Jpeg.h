// JPEG images, decoded by libjpeg into bitmaps.
#pragma once
#include <cstddef>
#include <cstdint>

class TBitmap;

// The largest picture the decoder makes: a damaged header may claim 65,500 x 65,500 pixels,
// and the program's pictures are small.
constexpr int64_t MaxJpegPixels = int64_t{1} << 24;

// Replaces the bitmap's picture with the JPEG image held in data, as 32-bit pixels. Raises
// EInvalidGraphic, leaving the bitmap as it was, when the data is not a whole JPEG image that
// libjpeg reads without complaint (a warning about damaged data counts), or when the image has
// more than MaxJpegPixels pixels.
void LoadJpegImage(TBitmap& bitmap, const void* data, size_t size);
