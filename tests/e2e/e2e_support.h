// What the end-to-end tests share: the menu window of a running player and the text of a file.
#pragma once
#include <windows.h>

#include <string>

// The visible top-level window of the menu window's class that belongs to the process; nullptr
// when none appears within waitMs.
HWND FindMenuWindow(DWORD processId, DWORD waitMs);
// The whole content of a file; empty when it cannot be read.
std::string ReadFileText(const std::string& path);
