// Another program's version resource through the version library. The resource is outside
// input: every value is read only within the length the library gives and inside the block.
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "mdlfilebin.h"

namespace {
// The program's version resource, read whole; empty when it has none.
std::vector<char> ReadVersionBlock(const std::string& fileName) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeA(fileName.c_str(), &ignored);
  if (size == 0) return {};
  std::vector<char> block(size);
  if (!GetFileVersionInfoA(fileName.c_str(), 0, size, block.data())) return {};
  return block;
}

// The value at subBlock and its length in bytes, when it lies inside the block.
bool QueryValue(std::vector<char>& block, const std::string& subBlock, const char*& value,
                size_t& length) {
  void* found = nullptr;
  UINT size = 0;
  if (!VerQueryValueA(block.data(), subBlock.c_str(), &found, &size) || !found) return false;
  const char* begin = block.data();
  const char* at = static_cast<const char*>(found);
  if (at < begin || at >= begin + block.size()) return false;
  value = at;
  length = std::min<size_t>(size, static_cast<size_t>(begin + block.size() - at));
  return true;
}
}  // namespace

void GetVersionName(const std::string& fileName, bool company, std::string& name) {
  std::vector<char> block = ReadVersionBlock(fileName);
  if (block.empty()) return;
  const char* table = nullptr;
  size_t tableLength = 0;
  if (!QueryValue(block, "\\VarFileInfo\\Translation", table, tableLength) ||
      tableLength < sizeof(uint32_t))
    return;
  uint32_t translation = 0;
  std::memcpy(&translation, table, sizeof translation);
  const std::string prefix = VersionStringPrefix(translation);
  name = VersionName(company, [&](const std::string& key, std::string& value) {
    const char* text = nullptr;
    size_t length = 0;
    if (!QueryValue(block, prefix + key, text, length)) return false;
    // The length counts characters, the ending NUL included when there is one.
    value.assign(text, strnlen(text, length));
    return true;
  });
}

std::string GetFileVersionText(const std::string& fileName, int32_t mode) {
  std::vector<char> block = ReadVersionBlock(fileName);
  if (block.empty()) return "";
  const char* root = nullptr;
  size_t length = 0;
  if (!QueryValue(block, "\\", root, length) || length < sizeof(VS_FIXEDFILEINFO)) return "";
  VS_FIXEDFILEINFO info;
  std::memcpy(&info, root, sizeof info);
  return FileVersionText(HIWORD(info.dwFileVersionMS), LOWORD(info.dwFileVersionMS),
                         HIWORD(info.dwFileVersionLS), LOWORD(info.dwFileVersionLS), mode);
}
