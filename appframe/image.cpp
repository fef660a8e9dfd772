/*
 * Decodes a picture file with GDI+ into a top-down 32-bit DIB section and lends out a shared
 * memory device context for it. GDI+ starts once, on the first Load, and shuts down at program
 * exit. Load empties the image, decodes through a temporary GDI+ bitmap that is disposed when Load
 * returns, and copies its pixels row by row. GetDC and ReleaseDC count references: the context is
 * created on the first GetDC and deleted on the last ReleaseDC.
 */
#include "image.h"

#include <gdiplus.h>

#include <cstring>

namespace gp = Gdiplus::DllExports;

namespace {

// GDI+ is started on the first load and shut down at program exit.
class GdiplusSession {
 public:
  GdiplusSession() {
    Gdiplus::GdiplusStartupInput input;
    m_ok = Gdiplus::GdiplusStartup(&m_token, &input, nullptr) == Gdiplus::Ok;
  }
  ~GdiplusSession() {
    if (m_ok) Gdiplus::GdiplusShutdown(m_token);
  }
  bool ok() const { return m_ok; }

 private:
  ULONG_PTR m_token = 0;
  bool m_ok = false;
};

bool StartGdiplus() {
  // A function-local static, started on the first call only; a failed startup is not retried.
  static GdiplusSession session;
  return session.ok();
}

class GdiplusBitmap {
 public:
  explicit GdiplusBitmap(LPCWSTR path) { gp::GdipCreateBitmapFromFile(path, &m_bitmap); }
  ~GdiplusBitmap() {
    if (m_bitmap) gp::GdipDisposeImage(m_bitmap);
  }
  Gdiplus::GpBitmap* get() const { return m_bitmap; }

 private:
  Gdiplus::GpBitmap* m_bitmap = nullptr;
};

// A top-down 32-bit DIB section with the decoded pixels, or null.
HBITMAP ToDibSection(Gdiplus::GpBitmap* bitmap, int* width, int* height) {
  UINT w = 0, h = 0;
  if (gp::GdipGetImageWidth(bitmap, &w) != Gdiplus::Ok ||
      gp::GdipGetImageHeight(bitmap, &h) != Gdiplus::Ok || w == 0 || h == 0 || w > 0x7FFF ||
      h > 0x7FFF) {
    return nullptr;
  }
  Gdiplus::Rect rect(0, 0, static_cast<INT>(w), static_cast<INT>(h));
  Gdiplus::BitmapData data{};
  if (gp::GdipBitmapLockBits(bitmap, &rect, Gdiplus::ImageLockModeRead, PixelFormat32bppRGB,
                             &data) != Gdiplus::Ok) {
    return nullptr;
  }
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = static_cast<LONG>(w);
  // A negative height makes the DIB top-down, so row y of the locked data lands in row y of bits.
  bi.bmiHeader.biHeight = -static_cast<LONG>(h);
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  bi.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP dib = ::CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (dib) {
    const size_t rowBytes = static_cast<size_t>(w) * 4;
    for (UINT y = 0; y < h; ++y) {
      // Rows are copied one by one because the locked data's Stride may be padded or negative; the
      // DIB row is exactly w*4 bytes, e.g. 12 for a 3-pixel width.
      std::memcpy(static_cast<BYTE*>(bits) + y * rowBytes,
                  static_cast<const BYTE*>(data.Scan0) + static_cast<ptrdiff_t>(y) * data.Stride,
                  rowBytes);
    }
    *width = static_cast<int>(w);
    *height = static_cast<int>(h);
  }
  // Unlocked whether or not the DIB section was created.
  gp::GdipBitmapUnlockBits(bitmap, &data);
  return dib;
}

}  // namespace

CImage::~CImage() { Destroy(); }

HRESULT CImage::Load(LPCWSTR pszFileName) {
  Destroy();
  if (!StartGdiplus()) return E_FAIL;
  GdiplusBitmap source(pszFileName);
  if (!source.get()) return E_FAIL;
  m_hBitmap = ToDibSection(source.get(), &m_nWidth, &m_nHeight);
  return m_hBitmap ? S_OK : E_FAIL;
}

void CImage::Destroy() {
  while (m_nDCRefs > 0) ReleaseDC();
  if (m_hBitmap) ::DeleteObject(m_hBitmap);
  m_hBitmap = nullptr;
  m_nWidth = 0;
  m_nHeight = 0;
}

HDC CImage::GetDC() const {
  if (!m_hBitmap) return nullptr;
  if (m_nDCRefs == 0) {
    // Only the first outstanding GetDC creates the context; later calls share it.
    m_hDC = ::CreateCompatibleDC(nullptr);
    if (!m_hDC) return nullptr;
    m_hOldBitmap = ::SelectObject(m_hDC, m_hBitmap);
  }
  ++m_nDCRefs;
  return m_hDC;
}

void CImage::ReleaseDC() const {
  if (m_nDCRefs == 0) return;
  if (--m_nDCRefs == 0) {
    ::SelectObject(m_hDC, m_hOldBitmap);
    ::DeleteDC(m_hDC);
    m_hDC = nullptr;
    m_hOldBitmap = nullptr;
  }
}
