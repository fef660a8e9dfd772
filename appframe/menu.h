// CMenu: an owned menu loaded from the program's resources.
#pragma once

#include "object.h"

class CMenu : public CObject {
 public:
  HMENU m_hMenu = nullptr;

  CMenu() = default;
  ~CMenu() override;

  // Loads menu resource nIDResource; false when the resources hold none.
  BOOL LoadMenu(UINT nIDResource);
  BOOL DestroyMenu();
  HMENU GetSafeHmenu() const { return m_hMenu; }
  // Sub-menu nPos, owned by this menu; null when there is none.
  HMENU GetSubMenu(int nPos) const { return ::GetSubMenu(m_hMenu, nPos); }
};
