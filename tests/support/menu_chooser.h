// Chooses an item of the next popup menu this thread shows, as a user would with the keys.
#pragma once
#include <windows.h>

// While it lives, a thread timer, which fires in the menu's own loop, looks at the menu that is
// shown and presses the key that brings it nearer the choice: the down arrow until the item is
// highlighted, then Enter; index -1 presses Escape. It goes by what the menu shows at each tick,
// so a key that the menu's loop never took is pressed again. Records where the menu showed.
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
  int highlighted_ = -2;  // the item highlighted when the last key was pressed
  int ticksSinceKey_ = 0;
};
