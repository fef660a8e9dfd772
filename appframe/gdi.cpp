/*
 * Implements the GDI wrappers: each holds at most one handle and deletes it when replaced or
 * destroyed, while CPaintDC ends its paint instead.
 */
#include "gdi.h"

#include "wnd.h"

CGdiObject::~CGdiObject() { DeleteObject(); }

BOOL CGdiObject::Attach(HGDIOBJ hObject) {
  // A held handle is not overwritten, so it cannot leak; attaching null returns FALSE and leaves
  // the wrapper empty.
  if (m_hObject) return FALSE;
  m_hObject = hObject;
  return hObject != nullptr;
}

HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ h = m_hObject;
  m_hObject = nullptr;
  return h;
}

BOOL CGdiObject::DeleteObject() {
  if (!m_hObject) return FALSE;
  // Detach empties the wrapper before the delete, so it is empty even when deleting fails.
  return ::DeleteObject(Detach());
}

int CBitmap::GetBitmap(BITMAP* pBitMap) const {
  if (!m_hObject) return 0;
  return ::GetObjectW(m_hObject, sizeof(BITMAP), pBitMap);
}

CBrush::CBrush(COLORREF color) { m_hObject = ::CreateSolidBrush(color); }

CDC::~CDC() { DeleteDC(); }

BOOL CDC::CreateCompatibleDC(HDC hdc) {
  // Any context held before is deleted first.
  DeleteDC();
  m_hDC = ::CreateCompatibleDC(hdc);
  return m_hDC != nullptr;
}

BOOL CDC::DeleteDC() {
  if (!m_hDC) return FALSE;
  HDC h = m_hDC;
  m_hDC = nullptr;
  return ::DeleteDC(h);
}

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd->GetSafeHwnd()) {
  m_hDC = ::BeginPaint(m_hWnd, &m_ps);
}

CPaintDC::~CPaintDC() {
  // The paint context belongs to the window: end the paint instead of deleting it.
  if (m_hDC) ::EndPaint(m_hWnd, &m_ps);
  m_hDC = nullptr;
}
