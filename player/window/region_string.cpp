#include "RegionString.h"

#include <cstdlib>

#include "SysUtils.h"
#include "TarselUtils.h"

namespace {
const size_t kFieldLength = 4;

// The field at 1-based position pos: up to four characters, fewer (or none) at the end.
std::string Field(const std::string& text, size_t pos) {
  if (pos > text.size()) return std::string();
  return text.substr(pos - 1, kFieldLength);
}

// The field at pos as an integer: decimal, or hexadecimal after "$", "x" or "0x".
int32_t FieldValue(const std::string& text, size_t pos) {
  const std::string field = Field(text, pos);
  if (!IsNumeric(field)) throw EConvertError("'" + field + "' is not a valid integer value");
  size_t i = field.find_first_not_of(' ');
  const bool negative = field[i] == '-';
  if (field[i] == '-' || field[i] == '+') ++i;
  int base = 10;
  if (field[i] == '$' || field[i] == 'x' || field[i] == 'X') {
    base = 16;
    ++i;
  } else if (field.compare(i, 2, "0x") == 0 || field.compare(i, 2, "0X") == 0) {
    base = 16;
    i += 2;
  }
  // At most four characters: the magnitude stays far below 2^31.
  const int32_t magnitude = static_cast<int32_t>(std::strtol(field.c_str() + i, nullptr, base));
  return negative ? -magnitude : magnitude;
}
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
    shape.Cuts.push_back({x1, row - 1, x2, row});
    pos += 2 * kFieldLength;
  }
  return shape;
}

RegionChoice ChooseRegion(bool regionApplied, int32_t transparentColor) {
  if (transparentColor != -1) return RegionChoice::ShapeFromString;
  return regionApplied ? RegionChoice::PlainRectangle : RegionChoice::KeepShape;
}
