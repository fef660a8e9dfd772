// The button launcher inside the player on fixture menus: what reaches the shell (through the
// recorder), the messages, the click sound's moment and mode, the finish rules and the process
// handles; menu switches; real launches of a small probe program; launches refused during a
// launch; and action texts that no menu should hold.
#include <gtest/gtest.h>
#include <windows.h>
#include <mmsystem.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "DateUtils.h"
#include "Forms.h"
#include "SoundOutput.h"
#include "SysUtils.h"
#include "dialog_box.h"
#include "frmmenu.h"
#include "input_steps.h"
#include "launch.h"
#include "launch_rules.h"
#include "mdlfilebin.h"
#include "menu_writer.h"
#include "player_child.h"
#include "search_windows.h"
#include "test_drive.h"
#include "shell_recorder.h"

namespace {

using pkgw::Menu;
using pkgw::MenuButton;
using pkgw::Package;

MenuButton Button(const std::string& action, const std::string& parameters = "") {
  MenuButton button;
  button.action = action;
  button.parameters = parameters;
  return button;
}

Menu ButtonMenu(const std::string& title, const std::vector<MenuButton>& buttons) {
  Menu menu;
  menu.title = title;
  menu.animInterval = 0;
  menu.buttons = buttons;
  menu.pictures = {pkgw::Picture(0, 0, 0, pkgw::SolidPixels(120, 80, 0x00203040))};
  return menu;
}

void Touch(const std::string& path) { std::ofstream(path) << "x"; }

// Switches a timer's own ticks off while it lives: a tick keeps its phase and can land in any
// pump of a step, so a step whose outcome depends on when one comes fires the ticks it needs
// itself. The interval still shows whether the program started or stopped the timer.
class TimerTicksOff {
public:
  explicit TimerTicksOff(TTimer& timer) : timer_(timer) { timer_.SetEnabled(false); }
  ~TimerTicksOff() { timer_.SetEnabled(true); }
  TimerTicksOff(const TimerTicksOff&) = delete;
  TimerTicksOff& operator=(const TimerTicksOff&) = delete;

private:
  TTimer& timer_;
};

const UINT kPostedTick = WM_APP + 1;  // wParam: the TTimer to fire

LRESULT CALLBACK FirePostedTick(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != kPostedTick) return DefWindowProcA(window, message, wParam, lParam);
  reinterpret_cast<TTimer*>(wParam)->Fire();
  return 0;
}

// Posts a tick of the timer: the next message pump fires it, as it would dispatch a WM_TIMER,
// but in the pump that the test chooses.
void PostTick(TTimer& timer) {
  static const HWND window = [] {
    WNDCLASSA type = {};
    type.lpfnWndProc = FirePostedTick;
    type.hInstance = GetModuleHandleA(nullptr);
    type.lpszClassName = "OrvTestPostedTick";
    RegisterClassA(&type);
    return CreateWindowExA(0, type.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, type.hInstance, nullptr);
  }();
  PostMessageA(window, kPostedTick, reinterpret_cast<WPARAM>(&timer), 0);
}

bool OwnedByForm(TComponent* component) {
  const std::vector<TComponent*>& owned = frmMenuCls->Components();
  return std::find(owned.begin(), owned.end(), component) != owned.end();
}

// In the child: what one launch did, in order: the sounds played and the shell's calls.
class LaunchEvents {
public:
  explicit LaunchEvents(ShellRecorder& shell) : shell_(shell), seen_(PlayedSounds().size()) {
    shell_.OnCall = [this](const ShellCall& call) {
      TakeSounds();
      events_.push_back("shell:" + ShellRecorder::Describe(call));
    };
  }
  ~LaunchEvents() { shell_.OnCall = nullptr; }
  std::string Text() {
    TakeSounds();
    std::string text;
    for (const std::string& event : events_) text += (text.empty() ? "" : ";") + event;
    return text;
  }

private:
  void TakeSounds() {
    while (seen_ < PlayedSounds().size()) events_.push_back(PlayedSounds()[seen_++]);
  }
  ShellRecorder& shell_;
  size_t seen_;
  std::vector<std::string> events_;
};

// A button's description tells the recorder how to answer its launch: a failure code, "p" for
// a success that gives a process, nothing for a success without one.
ShellAnswer AnswerFor(const std::string& description) {
  ShellAnswer answer;
  if (description == "p") answer.GiveProcess = true;
  else if (!description.empty()) answer.Succeed = false, answer.Code = std::stoi(description);
  return answer;
}

PLAYER_SCENARIO(LaunchEveryButton) {
  TfrmMenuCls& form = *frmMenuCls;
  HWND window = static_cast<HWND>(form.Handle());
  ShellRecorder shell;
  // Each row reads the state as its launch leaves it: a poll in the launch's pumps would
  // restore a wait that has no process to wait for.
  TimerTicksOff restorePollsOff(*form.tmrARstr);
  bool callsAsExpected = true;
  for (int32_t n = 1; n <= form.MenuRecord.ButtonCount; ++n) {
    TOVButton& button = form.MenuRecord.Buttons[n];
    shell.Answers = {AnswerFor(button.Description)};
    const size_t callsBefore = shell.Calls.size();
    HANDLE heldBefore = static_cast<HANDLE>(LaunchedProcess.Get());
    LaunchEvents events(shell);
    // Each tree search clears the cancel flag as it starts.
    SearchCancelled = true;
    SearchWindowCount searchWindows;
    LaunchButton(n, &form);
    report << "search" << n << "=walked:" << !SearchCancelled << ",windows:" << searchWindows.Made() << "\n";
    // Whether a handle is open is asked at once: once closed, its value may come back for
    // another object.
    std::string given = "-", previous = heldBefore ? (ShellRecorder::HandleOpen(heldBefore) ? "1" : "0") : "-";
    for (size_t k = callsBefore; k < shell.Calls.size(); ++k) {
      const ShellCall& call = shell.Calls[k];
      callsAsExpected = callsAsExpected && call.Size == sizeof(SHELLEXECUTEINFOA) && call.Mask == 0x440 &&
                        call.Window == window;
      if (call.Process) given = ShellRecorder::HandleOpen(call.Process) ? "1" : "0";
      if (call.Process && LaunchedProcess.Get() == call.Process) given += " held";
    }
    report << "launch" << n << "=" << events.Text() << "\n"
           << "state" << n << "=min:" << IsIconic(window) << ",wait:" << button.WaitRestore
           << ",minflag:" << button.MinimizeAfter << ",busy:" << LaunchBusy << ",ar:" << form.tmrARstr->Interval()
           << ",held:" << (LaunchedProcess.Get() ? "some" : "none") << ",given:" << given
           << ",previous:" << previous << "\n";
    // Each row starts from a restored window and a stopped wait.
    form.tmrARstr->SetInterval(0);
    Application->Restore();
    Application->ProcessMessages();
  }
  report << "calls=" << (callsAsExpected ? "as expected" : "NOT as expected") << "\n";
}

