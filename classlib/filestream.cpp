// The buffered reading of TFileStream; opening the file and reading it at an offset are the
// platform's (filestream_win32.cpp, and the native build's own).
#include <algorithm>
#include <cstring>

#include "Classes.h"

namespace {
constexpr int32_t kBufferSize = 64 * 1024;
}  // namespace

int32_t TFileStream::Read(void* buffer, int32_t count) {
  uint8_t* out = static_cast<uint8_t*>(buffer);
  int32_t total = 0;
  while (total < count) {
    if (position_ >= bufferStart_ && position_ < bufferStart_ + bufferLength_) {
      const int32_t n = static_cast<int32_t>(std::min<int64_t>(count - total, bufferStart_ + bufferLength_ - position_));
      std::memcpy(out + total, buffer_.data() + (position_ - bufferStart_), static_cast<size_t>(n));
      total += n;
      position_ += n;
      continue;
    }
    // Large reads go straight to the caller's memory.
    if (count - total >= kBufferSize) {
      const int32_t got = ReadFileAt(position_, out + total, count - total);
      total += got;
      position_ += got;
      break;
    }
    buffer_.resize(kBufferSize);
    bufferStart_ = position_;
    bufferLength_ = ReadFileAt(position_, buffer_.data(), kBufferSize);
    if (bufferLength_ == 0) break;
  }
  return total;
}

int64_t TFileStream::Seek(int64_t offset, TSeekOrigin origin) {
  const int64_t base = origin == soBeginning ? 0 : origin == soCurrent ? position_ : size_;
  // A position before the start of the file is refused; the position then stays. One beyond
  // the end is allowed, and reads there get nothing.
  if (base + offset >= 0) position_ = base + offset;
  return position_;
}
