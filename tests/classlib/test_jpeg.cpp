// JPEG images decoded by libjpeg: whole images of each kind give their size and colours;
// damaged ones raise EInvalidGraphic, leave the bitmap as it was and do not end the program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "Graphics.h"
#include "Jpeg.h"
#include "SysUtils.h"
#include "colour_near.h"
#include "hex_text.h"

namespace {

using Bytes = std::vector<unsigned char>;

enum class Kind { Colour, Grey, Progressive, Cmyk };

// A width x height JPEG made by libjpeg: the left half red, the right half blue (grey: dark
// and light; CMYK: cyan and yellow), at quality 95.
Bytes Encode(int width, int height, Kind kind) {
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = width;
  info.image_height = height;
  info.input_components = kind == Kind::Grey ? 1 : kind == Kind::Cmyk ? 4 : 3;
  info.in_color_space = kind == Kind::Grey ? JCS_GRAYSCALE : kind == Kind::Cmyk ? JCS_CMYK : JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  if (kind == Kind::Progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(static_cast<size_t>(width) * info.input_components);
  for (int x = 0; x < width; ++x) {
    unsigned char* p = &row[static_cast<size_t>(x) * info.input_components];
    const bool left = x < width / 2;
    switch (kind) {
      case Kind::Grey: p[0] = left ? 40 : 220; break;
      case Kind::Cmyk: p[0] = left ? 255 : 0; p[1] = 0; p[2] = left ? 0 : 255; p[3] = 0; break;
      default: p[0] = left ? 255 : 0; p[1] = 0; p[2] = left ? 0 : 255; break;
    }
  }
  while (info.next_scanline < info.image_height) {
    JSAMPROW line = row.data();
    jpeg_write_scanlines(&info, &line, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  Bytes bytes(buffer, buffer + size);
  std::free(buffer);
  return bytes;
}

TEST(JpegImage, DecodesEachKindToItsSizeAndColours) {
  struct Case {
    const char* what;
    Kind kind;
    uint32_t left, right;  // pixel words: blue in the low byte
  } cases[] = {
      {"baseline colour", Kind::Colour, 0xFF0000, 0x0000FF},
      {"greyscale", Kind::Grey, 0x282828, 0xDCDCDC},
      {"progressive", Kind::Progressive, 0xFF0000, 0x0000FF},
  };
  for (const Case& c : cases) {
    const Bytes data = Encode(97, 45, c.kind);
    TBitmap bitmap;
    LoadJpegImage(bitmap, data.data(), data.size());
    ASSERT_EQ(bitmap.Width(), 97) << c.what;
    ASSERT_EQ(bitmap.Height(), 45) << c.what;
    EXPECT_EQ(bitmap.PixelFormat(), pf32bit) << c.what;
    for (int32_t row : {0, 22, 44}) {
      const uint32_t left = bitmap.ScanLine(row)[2], right = bitmap.ScanLine(row)[94];
      EXPECT_TRUE(ColourNear(left, c.left, 24)) << c.what << " row " << row << ": " << Hex(left, 6);
      EXPECT_TRUE(ColourNear(right, c.right, 24)) << c.what << " row " << row << ": " << Hex(right, 6);
    }
  }
}

TEST(JpegImage, DamagedDataRaisesAndLeavesTheBitmapAsItWas) {
  const Bytes whole = Encode(64, 32, Kind::Colour);
  auto cut = [&](size_t size) { return Bytes(whole.begin(), whole.begin() + size); };
  auto find = [&](unsigned char marker) {
    size_t at = 0;
    while (at + 1 < whole.size() && !(whole[at] == 0xFF && whole[at + 1] == marker)) ++at;
    return at;
  };
  // The start-of-frame marker (FF C0) holds the precision, then the height and the width; the
  // scan's data follows the start-of-scan marker (FF DA) and its header.
  const size_t frame = find(0xC0), scan = find(0xDA);
  ASSERT_LT(scan + 4, whole.size());
  const size_t scanData = scan + 2 + (whole[scan + 2] << 8 | whole[scan + 3]);
  const size_t scanMiddle = (scanData + whole.size()) / 2;
  ASSERT_LT(scanData + 20, whole.size());
  auto withFrame = [&](size_t offset, std::vector<unsigned char> values) {
    Bytes bytes = whole;
    for (size_t i = 0; i < values.size(); ++i) bytes[frame + offset + i] = values[i];
    return bytes;
  };
  Bytes scanHit = whole;  // an end marker in the middle of the scan data ends it early
  scanHit[scanMiddle] = 0xFF;
  scanHit[scanMiddle + 1] = 0xD9;
  const std::string text = "not a picture at all";
  struct Case {
    const char* what;
    Bytes data;
  } cases[] = {
      {"no bytes", {}},
      {"text", Bytes(text.begin(), text.end())},
      {"start marker only", cut(2)},
      {"header cut short", cut(frame + 6)},
      {"scan cut in the middle", cut(scanMiddle)},
      {"no end marker", cut(whole.size() - 2)},
      {"marker inside the scan", scanHit},
      {"12-bit samples", withFrame(4, {12})},
      {"4096 x 4097 claimed", withFrame(5, {0x10, 0x01, 0x10, 0x00})},
      {"width 0", withFrame(7, {0, 0})},
      {"CMYK, which has no conversion to the bitmap's pixels", Encode(16, 16, Kind::Cmyk)},
  };
  for (const Case& c : cases) {
    TBitmap bitmap;
    bitmap.SetSize(5, 3);
    bitmap.ScanLine(1)[4] = 0x123456;
    EXPECT_THROW(LoadJpegImage(bitmap, c.data.data(), c.data.size()), EInvalidGraphic) << c.what;
    EXPECT_EQ(bitmap.Width(), 5) << c.what;
    EXPECT_EQ(bitmap.Height(), 3) << c.what;
    EXPECT_EQ(bitmap.ScanLine(1)[4], 0x123456u) << c.what;
  }
  // The decoder is whole again after the failures.
  TBitmap bitmap;
  LoadJpegImage(bitmap, whole.data(), whole.size());
  EXPECT_EQ(bitmap.Width(), 64);
}

}  // namespace