TEST(Launcher, HandsEachKindOfTargetToTheShellAndFinishesAsTheButtonSays) {
  // A drive of the test's own: the missing file's search walks only this folder's drive.
  TestDrive drive;
  ASSERT_FALSE(drive.Root().empty());
  const std::string folder = drive.MakeFolder("Menu");
  const std::string p = folder, d = p.substr(0, 1);
  // A web address goes to the default browser with the address as its parameter, or to the
  // shell as the file to open when no browser is found.
  const std::string web = "http://example.com/a b", browser = FindDefaultBrowser(web);
  const std::string webCall = browser.empty() ? "shell:open|" + web + "|||3;" : "shell:open|" + browser + "|\"" + web + "\"||3;";
  Touch(p + "probe.exe");
  Touch(p + "doc.xyz");
  drive.MakeFolder("Menu\\docs");
  Touch(p + "docs\\a.txt");
  // More folders than a whole-drive search takes before it shows its window.
  for (int i = 0; i < 25; ++i) drive.MakeFolder("shelf\\" + std::to_string(i));
  const std::string walkedDrive = "walked:1,windows:1";
  struct Row {
    std::string action, parameters;
    int32_t showState, waitRestore, minimizeAfter;
    std::string answer;  // see AnswerFor
    std::string events;
    std::string state;   // min, wait, minflag, busy, ar, held, given, previous
    // Whether a tree search ran, and the search windows it showed.
    std::string search = "walked:0,windows:0";
  };
  const std::string click = "builtin:click sync";
  std::string longName;  // no file has a name this long: the shell is not asked
  while (longName.size() <= MAX_PATH) longName += "long name ";
  // A listed entry's name has at most MAX_PATH - 1 characters: the drive is walked for the
  // longest, and not for one more. Neither fits in a path that the shell takes. In words, so
  // that the message wraps within the screen.
  const auto nameOf = [](size_t length) {
    std::string name;
    while (name.size() < length) name += "name ";
    name.resize(length);
    name.back() = 'x';
    return name;
  };
  const std::string longestListedName = nameOf(MAX_PATH - 1), unlistedName = nameOf(MAX_PATH);
  std::string mail = "mailto:someone@example.com?subject=A long letter&body=";  // a mail address of 330
  while (mail.size() < 330) mail += "Line of the letter. ";
  mail.resize(330);
  std::vector<Row> rows = {
      {"%probe.exe", "a b", 0, 0, 0, "p", "shell:open|" + p + "probe.exe|\"a b\"|" + p + "|1;" + click,
       "min:0,wait:0,minflag:0,busy:0,ar:0,held:none,given:0,previous:-"},
      {"%NOPROC%%CD%:\\tools\\run.bat", "x", 0, 0, 0, "", "shell:open|" + d + ":\\tools\\run.bat||" + d + ":\\tools\\|0;" + click,
       "min:0,wait:0,minflag:0,busy:0,ar:0,held:none,given:-,previous:-"},
      {web, "p", 1, 0, 0, "", webCall + click,
       "min:0,wait:0,minflag:0,busy:0,ar:0,held:none,given:-,previous:-"},
      {"mailto:someone@example.com", "", -1, -1, 0, "", "shell:open|mailto:someone@example.com|||3;" + click,
       "min:0,wait:0,minflag:0,busy:0,ar:0,held:none,given:-,previous:-"},
      {"%docs/", "", 2, -1, 0, "", "shell:explore|" + p + "docs\\||" + p + "docs\\|0;" + click,
       "min:0,wait:0,minflag:0,busy:0,ar:0,held:none,given:-,previous:-"},
      {"\\tools\\go.exe", "-q", 0, 0, 0, "", click + ";shell:open|" + d + ":\\tools\\go.exe|-q|" + d + ":\\tools\\|1",
       "min:0,wait:0,minflag:0,busy:0,ar:0,held:none,given:-,previous:-", walkedDrive},
      {"$Line one\xB6Line two", "", 0, 0, -1, "", click, "min:1,wait:0,minflag:-1,busy:0,ar:0,held:none,given:-,previous:-"},
      {"", "", 0, 0, -1, "", "builtin:click async", "min:1,wait:0,minflag:-1,busy:0,ar:0,held:none,given:-,previous:-"},
      {"*", "", 0, 0, -1, "", "", "min:0,wait:0,minflag:-1,busy:0,ar:0,held:none,given:-,previous:-"},
      {"Sub.MNU", "", 0, -1, -1, "", click, "min:0,wait:0,minflag:0,busy:0,ar:0,held:none,given:-,previous:-"},
      {"%gone.exe", "", 0, 0, -1, "2", click + ";shell:open|" + p + "gone.exe||" + p + "|1",
       "min:0,wait:0,minflag:-1,busy:0,ar:0,held:none,given:-,previous:-", walkedDrive},
      {"%doc.xyz", "", 0, 0, -1, "31", "shell:open|" + p + "doc.xyz||" + p + "|1;" + click,
       "min:0,wait:0,minflag:-1,busy:0,ar:0,held:none,given:-,previous:-"},
      {"%broken\\x.exe", "", 0, 0, -1, "3", click + ";shell:open|" + p + "broken\\x.exe||" + p + "broken\\|1",
       "min:1,wait:0,minflag:-1,busy:0,ar:0,held:none,given:-,previous:-", walkedDrive},
      {"%" + longName, "", 0, 0, -1, "", click, "min:0,wait:0,minflag:-1,busy:0,ar:0,held:none,given:-,previous:-"},
      {"\\" + unlistedName, "", 0, 0, -1, "", click,
       "min:0,wait:0,minflag:-1,busy:0,ar:0,held:none,given:-,previous:-"},
      {"\\" + longestListedName, "", 0, 0, -1, "", click,
       "min:0,wait:0,minflag:-1,busy:0,ar:0,held:none,given:-,previous:-", walkedDrive},
      {"%probe.exe", "", 0, -1, 0, "p", "shell:open|" + p + "probe.exe||" + p + "|1;" + click,
       "min:0,wait:-1,minflag:0,busy:0,ar:300,held:some,given:1 held,previous:-"},
      {"%probe.exe", "", 0, -1, 0, "p", "shell:open|" + p + "probe.exe||" + p + "|1;" + click,
       "min:0,wait:-1,minflag:0,busy:0,ar:300,held:some,given:1 held,previous:0"},
      {"%probe.exe", "", 0, -1, 0, "", "shell:open|" + p + "probe.exe||" + p + "|1;" + click,
       "min:0,wait:-1,minflag:0,busy:0,ar:300,held:none,given:-,previous:0"},
      // An address is no file name: longer than MAX_PATH, it still reaches the shell.
      {mail, "", 0, -1, -1, "", "shell:open|" + mail + "|||1;" + click,
       "min:1,wait:0,minflag:-1,busy:0,ar:0,held:none,given:-,previous:-"},
  };
  // Names that no file can have: missing, and no search could find them. A wildcard among them,
  // although "a.txt" matches it.
  const std::vector<std::string> namesOfNoFile = {"*.txt", ".", "..", "a<b.exe", "a>b.exe", "a\"b.exe",
                                                  "a|b.exe", "a\x01" "b.exe", "a\x1F" "b.exe"};
  for (const std::string& name : namesOfNoFile)
    rows.push_back({"%docs\\" + name, "", 0, 0, -1, "2",
                    click + ";shell:open|" + p + "docs\\" + name + "||" + p + "docs\\|1",
                    "min:0,wait:0,minflag:-1,busy:0,ar:0,held:none,given:-,previous:-"});
  std::vector<MenuButton> buttons;
  for (const Row& row : rows) {
    MenuButton button = Button(row.action, row.parameters);
    button.showState = row.showState;
    button.waitRestore = row.waitRestore;
    button.minimizeAfter = row.minimizeAfter;
    button.description = row.answer;
    buttons.push_back(button);
  }
  PlayerRun run = RunPlayer(folder, Package({{"main.mnu", ButtonMenu("Main", buttons)}}), "", "LaunchEveryButton");
  EXPECT_EQ(run.Value("error"), "");
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    EXPECT_EQ(run.Value("launch" + n), rows[i].events) << "button " << n << ": " << rows[i].action;
    EXPECT_EQ(run.Value("state" + n), rows[i].state) << "button " << n << ": " << rows[i].action;
    EXPECT_EQ(run.Value("search" + n), rows[i].search) << "button " << n << ": " << rows[i].action;
  }
  EXPECT_EQ(run.Value("calls"), "as expected") << "cbSize, fMask and the window of every call";

  struct Message {
    DialogIcon icon;
    std::string text;
  };
  std::vector<Message> messages = {
      {DialogIcon::Information, "Line one\rLine two"},
      {DialogIcon::Warning, "Could not find menu:\rsub.mnu"},
      {DialogIcon::Information, "Orvandel cannot find the specified file:\r\r%gone.exe"},
      {DialogIcon::Warning,
       "You do not appear to have a suitable viewer (or version) able to open the file:\r\n\r\n%doc.xyz"},
      {DialogIcon::Information, "Orvandel cannot find the specified file:\r\r%" + longName},
      {DialogIcon::Information, "Orvandel cannot find the specified file:\r\r\\" + unlistedName},
      {DialogIcon::Information, "Orvandel cannot find the specified file:\r\r\\" + longestListedName}};
  for (const std::string& name : namesOfNoFile)
    messages.push_back({DialogIcon::Information, "Orvandel cannot find the specified file:\r\r%docs\\" + name});
  ASSERT_EQ(run.child.Dialogs.size(), messages.size()) << run.result;
  for (size_t i = 0; i < messages.size(); ++i) {
    EXPECT_EQ(run.child.Dialogs[i].Icon, messages[i].icon) << i;
    EXPECT_EQ(run.child.Dialogs[i].Text, messages[i].text) << i;
    EXPECT_EQ(run.child.Dialogs[i].Caption, "Orvandel") << i;
    ASSERT_EQ(run.child.Dialogs[i].Buttons.size(), 1u) << i;
    EXPECT_EQ(run.child.Dialogs[i].Buttons[0].Id, IDOK) << i;
  }
}

