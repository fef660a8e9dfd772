// The programs behind web addresses and documents, as the shell's find-executable names them.
#include <windows.h>

#include <shellapi.h>

#include "System.h"
#include "browser_rules.h"
#include "launch.h"
#include "launch_rules.h"
#include "mdlfilebin.h"
#include "search_rules.h"

static_assert(kLongestPath + 1 == MAX_PATH, "a path's bound is the system's path length");

bool FindExecutableIn(const std::string& file, const std::string& folder, std::string& program) {
  // A name or folder longer than the system's paths names no file, so no program opens it; and
  // the shell's find-executable overruns a buffer on a long one.
  if (file.size() > kLongestPath || folder.size() > kLongestPath) return false;
  char buffer[MAX_PATH] = {};
  const auto code = reinterpret_cast<intptr_t>(FindExecutableA(file.c_str(), folder.c_str(), buffer));
  if (code <= 32) return false;
  buffer[MAX_PATH - 1] = '\0';
  program = buffer;
  return true;
}

namespace {
// The program the shell associates with the file, or empty.
std::string FindExecutableOf(const std::string& file) {
  std::string program;
  FindExecutableIn(file, "", program);
  return program;
}

// The name of the first entry that the pattern matches, of any attributes; empty for none.
std::string FirstEntry(const std::string& pattern) {
  TSearchRec record;
  if (FindFirst(pattern, faAnyFile, record) != 0) return "";
  std::string name = record.Name;
  FindClose(record);
  return name;
}

std::string WindowsFolder() {
  char buffer[MAX_PATH] = {};
  const UINT length = GetWindowsDirectoryA(buffer, MAX_PATH);
  return length < MAX_PATH ? std::string(buffer, length) : std::string();
}

// Creates or overwrites the probe page. False when it cannot be created, written or closed;
// nothing of it is then left behind.
bool WriteProbePage() {
  HANDLE file = CreateFileA(kBrowserProbeFile, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const DWORD size = static_cast<DWORD>(strlen(kBrowserProbeText));
  DWORD written = 0;
  const bool wrote = WriteFile(file, kBrowserProbeText, size, &written, nullptr) && written == size;
  if (CloseHandle(file) && wrote) return true;
  DeleteFileA(kBrowserProbeFile);
  return false;
}
}  // namespace

std::string FindDefaultBrowser(const std::string& address) {
  std::string probe = address;
  bool probeWritten = false;
  // A name with a wildcard would match other entries than itself: it names none.
  if (HasWildcard(address) || FirstEntry(address).empty()) {
    const std::vector<std::string> folders = BrowserProbeFolders(WindowsFolder(), ProgramFolder);
    for (size_t i = 0; i < folders.size(); ++i) {
      if (i + 1 == folders.size()) {
        if (!WriteProbePage()) return "";
        probeWritten = true;
      }
      const std::string page = FirstEntry(folders[i] + "*.htm");
      if (!page.empty()) {
        probe = folders[i] + page;
        break;
      }
    }
  }
  const std::string program = FindExecutableOf(probe);
  if (probeWritten) DeleteFileA(kBrowserProbeFile);
  return program;
}

std::string FindAssociatedProgram(const std::string& file) { return FindExecutableOf(file); }
