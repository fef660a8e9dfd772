// TFileStream over a Windows file handle: read-only, deny-none sharing.
#include <windows.h>

#include "Classes.h"
#include "SysUtils.h"
#include "error_text.h"

TFileStream::TFileStream(const std::string& fileName) : fileName_(fileName), handle_(nullptr) {
  HANDLE h = CreateFileA(fileName.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    const DWORD code = GetLastError();
    throw EFOpenError("Cannot open file \"" + fileName + "\". " + SystemErrorMessage(code));
  }
  handle_ = h;
}

TFileStream::~TFileStream() {
  if (handle_) CloseHandle(static_cast<HANDLE>(handle_));
}

int32_t TFileStream::Read(void* buffer, int32_t count) {
  if (count <= 0) return 0;
  DWORD got = 0;
  if (!ReadFile(static_cast<HANDLE>(handle_), buffer, static_cast<DWORD>(count), &got, nullptr)) return 0;
  return static_cast<int32_t>(got);
}

int64_t TFileStream::Seek(int64_t offset, TSeekOrigin origin) {
  const DWORD method = origin == soBeginning ? FILE_BEGIN : origin == soCurrent ? FILE_CURRENT : FILE_END;
  LARGE_INTEGER distance, result;
  distance.QuadPart = offset;
  // A position before the start of the file is refused by the system; the position then stays.
  if (!SetFilePointerEx(static_cast<HANDLE>(handle_), distance, &result, method)) {
    distance.QuadPart = 0;
    SetFilePointerEx(static_cast<HANDLE>(handle_), distance, &result, FILE_CURRENT);
  }
  return result.QuadPart;
}
