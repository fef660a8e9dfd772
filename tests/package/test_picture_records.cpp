// Picture records: raw and compressed pixel blocks into 32-bit bitmaps, the record's place,
// wrong tags, picture-file records, and every malformed block failing without harm.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>

#include "test_menu_stream.h"
#ifndef _WIN32
#include "NativeRecords.h"
#endif

namespace {

using pkgw::Bytes;
using pkgw::MenuPicture;
using pkgw::Picture;

// Level 0 stores the bytes: the stream is as long as what it inflates to.
Bytes Deflate(const Bytes& data, int level = 6) {
  // compressBound gives the largest size the stream can take; compress2 writes the real size back
  // into size, which then trims the buffer.
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  Bytes out(size);
  compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()), level);
  out.resize(size);
  return out;
}

// The words are written one after another with the writer's U32, so five words become 20 bytes.
Bytes WordBytes(const std::vector<uint32_t>& words) {
  pkgw::ByteWriter w;
  for (uint32_t word : words) w.U32(word);
  return w.bytes();
}

// A compressed block of 16384 x 16400 pixels, 1 GB: U is 4 W H when size is 0, and stream, of
// about 1 MB, is long enough for C to allow such a picture.
void ClaimAGigabyte(MenuPicture& p, uint32_t size, Bytes stream) {
  p.storedWidth = 16384;
  p.storedHeight = 16400;
  // A size of 0 means exactly 4 W H: 4 × 16384 × 16400 = 1 074 790 400 bytes, which still fits in
  // 32 bits.
  p.storedSize = size != 0 ? size : 4u * 16384 * 16400;
  p.zlibStream = std::move(stream);
}

class PictureRecords : public MenuStreamTest {
protected:
  void SetUp() override {
    MenuStreamTest::SetUp();
    MenuVersion = 7;
    // The place starts at zero, so a read that sets it shows in the checks.
    ImageButton = ImageState = ImageFrame = 0;
  }
  // Reads the records, in this menu version, one after another into picture_.
  void UseRecords(const std::vector<MenuPicture>& records, int version = 7) {
    Bytes bytes;
    for (const MenuPicture& r : records) {
      const Bytes one = pkgw::PictureRecordBytes(r, version);
      bytes.insert(bytes.end(), one.begin(), one.end());
    }
    UseBytes(bytes);
    // The reader then reads in the same version the bytes were built for.
    MenuVersion = version;
  }
  // Column x of row y, with row 0 at the top.
  static uint32_t Pixel(const TBitmap& bitmap, int32_t x, int32_t y) { return bitmap.ScanLine(y)[x]; }
  // The picture last read is p, whole, in the caller's bitmap and in the pixel record.
  void ExpectPicture(const pkgw::Pixels& p) {
    ASSERT_EQ(picture_.Width(), p.width);
    ASSERT_EQ(picture_.Height(), p.height);
    ASSERT_EQ(WorkImage.Pixels.Columns(), p.width);
    ASSERT_EQ(WorkImage.Pixels.Rows(), p.height);
    // Each row is compared as raw words, 4 bytes per pixel, against the row-major words of p.
    const size_t rowBytes = static_cast<size_t>(p.width) * 4;
    for (int32_t y = 0; y < p.height; ++y) {
      const uint32_t* row = p.words.data() + static_cast<size_t>(y) * p.width;
      ASSERT_EQ(std::memcmp(picture_.ScanLine(y), row, rowBytes), 0) << "bitmap row " << y;
      ASSERT_EQ(std::memcmp(WorkImage.Pixels.Row(y), row, rowBytes), 0) << "pixel record row " << y;
    }
  }
  TBitmap picture_;
};

TEST_F(PictureRecords, OneRedPixelInEveryVersion) {
  for (int version : {6, 7, 8, 255}) {
    SCOPED_TRACE("version " + std::to_string(version));
    // The stream bytes 00 00 FF 00 (B, G, R, X).
    UseRecords({Picture(0, 0, 0, pkgw::SolidPixels(1, 1, 0x00FF0000))}, version);
    ReadTaggedImage(picture_);
    EXPECT_FALSE(ErrorFlag);
    // The whole record is consumed, whatever the version's layout.
    EXPECT_EQ(Position(), PackageStream->Size());
    ASSERT_EQ(picture_.Width(), 1);
    ASSERT_EQ(picture_.Height(), 1);
    EXPECT_EQ(picture_.PixelFormat(), pf32bit);
    // The word passes unchanged into the 32-bit bitmap.
    EXPECT_EQ(Pixel(picture_, 0, 0), 0x00FF0000u);
  }
}

