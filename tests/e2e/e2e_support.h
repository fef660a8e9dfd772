// What the end-to-end tests share: the menu window of a running player.
#pragma once
#include <windows.h>

// A visible top-level window of the class that belongs to the process, looking until waitMs
// have passed (once for 0); nullptr when none appears.
HWND FindProcessWindow(DWORD processId, const char* windowClass, DWORD waitMs);
// The player's menu window.
HWND FindMenuWindow(DWORD processId, DWORD waitMs);
