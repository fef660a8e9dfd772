/*
 * Loads a menu from the program's resources into a CMenu, which destroys any menu it held before
 * and on destruction.
 */
#include "menu.h"

#include "winapp.h"

CMenu::~CMenu() { DestroyMenu(); }

BOOL CMenu::LoadMenu(UINT nIDResource) {
  DestroyMenu();
  if (nIDResource == 0) return FALSE;   // 0 names no resource
  m_hMenu = ::LoadMenuW(AfxGetResourceHandle(), MAKEINTRESOURCEW(nIDResource));
  return m_hMenu != nullptr;
}

BOOL CMenu::DestroyMenu() {
  if (!m_hMenu) return FALSE;
  HMENU h = m_hMenu;
  m_hMenu = nullptr;
  return ::DestroyMenu(h);
}
