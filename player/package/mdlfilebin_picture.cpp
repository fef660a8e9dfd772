// Picture records (tag 5): the record's place, the picture-file variant, and the pixel block
// passed through WorkImage into the caller's bitmap.
#include <algorithm>

#include "LittleEndian.h"
#include "mdlfilebin.h"

int32_t ImageButton = 0;
int32_t ImageState = 0;
int32_t ImageFrame = 0;
TBmpArray WorkImage;

namespace {

constexpr uint8_t kPictureTag = 5;
constexpr int32_t kPictureFileFrame = -1;

// The rest of a picture-file record: three int32 values (the second the name's length), then
// the name. A record cut short sets ErrorFlag and loads nothing.
void ReadPictureFile(TBitmap& bitmap) {
  uint8_t values[12];
  if (ReadPackageBytes(values, sizeof values) < static_cast<int32_t>(sizeof values)) return;
  const int32_t length = LittleInt32(values + 4);
  if (length <= 0) return;
  const int64_t available = PackageStream ? PackageStream->Remaining() : 0;
  std::string name(static_cast<size_t>(std::min<int64_t>(length, available)), ' ');
  if (name.empty() || ReadPackageBytes(&name[0], static_cast<int32_t>(name.size())) < length) {
    ErrorFlag = true;
    return;
  }
  LoadPictureFile(ProgramFolder + name, bitmap);
}

}  // namespace

void ReadTaggedImage(TBitmap& bitmap) {
  // The tag, one byte that is not used, the button, the state and the int32 frame, in one read.
  uint8_t head[8];
  const int32_t got = PackageStream ? PackageStream->Read(head, sizeof head) : 0;
  if (got < 1 || head[0] != kPictureTag) {
    // A wrong tag consumes the tag and the byte after it.
    ErrorFlag = true;
    if (got > 2) PackageStream->Seek(2 - got, soCurrent);
    return;
  }
  if (got < static_cast<int32_t>(sizeof head)) {
    ErrorFlag = true;
    return;
  }
  ImageButton = head[2];
  ImageState = head[3];
  ImageFrame = LittleInt32(head + 4);
  if (ImageFrame == kPictureFileFrame) {
    ReadPictureFile(bitmap);
    return;
  }

  WorkImage.Width = 0;
  if (!WorkImage.Bitmap) BmpArrayInit(WorkImage);
  if (MenuVersion == 6)
    ReadRawPixels(*PackageStream, WorkImage);
  else
    ReadPackedPixels(*PackageStream, WorkImage);
  BmpArrayToBitmap(WorkImage);
  bitmap.Assign(*WorkImage.Bitmap);
}
