// Pop-up menus with their items, shown with the items' pictures from an image list.
#pragma once
#include <string>
#include <vector>

#include "Controls.h"

class TImageList;

class TMenuItem : public TComponent {
public:
  explicit TMenuItem(TComponent* owner) : TComponent(owner) {}
  std::string Caption;
  int32_t ImageIndex = -1;
  TNotifyEvent OnClick;
};

class TPopupMenu : public TComponent {
public:
  explicit TPopupMenu(TComponent* owner) : TComponent(owner) {}
  TImageList* Images = nullptr;
  std::vector<TMenuItem*> Items;  // owned by the menu's owner, shown in this order

  void Add(TMenuItem* item) { Items.push_back(item); }
  // Shows the menu at a screen position and runs the chosen item's OnClick.
  void Popup(int32_t x, int32_t y);
};
