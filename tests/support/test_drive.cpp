#include "test_drive.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "linux_command.h"
#include "screen_input.h"

namespace {
// How long the drive's link may take to appear or go, as Windows programs see it: a Linux
// program started from Wine makes it, and Wine reads the drives again at most once a second,
// which a loaded machine stretches to seconds.
constexpr DWORD kLinkWaitMs = 20000;

// The attributes of a Unix path as Windows programs see them.
DWORD UnixAttributes(const std::string& unixPath) {
  std::wstring wide = L"\\\\?\\unix";
  for (char c : unixPath) wide += c == '/' ? L'\\' : static_cast<wchar_t>(static_cast<unsigned char>(c));
  return GetFileAttributesW(wide.c_str());
}
}  // namespace

TestDrive::TestDrive() {
  char prefix[MAX_PATH] = {};
  std::string target = UnixPath(folder_.Path());
  if (!GetEnvironmentVariableA("WINEPREFIX", prefix, MAX_PATH) || target.empty()) {
    ADD_FAILURE() << "no Wine prefix to add a drive to";
    return;
  }
  const DWORD used = GetLogicalDrives();
  char letter = 'm';
  while (letter <= 'y' && (used & (1u << (letter - 'a')))) ++letter;
  if (letter > 'y') {
    ADD_FAILURE() << "no free drive letter";
    return;
  }
  link_ = std::string(prefix) + "/dosdevices/" + letter + ":";
  if (!StartLinuxProgram("/bin/ln", {"-s", target, link_}) ||
      !WaitFor([&] { return UnixAttributes(link_) != INVALID_FILE_ATTRIBUTES; }, kLinkWaitMs)) {
    ADD_FAILURE() << "cannot link " << link_ << " to " << target;
    return;
  }
  // Wine reads the drives again at most once a second.
  const std::string root = std::string(1, static_cast<char>(letter - 'a' + 'A')) + ":\\";
  if (!WaitFor([&] { return GetFileAttributesA(root.c_str()) != INVALID_FILE_ATTRIBUTES; }, kLinkWaitMs)) {
    ADD_FAILURE() << "drive " << root << " does not appear";
    return;
  }
  root_ = root;
}

TestDrive::~TestDrive() {
  Clear();
  if (link_.empty()) return;
  if (!StartLinuxProgram("/bin/rm", {"-f", link_}) ||
      !WaitFor([&] { return UnixAttributes(link_) == INVALID_FILE_ATTRIBUTES; }, kLinkWaitMs))
    ADD_FAILURE() << "cannot remove " << link_;
}

void TestDrive::MakeLink(const std::string& path, const std::string& target) {
  const std::string link = UnixPath(root_ + path), to = UnixPath(root_ + target);
  ASSERT_TRUE(StartLinuxProgram("/bin/ln", {"-s", to, link}));
  links_.push_back(link);
  const std::string linked = root_ + path;
  ASSERT_TRUE(WaitFor([&] { return GetFileAttributesA(linked.c_str()) != INVALID_FILE_ATTRIBUTES; }, kLinkWaitMs))
      << "no link " << path;
}

std::string TestDrive::MakeFolder(const std::string& path) const {
  std::string folder = root_;
  size_t start = 0;
  while (start <= path.size()) {
    const size_t end = std::min(path.find('\\', start), path.size());
    folder += path.substr(start, end - start) + "\\";
    CreateDirectoryA(folder.c_str(), nullptr);
    start = end + 1;
  }
  return folder;
}

void TestDrive::MakeFile(const std::string& path, unsigned attributes) const {
  const std::string file = root_ + path;
  HANDLE handle = CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              attributes ? attributes : FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(handle, INVALID_HANDLE_VALUE) << file;
  CloseHandle(handle);
}

namespace {
// Deletes what folder (ending in "\\") holds; links are left to the caller.
void DeleteBelow(const std::string& folder) {
  WIN32_FIND_DATAA entry;
  HANDLE search = FindFirstFileA((folder + "*").c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    const std::string name = entry.cFileName, path = folder + name;
    if (name == "." || name == ".." || (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) continue;
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      DeleteBelow(path + "\\");
      RemoveDirectoryA(path.c_str());
    } else {
      DeleteFileA(path.c_str());
    }
  } while (FindNextFileA(search, &entry));
  FindClose(search);
}
}  // namespace

void TestDrive::Clear() {
  if (root_.empty()) return;
  for (const std::string& link : links_) {
    if (!StartLinuxProgram("/bin/rm", {"-f", link}) ||
        !WaitFor([&] { return UnixAttributes(link) == INVALID_FILE_ATTRIBUTES; }, kLinkWaitMs))
      ADD_FAILURE() << "cannot remove " << link;
  }
  links_.clear();
  DeleteBelow(root_);
}
