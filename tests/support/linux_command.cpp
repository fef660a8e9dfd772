#include "linux_command.h"

#include <algorithm>
#include <cstdlib>

#include "file_text.h"
#include "screen_input.h"
#include "temp_folder.h"

bool StartLinuxProgram(const std::string& program, const std::vector<std::string>& arguments) {
  // Wine splits the command line as Windows does and hands the Linux program its words.
  std::string line = program;
  for (const std::string& argument : arguments) line += " \"" + argument + "\"";
  std::string file = "Z:" + program;
  std::replace(file.begin(), file.end(), '/', '\\');
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION unused = {};
  // Suspended, so that Wine does not resume a thread through the handle value that it leaves
  // behind either: a Linux program starts all the same.
  return CreateProcessA(file.c_str(), &line[0], nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr, nullptr,
                        &startup, &unused) != FALSE;
}

std::ostream& operator<<(std::ostream& out, const LinuxCommandResult& result) {
  if (result.Ended)
    out << "the command ended with " << result.ExitCode;
  else
    out << "the command did not end in time";
  return out << "; its output: \"" << result.Output << "\"; its errors: \"" << result.Errors << "\"";
}

LinuxCommandResult RunLinuxCommand(const std::string& command, DWORD waitMs) {
  LinuxCommandResult result;
  TempFolder folder;
  const std::string unixFolder = UnixPath(folder.Path());
  if (unixFolder.empty()) return result;
  // The exit code is written last, under another name first: once "code" is there, the output
  // files are complete.
  const std::string script = "exec </dev/null >/dev/null 2>/dev/null; (" + command + ") >'" + unixFolder + "out' 2>'" +
                             unixFolder + "errors'; echo $? >'" + unixFolder + "code.tmp'; mv '" + unixFolder +
                             "code.tmp' '" + unixFolder + "code'";
  if (!StartLinuxProgram("/bin/sh", {"-c", script})) return result;
  const std::string code = folder.Path() + "code";
  result.Ended = WaitFor([&] { return GetFileAttributesA(code.c_str()) != INVALID_FILE_ATTRIBUTES; }, waitMs);
  if (result.Ended) result.ExitCode = std::atoi(ReadFileText(code).c_str());
  result.Output = ReadFileText(folder.Path() + "out");
  result.Errors = ReadFileText(folder.Path() + "errors");
  return result;
}

std::string UnixPath(const std::string& windowsPath) {
  using Convert = char*(CDECL*)(const WCHAR*);
  static const auto convert = reinterpret_cast<Convert>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32"), "wine_get_unix_file_name")));
  if (!convert) return "";
  const std::wstring wide(windowsPath.begin(), windowsPath.end());
  char* unix = convert(wide.c_str());
  if (!unix) return "";
  std::string result(unix);
  HeapFree(GetProcessHeap(), 0, unix);
  return result;
}

bool XdotoolInstalled() { return GetFileAttributesA("Z:\\usr\\bin\\xdotool") != INVALID_FILE_ATTRIBUTES; }
