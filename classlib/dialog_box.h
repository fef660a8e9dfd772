// Which windows are dialog boxes; Windows only.
#pragma once
#include <windows.h>

// True for a window of the system's dialog class: a message dialog of ours or a system message box.
inline bool IsDialogBox(HWND window) {
  return GetClassLongPtrA(window, GCW_ATOM) == reinterpret_cast<ULONG_PTR>(WC_DIALOG);
}
