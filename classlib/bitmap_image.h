// The pixel store behind TBitmap: width x height 32-bit pixels in memory, rows from the top
// down and contiguous. On Windows the pixels move into a DIB section when the first caller
// asks for its handle (graphics_bitmap_win32.cpp); pictures that are never drawn, such as
// the frames a menu load passes through, never cost a GDI object.
#pragma once
#include <cstdint>

class BitmapImage {
public:
  // All pixels 0. Raises EOutOfResources when the memory cannot be had.
  BitmapImage(int32_t width, int32_t height);
  ~BitmapImage();
  BitmapImage(const BitmapImage&) = delete;
  BitmapImage& operator=(const BitmapImage&) = delete;

  // Valid until the first call of Handle.
  uint32_t* Bits() const { return bits_; }
  // The DIB section holding the pixels, made at the first call (nullptr in the native build).
  void* Handle();

private:
  [[maybe_unused]] int32_t width_;  // width_, height_ and handle_ serve the DIB section
  [[maybe_unused]] int32_t height_;
  uint32_t* bits_ = nullptr;
  [[maybe_unused]] void* handle_ = nullptr;
};
