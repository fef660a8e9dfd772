#include <cstring>

#include "Graphics.h"
#include "SysUtils.h"
#include "bitmap_image.h"

TBitmap::~TBitmap() = default;

void TBitmap::Assign(const TBitmap& source) {
  if (&source == this) return;
  image_ = source.image_;
  width_ = source.width_;
  height_ = source.height_;
  pixelFormat_ = source.pixelFormat_;
}

void TBitmap::SetSize(int32_t width, int32_t height) {
  if (width < 0 || height < 0) throw EInvalidGraphic("Invalid bitmap size");
  if (width == width_ && height == height_) return;
  image_.reset();
  if (width > 0 && height > 0) image_ = std::make_shared<BitmapImage>(width, height);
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
    std::memcpy(own->Bits(), image_->Bits(), static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    image_ = std::move(own);
  }
  return image_->Bits() + static_cast<size_t>(row) * static_cast<size_t>(width_);
}

const uint32_t* TBitmap::ScanLine(int32_t row) const {
  CheckRow(row);
  return image_->Bits() + static_cast<size_t>(row) * static_cast<size_t>(width_);
}

void* TBitmap::Handle() const { return image_ ? image_->Handle() : nullptr; }
