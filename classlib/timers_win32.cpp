#include <windows.h>

#include "ExtCtrls.h"
#include "window_barrier.h"

namespace {

const char kTimerWindowClass[] = "OrvTimerWindow";

LRESULT CALLBACK TimerWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_TIMER) return DefWindowProcA(hwnd, message, wParam, lParam);
  return GuardedMessage(hwnd, message, [&]() -> LRESULT {
    if (auto* timer = reinterpret_cast<TTimer*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA))) timer->Fire();
    return 0;
  });
}

HWND MakeTimerWindow(TTimer* timer) {
  static bool registered = false;
  if (!registered) {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = TimerWindowProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kTimerWindowClass;
    RegisterClassA(&wc);
    registered = true;
  }
  HWND hwnd = CreateWindowExA(0, kTimerWindowClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
  SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(timer));
  return hwnd;
}

}  // namespace

TTimer::~TTimer() {
  if (window_) {
    if (timerSet_) KillTimer(static_cast<HWND>(window_), 1);
    DestroyWindow(static_cast<HWND>(window_));
  }
}

void TTimer::SetInterval(uint32_t interval) {
  if (interval == interval_) return;
  interval_ = interval;
  Update();
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Update();
}

void TTimer::SetOnTimer(TNotifyEvent handler) {
  onTimer_ = std::move(handler);
  Update();
}

void TTimer::Update() {
  if (!window_) window_ = MakeTimerWindow(this);
  HWND hwnd = static_cast<HWND>(window_);
  if (timerSet_) KillTimer(hwnd, 1);
  timerSet_ = false;
  if (enabled_ && interval_ != 0 && onTimer_) timerSet_ = SetTimer(hwnd, 1, interval_, nullptr) != 0;
}

void TTimer::Fire() {
  if (onTimer_) DispatchGuarded([this] { onTimer_(this); });
}
