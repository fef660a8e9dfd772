// File search over FindFirstFile, with the attribute filter of the class library.
#include <windows.h>

#include "System.h"

namespace {
// Copies the found entry into the record; false when it does not match the wanted attributes.
bool Accept(const WIN32_FIND_DATAA& data, TSearchRec& record, uint32_t excludeAttr) {
  // Every entry fills the record, even one that is then rejected; a later accepted entry
  // overwrites it.
  record.Attr = data.dwFileAttributes;
  record.Name = data.cFileName;
  // The size's high and low 32-bit halves join into one count, e.g. high 1 and low 16 give
  // 4294967312.
  record.Size = static_cast<int64_t>(data.nFileSizeHigh) << 32 | data.nFileSizeLow;
  return (record.Attr & excludeAttr) == 0;
}
}  // namespace

TSearchRec::~TSearchRec() { FindClose(*this); }

int FindFirst(const std::string& pattern, uint32_t attributes, TSearchRec& record) {
  FindClose(record);
  // Hidden, system and directory entries are skipped unless their bit is in attributes, e.g.
  // attributes faDirectory still excludes hidden and system entries.
  record.excludeAttr_ = ~attributes & (faHidden | faSysFile | faDirectory);
  WIN32_FIND_DATAA data;
  HANDLE h = FindFirstFileA(pattern.c_str(), &data);
  // On failure the result is the system error code, and the record holds no handle.
  if (h == INVALID_HANDLE_VALUE) return static_cast<int>(GetLastError());
  record.findHandle_ = h;
  // The first entry may be rejected, so the search goes on; when nothing matches, the handle is
  // closed.
  if (Accept(data, record, record.excludeAttr_)) return 0;
  const int result = FindNext(record);
  if (result != 0) FindClose(record);
  return result;
}

int FindNext(TSearchRec& record) {
  if (!record.findHandle_) return ERROR_INVALID_HANDLE;
  WIN32_FIND_DATAA data;
  while (FindNextFileA(static_cast<HANDLE>(record.findHandle_), &data))
    if (Accept(data, record, record.excludeAttr_)) return 0;
  return static_cast<int>(GetLastError());
}

void FindClose(TSearchRec& record) {
  if (record.findHandle_) ::FindClose(static_cast<HANDLE>(record.findHandle_));
  record.findHandle_ = nullptr;
}

bool FileOrFolderExists(const std::string& path) {
  TSearchRec record;
  // The record's destructor closes the search handle on return.
  return FindFirst(path, faAnyFile, record) == 0;
}
