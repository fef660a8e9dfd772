#include "HoverButton.h"

namespace {

void LoadBitmapFile(CBitmap& bitmap, LPCWSTR path) {
  bitmap.DeleteObject();
  bitmap.Attach(::LoadImageW(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
}

bool Loaded(const CBitmap& bitmap) { return bitmap.GetSafeHandle() != nullptr; }

void Frame(HDC hdc, const RECT& rect, COLORREF color) {
  CBrush brush(color);
  ::FrameRect(hdc, &rect, brush);
}

}  // namespace

IMPLEMENT_DYNAMIC(CHoverButton, CBitmapButton)

BEGIN_MESSAGE_MAP(CHoverButton, CBitmapButton)
  ON_MESSAGE(WM_MOUSEMOVE, &CHoverButton::OnMouseMove)
  ON_MESSAGE(WM_MOUSELEAVE, &CHoverButton::OnMouseLeave)
  ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

void CHoverButton::LoadNormalBitmap(LPCWSTR path) { LoadBitmapFile(m_bitmap, path); }

void CHoverButton::LoadHoverBitmap(LPCWSTR path) { LoadBitmapFile(m_bitmapHover, path); }

BOOL CHoverButton::GetPushed() const { return m_bPushed; }

void CHoverButton::SetPushed(BOOL bPushed) {
  const BOOL old = m_bPushed;
  m_bPushed = bPushed;
  if (bPushed != old) Repaint();
}

void CHoverButton::Repaint() {
  if (!IsWindowVisible()) return;
  InvalidateRect(nullptr, TRUE);
  UpdateWindow();
}

void CHoverButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
  const HDC target = lpDrawItemStruct->hDC;
  CDC memDC;
  memDC.CreateCompatibleDC(target);
  const RECT rect = lpDrawItemStruct->rcItem;

  if (!Loaded(m_bitmap)) {
    CBrush black(RGB(0, 0, 0));
    ::FillRect(target, &rect, black);
    return;
  }

  // The picture for the state; a state whose picture is not loaded shows the one before.
  const UINT state = lpDrawItemStruct->itemState;
  const CBitmap* picture = &m_bitmap;
  if ((state & ODS_SELECTED) && Loaded(m_bitmapSel)) {
    picture = &m_bitmapSel;
  } else if ((state & ODS_FOCUS) && Loaded(m_bitmapFocus)) {
    picture = &m_bitmapFocus;
  } else if ((state & ODS_DISABLED) && Loaded(m_bitmapDisabled)) {
    picture = &m_bitmapDisabled;
  }
  if (m_bPushed && Loaded(m_bitmapPushed)) picture = &m_bitmapPushed;
  if (!(state & (ODS_DISABLED | ODS_SELECTED)) && m_bHover && Loaded(m_bitmapHover)) {
    picture = &m_bitmapHover;
  }

  const HGDIOBJ old = ::SelectObject(memDC, *picture);
  if (!old) return;
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  if (m_bStretch) {
    BITMAP bm;
    if (picture->GetBitmap(&bm)) {
      ::SetStretchBltMode(target, HALFTONE);
      ::StretchBlt(target, rect.left, rect.top, width, height, memDC, 0, 0, bm.bmWidth,
                   bm.bmHeight, SRCCOPY);
    }
  } else {
    ::BitBlt(target, rect.left, rect.top, width, height, memDC, 0, 0, SRCCOPY);
  }

  // Frames stand in for a state picture that is missing; red is drawn over orange.
  if (m_bHover && !Loaded(m_bitmapHover)) Frame(target, rect, RGB(255, 128, 0));
  if (m_bPushed && !Loaded(m_bitmapPushed)) Frame(target, rect, RGB(255, 0, 0));

  ::SelectObject(memDC, old);
}

LRESULT CHoverButton::OnMouseMove(WPARAM, LPARAM) {
  if (m_bHover) return 0;
  TRACKMOUSEEVENT tme{};
  tme.cbSize = sizeof tme;
  tme.dwFlags = TME_LEAVE;
  tme.hwndTrack = m_hWnd;
  tme.dwHoverTime = HOVER_DEFAULT;
  if (!::TrackMouseEvent(&tme)) return 0;   // tried again on the next move
  m_bHover = 1;
  Repaint();
  return 0;
}

LRESULT CHoverButton::OnMouseLeave(WPARAM, LPARAM) {
  m_bHover = 0;
  Repaint();
  return 0;
}

void CHoverButton::OnContextMenu(CWnd*, CPoint point) {
  CMenu menu;
  if (!menu.LoadMenu(LOWORD(m_nMenuId))) return;
  ::PostMessageW(::GetParent(m_hWnd), WM_USER + 40, 0, reinterpret_cast<LPARAM>(this));
  CWnd* owner = AfxGetMainWnd();
  ::TrackPopupMenu(menu.GetSubMenu(0), TPM_RIGHTBUTTON, point.x, point.y, 0,
                   owner ? owner->GetSafeHwnd() : nullptr, nullptr);
}
