#include "bench_player.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

std::string BenchFolder(const std::string& name) {
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  const std::string folder = std::string(temp) + name + "\\";
  CreateDirectoryA(folder.c_str(), nullptr);
  return folder;
}

int RunBenchPlayer(const std::string& folder, const std::vector<pkgw::PackageEntry>& package,
                   const std::string& variable, const std::string& argument,
                   const std::vector<std::string>& otherFiles) {
  char own[MAX_PATH];
  GetModuleFileNameA(nullptr, own, MAX_PATH);
  pkgw::WriteFileBytes(folder + "player.exe", pkgw::AppendPackage(pkgw::ReadFileBytes(own), package));
  const std::string results = folder + "results.txt";
  const std::string setting = variable + "=" + argument + "|" + results;
  _putenv(setting.c_str());
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  std::string command = "\"" + folder + "player.exe\"";
  if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                      &process)) {
    std::fprintf(stderr, "the player copy did not start\n");
    return 1;
  }
  const bool ended = WaitForSingleObject(process.hProcess, 20 * 60 * 1000) == WAIT_OBJECT_0;
  if (!ended) TerminateProcess(process.hProcess, 1);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  std::ifstream in(results);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::fputs(text.c_str(), stdout);
  if (!ended) std::printf("the player did not end in time\n");
  in.close();
  std::vector<std::string> files = otherFiles;
  files.insert(files.end(), {"player.exe", "results.txt"});
  for (const std::string& name : files) DeleteFileA((folder + name).c_str());
  RemoveDirectoryA(folder.c_str());
  return ended ? 0 : 1;
}
