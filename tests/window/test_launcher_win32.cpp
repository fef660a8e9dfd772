// The button launcher inside the player on fixture menus: what reaches the shell (through the
// recorder), the messages, the click sound's moment and mode, the finish rules and the process
// handles; menu switches; real launches of a small probe program; launches refused during a
// launch; and action texts that no menu should hold.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Forms.h"
#include "frmmenu.h"
#include "launch.h"
#include "mdlfilebin.h"
#include "menu_writer.h"
#include "player_child.h"
#include "shell_recorder.h"

namespace {

using pkgw::Menu;
using pkgw::MenuButton;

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

std::vector<pkgw::PackageEntry> Package(const std::vector<std::pair<std::string, Menu>>& menus) {
  std::vector<pkgw::PackageEntry> entries;
  for (const auto& [name, menu] : menus) entries.push_back({name, pkgw::MenuBytes(menu)});
  return entries;
}

void Touch(const std::string& path) { std::ofstream(path) << "x"; }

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
  bool callsAsExpected = true;
  for (int32_t n = 1; n <= form.MenuRecord.ButtonCount; ++n) {
    TOVButton& button = form.MenuRecord.Buttons[n];
    shell.Answers = {AnswerFor(button.Description)};
    const size_t callsBefore = shell.Calls.size();
    HANDLE heldBefore = static_cast<HANDLE>(LaunchedProcess.Get());
    LaunchEvents events(shell);
    LaunchButton(n, &form);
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
  TempFolder folder;
  const std::string p = folder.Path(), d = p.substr(0, 1);
  Touch(p + "probe.exe");
  Touch(p + "doc.xyz");
  struct Row {
    std::string action, parameters;
    int32_t showState, waitRestore, minimizeAfter;
    std::string answer;  // see AnswerFor
    std::string events;
    std::string state;   // min, wait, minflag, busy, ar, held, given, previous
  };
  const std::string click = "builtin:click sync";
  const std::vector<Row> rows = {
      {"%probe.exe", "a b", 0, 0, 0, "p", "shell:open|" + p + "probe.exe|\"a b\"|" + p + "|1;" + click,
       "min:0,wait:0,minflag:0,busy:0,ar:0,held:none,given:0,previous:-"},
      {"%NOPROC%%CD%:\\tools\\run.bat", "x", 0, 0, 0, "", "shell:open|" + d + ":\\tools\\run.bat||" + d + ":\\tools\\|0;" + click,
       "min:0,wait:0,minflag:0,busy:0,ar:0,held:none,given:-,previous:-"},
      {"http://example.com/a b", "p", 1, 0, 0, "", "shell:open|http://example.com/a b|||3;" + click,
       "min:0,wait:0,minflag:0,busy:0,ar:0,held:none,given:-,previous:-"},
      {"mailto:someone@example.com", "", -1, -1, 0, "", "shell:open|mailto:someone@example.com|||3;" + click,
       "min:0,wait:0,minflag:0,busy:0,ar:0,held:none,given:-,previous:-"},
      {"%docs/", "", 2, -1, 0, "", "shell:explore|" + p + "docs\\||" + p + "docs\\|0;" + click,
       "min:0,wait:0,minflag:0,busy:0,ar:0,held:none,given:-,previous:-"},
      {"\\tools\\go.exe", "-q", 0, 0, 0, "", click + ";shell:open|" + d + ":\\tools\\go.exe|-q|" + d + ":\\tools\\|1",
       "min:0,wait:0,minflag:0,busy:0,ar:0,held:none,given:-,previous:-"},
      {"$Line one\xB6Line two", "", 0, 0, -1, "", click, "min:1,wait:0,minflag:-1,busy:0,ar:0,held:none,given:-,previous:-"},
      {"", "", 0, 0, -1, "", "builtin:click async", "min:1,wait:0,minflag:-1,busy:0,ar:0,held:none,given:-,previous:-"},
      {"*", "", 0, 0, -1, "", "", "min:0,wait:0,minflag:-1,busy:0,ar:0,held:none,given:-,previous:-"},
      {"Sub.MNU", "", 0, -1, -1, "", click, "min:0,wait:0,minflag:0,busy:0,ar:0,held:none,given:-,previous:-"},
      {"%gone.exe", "", 0, 0, -1, "2", click + ";shell:open|" + p + "gone.exe||" + p + "|1",
       "min:0,wait:0,minflag:-1,busy:0,ar:0,held:none,given:-,previous:-"},
      {"%doc.xyz", "", 0, 0, -1, "31", "shell:open|" + p + "doc.xyz||" + p + "|1;" + click,
       "min:0,wait:0,minflag:-1,busy:0,ar:0,held:none,given:-,previous:-"},
      {"%broken\\x.exe", "", 0, 0, -1, "3", click + ";shell:open|" + p + "broken\\x.exe||" + p + "broken\\|1",
       "min:1,wait:0,minflag:-1,busy:0,ar:0,held:none,given:-,previous:-"},
      {"%probe.exe", "", 0, -1, 0, "p", "shell:open|" + p + "probe.exe||" + p + "|1;" + click,
       "min:0,wait:-1,minflag:0,busy:0,ar:300,held:some,given:1 held,previous:-"},
      {"%probe.exe", "", 0, -1, 0, "p", "shell:open|" + p + "probe.exe||" + p + "|1;" + click,
       "min:0,wait:-1,minflag:0,busy:0,ar:300,held:some,given:1 held,previous:0"},
      {"%probe.exe", "", 0, -1, 0, "", "shell:open|" + p + "probe.exe||" + p + "|1;" + click,
       "min:0,wait:-1,minflag:0,busy:0,ar:300,held:none,given:-,previous:0"},
  };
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
  }
  EXPECT_EQ(run.Value("calls"), "as expected") << "cbSize, fMask and the window of every call";

  struct Message {
    DialogIcon icon;
    std::string text;
  };
  const std::vector<Message> messages = {
      {DialogIcon::Information, "Line one\rLine two"},
      {DialogIcon::Warning, "Could not find menu:\rsub.mnu"},
      {DialogIcon::Information, "Orvandel cannot find the specified file:\r\r%gone.exe"},
      {DialogIcon::Warning,
       "You do not appear to have a suitable viewer (or version) able to open the file:\r\n\r\n%doc.xyz"}};
  ASSERT_EQ(run.child.Dialogs.size(), messages.size()) << run.result;
  for (size_t i = 0; i < messages.size(); ++i) {
    EXPECT_EQ(run.child.Dialogs[i].Icon, messages[i].icon) << i;
    EXPECT_EQ(run.child.Dialogs[i].Text, messages[i].text) << i;
    EXPECT_EQ(run.child.Dialogs[i].Caption, "Orvandel") << i;
    ASSERT_EQ(run.child.Dialogs[i].Buttons.size(), 1u) << i;
    EXPECT_EQ(run.child.Dialogs[i].Buttons[0].Id, IDOK) << i;
  }
}

}  // namespace
