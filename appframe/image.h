// CImage: a picture file decoded by GDI+ (any format it reads) into a 32-bit DIB section that
// the image owns, with a memory device context to copy it from.
#pragma once

#include "object.h"

class CImage : public CObject {
 public:
  CImage() = default;
  ~CImage() override;

  // Replaces the picture with the one in the file; E_FAIL leaves the image empty.
  HRESULT Load(LPCWSTR pszFileName);
  void Destroy();

  bool IsNull() const { return m_hBitmap == nullptr; }
  int GetWidth() const { return m_nWidth; }
  int GetHeight() const { return m_nHeight; }
  operator HBITMAP() const { return m_hBitmap; }

  // A memory device context with the picture selected; each GetDC needs its ReleaseDC.
  HDC GetDC() const;
  void ReleaseDC() const;

 private:
  HBITMAP m_hBitmap = nullptr;
  int m_nWidth = 0;
  int m_nHeight = 0;
  mutable HDC m_hDC = nullptr;
  mutable HGDIOBJ m_hOldBitmap = nullptr;
  mutable int m_nDCRefs = 0;
};
