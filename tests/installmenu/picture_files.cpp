/*
 * Writes the tests' pictures to disk: plain 24-bit bitmaps are built byte by byte, and two-colour
 * pictures go through the GDI+ flat API with an encoder picked by MIME type. WriteButtonPictures
 * calls WriteSolidBmp twice for each entry of kButtonPictures, once for the normal and once for
 * the hover picture, under folder\images\. WriteTwoColourPicture starts GDI+ and shuts it down
 * within each call, so callers need no set-up of their own. Widen converts through the ANSI code
 * page.
 */
#include "picture_files.h"

#include <gdiplus.h>

#include <vector>

namespace gp = Gdiplus::DllExports;

namespace {

// 32-bit pixels, top row first, of the two-colour picture.
std::vector<DWORD> TwoColourPixels(int width, int height, COLORREF left, COLORREF right) {
  // Moves a COLORREF, which holds red in its low byte, into the 0xAARRGGBB order of 32-bit GDI+
  // pixels with full alpha; RGB(200, 60, 40) becomes 0xFFC83C28.
  auto pixel = [](COLORREF c) -> DWORD {
    return 0xFF000000u | (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
  };
  std::vector<DWORD> pixels(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    // Columns below width / 2 take the left colour: with width 5, columns 0 and 1 are left and 2
    // to 4 are right.
    for (int x = 0; x < width; ++x) pixels[y * width + x] = pixel(x < width / 2 ? left : right);
  }
  return pixels;
}

bool FindEncoder(const wchar_t* mimeType, CLSID* clsid) {
  UINT count = 0, bytes = 0;
  // The size is in bytes, not entries, because the encoder array is followed by the strings its
  // entries point into.
  if (gp::GdipGetImageEncodersSize(&count, &bytes) != Gdiplus::Ok || bytes == 0) return false;
  std::vector<BYTE> buffer(bytes);
  auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
  if (gp::GdipGetImageEncoders(count, bytes, codecs) != Gdiplus::Ok) return false;
  for (UINT i = 0; i < count; ++i) {
    // MIME types compare without regard to case; the first encoder that matches is used.
    if (lstrcmpiW(codecs[i].MimeType, mimeType) == 0) {
      *clsid = codecs[i].Clsid;
      return true;
    }
  }
  return false;
}

}  // namespace

void WriteSolidBmp(const std::wstring& path, int width, int height, COLORREF colour) {
  // BMP rows are padded to a multiple of 4 bytes: width 90 gives 270 bytes, rounded up to 272.
  const int rowBytes = (width * 3 + 3) & ~3;
  BITMAPFILEHEADER file{};
  BITMAPINFOHEADER info{};
  info.biSize = sizeof info;
  info.biWidth = width;
  // A positive height stores the rows bottom-up; since every row is the same, the order has no
  // effect here.
  info.biHeight = height;
  info.biPlanes = 1;
  info.biBitCount = 24;
  info.biCompression = BI_RGB;
  info.biSizeImage = static_cast<DWORD>(rowBytes * height);
  file.bfType = 0x4D42;  // "BM"
  file.bfOffBits = sizeof file + sizeof info;
  file.bfSize = file.bfOffBits + info.biSizeImage;
  // The padding bytes stay zero; each pixel is stored blue, green, red.
  std::vector<BYTE> row(rowBytes, 0);
  for (int x = 0; x < width; ++x) {
    row[x * 3] = GetBValue(colour);
    row[x * 3 + 1] = GetGValue(colour);
    row[x * 3 + 2] = GetRValue(colour);
  }
  HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(h, &file, sizeof file, &written, nullptr);
  WriteFile(h, &info, sizeof info, &written, nullptr);
  for (int y = 0; y < height; ++y) WriteFile(h, row.data(), rowBytes, &written, nullptr);
  CloseHandle(h);
}

bool WriteTwoColourPicture(const std::wstring& path, const wchar_t* mimeType, int width,
                           int height, COLORREF left, COLORREF right) {
  Gdiplus::GdiplusStartupInput input;
  ULONG_PTR token = 0;
  // The encoder lookup and the save both need GDI+ running, so it is started here and shut down
  // before returning.
  if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok) return false;
  bool saved = false;
  CLSID encoder;
  if (FindEncoder(mimeType, &encoder)) {
    std::vector<DWORD> pixels = TwoColourPixels(width, height, left, right);
    Gdiplus::GpBitmap* bitmap = nullptr;
    // The stride is width * 4 because each pixel is one DWORD; pixels stays in scope until the
    // bitmap built on it is disposed.
    if (gp::GdipCreateBitmapFromScan0(width, height, width * 4, PixelFormat32bppRGB,
                                      reinterpret_cast<BYTE*>(pixels.data()),
                                      &bitmap) == Gdiplus::Ok) {
      saved = gp::GdipSaveImageToFile(bitmap, path.c_str(), &encoder, nullptr) == Gdiplus::Ok;
      gp::GdipDisposeImage(bitmap);
    }
  }
  Gdiplus::GdiplusShutdown(token);
  return saved;
}

// Each name gives the file names, and each controlId is the id the tests use to find that button
// in the dialog.
const ButtonPictures kButtonPictures[3] = {
    {L"Install", 1000, 120, 40, RGB(20, 160, 60), RGB(140, 240, 160)},
    {L"Manual", 1001, 100, 30, RGB(30, 60, 170), RGB(150, 170, 250)},
    {L"Exit", IDCANCEL, 90, 36, RGB(170, 40, 40), RGB(250, 160, 150)},
};

void WriteButtonPictures(const std::wstring& folder) {
  // An existing images folder makes this call fail harmlessly, and the files are written into it
  // anyway.
  CreateDirectoryW((folder + L"images").c_str(), nullptr);
  for (const ButtonPictures& b : kButtonPictures) {
    const std::wstring base = folder + L"images\\" + b.name;
    // The normal picture is Name.bmp and the hover picture Name-2.bmp.
    WriteSolidBmp(base + L".bmp", b.width, b.height, b.normal);
    WriteSolidBmp(base + L"-2.bmp", b.width, b.height, b.hover);
  }
}

std::wstring Widen(const std::string& text) {
  std::wstring wide(text.size(), L'\0');
  // The buffer holds one wide character per input byte, which is the most a code-page conversion
  // can yield; when n is 0 the result is empty.
  const int n = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()),
                                    &wide[0], static_cast<int>(wide.size()));
  wide.resize(n > 0 ? n : 0);
  return wide;
}
