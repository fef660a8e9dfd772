#include "SysUtils.h"

#include <charconv>

std::string LowerCase(const std::string& text) {
  std::string result = text;
  for (char& c : result)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return result;
}

std::string Trim(const std::string& text) {
  size_t first = 0, last = text.size();
  while (first < last && static_cast<unsigned char>(text[first]) <= 32) ++first;
  while (last > first && static_cast<unsigned char>(text[last - 1]) <= 32) --last;
  return text.substr(first, last - first);
}

namespace {
// Index just past the last "\" or ":", or 0.
size_t FileNameStart(const std::string& path) {
  size_t pos = path.find_last_of("\\:");
  return pos == std::string::npos ? 0 : pos + 1;
}
}  // namespace

std::string ExtractFilePath(const std::string& path) { return path.substr(0, FileNameStart(path)); }

std::string ExtractFileDir(const std::string& path) {
  size_t end = FileNameStart(path);
  if (end > 1 && path[end - 1] == '\\' && path[end - 2] != '\\' && path[end - 2] != ':') --end;
  return path.substr(0, end);
}

std::string ExtractFileName(const std::string& path) { return path.substr(FileNameStart(path)); }

std::string ChangeFileExt(const std::string& path, const std::string& ext) {
  size_t start = FileNameStart(path);
  size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || dot < start) return path + ext;
  return path.substr(0, dot) + ext;
}

std::string IntToStr(int32_t value) { return std::to_string(value); }

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

bool TryStrToInt(const std::string& text, int32_t& value) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';

  bool hex = false;
  if (i < n && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    hex = true;
    ++i;
  } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  if (i == n) return false;

  uint64_t magnitude = 0;
  for (; i < n; ++i) {
    int digit = hex ? HexDigit(text[i]) : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
    if (digit < 0) return false;
    magnitude = magnitude * (hex ? 16 : 10) + static_cast<uint64_t>(digit);
    if (magnitude > 0xFFFFFFFFull) return false;
  }
  if (!hex && magnitude > (negative ? 2147483648ull : 2147483647ull)) return false;
  const uint32_t bits = static_cast<uint32_t>(magnitude);
  value = static_cast<int32_t>(negative ? 0u - bits : bits);
  return true;
}

int32_t StrToInt(const std::string& text) {
  int32_t value = 0;
  if (!TryStrToInt(text, value)) throw EConvertError("'" + text + "' is not a valid integer value");
  return value;
}

bool TryStrToFloat(const std::string& text, double& value) {
  // The run time's syntax: optional blanks, sign, digits with an optional "." part, optional
  // exponent; nothing after it. strtod alone would also take hex, "inf" and "nan", and would
  // read the decimal point of the C library's locale; from_chars reads "." always.
  size_t i = 0, n = text.size();
  while (i < n && text[i] == ' ') ++i;
  size_t start = i;
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < n && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    size_t expDigits = 0;
    while (i < n && text[i] >= '0' && text[i] <= '9') ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  const size_t end = i;
  while (i < n && text[i] == ' ') ++i;
  if (i != n) return false;
  if (text[start] == '+') ++start;  // from_chars takes no plus sign
  double number = 0;
  const std::from_chars_result read = std::from_chars(text.data() + start, text.data() + end, number);
  if (read.ec != std::errc()) return false;
  value = number;
  return true;
}

bool StrToBool(const std::string& text) {
  if (LowerCase(text) == "true") return true;
  if (LowerCase(text) == "false") return false;
  double number = 0;
  if (TryStrToFloat(text, number)) return number != 0;
  throw EConvertError("'" + text + "' is not a valid boolean value");
}
