// The launcher's existence tests and the process handle it keeps.
#include <windows.h>

#include "System.h"
#include "launch.h"
#include "search_rules.h"

namespace {
// True when the file search finds an entry of that name with the attributes. A name holding a
// wildcard would match other files than itself: it names none.
bool EntryExists(const std::string& path, uint32_t attributes) {
  if (HasWildcard(path)) return false;
  TSearchRec record;
  return FindFirst(path, attributes, record) == 0;
}
}  // namespace

bool PlainFileExists(const std::string& path) { return EntryExists(path, faArchive); }

bool FileExistsAnyAttribute(const std::string& path) { return EntryExists(path, faArchive | faHidden | faSysFile); }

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
