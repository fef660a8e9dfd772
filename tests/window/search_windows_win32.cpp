#include "search_windows.h"

#include <string>

bool IsSearchWindow(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  return std::string(name) == "TfrmSearchCls";
}

SearchWindowCount* SearchWindowCount::current_ = nullptr;

SearchWindowCount::SearchWindowCount()
    : hook_(SetWindowsHookExA(WH_CBT, Watch, nullptr, GetCurrentThreadId())), previous_(current_) {
  current_ = this;
}

SearchWindowCount::~SearchWindowCount() {
  current_ = previous_;
  if (hook_) UnhookWindowsHookEx(hook_);
}

LRESULT CALLBACK SearchWindowCount::Watch(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND && current_ && IsSearchWindow(reinterpret_cast<HWND>(wParam))) ++current_->made_;
  return CallNextHookEx(nullptr, code, wParam, lParam);
}
