// TLabel: measuring and drawing its text with DrawText.
#include <windows.h>

#include "Forms.h"
#include "StdCtrls.h"
#include "memory_dc.h"

namespace {
// The text DrawText measures: an empty one (or a lone "&") measures as one space, so an
// autosized label keeps a line's height.
std::string MeasuredText(const std::string& caption, bool showAccelChar) {
  if (caption.empty() || (showAccelChar && caption == "&")) return caption + " ";
  return caption;
}

// The DC that every label is measured on: one for the program, since making a DC for each
// measurement costs more than the measurement, and a menu load measures hundreds of labels.
HDC MeasuringDC() {
  static MemoryDC dc;
  return dc.handle;
}
}  // namespace

void TLabel::SetTransparent(bool transparent) {
  if (transparent == Transparent) return;
  Transparent = transparent;
  Invalidate();
}

void TLabel::SetAutoSize(bool autoSize) {
  if (autoSize == AutoSize) return;
  AutoSize = autoSize;
  AdjustBounds();
}

void TLabel::SetWordWrap(bool wordWrap) {
  if (wordWrap == WordWrap) return;
  WordWrap = wordWrap;
  AdjustBounds();
  Invalidate();
}

void TLabel::SetAlignment(TAlignment alignment) {
  if (alignment == Alignment) return;
  Alignment = alignment;
  Invalidate();
}

void TLabel::CaptionChanged() {
  AdjustBounds();
  Invalidate();
}

void TLabel::FontApplied() {
  AdjustBounds();
  Invalidate();
}

uint32_t TLabel::DrawFlags() const {
  uint32_t flags = DT_EXPANDTABS;
  if (WordWrap) flags |= DT_WORDBREAK;
  if (!ShowAccelChar) flags |= DT_NOPREFIX;
  if (Alignment == taRightJustify) flags |= DT_RIGHT;
  else if (Alignment == taCenter) flags |= DT_CENTER;
  return flags;
}

// Sizes the label to its text; a right-aligned label keeps its right edge.
void TLabel::AdjustBounds() {
  if (!AutoSize) return;
  HDC dc = MeasuringDC();
  HGDIOBJ oldFont = SelectObject(dc, static_cast<HFONT>(Font.Handle()));
  const std::string text = MeasuredText(Caption(), ShowAccelChar);
  RECT area = {0, 0, WordWrap ? Width() : 0, 0};
  DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &area, DrawFlags() | DT_CALCRECT);
  SelectObject(dc, oldFont);
  int32_t left = Left();
  if (Alignment == taRightJustify && !WordWrap) left += Width() - area.right;
  SetBounds(left, Top(), area.right, area.bottom);
}

void TLabel::Paint(void* dcHandle) {
  HDC dc = static_cast<HDC>(dcHandle);
  RECT area = {0, 0, Width(), Height()};
  if (!Transparent) {
    auto* form = dynamic_cast<TForm*>(Parent());
    HBRUSH brush = CreateSolidBrush(ColorToRGB(form ? form->Color : clBtnFace));
    FillRect(dc, &area, brush);
    DeleteObject(brush);
  }
  const std::string& text = Caption();
  if (text.empty()) return;
  HGDIOBJ oldFont = SelectObject(dc, static_cast<HFONT>(Font.Handle()));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ColorToRGB(Font.Color));
  DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &area, DrawFlags());
  SelectObject(dc, oldFont);
}
