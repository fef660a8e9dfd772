// Runs a program as a child process, answers the dialogs it shows, and waits for its end.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "dialog_answerer.h"

struct ChildRun {
  std::vector<DialogRecord> Dialogs;  // in the order they were shown
  bool Ended = false;                 // ended by itself within the time allowed
  DWORD ExitCode = 0;
};

// Starts program with the arguments (already quoted as needed), with extra environment
// variables "NAME=value", presses the default button of each dialog it shows once the dialog
// has been open for holdMs, and waits up to timeoutMs for it to end; a child still running then
// is terminated.
ChildRun RunChildAnswering(const std::string& program, const std::string& arguments,
                           const std::vector<std::string>& environment = {}, DWORD timeoutMs = 30000,
                           DWORD holdMs = 0);

// The full path of the running test program.
std::string OwnProgramPath();
