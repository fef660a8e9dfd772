#include "e2e_support.h"

#include <fstream>
#include <iterator>

HWND FindMenuWindow(DWORD processId, DWORD waitMs) {
  for (const DWORD start = GetTickCount(); GetTickCount() - start < waitMs; Sleep(50)) {
    HWND window = nullptr;
    while ((window = FindWindowExA(nullptr, window, "TfrmMenuCls", nullptr))) {
      DWORD owner = 0;
      GetWindowThreadProcessId(window, &owner);
      if (owner == processId && IsWindowVisible(window)) return window;
    }
  }
  return nullptr;
}

std::string ReadFileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
