// Debug traces go to the operating system's debug-output channel.
#include <windows.h>

#include "TarselUtils.h"

void DebugTrace(const std::string& text, int32_t number) {
  const std::string line = "**** " + (text.empty() ? std::to_string(number) : text) + " **** ";
  OutputDebugStringA(line.c_str());
}
