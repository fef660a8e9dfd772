#include "screen_input.h"

void ClickAt(POINT at, DWORD down, DWORD up) {
  SetCursorPos(at.x, at.y);
  INPUT input[2] = {};
  input[0].type = input[1].type = INPUT_MOUSE;
  input[0].mi.dwFlags = down;
  input[1].mi.dwFlags = up;
  SendInput(2, input, sizeof(INPUT));
}

void ParkPointer() { SetCursorPos(0, 0); }

COLORREF ScreenPixel(POINT at) {
  HDC screen = GetDC(nullptr);
  const COLORREF colour = GetPixel(screen, at.x, at.y);
  ReleaseDC(nullptr, screen);
  return colour;
}

bool WaitFor(const std::function<bool()>& done, DWORD waitMs) {
  for (const DWORD start = GetTickCount(); GetTickCount() - start < waitMs; Sleep(20))
    if (done()) return true;
  return done();
}

GUITHREADINFO WindowThreadInfo(HWND window) {
  GUITHREADINFO thread = {};
  thread.cbSize = sizeof thread;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread)) {
    thread = {};
    thread.cbSize = sizeof thread;
  }
  return thread;
}

HWND ThreadFocus(HWND window) { return WindowThreadInfo(window).hwndFocus; }

bool WaitForKeyboardFocus(HWND window, DWORD waitMs) {
  return WaitFor(
      [window] {
        if (GetForegroundWindow() != window) return false;
        const HWND focus = ThreadFocus(window);
        return focus && (focus == window || IsChild(window, focus));
      },
      waitMs);
}
