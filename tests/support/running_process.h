// A program that a test starts and watches from outside while it runs: the real player or the
// install menu. One still running when this ends is terminated.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "package_writer.h"

class RunningProcess {
public:
  // Starts program, without arguments, in directory (empty: this process's own).
  explicit RunningProcess(const std::string& program, const std::string& directory = "");
  ~RunningProcess();
  RunningProcess(const RunningProcess&) = delete;
  RunningProcess& operator=(const RunningProcess&) = delete;

  bool Started() const { return process_.hProcess != nullptr; }
  // The system's error code when the program did not start, else 0.
  DWORD StartError() const { return startError_; }
  DWORD Id() const { return process_.dwProcessId; }
  // True when the program has ended, waiting up to waitMs for it.
  bool Ended(DWORD waitMs) const;

private:
  PROCESS_INFORMATION process_{};
  DWORD startError_ = 0;
};

// Writes the player program at playerPath with the package appended as folder\Orvandel.exe
// (folder ends in "\") and gives that file's path.
std::string WritePlayer(const std::string& folder, const std::string& playerPath,
                        const std::vector<pkgw::PackageEntry>& package);
