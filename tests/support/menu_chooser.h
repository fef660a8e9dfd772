// Chooses an item of the next popup menu this thread shows, as a user would with the keys.
#pragma once
#include <windows.h>

// While it lives, a thread timer, which fires in the menu's own loop, steps down to the item
// with the arrow key and presses Enter; index -1 presses Escape. Records where the menu showed.
class MenuChooser {
public:
  explicit MenuChooser(int index);
  ~MenuChooser();
  MenuChooser(const MenuChooser&) = delete;
  MenuChooser& operator=(const MenuChooser&) = delete;
  bool Shown() const { return shown_; }
  POINT ShownAt() const { return at_; }

private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
  static MenuChooser* current_;
  int index_;
  UINT_PTR timer_;
  bool shown_ = false;
  POINT at_ = {0, 0};
};