PLAYER_SCENARIO(LauncherSwitchesMenus) {
  TfrmMenuCls& form = *frmMenuCls;
  HWND window = static_cast<HWND>(form.Handle());
  ShellRecorder shell;
  // A click on a text or Windows button launches from Timer5, once its event has returned.
  TControl* clicked = form.MenuRecord.Buttons[1].WinBtn;
  {
    LaunchEvents events(shell);
    form.PendingLaunch = 1;
    form.Timer5->SetInterval(10);
    const bool ticked = PumpUntil([&] { return form.CurrentMenuName == "sub.mnu"; }, 10000);
    report << "timer5=" << ticked << "," << form.Timer5->Interval() << "," << events.Text() << "\n"
           << "switched=" << form.MenuRecord.Title << "," << form.MenuRecord.ButtonCount << ",min:" << IsIconic(window)
           << ",busy:" << LaunchBusy << "\n";
  }
  report << "old control before idle=" << OwnedByForm(clicked) << "\n";
  Application->DoIdle();
  report << "old control after idle=" << OwnedByForm(clicked) << "\n";

  LaunchButton(1, &form);
  report << "back=" << form.CurrentMenuName << "\n";
  // The shell knows nothing that opens "doc.xyz": the package's "xyz.mnu" shows in its place.
  {
    shell.Answers = {ShellAnswer{false, 31}};
    LaunchEvents events(shell);
    LaunchButton(2, &form);
    report << "alternate=" << form.CurrentMenuName << "," << IsWindowEnabled(window) << "," << events.Text() << "\n";
  }
  // Without a "." in the target there is no alternate menu: the no-viewer message.
  form.LoadMenu("main.mnu");
  shell.Answers = {ShellAnswer{false, 31}};
  LaunchButton(3, &form);
  report << "noalternate=" << form.CurrentMenuName << "\n";
}

