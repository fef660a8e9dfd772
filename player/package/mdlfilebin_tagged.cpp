// Tagged values of the menu stream (tags 1 to 4), read from PackageStream at its position.
#include <algorithm>
#include <cstring>

#include "LittleEndian.h"
#include "mdlfilebin.h"

int32_t ReadPackageBytes(void* buffer, int32_t count) {
  if (count <= 0) return 0;
  int32_t got = PackageStream ? PackageStream->Read(buffer, count) : 0;
  if (got < count) {
    std::memset(static_cast<uint8_t*>(buffer) + got, 0, static_cast<size_t>(count - got));
    ErrorFlag = true;
  }
  return got;
}

namespace {

// Reads the tag byte; a different tag sets ErrorFlag (only the tag byte is consumed).
bool ReadTag(uint8_t expected) {
  uint8_t tag = 0;
  ReadPackageBytes(&tag, 1);
  if (tag == expected) return true;
  ErrorFlag = true;
  return false;
}

int32_t ReadLittleInt32() {
  uint8_t b[4];
  ReadPackageBytes(b, 4);
  return LittleInt32(b);
}

// Tags 2 and 3: a size word that is not tested, then a signed 32-bit value.
int32_t ReadTaggedWord(uint8_t tag) {
  if (!ReadTag(tag)) return 0;
  ReadLittleInt32();
  return ReadLittleInt32();
}

}  // namespace

int32_t ReadTaggedByte() {
  if (!ReadTag(1)) return 0;
  ReadLittleInt32();
  uint8_t value = 0;
  ReadPackageBytes(&value, 1);
  return value;
}

int32_t ReadTaggedInt() { return ReadTaggedWord(2); }

int32_t ReadTaggedLong() { return ReadTaggedWord(3); }

void ReadTaggedText(std::string& text) {
  text.clear();
  if (!ReadTag(4)) return;
  int32_t length = ReadLittleInt32();
  if (length <= 0) return;
  // Never claim memory for bytes the stream cannot deliver.
  int64_t available = PackageStream ? PackageStream->Remaining() : 0;
  int32_t wanted = static_cast<int32_t>(std::min<int64_t>(length, available));
  text.resize(static_cast<size_t>(wanted));
  int32_t got = wanted > 0 ? PackageStream->Read(&text[0], wanted) : 0;
  text.resize(static_cast<size_t>(got));
  if (got < length) ErrorFlag = true;
}
