// The launcher's action syntax: each kind of action, the lookups a shell target asks for and
// what their answers change, the quoting, the show states, the drive marker and the messages.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "launch_rules.h"

namespace {

// The program folder every plan is given. Its drive letter E fills in %CD% and roots the "\\"
// paths in the cases below.
const char kFolder[] = "E:\\Disc\\";

// The file system and the shell as a launch sees them, recording every question in order.
struct FakeShell {
  // The lookup is exact and case-sensitive. "menus\\sub.mnu" is relative, so it matches only a
  // target left unprefixed.
  std::set<std::string> files = {"E:\\Disc\\setup.exe", "E:\\Disc\\docs\\read me.txt", "E:\\tools\\go.exe",
                                 "menus\\sub.mnu", "E:\\Disc\\movie.avi", "E:\\Disc\\doc.pdx"};
  std::string found;          // where the missing-file search finds the file; empty: nowhere
  // True by default, so the viewer check passes unless a case says otherwise.
  bool viewerFits = true;
  std::string viewerTarget;   // the target the viewer check leaves; empty: unchanged
  std::string browser, program;
  // Each question in order, compared whole against a case's expected list. Extra or reordered
  // lookups fail a test.
  std::vector<std::string> calls;

  // Every lambda captures this, so the FakeShell must outlive the PlanLaunch call. Each lambda
  // records its question before answering.
  LaunchLookups Lookups() {
    LaunchLookups lookups;
    lookups.FileExists = [this](const std::string& path) {
      calls.push_back("exists " + path);
      return files.count(path) != 0;
    };
    lookups.PlayClickSound = [this] { calls.push_back("click"); };
    lookups.FindMissingTarget = [this](const std::string& path) {
      calls.push_back("search " + path);
      // With no search result set, the search answers with the path it was given.
      return found.empty() ? path : found;
    };
    // The check gets the target by reference. A non-empty viewerTarget rewrites it, and viewerFits
    // decides whether a viewer fits.
    lookups.CheckViewer = [this](std::string& target) {
      calls.push_back("viewer " + target);
      if (!viewerTarget.empty()) target = viewerTarget;
      return viewerFits;
    };
    lookups.FindDefaultBrowser = [this](const std::string& address) {
      calls.push_back("browser " + address);
      return browser;
    };
    lookups.FindAssociatedProgram = [this](const std::string& file) {
      calls.push_back("program " + file);
      return program;
    };
    return lookups;
  }
};

// ViewerCheck 0 means no viewer check. The show state is left at the request's default.
LaunchPlan Plan(FakeShell& shell, const std::string& action, const std::string& parameters = "",
                int32_t viewerCheck = 0) {
  LaunchRequest request;
  request.Action = action;
  request.Parameters = parameters;
  request.ViewerCheck = viewerCheck;
  request.ProgramFolder = kFolder;
  return PlanLaunch(request, shell.Lookups());
}

// Turns a kind into text so a mismatch prints readably. "?" covers a value outside the
// enumerators.
const char* KindName(LaunchKind kind) {
  switch (kind) {
    case LaunchKind::HiddenCommand: return "hidden command";
    case LaunchKind::NoAction: return "no action";
    case LaunchKind::Message: return "message";
    case LaunchKind::SubMenu: return "sub-menu";
    case LaunchKind::Empty: return "empty";
    case LaunchKind::ShellTarget: return "shell target";
    case LaunchKind::NoViewer: return "no viewer";
  }
  return "?";
}

using Calls = std::vector<std::string>;

// The case table shows the following. A hidden command drops the button's parameters. A folder
// target uses "explore" and asks nothing. An existing file asks only "exists". A missing one also
// clicks and searches. A web address asks the browser, while mailto asks nothing and quotes its
// parameters.
TEST(ActionSyntax, EachActionIsPlannedByTheFirstRuleThatFits) {
  struct Case {
    const char* action;
    const char* parameters;
    LaunchKind kind;
    const char* target;
    const char* shellParameters;
    const char* verb;
    const char* folder;
    Calls calls;
  } cases[] = {
      // Hidden commands: the drive marker becomes the drive letter, the button's parameters stay out.
      {"%NOPROC%%CD%:\\tools\\go.exe", "-x", LaunchKind::HiddenCommand, "E:\\tools\\go.exe", "", "open", "E:\\tools\\", {}},
      {"%NOPROC%%CD%", "", LaunchKind::HiddenCommand, "E", "", "open", "", {}},
      {"%NOPROC%", "", LaunchKind::HiddenCommand, "", "", "open", "", {}},
      {"%NOPROC%run a/b", "", LaunchKind::HiddenCommand, "run a/b", "", "open", "", {}},
      // In another case the prefix is a path relative to the program folder.
      {"%noproc%go.exe", "", LaunchKind::ShellTarget, "E:\\Disc\\noproc%go.exe", "", "open", "E:\\Disc\\",
       {"exists E:\\Disc\\noproc%go.exe", "click", "search E:\\Disc\\noproc%go.exe"}},
      // The marker counts only in hidden commands and parameters.
      {"%CD%\\setup.exe", "", LaunchKind::ShellTarget, "E:\\Disc\\CD%\\setup.exe", "", "open", "E:\\Disc\\CD%\\",
       {"exists E:\\Disc\\CD%\\setup.exe", "click", "search E:\\Disc\\CD%\\setup.exe"}},
      {"*", "", LaunchKind::NoAction, "", "", "", "", {}},
      {"**", "", LaunchKind::ShellTarget, "**", "", "open", "", {"exists **", "click", "search **"}},
      {"$", "", LaunchKind::Message, "", "", "", "", {}},
      {"Sub.MNU", "", LaunchKind::SubMenu, "", "", "", "", {}},
      {".mnu", "", LaunchKind::SubMenu, "", "", "", "", {}},
      // A menu name with a folder part is a file.
      {"menus\\sub.mnu", "", LaunchKind::ShellTarget, "menus\\sub.mnu", "", "open", "menus\\", {"exists menus\\sub.mnu"}},
      {"menus/sub.mnu", "", LaunchKind::ShellTarget, "menus\\sub.mnu", "", "open", "menus\\", {"exists menus\\sub.mnu"}},
      {"", "-x", LaunchKind::Empty, "", "", "", "", {}},
      // Files: relative to the program folder, slashes turned, on the program's drive.
      {"%setup.exe", "", LaunchKind::ShellTarget, "E:\\Disc\\setup.exe", "", "open", "E:\\Disc\\",
       {"exists E:\\Disc\\setup.exe"}},
      {"%docs/read me.txt", "", LaunchKind::ShellTarget, "E:\\Disc\\docs\\read me.txt", "", "open", "E:\\Disc\\docs\\",
       {"exists E:\\Disc\\docs\\read me.txt"}},
      {"\\tools/go.exe", "", LaunchKind::ShellTarget, "E:\\tools\\go.exe", "", "open", "E:\\tools\\",
       {"exists E:\\tools\\go.exe"}},
      {"%", "", LaunchKind::ShellTarget, "E:\\Disc\\", "", "explore", "E:\\Disc\\", {}},
      {"\\", "", LaunchKind::ShellTarget, "E:\\", "", "explore", "E:\\", {}},
      {"%docs/", "", LaunchKind::ShellTarget, "E:\\Disc\\docs\\", "", "explore", "E:\\Disc\\docs\\", {}},
      // Addresses: no slash conversion, no search, no working folder.
      {"http://example.com/a/b", "-x", LaunchKind::ShellTarget, "http://example.com/a/b", "", "open", "",
       {"browser http://example.com/a/b"}},
      {"WWW.example.com", "", LaunchKind::ShellTarget, "WWW.example.com", "", "open", "", {"browser WWW.example.com"}},
      {"Ftp://host/f", "", LaunchKind::ShellTarget, "Ftp://host/f", "", "open", "", {"browser Ftp://host/f"}},
      {"MAILTO:a@b.c", "subject", LaunchKind::ShellTarget, "MAILTO:a@b.c", "\"subject\"", "open", "", {}},
      {"%http://x/y", "", LaunchKind::ShellTarget, "E:\\Disc\\http:\\\\x\\y", "", "open", "E:\\Disc\\http:\\\\x\\",
       {"exists E:\\Disc\\http:\\\\x\\y", "click", "search E:\\Disc\\http:\\\\x\\y"}},
      // A "pdx" document with no program of its own goes to the shell alone.
      {"%doc.pdx", "-x", LaunchKind::ShellTarget, "E:\\Disc\\doc.pdx", "", "open", "E:\\Disc\\",
       {"exists E:\\Disc\\doc.pdx", "program E:\\Disc\\doc.pdx"}},
  };
  // Each case gets a fresh FakeShell, so recorded calls and answers never carry over from the
  // previous case.
  for (const Case& c : cases) {
    FakeShell shell;
    const LaunchPlan plan = Plan(shell, c.action, c.parameters);
    // The trace names the action, so a failure shows which row it came from.
    SCOPED_TRACE(std::string("action \"") + c.action + "\"");
    EXPECT_EQ(KindName(plan.Kind), std::string(KindName(c.kind)));
    EXPECT_EQ(plan.Target, c.target);
    EXPECT_EQ(plan.Parameters, c.shellParameters);
    EXPECT_EQ(plan.Verb, c.verb);
    EXPECT_EQ(plan.WorkingFolder, c.folder);
    EXPECT_EQ(shell.calls, c.calls);
  }
}

TEST(ActionSyntax, MessagesMenusAndEmptyActionsCarryWhatTheirPathNeeds) {
  FakeShell shell;
  // Each \xB6 becomes \r, and the leading "$" is dropped from the shown text.
  LaunchPlan plan = Plan(shell, "$Line one\xB6Line two\xB6");
  EXPECT_EQ(plan.Message.Text, "Line one\rLine two\r");
  EXPECT_EQ(plan.Message.Type, mtInformation);
  EXPECT_EQ(plan.ClickMode, clickSynchronous);

  plan = Plan(shell, "$");
  EXPECT_EQ(plan.Message.Text, "");

  // The menu name is lowercased, and both window flags are set to be cleared for a sub-menu.
  plan = Plan(shell, "Extras.Mnu");
  EXPECT_EQ(plan.MenuName, "extras.mnu");
  EXPECT_TRUE(plan.ClearMinimizeAfter);
  EXPECT_TRUE(plan.ClearWaitRestore);
  EXPECT_EQ(plan.ClickMode, clickSynchronous);

  // The same shell is reused, so an empty calls list shows that none of the three plans above
  // asked any lookup.
  plan = Plan(shell, "");
  EXPECT_EQ(plan.ClickMode, clickAsynchronous);
  EXPECT_FALSE(plan.ClearMinimizeAfter);
  EXPECT_FALSE(plan.ClearWaitRestore);
  EXPECT_TRUE(shell.calls.empty());
}

// In these cases, only a mailto address or a target ending in a backslash sets ClearWaitRestore. A
// hidden command ending in a backslash does not. No case here sets ClearMinimizeAfter.
TEST(ActionSyntax, OnlyMailAndFolderTargetsClearTheWaitFlag) {
  struct Case {
    const char* action;
    bool clearsWait;
  } cases[] = {
      {"mailto:a@b.c", true}, {"MailTo:x", true}, {"%docs\\", true},   {"\\", true},
      {"%setup.exe", false},  {"http://x/", false}, {"%NOPROC%x\\", false}, {"*", false}, {"$x", false},
  };
  for (const Case& c : cases) {
    FakeShell shell;
    const LaunchPlan plan = Plan(shell, c.action);
    EXPECT_EQ(plan.ClearWaitRestore, c.clearsWait) << c.action;
    EXPECT_FALSE(plan.ClearMinimizeAfter) << c.action;
  }
}

// The cases show these rules. A search result replaces the target and gives the working folder. A
// cancelled search leaves an empty folder. A found browser or program becomes the target, with the
// address or document as its quoted parameter in place of "p". A failed viewer check gives
// NoViewer with a menu named after the extension. Only ViewerCheck 1 runs the check.
TEST(ActionSyntax, TheLookupsOfAShellTargetChangeItInTheirOrder) {
  struct Case {
    const char* name;
    const char* action;
    int32_t viewerCheck;
    const char* found;
    bool viewerFits;
    const char* viewerTarget;
    const char* browser;
    const char* program;
    LaunchKind kind;
    const char* target;
    const char* shellParameters;
    const char* folder;
    const char* menuName;
    Calls calls;
  } cases[] = {
      {"a missing file found elsewhere runs from there", "%gone.exe", 0, "F:\\Found\\gone.exe", true, "", "", "",
       LaunchKind::ShellTarget, "F:\\Found\\gone.exe", "\"p\"", "F:\\Found\\", "",
       {"exists E:\\Disc\\gone.exe", "click", "search E:\\Disc\\gone.exe"}},
      {"a cancelled search leaves the bare name", "%gone.exe", 0, "gone.exe", true, "", "", "",
       LaunchKind::ShellTarget, "gone.exe", "\"p\"", "", "",
       {"exists E:\\Disc\\gone.exe", "click", "search E:\\Disc\\gone.exe"}},
      {"a found browser opens the address", "http://x.org/a", 0, "", true, "", "C:\\Web\\browse.exe", "",
       LaunchKind::ShellTarget, "C:\\Web\\browse.exe", "\"http://x.org/a\"", "", "", {"browser http://x.org/a"}},
      {"a found program opens its document", "%doc.pdx", 0, "", true, "", "", "C:\\Pdx\\view.exe",
       LaunchKind::ShellTarget, "C:\\Pdx\\view.exe", "\"E:\\Disc\\doc.pdx\"", "C:\\Pdx\\", "",
       {"exists E:\\Disc\\doc.pdx", "program E:\\Disc\\doc.pdx"}},
      {"a web document without a browser goes to its program", "http://x.org/d.pdx", 0, "", true, "", "",
       "C:\\Pdx\\view.exe", LaunchKind::ShellTarget, "C:\\Pdx\\view.exe", "\"http://x.org/d.pdx\"", "C:\\Pdx\\", "",
       {"browser http://x.org/d.pdx", "program http://x.org/d.pdx"}},
      {"the viewer check sees the found file", "%gone.avi", 1, "F:\\gone.avi", true, "", "", "",
       LaunchKind::ShellTarget, "F:\\gone.avi", "\"p\"", "F:\\", "",
       {"exists E:\\Disc\\gone.avi", "click", "search E:\\Disc\\gone.avi", "viewer F:\\gone.avi"}},
      {"the viewer check may change the target but not its folder", "%movie.avi", 1, "", true, "G:\\Other\\m.avi", "",
       "", LaunchKind::ShellTarget, "G:\\Other\\m.avi", "\"p\"", "E:\\Disc\\", "",
       {"exists E:\\Disc\\movie.avi", "viewer E:\\Disc\\movie.avi"}},
      {"a target the viewer check turns into an address goes to the browser", "%movie.avi", 1, "", true,
       "http://x.org/v", "C:\\Web\\browse.exe", "", LaunchKind::ShellTarget, "C:\\Web\\browse.exe",
       "\"http://x.org/v\"", "", "", {"exists E:\\Disc\\movie.avi", "viewer E:\\Disc\\movie.avi", "browser http://x.org/v"}},
      {"without a browser that address keeps the file's folder", "%movie.avi", 1, "", true, "http://x.org/v", "", "",
       LaunchKind::ShellTarget, "http://x.org/v", "", "E:\\Disc\\", "",
       {"exists E:\\Disc\\movie.avi", "viewer E:\\Disc\\movie.avi", "browser http://x.org/v"}},
      {"a failed viewer check names the alternate menu", "%movie.avi", 1, "", false, "", "", "",
       LaunchKind::NoViewer, "", "", "", "avi.mnu", {"exists E:\\Disc\\movie.avi", "viewer E:\\Disc\\movie.avi"}},
      {"a failed check of a web address asks no browser", "http://x.org/page.htm", 1, "", false, "", "b.exe", "",
       LaunchKind::NoViewer, "", "", "", "htm.mnu", {"viewer http://x.org/page.htm"}},
      {"only a check value of 1 asks for the viewer", "%movie.avi", 2, "", false, "", "", "", LaunchKind::ShellTarget,
       "E:\\Disc\\movie.avi", "\"p\"", "E:\\Disc\\", "", {"exists E:\\Disc\\movie.avi"}},
  };
  // Each case sets the fake's answers before planning, and always passes "p" as the button's
  // parameters.
  for (const Case& c : cases) {
    FakeShell shell;
    shell.found = c.found;
    shell.viewerFits = c.viewerFits;
    shell.viewerTarget = c.viewerTarget;
    shell.browser = c.browser;
    shell.program = c.program;
    const LaunchPlan plan = Plan(shell, c.action, "p", c.viewerCheck);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(KindName(plan.Kind), std::string(KindName(c.kind)));
    EXPECT_EQ(plan.Target, c.target);
    EXPECT_EQ(plan.Parameters, c.shellParameters);
    EXPECT_EQ(plan.WorkingFolder, c.folder);
    EXPECT_EQ(plan.MenuName, c.menuName);
    EXPECT_EQ(shell.calls, c.calls);
  }
}

// In these cases, parameters starting with "-", "/", "\\" or a space pass unquoted. A leading
// "%CD%" or quote gets them wrapped in quotes, with inner quotes kept. After a quoted action even
// a plain word stays unquoted. Markers become the drive letter either way.
TEST(ActionSyntax, ParametersGetTheDriveLetterAndAreQuotedByTheirFirstCharacter) {
  struct Case {
    const char* action;
    const char* parameters;
    const char* shellParameters;
  } cases[] = {
      {"%setup.exe", "%CD%:\\data", "\"E:\\data\""},
      {"%setup.exe", "-dir %CD%:\\", "-dir E:\\"},
      {"%setup.exe", "/s", "/s"},
      {"%setup.exe", "\\q", "\\q"},
      {"%setup.exe", " spaced", " spaced"},
      {"%setup.exe", "\"already\"", "\"\"already\"\""},
      {"%setup.exe", "", ""},
      {"\"E:\\Disc\\setup.exe\"", "plain", "plain"},
  };
  for (const Case& c : cases) {
    FakeShell shell;
    EXPECT_EQ(Plan(shell, c.action, c.parameters).Parameters, c.shellParameters)
        << c.action << " with " << c.parameters;
  }
}

TEST(ActionSyntax, ShowStatesMapToShowCommands) {
  // 0 maps to normal and ±1 to maximized. Every other value hides the window, including both int32
  // extremes.
  const std::pair<int32_t, int32_t> cases[] = {{0, showNormal},  {1, showMaximized}, {-1, showMaximized},
                                               {2, showHide},    {-2, showHide},      {INT32_MAX, showHide},
                                               {INT32_MIN, showHide}};
  for (const auto& [state, command] : cases) EXPECT_EQ(ShowCommandFor(state), command) << "ShowState " << state;

  FakeShell shell;
  LaunchRequest request;
  request.Action = "%NOPROC%x.exe";
  request.ShowState = 0;
  request.ProgramFolder = kFolder;
  // A hidden command runs hidden even when the requested state is normal.
  EXPECT_EQ(PlanLaunch(request, shell.Lookups()).ShowCommand, showHide) << "a hidden command always runs hidden";
  request.Action = "%setup.exe";
  request.ShowState = -1;
  EXPECT_EQ(PlanLaunch(request, shell.Lookups()).ShowCommand, showMaximized);
}

// A 5000-character name passes through with its slash turned and no truncation. The working folder
// keeps the full length too.
TEST(ActionSyntax, AVeryLongTargetPassesWhole) {
  FakeShell shell;
  const std::string name = std::string(5000, 'a') + "/b.exe";
  const LaunchPlan plan = Plan(shell, "%" + name);
  EXPECT_EQ(plan.Target, "E:\\Disc\\" + std::string(5000, 'a') + "\\b.exe");
  EXPECT_EQ(plan.WorkingFolder, "E:\\Disc\\" + std::string(5000, 'a') + "\\");
}

TEST(ActionSyntax, TheShellGetsNoTargetLongerThanItTakes) {
  FakeShell shell;
  const std::string folder = kFolder;  // a file target begins with it
  struct Case {
    std::string action;
    bool tooLong;
  } cases[] = {
      {"%" + std::string(kLongestPath - folder.size(), 'f'), false},
      {"%" + std::string(kLongestPath - folder.size() + 1, 'f'), true},
      {"%NOPROC%" + std::string(kLongestPath, 'c'), false},
      {"%NOPROC%" + std::string(kLongestPath + 1, 'c'), true},
      // Addresses are no file names: they have a bound of their own.
      {"mailto:" + std::string(kLongestAddress - 7, 'm'), false},
      {"mailto:" + std::string(kLongestAddress - 6, 'm'), true},
      {"http://" + std::string(kLongestAddress - 7, 'w'), false},
      {"http://" + std::string(kLongestAddress - 6, 'w'), true},
  };
  for (const Case& c : cases) {
    const LaunchPlan plan = Plan(shell, c.action);
    EXPECT_EQ(plan.TargetTooLong, c.tooLong) << c.action.substr(0, 10) << " of " << plan.Target.size();
  }
  // A web address that its browser opens is the browser's parameter, whatever its length.
  shell.browser = "C:\\browser.exe";
  EXPECT_FALSE(Plan(shell, "http://" + std::string(5000, 'w')).TargetTooLong);
}

// The drive marker replaced as the rule says it: a scan from the start after each replacement.
std::string ReplaceByRescan(std::string text, const std::string& letter) {
  for (size_t at; (at = text.find("%CD%")) != std::string::npos;) text.replace(at, 4, letter);
  return text;
}

// A trace with C: "%%CD%D%" becomes "%CD%" and then "C". On E, "%CD%CD%" becomes "ECD%", which
// holds no marker. The lowercase "%cd%" is not a marker. An empty folder gives an empty letter, so
// the marker is deleted.
TEST(DriveMarker, ReplacementsThatFormANewMarkerAreReplacedToo) {
  struct Case {
    const char* text;
    const char* folder;
    const char* result;
  } cases[] = {
      {"%CD%", "C:\\", "C"},
      {"a%CD%b%CD%", "C:\\", "aCbC"},
      {"%CD%CD%", "E:\\", "ECD%"},
      // The drive letter completes a marker that began before it.
      {"%%CD%D%", "C:\\", "C"},
      {"%C%CD%%", "D:\\", "D"},
      {"%CD%CD%", "%:\\", "%"},
      {"%%CD%CD%%", "%:\\", "%%%"},
      {"%cd%", "C:\\", "%cd%"},
      {"%CD", "C:\\", "%CD"},
      {"%CD%", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ReplaceDriveMarker(c.text, c.folder), c.result) << c.text << " on " << c.folder;
}

// The fixed seed 7 makes every run the same. An alphabet of the marker's own characters plus 'x'
// makes markers and near-misses common. Lengths run from 0 to 23.
TEST(DriveMarker, AgreesWithAScanFromTheStartOnRandomTexts) {
  std::mt19937 random(7);
  const char alphabet[] = "%CDx";
  const char* folders[] = {"C:\\", "D:\\", "%:\\", "x:\\", ""};
  for (int i = 0; i < 20000; ++i) {
    std::string text(random() % 24, ' ');
    for (char& c : text) c = alphabet[random() % 4];
    // The expected letter is the folder's first character. For the empty folder, substr gives "",
    // which the model inserts.
    const std::string folder = folders[random() % 5];
    ASSERT_EQ(ReplaceDriveMarker(text, folder), ReplaceByRescan(text, folder.substr(0, 1)))
        << text << " on \"" << folder << "\"";
  }
}

TEST(DriveMarker, ADeepCascadeOfNewMarkersFoldsToTheLetter) {
  // Each replacement completes the next marker to its left: "%%CD%D%" becomes "%CD%", then "C".
  const size_t depth = 100000;
  // With depth 2 this is "%%CD%D%". Each further level adds one '%' on the left and one "D%" on
  // the right, so 100000 successive replacements are needed.
  std::string text = std::string(depth, '%') + "CD%";
  for (size_t i = 1; i < depth; ++i) text += "D%";
  EXPECT_EQ(ReplaceDriveMarker(text, "C:\\"), "C");
}

TEST(TextConversions, PilcrowsBecomeCarriageReturnsAndSlashesBackslashes) {
  // Only \xB6 changes. \xB7 and the existing \r are left as they are.
  EXPECT_EQ(ParagraphToLineBreak("a\xB6\xB6z\xB7\r"), "a\r\rz\xB7\r");
  EXPECT_EQ(ParagraphToLineBreak(""), "");
  // Every forward slash becomes a backslash, doubled ones included. Existing backslashes stay.
  EXPECT_EQ(ConvertSlashes("/a//b\\c/"), "\\a\\\\b\\c\\");
}

// Menu names are lowercased in the text. The file message keeps the action as written, with
// "\r\r", while the viewer message separates with "\r\n\r\n".
TEST(LaunchMessages, TextsAndTypesAreTheLaunchersOwn) {
  struct Case {
    LaunchMessage message;
    const char* text;
    TMsgDlgType type;
  } cases[] = {
      {ActionMessage("$Hello\xB6there"), "Hello\rthere", mtInformation},
      {ActionMessage("$"), "", mtInformation},
      {MenuNotFoundMessage("Extras.MNU"), "Could not find menu:\rextras.mnu", mtWarning},
      {CannotFindMessage("Demo", "%Setup.exe"), "Demo cannot find the specified file:\r\r%Setup.exe", mtInformation},
      {NoViewerMessage("%movie.avi"),
       "You do not appear to have a suitable viewer (or version) able to open the file:\r\n\r\n%movie.avi", mtWarning},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.message.Text, c.text);
    EXPECT_EQ(c.message.Type, c.type) << c.text;
  }
}

TEST(LaunchFailures, OnlyFileNotFoundAndNoAssociationAreToldApart) {
  EXPECT_EQ(ClassifyShellFailure(2), ShellFailure::CannotFind);
  EXPECT_EQ(ClassifyShellFailure(31), ShellFailure::NoAssociation);
  // Every other code tried, including 0 and a negative one, is ignored rather than reported.
  for (intptr_t code : {0, 3, 5, 8, 26, 27, 32, 42, -2})
    EXPECT_EQ(ClassifyShellFailure(code), ShellFailure::Ignored) << "code " << code;
}

// The menu name is whatever follows the last dot plus ".mnu", even when that dot is in a folder
// name. A trailing dot gives ".mnu", and a name with no dot gives "".
TEST(LaunchFailures, TheAlternateMenuIsNamedAfterTheLastDot) {
  EXPECT_EQ(AlternateMenuName("E:\\Disc\\movie.avi"), "avi.mnu");
  EXPECT_EQ(AlternateMenuName("E:\\a.b\\file"), "b\\file.mnu");
  EXPECT_EQ(AlternateMenuName("file."), ".mnu");
  EXPECT_EQ(AlternateMenuName("E:\\Disc\\file"), "");
}

}  // namespace