TEST(Launcher, SwitchesToSubMenusAndAlternateMenusAndFreesTheOldControlsWhenIdle) {
  TempFolder folder;
  const std::string p = folder.Path();
  Touch(p + "doc.xyz");
  MenuButton sub = Button("Sub.mnu");
  sub.kind = 1;
  sub.minimizeAfter = pkgw::On;
  sub.closeAfter = pkgw::On;
  sub.waitRestore = pkgw::On;
  Menu main = ButtonMenu("Main", {sub, Button("%doc.xyz"), Button("%doc")});
  Menu subMenu = ButtonMenu("Sub", {Button("MAIN.mnu")});
  PlayerRun run = RunPlayer(
      folder, Package({{"main.mnu", main}, {"sub.mnu", subMenu}, {"xyz.mnu", ButtonMenu("Xyz", {})}}), "",
      "LauncherSwitchesMenus");
  EXPECT_EQ(run.Value("error"), "");
  EXPECT_EQ(run.Value("timer5"), "1,0,builtin:click sync;builtin:change sync") << run.result;
  EXPECT_EQ(run.Value("switched"), "Sub,1,min:0,busy:0") << "a sub-menu launch neither closes nor minimises";
  EXPECT_EQ(run.Value("old control before idle"), "1") << "the clicked control lives until the application is idle";
  EXPECT_EQ(run.Value("old control after idle"), "0");
  EXPECT_EQ(run.Value("back"), "main.mnu");
  EXPECT_EQ(run.Value("alternate"), "xyz.mnu,1,shell:open|" + p + "doc.xyz||" + p + "|1;builtin:click sync;builtin:change sync");
  EXPECT_EQ(run.Value("noalternate"), "main.mnu");
  ASSERT_EQ(run.child.Dialogs.size(), 1u) << run.result;
  EXPECT_EQ(run.child.Dialogs[0].Icon, DialogIcon::Warning);
  EXPECT_EQ(run.child.Dialogs[0].Text,
            "You do not appear to have a suitable viewer (or version) able to open the file:\r\n\r\n%doc");
  EXPECT_EQ(run.Value("terminated"), "0");
}

PLAYER_SCENARIO(LaunchSounds) {
  TfrmMenuCls& form = *frmMenuCls;
  const std::string p = ProgramFolder;
  auto played = [](size_t from) {
    std::string text;
    for (size_t k = from; k < PlayedSounds().size(); ++k) text += (text.empty() ? "" : ";") + PlayedSounds()[k];
    return text;
  };
  // The empty action of button 3 asks for the click without waiting.
  std::string clicks;
  auto click = [&] {
    const size_t from = PlayedSounds().size();
    LaunchButton(3, &form);
    clicks += played(from) + "|";
  };
  for (const char* name : {"mainc3.wav", "click3.wav", "click.wav"}) Touch(p + name);
  click();
  DeleteFileA((p + "mainc3.wav").c_str());
  click();
  DeleteFileA((p + "click3.wav").c_str());
  click();
  SetFileAttributesA((p + "click.wav").c_str(), FILE_ATTRIBUTE_HIDDEN);
  click();
  SetFileAttributesA((p + "click.wav").c_str(), FILE_ATTRIBUTE_SYSTEM);
  click();
  SetFileAttributesA((p + "click.wav").c_str(), FILE_ATTRIBUTE_NORMAL);
  DeleteFileA((p + "click.wav").c_str());
  CreateDirectoryA((p + "click.wav").c_str(), nullptr);
  click();
  report << "clicks=" << clicks << "\n";

  // Button numbers in decimal; a menu name without "." has an empty base name.
  Touch(p + "mainc12.wav");
  Touch(p + "c5.wav");
  size_t from = PlayedSounds().size();
  ClickSoundPlayed = false;
  PlayClickSound("main.mnu", 12, clickSynchronous);
  ClickSoundPlayed = false;
  PlayClickSound("menu", 5, clickSynchronous);
  PlayClickSound("menu", 5, clickSynchronous);  // played already in this launch
  report << "named=" << played(from) << "\n";

  std::string changes;
  for (const char* name : {"sub.wav", "change.wav"}) Touch(p + name);
  for (const char* remove : {"sub.wav", "change.wav", ""}) {
    from = PlayedSounds().size();
    PlayChangeSound("sub.mnu");
    PlayChangeSound("sub.mnu");  // every call plays
    changes += played(from) + "|";
    if (*remove) DeleteFileA((p + remove).c_str());
  }
  report << "changes=" << changes << "\n";

  // "*": the no-action sound when it lies beside the program, and nothing else.
  from = PlayedSounds().size();
  LaunchButton(4, &form);
  Touch(p + "noaction.wav");
  LaunchButton(4, &form);
  SetFileAttributesA((p + "noaction.wav").c_str(), FILE_ATTRIBUTE_HIDDEN);
  LaunchButton(4, &form);
  report << "noaction=" << played(from) << "\n";
}

TEST(LaunchSoundFiles, OverrideFilesInTheirOrderThenTheBuiltInSounds) {
  TempFolder folder;
  Menu main = ButtonMenu("Main", {Button("x"), Button("x"), Button(""), Button("*")});
  PlayerRun run = RunPlayer(folder, Package({{"main.mnu", main}}), "", "LaunchSounds");
  EXPECT_EQ(run.Value("error"), "");
  EXPECT_EQ(run.Value("clicks"),
            "file:mainc3.wav async|file:click3.wav async|file:click.wav async|builtin:click async|"
            "builtin:click async|builtin:click async|")
      << "per menu and button, per button, for all menus; hidden, system and folders do not count";
  EXPECT_EQ(run.Value("named"), "file:mainc12.wav sync;file:c5.wav sync") << "the second click of a launch is dropped";
  EXPECT_EQ(run.Value("changes"),
            "file:sub.wav sync;file:sub.wav sync|file:change.wav sync;file:change.wav sync|"
            "builtin:change sync;builtin:change sync|");
  EXPECT_EQ(run.Value("noaction"), "file:noaction.wav sync") << "no click sound, and a hidden file does not count";
}

PLAYER_SCENARIO(WildcardSoundNames) {
  // Menu names of a package whose override files would hold wildcards; files they would match.
  Touch(ProgramFolder + "wx.wav");
  Touch(ProgramFolder + "wxc1.wav");
  const size_t from = PlayedSounds().size();
  PlayChangeSound("w*.mnu");
  ClickSoundPlayed = false;
  PlayClickSound("w?.mnu", 1, clickSynchronous);
  report << "change=" << PlayedSounds().at(from) << "\n"
         << "click=" << PlayedSounds().at(from + 1) << "\n";
}

