// The barrier of the class library's window procedures; Windows only.
#pragma once
#include <windows.h>

#include "Controls.h"

// Handles one message with handle(): an error it lets through goes to the application's
// standard error report instead of unwinding into the system, and the message gives 0. A
// paint that failed is ended first, so that the system does not ask for it again and again.
template <class Handle>
LRESULT GuardedMessage(HWND hwnd, UINT message, Handle&& handle) noexcept {
  try {
    return handle();
  } catch (...) {
    if (message == WM_PAINT) ValidateRect(hwnd, nullptr);
    ReportCurrentError();
    return 0;
  }
}
