// Pixel records of menu pictures: the raw and the zlib-compressed pixel block of a picture
// record, and the 32-bit bitmap made from the pixels.
#pragma once
#include <cassert>
#include <cstdint>
#include <memory>

#include "Classes.h"
#include "Graphics.h"
#include "SysUtils.h"

// Damaged zlib data in a compressed pixel block.
class EDecompressionError : public EStreamError { using EStreamError::EStreamError; };

// Pixels indexed [column][row] like a two-dimensional array, stored row by row from the top
// like a pixel block, so that a block is read or inflated straight into them.
class TPixelGrid {
public:
  class Column {
  public:
    uint32_t& operator[](int32_t row) const {
      assert(row >= 0 && row < rows_);
      return first_[static_cast<size_t>(row) * static_cast<size_t>(stride_)];
    }

  private:
    friend class TPixelGrid;
    Column(uint32_t* first, int32_t stride, int32_t rows) : first_(first), stride_(stride), rows_(rows) {}
    uint32_t* first_;
    int32_t stride_;
    [[maybe_unused]] int32_t rows_;  // for the bounds assertion
  };

  TPixelGrid() = default;
  // The moved-from grid is left without cells and without storage.
  TPixelGrid(TPixelGrid&& other) noexcept;
  TPixelGrid& operator=(TPixelGrid&& other) noexcept;

  Column operator[](int32_t column) {
    assert(column >= 0 && column < columns_);
    return Column(cells_.get() + column, columns_, rows_);
  }
  // Columns x rows cells, every one 0; sizes of 0 or below leave it without cells.
  void SetLength(int32_t columns, int32_t rows);
  // Columns x rows cells for the caller to fill whole: their values are left as they were, and
  // the storage of an earlier, larger grid is kept. Sizes of 0 or below leave it without cells.
  // Raises EInvalidGraphic for more than 2 GB - 1 bytes, EOutOfResources when the memory cannot
  // be had; the grid is then without cells.
  uint32_t* Reshape(int32_t columns, int32_t rows);
  // Leaves the grid without cells and gives its storage back.
  void Release();
  int32_t Columns() const { return columns_; }
  int32_t Rows() const { return rows_; }
  // The cells its storage holds, the current ones and any kept from a larger grid.
  size_t Capacity() const { return capacity_; }
  uint32_t* Row(int32_t row) { return cells_.get() + static_cast<size_t>(row) * static_cast<size_t>(columns_); }
  uint32_t* Data() { return cells_.get(); }

private:
  std::unique_ptr<uint32_t[]> cells_;
  size_t capacity_ = 0;  // the cells that cells_ holds
  int32_t columns_ = 0;
  int32_t rows_ = 0;
};

struct TBmpArray {
  TPixelGrid Pixels;
  int32_t Width = 0;
  int32_t Height = 0;
  std::unique_ptr<TBitmap> Bitmap;  // made from Pixels by BmpArrayToBitmap
};

// Made at the first conversion and kept: every picture is drawn into ScratchBitmap after
// BlankBitmap, which stays empty, has been assigned to it.
extern std::unique_ptr<TBitmap> ScratchBitmap;
extern std::unique_ptr<TBitmap> BlankBitmap;

// Creates the image's bitmap: 32 bits per pixel, sized to the image when Width is above 0.
void BmpArrayInit(TBmpArray& image);
// Reads a raw pixel block (W, H, then W x H pixel words) straight into the image's Pixels and
// sets Width and Height. Raises EInvalidGraphic for a size of 0 or below and EReadError when the
// stream holds fewer than the block's bytes; nothing is allocated for such a block.
// A block that fails leaves the image without pixels and without their storage, Width and
// Height 0.
void ReadRawPixels(TStream& stream, TBmpArray& image);
// Reads a compressed pixel block (W, H, C, then C bytes: the size word U and a zlib stream),
// inflating it into the image's Pixels, and sets Width and Height. Raises EInvalidGraphic for a
// size of 0 or below, C below 4 or U below 4 x W x H, EReadError when the block is cut short, U
// is more than its zlib stream can inflate to or the stream yields fewer than U bytes, and
// EDecompressionError for damaged zlib data. A block that fails leaves the image as
// ReadRawPixels does.
void ReadPackedPixels(TStream& stream, TBmpArray& image);
// Inflates source (the size word U, then a zlib stream) into target as a width x height grid,
// which receives the first 4 x W x H of the U inflated bytes; the rest is inflated and dropped.
// U is checked before any cell is taken. A picture larger than real menus' pictures takes its
// memory only as its bytes come out. Raises as ReadPackedPixels; target may then hold part of the
// block.
void InflatePixels(TMemoryStream& source, TPixelGrid& target, int32_t width, int32_t height);
// Replaces the image's Bitmap with a bitmap of its Pixels.
void BmpArrayToBitmap(TBmpArray& image);
