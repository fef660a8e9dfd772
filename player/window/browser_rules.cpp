#include "browser_rules.h"

namespace {
std::string WithBackslash(const std::string& folder) {
  return !folder.empty() && folder.back() == '\\' ? folder : folder + "\\";
}
}  // namespace

std::vector<std::string> BrowserProbeFolders(const std::string& windowsFolder,
                                             const std::string& programFolder) {
  const std::string windows = windowsFolder.empty() ? "C:\\Windows" : windowsFolder;
  const std::vector<std::string> folders = {
      windows,
      programFolder,
      windows.substr(0, 1) + ":\\Program Files\\Common Files\\Microsoft Shared\\Stationery",
      windows + "\\system",
      windows + "\\help",
      windows + "\\web",
      "C:",
  };
  std::vector<std::string> result;
  for (const std::string& folder : folders) result.push_back(WithBackslash(folder));
  return result;
}
