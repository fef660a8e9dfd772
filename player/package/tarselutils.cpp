// The 16-colour table of the menu format and the integer test.
#include <cstdint>

#include "SysUtils.h"
#include "TarselUtils.h"

namespace {
// Colour values with red in the low byte, indexed 0 to 15.
const uint32_t kQBColors[16] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

}  // namespace

std::string DebugTraceLine(const std::string& text, int32_t number) {
  return "**** " + (text.empty() ? std::to_string(number) : text) + " **** ";
}

uint32_t QBColor(int32_t index) {
  DebugTrace("QBColor Called for: " + std::to_string(index), 0);
  return index >= 0 && index < 16 ? kQBColors[index] : 0;
}

bool IsNumeric(const std::string& text) {
  int32_t value = 0;
  return TryStrToInt(text, value);
}
