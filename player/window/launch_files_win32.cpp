// The launcher's existence tests and the process handle it keeps.
#include <windows.h>

#include "System.h"
#include "launch.h"

bool PlainFileExists(const std::string& path) {
  TSearchRec record;
  return FindFirst(path, faArchive, record) == 0;
}

bool FileExistsAnyAttribute(const std::string& path) {
  TSearchRec record;
  return FindFirst(path, faArchive | faHidden | faSysFile, record) == 0;
}

void TProcessHandle::Reset(void* handle) {
  if (handle == handle_) return;
  Close();
  handle_ = handle;
}

void* TProcessHandle::Release() {
  void* handle = handle_;
  handle_ = nullptr;
  return handle;
}

void TProcessHandle::Close() {
  if (handle_) CloseHandle(static_cast<HANDLE>(handle_));
  handle_ = nullptr;
}
