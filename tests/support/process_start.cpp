#include "process_start.h"

#include <cstdio>

bool StartProgram(const std::string& program, const std::string& commandLine, void* environment,
                  const char* directory, PROCESS_INFORMATION& process, DWORD& error) {
  for (int attempt = 1;; ++attempt) {
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    process = {};
    std::string line = commandLine;  // CreateProcessA may write into it
    if (CreateProcessA(program.c_str(), &line[0], nullptr, nullptr, FALSE, 0, environment, directory,
                       &startup, &process)) {
      error = 0;
      return true;
    }
    error = GetLastError();
    process = {};
    std::fprintf(stderr, "the system refused to start %s (error %lu, try %d of 2)\n", program.c_str(),
                 static_cast<unsigned long>(error), attempt);
    std::fflush(stderr);
    if (attempt == 2 || error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return false;
  }
}
