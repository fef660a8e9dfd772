#include <windows.h>

#include "Fonts.h"

uint32_t ColorToRGB(TColor color) {
  if ((color & clSystemColor) == clSystemColor) return GetSysColor(color & 0xFF);
  return static_cast<uint32_t>(color) & 0xFFFFFF;
}

TFont::TFont(const TFont& other)
    : Name(other.Name), Height(other.Height), Charset(other.Charset), Color(other.Color), Style(other.Style) {}

TFont& TFont::operator=(const TFont& other) {
  if (this != &other) {
    Name = other.Name;
    Height = other.Height;
    Charset = other.Charset;
    Color = other.Color;
    Style = other.Style;
  }
  return *this;
}

TFont::~TFont() { ReleaseHandle(); }

int32_t TFont::Size() const { return -MulDiv(Height, 72, 96); }

void TFont::SetSize(int32_t points) { Height = -MulDiv(points, 96, 72); }

void TFont::ReleaseHandle() {
  if (handle_) DeleteObject(static_cast<HFONT>(handle_));
  handle_ = nullptr;
}

void* TFont::Handle() {
  if (handle_ && madeName_ == Name && madeHeight_ == Height && madeCharset_ == Charset && madeStyle_ == Style)
    return handle_;
  ReleaseHandle();
  LOGFONTA lf = {};
  lf.lfHeight = Height;
  lf.lfWeight = (Style & fsBold) ? FW_BOLD : FW_NORMAL;
  lf.lfItalic = (Style & fsItalic) ? TRUE : FALSE;
  lf.lfUnderline = (Style & fsUnderline) ? TRUE : FALSE;
  lf.lfStrikeOut = (Style & fsStrikeOut) ? TRUE : FALSE;
  lf.lfCharSet = Charset;
  lf.lfQuality = DEFAULT_QUALITY;
  lstrcpynA(lf.lfFaceName, Name.c_str(), LF_FACESIZE);
  handle_ = CreateFontIndirectA(&lf);
  madeName_ = Name;
  madeHeight_ = Height;
  madeCharset_ = Charset;
  madeStyle_ = Style;
  return handle_;
}
