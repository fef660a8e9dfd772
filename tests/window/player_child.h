// Runs the player for real in a child process: the test program copies itself, with a package
// appended, into a folder and starts the copy, which then runs as the player (child mode), does
// what a scenario asks and reports what it saw, one "name=value" line each.
#pragma once
#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

#include "Forms.h"
#include "child_process.h"
#include "package_writer.h"
#include "temp_folder.h"

// A scenario runs in the child after the player has started and before it ends. Its name is
// unique in the program: a run of a name taken twice fails. It reports one fact a line, under
// names other than those the runner writes (terminated, menu, cannotfind, noviewer, icon, visible,
// bigicon, smallicon, xicon, sound, error), since PlayerRun::Value reads the first line of a name.
using PlayerScenario = void (*)(std::ostream& report);
bool RegisterPlayerScenario(const char* name, PlayerScenario scenario);
#define PLAYER_SCENARIO(name)                                                          \
  static void name##Scenario(std::ostream& report);                                    \
  static const bool name##Registered = RegisterPlayerScenario(#name, name##Scenario);  \
  static void name##Scenario(std::ostream& report)

// In the child: pumps the player's messages until done() holds; false when ms milliseconds pass
// first. The messages are pumped at least once, however late the child runs.
template <class Done> bool PumpUntil(Done done, DWORD ms) {
  const DWORD start = GetTickCount();
  while (!done()) {
    Application->ProcessMessages();
    if (done()) return true;
    if (GetTickCount() - start > ms) return false;
    Sleep(5);
  }
  return true;
}

// In the child: the dialog (#32770) of this thread that is on the screen, or nullptr.
HWND ShownDialog();

// A hold for RunPlayer's dialogs that the scenario ends itself with AnswerNow once it has seen
// what it waits for while the dialog is open; the parent answers after the hold at the latest.
constexpr DWORD kHoldUntilAnswerNow = 15000;

// In the child: RunPlayer answers the dialog now instead of at the end of its hold.
void AnswerNow(HWND dialog);

// In the child: the sounds played so far, each named as PlayerRun::Sounds names it.
const std::vector<std::string>& PlayedSounds();

struct PlayerRun {
  ChildRun child;
  std::string result;  // the child's report
  // The value of the first "name=" line, or "" when there is none.
  std::string Value(const std::string& name) const;
  std::vector<std::string> Sounds() const;
};

// Writes this program with `package` appended as folder\Orvandel.exe (or just the program and
// four zero bytes when package is empty), runs it with the arguments and the scenario (may be
// empty), answers its dialogs (each once it has been open for holdMs) and reads its report.
// closeOnStart: the window is sent WM_CLOSE as Form_Load plays the start sound.
PlayerRun RunPlayer(const std::string& folder, const std::vector<pkgw::PackageEntry>& package,
                    const std::string& arguments, const std::string& scenario = "", DWORD holdMs = 0,
                    bool closeOnStart = false);
inline PlayerRun RunPlayer(const TempFolder& folder, const std::vector<pkgw::PackageEntry>& package,
                           const std::string& arguments, const std::string& scenario = "", DWORD holdMs = 0,
                           bool closeOnStart = false) {
  return RunPlayer(folder.Path(), package, arguments, scenario, holdMs, closeOnStart);
}
