// CWnd: a window bound to an object. Binding subclasses the window: from then on its messages
// go through the object's message map, and what the map does not handle goes on to the
// window's previous procedure.
#pragma once

#include <exception>

#include "cmdtarget.h"

struct CPoint : POINT {
  CPoint(int ix, int iy) : POINT{ix, iy} {}
};

class CWnd : public CCmdTarget {
  DECLARE_DYNAMIC(CWnd)

 public:
  HWND m_hWnd = nullptr;

  CWnd() = default;
  // Gives the window back its previous procedure if it still exists; never destroys it.
  ~CWnd() override;

  HWND GetSafeHwnd() const { return m_hWnd; }
  operator HWND() const { return m_hWnd; }

  // The object bound to hWnd, or null when it has none.
  static CWnd* FromHandlePermanent(HWND hWnd);
  // Binds this object to an existing window; false when either is bound already.
  BOOL SubclassWindow(HWND hWnd);
  HWND UnsubclassWindow();

  BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
  BOOL IsIconic() const { return ::IsIconic(m_hWnd); }
  BOOL InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE) {
    return ::InvalidateRect(m_hWnd, lpRect, bErase);
  }
  void UpdateWindow() { ::UpdateWindow(m_hWnd); }
  void GetWindowRect(LPRECT lpRect) const { ::GetWindowRect(m_hWnd, lpRect); }
  void GetClientRect(LPRECT lpRect) const { ::GetClientRect(m_hWnd, lpRect); }
  BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags) {
    return ::SetWindowPos(m_hWnd, pWndInsertAfter ? pWndInsertAfter->m_hWnd : nullptr, x, y, cx,
                          cy, nFlags);
  }
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return ::SendMessageW(m_hWnd, message, wParam, lParam);
  }
  HICON SetIcon(HICON hIcon, BOOL bBigIcon) {
    return reinterpret_cast<HICON>(SendMessage(WM_SETICON, bBigIcon ? ICON_BIG : ICON_SMALL,
                                               reinterpret_cast<LPARAM>(hIcon)));
  }
  // Centres the window on the work area of its monitor, keeping its top-left corner on it.
  void CenterWindow();

  // An error that a message handler of this window, or of a window inside it, let through.
  // The default shows the framework's error report; a modal dialog ends and reports it.
  virtual void OnWindowProcError(const std::exception_ptr& error) noexcept;

 protected:
  // Handles one message: the message map first, then the defaults below, then the
  // window's previous procedure.
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // A child's notification that the parent passes back to the child's own object
  // (WM_DRAWITEM of an owner-drawn control); true when the child handled it.
  virtual bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  // The message being handled, passed on to the window's previous procedure.
  LRESULT Default();
  void OnPaint() { Default(); }

 private:
  bool OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  LRESULT CallPrevious(UINT message, WPARAM wParam, LPARAM lParam);
  // The window procedure of bound windows; no error leaves it (see OnWindowProcError).
  static LRESULT CALLBACK WndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

  WNDPROC m_pfnSuper = nullptr;
  const MSG* m_pCurrentMsg = nullptr;
};

namespace appframe {

template <class T, auto F>
bool CallContextMenu(CCmdTarget* t, WPARAM w, LPARAM l, LRESULT* r) {
  (static_cast<T*>(t)->*F)(CWnd::FromHandlePermanent(reinterpret_cast<HWND>(w)),
                            CPoint(static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l))));
  *r = 0;
  return true;
}

}  // namespace appframe

// void OnContextMenu(CWnd* pWnd, CPoint pos): the window clicked (null when it has no
// object) and the point in screen coordinates.
#define ON_WM_CONTEXTMENU() \
  {WM_CONTEXTMENU, 0, 0, &appframe::CallContextMenu<ThisClass, &ThisClass::OnContextMenu>},
