// The rules of the version routines that need no version library: the backward search, the
// viewer-name normalisation, the string path of a translation and the version text.
#include <cstdint>
#include <cstdio>

#include "SysUtils.h"
#include "mdlfilebin.h"

int32_t LastPos(int32_t start, const std::string& text, const std::string& sub) {
  const int64_t length = static_cast<int64_t>(text.size());
  // Example: text "abcab", sub "AB", start -1 gives from 5, p 4, lastFit 4; the compare at 4
  // matches, so 4 is returned.
  int64_t from = start == -1 ? length : start;
  // Start 0 gives -1; the subtraction goes through unsigned so that it wraps instead of
  // overflowing.
  if (from <= 0) return static_cast<int32_t>(static_cast<uint32_t>(from) - 1u);
  // Position from itself is never examined; a match must fit inside text, except that an empty
  // sub matches anywhere.
  int64_t p = from - 1;
  if (sub.empty()) return static_cast<int32_t>(p);
  const int64_t lastFit = length - static_cast<int64_t>(sub.size()) + 1;
  // Clamping keeps the compare inside text, so a sub longer than text never matches.
  if (p > lastFit) p = lastFit;
  const std::string lowerText = LowerCase(text), lowerSub = LowerCase(sub);
  for (; p >= 1; --p)
    if (lowerText.compare(static_cast<size_t>(p - 1), lowerSub.size(), lowerSub) == 0)
      return static_cast<int32_t>(p);
  return 0;
}

std::string NormaliseProductName(const std::string& name) {
  std::string result = name;
  // Both tests run on the text as it stands, so "Adobe Reader 9" first becomes "Adobe Acrobat",
  // which none of the cuts change.
  if (LowerCase(result).find("adobe reader") != std::string::npos) result = "Adobe Acrobat";
  if (LowerCase(result).find("acrobat") != std::string::npos) result = "Adobe Acrobat";
  // The cuts apply in turn to the already shortened text, e.g. "Foo Reader Version 2" loses "
  // reader" and all after it, giving "Foo".
  for (const char* cut : {" viewer", " reader", " version", " ver "}) {
    const size_t at = LowerCase(result).find(cut);
    if (at != std::string::npos) result.erase(at);
  }
  return result;
}

std::string VersionName(bool company,
                        const std::function<bool(const std::string& key, std::string& value)>& readString) {
  std::string name;
  if (company) {
    readString("CompanyName", name);
    return name;
  }
  readString("ProductName", name);
  // The test is case-sensitive, and the description replaces the name only when the resource holds
  // one; company names skip normalisation.
  if (name.find("Operating System") != std::string::npos) {
    std::string description;
    if (readString("FileDescription", description)) name = description;
  }
  return NormaliseProductName(name);
}

std::string VersionStringPrefix(uint32_t translation) {
  char digits[9];
  // Language first, then code page: 0x04B00409 gives "040904B0"; the nine-byte buffer holds the
  // eight digits and the NUL.
  std::snprintf(digits, sizeof digits, "%04X%04X", static_cast<unsigned>(translation & 0xFFFF),
                static_cast<unsigned>(translation >> 16));
  return std::string("\\StringFileInfo\\") + digits + "\\";
}

std::string FileVersionText(uint16_t major, uint16_t minor, uint16_t release, uint16_t build,
                            int32_t mode) {
  const std::string a = std::to_string(major), b = std::to_string(minor);
  switch (mode) {
    case 1: return a + "." + b + "." + std::to_string(release) + "." + std::to_string(build);
    case 2: return a;
    case 3: return a + "." + b;
    case 4: return b;
    default: return "";
  }
}
