// The 32-bit bitmap: sizes and Empty, scan lines from the top, and copies that never share
// a change with their source.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>
#ifdef _WIN32
#include <windows.h>
#endif

#include "Graphics.h"
#include "SysUtils.h"
#include "bitmap_image.h"

namespace {

// Gives each pixel the value base + y*100 + x, so for widths under 100 a value shows its row and
// column. For example, pixel (2, 1) with base 0 is 102.
void Fill(TBitmap& bitmap, uint32_t base) {
  for (int32_t y = 0; y < bitmap.Height(); ++y)
    for (int32_t x = 0; x < bitmap.Width(); ++x) bitmap.ScanLine(y)[x] = base + static_cast<uint32_t>(y * 100 + x);
}

// The bitmap is empty until both sides are non-zero, and a zero-height bitmap has no handle.
// Setting either side back to 0 empties it again, and a negative side throws.
TEST(Bitmap, EmptyUntilItHasWidthAndHeight) {
  TBitmap bitmap;
  EXPECT_TRUE(bitmap.Empty());
  EXPECT_EQ(bitmap.PixelFormat(), pfDevice);
  bitmap.SetWidth(4);
  EXPECT_TRUE(bitmap.Empty());
  EXPECT_EQ(bitmap.Handle(), nullptr);
  bitmap.SetHeight(3);
  EXPECT_FALSE(bitmap.Empty());
  EXPECT_EQ(bitmap.Width(), 4);
  EXPECT_EQ(bitmap.Height(), 3);
  EXPECT_EQ(bitmap.ScanLine(2)[3], 0u) << "a new image is black";
  bitmap.SetSize(0, 3);
  EXPECT_TRUE(bitmap.Empty());
  EXPECT_THROW(bitmap.SetSize(-1, 2), EInvalidGraphic);
}

TEST(Bitmap, ScanLinesRunFromTheTopRowDown) {
  TBitmap bitmap;
  bitmap.SetSize(3, 2);
  Fill(bitmap, 0);
  const TBitmap& view = bitmap;
  // A pointer difference of 3 at width 3 means the rows are packed with no padding, top row first.
  EXPECT_EQ(view.ScanLine(1) - view.ScanLine(0), 3) << "rows follow one another, top row first";
  EXPECT_EQ(view.ScanLine(1)[2], 102u);
  // A row index outside 0 to Height-1 throws, and every row of an empty bitmap is out of range.
  EXPECT_THROW(bitmap.ScanLine(2), EInvalidGraphic);
  EXPECT_THROW(bitmap.ScanLine(-1), EInvalidGraphic);
  TBitmap empty;
  EXPECT_THROW(empty.ScanLine(0), EInvalidGraphic);
}

#ifdef _WIN32
// The handle is a 32-bit top-down DIB section. Element 4 of its bits is row 1, column 1 (3 + 1),
// holding 50 + 101 = 151. Writes through ScanLine then show in the section, so ScanLine points
// into the section's memory once the handle exists.
TEST(Bitmap, TheHandleIsADibSectionHoldingThePixels) {
  TBitmap bitmap;
  bitmap.SetSize(3, 2);
  Fill(bitmap, 50);
  HBITMAP handle = static_cast<HBITMAP>(bitmap.Handle());
  ASSERT_NE(handle, nullptr);
  EXPECT_EQ(bitmap.Handle(), handle) << "made once";
  DIBSECTION section;
  ASSERT_EQ(GetObjectA(handle, sizeof section, &section), static_cast<int>(sizeof section));
  EXPECT_EQ(section.dsBm.bmWidth, 3);
  EXPECT_EQ(section.dsBm.bmHeight, 2);
  EXPECT_EQ(section.dsBm.bmBitsPixel, 32);
  EXPECT_EQ(static_cast<const uint32_t*>(section.dsBm.bmBits)[4], 151u) << "rows from the top down";
  EXPECT_EQ(bitmap.ScanLine(1)[1], 151u) << "the pixels moved into the section";
  bitmap.ScanLine(0)[0] = 9;
  EXPECT_EQ(static_cast<const uint32_t*>(section.dsBm.bmBits)[0], 9u);
}
#endif

// Setting the same size keeps the pixels (7 + 101 = 108), while a different size gives a black
// image.
TEST(Bitmap, SameSizeKeepsThePixelsANewSizeClearsThem) {
  TBitmap bitmap;
  bitmap.SetSize(2, 2);
  Fill(bitmap, 7);
  bitmap.SetSize(2, 2);
  EXPECT_EQ(bitmap.ScanLine(1)[1], 108u);
  bitmap.SetSize(2, 3);
  EXPECT_EQ(bitmap.ScanLine(1)[1], 0u);
}

// Assign gives the copy the same size, format and pixels. Afterwards, a write to either bitmap is
// not seen by the other, and resizing the copy leaves a third bitmap assigned from it unchanged.
// Assigning an empty bitmap empties the target.
TEST(Bitmap, AssignCopiesAndNeitherSideSeesTheOthersChanges) {
  TBitmap source;
  source.SetSize(3, 2);
  source.SetPixelFormat(pf32bit);
  Fill(source, 1000);
  TBitmap copy;
  copy.Assign(source);
  EXPECT_EQ(copy.Width(), 3);
  EXPECT_EQ(copy.Height(), 2);
  EXPECT_EQ(copy.PixelFormat(), pf32bit);
  EXPECT_EQ(static_cast<const TBitmap&>(copy).ScanLine(1)[2], 1102u);

  copy.ScanLine(0)[0] = 1;
  EXPECT_EQ(static_cast<const TBitmap&>(source).ScanLine(0)[0], 1000u);
  source.ScanLine(1)[1] = 2;
  EXPECT_EQ(static_cast<const TBitmap&>(copy).ScanLine(1)[1], 1101u);

  TBitmap third;
  third.Assign(copy);
  copy.SetSize(1, 1);
  EXPECT_EQ(third.Width(), 3);
  EXPECT_EQ(static_cast<const TBitmap&>(third).ScanLine(0)[0], 1u);

  TBitmap blank;
  third.Assign(blank);
  EXPECT_TRUE(third.Empty());
  EXPECT_EQ(third.Width(), 0);
}

// AssignPixels copies width times height pixels, row by row, so changing the vector afterwards has
// no effect. It replaces the image without touching a bitmap that shares the old one, and a zero
// or oversized size throws and leaves the current 1x1 image in place.
TEST(Bitmap, AssignPixelsTakesACopyOfWholeRows) {
  std::vector<uint32_t> rows{1, 2, 3, 4, 5, 6};
  TBitmap bitmap;
  bitmap.SetPixelFormat(pf32bit);
  bitmap.AssignPixels(3, 2, rows.data());
  rows[4] = 99;
  ASSERT_EQ(bitmap.Width(), 3);
  ASSERT_EQ(bitmap.Height(), 2);
  EXPECT_EQ(bitmap.PixelFormat(), pf32bit);
  const TBitmap& view = bitmap;
  EXPECT_EQ(view.ScanLine(0)[2], 3u);
  EXPECT_EQ(view.ScanLine(1)[0], 4u);
  EXPECT_EQ(view.ScanLine(1)[1], 5u) << "the bitmap holds a copy";

  TBitmap shared;
  shared.Assign(bitmap);
  bitmap.AssignPixels(1, 1, rows.data());
  EXPECT_EQ(static_cast<const TBitmap&>(shared).ScanLine(1)[2], 6u) << "a bitmap sharing the old image keeps it";

  for (auto [width, height] : {std::pair{0, 1}, std::pair{2, 0}, std::pair{65536, 65537}}) {
    EXPECT_THROW(bitmap.AssignPixels(width, height, rows.data()), EInvalidGraphic) << width << " x " << height;
    EXPECT_EQ(bitmap.Width(), 1);
    EXPECT_EQ(view.ScanLine(0)[0], 1u);
  }
}

// A large image's memory is kept when it goes and taken by the next image of its size: what
// the new image shows is its own, never the pixels of the one before.
TEST(Bitmap, AnImageInTheMemoryOfAFreedOneShowsOnlyItsOwnPixels) {
  constexpr int32_t kWidth = 400, kHeight = 300;
  std::vector<uint32_t> rows(static_cast<size_t>(kWidth) * kHeight);
  for (size_t k = 0; k < rows.size(); ++k) rows[k] = static_cast<uint32_t>(k) | 0x80000000u;
  auto bigFilled = [&] {
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetSize(kWidth, kHeight);
    Fill(*bitmap, 0x40000000u);
    return bitmap;
  };
  // A filled 400x300 image is freed first, and a new image of that size must read as all zeros
  // rather than as the freed pixels.
  bigFilled().reset();
  TBitmap cleared;
  cleared.SetSize(kWidth, kHeight);
  for (int32_t y = 0; y < kHeight; ++y)
    for (int32_t x = 0; x < kWidth; ++x) ASSERT_EQ(static_cast<const TBitmap&>(cleared).ScanLine(y)[x], 0u) << x << ", " << y;

  bigFilled().reset();
  TBitmap copied;
  // Pixels copied into freed memory must match the source rows exactly.
  copied.AssignPixels(kWidth, kHeight, rows.data());
  EXPECT_EQ(std::memcmp(static_cast<const TBitmap&>(copied).ScanLine(0), rows.data(), rows.size() * 4), 0);

  // A copy made on a write to a shared image.
  auto source = bigFilled();
  TBitmap sharing;
  sharing.Assign(*source);
  bigFilled().reset();
  sharing.ScanLine(0)[0] = 7;
  EXPECT_EQ(static_cast<const TBitmap&>(sharing).ScanLine(kHeight - 1)[kWidth - 1],
            static_cast<const TBitmap&>(*source).ScanLine(kHeight - 1)[kWidth - 1]);
  EXPECT_EQ(static_cast<const TBitmap&>(*source).ScanLine(0)[0], 0x40000000u);
}

// Sizes whose bytes (4 per pixel) pass 2 GB - 1: some of them wrap to a small count in a
// 32-bit size_t, as the shipped program has it.
struct HugeSize {
  int32_t width, height;
  const char* why;
};
// Each entry needs 2^31 bytes or more at 4 bytes per pixel; 8192 x 65536 x 4 and 1 x 0x20000000 x
// 4 are both exactly 2^31. Each must be refused however the product is computed.
const HugeSize kHugeSizes[] = {
    {65536, 65537, "width x height wraps to 65536 in 32 bits"},
    {32768, 32769, "the bytes wrap to 131072 in 32 bits"},
    {8192, 65536, "2 GB exactly"},
    {1, 0x20000000, "2 GB in one column"},
    {0x7FFFFFFF, 0x7FFFFFFF, "the largest of both"},
};

// Each refused size throws before anything changes, so the 3x2 image keeps pixel (2, 1) at 10 +
// 102 = 112.
TEST(Bitmap, ASizeOfMoreThan2GBMinus1BytesIsRefusedAndTheBitmapStaysAsItWas) {
  TBitmap bitmap;
  bitmap.SetSize(3, 2);
  Fill(bitmap, 10);
  for (const HugeSize& size : kHugeSizes) {
    EXPECT_THROW(bitmap.SetSize(size.width, size.height), EInvalidGraphic) << size.why;
    EXPECT_EQ(bitmap.Width(), 3) << size.why;
    EXPECT_EQ(bitmap.Height(), 2) << size.why;
    EXPECT_EQ(static_cast<const TBitmap&>(bitmap).ScanLine(1)[2], 112u) << size.why;
  }
}

// PixelCount refuses any zero or negative side and any size above 2^31 - 1 bytes. 0x1FFFFFFF
// pixels, 4 bytes short of 2 GB, is accepted in either orientation, as is 8192 x 65535 =
// 536862720.
TEST(Bitmap, PixelCountTakesEverySizeUpTo2GBMinus1Bytes) {
  for (const HugeSize& size : kHugeSizes)
    EXPECT_THROW(BitmapImage::PixelCount(size.width, size.height), EInvalidGraphic) << size.why;
  for (auto [width, height] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{-1, 5}, std::pair{5, -1}})
    EXPECT_THROW(BitmapImage::PixelCount(width, height), EInvalidGraphic) << width << " x " << height;
  EXPECT_EQ(BitmapImage::PixelCount(1, 1), 1u);
  EXPECT_EQ(BitmapImage::PixelCount(8192, 65535), 536862720u);
  EXPECT_EQ(BitmapImage::PixelCount(1, 0x1FFFFFFF), 0x1FFFFFFFu);
  EXPECT_EQ(BitmapImage::PixelCount(0x1FFFFFFF, 1), 0x1FFFFFFFu);
}

}  // namespace
