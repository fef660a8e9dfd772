// Reads arbitrary bytes as a whole menu stream, as one menu load does: the header, the menu
// and button parts, then every picture record into one work bitmap.
#include <cstdint>
#include <cstring>
#include <memory>

#include "MenuDescription.h"
#include "NativeRecords.h"
#include "fuzz_check.h"
#include "mdlfilebin.h"

namespace {

// The picture a successful record must have left in bitmap: WorkImage's pixels.
void CheckCopyOfWorkImage(const TBitmap& bitmap) {
  FUZZ_CHECK(bitmap.Width() == WorkImage.Width && bitmap.Height() == WorkImage.Height);
  FUZZ_CHECK(WorkImage.Pixels.Columns() == WorkImage.Width && WorkImage.Pixels.Rows() == WorkImage.Height);
  for (int32_t y = 0; y < bitmap.Height(); ++y)
    FUZZ_CHECK(std::memcmp(bitmap.ScanLine(y), WorkImage.Pixels.Row(y), static_cast<size_t>(bitmap.Width()) * 4) == 0);
}

// Where the picture's pixels are, without giving the bitmap pixels of its own.
const void* PixelsOf(const TBitmap& bitmap) { return bitmap.Empty() ? nullptr : bitmap.ScanLine(0); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ClearNativeRecords();
  auto stream = std::make_unique<TMemoryStream>();
  stream->Write(data, static_cast<int32_t>(size));
  stream->SetPosition(0);
  PackageStream = std::move(stream);
  ErrorFlag = false;
  ProgramFolder = "C:\\Disc\\";
  AppTitle = "Orvandel";

  if (CheckMenuHeader()) {
    const MenuDescription menu = ReadMenuFields();
    FUZZ_CHECK(menu.Buttons.size() == MenuButtonCount);
    FUZZ_CHECK(PackageStream->Position() <= static_cast<int64_t>(size));

    TBitmap bitmap;
    for (int32_t k = 1; k <= MenuImageCount; ++k) {
      // Once the stream is used up every further record reads nothing and fails alike.
      if (PackageStream->Position() >= static_cast<int64_t>(size)) break;
      const int64_t before = PackageStream->Position();
      const int32_t width = bitmap.Width(), height = bitmap.Height();
      const void* pixelsBefore = PixelsOf(bitmap);
      // The readers only ever set the flag; clearing it here shows whether this record failed.
      ErrorFlag = false;
      const size_t requests = PictureFileRequests.size();
      try {
        ReadTaggedImage(bitmap);
        if (!ErrorFlag && ImageFrame != -1) CheckCopyOfWorkImage(bitmap);
        if (ImageFrame == -1 && PictureFileRequests.size() > requests)
          FUZZ_CHECK(PictureFileRequests.back().compare(0, ProgramFolder.size(), ProgramFolder) == 0);
      } catch (const Exception&) {
        // A pixel block that cannot be read leaves the caller's picture as it was.
        FUZZ_CHECK(bitmap.Width() == width && bitmap.Height() == height);
        FUZZ_CHECK(PixelsOf(bitmap) == pixelsBefore);
      }
      FUZZ_CHECK(PackageStream->Position() > before);
      FUZZ_CHECK(PackageStream->Position() <= static_cast<int64_t>(size));
    }
  }
  ClosePackage();
  return 0;
}
