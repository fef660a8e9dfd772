// Stands in for a launched program in the launcher's tests: appends three lines to
// "probe-ran.txt" beside itself (its command line, its working folder and the show command it
// was started with) and ends; given the argument "-sleep N" it first waits N milliseconds, and
// given "-hold NAME" it first waits until the event of that name is set (a minute at most, so
// that a probe left by a failed test ends), and ends at once, writing nothing, when no event
// has that name.
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR arguments, int) {
  char path[MAX_PATH];
  const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string record(path, n);
  record = record.substr(0, record.find_last_of('\\') + 1) + "probe-ran.txt";
  char folder[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, folder);
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  GetStartupInfoA(&startup);
  const int show = (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : -1;
  if (const char* sleep = std::strstr(arguments, "-sleep ")) Sleep(static_cast<DWORD>(std::atoi(sleep + 7)));
  if (const char* hold = std::strstr(arguments, "-hold ")) {
    std::string name(hold + 6);
    HANDLE release = OpenEventA(SYNCHRONIZE, FALSE, name.substr(0, name.find(' ')).c_str());
    if (!release) return 2;
    WaitForSingleObject(release, 60000);
    CloseHandle(release);
  }
  const std::string lines = std::string(GetCommandLineA()) + "\r\n" + folder + "\r\n" + std::to_string(show) + "\r\n";
  HANDLE file = CreateFileA(record.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  DWORD written = 0;
  WriteFile(file, lines.data(), static_cast<DWORD>(lines.size()), &written, nullptr);
  CloseHandle(file);
  return 0;
}
