#include <windows.h>

#include "shift_state.h"

TShiftState KeyShiftState() {
  TShiftState shift = 0;
  if (GetKeyState(VK_SHIFT) < 0) shift |= ssShift;
  if (GetKeyState(VK_CONTROL) < 0) shift |= ssCtrl;
  if (GetKeyState(VK_MENU) < 0) shift |= ssAlt;
  return shift;
}

TShiftState MouseShiftState(uintptr_t keyFlags) {
  TShiftState shift = 0;
  if (keyFlags & MK_SHIFT) shift |= ssShift;
  if (keyFlags & MK_CONTROL) shift |= ssCtrl;
  if (GetKeyState(VK_MENU) < 0) shift |= ssAlt;
  if (keyFlags & MK_LBUTTON) shift |= ssLeft;
  if (keyFlags & MK_RBUTTON) shift |= ssRight;
  if (keyFlags & MK_MBUTTON) shift |= ssMiddle;
  return shift;
}

uintptr_t MessageMouseButton(uint32_t message) {
  switch (message) {
    case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: case WM_LBUTTONUP: return MK_LBUTTON;
    case WM_RBUTTONDOWN: case WM_RBUTTONDBLCLK: case WM_RBUTTONUP: return MK_RBUTTON;
    case WM_MBUTTONDOWN: case WM_MBUTTONDBLCLK: case WM_MBUTTONUP: return MK_MBUTTON;
    default: return 0;
  }
}

bool IsMouseRelease(uint32_t message) {
  return message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_MBUTTONUP;
}
