// What the X server holds for a Wine window, read with the X tools of the Linux side.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// The X window that shows a top-level window; 0 when it has none.
unsigned long XWindowOf(HWND window);

// The words of the window's _NET_WM_ICON (the taskbar icon Wine sets from the window's own
// icon): for each image its width, its height and then its ARGB pixels, rows from the top.
// Empty when the window has none.
std::vector<uint32_t> XWindowIcon(HWND window);
