// What an end-to-end test does from outside the program it watches: real mouse clicks, pixels
// read back from the screen, and waiting for a condition to hold.
#pragma once
#include <windows.h>

#include <functional>

// A real click at a screen position: the pointer moves there, then the button goes down and up.
void ClickAt(POINT at, DWORD down = MOUSEEVENTF_LEFTDOWN, DWORD up = MOUSEEVENTF_LEFTUP);
// Puts the pointer in the screen's top left corner, where no window of the tests opens: a window
// that opens under a resting pointer gets a move of it at a moment of its start that no test
// controls.
void ParkPointer();
// The colour on the screen at a position.
COLORREF ScreenPixel(POINT at);
// Asks done() every 20 ms until it holds or waitMs have passed; false when it never held.
bool WaitFor(const std::function<bool()>& done, DWORD waitMs = 10000);
// What the window system knows of the input state of the thread that owns the window, of this
// or another process (its active window, its focus); all empty when it cannot tell.
GUITHREADINFO WindowThreadInfo(HWND window);
// The keyboard focus of the thread that owns the window, of this or another process; nullptr
// when it has none.
HWND ThreadFocus(HWND window);
// True once the window is the foreground window and its thread's keyboard focus is the window
// or one of its children, looking until waitMs have passed: a key typed then goes to it.
bool WaitForKeyboardFocus(HWND window, DWORD waitMs = 10000);
