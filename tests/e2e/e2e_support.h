// What the end-to-end tests share: the menu window of a running player and its keyboard focus.
#pragma once
#include <windows.h>

// A visible top-level window of the class that belongs to the process, looking until waitMs
// have passed (once for 0); nullptr when none appears.
HWND FindProcessWindow(DWORD processId, const char* windowClass, DWORD waitMs);
// The player's menu window.
HWND FindMenuWindow(DWORD processId, DWORD waitMs);
// True once the window is the foreground window and its thread's keyboard focus is the window
// or one of its children, looking until waitMs have passed: a key typed then goes to it.
bool WaitForKeyboardFocus(HWND window, DWORD waitMs);
