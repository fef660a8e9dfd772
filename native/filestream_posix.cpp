// TFileStream of the native build: a read-only POSIX file descriptor.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "Classes.h"
#include "SysUtils.h"

namespace {
// The handle holds the descriptor plus one, so descriptor 0 still gives a non-null handle; handle
// 4 is descriptor 3.
int Descriptor(void* handle) { return static_cast<int>(reinterpret_cast<intptr_t>(handle) - 1); }
}  // namespace

TFileStream::TFileStream(const std::string& fileName) : fileName_(fileName), handle_(nullptr) {
  const int fd = open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw EFOpenError("Cannot open file \"" + fileName + "\". " + std::strerror(errno));
  // A null handle therefore means no open file, which the destructor checks.
  handle_ = reinterpret_cast<void*>(static_cast<intptr_t>(fd) + 1);
  struct stat info;
  if (fstat(fd, &info) == 0) size_ = info.st_size;
}

TFileStream::~TFileStream() {
  if (handle_) close(Descriptor(handle_));
}

// pread takes its own offset and moves no file position. A signal interruption is retried; end of
// file or an error ends the loop, so a short total reports either.
int32_t TFileStream::ReadFileAt(int64_t offset, void* buffer, int32_t count) {
  int32_t total = 0;
  while (total < count) {
    const ssize_t got = pread(Descriptor(handle_), static_cast<char*>(buffer) + total,
                              static_cast<size_t>(count - total), static_cast<off_t>(offset + total));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    total += static_cast<int32_t>(got);
  }
  return total;
}
