// Which targets the browser opens, and whether a found viewer meets a button's demand.
#include <gtest/gtest.h>

#include "viewer_rules.h"

TEST(IsBrowserTarget, WebTargetsBeginWithHttWwwOrFtp) {
  const std::pair<const char*, bool> cases[] = {
      {"http://www.example.com/", true}, {"https://x", true}, {"htt", true},  {"httpx.pdf", true},
      {"www.example.com", true},         {"ftp.example.com", true},           {"ftp:", true},
      {"mailto:a@b.c", false},           {"c:\\docs\\guide.pdf", false},      {"", false},
      {"ht", false},                     {"guide.www", false},
  };
  for (const auto& [target, web] : cases) EXPECT_EQ(IsBrowserTarget(target), web) << target;
}

TEST(MeetsViewerDemand, NamesIgnoreCaseAndVersionsCompareAsNumbers) {
  struct Case {
    const char* name;
    const char* version;
    ViewerDemand demand;
    bool met;
  } cases[] = {
      {"Lumen", "7.0", {"Lumen", "7", 1}, true},
      {"Lumen", "8.0", {"Lumen", "7", 1}, true},
      {"Lumen", "6.0", {"Lumen", "7", 1}, false},
      {"Lumen", "7.0", {"Lumen", "7", 0}, true},
      {"Lumen", "8.0", {"Lumen", "7", 0}, false},
      {"Lumen", "8.0", {"Lumen", "7", 2}, false},  // every mode but 1 asks for equal versions
      {"Lumen", "7.0", {"Lumen", "7", -1}, true},
      {"Lumen", "6.10", {"Lumen", "6.2", 1}, false},  // 6.10 reads as 6.1
      {"Lumen", "6.2", {"Lumen", "6.10", 1}, true},
      {"lUMEN", "7.0", {"LuMeN", "7", 1}, true},
      {"Adobe Acrobat", "9.0", {"Adobe Reader", "9", 1}, false},
      {"Adobe Acrobat", "9.0", {"adobe acrobat", "9", 1}, true},
      {"Lumen", "7.0", {"Lumen ", "7", 1}, false},
      {"\xC4rger", "1.0", {"\xE4rger", "1", 1}, false},  // only A to Z ignore their case
      // The placeholders of a viewer that cannot be determined.
      {"N/A", "0", {"n/a", "0", 0}, true},
      {"N/A", "0", {"N/A", "-1", 1}, true},
      {"N/A", "0", {"N/A", "0.1", 1}, false},
      {"N/A", "0", {"N/A", "1", 0}, false},
      {"N/A", "0", {"Lumen", "0", 1}, false},
      // A demanded version that is no decimal number fails, and raises nothing.
      {"Lumen", "7.0", {"Lumen", "", 1}, false},
      {"Lumen", "6.0", {"Lumen", "6.0.1", 0}, false},
      {"Lumen", "7.0", {"Lumen", "seven", 1}, false},
      {"Lumen", "7.0", {"Lumen", "7,0", 0}, false},
      {"Lumen", "7.0", {"Lumen", " 7 ", 0}, true},
      {"Lumen", "", {"Lumen", "0", 1}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MeetsViewerDemand(c.name, c.version, c.demand), c.met)
        << c.name << " " << c.version << " against " << c.demand.Name << " " << c.demand.Version
        << " mode " << c.demand.CompareMode;
}
