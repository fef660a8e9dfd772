#include <cstring>

#include "Graphics.h"
#include "SysUtils.h"
#include "bitmap_image.h"

size_t BitmapImage::PixelCount(int32_t width, int32_t height) {
  if (width <= 0 || height <= 0 ||
      static_cast<uint64_t>(width) * static_cast<uint64_t>(height) > kMaxBytes / 4)
    throw EInvalidGraphic("Invalid bitmap size");
  return static_cast<size_t>(width) * static_cast<size_t>(height);
}

TBitmap::~TBitmap() = default;

void TBitmap::Assign(const TBitmap& source) {
  if (&source == this) return;
  image_ = source.image_;
  width_ = source.width_;
  height_ = source.height_;
  pixelFormat_ = source.pixelFormat_;
}

// A size that cannot be had leaves the bitmap as it was.
void TBitmap::SetSize(int32_t width, int32_t height) {
  if (width < 0 || height < 0) throw EInvalidGraphic("Invalid bitmap size");
  if (width == width_ && height == height_) return;
  std::shared_ptr<BitmapImage> image;
  if (width > 0 && height > 0) image = std::make_shared<BitmapImage>(width, height);
  image_ = std::move(image);
  width_ = width;
  height_ = height;
}

void TBitmap::CheckRow(int32_t row) const {
  if (!image_ || row < 0 || row >= height_) throw EInvalidGraphic("Scan line index out of range");
}

uint32_t* TBitmap::ScanLine(int32_t row) {
  CheckRow(row);
  if (image_.use_count() > 1) {
    auto own = std::make_shared<BitmapImage>(width_, height_);
    std::memcpy(own->Bits(), image_->Bits(), image_->Bytes());
    image_ = std::move(own);
  }
  return image_->Bits() + static_cast<size_t>(row) * static_cast<size_t>(width_);
}

const uint32_t* TBitmap::ScanLine(int32_t row) const {
  CheckRow(row);
  return image_->Bits() + static_cast<size_t>(row) * static_cast<size_t>(width_);
}

void* TBitmap::Handle() const { return image_ ? image_->Handle() : nullptr; }
