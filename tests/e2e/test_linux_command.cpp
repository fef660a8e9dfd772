// Linux programs started from a test under Wine: a shell line's output, errors and exit code
// come back, a line that runs too long is reported as not ended, and starting Linux programs
// leaves every handle of this process open.
#include <gtest/gtest.h>
#include <windows.h>

#include "linux_command.h"

namespace {

// Fills the stack below the caller's frame with a handle value, as the calls of a busy test leave
// handle values there: the value is then what a function called next finds in any variable that
// it leaves unset.
__attribute__((noinline)) void LeaveOnTheStack(HANDLE value) {
  volatile HANDLE slots[8192];
  for (volatile HANDLE& slot : slots) slot = value;
}

TEST(LinuxCommand, GivesWhatTheLineWroteAndItsExitCode) {
  struct Case {
    const char* line;
    DWORD waitMs;
    bool ended;
    int exitCode;
    const char* output;
    const char* errors;
  };
  const Case cases[] = {
      {"echo out; echo err >&2; exit 3", 15000, true, 3, "out\n", "err\n"},
      {"printf 'a b'; true", 15000, true, 0, "a b", ""},
      {"sleep 3; echo late", 300, false, -1, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const LinuxCommandResult result = RunLinuxCommand(c.line, c.waitMs);
    EXPECT_EQ(result.Ended, c.ended);
    EXPECT_EQ(result.ExitCode, c.exitCode);
    EXPECT_EQ(result.Output, c.output);
    EXPECT_EQ(result.Errors, c.errors);
  }
}

TEST(LinuxCommand, StartingLinuxProgramsLeavesThisProcessHandlesOpen) {
  HANDLE events[10];
  for (HANDLE& event : events) event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  for (HANDLE event : events) {
    LeaveOnTheStack(event);
    ASSERT_TRUE(StartLinuxProgram("/bin/true", {}));
    LeaveOnTheStack(event);
    const LinuxCommandResult result = RunLinuxCommand("true");
    ASSERT_TRUE(result.Succeeded()) << result;
    int closed = 0;
    for (HANDLE each : events) {
      DWORD flags = 0;
      if (!GetHandleInformation(each, &flags)) ++closed;
    }
    ASSERT_EQ(closed, 0) << "handles of this process were closed";
  }
  for (HANDLE event : events) CloseHandle(event);
}

}  // namespace
