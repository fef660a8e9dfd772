// Pixel blocks of picture records and their conversion into 32-bit bitmaps. A block is checked
// against what the stream can still deliver before anything is allocated for it.
#include "UBmpArray.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "LittleEndian.h"

std::unique_ptr<TBitmap> ScratchBitmap;
std::unique_ptr<TBitmap> BlankBitmap;

namespace {

// Deflate codes at most 258 bytes in two bits, so no zlib stream inflates to more than
// 1032 times its own length.
constexpr uint64_t kMaxInflateRatio = 1032;
constexpr uint64_t kMaxBlockBytes = 0x7FFFFFFF;  // stream reads count in int32

// The compressed block of the last read. It keeps its storage between reads: a fresh
// allocation per picture costs more than inflating a small one.
TMemoryStream PackedBlock;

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

// One pixel block's way into an image: the image has no size while the block is read, takes
// the block's size when it is whole, and is left without pixels when the read fails, so no
// half-read block is ever taken for a picture.
class BlockRead {
public:
  explicit BlockRead(TBmpArray& image) : image_(image) { image.Width = image.Height = 0; }
  ~BlockRead() {
    if (!whole_) image_.Pixels.Reshape(0, 0);
  }
  BlockRead(const BlockRead&) = delete;
  BlockRead& operator=(const BlockRead&) = delete;
  // The image's pixels sized to the block, for the reader to fill whole.
  uint8_t* Cells(int32_t width, int32_t height) {
    return reinterpret_cast<uint8_t*>(image_.Pixels.Reshape(width, height));
  }
  // The block is whole: the image takes its size.
  void Finish() {
    image_.Width = image_.Pixels.Columns();
    image_.Height = image_.Pixels.Rows();
    whole_ = true;
  }

private:
  TBmpArray& image_;
  bool whole_ = false;
};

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
  uint32_t* cells = Reshape(columns, rows);
  std::fill_n(cells, static_cast<size_t>(columns_) * static_cast<size_t>(rows_), 0u);
}

uint32_t* TPixelGrid::Reshape(int32_t columns, int32_t rows) {
  if (columns <= 0 || rows <= 0) columns = rows = 0;
  const size_t cells = columns == 0 ? 0 : PictureBytes(columns, rows) / 4;
  columns_ = rows_ = 0;
  if (cells > capacity_) {
    // The old storage goes first: two large pictures are never held at once.
    cells_.reset();
    capacity_ = 0;
    cells_.reset(new (std::nothrow) uint32_t[cells]);
    if (!cells_) throw EOutOfResources("Out of memory");
    capacity_ = cells;
  }
  columns_ = columns;
  rows_ = rows;
  return cells_.get();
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
  BlockRead read(image);
  uint8_t size[8];
  ReadExactly(stream, size, sizeof size);
  const int32_t width = LittleInt32(size), height = LittleInt32(size + 4);
  const uint32_t bytes = PictureBytes(width, height);
  if (bytes > stream.Remaining()) ReadFailure();
  ReadExactly(stream, read.Cells(width, height), static_cast<int32_t>(bytes));
  read.Finish();
}

void ReadPackedPixels(TStream& stream, TBmpArray& image) {
  BlockRead read(image);
  uint8_t fields[12];
  ReadExactly(stream, fields, sizeof fields);
  const int32_t width = LittleInt32(fields), height = LittleInt32(fields + 4);
  const int32_t length = LittleInt32(fields + 8);
  const uint32_t bytes = PictureBytes(width, height);
  if (length < 4) InvalidBlock();
  if (length > stream.Remaining()) ReadFailure();
  // The pixels are taken whole before inflating, so they may claim no more than the block's
  // zlib stream can inflate to.
  if (bytes > kMaxInflateRatio * static_cast<uint64_t>(length - 4)) ReadFailure();

  PackedBlock.SetSize(length);
  ReadExactly(stream, PackedBlock.Memory(), length);
  InflatePixels(PackedBlock, read.Cells(width, height), bytes);
  read.Finish();
}

void InflatePixels(TMemoryStream& source, uint8_t* target, uint32_t keep) {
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
  // The kept bytes go straight into target; the bytes after them are dropped.
  uint8_t dropped[16 * 1024];
  uint32_t produced = 0;
  while (produced < total) {
    const bool keeping = produced < keep;
    const uint32_t room = keeping ? keep - produced : std::min<uint32_t>(sizeof dropped, total - produced);
    stream.z.next_out = keeping ? target + produced : dropped;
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
}

void BmpArrayToBitmap(TBmpArray& image) {
  if (!ScratchBitmap) {
    ScratchBitmap = std::make_unique<TBitmap>();
    BlankBitmap = std::make_unique<TBitmap>();
  }
  ScratchBitmap->Assign(*BlankBitmap);
  ScratchBitmap->SetPixelFormat(pf32bit);
  assert(image.Pixels.Columns() == image.Width && image.Pixels.Rows() == image.Height);
  // Pixels holds whole rows from the top, as the bitmap does: one copy, and no clearing first.
  ScratchBitmap->AssignPixels(image.Width, image.Height, image.Pixels.Data());
  if (!image.Bitmap) image.Bitmap = std::make_unique<TBitmap>();
  image.Bitmap->Assign(*ScratchBitmap);
}