TEST(LaunchSoundFiles, ANameWithAWildcardNamesNoOverrideFile) {
  TempFolder folder;
  PlayerRun run = RunPlayer(folder, Package({{"main.mnu", ButtonMenu("Main", {})}}), "", "WildcardSoundNames");
  EXPECT_EQ(run.Value("error"), "");
  EXPECT_EQ(run.Value("change"), "builtin:change sync");
  EXPECT_EQ(run.Value("click"), "builtin:click sync");
}

PLAYER_SCENARIO(Marquee) {
  TfrmMenuCls& form = *frmMenuCls;
  HWND window = static_cast<HWND>(form.Handle());
  auto caption = [window] {
    char text[64] = {};
    GetWindowTextA(window, text, sizeof text);
    return std::string(text);
  };
  report << "timer4=" << form.Timer4->Interval() << "\n";
  const bool ticks = PumpUntil([&] { return caption() != "Abcd"; }, 10000);
  report << "ticks by itself=" << ticks << "\n";
  // From the position the window starts with, ten steps by hand; a tick of its own could land
  // in the pumps of each step and of the loads.
  TimerTicksOff marqueeTicksOff(*form.Timer4);
  form.MarqueePos = 0;
  std::string rotations;
  bool titleFollows = true;
  for (int step = 0; step < 10; ++step) {
    form.Timer4_Timer(nullptr);
    rotations += "[" + caption() + "]";
    titleFollows = titleFollows && Application->Title == caption() && form.MarqueeText == caption();
  }
  report << "rotations=" << rotations << "\n"
         << "title follows=" << titleFollows << "\n";
  // The position survives a load; beyond the new title's length the next step starts again.
  form.MarqueePos = 8;
  form.LoadMenu("two.mnu");
  form.Timer4_Timer(nullptr);
  report << "after load=[" << caption() << "]," << form.MarqueePos << "," << form.Timer4->Interval() << "\n";
  form.LoadMenu("still.mnu");
  report << "still=" << form.Timer4->Interval() << ",[" << caption() << "]\n";

  form.MenuRecord.lblClock->SetCaption("");
  form.MenuRecord.lblDate->SetCaption("");
  const std::string before = CurrentLongTimeText();
  form.Timer1_Timer(nullptr);
  const std::string clock = form.MenuRecord.lblClock->Caption();
  report << "clock=" << (clock == before || clock == CurrentLongTimeText()) << ","
         << (form.MenuRecord.lblDate->Caption() == CurrentShortDateText()) << "," << form.Timer1->Interval() << "\n";
}

TEST(WindowTimers, TheMarqueeRotatesTheTitleOnTheWindowAndTheApplicationAndTheClockTicks) {
  TempFolder folder;
  Menu scrolling = ButtonMenu("Abcd", {});
  scrolling.scrollTitle = pkgw::On;
  Menu two = ButtonMenu("Ab", {});
  two.scrollTitle = pkgw::On;
  PlayerRun run = RunPlayer(
      folder, Package({{"main.mnu", scrolling}, {"two.mnu", two}, {"still.mnu", ButtonMenu("Still", {})}}), "",
      "Marquee");
  EXPECT_EQ(run.Value("error"), "");
  EXPECT_EQ(run.Value("timer4"), "160");
  EXPECT_EQ(run.Value("ticks by itself"), "1");
  EXPECT_EQ(run.Value("rotations"),
            "[Abcd     ][bcd     A][cd     Ab][d     Abc][     Abcd][    Abcd ][   Abcd  ][  Abcd   ][ Abcd    ]"
            "[Abcd     ]");
  EXPECT_EQ(run.Value("title follows"), "1") << "the caption, the application's title and MarqueeText agree";
  EXPECT_EQ(run.Value("after load"), "[Ab     ],1,160");
  EXPECT_EQ(run.Value("still"), "0,[Still]") << "the load of a still title stops the marquee";
  EXPECT_EQ(run.Value("clock"), "1,1,1000");
}

// The event that holds the probe of WaitAndRestore until the scenario lets it end.
const char kProbeHold[] = "orv_launcher_probe_hold";

PLAYER_SCENARIO(WaitAndRestore) {
  TfrmMenuCls& form = *frmMenuCls;
  HWND window = static_cast<HWND>(form.Handle());
  auto state = [&] {
    return "min:" + std::to_string(IsIconic(window)) + ",ar:" + std::to_string(form.tmrARstr->Interval()) +
           ",held:" + (LaunchedProcess.Get() ? "some" : "none");
  };
  {
    // The polls come where the steps say: one of the timer's own could land in the launch's
    // pumps, where it would restore a wait without a process before the state is read.
    TimerTicksOff ownPollsOff(*form.tmrARstr);
    ShellRecorder shell;
    shell.Answers = {ShellAnswer{true, 42, true}};
    LaunchButton(1, &form);
    const HANDLE process = shell.Calls.at(0).Process;
    report << "launched=" << state() << "\n";
    for (int poll = 0; poll < 3; ++poll) form.tmrARstr->Fire();
    report << "running=" << state() << "\n";
    SetEvent(process);  // the program ends
    form.tmrARstr->Fire();
    report << "ended=" << state() << ",closed:" << !ShellRecorder::HandleOpen(process)
           << ",focus:" << (GetFocus() == window) << "\n";

    // A waited launch that gives no process handle restores the menu at the first poll.
    LaunchButton(1, &form);
    report << "no handle=" << state() << "\n";
    form.tmrARstr->Fire();
    report << "no handle restored=" << state() << "\n";
  }
  // A real program, which ends once the scenario sets the event it waits for.
  const HANDLE release = CreateEventA(nullptr, TRUE, FALSE, kProbeHold);
  const std::string ran = ProgramFolder + "probe-ran.txt";
  {
    TimerTicksOff ownPollsOff(*form.tmrARstr);
    LaunchButton(2, &form);
    report << "probe=" << state() << "\n";
    form.tmrARstr->Fire();
    report << "probe running=" << state() << "\n";
  }
  // The timer's own polls from here: the menu comes back at the first after the program's end.
  SetEvent(release);
  PumpUntil([&] { return form.tmrARstr->Interval() == 0; }, 30000);
  report << "probe ended=" << state() << ",ran:" << (GetFileAttributesA(ran.c_str()) != INVALID_FILE_ATTRIBUTES)
         << "\n";
  CloseHandle(release);
}

