/*
 * Finds a visible top-level window of a class owned by a given process, polling every 50 ms until
 * a deadline.
 */
#include "e2e_support.h"

HWND FindProcessWindow(DWORD processId, const char* windowClass, DWORD waitMs) {
  const DWORD start = GetTickCount();
  for (;;) {
    HWND window = nullptr;
    while ((window = FindWindowExA(nullptr, window, windowClass, nullptr))) {
      DWORD owner = 0;
      GetWindowThreadProcessId(window, &owner);
      if (owner == processId && IsWindowVisible(window)) return window;
    }
    // The unsigned subtraction stays right across the tick counter's wrap; with waitMs 0 the loop
    // makes exactly one pass.
    if (GetTickCount() - start >= waitMs) return nullptr;
    Sleep(50);
  }
}

HWND FindMenuWindow(DWORD processId, DWORD waitMs) { return FindProcessWindow(processId, "TfrmMenuCls", waitMs); }
