#include "x_commands.h"

#include <windows.h>

#include <cstdlib>

#include "e2e_support.h"
#include "temp_folder.h"

namespace {

// The Linux path of a Windows path, from Wine's own export.
std::string UnixPath(const std::string& path) {
  using Convert = char*(CDECL*)(const WCHAR*);
  static const auto convert = reinterpret_cast<Convert>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32"), "wine_get_unix_file_name")));
  if (!convert) return "";
  std::wstring wide(path.begin(), path.end());
  char* unix = convert(wide.c_str());
  if (!unix) return "";
  std::string result(unix);
  HeapFree(GetProcessHeap(), 0, unix);
  return result;
}

}  // namespace

bool XdotoolInstalled() { return GetFileAttributesA("Z:\\usr\\bin\\xdotool") != INVALID_FILE_ATTRIBUTES; }

XCommandResult RunXCommand(const std::string& command, unsigned waitMs) {
  XCommandResult result;
  TempFolder folder;
  const std::string unixFolder = UnixPath(folder.Path());
  if (unixFolder.empty()) return result;
  // The shell lets go of the streams it inherits from Wine, which may be a pipe that the test's
  // caller waits to see closed.
  std::string line = "/bin/sh -c \"exec </dev/null >/dev/null 2>&1; (" + command + ") > '" + unixFolder + "out' 2>&1; echo $? > '" + unixFolder +
                     "code.tmp'; mv '" + unixFolder + "code.tmp' '" + unixFolder + "code'\"";
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  if (!CreateProcessA("Z:\\bin\\sh", &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    return result;
  // Wine gives handles that stand for no process here; they are closed all the same.
  if (process.hThread) CloseHandle(process.hThread);
  if (process.hProcess) CloseHandle(process.hProcess);
  const std::string marker = folder.Path() + "code";
  for (const DWORD start = GetTickCount(); GetTickCount() - start < waitMs; Sleep(20)) {
    if (GetFileAttributesA(marker.c_str()) == INVALID_FILE_ATTRIBUTES) continue;
    result.Ended = true;
    result.ExitCode = std::atoi(ReadFileText(marker).c_str());
    result.Output = ReadFileText(folder.Path() + "out");
    break;
  }
  return result;
}
