// Stands in for the shell while it lives: every launch the player hands to ShellExecuteExOutput
// is recorded, and answered as the test says, with an event handle standing for the started
// process when asked, so that the test can see whether the player closed it.
#pragma once
#include <windows.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

// What one launch handed to the shell.
struct ShellCall {
  std::string Verb, File, Parameters, Directory;
  int Show = 0;
  uint32_t Mask = 0;
  uint32_t Size = 0;  // cbSize
  HWND Window = nullptr;
  HANDLE Process = nullptr;  // the handle the recorder gave back, or none
};

// How the recorder answers one call: success, or failure with the code in hInstApp.
struct ShellAnswer {
  bool Succeed = true;
  intptr_t Code = 42;
  bool GiveProcess = false;  // hands back a fresh event as hProcess
};

class ShellRecorder {
public:
  ShellRecorder();
  ~ShellRecorder();
  ShellRecorder(const ShellRecorder&) = delete;
  ShellRecorder& operator=(const ShellRecorder&) = delete;

  std::vector<ShellCall> Calls;
  std::deque<ShellAnswer> Answers;  // one per call, in order; success without a process after
  // Called with each call as it is made, after it is recorded.
  std::function<void(const ShellCall& call)> OnCall;

  // "verb|file|parameters|directory|show" of a call.
  static std::string Describe(const ShellCall& call);
  // True while the handle is open in this process.
  static bool HandleOpen(HANDLE handle);

private:
  static BOOL Record(SHELLEXECUTEINFOA* info);
};
