// File search: which entries each attribute mask lists, what a record holds, and that no search
// handle outlives its record, whatever way the code using it ends.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "System.h"
#include "temp_folder.h"

namespace {

void MakeFile(const std::string& path, const std::string& bytes, DWORD attributes = FILE_ATTRIBUTE_NORMAL) {
  // CREATE_NEW fails if the file already exists. The ASSERT then returns from this function only.
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, attributes, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
}

// Names of every entry that the search lists, sorted.
std::vector<std::string> Listing(const std::string& pattern, uint32_t attributes) {
  std::vector<std::string> names;
  TSearchRec record;
  // FindFirst and FindNext return 0 while an entry is found. FindClose still runs when the first
  // call fails.
  for (int result = FindFirst(pattern, attributes, record); result == 0; result = FindNext(record))
    names.push_back(record.Name);
  FindClose(record);
  // Sorted so that the comparisons do not depend on the order the file system lists entries.
  std::sort(names.begin(), names.end());
  return names;
}

// Runs code that searches inside a fresh folder, then reports whether a search handle is
// still open there: Wine opens the folder of a search without delete sharing, so the folder
// cannot be removed while the handle lives.
int probes = 0;
template <class Code> bool LeavesASearchOpen(const std::string& parent, Code code) {
  // The counter gives each probe its own folder name, probe1, probe2 and so on. parent already
  // ends in a separator.
  const std::string folder = parent + "probe" + std::to_string(++probes);
  // A folder that cannot be made counts as leaving a search open, so the EXPECT_FALSE cases fail
  // rather than pass.
  if (!CreateDirectoryA(folder.c_str(), nullptr)) return true;
  MakeFile(folder + "\\entry.txt", "");
  code(folder + "\\*.*");
  // The entry is removed first, so that only a live search handle can make RemoveDirectoryA fail.
  DeleteFileA((folder + "\\entry.txt").c_str());
  return !RemoveDirectoryA(folder.c_str());
}

class FileSearch : public ::testing::Test {
protected:
  void SetUp() override {
    // Five bytes, which the record check expects as Size.
    MakeFile(folder.Path() + "plain.txt", "12345");
    MakeFile(folder.Path() + "hidden.txt", "", FILE_ATTRIBUTE_HIDDEN);
    MakeFile(folder.Path() + "system.txt", "", FILE_ATTRIBUTE_SYSTEM);
    ASSERT_TRUE(CreateDirectoryA((folder.Path() + "sub").c_str(), nullptr));
  }
  TempFolder folder;
};

TEST_F(FileSearch, EachMaskListsPlainEntriesAndTheKindsItNames) {
  const std::string all = folder.Path() + "*.*";
  struct Case {
    uint32_t mask;
    std::vector<std::string> names;
  } cases[] = {
      {0, {"plain.txt"}},
      {faDirectory, {".", "..", "plain.txt", "sub"}},
      {faHidden, {"hidden.txt", "plain.txt"}},
      {faSysFile | faReadOnly, {"plain.txt", "system.txt"}},
      {faAnyFile, {".", "..", "hidden.txt", "plain.txt", "sub", "system.txt"}},
  };
  // Mask 0 lists only plain.txt. Each mask bit adds its kind, and faDirectory also brings "." and
  // "..".
  for (const Case& c : cases) EXPECT_EQ(Listing(all, c.mask), c.names) << "mask " << c.mask;
  EXPECT_EQ(Listing(folder.Path() + "hidden.txt", 0), std::vector<std::string>{})
      << "a name that only a hidden file has finds nothing with mask 0";
}

TEST_F(FileSearch, TheRecordHoldsTheEntrysNameAttributesAndSize) {
  TSearchRec record;
  ASSERT_EQ(FindFirst(folder.Path() + "plain.txt", 0, record), 0);
  EXPECT_EQ(record.Name, "plain.txt");
  EXPECT_EQ(record.Size, 5);
  EXPECT_EQ(record.Attr & faDirectory, 0u);
  // The exact name matches one entry, so there is nothing next.
  EXPECT_NE(FindNext(record), 0);
  ASSERT_EQ(FindFirst(folder.Path() + "sub", faDirectory, record), 0);
  EXPECT_EQ(record.Name, "sub");
  EXPECT_NE(record.Attr & faDirectory, 0u);

  EXPECT_EQ(FindFirst(folder.Path() + "missing.txt", faAnyFile, record), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(FindFirst(folder.Path() + "missing\\*.*", faAnyFile, record), ERROR_PATH_NOT_FOUND);
  EXPECT_NE(FindNext(record), 0) << "a failed FindFirst leaves no search to go on with";
  // Closed twice in a row, after a search that failed.
  FindClose(record);
  FindClose(record);
}

TEST_F(FileSearch, NoHandleOutlivesItsRecord) {
  const std::string parent = folder.Path();
  TSearchRec kept;
  // kept's search stays open on purpose, so that the probe is shown to detect it. It is closed
  // right after.
  ASSERT_TRUE(LeavesASearchOpen(parent, [&](const std::string& pattern) { FindFirst(pattern, faAnyFile, kept); }))
      << "the probe sees an open search";
  FindClose(kept);
  EXPECT_FALSE(LeavesASearchOpen(parent, [](const std::string& pattern) {
    try {
      TSearchRec record;
      ASSERT_EQ(FindFirst(pattern, faAnyFile, record), 0);
      // The record is destroyed while this error unwinds, before any FindClose.
      throw std::runtime_error("an error before FindClose");
    } catch (const std::runtime_error&) {
    }
  })) << "a record left by an error closes its search";
  TSearchRec shared;
  EXPECT_FALSE(LeavesASearchOpen(parent, [&](const std::string& pattern) {
    ASSERT_EQ(FindFirst(pattern, faAnyFile, shared), 0);
    // The second search is of the parent, outside the probe folder, so only the first search could
    // keep the probe open.
    ASSERT_EQ(FindFirst(parent + "*.*", faAnyFile, shared), 0);
  })) << "a new FindFirst on a record closes the search it held";
  EXPECT_FALSE(LeavesASearchOpen(parent, [](const std::string& pattern) {
    // FileOrFolderExists is checked for leaving no search open.
    EXPECT_TRUE(FileOrFolderExists(pattern));
  }));
  FindClose(shared);
}

}  // namespace
