// TFont: the font of a form or control, and the GDI font made from it.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "Colors.h"

enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = uint32_t;
constexpr uint8_t DEFAULT_CHARSET_VALUE = 1;

class TFont {
public:
  TFont() = default;
  TFont(const TFont& other);
  TFont& operator=(const TFont& other);
  ~TFont();

  std::string Name = "Tahoma";
  int32_t Height = -11;  // negative: character height in pixels
  uint8_t Charset = DEFAULT_CHARSET_VALUE;
  TColor Color = clWindowText;
  TFontStyles Style = 0;

  // The size in points at 96 dots per inch, the other face of Height.
  int32_t Size() const;
  void SetSize(int32_t points);

  // The GDI font for the current properties, made on first use and remade after a change;
  // fonts of the same name, height, charset and style share one.
  void* Handle();

private:
  void ReleaseHandle();
  std::shared_ptr<void> handle_;  // shared with every font of the same properties
  std::string madeName_;
  int32_t madeHeight_ = 0;
  uint8_t madeCharset_ = 0;
  TFontStyles madeStyle_ = 0;
};
