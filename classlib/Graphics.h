// TBitmap: a picture of 32-bit pixels. On Windows its pixels live in a DIB section once the
// bitmap is drawn (Handle).
#pragma once
#include <cstdint>
#include <memory>
#include <string>

enum TPixelFormat { pfDevice, pf32bit };

class BitmapImage;

// Pixels are 32-bit words, blue in the low byte (B, G, R, X in memory), rows from the top down.
// Assign makes the copy share the source's pixels until either side writes through ScanLine,
// so a copy costs nothing and a write never reaches the other bitmap.
class TBitmap {
public:
  TBitmap() = default;
  ~TBitmap();
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  // Takes the source's size, pixel format and pixels.
  void Assign(const TBitmap& source);
  // True when there is no image: a width or height of 0.
  bool Empty() const { return !image_; }
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  // A new size gives a new image, every pixel 0; the same size keeps the pixels. A negative
  // size, or one of more than 2 GB - 1 bytes (BitmapImage::kMaxBytes), raises EInvalidGraphic
  // and leaves the bitmap as it was.
  void SetSize(int32_t width, int32_t height);
  void SetWidth(int32_t width) { SetSize(width, height_); }
  void SetHeight(int32_t height) { SetSize(width_, height); }
  // A new image of width x height holding a copy of pixels: rows from the top, width words
  // each. A size that SetSize refuses, or one of 0, raises EInvalidGraphic and leaves the
  // bitmap as it was.
  void AssignPixels(int32_t width, int32_t height, const uint32_t* pixels);
  TPixelFormat PixelFormat() const { return pixelFormat_; }
  void SetPixelFormat(TPixelFormat format) { pixelFormat_ = format; }
  // The row's Width() pixels; row 0 is the top row. A row outside the image raises
  // EInvalidGraphic. The writable form first gives this bitmap pixels of its own. The pointer
  // is valid until this bitmap, or one sharing its pixels, is changed or asked for Handle.
  uint32_t* ScanLine(int32_t row);
  const uint32_t* ScanLine(int32_t row) const;
  // Replaces the picture with a Windows bitmap file's, as 32-bit pixels; raises EInvalidGraphic
  // when the file is not a bitmap the system can read. Windows only.
  void LoadFromFile(const std::string& fileName);
  // The image's HBITMAP, a DIB section made at the first call, for drawing into or blitting
  // from; nullptr when Empty, and in the native build.
  void* Handle() const;
  // Copies the top-left width x height pixels (at most the image's) onto the DC at its origin,
  // straight from the pixels' memory: drawing makes no DIB section, so a drawn picture is held
  // once. Windows only.
  void Draw(void* dc, int32_t width, int32_t height) const;

private:
  void CheckRow(int32_t row) const;
  std::shared_ptr<BitmapImage> image_;
  int32_t width_ = 0;
  int32_t height_ = 0;
  TPixelFormat pixelFormat_ = pfDevice;
};
