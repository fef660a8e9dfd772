/*
 * Starts a program as a child with extra environment variables and polls it until it ends or the
 * timeout passes, answering each dialog its process shows along the way. The dialogs, whether it
 * ended and its exit code go into ChildRun, and a child still running is terminated.
 */
#include "child_process.h"

#include <stdexcept>
#include <string>

#include "process_start.h"

std::string OwnProgramPath() {
  char path[MAX_PATH + 1] = {0};
  DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
  return std::string(path, n);
}

namespace {
// The current environment block with the extra variables added.
std::vector<char> EnvironmentBlock(const std::vector<std::string>& extra) {
  std::vector<char> block;
  char* current = GetEnvironmentStringsA();
  // Each entry is copied with its own terminating NUL; the empty entry that ends the system block
  // stops the loop.
  for (const char* p = current; *p; p += lstrlenA(p) + 1) block.insert(block.end(), p, p + lstrlenA(p) + 1);
  FreeEnvironmentStringsA(current);
  for (const std::string& variable : extra) block.insert(block.end(), variable.c_str(), variable.c_str() + variable.size() + 1);
  // The extra NUL closes the block.
  block.push_back('\0');
  return block;
}
}  // namespace

ChildRun RunChildAnswering(const std::string& program, const std::string& arguments,
                           const std::vector<std::string>& environment, DWORD timeoutMs, DWORD holdMs) {
  // Quoting the program keeps a path with spaces as one word.
  std::string commandLine = "\"" + program + "\"" + (arguments.empty() ? "" : " " + arguments);
  std::vector<char> env = EnvironmentBlock(environment);
  PROCESS_INFORMATION process = {};
  DWORD error = 0;
  if (!StartProgram(program, commandLine, env.data(), nullptr, process, error))
    throw std::runtime_error("cannot start " + program + ": system error " + std::to_string(error));
  ChildRun run;
  const DWORD start = GetTickCount();
  while (WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT) {
    // Unsigned subtraction keeps the elapsed time right across a tick-count wrap.
    if (GetTickCount() - start > timeoutMs) break;
    // Each call waits up to 200 ms for a dialog.
    if (auto dialog = AnswerProcessDialog(process.dwProcessId, PressDefault, 200, holdMs))
      run.Dialogs.push_back(*dialog);
  }
  // Checked again because the loop also stops on timeout.
  if (WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0) {
    run.Ended = true;
    GetExitCodeProcess(process.hProcess, &run.ExitCode);
  } else {
    TerminateProcess(process.hProcess, 99);
    // The wait lets termination finish before the handles close.
    WaitForSingleObject(process.hProcess, 5000);
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return run;
}
