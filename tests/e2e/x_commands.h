// Runs commands of the X side (xdotool) from a test that runs under Wine: Wine starts a Linux
// program named by its Z: path, but gives no handle to wait on, so the command writes its output
// and then a marker file, which the caller waits for.
#pragma once
#include <string>

struct XCommandResult {
  bool Ended = false;  // the marker appeared within the time allowed
  int ExitCode = -1;
  std::string Output;  // standard output
};

// Runs a shell command line on the X side (no double quotes in it) and waits up to waitMs.
XCommandResult RunXCommand(const std::string& command, unsigned waitMs = 15000);
// True when xdotool is installed where the X commands expect it.
bool XdotoolInstalled();
