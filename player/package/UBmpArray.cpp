// Pixel blocks of picture records and their conversion into 32-bit bitmaps. A block is checked
// against what the stream can still deliver before anything is allocated for it.
#include "UBmpArray.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "LittleEndian.h"

std::vector<uint32_t> PixelBuffer;
std::unique_ptr<TBitmap> ScratchBitmap;
std::unique_ptr<TBitmap> BlankBitmap;

namespace {

// Deflate codes at most 258 bytes in two bits, so no zlib stream inflates to more than
// 1032 times its own length.
constexpr uint64_t kMaxInflateRatio = 1032;
constexpr uint64_t kMaxBlockBytes = 0x7FFFFFFF;  // stream reads count in int32
constexpr uint32_t kFirstInflateChunk = 64 * 1024;

// The compressed and the inflated block of the last read. Like PixelBuffer they keep their
// storage between reads: a fresh allocation per picture costs more than inflating a small one.
TMemoryStream PackedBlock;
TMemoryStream InflatedBlock;

[[noreturn]] void ReadFailure() { throw EReadError("Stream read error"); }
[[noreturn]] void InvalidBlock() { throw EInvalidGraphic("Invalid pixel block"); }

void ReadExactly(TStream& stream, void* buffer, int32_t count) {
  if (stream.Read(buffer, count) != count) ReadFailure();
}

// The bytes of a W x H picture; a size of 0 or below, or one no stream read can hold, is invalid.
uint32_t PictureBytes(int32_t width, int32_t height) {
  if (width <= 0 || height <= 0) InvalidBlock();
  const uint64_t bytes = 4ull * static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
  if (bytes > kMaxBlockBytes) InvalidBlock();
  return static_cast<uint32_t>(bytes);
}

// Moves the words of PixelBuffer into the image: row by row, as the block stores them.
void DistributePixels(TBmpArray& image, int32_t width, int32_t height) {
  image.Pixels.Assign(PixelBuffer.data(), width, height);
  image.Width = width;
  image.Height = height;
}

// Ends the inflate stream on every way out.
struct InflateStream {
  z_stream z;
  InflateStream() {
    std::memset(&z, 0, sizeof z);
    if (inflateInit(&z) != Z_OK) throw EOutOfResources("Out of memory");
  }
  ~InflateStream() { inflateEnd(&z); }
};

}  // namespace

void TPixelGrid::SetLength(int32_t columns, int32_t rows) {
  if (columns <= 0 || rows <= 0) columns = rows = 0;
  cells_.assign(static_cast<size_t>(columns) * static_cast<size_t>(rows), 0);
  columns_ = columns;
  rows_ = rows;
}

void TPixelGrid::Assign(const uint32_t* rowByRow, int32_t columns, int32_t rows) {
  if (columns <= 0 || rows <= 0) columns = rows = 0;
  cells_.assign(rowByRow, rowByRow + static_cast<size_t>(columns) * static_cast<size_t>(rows));
  columns_ = columns;
  rows_ = rows;
}

void BmpArrayInit(TBmpArray& image) {
  image.Bitmap = std::make_unique<TBitmap>();
  if (image.Width > 0) {
    image.Bitmap->SetSize(image.Width, image.Height);
    image.Pixels.SetLength(image.Width, image.Height);
  }
  image.Bitmap->SetPixelFormat(pf32bit);
}

void ReadRawPixels(TStream& stream, TBmpArray& image) {
  uint8_t size[8];
  ReadExactly(stream, size, sizeof size);
  const int32_t width = LittleInt32(size), height = LittleInt32(size + 4);
  const uint32_t bytes = PictureBytes(width, height);
  if (bytes > stream.Remaining()) ReadFailure();
  PixelBuffer.resize(bytes / 4);
  ReadExactly(stream, PixelBuffer.data(), static_cast<int32_t>(bytes));
  DistributePixels(image, width, height);
}

