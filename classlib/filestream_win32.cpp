// TFileStream over a Windows file handle: read-only, deny-none sharing.
#include <windows.h>

#include "Classes.h"
#include "SysUtils.h"
#include "error_text.h"

TFileStream::TFileStream(const std::string& fileName) : fileName_(fileName), handle_(nullptr) {
  // Read access only; other handles may read and write the same file meanwhile.
  HANDLE h = CreateFileA(fileName.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    // The code is taken at once, before any other call can change the thread's last error.
    const DWORD code = GetLastError();
    throw EFOpenError("Cannot open file \"" + fileName + "\". " + SystemErrorMessage(code));
  }
  handle_ = h;
  LARGE_INTEGER size;
  // A failed size query is not an error; size_ is then left unchanged.
  if (GetFileSizeEx(h, &size)) size_ = size.QuadPart;
}

TFileStream::~TFileStream() {
  if (handle_) CloseHandle(static_cast<HANDLE>(handle_));
}

int32_t TFileStream::ReadFileAt(int64_t offset, void* buffer, int32_t count) {
  // filePointer_ mirrors the handle's position, so reads that follow each other skip the seek.
  if (offset != filePointer_) {
    LARGE_INTEGER distance, result;
    distance.QuadPart = offset;
    if (!SetFilePointerEx(static_cast<HANDLE>(handle_), distance, &result, FILE_BEGIN)) return 0;
    filePointer_ = offset;
  }
  DWORD got = 0;
  // A failed seek or read returns 0, which the buffered Read takes as the end of the file.
  if (!ReadFile(static_cast<HANDLE>(handle_), buffer, static_cast<DWORD>(count), &got, nullptr)) return 0;
  filePointer_ += got;
  return static_cast<int32_t>(got);
}
