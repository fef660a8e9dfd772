// Programs of the Linux side (ln, rm, xdotool, xprop) started from a test that runs under Wine.
// Wine starts a Linux program that CreateProcess names by its Z: path, but it makes no process
// or thread handle for it: Wine 8 leaves the handle fields of PROCESS_INFORMATION as whatever its
// own stack held, often the value of a handle that this process still owns (a registry key that
// the system keeps open for the display's size, say). So nothing here closes or waits on them;
// a caller waits for the program's effect instead.
#pragma once
#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

// Starts a Linux program (a Linux path such as "/bin/ln") with its arguments, each given to it
// as it stands (no double quotes in them), and does not wait; false when it cannot start.
bool StartLinuxProgram(const std::string& program, const std::vector<std::string>& arguments);

struct LinuxCommandResult {
  bool Ended = false;  // the command ended within the time allowed
  int ExitCode = -1;
  std::string Output;  // standard output
  std::string Errors;  // standard error
  bool Succeeded() const { return Ended && ExitCode == 0; }
};
// For a failure message: whether the command ended, its exit code and what it wrote.
std::ostream& operator<<(std::ostream& out, const LinuxCommandResult& result);

// Runs a line of the Linux shell (no double quotes in it) and waits up to waitMs for it to end.
// The shell reads nothing and leaves the standard streams that it inherits from Wine, which may
// be a pipe that the test's caller waits to see closed.
LinuxCommandResult RunLinuxCommand(const std::string& command, DWORD waitMs = 15000);

// The Linux path of a Windows path, from Wine's own conversion; "" when there is none.
std::string UnixPath(const std::string& windowsPath);

// True when xdotool is installed where the tests' X commands expect it.
bool XdotoolInstalled();
