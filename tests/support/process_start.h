// Starting a Windows program for a test to watch.
#pragma once
#include <windows.h>

#include <string>

// Starts program with commandLine (the program's quoted name first), the environment block
// (nullptr: this process's own) and the working directory (nullptr: this process's own). Wine
// has now and then refused a start that succeeds on the next try, one in some thousands, with
// no sign of why; so a refused start is tried once more, and the refusal is written to the
// error stream with its code. False, with the system's error code in error, when both fail.
bool StartProgram(const std::string& program, const std::string& commandLine, void* environment,
                  const char* directory, PROCESS_INFORMATION& process, DWORD& error);
