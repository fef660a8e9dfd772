#include "RegionString.h"

#include "SysUtils.h"

namespace {
const size_t kFieldLength = 4;

// The field at 1-based position pos: up to four characters, fewer (or none) at the end.
std::string Field(const std::string& text, size_t pos) {
  if (pos > text.size()) return std::string();
  return text.substr(pos - 1, kFieldLength);
}

// The field at pos as an integer in the run time's syntax; anything else raises EConvertError.
int32_t FieldValue(const std::string& text, size_t pos) { return StrToInt(Field(text, pos)); }
}  // namespace

RegionShape ParseRegionString(const std::string& text) {
  RegionShape shape;
  shape.Width = FieldValue(text, 1);
  shape.Height = FieldValue(text, 5);
  const size_t length = text.size();
  size_t pos = 9;
  int32_t row = 1;
  while (pos < length) {
    if (text[pos - 1] == 'Y') {
      row = FieldValue(text, pos + 1);
      pos += 1 + kFieldLength;
    }
    const int32_t x1 = FieldValue(text, pos);
    const int32_t x2 = FieldValue(text, pos + kFieldLength);
    shape.Cuts.push_back({row - 1, x1, x2});
    pos += 2 * kFieldLength;
  }
  return shape;
}

RegionChoice ChooseRegion(bool regionApplied, int32_t transparentColor) {
  if (transparentColor != -1) return RegionChoice::ShapeFromString;
  return regionApplied ? RegionChoice::PlainRectangle : RegionChoice::KeepShape;
}
