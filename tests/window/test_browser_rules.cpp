// The folders the default-browser lookup searches for a page.
#include <gtest/gtest.h>

#include "browser_rules.h"

TEST(BrowserProbeFolders, TheWindowsFoldersTheProgramFolderAndTheRootOfC) {
  using Folders = std::vector<std::string>;
  EXPECT_EQ(BrowserProbeFolders("C:\\windows", "E:\\Menu\\"),
            (Folders{"C:\\windows\\", "E:\\Menu\\",
                     "C:\\Program Files\\Common Files\\Microsoft Shared\\Stationery\\",
                     "C:\\windows\\system\\", "C:\\windows\\help\\", "C:\\windows\\web\\", "C:\\"}));
  // Windows on D: moves every folder built from it; the last stays the root of C:. A program
  // folder that is a drive root gets no second "\".
  EXPECT_EQ(BrowserProbeFolders("D:\\WINNT", "E:\\"),
            (Folders{"D:\\WINNT\\", "E:\\", "D:\\Program Files\\Common Files\\Microsoft Shared\\Stationery\\",
                     "D:\\WINNT\\system\\", "D:\\WINNT\\help\\", "D:\\WINNT\\web\\", "C:\\"}));
  // No Windows directory: "C:\Windows" stands in. An empty program folder is a "\".
  EXPECT_EQ(BrowserProbeFolders("", ""),
            (Folders{"C:\\Windows\\", "\\", "C:\\Program Files\\Common Files\\Microsoft Shared\\Stationery\\",
                     "C:\\Windows\\system\\", "C:\\Windows\\help\\", "C:\\Windows\\web\\", "C:\\"}));
}
