#include <windows.h>

#include "System.h"

std::string ParamStr(int index) {
  if (index == 0) {
    char path[MAX_PATH + 1] = {0};
    DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    return std::string(path, n);
  }
  return CommandLineArgument(GetCommandLineA(), index);
}

namespace {
// Copies the found entry into the record; false when it does not match the wanted attributes.
bool Accept(const WIN32_FIND_DATAA& data, TSearchRec& record) {
  record.Attr = data.dwFileAttributes;
  record.Name = data.cFileName;
  record.Size = static_cast<int64_t>(data.nFileSizeHigh) << 32 | data.nFileSizeLow;
  return (record.Attr & record.ExcludeAttr) == 0;
}
}  // namespace

int FindFirst(const std::string& pattern, uint32_t attributes, TSearchRec& record) {
  record.ExcludeAttr = ~attributes & (faHidden | faSysFile | faDirectory);
  WIN32_FIND_DATAA data;
  HANDLE h = FindFirstFileA(pattern.c_str(), &data);
  if (h == INVALID_HANDLE_VALUE) {
    record.FindHandle = nullptr;
    return static_cast<int>(GetLastError());
  }
  record.FindHandle = h;
  if (Accept(data, record)) return 0;
  int result = FindNext(record);
  if (result != 0) FindClose(record);
  return result;
}

int FindNext(TSearchRec& record) {
  WIN32_FIND_DATAA data;
  while (FindNextFileA(static_cast<HANDLE>(record.FindHandle), &data))
    if (Accept(data, record)) return 0;
  return static_cast<int>(GetLastError());
}

void FindClose(TSearchRec& record) {
  if (record.FindHandle) ::FindClose(static_cast<HANDLE>(record.FindHandle));
  record.FindHandle = nullptr;
}

bool FileOrFolderExists(const std::string& path) {
  TSearchRec record;
  const bool found = FindFirst(path, faAnyFile, record) == 0;
  FindClose(record);
  return found;
}

void Randomize() {
  LARGE_INTEGER counter;
  if (QueryPerformanceCounter(&counter)) RandSeed = static_cast<uint32_t>(counter.QuadPart);
  else RandSeed = GetTickCount();
}