TEST_F(PictureRecords, PixelOrderIsRowByRowFromTheTop) {
  // Each word differs in every byte, so a swap of pixels or of bytes would show.
  const uint32_t a = 0x0A0A0A01, b = 0x0B0B0B02, c = 0x0C0C0C03, d = 0x0D0D0D04;
  for (int version : {6, 7}) {
    UseRecords({Picture(0, 0, 0, pkgw::Pixels{2, 2, {a, b, c, d}})}, version);
    ReadTaggedImage(picture_);
    // The pixel record is indexed column first, so Pixels[1][0] is the second pixel of the top
    // row.
    EXPECT_EQ(WorkImage.Pixels[0][0], a);
    EXPECT_EQ(WorkImage.Pixels[1][0], b);
    EXPECT_EQ(WorkImage.Pixels[0][1], c);
    EXPECT_EQ(WorkImage.Pixels[1][1], d);
    EXPECT_EQ(Pixel(picture_, 0, 0), a) << "a and b form the top row";
    EXPECT_EQ(Pixel(picture_, 1, 0), b);
    EXPECT_EQ(Pixel(picture_, 0, 1), c);
    EXPECT_EQ(Pixel(picture_, 1, 1), d);
  }
}

TEST_F(PictureRecords, ThePlaceIsPassedOnAsStored) {
  MenuPicture high = Picture(255, 3, 101, pkgw::SolidPixels(1, 1, 5));
  // The spare byte is stored, but it changes nothing the reader reports.
  high.spare = 0x77;
  UseRecords({high, Picture(100, 2, -7, pkgw::SolidPixels(1, 1, 6))});
  ReadTaggedImage(picture_);
  // Button 255 stays 255, and the second record's frame of -7 keeps its sign.
  EXPECT_EQ(ImageButton, 255);
  EXPECT_EQ(ImageState, 3);
  EXPECT_EQ(ImageFrame, 101);
  ReadTaggedImage(picture_);
  EXPECT_EQ(ImageButton, 100);
  EXPECT_EQ(ImageState, 2);
  EXPECT_EQ(ImageFrame, -7);
  EXPECT_FALSE(ErrorFlag);
}

TEST_F(PictureRecords, AWrongTagConsumesTwoBytesAndChangesNothingElse) {
  MenuPicture wrong = Picture(9, 1, 4, pkgw::SolidPixels(1, 1, 0));
  // Only the tag differs from a valid record.
  wrong.tag = 4;
  UseRecords({Picture(3, 2, 1, pkgw::SolidPixels(2, 1, 0x123456)), wrong});
  ReadTaggedImage(picture_);
  const int64_t before = Position();
  ReadTaggedImage(picture_);
  EXPECT_TRUE(ErrorFlag);
  // A wrong tag costs exactly its two bytes, so the rest of its record is left in the stream.
  EXPECT_EQ(Position(), before + 2);
  // The place and the picture are still those of the first record.
  EXPECT_EQ(ImageButton, 3);
  EXPECT_EQ(ImageState, 2);
  EXPECT_EQ(ImageFrame, 1);
  ASSERT_EQ(picture_.Width(), 2);
  EXPECT_EQ(Pixel(picture_, 1, 0), 0x123456u);
}

TEST_F(PictureRecords, APlaceCutShortSetsTheFlagAndKeepsTheLastPlace) {
  UseRecords({Picture(3, 2, 1, pkgw::SolidPixels(1, 1, 8))});
  ReadTaggedImage(picture_);
  // Five bytes that end inside the place.
  UseBytes(Bytes{5, 0, 7, 1, 9});
  ReadTaggedImage(picture_);
  EXPECT_TRUE(ErrorFlag);
  // All five bytes are consumed and the flag is set, while the place and the picture keep the
  // first record's values.
  EXPECT_EQ(Position(), 5);
  EXPECT_EQ(ImageButton, 3);
  EXPECT_EQ(ImageFrame, 1);
  EXPECT_EQ(Pixel(picture_, 0, 0), 8u);
}

