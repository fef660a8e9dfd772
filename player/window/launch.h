// The button launcher: its state for the life of the program, LaunchButton, the click and change
// sounds, the launch settings that "err.txt" switches, and the routines that look further for a
// target or for the program that opens it.
#pragma once
#include <cstdint>
#include <string>

#include "viewer_rules.h"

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
// A name holding "*" or "?" names no file, in this test and the next.
bool PlainFileExists(const std::string& path);
// True when a file of that name exists, hidden and system files included; folders do not count.
bool FileExistsAnyAttribute(const std::string& path);

// Set by the search window's Cancel button; each SearchTree clears it at its start.
extern bool SearchCancelled;
// Where a missing target's file is: beside the player, in the target's folders on the player's
// drive, in the target's parent folders, below the player's folder, and at last anywhere on the
// player's drive. The path found; the lower-cased file name alone when the user cancelled the
// whole-drive search; the path unchanged when nothing was found, at once, without a search, for
// a name that no file can have (NoFileCanHaveName), and without the tree searches for one that
// no listing gives (NoListedEntryHasName).
std::string FindMissingTarget(const std::string& path);
// Searches breadth-first from start (ending in "\") for a file or folder whose lower-cased name
// is name. The entry's path when found; "-1" when every folder was searched; name alone when the
// user cancelled. A whole-drive search shows the search window from its 21st folder on.
std::string SearchTree(const std::string& name, bool wholeDrive, const std::string& start);

// The full path of the program the shell opens web pages with, or empty when it names none.
// The address is asked about when it names an existing entry; otherwise a ".htm" page of the
// folders of BrowserProbeFolders, the probe page kBrowserProbeFile written for the last one
// and deleted before returning. When the probe page cannot be written the result is empty.
std::string FindDefaultBrowser(const std::string& address);
// The full path of the program the shell associates with the file, or empty.
std::string FindAssociatedProgram(const std::string& file);
// True when the shell names a program for the file, looked for in folder (empty: the current
// folder); program is then its full path. A file or folder longer than kLongestPath has none.
bool FindExecutableIn(const std::string& file, const std::string& folder, std::string& program);

// True when the program that opens the target is the viewer that button n of the menu demands
// (its ViewerName, ViewerVersion and CompareMode). The target is lower-cased; a file target is
// cut to its file name, which the shell looks for in the target's folder. The launch goes on
// with the target as the check leaves it.
bool CheckViewer(int32_t n, std::string& target);
// The same check against the demand given.
bool CheckViewer(const ViewerDemand& demand, std::string& target);
