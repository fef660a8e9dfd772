// The shell's seams, set to the system's calls.
#include "ShellOutput.h"

namespace {
BOOL SystemShellExecuteEx(SHELLEXECUTEINFOA* info) { return ShellExecuteExA(info); }

// The window arrives untyped and is cast to HWND; the handle the system returns comes back as an
// integer value.
intptr_t SystemShellExecute(void* window, const char* verb, const char* file, const char* parameters,
                            const char* directory, int32_t show) {
  return reinterpret_cast<intptr_t>(
      ShellExecuteA(static_cast<HWND>(window), verb, file, parameters, directory, show));
}
}  // namespace

// Both seams start at the system's calls; being plain variables, either can be set to another
// function.
ShellExecuteExFunction ShellExecuteExOutput = SystemShellExecuteEx;
ShellExecuteFunction ShellExecuteOutput = SystemShellExecute;