TEST_F(PictureRecords, OnlyTheFirstPixelsOfALargerInflatedSizeAreUsed) {
  MenuPicture p = Picture(0, 0, 0, pkgw::SolidPixels(2, 1, 0));
  // The stream inflates to five words, 20 bytes, and U says 20, but a 2 x 1 picture needs only 8
  // of them.
  p.zlibStream = Deflate(WordBytes({1, 2, 3, 4, 5}));
  p.storedSize = 20;
  UseRecords({p});
  ReadTaggedImage(picture_);
  EXPECT_FALSE(ErrorFlag);
  // The unused words are still passed over, so the stream ends at the record's end.
  EXPECT_EQ(Position(), PackageStream->Size());
  ASSERT_EQ(picture_.Width(), 2);
  EXPECT_EQ(Pixel(picture_, 0, 0), 1u);
  EXPECT_EQ(Pixel(picture_, 1, 0), 2u);
}

// The pixel record keeps its storage between pictures: each picture, smaller or larger than
// the one before, comes out whole and in its own shape.
TEST_F(PictureRecords, PicturesOfChangingSizesEachComeOutWhole) {
  // PatternPixels gives base + (y << 16 | x) for each pixel, as the check on the copy below shows.
  // The shapes hold 20, 6, 4 and 30 pixels: they shrink first, then grow past the first one.
  const pkgw::Pixels sizes[] = {pkgw::PatternPixels(5, 4, 10), pkgw::PatternPixels(2, 3, 20),
                                pkgw::PatternPixels(4, 1, 30), pkgw::PatternPixels(6, 5, 40)};
  for (int version : {6, 7}) {
    SCOPED_TRACE("version " + std::to_string(version));
    std::vector<MenuPicture> records;
    for (const pkgw::Pixels& p : sizes) records.push_back(Picture(1, 0, 0, p));
    UseRecords(records, version);
    for (const pkgw::Pixels& p : sizes) {
      SCOPED_TRACE(std::to_string(p.width) + " x " + std::to_string(p.height));
      ReadTaggedImage(picture_);
      ASSERT_EQ(picture_.Width(), p.width);
      ASSERT_EQ(picture_.Height(), p.height);
      ASSERT_EQ(WorkImage.Pixels.Columns(), p.width);
      ASSERT_EQ(WorkImage.Pixels.Rows(), p.height);
      for (int32_t y = 0; y < p.height; ++y)
        for (int32_t x = 0; x < p.width; ++x) {
          // p.words is row-major, while the pixel record is indexed column first.
          const uint32_t word = p.words[static_cast<size_t>(y * p.width + x)];
          ASSERT_EQ(WorkImage.Pixels[x][y], word) << x << ", " << y;
          ASSERT_EQ(Pixel(picture_, x, y), word) << x << ", " << y;
        }
    }
  }
}

TEST_F(PictureRecords, ACopyOfAnEarlierPictureKeepsIt) {
  UseRecords({Picture(0, 0, 0, pkgw::PatternPixels(3, 2, 100)), Picture(1, 0, 0, pkgw::PatternPixels(5, 4, 200))});
  ReadTaggedImage(picture_);
  TBitmap first;
  // Assign takes a copy of the first picture before picture_ is read again.
  first.Assign(picture_);
  ReadTaggedImage(picture_);
  ASSERT_EQ(picture_.Width(), 5);
  ASSERT_EQ(picture_.Height(), 4);
  // The word at column 4, row 3 of a pattern based at 200.
  EXPECT_EQ(Pixel(picture_, 4, 3), 200u + (3u << 16 | 4u));
  // The copy keeps its old size and pixels, so the next read did not write into storage the copy
  // shares.
  ASSERT_EQ(first.Width(), 3);
  ASSERT_EQ(first.Height(), 2);
  for (int32_t y = 0; y < 2; ++y)
    for (int32_t x = 0; x < 3; ++x) EXPECT_EQ(Pixel(first, x, y), 100u + (static_cast<uint32_t>(y) << 16 | x));
}

