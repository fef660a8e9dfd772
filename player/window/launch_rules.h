// The launcher's action syntax and its messages, worked out without the shell: PlanLaunch reads
// a button's action and says what to do with it. What only the file system and the shell can
// answer comes in through LaunchLookups, so the same rules run in tests and under the fuzzer.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "Dialogs.h"

// What a button's action asks for.
enum class LaunchKind {
  HiddenCommand,  // "%NOPROC%" and a command: the shell runs it hidden
  NoAction,       // "*": the no-action sound when there is one, nothing else
  Message,        // "$" and a text: the text is shown, then the finish rules
  SubMenu,        // a ".mnu" name without a folder: that menu of the package is shown
  Empty,          // nothing is started: the click sound, then the finish rules
  ShellTarget,    // a program, document, folder, web or mail address for the shell
  NoViewer,       // the viewer check failed: the alternate menu, or the no-viewer message
};

// How the click sound plays.
constexpr int32_t clickSynchronous = 0, clickAsynchronous = 1;

// The longest path of a file or folder that the shell is asked about: the system's ANSI file calls
// take no path of MAX_PATH (260) characters or more, so a longer one names no file. Wine's
// find-executable and ShellExecuteEx overrun their buffers on paths of about 1,000 characters.
constexpr size_t kLongestPath = 259;
// The longest address (IsAddress) that the shell is handed. Measured with Wine's shell, which
// builds the command line of the program for a "mailto:" or web address in 1,024 characters: the
// 64-bit shell hands on up to 984 characters whole and overruns a buffer from 997, the 32-bit one
// hands on up to 983 and takes the player down from 984.
constexpr size_t kLongestAddress = 983;
// True when the shell can be handed the target: an address of at most kLongestAddress
// characters, anything else a path of at most kLongestPath.
bool ShellTakesTarget(const std::string& target);

// Show commands of the shell (the values of SW_HIDE, SW_SHOWNORMAL and SW_SHOWMAXIMIZED).
constexpr int32_t showHide = 0, showNormal = 1, showMaximized = 3;

// A message of the launcher: its text and its dialog type.
struct LaunchMessage {
  std::string Text;
  TMsgDlgType Type = mtInformation;
};

// The button's fields and the program folder that a launch starts from.
struct LaunchRequest {
  std::string Action;
  std::string Parameters;
  int32_t ShowState = 0;
  int32_t ViewerCheck = 0;
  std::string ProgramFolder;  // ends in "\"
};

// The answers of the file system and the shell for a shell target, asked in this order.
struct LaunchLookups {
  // True when a file (not a folder) of that name exists; hidden and system files count.
  std::function<bool(const std::string& path)> FileExists;
  // Plays the click sound synchronously; called just before the missing-file search.
  std::function<void()> PlayClickSound;
  std::function<std::string(const std::string& path)> FindMissingTarget;
  // Whether the program that opens the target will do; it may change the target.
  std::function<bool(std::string& target)> CheckViewer;
  std::function<std::string(const std::string& address)> FindDefaultBrowser;
  std::function<std::string(const std::string& file)> FindAssociatedProgram;
};

// What a launch does. Which fields count depends on Kind.
struct LaunchPlan {
  LaunchKind Kind = LaunchKind::Empty;
  // HiddenCommand and ShellTarget: what the shell gets.
  std::string Target;
  std::string Parameters;
  std::string Verb;
  std::string WorkingFolder;
  int32_t ShowCommand = showHide;
  // HiddenCommand and ShellTarget: the target is longer than the shell takes (ShellTakesTarget).
  // The shell is not asked, and the launch goes on as when it reports the file missing.
  bool TargetTooLong = false;
  // Message: what is shown.
  LaunchMessage Message;
  // SubMenu: the lower-cased menu name. NoViewer: the alternate menu, empty when there is none.
  std::string MenuName;
  int32_t ClickMode = clickSynchronous;
  // The button's MinimizeAfter and WaitRestore are cleared until the next menu load.
  bool ClearMinimizeAfter = false;
  bool ClearWaitRestore = false;
};

// Works out what the button's action asks for. Only an action for the shell calls the lookups;
// it ends as a ShellTarget, or as NoViewer when the viewer check fails.
LaunchPlan PlanLaunch(const LaunchRequest& request, const LaunchLookups& lookups);

// How a failed shell call goes on.
enum class ShellFailure {
  CannotFind,     // the file is missing: the cannot-find message, no finish rules
  NoAssociation,  // nothing opens it: the alternate menu or the no-viewer message
  Ignored,        // any other code: the launch goes on as after a success
};
// The way on after the shell failed with the code it left in hInstApp.
ShellFailure ClassifyShellFailure(intptr_t code);

// Every character 0xB6 (the pilcrow) becomes a carriage return.
std::string ParagraphToLineBreak(const std::string& text);
// Every "/" becomes "\".
std::string ConvertSlashes(const std::string& path);
// Every "%CD%" becomes the drive letter, the first character of programFolder (nothing when it
// is empty), found again from the start after each replacement.
std::string ReplaceDriveMarker(const std::string& text, const std::string& programFolder);
// The parameters as the shell gets them: wrapped in double quotes unless they are empty, begin
// with "\", "/", a space or "-", or the target begins with a double quote.
std::string QuoteParameters(const std::string& target, const std::string& parameters);
// The shell's show command for a button's ShowState.
int32_t ShowCommandFor(int32_t showState);
// The menu named after the target's extension (the text after its last "."), or empty when the
// target has no ".".
std::string AlternateMenuName(const std::string& target);

// The tests of the action syntax, on the target as the launch holds it at that point.
bool IsMenuName(const std::string& target);          // ends in ".mnu" (any case), no "/" or "\"
bool IsAddress(const std::string& target);           // http, www, mailto or ftp: not a file
bool IsWebAddress(const std::string& target);        // http, www or ftp
bool IsProgramDocument(const std::string& target);   // ends in "pdx" (any case)
bool IsMailAddress(const std::string& target);       // mailto
bool IsFolderTarget(const std::string& target);      // ends in "\"

// The launcher's messages.
LaunchMessage ActionMessage(const std::string& action);  // the text of a "$" action
LaunchMessage MenuNotFoundMessage(const std::string& menuName);
LaunchMessage CannotFindMessage(const std::string& appTitle, const std::string& action);
LaunchMessage NoViewerMessage(const std::string& action);
