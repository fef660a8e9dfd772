/*
 * Fills digits from the right, four bits per digit, dropping any bits beyond them.
 */
#include "hex_text.h"

std::string Hex(uint32_t value, int digits) {
  static const char kDigits[] = "0123456789abcdef";
  std::string text(static_cast<size_t>(digits), '0');
  for (int at = digits - 1; at >= 0; --at, value >>= 4) text[static_cast<size_t>(at)] = kDigits[value & 0xF];
  return text;
}
