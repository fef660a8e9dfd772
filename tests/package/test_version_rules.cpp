// The rules under the version routines: the backward search, the viewer-name normalisation,
// the choice of name from a resource's strings, the string path and the version text.
#include <gtest/gtest.h>

#include <map>

#include "mdlfilebin.h"

TEST(LastPos, FindsTheLastOccurrenceBeforeStartIgnoringCase) {
  struct Case {
    int32_t start;
    const char* text;
    const char* sub;
    int32_t position;
  } cases[] = {
      {-1, "a\\b\\c", "\\", 4},
      {3, "a\\b\\c", "\\", 2},   // the walk up a path: the previous result - 1
      {1, "a\\b\\c", "\\", 0},   // nothing before position 1
      {4, "a\\b\\c", "\\", 2},   // position start itself is never examined
      {5, "a\\b\\c", "\\", 4},
      {-1, "", "\\", -1},        // start becomes 0: nothing compared, start - 1
      {0, "abc", "b", -1},
      {-7, "abc", "b", -8},
      {-1, "xABcabC", "abc", 5}, // case-insensitive both ways
      {-1, "xAbC", "ABC", 2},
      {4, "xAbC", "ABC", 2},     // the match may run up to start and beyond it
      {2, "xAbC", "ABC", 0},
      {-1, "abc", "bc", 2},
      {-1, "abc", "c", 0},       // start -1 never examines the last character
      {-1, "abc", "abcd", 0},    // a comparison past the end fails
      {100, "abcab", "ab", 4},   // a start past the end
      {-1, "abc", "", 2},        // an empty sub matches at start - 1
      {1, "abc", "", 0},
      {-1, "C:\\Dir\xE4\\F", "\\", 8},  // bytes above 127 are ordinary characters
      {-1, "\xC4", "\xE4", 0},  // only A to Z are lower-cased
      {INT32_MIN, "abc", "b", INT32_MAX},  // start - 1 wraps as 32-bit arithmetic does
  };
  for (const Case& c : cases)
    EXPECT_EQ(LastPos(c.start, c.text, c.sub), c.position)
        << "LastPos(" << c.start << ", \"" << c.text << "\", \"" << c.sub << "\")";
}

TEST(NormaliseProductName, GivesTheNamesViewersCompareBy) {
  const std::pair<const char*, const char*> cases[] = {
      {"Adobe Reader 9.0", "Adobe Acrobat"},  // not cut further: no cut word in the new name
      {"ADOBE READER", "Adobe Acrobat"},
      {"Acrobat Reader", "Adobe Acrobat"},
      {"Quick aCrObAt tool", "Adobe Acrobat"},
      {"Photo Reader", "Photo"},
      {"photo READER plus", "photo"},
      {"Image Viewer Version 2", "Image"},    // the first cut leaves nothing for the others
      {"Lumen Version 3", "Lumen"},
      {"Some Tool Ver 3.1", "Some Tool"},
      {"Some Tool Ver", "Some Tool Ver"},     // " ver " needs a space after it
      {"Some Tool VER 2 Reader", "Some Tool"},  // each cut tests what the one before left
      {"Viewer", "Viewer"},                   // the cut words begin with a space
      {" viewer", ""},
      {"Ultra Viewer Reader", "Ultra"},
      {"Readerless", "Readerless"},
      {"", ""},
      {"Bl\xE4tter Viewer", "Bl\xE4tter"},
  };
  for (const auto& [name, normalised] : cases)
    EXPECT_EQ(NormaliseProductName(name), normalised) << "name \"" << name << "\"";
}

namespace {
// A resource's strings for VersionName: only the keys present are found.
std::string NameFrom(bool company, const std::map<std::string, std::string>& strings) {
  return VersionName(company, [&](const std::string& key, std::string& value) {
    auto found = strings.find(key);
    if (found == strings.end()) return false;
    value = found->second;
    return true;
  });
}
}  // namespace

TEST(VersionName, TakesTheProductOrCompanyNameAndNormalisesOnlyTheProduct) {
  const std::map<std::string, std::string> all = {
      {"ProductName", "Lumen Reader"}, {"CompanyName", "Quillmark Viewer Co"}, {"FileDescription", "x"}};
  EXPECT_EQ(NameFrom(false, all), "Lumen");
  EXPECT_EQ(NameFrom(true, all), "Quillmark Viewer Co");
  EXPECT_EQ(NameFrom(false, {{"CompanyName", "Quillmark"}}), "");
  EXPECT_EQ(NameFrom(true, {{"ProductName", "Lumen"}}), "");
}

TEST(VersionName, AnOperatingSystemProductTakesTheFileDescription) {
  EXPECT_EQ(NameFrom(false, {{"ProductName", "Windows Operating System"}, {"FileDescription", "Photo Reader"}}),
            "Photo");
  // Case-sensitive: a lower-case "operating system" keeps the product name.
  EXPECT_EQ(NameFrom(false, {{"ProductName", "My operating system Viewer"}, {"FileDescription", "Photo"}}),
            "My operating system");
  // No file description: the product name stays, normalised.
  EXPECT_EQ(NameFrom(false, {{"ProductName", "Operating System Viewer"}}), "Operating System");
  // An empty file description is a description.
  EXPECT_EQ(NameFrom(false, {{"ProductName", "Operating System"}, {"FileDescription", ""}}), "");
}

TEST(VersionStringPrefix, SpellsLanguageThenCodePageInUpperCaseHex) {
  EXPECT_EQ(VersionStringPrefix(1252u << 16 | 1033u), "\\StringFileInfo\\040904E4\\");
  EXPECT_EQ(VersionStringPrefix(0x04B00407u), "\\StringFileInfo\\040704B0\\");
  EXPECT_EQ(VersionStringPrefix(0), "\\StringFileInfo\\00000000\\");
  EXPECT_EQ(VersionStringPrefix(0xFFFFFFFFu), "\\StringFileInfo\\FFFFFFFF\\");
}

TEST(FileVersionText, FormatsByMode) {
  const std::pair<int32_t, const char*> cases[] = {
      {1, "2.5.1.0"}, {2, "2"}, {3, "2.5"}, {4, "5"}, {0, ""}, {5, ""}, {-1, ""}};
  for (const auto& [mode, text] : cases) EXPECT_EQ(FileVersionText(2, 5, 1, 0, mode), text) << "mode " << mode;
  EXPECT_EQ(FileVersionText(65535, 0, 65535, 10, 1), "65535.0.65535.10");
}
