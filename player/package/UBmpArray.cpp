// Pixel blocks of picture records and their conversion into 32-bit bitmaps. A block is checked
// against what the stream can still deliver before anything is allocated for it, and a picture
// larger than real menus' pictures takes memory only as its bytes come out of the zlib stream.
#include "UBmpArray.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "LittleEndian.h"

std::unique_ptr<TBitmap> ScratchBitmap;
std::unique_ptr<TBitmap> BlankBitmap;

namespace {

// Deflate codes at most 258 bytes in two bits, so no zlib stream inflates to more than
// 1032 times its own length.
constexpr uint64_t kMaxInflateRatio = 1032;
constexpr uint64_t kMaxBlockBytes = 0x7FFFFFFF;  // stream reads count in int32
// A picture of up to this many bytes takes its cells before it inflates and inflates straight
// into them: a full-screen background fits. A damaged block costs at most this much, for as
// long as it is read.
constexpr uint32_t kCellsFirstBytes = 8u << 20;
// The kept bytes of a larger picture collect in pieces of this size until its block is whole.
constexpr uint32_t kPieceBytes = 1u << 20;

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
// half-read block is ever taken for a picture. A failed block gives the storage back: what a
// damaged block made the record take stays taken no longer than the read.
class BlockRead {
public:
  explicit BlockRead(TBmpArray& image) : image_(image) { image.Width = image.Height = 0; }
  ~BlockRead() {
    if (!whole_) image_.Pixels.Release();
  }
  BlockRead(const BlockRead&) = delete;
  BlockRead& operator=(const BlockRead&) = delete;
  // The image's pixels, for the reader to size to the block and fill whole.
  TPixelGrid& Pixels() { return image_.Pixels; }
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

// Whether a picture of `bytes` takes its cells before it inflates: when it is no larger than
// real menus' pictures, or fits the storage that the grid already holds from an earlier one.
bool CellsFirst(uint32_t bytes, const TPixelGrid& grid) {
  return bytes <= kCellsFirstBytes || bytes / 4 <= grid.Capacity();
}

// The kept bytes of a picture too large to take before it inflates: each piece is taken when
// the one before is full, so a block that fails has cost no more than what came out of it
// and one piece.
class InflatedPieces {
public:
  explicit InflatedPieces(uint32_t size) : size_(size) {}
  // Room for the bytes after the first `filled` (below the size): where, and how many.
  uint8_t* Room(uint32_t filled, uint32_t& room) {
    const size_t index = filled / kPieceBytes;
    const uint32_t start = static_cast<uint32_t>(index) * kPieceBytes;
    if (index == pieces_.size()) {
      std::unique_ptr<uint8_t[]> piece(new (std::nothrow) uint8_t[Length(start)]);
      if (!piece) throw EOutOfResources("Out of memory");
      pieces_.push_back(std::move(piece));
    }
    room = start + Length(start) - filled;
    return pieces_[index].get() + (filled - start);
  }
  // Once every byte has come: copies them into cells, giving each piece back as it goes.
  void MoveInto(uint8_t* cells) {
    uint32_t start = 0;
    for (std::unique_ptr<uint8_t[]>& piece : pieces_) {
      std::memcpy(cells + start, piece.get(), Length(start));
      piece.reset();
      start += kPieceBytes;
    }
  }

private:
  uint32_t Length(uint32_t start) const { return std::min(kPieceBytes, size_ - start); }
  uint32_t size_;
  std::vector<std::unique_ptr<uint8_t[]>> pieces_;
};

// Inflates the zlib stream of `input` bytes at `in` to exactly `total` bytes. The first `keep`
// go where room(produced, count) says (at least one byte); the bytes after them are dropped.
template <class Room>
void Inflate(uint8_t* in, uint32_t input, uint32_t total, uint32_t keep, Room room) {
  InflateStream stream;
  stream.z.next_in = in;
  stream.z.avail_in = input;
  uint8_t dropped[16 * 1024];
  uint32_t produced = 0;
  while (produced < total) {
    uint32_t count;
    if (produced < keep) {
      stream.z.next_out = room(produced, count);
    } else {
      stream.z.next_out = dropped;
      count = std::min<uint32_t>(sizeof dropped, total - produced);
    }
    stream.z.avail_out = count;
    // Z_FINISH: a block that inflates in one call needs no sliding window (no copy, no 32 KB).
    const int result = inflate(&stream.z, Z_FINISH);
    produced += count - stream.z.avail_out;
    if (result == Z_STREAM_END) break;
    if (result == Z_NEED_DICT || result == Z_DATA_ERROR) throw EDecompressionError("Error");
    if (result == Z_MEM_ERROR) throw EOutOfResources("Out of memory");
    if (stream.z.avail_out > 0) break;  // Z_BUF_ERROR with room left: the input is used up
  }
  if (produced < total) ReadFailure();
}

}  // namespace

TPixelGrid::TPixelGrid(TPixelGrid&& other) noexcept
    : cells_(std::move(other.cells_)),
      capacity_(std::exchange(other.capacity_, 0)),
      columns_(std::exchange(other.columns_, 0)),
      rows_(std::exchange(other.rows_, 0)) {}

TPixelGrid& TPixelGrid::operator=(TPixelGrid&& other) noexcept {
  if (this != &other) {
    cells_ = std::move(other.cells_);
    capacity_ = std::exchange(other.capacity_, 0);
    columns_ = std::exchange(other.columns_, 0);
    rows_ = std::exchange(other.rows_, 0);
  }
  return *this;
}

void TPixelGrid::SetLength(int32_t columns, int32_t rows) {
  uint32_t* cells = Reshape(columns, rows);
  std::fill_n(cells, static_cast<size_t>(columns_) * static_cast<size_t>(rows_), 0u);
}

uint32_t* TPixelGrid::Reshape(int32_t columns, int32_t rows) {
  columns_ = rows_ = 0;
  if (columns <= 0 || rows <= 0) columns = rows = 0;
  const size_t cells = columns == 0 ? 0 : PictureBytes(columns, rows) / 4;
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

void TPixelGrid::Release() {
  cells_.reset();
  capacity_ = 0;
  columns_ = rows_ = 0;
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
  ReadExactly(stream, read.Pixels().Reshape(width, height), static_cast<int32_t>(bytes));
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
  // A zlib stream of this length cannot inflate to these pixels: the block is refused unread.
  if (bytes > kMaxInflateRatio * static_cast<uint64_t>(length - 4)) ReadFailure();

  PackedBlock.SetSize(length);
  ReadExactly(stream, PackedBlock.Memory(), length);
  InflatePixels(PackedBlock, read.Pixels(), width, height);
  read.Finish();
}

void InflatePixels(TMemoryStream& source, TPixelGrid& target, int32_t width, int32_t height) {
  const uint32_t keep = PictureBytes(width, height);
  source.SetPosition(0);
  uint8_t sizeWord[4];
  ReadExactly(source, sizeWord, sizeof sizeWord);
  const uint32_t total = static_cast<uint32_t>(LittleInt32(sizeWord));
  if (total < keep) InvalidBlock();
  const uint32_t input = static_cast<uint32_t>(source.Size() - 4);
  if (total > kMaxInflateRatio * static_cast<uint64_t>(input)) ReadFailure();
  uint8_t* in = source.Memory() + 4;

  if (CellsFirst(keep, target)) {
    uint8_t* cells = reinterpret_cast<uint8_t*>(target.Reshape(width, height));
    Inflate(in, input, total, keep, [cells, keep](uint32_t produced, uint32_t& count) {
      count = keep - produced;
      return cells + produced;
    });
  } else {
    // The cells are taken once the whole block has inflated: the pieces then have proved them.
    InflatedPieces pieces(keep);
    Inflate(in, input, total, keep,
            [&pieces](uint32_t produced, uint32_t& count) { return pieces.Room(produced, count); });
    pieces.MoveInto(reinterpret_cast<uint8_t*>(target.Reshape(width, height)));
  }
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