// Each block that cannot be a picture raises, sets no flag, and leaves the caller's picture.
TEST_F(PictureRecords, MalformedBlocksFailWithoutHarm) {
  // Each case expects one exception type: Invalid is EInvalidGraphic, Read is EReadError,
  // Decompression is EDecompressionError.
  enum Error { Invalid, Read, Decompression };
  // The cases change a valid 3 x 2 picture of 6 pixels, 24 inflated bytes. So U of 23 is one
  // short, and 28 is one word more than the stream yields. 20000 x 20000 is more than C's stream
  // can inflate to and counts as a read error. 0x10000 x 0x10000, or 2^34 bytes, is refused as
  // invalid.
  struct Case {
    const char* what;
    int version;
    void (*change)(MenuPicture&);
    Error error;
  } cases[] = {
      {"width 0", 7, [](MenuPicture& p) { p.storedWidth = 0; }, Invalid},
      {"height -1", 7, [](MenuPicture& p) { p.storedHeight = -1; }, Invalid},
      {"raw width 0", 6, [](MenuPicture& p) { p.storedWidth = 0; }, Invalid},
      {"raw height -3", 6, [](MenuPicture& p) { p.storedHeight = -3; }, Invalid},
      {"C below 4", 7, [](MenuPicture& p) { p.storedLength = 3; }, Invalid},
      {"C negative", 7, [](MenuPicture& p) { p.storedLength = -100; }, Invalid},
      {"U below 4 W H", 7, [](MenuPicture& p) { p.storedSize = 4 * 6 - 1; }, Invalid},
      {"U above what the stream yields", 7, [](MenuPicture& p) { p.storedSize = 4 * 6 + 4; }, Read},
      {"stream inflates to fewer bytes", 7, [](MenuPicture& p) { p.zlibStream = Deflate(Bytes(10, 1)); }, Read},
      {"damaged zlib data", 7, [](MenuPicture& p) { p.zlibStream = Bytes{0x78, 0x9C, 0xFF, 0xFF, 0xFF, 0xFF}; }, Decompression},
      {"not a zlib stream", 7, [](MenuPicture& p) { p.zlibStream = Bytes(30, 0xAB); }, Decompression},
      {"C beyond the stream", 7, [](MenuPicture& p) { p.storedLength = 5000; }, Read},
      {"C of nearly 2 GB", 7, [](MenuPicture& p) { p.storedLength = 0x7FFFFFF0; }, Read},
      {"W H beyond what C can inflate to", 7, [](MenuPicture& p) { p.storedWidth = p.storedHeight = 20000; }, Read},
      {"W H of more than 2 GB", 7, [](MenuPicture& p) { p.storedWidth = p.storedHeight = 0x10000; }, Invalid},
      {"raw pixels beyond the stream", 6, [](MenuPicture& p) { p.storedHeight = 3; }, Read},
      {"raw picture far beyond the stream", 6, [](MenuPicture& p) { p.storedWidth = p.storedHeight = 20000; }, Read},
      // Blocks of 1 MB that claim a picture of 1 GB, which their C allows.
      {"U below 4 W H of a 1 GB picture", 7, [](MenuPicture& p) { ClaimAGigabyte(p, 4, Bytes(1'100'000, 0)); }, Invalid},
      {"damaged zlib data of a 1 GB picture", 7, [](MenuPicture& p) { ClaimAGigabyte(p, 0, Bytes(1'100'000, 0)); }, Decompression},
      {"a stream that ends long before its 1 GB", 7,
       [](MenuPicture& p) { ClaimAGigabyte(p, 0, Deflate(Bytes(1'100'000, 9), 0)); }, Read},
      {"damaged zlib data of a 500 x 500 picture", 7,
       [](MenuPicture& p) {
         p.storedWidth = p.storedHeight = 500;
         p.storedSize = 1'000'000;
         p.zlibStream = Bytes(1000, 0);
       },
       Decompression},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A good 1 x 1 picture comes first, so each check below can see that the failure left it in
    // place.
    UseRecords({Picture(0, 0, 0, pkgw::SolidPixels(1, 1, 0xABCDEF))}, c.version);
    ReadTaggedImage(picture_);
    // Button 1, state 2 and frame 3 over a 3 x 2 pattern, which the case then changes.
    MenuPicture bad = Picture(1, 2, 3, pkgw::PatternPixels(3, 2));
    c.change(bad);
    UseRecords({bad}, c.version);
    try {
      ReadTaggedImage(picture_);
      // Reaching here means no exception was raised.
      ADD_FAILURE() << "no error";
    } catch (const EInvalidGraphic&) {
      EXPECT_EQ(c.error, Invalid);
    } catch (const EReadError& e) {
      EXPECT_EQ(c.error, Read);
      // A read error carries the stream's usual message.
      EXPECT_STREQ(e.what(), "Stream read error");
    } catch (const EDecompressionError&) {
      EXPECT_EQ(c.error, Decompression);
    } catch (const Exception& e) {
      ADD_FAILURE() << "raised " << e.what();
    }
    // Failures show only as exceptions, never through the flag.
    EXPECT_FALSE(ErrorFlag);
    ASSERT_EQ(picture_.Width(), 1);
    EXPECT_EQ(Pixel(picture_, 0, 0), 0xABCDEFu);
    // The block may have been read in part: the pixel record is left without pixels.
    EXPECT_EQ(WorkImage.Width, 0);
    EXPECT_EQ(WorkImage.Height, 0);
    EXPECT_EQ(WorkImage.Pixels.Columns(), 0);
    EXPECT_EQ(WorkImage.Pixels.Rows(), 0);
    EXPECT_EQ(WorkImage.Pixels.Capacity(), 0u) << "what the block took is given back";
  }
}

