// Version resources of real programs: the test viewer's, Wine's own, and copies of the test
// viewer that carry a resource with a fault.
#include <windows.h>

#include <gtest/gtest.h>

#include "mdlfilebin.h"
#include "temp_folder.h"
#include "version_resource.h"

namespace {
// GetVersionName never writes this value, so a result equal to it shows the name was left as
// passed in.
constexpr const char* kUnchanged = "(unchanged)";

std::string VersionNameOf(const std::string& file, bool company) {
  std::string name = kUnchanged;
  GetVersionName(file, company, name);
  return name;
}

// A copy of the test viewer whose version resource is the one given.
class ViewerCopy {
public:
  // Copies the built test viewer into a fresh folder and writes the given version resource into
  // the copy.
  explicit ViewerCopy(const std::vector<uint8_t>& resource) : path_(folder_.Path() + "viewer.exe") {
    EXPECT_TRUE(CopyFileA(TEST_VIEWER_EXE, path_.c_str(), FALSE)) << "copy error " << GetLastError();
    EXPECT_TRUE(SetVersionResource(path_, resource)) << "update error " << GetLastError();
  }
  const std::string& Path() const { return path_; }

private:
  // Declared before path_, so the folder exists when path_'s initialiser asks for its path, and it
  // outlives path_.
  TempFolder folder_;
  std::string path_;
};

VersionResourceSpec ProductSpec(const std::string& product) {
  VersionResourceSpec spec;
  spec.FileVersion[0] = 7;
  spec.FileVersion[1] = 12;
  // FileVersion 7.12 and these strings are what the cases below change one at a time.
  spec.Strings = {{"CompanyName", "Quillmark Labs"}, {"ProductName", product}};
  return spec;
}
}  // namespace

TEST(VersionInfo, ReadsTheTestViewersResource) {
  EXPECT_EQ(VersionNameOf(TEST_VIEWER_EXE, false), "Lumen");  // "Lumen Reader", normalised
  EXPECT_EQ(VersionNameOf(TEST_VIEWER_EXE, true), "Quillmark Labs");
  // Mode 1 gives all four parts, 2 the first, 3 the first two, 4 the second alone, and 0 nothing.
  const std::pair<int32_t, const char*> modes[] = {{1, "2.5.1.0"}, {2, "2"}, {3, "2.5"}, {4, "5"}, {0, ""}};
  for (const auto& [mode, text] : modes)
    EXPECT_EQ(GetFileVersionText(TEST_VIEWER_EXE, mode), text) << "mode " << mode;
}

TEST(VersionInfo, WinesProgramsWithAndWithoutAResource) {
  char windows[MAX_PATH];
  GetWindowsDirectoryA(windows, MAX_PATH);
  const std::string regedit = std::string(windows) + "\\regedit.exe";
  const std::string notepad = std::string(windows) + "\\notepad.exe";
  // regedit carries a version resource, so a name comes back.
  EXPECT_NE(VersionNameOf(regedit, false), kUnchanged);
  const std::string version = GetFileVersionText(regedit, 1);
  // A full version has four parts joined by three dots.
  EXPECT_EQ(std::count(version.begin(), version.end(), '.'), 3) << version;

  // notepad has no resource, so the name stays and no version comes back.
  EXPECT_EQ(VersionNameOf(notepad, false), kUnchanged);
  EXPECT_EQ(GetFileVersionText(notepad, 1), "");
}

TEST(VersionInfo, AMissingFileLeavesTheNameAndGivesNoVersion) {
  EXPECT_EQ(VersionNameOf("C:\\no such folder\\viewer.exe", false), kUnchanged);
  // An empty path also leaves the name as it was.
  EXPECT_EQ(VersionNameOf("", true), kUnchanged);
  EXPECT_EQ(GetFileVersionText("C:\\no such folder\\viewer.exe", 1), "");
}

TEST(VersionInfo, ResourcesWithFaults) {
  struct Case {
    const char* what;
    VersionResourceSpec spec;
    const char* name;
    const char* version;
  };
  VersionResourceSpec noTable = ProductSpec("Lumen"), emptyTable = noTable, noNul = noTable,
                      otherLanguage = noTable, unmatchedTable = noTable, noProduct = noTable,
                      system = noTable, systemNoDescription = noTable;
  // Without a translation the strings are not read, but the fixed version still is.
  noTable.HasTranslationTable = false;
  emptyTable.Translations.clear();
  noNul.StringsWithoutNul = true;
  otherLanguage.Translations = {0x04B00407, 0x04E40409};  // only the first entry counts
  // The first entry, language 0407 and code page 04B0, names the table 040704B0.
  otherLanguage.StringTable = "040704B0";
  // The translations stay as ProductSpec builds them while the table is renamed, and the expected
  // name is then empty, not unchanged.
  unmatchedTable.StringTable = "040704B0";
  noProduct.Strings = {{"CompanyName", "Quillmark Labs"}};
  // Slate Viewer comes back as Slate, as Lumen Reader does as Lumen; without a description the
  // operating system's product name is kept whole.
  system.Strings = {{"ProductName", "Quillmark Operating System"}, {"FileDescription", "Slate Viewer"}};
  systemNoDescription.Strings = {{"ProductName", "Quillmark Operating System"}};
  const Case cases[] = {
      {"no translation table", noTable, kUnchanged, "7.12"},
      {"an empty translation table", emptyTable, kUnchanged, "7.12"},
      {"strings without their NUL", noNul, "Lumen", "7.12"},
      {"the first translation's table", otherLanguage, "Lumen", "7.12"},
      {"no table for the translation", unmatchedTable, "", "7.12"},
      {"no product name", noProduct, "", "7.12"},
      {"an operating system's description", system, "Slate", "7.12"},
      {"an operating system without one", systemNoDescription, "Quillmark Operating System", "7.12"},
  };
  for (const Case& c : cases) {
    ViewerCopy viewer(VersionResource(c.spec));
    // Every case still yields the fixed version 7.12, read apart from the strings.
    EXPECT_EQ(VersionNameOf(viewer.Path(), false), c.name) << c.what;
    EXPECT_EQ(GetFileVersionText(viewer.Path(), 3), c.version) << c.what;
  }
}

TEST(VersionInfo, ATruncatedResourceIsReadOnlyAsFarAsItGoes) {
  const std::vector<uint8_t> whole = VersionResource(ProductSpec("Lumen"));
  // Cut inside the fixed information, inside the strings, and just before the translation.
  for (size_t length : {size_t{8}, size_t{60}, whole.size() / 2, whole.size() - 4}) {
    std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
    ViewerCopy viewer(cut);
    const std::string name = VersionNameOf(viewer.Path(), false);
    const std::string version = GetFileVersionText(viewer.Path(), 3);
    // A cut resource may leave the name, empty it or give the full one, but nothing else, and
    // reading it must not crash.
    EXPECT_TRUE(name == kUnchanged || name == "" || name == "Lumen") << length << ": " << name;
    EXPECT_TRUE(version == "" || version == "7.12") << length << ": " << version;
  }
}
