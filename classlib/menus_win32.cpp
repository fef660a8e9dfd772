#include <windows.h>

#include "Forms.h"
#include "ImgList.h"
#include "Menus.h"
#include "shift_state.h"

namespace {

// The menu's loop ends on a press outside the menu and leaves that press waiting for the window
// under the pointer. It was the menu's press, and it only closes the menu: handed on, it and its
// release would click the control under the pointer, or, when the system has handed the release
// to the menu's window, which is gone, leave that control pressed with no release to end it.
void DropClosingPress() {
  MSG msg;
  if (PeekMessageA(&msg, nullptr, WM_LBUTTONDOWN, WM_MBUTTONDBLCLK, PM_NOREMOVE | PM_NOYIELD) &&
      MessageMouseButton(msg.message) && !IsMouseRelease(msg.message))
    PeekMessageA(&msg, msg.hwnd, msg.message, msg.message, PM_REMOVE | PM_NOYIELD);
}

}  // namespace

void TPopupMenu::Popup(int32_t x, int32_t y) {
  HMENU menu = CreatePopupMenu();
  for (size_t i = 0; i < Items.size(); ++i) {
    MENUITEMINFOA info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_ID | MIIM_STRING;
    info.wID = static_cast<UINT>(i + 1);
    info.dwTypeData = const_cast<char*>(Items[i]->Caption.c_str());
    if (Images && Images->Bitmap(Items[i]->ImageIndex)) {
      info.fMask |= MIIM_BITMAP;
      info.hbmpItem = static_cast<HBITMAP>(Images->Bitmap(Items[i]->ImageIndex));
    }
    InsertMenuItemA(menu, static_cast<UINT>(i), TRUE, &info);
  }
  HWND owner = Application->MainForm() ? static_cast<HWND>(Application->MainForm()->Handle()) : nullptr;
  if (owner) SetForegroundWindow(owner);
  const UINT chosen = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, x, y, 0, owner, nullptr);
  DestroyMenu(menu);
  if (!chosen) DropClosingPress();
  if (chosen >= 1 && chosen <= Items.size()) {
    TMenuItem* item = Items[chosen - 1];
    if (item->OnClick) DispatchGuarded([item] { item->OnClick(item); });
  }
}

TImageList::~TImageList() {
  for (void* bitmap : bitmaps_) DeleteObject(static_cast<HBITMAP>(bitmap));
}

int32_t TImageList::AddResourceBitmap(const char* name) {
  HANDLE bitmap = LoadImageA(GetModuleHandleA(nullptr), name, IMAGE_BITMAP, Width, Height, LR_CREATEDIBSECTION);
  if (!bitmap) return -1;
  bitmaps_.push_back(bitmap);
  return Count() - 1;
}

void* TImageList::Bitmap(int32_t index) const {
  return index >= 0 && index < Count() ? bitmaps_[static_cast<size_t>(index)] : nullptr;
}
