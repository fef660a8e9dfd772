// Debug traces go to the operating system's debug-output channel.
#include <windows.h>

#include "TarselUtils.h"

namespace {
// The channel delivers a line to an attached debugger or to a debug-output viewer, which
// shares the "DBWIN_BUFFER" mapping; with neither it drops the line. Sending costs an
// exception and several system calls even then, and a loader sends thousands of lines, so a
// line nobody can receive is not sent. A viewer is looked for at most every 100 ms.
bool SomeoneReceives() {
  if (IsDebuggerPresent()) return true;
  static ULONGLONG lastLook = 0;
  static bool viewer = false;
  const ULONGLONG now = GetTickCount64();
  if (lastLook == 0 || now - lastLook >= 100) {
    lastLook = now;
    HANDLE buffer = OpenFileMappingA(FILE_MAP_READ, FALSE, "DBWIN_BUFFER");
    viewer = buffer != nullptr;
    if (buffer) CloseHandle(buffer);
  }
  return viewer;
}
}  // namespace

void DebugTrace(const std::string& text, int32_t number) {
  if (SomeoneReceives()) OutputDebugStringA(DebugTraceLine(text, number).c_str());
}
