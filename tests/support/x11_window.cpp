#include "x11_window.h"

#include <fstream>
#include <sstream>

std::string RunLinuxCommand(const std::string& command, DWORD waitMs) {
  static int runs = 0;
  const std::string name = "/tmp/orv_linux_" + std::to_string(GetCurrentProcessId()) + "_" + std::to_string(++runs);
  const std::string done = "Z:" + name + ".out";
  std::string line = "Z:\\bin\\sh -c \"" + command + " > " + name + ".part 2>/dev/null; mv " + name + ".part " +
                     name + ".out\"";
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    return "";
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  const DWORD start = GetTickCount();
  while (GetFileAttributesA(done.c_str()) == INVALID_FILE_ATTRIBUTES) {
    if (GetTickCount() - start > waitMs) return "";
    Sleep(20);
  }
  std::ifstream in(done, std::ios::binary);
  std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  DeleteFileA(done.c_str());
  return output;
}

unsigned long XWindowOf(HWND window) {
  return static_cast<unsigned long>(reinterpret_cast<ULONG_PTR>(GetPropA(window, "__wine_x11_whole_window")));
}

std::vector<uint32_t> XWindowIcon(HWND window) {
  const unsigned long id = XWindowOf(window);
  if (!id) return {};
  // xprop prints "_NET_WM_ICON(CARDINAL) = w, h, p, p, ..." with every word in decimal.
  const std::string output =
      RunLinuxCommand("xprop -id " + std::to_string(id) + " -f _NET_WM_ICON 32c '=$0+' _NET_WM_ICON");
  const size_t equals = output.find('=');
  if (output.rfind("_NET_WM_ICON", 0) != 0 || equals == std::string::npos) return {};
  std::vector<uint32_t> words;
  std::istringstream in(output.substr(equals + 1));
  for (std::string word; std::getline(in, word, ',');) words.push_back(static_cast<uint32_t>(std::stoul(word)));
  return words;
}
