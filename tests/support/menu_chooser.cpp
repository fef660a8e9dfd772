#include "menu_chooser.h"

MenuChooser* MenuChooser::current_ = nullptr;

namespace {
// A key that the menu has not answered by then counts as lost.
constexpr int kTicksForAKey = 10;

// The highlighted item of the popup menu shown in window, or -1 for none.
int HighlightedItem(HWND window) {
  const auto menu = reinterpret_cast<HMENU>(SendMessageA(window, MN_GETHMENU, 0, 0));
  const int count = menu ? GetMenuItemCount(menu) : 0;
  for (int i = 0; i < count; ++i)
    if (GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_HILITE) return i;
  return -1;
}
}  // namespace

MenuChooser::MenuChooser(int index) : index_(index), timer_(SetTimer(nullptr, 0, 20, Tick)) { current_ = this; }

MenuChooser::~MenuChooser() {
  KillTimer(nullptr, timer_);
  current_ = nullptr;
}

void CALLBACK MenuChooser::Tick(HWND, UINT, UINT_PTR, DWORD) {
  MenuChooser* self = current_;
  HWND menu = FindWindowA("#32768", nullptr);
  if (!self || !menu || !IsWindowVisible(menu)) return;
  if (!self->shown_) {
    self->shown_ = true;
    RECT placed;
    GetWindowRect(menu, &placed);
    self->at_ = {placed.left, placed.top};
  }
  // One key at a time: the next when the menu has answered the last, or has lost it.
  const int highlighted = HighlightedItem(menu);
  if (highlighted == self->highlighted_ && ++self->ticksSinceKey_ < kTicksForAKey) return;
  self->highlighted_ = highlighted;
  self->ticksSinceKey_ = 0;
  WPARAM key = VK_DOWN;
  if (self->index_ < 0) key = VK_ESCAPE;
  else if (highlighted == self->index_) key = VK_RETURN;
  PostMessageA(menu, WM_KEYDOWN, key, 0);
}
