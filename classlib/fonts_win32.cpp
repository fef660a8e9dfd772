/*
 * Converts colours to RGB and gives each TFont a GDI font shared with every font of the same name,
 * height, charset and style. Handle() keeps its own handle while those properties still equal the
 * ones it was made from; otherwise it looks the key up in a process-wide cache of weak references
 * and creates a font only when no live one is found. The last owner of a shared font deletes it.
 */
#include <windows.h>

#include <map>
#include <tuple>

#include "Fonts.h"

uint32_t ColorToRGB(TColor color) {
  // A system colour has the clSystemColor bits set and the system colour index in its low byte.
  if ((color & clSystemColor) == clSystemColor) return GetSysColor(color & 0xFF);
  return static_cast<uint32_t>(color) & 0xFFFFFF;
}

// Only the properties are copied; the copy makes or finds its own handle when first asked.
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

// Height is negative for a character height; at 96 pixels per inch, Height -16 gives 12 points.
int32_t TFont::Size() const { return -MulDiv(Height, 72, 96); }

void TFont::SetSize(int32_t points) { Height = -MulDiv(points, 96, 72); }

void TFont::ReleaseHandle() { handle_.reset(); }

namespace {
struct FontKey {
  std::string name;
  int32_t height;
  uint8_t charset;
  TFontStyles style;
  bool operator<(const FontKey& other) const {
    return std::tie(name, height, charset, style) < std::tie(other.name, other.height, other.charset, other.style);
  }
};

// The GDI fonts in use, by their properties; never destroyed, as fonts may outlive statics.
std::map<FontKey, std::weak_ptr<void>>& FontCache() {
  static auto* cache = new std::map<FontKey, std::weak_ptr<void>>;
  return *cache;
}

std::shared_ptr<void> MakeFont(const FontKey& key) {
  LOGFONTA lf = {};
  lf.lfHeight = key.height;
  lf.lfWeight = (key.style & fsBold) ? FW_BOLD : FW_NORMAL;
  lf.lfItalic = (key.style & fsItalic) ? TRUE : FALSE;
  lf.lfUnderline = (key.style & fsUnderline) ? TRUE : FALSE;
  lf.lfStrikeOut = (key.style & fsStrikeOut) ? TRUE : FALSE;
  lf.lfCharSet = key.charset;
  lf.lfQuality = DEFAULT_QUALITY;
  lstrcpynA(lf.lfFaceName, key.name.c_str(), LF_FACESIZE);
  HFONT font = CreateFontIndirectA(&lf);
  // A failed creation returns no handle and is not cached, so the next call tries again.
  if (!font) return nullptr;
  return std::shared_ptr<void>(font, [](void* handle) { DeleteObject(static_cast<HFONT>(handle)); });
}
}  // namespace

void* TFont::Handle() {
  if (handle_ && madeName_ == Name && madeHeight_ == Height && madeCharset_ == Charset && madeStyle_ == Style)
    return handle_.get();
  ReleaseHandle();
  const FontKey key = {Name, Height, Charset, Style};
  auto& cache = FontCache();
  auto found = cache.find(key);
  // lock gives nullptr when every font that used the entry has released it.
  if (found != cache.end()) handle_ = found->second.lock();
  if (!handle_) {
    handle_ = MakeFont(key);
    // Expired entries are dropped only here, when a new font is made.
    for (auto it = cache.begin(); it != cache.end();) it = it->second.expired() ? cache.erase(it) : std::next(it);
    if (handle_) cache[key] = handle_;
  }
  madeName_ = Name;
  madeHeight_ = Height;
  madeCharset_ = Charset;
  madeStyle_ = Style;
  return handle_.get();
}
