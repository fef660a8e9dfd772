// Owns a screen-compatible memory DC, for drawing into or measuring on; the handle is nullptr
// when the system could not make one.
#pragma once
#include <windows.h>

struct MemoryDC {
  HDC handle = CreateCompatibleDC(nullptr);
  MemoryDC() = default;
  MemoryDC(const MemoryDC&) = delete;
  MemoryDC& operator=(const MemoryDC&) = delete;
  ~MemoryDC() {
    if (handle) DeleteDC(handle);
  }
};
