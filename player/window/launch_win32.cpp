// LaunchButton: a button's action as PlanLaunch reads it, carried out through the shell, a
// message, another menu of the package or the no-action sound, then the finish rules.
#include <windows.h>
#include <mmsystem.h>

#include "Forms.h"
#include "ShellOutput.h"
#include "SoundOutput.h"
#include "TarselUtils.h"
#include "frmmenu.h"
#include "launch.h"
#include "launch_rules.h"
#include "launch_sound_rules.h"
#include "mdlfilebin.h"

bool LaunchBusy = false;
bool ClickSoundPlayed = false;
TProcessHandle LaunchedProcess;

namespace {

// Holds LaunchBusy for one launch and clears it however the launch ends. The paths that clear it
// before their last pump leave nothing for the end to do.
class LaunchScope {
public:
  LaunchScope() {
    LaunchBusy = true;
    ClickSoundPlayed = false;
  }
  ~LaunchScope() { LaunchBusy = false; }
  LaunchScope(const LaunchScope&) = delete;
  LaunchScope& operator=(const LaunchScope&) = delete;
};

void ShowLaunchMessage(const LaunchMessage& message) {
  MessageDialog(message.Text, message.Type, mbOKOnly, AppTitle, -1, 0);
}

// After the action: the player closes or minimises as the button says.
void Finish(const TOVButton& button, TfrmMenuCls* window) {
  Application->ProcessMessages();
  if (button.CloseAfter != 0) {
    window->SetVisible(false);
    Application->ProcessMessages();
    LaunchBusy = false;
    window->Timer2->SetInterval(200);
    Application->Terminate();
    return;
  }
  if (button.MinimizeAfter != 0) Application->Minimize();
  Application->ProcessMessages();
  LaunchBusy = false;
}

// Nothing that the shell knows opens the target: the menu named after its extension when the
// package holds one, else the no-viewer message. A target without "." has no such menu.
void NoViewer(TfrmMenuCls* window, std::string alternate, const std::string& action) {
  if (!alternate.empty() && IsInPackage(alternate)) {
    window->SetEnabled(false);
    window->SetEnabled(true);
    window->LoadMenu(alternate);
    Application->ProcessMessages();
    PlayChangeSound(alternate);
    return;
  }
  if (ShowNoViewerMessage) ShowLaunchMessage(NoViewerMessage(action));
}

// How a call of the shell ended for the launch.
enum class ShellResult { Started, CannotFind, NoAssociation };

// Hands the plan's target to the shell, then plays the click sound unless it has played. A
// process the shell started is kept in LaunchedProcess when the button waits for it, and
// closed otherwise.
ShellResult Execute(const LaunchPlan& plan, int32_t n, const std::string& menuName, const TOVButton& button,
                    TfrmMenuCls* window) {
  SHELLEXECUTEINFOA info = {};
  info.cbSize = sizeof info;
  info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
  info.hwnd = static_cast<HWND>(window->Handle());
  info.lpVerb = plan.Verb.c_str();
  info.lpFile = plan.Target.c_str();
  info.lpParameters = plan.Parameters.c_str();
  info.lpDirectory = plan.WorkingFolder.c_str();
  info.nShow = plan.ShowCommand;
  // A target longer than the shell takes gets its answer for a missing file without the call.
  bool started = false;
  if (!plan.TargetTooLong) started = ShellExecuteExOutput(&info) != FALSE;
  else info.hInstApp = reinterpret_cast<HINSTANCE>(static_cast<intptr_t>(SE_ERR_FNF));
  TProcessHandle process(info.hProcess);
  Application->ProcessMessages();
  PlayClickSound(menuName, n, plan.ClickMode);
  if (!started) {
    switch (ClassifyShellFailure(reinterpret_cast<intptr_t>(info.hInstApp))) {
      case ShellFailure::CannotFind: return ShellResult::CannotFind;
      case ShellFailure::NoAssociation: return ShellResult::NoAssociation;
      case ShellFailure::Ignored: break;
    }
  }
  if (button.WaitRestore == -1) {
    LaunchedProcess.Reset(process.Release());
    window->tmrARstr->SetInterval(300);
  } else {
    process.Close();
  }
  return ShellResult::Started;
}

}  // namespace

void LaunchButton(int32_t n, TfrmMenuCls* window) {
  Application->ProcessMessages();
  if (LaunchBusy) return;
  TOVMenu& menu = window->MenuRecord;
  // A number that the loaded menu lacks (a selection left from a larger menu) starts nothing.
  if (n < 0 || n > menu.ButtonCount) return;
  LaunchScope scope;
  TOVButton& button = menu.Buttons[n];
  // A menu load replaces the button's record, so what the messages name is taken now.
  const std::string action = button.Action;
  const std::string menuName = window->CurrentMenuName;

  LaunchRequest request;
  request.Action = button.Action;
  request.Parameters = button.Parameters;
  request.ShowState = button.ShowState;
  request.ViewerCheck = button.ViewerCheck;
  request.ProgramFolder = ProgramFolder;
  LaunchLookups lookups;
  lookups.FileExists = FileExistsAnyAttribute;
  lookups.PlayClickSound = [&menuName, n] { PlayClickSound(menuName, n, clickSynchronous); };
  lookups.FindMissingTarget = FindMissingTarget;
  lookups.CheckViewer = [n](std::string& target) { return CheckViewer(n, target); };
  lookups.FindDefaultBrowser = FindDefaultBrowser;
  lookups.FindAssociatedProgram = FindAssociatedProgram;
  const LaunchPlan plan = PlanLaunch(request, lookups);
  if (plan.ClearMinimizeAfter) button.MinimizeAfter = 0;
  if (plan.ClearWaitRestore) button.WaitRestore = 0;

  switch (plan.Kind) {
    case LaunchKind::NoAction: {
      const std::string sound = ProgramFolder + NoActionSoundFile;
      if (PlainFileExists(sound)) PlaySoundOutput(sound.c_str(), nullptr, SND_SYNC);
      return;
    }
    case LaunchKind::Message:
      PlayClickSound(menuName, n, clickSynchronous);
      ShowLaunchMessage(plan.Message);
      LaunchBusy = false;
      Finish(button, window);
      return;
    case LaunchKind::SubMenu: {
      PlayClickSound(menuName, n, clickSynchronous);
      std::string name = plan.MenuName;
      if (!IsInPackage(name)) {
        ShowLaunchMessage(MenuNotFoundMessage(name));
        return;
      }
      window->LoadMenu(name);
      LaunchBusy = false;
      Application->ProcessMessages();
      PlayChangeSound(name);
      return;
    }
    case LaunchKind::Empty:
      PlayClickSound(menuName, n, plan.ClickMode);
      Finish(button, window);
      return;
    case LaunchKind::NoViewer:
      NoViewer(window, plan.MenuName, action);
      return;
    case LaunchKind::HiddenCommand:
    case LaunchKind::ShellTarget:
      break;
  }

  switch (Execute(plan, n, menuName, button, window)) {
    case ShellResult::CannotFind:
      if (ShowCannotFindMessage) ShowLaunchMessage(CannotFindMessage(AppTitle, action));
      return;
    case ShellResult::NoAssociation:
      NoViewer(window, AlternateMenuName(plan.Target), action);
      return;
    case ShellResult::Started:
      Finish(button, window);
      return;
  }
}
