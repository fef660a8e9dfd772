// Debug traces go to the operating system's debug-output channel.
#include <windows.h>

#include "TarselUtils.h"

void DebugTrace(const std::string& text, int32_t number) {
  OutputDebugStringA(DebugTraceLine(text, number).c_str());
}
