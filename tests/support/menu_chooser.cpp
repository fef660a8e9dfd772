#include "menu_chooser.h"

MenuChooser* MenuChooser::current_ = nullptr;

MenuChooser::MenuChooser(int index) : index_(index), timer_(SetTimer(nullptr, 0, 20, Tick)) { current_ = this; }

MenuChooser::~MenuChooser() {
  KillTimer(nullptr, timer_);
  current_ = nullptr;
}

void CALLBACK MenuChooser::Tick(HWND, UINT, UINT_PTR, DWORD) {
  MenuChooser* self = current_;
  HWND menu = FindWindowA("#32768", nullptr);
  if (!self || self->shown_ || !menu || !IsWindowVisible(menu)) return;
  self->shown_ = true;
  RECT placed;
  GetWindowRect(menu, &placed);
  self->at_ = {placed.left, placed.top};
  for (int i = 0; i <= self->index_; ++i) PostMessageA(menu, WM_KEYDOWN, VK_DOWN, 0);
  PostMessageA(menu, WM_KEYDOWN, self->index_ < 0 ? VK_ESCAPE : VK_RETURN, 0);
}