void ReadPackedPixels(TStream& stream, TBmpArray& image) {
  uint8_t fields[12];
  ReadExactly(stream, fields, sizeof fields);
  const int32_t width = LittleInt32(fields), height = LittleInt32(fields + 4);
  const int32_t length = LittleInt32(fields + 8);
  const uint32_t bytes = PictureBytes(width, height);
  if (length < 4) InvalidBlock();
  if (length > stream.Remaining()) ReadFailure();
  if (bytes > kMaxInflateRatio * static_cast<uint64_t>(length - 4)) ReadFailure();

  PackedBlock.SetSize(length);
  ReadExactly(stream, PackedBlock.Memory(), length);
  InflatePixels(PackedBlock, InflatedBlock, bytes);

  PixelBuffer.resize(bytes / 4);
  ReadExactly(InflatedBlock, PixelBuffer.data(), static_cast<int32_t>(bytes));
  DistributePixels(image, width, height);
}

void InflatePixels(TMemoryStream& source, TMemoryStream& target, uint32_t keep) {
  source.SetPosition(0);
  uint8_t sizeWord[4];
  ReadExactly(source, sizeWord, sizeof sizeWord);
  const uint32_t total = static_cast<uint32_t>(LittleInt32(sizeWord));
  if (total < keep) InvalidBlock();
  const int64_t input = source.Size() - 4;
  if (total > kMaxInflateRatio * static_cast<uint64_t>(input)) ReadFailure();

  InflateStream stream;
  stream.z.next_in = source.Memory() + 4;
  stream.z.avail_in = static_cast<uInt>(input);
  // The kept bytes go straight into target, which grows as they come, so damaged data never
  // claims more memory than it really inflates to; the bytes after them are dropped.
  target.SetSize(0);
  uint8_t dropped[16 * 1024];
  uint32_t produced = 0;
  while (produced < total) {
    uint8_t* out;
    uint32_t room;
    if (produced < keep) {
      if (produced == target.Size()) {
        const uint64_t grown = std::max<uint64_t>(2 * static_cast<uint64_t>(produced), kFirstInflateChunk);
        target.SetSize(static_cast<int64_t>(std::min<uint64_t>(keep, grown)));
      }
      out = target.Memory() + produced;
      room = static_cast<uint32_t>(target.Size()) - produced;
    } else {
      out = dropped;
      room = std::min<uint32_t>(sizeof dropped, total - produced);
    }
    stream.z.next_out = out;
    stream.z.avail_out = room;
    // Z_FINISH: a block that inflates in one call needs no sliding window (no copy, no 32 KB).
    const int result = inflate(&stream.z, Z_FINISH);
    produced += room - stream.z.avail_out;
    if (result == Z_STREAM_END) break;
    if (result == Z_NEED_DICT || result == Z_DATA_ERROR) throw EDecompressionError("Error");
    if (result == Z_MEM_ERROR) throw EOutOfResources("Out of memory");
    if (stream.z.avail_out > 0) break;  // Z_BUF_ERROR with room left: the input is used up
  }
  if (produced < total) ReadFailure();
  target.SetSize(keep);
  target.SetPosition(0);
}

void BmpArrayToBitmap(TBmpArray& image) {
  if (!ScratchBitmap) {
    ScratchBitmap = std::make_unique<TBitmap>();
    BlankBitmap = std::make_unique<TBitmap>();
  }
  ScratchBitmap->Assign(*BlankBitmap);
  ScratchBitmap->SetPixelFormat(pf32bit);
  ScratchBitmap->SetSize(image.Width, image.Height);
  assert(image.Pixels.Columns() == image.Width && image.Pixels.Rows() == image.Height);
  const size_t rowBytes = static_cast<size_t>(image.Width) * 4;
  for (int32_t y = 0; y < image.Height; ++y) std::memcpy(ScratchBitmap->ScanLine(y), image.Pixels.Row(y), rowBytes);
  if (!image.Bitmap) image.Bitmap = std::make_unique<TBitmap>();
  image.Bitmap->Assign(*ScratchBitmap);
}
