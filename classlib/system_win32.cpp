#include <windows.h>

#include "System.h"

std::string ParamStr(int index) {
  if (index == 0) {
    char path[MAX_PATH + 1] = {0};
    DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    return std::string(path, n);
  }
  return CommandLineArgument(GetCommandLineA(), index);
}

void Randomize() {
  LARGE_INTEGER counter;
  if (QueryPerformanceCounter(&counter)) RandSeed = static_cast<uint32_t>(counter.QuadPart);
  else RandSeed = GetTickCount();
}
