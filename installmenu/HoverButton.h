// CHoverButton: an owner-drawn bitmap button that shows a hover picture while the pointer is
// over it, and a pushed picture while its pushed state is set. The button control comes from
// a dialog template (BS_OWNERDRAW) and is bound with DDX_Control.
#pragma once

#include "PushButton.h"
#include "appframe.h"

class CHoverButton : public CBitmapButton, public IPushButton {
  DECLARE_DYNAMIC(CHoverButton)

 public:
  CHoverButton() = default;
  ~CHoverButton() override = default;

  // Replace the normal or the hover picture with the bitmap file at path; a file that is
  // missing or not a bitmap leaves the picture empty.
  void LoadNormalBitmap(LPCWSTR path);
  void LoadHoverBitmap(LPCWSTR path);

  BOOL GetPushed() const override;
  void SetPushed(BOOL bPushed) override;

  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

 protected:
  LRESULT OnMouseMove(WPARAM wParam, LPARAM lParam);
  LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
  LRESULT OnCaptureChanged(WPARAM wParam, LPARAM lParam);
  void OnContextMenu(CWnd* pWnd, CPoint point);

  CBitmap m_bitmapHover;
  CBitmap m_bitmapPushed;
  int m_bHover = 0;      // the pointer is over the button and leave tracking is armed
  int m_bPushed = 0;
  int m_bStretch = 0;    // stretch the picture to the button instead of drawing it 1:1
  int m_nMenuId = 0;     // menu resource of the right-click menu (low 16 bits); 0: none

  DECLARE_MESSAGE_MAP()

 private:
  void Repaint();
  // The hover follows the pointer at a screen point: on while it is over the button with a
  // leave notice armed, off otherwise.
  void FollowPointer(POINT screen);
  void EndHover();
  bool ArmLeaveTracking();
};
