#include <cstring>
#include <new>

#include "Graphics.h"
#include "SysUtils.h"
#include "bitmap_image.h"

size_t BitmapImage::PixelCount(int32_t width, int32_t height) {
  if (width <= 0 || height <= 0 ||
      static_cast<uint64_t>(width) * static_cast<uint64_t>(height) > kMaxBytes / 4)
    throw EInvalidGraphic("Invalid bitmap size");
  return static_cast<size_t>(width) * static_cast<size_t>(height);
}

BitmapImage::BitmapImage(int32_t width, int32_t height, const uint32_t* pixels)
    : width_(width), height_(height), pixels_(PixelCount(width, height)) {
  bits_ = TakeMemory(pixels_);
  if (!bits_) throw EOutOfResources("Out of system resources");
  if (pixels)
    std::memcpy(bits_, pixels, Bytes());
  else
    std::memset(bits_, 0, Bytes());
}

namespace {

// Large pixel memory comes fresh from the system, at a page fault per 4 KB first touched:
// that costs several times what inflating a picture into it does. The heap recycles smaller
// blocks itself.
constexpr size_t kKeptPixelsAtLeast = 64 * 1024 / 4;

// The memory of the large image freed last, kept for the next large image if it has that size
// (a menu's background after the background of the menu before it); a large image of another
// size frees it. So at most one freed block is held, and only until the next large image.
// Images are made and freed on the programs' one user-interface thread.
struct KeptMemory {
  uint32_t* bits;
  size_t pixels;
};
KeptMemory kept{nullptr, 0};

}  // namespace

uint32_t* BitmapImage::TakeMemory(size_t pixels) {
  if (pixels >= kKeptPixelsAtLeast && kept.bits) {
    const KeptMemory taken = kept;
    kept = {nullptr, 0};
    if (taken.pixels == pixels) return taken.bits;
    delete[] taken.bits;
  }
  return new (std::nothrow) uint32_t[pixels];
}

void BitmapImage::GiveBack(uint32_t* bits, size_t pixels) {
  if (pixels < kKeptPixelsAtLeast) {
    delete[] bits;
    return;
  }
  delete[] kept.bits;
  kept = {bits, pixels};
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

void TBitmap::AssignPixels(int32_t width, int32_t height, const uint32_t* pixels) {
  image_ = std::make_shared<BitmapImage>(width, height, pixels);
  width_ = width;
  height_ = height;
}

void TBitmap::CheckRow(int32_t row) const {
  if (!image_ || row < 0 || row >= height_) throw EInvalidGraphic("Scan line index out of range");
}

uint32_t* TBitmap::ScanLine(int32_t row) {
  CheckRow(row);
  if (image_.use_count() > 1) image_ = std::make_shared<BitmapImage>(width_, height_, image_->Bits());
  return image_->Bits() + static_cast<size_t>(row) * static_cast<size_t>(width_);
}

const uint32_t* TBitmap::ScanLine(int32_t row) const {
  CheckRow(row);
  return image_->Bits() + static_cast<size_t>(row) * static_cast<size_t>(width_);
}

void* TBitmap::Handle() const { return image_ ? image_->Handle() : nullptr; }
