// Buttons: CButton receives its own WM_DRAWITEM back from its parent as DrawItem;
// CBitmapButton holds the four pictures of an owner-drawn picture button.
#pragma once

#include "gdi.h"
#include "wnd.h"

class CButton : public CWnd {
  DECLARE_DYNAMIC(CButton)

 public:
  // Draws an owner-drawn button; the default draws nothing.
  virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

 protected:
  bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

class CBitmapButton : public CButton {
  DECLARE_DYNAMIC(CBitmapButton)

 public:
  // Sets the button's size to its normal picture's, without moving, reordering, redrawing
  // or activating it. Without a normal picture the button keeps its size.
  void SizeToContent();

 protected:
  CBitmap m_bitmap;           // normal
  CBitmap m_bitmapSel;        // selected (pressed)
  CBitmap m_bitmapFocus;      // focused
  CBitmap m_bitmapDisabled;   // disabled
};