// A block that failed costs the pictures after it nothing: each, of another size, comes out
// whole in storage of its own size. The 9 MB one, larger than what is taken before it
// inflates, collects in pieces first; its stream inflates to more than its pixels.
TEST_F(PictureRecords, PicturesAfterFailedBlocksComeOutWhole) {
  // 500 x 500 pixels whose stream is 1000 zero bytes, which fail to inflate as in the malformed
  // cases.
  MenuPicture damaged = Picture(1, 0, 0, pkgw::SolidPixels(500, 500, 0));
  damaged.zlibStream = Bytes(1000, 0);
  MenuPicture cutShort = Picture(1, 0, 0, pkgw::Pixels{});
  // A 1 GB claim whose stored stream of about 1.1 MB ends long before it, which gives a read
  // error.
  ClaimAGigabyte(cutShort, 0, Deflate(Bytes(1'100'000, 9), 0));
  const pkgw::Pixels small = pkgw::PatternPixels(7, 5, 10), large = pkgw::PatternPixels(1500, 1500, 20);
  // 1500 x 1500 pixels make 9 000 000 bytes. Three extra words raise U to 9 000 012, which the
  // reader must take in and then ignore.
  MenuPicture largeAndMore = Picture(2, 0, 0, large);
  std::vector<uint32_t> words = large.words;
  words.insert(words.end(), {1, 2, 3});
  largeAndMore.zlibStream = Deflate(WordBytes(words), 1);
  largeAndMore.storedSize = static_cast<uint32_t>(words.size() * 4);
  // nullptr marks a record expected to fail, and the small picture comes both after a failure and
  // after the large one.
  const pkgw::Pixels* sequence[] = {nullptr, &small, nullptr, &large, nullptr, &small};
  UseRecords({damaged, Picture(1, 0, 0, small), cutShort, largeAndMore, damaged, Picture(1, 0, 0, small)});
  for (const pkgw::Pixels* p : sequence) {
    if (!p) {
      // Both the decompression failure and the read failure are caught as EStreamError here.
      EXPECT_THROW(ReadTaggedImage(picture_), EStreamError);
      EXPECT_EQ(WorkImage.Pixels.Capacity(), 0u) << "what the failed block took is given back";
      continue;
    }
    SCOPED_TRACE(std::to_string(p->width) + " x " + std::to_string(p->height));
    ReadTaggedImage(picture_);
    ExpectPicture(*p);
    // Storage is exactly W H words each time, not the largest size seen so far.
    EXPECT_EQ(WorkImage.Pixels.Capacity(), static_cast<size_t>(p->width) * p->height);
  }
}

