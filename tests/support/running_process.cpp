#include "running_process.h"

#include "process_start.h"

RunningProcess::RunningProcess(const std::string& program, const std::string& directory) {
  StartProgram(program, "\"" + program + "\"", nullptr, directory.empty() ? nullptr : directory.c_str(),
               process_, startError_);
}

RunningProcess::~RunningProcess() {
  if (!Started()) return;
  if (!Ended(0)) TerminateProcess(process_.hProcess, 99);
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

bool RunningProcess::Ended(DWORD waitMs) const {
  return WaitForSingleObject(process_.hProcess, waitMs) == WAIT_OBJECT_0;
}

std::string WritePlayer(const std::string& folder, const std::string& playerPath,
                        const std::vector<pkgw::PackageEntry>& package) {
  const std::string path = folder + "Orvandel.exe";
  pkgw::WriteFileBytes(path, pkgw::AppendPackage(pkgw::ReadFileBytes(playerPath), package));
  return path;
}
