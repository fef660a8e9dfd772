// The pixel store behind TBitmap: width x height 32-bit pixels in memory, rows from the top
// down and contiguous. On Windows the pixels move into a DIB section when the first caller
// asks for its handle (graphics_bitmap_win32.cpp); pictures are drawn from the memory without
// one (TBitmap::Draw), so the frames of a menu cost no GDI object and are held once.
#pragma once
#include <cstddef>
#include <cstdint>

class BitmapImage {
public:
  // The most bytes an image holds: their count fits a 32-bit size_t, the int32 of a stream
  // read and the size of a DIB section alike, so no size computed from it can wrap.
  static constexpr uint64_t kMaxBytes = 0x7FFFFFFF;
  // The pixels of a width x height image. A width or height of 0 or below, or a size of more
  // than kMaxBytes bytes, raises EInvalidGraphic.
  static size_t PixelCount(int32_t width, int32_t height);

  // All pixels 0, or a copy of the width x height words at pixels (rows from the top), so that
  // no pixel is written twice. Raises EInvalidGraphic for a size that PixelCount refuses,
  // EOutOfResources when the memory cannot be had.
  BitmapImage(int32_t width, int32_t height, const uint32_t* pixels = nullptr);
  ~BitmapImage();
  BitmapImage(const BitmapImage&) = delete;
  BitmapImage& operator=(const BitmapImage&) = delete;

  // The size of the pixels in bytes.
  size_t Bytes() const { return pixels_ * 4; }
  // The pixels; the first call of Handle moves them, so the pointer is valid until then.
  uint32_t* Bits() const { return bits_; }
  // The DIB section holding the pixels, made at the first call (nullptr in the native build).
  void* Handle();

private:
  // Memory for pixels words, nullptr when it cannot be had; its contents are undefined.
  static uint32_t* TakeMemory(size_t pixels);
  // Frees memory that TakeMemory gave, or keeps it for the next image of its size.
  static void GiveBack(uint32_t* bits, size_t pixels);

  [[maybe_unused]] int32_t width_;  // width_, height_ and handle_ serve the DIB section
  [[maybe_unused]] int32_t height_;
  size_t pixels_;
  uint32_t* bits_ = nullptr;
  [[maybe_unused]] void* handle_ = nullptr;
};