TEST(PixelGrid, ASizeItRefusesLeavesItWithoutCells) {
  TPixelGrid grid;
  grid.Reshape(3, 3);
  // 0x10000 squared is 2^32 cells, refused with EInvalidGraphic.
  EXPECT_THROW(grid.Reshape(0x10000, 0x10000), EInvalidGraphic);
  // The refused reshape also drops the earlier 3 x 3 cells.
  EXPECT_EQ(grid.Columns(), 0);
  EXPECT_EQ(grid.Rows(), 0);
}

TEST(PixelGrid, AGridMovedFromIsEmptyAndTakesCellsAgain) {
  TPixelGrid from;
  from.SetLength(3, 3);
  from[2][1] = 7;
  TPixelGrid to(std::move(from));
  EXPECT_EQ(to.Columns(), 3);
  EXPECT_EQ(to[2][1], 7u);
  // The moved-from grid has no shape and no storage.
  EXPECT_EQ(from.Columns(), 0);
  EXPECT_EQ(from.Rows(), 0);
  EXPECT_EQ(from.Capacity(), 0u);
  // It can still be reshaped and used.
  ASSERT_NE(from.Reshape(2, 2), nullptr);
  from[1][1] = 5;
  // Move assignment hands over the 2 x 2 grid in place of the 3 x 3 one in to.
  to = std::move(from);
  EXPECT_EQ(to.Columns(), 2);
  EXPECT_EQ(to[1][1], 5u);
  EXPECT_EQ(from.Capacity(), 0u);
  EXPECT_NE(from.Reshape(1, 1), nullptr);
}

TEST_F(PictureRecords, APictureFileRecordNamesAFileInTheProgramFolder) {
  MenuPicture file = pkgw::PictureFile(4, 1, "pics\\logo.bmp");
  // The record's other values change nothing the reader reports.
  file.fileValue1 = 77;
  file.fileValue3 = -9;
  UseRecords({Picture(0, 0, 0, pkgw::SolidPixels(1, 1, 3)), file, Picture(2, 0, 0, pkgw::SolidPixels(2, 2, 4))});
  ReadTaggedImage(picture_);
  ReadTaggedImage(picture_);
  EXPECT_FALSE(ErrorFlag);
  EXPECT_EQ(ImageButton, 4);
  EXPECT_EQ(ImageState, 1);
  // A picture-file record sets the frame to -1, whatever else it holds.
  EXPECT_EQ(ImageFrame, -1);
  ASSERT_EQ(picture_.Width(), 1) << "no such file: the picture stays";
#ifndef _WIN32
  // Off Windows the requested path is logged: the stored name after the program folder this
  // fixture starts with.
  EXPECT_EQ(PictureFileRequests.back(), "C:\\Disc\\pics\\logo.bmp");
#endif
  ReadTaggedImage(picture_);
  EXPECT_EQ(picture_.Width(), 2) << "the record after it reads normally";
}

TEST_F(PictureRecords, PictureFileNamesThatCannotBeUsed) {
  auto record = [](const std::string& name, int32_t nameLength) {
    MenuPicture p = pkgw::PictureFile(1, 0, name);
    // The stored length can differ from the name, so the name field may be empty, negative or
    // longer than the bytes.
    p.storedNameLength = nameLength;
    return p;
  };
  struct Case {
    const char* what;
    MenuPicture record;
    size_t cut;  // bytes taken off the record's end
    bool flag;
  } cases[] = {
      {"empty name", record("", 0), 0, false},
      {"negative length", record("", -4), 0, false},
      {"name cut short", record("ab", 1000), 0, true},
      {"values cut short", record("", 1), 6, true},
  };
#ifndef _WIN32
  // The request log starts empty, so the last check covers these cases alone.
  ClearNativeRecords();
#endif
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes bytes = pkgw::PictureRecordBytes(c.record, 7);
    // Taking cut bytes off the end makes the record end inside its values.
    bytes.resize(bytes.size() - c.cut);
    UseBytes(bytes);
    ReadTaggedImage(picture_);
    // An empty or negative length is no error, while a name or values cut short set the flag.
    EXPECT_EQ(ErrorFlag, c.flag);
    // In every case all of the record's bytes are consumed.
    EXPECT_EQ(Position(), PackageStream->Size());
    EXPECT_EQ(ImageFrame, -1);
  }
#ifndef _WIN32
  // No unusable name reaches a file request.
  EXPECT_TRUE(PictureFileRequests.empty());
#endif
}

}  // namespace
