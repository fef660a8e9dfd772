// Picture-file records load a Windows bitmap file from the program folder.
#include <gtest/gtest.h>
#include <windows.h>

#include "temp_folder.h"
#include "test_menu_stream.h"

namespace {

using pkgw::Bytes;

// A 24-bit bitmap file of 2 x 2 pixels (rows stored bottom-up, padded to 4 bytes).
Bytes BitmapFile(uint32_t topLeft, uint32_t topRight, uint32_t bottomLeft, uint32_t bottomRight) {
  pkgw::ByteWriter w;
  // Each row holds two 3-byte pixels, 6 bytes, padded to 8 because bitmap rows are kept to
  // multiples of 4 bytes; two rows give 16 pixel bytes.
  const uint32_t rowBytes = 8, pixelBytes = 2 * rowBytes;
  // File header: the signature, the file size 14 + 40 + 16 = 70, a reserved zero, and the pixel
  // offset 54, just past both headers.
  w.Raw(std::string("BM")).U32(14 + 40 + pixelBytes).U32(0).U32(14 + 40);
  // Info header: its own size 40, width and height 2 (a positive height means rows run bottom-up),
  // one plane, 24 bits, no compression, 16 pixel bytes, the resolution fields and no palette
  // counts.
  w.U32(40).I32(2).I32(2).U16(1).U16(24).U32(0).U32(pixelBytes).I32(2835).I32(2835).U32(0).U32(0);
  // The low byte goes first, so 0xFF0000 is written as 00 00 FF: blue, green, red, as the file
  // stores them, with red taken from the high byte.
  auto pixel = [&w](uint32_t rgb) { w.U8(rgb & 0xFF).U8(rgb >> 8 & 0xFF).U8(rgb >> 16 & 0xFF); };
  // The bottom row comes first, and the 16-bit zero is that row's two padding bytes.
  pixel(bottomLeft), pixel(bottomRight), w.U16(0);
  pixel(topLeft), pixel(topRight), w.U16(0);
  return w.bytes();
}

class PictureFiles : public MenuStreamTest {
protected:
  void SetUp() override {
    MenuStreamTest::SetUp();
    // File names are appended to this path directly, so it ends with a separator.
    ProgramFolder = folder_.Path();
    MenuVersion = 7;
    picture_.SetSize(1, 1);
    // A 1 x 1 marker picture lets each test tell whether a read replaced it.
    picture_.ScanLine(0)[0] = 0x777777;
  }
  void Read(const std::string& name) {
    UseBytes(pkgw::PictureRecordBytes(pkgw::PictureFile(5, 2, name), 7));
    ReadTaggedImage(picture_);
  }
  TempFolder folder_;
  TBitmap picture_;
};

TEST_F(PictureFiles, AnExistingBitmapFileIsLoaded) {
  CreateDirectoryA((folder_.Path() + "pics").c_str(), nullptr);
  pkgw::WriteFileBytes(folder_.Path() + "pics\\logo.bmp", BitmapFile(0xFF0000, 0x00FF00, 0x0000FF, 0x123456));
  Read("pics\\logo.bmp");
  EXPECT_FALSE(ErrorFlag);
  // A picture-file record sets the frame to -1.
  EXPECT_EQ(ImageFrame, -1);
  ASSERT_EQ(picture_.Width(), 2);
  ASSERT_EQ(picture_.Height(), 2);
  EXPECT_EQ(picture_.PixelFormat(), pf32bit);
  // Top-left comes back at row 0, so the bottom-up file is turned the right way up and red stays
  // in the high byte; the mask leaves the top byte unchecked.
  EXPECT_EQ(picture_.ScanLine(0)[0] & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(picture_.ScanLine(0)[1] & 0xFFFFFF, 0x00FF00u);
  EXPECT_EQ(picture_.ScanLine(1)[0] & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(picture_.ScanLine(1)[1] & 0xFFFFFF, 0x123456u);
}

TEST_F(PictureFiles, AMissingFileOrAFolderLeavesThePicture) {
  // A folder with a bitmap's name: the name exists, but it is not a file.
  CreateDirectoryA((folder_.Path() + "folder.bmp").c_str(), nullptr);
  for (const char* name : {"missing.bmp", "folder.bmp"}) {
    Read(name);
    EXPECT_FALSE(ErrorFlag) << name;
    ASSERT_EQ(picture_.Width(), 1) << name;
    EXPECT_EQ(picture_.ScanLine(0)[0], 0x777777u);
  }
}

TEST_F(PictureFiles, AFileThatIsNoBitmapRaisesAndLeavesThePicture) {
  pkgw::WriteFileBytes(folder_.Path() + "text.bmp", Bytes{'n', 'o', 't', ' ', 'a', ' ', 'b', 'm', 'p'});
  // Unlike a missing file, content that is not a bitmap raises EInvalidGraphic, yet the marker
  // picture still survives.
  EXPECT_THROW(Read("text.bmp"), EInvalidGraphic);
  ASSERT_EQ(picture_.Width(), 1);
  EXPECT_EQ(picture_.ScanLine(0)[0], 0x777777u);
}

}  // namespace
