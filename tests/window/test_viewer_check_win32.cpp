// The viewer check against the programs that the test prefix's shell names.
#include <windows.h>

#include <gtest/gtest.h>

#include <clocale>

#include "file_type.h"
#include "launch.h"
#include "mdlfilebin.h"
#include "temp_folder.h"

namespace {
// A copy of the test viewer ("Lumen Reader", file version 2.5.1.0) that opens ".orvdoc" files,
// a document of that type and a text of a type nothing opens.
class ViewerCheckTest : public ::testing::Test {
protected:
  void SetUp() override {
    viewer_ = folder_.Path() + "viewer.exe";
    ASSERT_TRUE(CopyFileA(TEST_VIEWER_EXE, viewer_.c_str(), FALSE));
    documentType_ = std::make_unique<RegisteredFileType>(".orvdoc", viewer_);
    for (const char* name : {"Guide.ORVDOC", "notes.orvnone"}) {
      HANDLE file = CreateFileA((folder_.Path() + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
      ASSERT_NE(file, INVALID_HANDLE_VALUE);
      CloseHandle(file);
    }
  }
  // Runs the check on target and gives the target as the check left it.
  bool Check(const ViewerDemand& demand, std::string target, std::string* after = nullptr) {
    const bool met = CheckViewer(demand, target);
    if (after) *after = target;
    return met;
  }
  TempFolder folder_;
  std::string viewer_;
  std::unique_ptr<RegisteredFileType> documentType_;
};
}  // namespace

TEST_F(ViewerCheckTest, TheProgramOfADocumentAgainstTheDemand) {
  const std::string document = folder_.Path() + "Guide.ORVDOC";
  std::string after;
  EXPECT_TRUE(Check({"LUMEN", "2", 1}, document, &after));
  EXPECT_EQ(after, "guide.orvdoc");  // the file name alone, lower-cased
  EXPECT_TRUE(Check({"lumen", "2.5", 0}, document));
  EXPECT_TRUE(Check({"Lumen", "2.4", 1}, document));
  EXPECT_FALSE(Check({"Lumen", "2.6", 1}, document));
  EXPECT_FALSE(Check({"Lumen", "2", 0}, document));
  EXPECT_FALSE(Check({"Lumen Reader", "2", 1}, document));  // the found name is normalised
  EXPECT_FALSE(Check({"N/A", "0", 1}, document));
}

TEST_F(ViewerCheckTest, AViewerThatCannotBeDeterminedIsNotApplicableVersionZero) {
  RegisteredFileType text(".orvnote", std::string(getenv("SystemRoot") ? getenv("SystemRoot") : "C:\\windows") +
                                          "\\notepad.exe");  // a program without a version resource
  std::string note = folder_.Path() + "read.orvnote";
  CloseHandle(CreateFileA(note.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  const std::string targets[] = {folder_.Path() + "Missing.orvdoc", folder_.Path() + "notes.orvnone", note};
  for (const std::string& target : targets) {
    EXPECT_TRUE(Check({"N/A", "0", 0}, target)) << target;
    EXPECT_TRUE(Check({"n/a", "-2", 1}, target)) << target;
    EXPECT_FALSE(Check({"N/A", "1", 1}, target)) << target;
    EXPECT_FALSE(Check({"Lumen", "0", 1}, target)) << target;
  }
  std::string after;
  Check({"N/A", "0", 0}, folder_.Path() + "Missing.ORVDOC", &after);
  EXPECT_EQ(after, "missing.orvdoc");
}

TEST_F(ViewerCheckTest, AnEmptyTargetStaysEmpty) {
  std::string after = "(unset)";
  EXPECT_TRUE(Check({"N/A", "0", 1}, "", &after));
  EXPECT_EQ(after, "");
}

TEST_F(ViewerCheckTest, AWebTargetIsCheckedAgainstTheBrowserAndKeepsItsWholeAddress) {
  // Wine's browser has no version resource: it counts as a viewer that cannot be determined.
  const std::string browser = FindDefaultBrowser("http://www.example.com/");
  ASSERT_FALSE(browser.empty());
  ASSERT_EQ(GetFileVersionText(browser, 3), "");
  std::string after;
  EXPECT_TRUE(Check({"N/A", "0", 0}, "HTTP://WWW.Example.COM/Docs/Page.html", &after));
  EXPECT_EQ(after, "http://www.example.com/docs/page.html");
  EXPECT_FALSE(Check({"Wine", "0", 1}, "www.example.com", &after));
  EXPECT_EQ(after, "www.example.com");
}

TEST_F(ViewerCheckTest, VersionsReadWithAPointWhateverTheLocale) {
  const std::string document = folder_.Path() + "Guide.orvdoc";
  const char* german = setlocale(LC_ALL, "German_Germany.1252");
  ASSERT_NE(german, nullptr);
  // With the locale's "," as the point, "2.5" would read as 2 and pass.
  const bool above = Check({"Lumen", "2.6", 1}, document);
  const bool equal = Check({"Lumen", "2.5", 0}, document);
  setlocale(LC_ALL, "C");
  EXPECT_FALSE(above);
  EXPECT_TRUE(equal);
}
