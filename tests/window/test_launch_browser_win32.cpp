// The default browser and the associated program, as the shell of the test prefix names them.
#include <windows.h>

#include <gtest/gtest.h>

#include "browser_rules.h"
#include "file_type.h"
#include "launch.h"
#include "mdlfilebin.h"
#include "temp_folder.h"

namespace {
// Any successful attribute query counts, so a directory at the path counts as existing too. The
// tests that put a directory at the probe path rely on this.
bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// CREATE_ALWAYS truncates an existing file, so a page written earlier is replaced. ASSERT_NE in
// this void helper returns only from the helper, so the calling test runs on after a failed open.
void WriteText(const std::string& path, const std::string& text) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
  DWORD written = 0;
  ::WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
}

// Only the last end.size() characters are compared, ignoring case under the invariant locale. The
// size check keeps the pointer arithmetic inside text. For example, "C:\\W\\WineBrowser.EXE" ends
// with "\\winebrowser.exe".
bool EndsWithNoCase(const std::string& text, const std::string& end) {
  return text.size() >= end.size() &&
         CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, text.c_str() + text.size() - end.size(), -1,
                        end.c_str(), -1) == CSTR_EQUAL;
}

// A folder with a copy of the test viewer, as the program folder, restored afterwards.
class BrowserTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The probe must be absent before each test, so that a later absence check shows the lookup
    // itself removed it.
    ASSERT_FALSE(Exists(kBrowserProbeFile)) << "a probe page is left from elsewhere";
    // ProgramFolder is global state read by the code under test. It is saved here and put back in
    // TearDown, so each test sees only its own temporary folder.
    savedProgramFolder_ = ProgramFolder;
    ProgramFolder = folder_.Path();
    viewer_ = folder_.Path() + "viewer.exe";
    // FALSE lets the copy overwrite a viewer.exe already in the folder.
    ASSERT_TRUE(CopyFileA(TEST_VIEWER_EXE, viewer_.c_str(), FALSE));
  }
  void TearDown() override {
    ProgramFolder = savedProgramFolder_;
    // Both removals run because tests leave the probe path as a file or as a directory. Each call
    // fails without effect on the other kind.
    DeleteFileA(kBrowserProbeFile);
    RemoveDirectoryA(kBrowserProbeFile);
  }
  TempFolder folder_;
  std::string viewer_;
  std::string savedProgramFolder_;
};
}  // namespace

TEST_F(BrowserTest, AWebAddressIsAskedAboutThroughTheProbePageWhichIsGoneAfterwards) {
  const std::string browser = FindDefaultBrowser("http://www.example.com/");
  // The shell of the test prefix names winebrowser.exe as the web browser, so its path ending is
  // what these tests look for.
  EXPECT_TRUE(EndsWithNoCase(browser, "\\winebrowser.exe")) << browser;
  EXPECT_FALSE(Exists(kBrowserProbeFile));
}

TEST_F(BrowserTest, AnExistingProbePageIsOverwrittenThenDeleted) {
  WriteText(kBrowserProbeFile, "<html>someone else's page</html>");
  const std::string browser = FindDefaultBrowser("www.example.com");
  EXPECT_TRUE(EndsWithNoCase(browser, "\\winebrowser.exe")) << browser;
  EXPECT_FALSE(Exists(kBrowserProbeFile));
}

TEST_F(BrowserTest, AProbePageThatCannotBeWrittenGivesNoBrowserAndNoError) {
  // A directory at the probe path makes writing the page there fail.
  ASSERT_TRUE(CreateDirectoryA(kBrowserProbeFile, nullptr));  // no file can be made there
  // The "(none)" start value shows that an empty result was returned, not left unassigned.
  std::string browser = "(none)";
  EXPECT_NO_THROW(browser = FindDefaultBrowser("http://www.example.com/"));
  EXPECT_EQ(browser, "");
}

TEST_F(BrowserTest, APageInTheProgramFolderIsAskedAboutBeforeTheProbePage) {
  // A probe page that cannot be written shows that the walk stopped before the root of C:.
  ASSERT_TRUE(CreateDirectoryA(kBrowserProbeFile, nullptr));
  WriteText(folder_.Path() + "intro.htm", "<html></html>");
  const std::string browser = FindDefaultBrowser("http://www.example.com/");
  EXPECT_TRUE(EndsWithNoCase(browser, "\\winebrowser.exe")) << browser;
}

TEST_F(BrowserTest, AnAddressNamingAnExistingFileIsItsOwnProbe) {
  // The page extension names the copied viewer, so a lookup that asks about this file gets viewer_
  // back.
  RegisteredFileType page(".orvpage", viewer_);
  const std::string address = folder_.Path() + "welcome.orvpage";
  WriteText(address, "page");
  EXPECT_EQ(FindDefaultBrowser(address), viewer_);
  EXPECT_FALSE(Exists(kBrowserProbeFile));
}

TEST_F(BrowserTest, AnAddressWithAWildcardNamesNoEntry) {
  // The address would match the page; asked about, it would name its viewer, or nothing.
  RegisteredFileType page(".orvpage", viewer_);
  WriteText(folder_.Path() + "welcome.orvpage", "page");
  // The "?" makes the name match no real file, so the lookup falls back to the probe page and the
  // browser.
  const std::string browser = FindDefaultBrowser(folder_.Path() + "welcome.orvpag?");
  EXPECT_TRUE(EndsWithNoCase(browser, "\\winebrowser.exe")) << browser;
}

TEST_F(BrowserTest, TheAssociatedProgramOfADocument) {
  RegisteredFileType document(".orvpdx", viewer_);
  const std::string file = folder_.Path() + "Guide.orvpdx";
  WriteText(file, "document");
  EXPECT_EQ(FindAssociatedProgram(file), viewer_);
  // A name relative to the current folder.
  char saved[MAX_PATH];
  // The current folder is process-wide, so it is saved and restored around the relative lookup.
  // EXPECT failures do not return, so the restore still runs.
  GetCurrentDirectoryA(MAX_PATH, saved);
  SetCurrentDirectoryA(folder_.Path().c_str());
  EXPECT_EQ(FindAssociatedProgram("Guide.orvpdx"), viewer_);
  SetCurrentDirectoryA(saved);

  // A missing file and an existing file whose extension has no program both give an empty name.
  EXPECT_EQ(FindAssociatedProgram(folder_.Path() + "missing.orvpdx"), "");
  const std::string unknown = folder_.Path() + "notes.orvnone";
  WriteText(unknown, "no program");
  EXPECT_EQ(FindAssociatedProgram(unknown), "");
}
