#include "SysUtils.h"

#include <cerrno>
#include <cstdlib>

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

std::string ExtractFileName(const std::string& path) { return path.substr(FileNameStart(path)); }

std::string ChangeFileExt(const std::string& path, const std::string& ext) {
  size_t start = FileNameStart(path);
  size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || dot < start) return path + ext;
  return path.substr(0, dot) + ext;
}

std::string IncludeTrailingPathDelimiter(const std::string& path) {
  if (path.empty() || path.back() == '\\') return path;
  return path + "\\";
}

std::string IntToStr(int32_t value) { return std::to_string(value); }

bool TryStrToFloat(const std::string& text, double& value) {
  // The run time's syntax: optional blanks, sign, digits with an optional "." part, optional
  // exponent; nothing after it. strtod alone would also take hex, "inf" and "nan".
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
  while (i < n && text[i] == ' ') ++i;
  if (i != n) return false;
  std::string number = text.substr(start);
  errno = 0;
  value = std::strtod(number.c_str(), nullptr);
  return errno != ERANGE;
}

bool StrToBool(const std::string& text) {
  if (LowerCase(text) == "true") return true;
  if (LowerCase(text) == "false") return false;
  double number = 0;
  if (TryStrToFloat(text, number)) return number != 0;
  throw EConvertError("'" + text + "' is not a valid boolean value");
}