TEST(WindowTimers, TheMenuComesBackWhenTheAwaitedProgramEndsOrWhenThereIsNoneToAwait) {
  TempFolder folder;
  ASSERT_TRUE(CopyFileA(LAUNCH_PROBE_EXE, (folder.Path() + "probe.exe").c_str(), FALSE));
  MenuButton waited = Button("%probe.exe");
  waited.waitRestore = pkgw::On;
  waited.minimizeAfter = pkgw::On;
  MenuButton held = waited;
  held.parameters = std::string("-hold ") + kProbeHold;
  PlayerRun run = RunPlayer(folder, Package({{"main.mnu", ButtonMenu("Main", {waited, held})}}), "",
                            "WaitAndRestore");
  EXPECT_EQ(run.Value("error"), "");
  EXPECT_EQ(run.Value("launched"), "min:1,ar:300,held:some");
  EXPECT_EQ(run.Value("running"), "min:1,ar:300,held:some") << "polls while the program runs change nothing";
  EXPECT_EQ(run.Value("ended"), "min:0,ar:0,held:none,closed:1,focus:1") << "at the first poll after its end";
  EXPECT_EQ(run.Value("no handle"), "min:1,ar:300,held:none");
  EXPECT_EQ(run.Value("no handle restored"), "min:0,ar:0,held:none");
  EXPECT_EQ(run.Value("probe"), "min:1,ar:300,held:some");
  EXPECT_EQ(run.Value("probe running"), "min:1,ar:300,held:some");
  EXPECT_EQ(run.Value("probe ended"), "min:0,ar:0,held:none,ran:1") << "restored once the program had ended";
}

PLAYER_SCENARIO(FocusAfterRestore) {
  TfrmMenuCls& form = *frmMenuCls;
  HWND window = static_cast<HWND>(form.Handle());
  ShellRecorder shell;
  shell.Answers = {ShellAnswer{true, 42, true}, ShellAnswer{true, 42, true}};
  form.MenuRecord.Buttons[2].KeyBtn->SetFocus();
  PumpUntil([] { return false; }, 50);
  report << "before=" << FocusName() << "\n";
  PostMessageA(GetFocus(), WM_KEYDOWN, VK_RETURN, 0);
  PumpUntil([&] { return !shell.Calls.empty(); }, 10000);
  report << "waiting=" << IsIconic(window) << "," << form.tmrARstr->Interval() << "\n";
  SetEvent(shell.Calls.at(0).Process);  // the program ends
  PumpUntil([&] { return form.tmrARstr->Interval() == 0; }, 10000);
  report << "restored=" << IsIconic(window) << "," << FocusName() << "\n";
  // A click on the background, then Enter: the same button launches again.
  PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  PostMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  PumpUntil([] { return false; }, 50);
  PostMessageA(GetFocus(), WM_KEYDOWN, VK_RETURN, 0);
  PumpUntil([&] { return shell.Calls.size() >= 2; }, 10000);
  report << "launches=" << shell.Calls.size() << "\n";
  for (const ShellCall& call : shell.Calls) report << "file=" << ExtractFileName(call.File) << "\n";
}

TEST(WindowTimers, TheRestoredMenuGivesTheFocusBackToThePushButtonThatHadIt) {
  TempFolder folder;
  Touch(folder.Path() + "one.exe");
  Touch(folder.Path() + "two.exe");
  MenuButton one = Button("%one.exe");
  one.waitRestore = pkgw::On;
  one.minimizeAfter = pkgw::On;
  MenuButton two = one;
  two.action = "%two.exe";
  PlayerRun run = RunPlayer(folder, Package({{"main.mnu", ButtonMenu("Main", {one, two})}}), "", "FocusAfterRestore");
  EXPECT_EQ(run.Value("error"), "");
  EXPECT_EQ(run.Value("before"), "KeyBtn002");
  EXPECT_EQ(run.Value("waiting"), "1,300");
  EXPECT_EQ(run.Value("restored"), "0,KeyBtn002");
  EXPECT_EQ(run.Value("launches"), "2") << "Enter after the restore launches again";
  EXPECT_EQ(run.Value("file"), "two.exe");
}

