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

bool LeaveTrackingArmed(HWND hwnd) {
  TRACKMOUSEEVENT query{};
  query.cbSize = sizeof query;
  query.dwFlags = TME_QUERY;
  return ::TrackMouseEvent(&query) && query.hwndTrack == hwnd && (query.dwFlags & TME_LEAVE);
}

}  // namespace

IMPLEMENT_DYNAMIC(CHoverButton, CBitmapButton)

BEGIN_MESSAGE_MAP(CHoverButton, CBitmapButton)
  ON_MESSAGE(WM_MOUSEMOVE, &CHoverButton::OnMouseMove)
  ON_MESSAGE(WM_MOUSELEAVE, &CHoverButton::OnMouseLeave)
  ON_MESSAGE(WM_CAPTURECHANGED, &CHoverButton::OnCaptureChanged)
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

// While a press holds the capture, the button gets every move, also with the pointer elsewhere.
LRESULT CHoverButton::OnMouseMove(WPARAM, LPARAM lParam) {
  POINT at = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  ::ClientToScreen(m_hWnd, &at);
  FollowPointer(at);
  return 0;
}

LRESULT CHoverButton::OnMouseLeave(WPARAM, LPARAM) {
  EndHover();
  return 0;
}

// The press has ended or another window took the capture: no leave notice may come for a
// pointer that left meanwhile, so the pointer's place now decides.
LRESULT CHoverButton::OnCaptureChanged(WPARAM, LPARAM) {
  const LRESULT result = Default();
  POINT at;
  if (::GetCursorPos(&at)) FollowPointer(at);
  return result;
}

void CHoverButton::FollowPointer(POINT screen) {
  if (::WindowFromPoint(screen) != m_hWnd || !ArmLeaveTracking()) {
    EndHover();   // a failed request is tried again on the next move
    return;
  }
  if (m_bHover) return;
  m_bHover = 1;
  Repaint();
}

void CHoverButton::EndHover() {
  TRACKMOUSEEVENT cancel{};
  cancel.cbSize = sizeof cancel;
  cancel.dwFlags = TME_CANCEL | TME_LEAVE;
  cancel.hwndTrack = m_hWnd;
  ::TrackMouseEvent(&cancel);
  if (!m_bHover) return;
  m_bHover = 0;
  Repaint();
}

// Asks for a leave notice unless one is armed. The system can answer success and arm nothing
// when the pointer is no longer over the button, so the answer is read back.
bool CHoverButton::ArmLeaveTracking() {
  if (LeaveTrackingArmed(m_hWnd)) return true;
  TRACKMOUSEEVENT tme{};
  tme.cbSize = sizeof tme;
  tme.dwFlags = TME_LEAVE;
  tme.hwndTrack = m_hWnd;
  tme.dwHoverTime = HOVER_DEFAULT;
  return ::TrackMouseEvent(&tme) && LeaveTrackingArmed(m_hWnd);
}

void CHoverButton::OnContextMenu(CWnd*, CPoint point) {
  CMenu menu;
  if (!menu.LoadMenu(LOWORD(m_nMenuId))) return;
  ::PostMessageW(::GetParent(m_hWnd), WM_USER + 40, 0, reinterpret_cast<LPARAM>(this));
  CWnd* owner = AfxGetMainWnd();
  ::TrackPopupMenu(menu.GetSubMenu(0), TPM_RIGHTBUTTON, point.x, point.y, 0,
                   owner ? owner->GetSafeHwnd() : nullptr, nullptr);
}
