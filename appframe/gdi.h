// Owning wrappers of GDI handles: a wrapper deletes the object or device context it holds
// when it is replaced or destroyed, and only that.
#pragma once

#include "object.h"

class CWnd;

class CGdiObject : public CObject {
 public:
  HGDIOBJ m_hObject = nullptr;

  CGdiObject() = default;
  ~CGdiObject() override;

  HGDIOBJ GetSafeHandle() const { return m_hObject; }
  // Takes ownership of hObject (which may be null); the wrapper must be empty.
  BOOL Attach(HGDIOBJ hObject);
  HGDIOBJ Detach();
  // Deletes the held object; false when there was none or deleting failed.
  BOOL DeleteObject();
};

class CBitmap : public CGdiObject {
 public:
  operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }
  // The bitmap's description (size, depth); 0 when empty or on failure.
  int GetBitmap(BITMAP* pBitMap) const;
};

class CBrush : public CGdiObject {
 public:
  CBrush() = default;
  explicit CBrush(COLORREF color);   // a solid brush
  operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }
};

class CDC : public CObject {
 public:
  HDC m_hDC = nullptr;

  CDC() = default;
  ~CDC() override;

  HDC GetSafeHdc() const { return m_hDC; }
  operator HDC() const { return m_hDC; }
  // A memory device context compatible with hdc, owned by this object.
  BOOL CreateCompatibleDC(HDC hdc);
  BOOL DeleteDC();
};

// The device context of a WM_PAINT: BeginPaint on construction, EndPaint on destruction.
class CPaintDC : public CDC {
 public:
  PAINTSTRUCT m_ps{};

  explicit CPaintDC(CWnd* pWnd);
  ~CPaintDC() override;

 private:
  HWND m_hWnd;
};