// The lines the probe program has written so far.
std::vector<std::string> ProbeLines() {
  std::ifstream in(ProgramFolder + "probe-ran.txt");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

PLAYER_SCENARIO(RealLaunches) {
  TfrmMenuCls& form = *frmMenuCls;
  for (int32_t n = 1; n <= form.MenuRecord.ButtonCount; ++n) {
    LaunchButton(n, &form);
    const size_t lines = static_cast<size_t>(n) * 3;
    PumpUntil([lines] { return ProbeLines().size() >= lines; }, 10000);
    const std::vector<std::string> all = ProbeLines();
    report << "probe" << n << "=";
    for (size_t k = lines - 3; k < lines && k < all.size(); ++k) report << all[k] << "|";
    report << "\n";
  }
}

TEST(Launcher, StartsARealProgramWithItsParametersWorkingFolderAndShowCommand) {
  TempFolder folder;
  const std::string p = folder.Path();
  ASSERT_TRUE(CopyFileA(LAUNCH_PROBE_EXE, (p + "probe.exe").c_str(), FALSE));
  const std::string here = p.substr(0, p.size() - 1);
  MenuButton relative = Button("%probe.exe", "hello world");
  relative.showState = 1;
  MenuButton hidden = Button("%NOPROC%%CD%" + p.substr(1) + "probe.exe", "ignored");
  MenuButton onDrive = Button(p.substr(2) + "probe.exe", "-sleep 0");
  PlayerRun run = RunPlayer(folder, Package({{"main.mnu", ButtonMenu("Main", {relative, hidden, onDrive})}}), "",
                            "RealLaunches");
  EXPECT_EQ(run.Value("error"), "");
  // The shell quotes the program's path itself.
  const std::string program = "\"" + p + "probe.exe\"";
  EXPECT_EQ(run.Value("probe1"), program + " \"hello world\"|" + here + "|3|") << "quoted, maximised";
  EXPECT_EQ(run.Value("probe2"), program + "|" + here + "|0|") << "hidden, with no parameters";
  EXPECT_EQ(run.Value("probe3"), program + " -sleep 0|" + here + "|1|") << "from the program's drive, unquoted";
}

// In the child, while set: the timer whose tick is posted once, as the next dialog is made or
// as the next synchronous sound plays.
TTimer* tickAtDialog = nullptr;
TTimer* tickAtSound = nullptr;

void PostTickOnce(TTimer*& timer) {
  PostTick(*timer);
  timer = nullptr;
}

// The message dialog shows once its loop first finds the queue empty, so a tick posted as it is
// made comes in that loop before the dialog can be seen and answered.
LRESULT CALLBACK PostTickAtDialog(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND && tickAtDialog && IsDialogBox(reinterpret_cast<HWND>(wParam))) PostTickOnce(tickAtDialog);
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

SoundOutputFunction recordingSound = nullptr;

// A tick posted as a synchronous sound plays comes in the pumps that follow it.
int PostTickAtSound(const char* sound, void* module, uint32_t flags) {
  if (!(flags & SND_ASYNC) && tickAtSound) PostTickOnce(tickAtSound);
  return recordingSound(sound, module, flags);
}

PLAYER_SCENARIO(RefusedDuringLaunch) {
  TfrmMenuCls& form = *frmMenuCls;
  std::string clicks;
  for (const std::string& sound : PlayedSounds()) clicks += sound.find("click") != std::string::npos ? "x" : "";
  report << "at start=" << form.Timer5->Interval() << "," << clicks << "\n";
  ShellRecorder shell;
  {
    // Timer5's ticks come where the steps post them: one of its own could land in the pumps
    // before the launch begins, and launch for real.
    TimerTicksOff ownTicksOff(*form.Timer5);
    // Timer5 ticks while the message of button 1 is open.
    const HHOOK hook = SetWindowsHookExA(WH_CBT, PostTickAtDialog, nullptr, GetCurrentThreadId());
    tickAtDialog = form.Timer5;
    form.PendingLaunch = 2;
    form.Timer5->SetInterval(10);
    LaunchButton(1, &form);
    UnhookWindowsHookEx(hook);
    report << "during message=" << shell.Calls.size() << "," << form.Timer5->Interval() << "\n";

    // Timer5 ticks in the pumps after the synchronous click sound of button 3.
    recordingSound = PlaySoundOutput;
    PlaySoundOutput = PostTickAtSound;
    tickAtSound = form.Timer5;
    form.PendingLaunch = 2;
    form.Timer5->SetInterval(10);
    LaunchButton(3, &form);
    PlaySoundOutput = recordingSound;
    report << "during sound=" << form.Timer5->Interval();
    for (const ShellCall& call : shell.Calls) report << "," << ExtractFileName(call.File);
    report << "\n";
  }

  // Once a launch has ended the next one runs.
  form.PendingLaunch = 2;
  form.Timer5->SetInterval(10);
  PumpUntil([&] { return form.Timer5->Interval() == 0; }, 10000);
  report << "after=" << shell.Calls.size() << "," << ExtractFileName(shell.Calls.back().File) << "\n";

  // Two clicks within 10 ms: the later button only, once.
  form.PendingLaunch = 3;
  form.Timer5->SetInterval(10);
  form.PendingLaunch = 2;
  form.Timer5->SetInterval(10);
  PumpUntil([&] { return form.Timer5->Interval() == 0; }, 10000);
  PumpUntil([] { return false; }, 100);
  report << "two clicks=" << shell.Calls.size() << "," << ExtractFileName(shell.Calls.back().File) << "\n";

  // A launch that raises (as the shell's helpers may) stops Timer5 at once, and the error
  // reaches the application's report once the launch has let go.
  shell.OnCall = [](const ShellCall&) { throw Exception("The probe page could not be written"); };
  form.PendingLaunch = 2;
  form.Timer5->SetInterval(10);
  PumpUntil([&] { return shell.Calls.size() == 4; }, 10000);
  shell.OnCall = nullptr;
  report << "raised=" << form.Timer5->Interval() << "," << LaunchBusy << "\n";
  const size_t sounds = PlayedSounds().size();
  LaunchButton(0, &form);  // the background slot holds an empty action
  report << "next=" << LaunchBusy << "," << (PlayedSounds().size() > sounds ? PlayedSounds().back() : "") << "\n";
}

TEST(Launcher, ALaunchAskedForDuringALaunchStartsNothing) {
  TempFolder folder;
  Touch(folder.Path() + "two.exe");
  Touch(folder.Path() + "three.exe");
  Menu main = ButtonMenu("Main", {Button("$Hold on"), Button("%two.exe"), Button("%three.exe")});
  PlayerRun run = RunPlayer(folder, Package({{"main.mnu", main}}), "", "RefusedDuringLaunch");
  EXPECT_EQ(run.Value("error"), "");
  EXPECT_EQ(run.Value("at start"), "0,") << "no click, no launch";
  EXPECT_EQ(run.Value("during message"), "0,0") << "Timer5 ticked while the message was open and launched nothing";
  EXPECT_EQ(run.Value("during sound"), "0,three.exe") << "Timer5 ticked in the pumps and launched nothing";
  EXPECT_EQ(run.Value("after"), "2,two.exe");
  EXPECT_EQ(run.Value("two clicks"), "3,two.exe");
  EXPECT_EQ(run.Value("raised"), "0,0");
  EXPECT_EQ(run.Value("next"), "0,builtin:click async") << "the next launch runs";
  ASSERT_EQ(run.child.Dialogs.size(), 2u) << run.result;
  EXPECT_EQ(run.child.Dialogs[1].Text, "The probe page could not be written");
  EXPECT_EQ(run.child.Dialogs[1].Icon, DialogIcon::Error);
}

// In the child, while set: the Cancel button of each search window is pressed as it is made.
bool cancelSearches = false;

LRESULT CALLBACK PressCancel(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND && cancelSearches) {
    const HWND parent = reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs->hwndParent;
    char name[32] = {};
    if (parent) GetClassNameA(parent, name, sizeof name);
    if (std::string(name) == "TfrmSearchCls")
      PostMessageA(reinterpret_cast<HWND>(wParam), BM_CLICK, 0, 0);  // seen at the search's next pump
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

PLAYER_SCENARIO(BadActions) {
  TfrmMenuCls& form = *frmMenuCls;
  const HHOOK hook = SetWindowsHookExA(WH_CBT, PressCancel, nullptr, GetCurrentThreadId());
  for (int32_t n = 1; n <= form.MenuRecord.ButtonCount; ++n) {
    const TOVButton& button = form.MenuRecord.Buttons[n];
    // A folder would open a window of the system's file browser: those go to the recorder.
    const bool folder = button.Description == "folder";
    // Only the rows described "message", "viewer" (a viewer demand) and "cancel" (the
    // whole-drive search cancelled) show the launcher's messages.
    ShowCannotFindMessage = ShowNoViewerMessage = !button.Description.empty() && !folder;
    cancelSearches = button.Description == "cancel";
    std::vector<ShellCall> calls;
    if (folder) {
      ShellRecorder shell;
      LaunchButton(n, &form);
      calls = shell.Calls;
    } else {
      LaunchButton(n, &form);
    }
    report << "bad" << n << "=busy:" << LaunchBusy << ",held:" << (LaunchedProcess.Get() ? "some" : "none");
    for (const ShellCall& call : calls) report << "," << call.Verb << " " << call.File;
    if (cancelSearches) report << ",cancelled:" << SearchCancelled;
    report << std::endl;  // a crash then shows how far the launches got
  }
  UnhookWindowsHookEx(hook);
  // Out of range: the background slot has an empty action, and numbers the menu lacks do nothing.
  const size_t before = PlayedSounds().size();
  for (int32_t n : {-1, form.MenuRecord.ButtonCount + 1, 101, 5000}) LaunchButton(n, &form);
  report << "outside=" << (PlayedSounds().size() - before) << "," << LaunchBusy << "\n";
}

TEST(LauncherBadInput, EveryActionTextEndsItsLaunchWithoutCrashOrHang) {
  TestDrive drive;  // missing files are searched for over this drive alone
  ASSERT_FALSE(drive.Root().empty());
  const std::string folder = drive.MakeFolder("Menu");
  const std::string p = folder, d = p.substr(0, 1);
  // Enough folders for the whole-drive search to show its window, with its Cancel button.
  std::string chain = "c";
  while (chain.size() < 50) chain += "\\c";
  drive.MakeFolder(chain);
  const std::string tooLong(1100, 'n');  // Wine's find-executable faults on names this long
  // The longest name that a search looks for, and so the longest that a cancelled one hands on.
  const std::string longestSought = std::string(MAX_PATH - 5, 'n') + ".pdx";
  const std::vector<std::pair<std::string, std::string>> actions = {
      {"", ""},
      {std::string(300, 'a') + ".exe", ""},
      {"%" + std::string(5000, 'b'), ""},
      {"%", "folder"},
      {"\\", "folder"},
      {"%CD%", ""},
      {"%NOPROC%", ""},
      {"%NOPROC%%CD%", ""},
      {"$", ""},
      {".mnu", ""},
      {"\xC4\xD6\xDC\xB6\xFF.exe", ""},
      {"http://", ""},
      {"*", ""},
      {"?", ""},
      {"a\"b<>|.exe", ""},
      // Found nowhere, then asked about: the program of a "pdx" document, the viewer of a demand,
      // and the program of the bare name that a cancelled search hands on.
      {"%" + tooLong + ".pdx", "message"},
      {"%" + tooLong + ".xyz", "viewer"},
      {"%" + longestSought, "cancel"},
  };
  std::vector<MenuButton> buttons;
  for (const auto& [action, description] : actions) {
    MenuButton button = Button(action, std::string(400, 'p'));
    button.description = description;
    if (description == "viewer") {
      button.viewerCheck = 1;
      button.viewerName = "Lumen";
      button.viewerVersion = "1";
    }
    buttons.push_back(button);
  }
  PlayerRun run = RunPlayer(folder, Package({{"main.mnu", ButtonMenu("Main", buttons)}}), "", "BadActions");
  EXPECT_EQ(run.Value("error"), "") << run.result;
  EXPECT_EQ(run.Value("menu"), "main.mnu") << run.result;
  for (size_t i = 0; i < actions.size(); ++i) {
    std::string expected = "busy:0,held:none";
    if (actions[i].second == "folder") expected += ",explore " + (i == 3 ? p : d + ":\\");
    if (actions[i].second == "cancel") expected += ",cancelled:1";
    EXPECT_EQ(run.Value("bad" + std::to_string(i + 1)), expected) << "action " << i + 1;
  }
  EXPECT_EQ(run.Value("outside"), "0,0");
  // "$" alone shows an empty message; ".mnu" alone is a menu the package does not hold. The long
  // names end as names that nothing opens: the shell cannot find them, and no viewer fits.
  ASSERT_EQ(run.child.Dialogs.size(), 5u) << run.result;
  EXPECT_EQ(run.child.Dialogs[0].Text, "");
  EXPECT_EQ(run.child.Dialogs[1].Text, "Could not find menu:\r.mnu");
  EXPECT_EQ(run.child.Dialogs[2].Text, "Orvandel cannot find the specified file:\r\r%" + tooLong + ".pdx");
  EXPECT_EQ(run.child.Dialogs[3].Text,
            "You do not appear to have a suitable viewer (or version) able to open the file:\r\n\r\n%" + tooLong +
                ".xyz");
  EXPECT_EQ(run.child.Dialogs[4].Text, "Orvandel cannot find the specified file:\r\r%" + longestSought);
  EXPECT_EQ(run.child.ExitCode, 0u);
}

PLAYER_SCENARIO(CloseAfter) {
  TfrmMenuCls& form = *frmMenuCls;
  LaunchButton(1, &form);
  report << "closed=" << IsWindowVisible(static_cast<HWND>(form.Handle())) << "," << Application->Terminated() << ","
         << form.Timer2->Interval() << "," << LaunchBusy << "\n";
}

TEST(Launcher, CloseAfterHidesTheWindowAndEndsTheProgram) {
  TempFolder folder;
  MenuButton button = Button("");
  button.closeAfter = pkgw::On;
  PlayerRun run = RunPlayer(folder, Package({{"main.mnu", ButtonMenu("Main", {button})}}), "", "CloseAfter");
  EXPECT_EQ(run.Value("closed"), "0,1,200,0");
  EXPECT_TRUE(run.child.Ended);
}

}  // namespace
