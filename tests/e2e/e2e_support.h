// What the end-to-end tests share: the menu window of a running player and the text of a file.
#pragma once
#include <windows.h>

#include <string>

// A visible top-level window of the class that belongs to the process, looking until waitMs
// have passed (once for 0); nullptr when none appears.
HWND FindProcessWindow(DWORD processId, const char* windowClass, DWORD waitMs);
// The player's menu window.
HWND FindMenuWindow(DWORD processId, DWORD waitMs);
// True once the window is the foreground window and its thread's keyboard focus is the window
// or one of its children, looking until waitMs have passed: a key typed then goes to it.
bool WaitForKeyboardFocus(HWND window, DWORD waitMs);
// The whole content of a file; empty when it cannot be read.
std::string ReadFileText(const std::string& path);
