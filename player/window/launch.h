// The button launcher: its state for the life of the program, LaunchButton, the click and change
// sounds, the launch settings that "err.txt" switches, and the routines that look further for a
// target or for the program that opens it.
#pragma once
#include <cstdint>
#include <string>

class TfrmMenuCls;

// A process handle that closes what it holds when it takes another, on Close and at its end.
class TProcessHandle {
public:
  TProcessHandle() = default;
  explicit TProcessHandle(void* handle) : handle_(handle) {}
  ~TProcessHandle() { Close(); }
  TProcessHandle(const TProcessHandle&) = delete;
  TProcessHandle& operator=(const TProcessHandle&) = delete;
  void* Get() const { return handle_; }
  void Reset(void* handle);
  // Gives the handle up without closing it.
  void* Release();
  void Close();

private:
  void* handle_ = nullptr;
};

extern bool LaunchBusy;                 // a launch is under way: every other launch is refused
extern bool ClickSoundPlayed;           // the click sound has played in the current launch
extern TProcessHandle LaunchedProcess;  // the program the menu waits for, polled by tmrARstr

extern bool ShowCannotFindMessage;  // tell the user when a button's target cannot be found
extern bool ShowNoViewerMessage;    // tell the user when no suitable viewer opens a target

// Carries out the action of button n (1 to the menu's ButtonCount) of the menu window. Pending
// messages are pumped inside it, and a launch asked for meanwhile starts nothing. It may load
// another menu, hide the window and end the application, minimise it, or start tmrARstr; an
// error ends the launch and passes on once LaunchBusy is clear.
void LaunchButton(int32_t n, TfrmMenuCls* window);

// Play modes of the click sound are clickSynchronous and clickAsynchronous (launch_rules.h).
// The click of button n in menu menuName: the first override file present, else the built-in
// click, then 100 message pumps. Nothing when it has played already in this launch.
void PlayClickSound(const std::string& menuName, int32_t n, int32_t mode);
// The change to menu menuName, synchronously: its override file, else the built-in change.
void PlayChangeSound(const std::string& menuName);

// True when a file of that name exists that is neither a folder nor hidden nor a system file.
bool PlainFileExists(const std::string& path);
// True when a file of that name exists, hidden and system files included; folders do not count.
bool FileExistsAnyAttribute(const std::string& path);

// Where a file that is not where the button says was found; the path itself when it was not.
std::string FindMissingTarget(const std::string& path);
// The full path of the program the shell opens web pages with, or empty when it names none.
std::string FindDefaultBrowser(const std::string& address);
// The full path of the program the shell associates with the file, or empty.
std::string FindAssociatedProgram(const std::string& file);
// True when the program that opens the target is the viewer that button n of the menu demands;
// the launch goes on with the target as the check leaves it.
bool CheckViewer(int32_t n, std::string& target);
