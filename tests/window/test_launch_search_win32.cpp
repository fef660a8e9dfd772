// The missing-target search and its window, on a drive of the test's own.
#include <windows.h>

#include <gtest/gtest.h>

#include "Forms.h"
#include "frmsearch.h"
#include "launch.h"
#include "mdlfilebin.h"
#include "search_windows.h"
#include "test_drive.h"

namespace {
// The application's main form while the search tests run: the search window is a secondary
// form, as in the player.
class SearchTestMainForm : public TForm {
public:
  explicit SearchTestMainForm(TComponent* owner) : TForm(owner) {
    BorderStyle = bsNone;
    TControl::SetBounds(0, 0, 0, 0);
    SetClientSize(40, 30);
    CreateWindowAndRunOnCreate("SearchTestMain");
  }
};

// What the search windows of one call did, seen through window hooks of the test thread.
struct WindowWatch {
  int created = 0;                    // search windows made
  std::vector<std::string> painted;   // lblDir's caption at each paint of a search window
  bool clickCancel = false;           // press Cancel as soon as it exists
};
WindowWatch* watch = nullptr;
HHOOK cbtHook = nullptr, messageHook = nullptr;

LRESULT CALLBACK WatchCreation(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND && watch) {
    const HWND window = reinterpret_cast<HWND>(wParam);
    const CREATESTRUCTA* create = reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs;
    if (IsSearchWindow(window)) ++watch->created;
    if (watch->clickCancel && create->hwndParent && IsSearchWindow(create->hwndParent))
      PostMessageA(window, BM_CLICK, 0, 0);  // handled by the search's next message pump
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK WatchPaint(int code, WPARAM wParam, LPARAM lParam) {
  const MSG* message = reinterpret_cast<const MSG*>(lParam);
  if (code == HC_ACTION && wParam == PM_REMOVE && watch && message->message == WM_PAINT &&
      IsSearchWindow(message->hwnd) && frmSearchCls)
    watch->painted.push_back(frmSearchCls->lblDir->Caption());
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Runs a search with its windows watched.
template <class Search> std::string Watched(WindowWatch& seen, Search search) {
  watch = &seen;
  const std::string result = search();
  watch = nullptr;
  return result;
}

class SearchTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    Application->CreateForm(mainForm_);
    drive_ = new TestDrive;
    cbtHook = SetWindowsHookExA(WH_CBT, WatchCreation, nullptr, GetCurrentThreadId());
    messageHook = SetWindowsHookExA(WH_GETMESSAGE, WatchPaint, nullptr, GetCurrentThreadId());
  }
  static void TearDownTestSuite() {
    UnhookWindowsHookEx(messageHook);
    UnhookWindowsHookEx(cbtHook);
    delete drive_;
    TComponent::Free(mainForm_);
  }
  void SetUp() override {
    ASSERT_FALSE(drive_->Root().empty());
    savedProgramFolder_ = ProgramFolder;
    ProgramFolder = drive_->MakeFolder("Menu");
  }
  void TearDown() override {
    ProgramFolder = savedProgramFolder_;
    drive_->Clear();
  }
  const std::string& Root() const { return drive_->Root(); }
  std::string Folder(const std::string& path) const { return drive_->MakeFolder(path); }
  void File(const std::string& path, unsigned attributes = 0) const { drive_->MakeFile(path, attributes); }
  // A chain of folders "c\c\...\c" of the given depth below the root; the deepest one's path.
  std::string Chain(int depth) const {
    std::string path = "c";
    for (int i = 1; i < depth; ++i) path += "\\c";
    return Folder(path);
  }

  static SearchTestMainForm* mainForm_;
  static TestDrive* drive_;
  std::string savedProgramFolder_;
};
SearchTestMainForm* SearchTest::mainForm_ = nullptr;
TestDrive* SearchTest::drive_ = nullptr;
}  // namespace

TEST_F(SearchTest, TheTreeIsSearchedBreadthFirstAndKeepsTheCaseAsListed) {
  Folder("a\\deep");
  Folder("b");
  File("a\\deep\\Notes.TXT");
  File("b\\Notes.Txt");
  EXPECT_EQ(SearchTree("notes.txt", false, Root()), Root() + "b\\Notes.Txt");
  EXPECT_EQ(SearchTree("notes.txt", false, Root() + "a\\"), Root() + "a\\deep\\Notes.TXT");
}

TEST_F(SearchTest, AFolderOfTheNameIsAHit) {
  Folder("docs\\Guide.pdf");
  EXPECT_EQ(SearchTree("guide.pdf", true, Root()), Root() + "docs\\Guide.pdf");
}

TEST_F(SearchTest, HiddenAndSystemEntriesAreLeftOut) {
  Folder("a");
  Folder("b\\c");
  File("a\\x.txt", FILE_ATTRIBUTE_HIDDEN);
  File("b\\x.txt", FILE_ATTRIBUTE_SYSTEM);
  Folder("d");
  SetFileAttributesA((Root() + "d").c_str(), FILE_ATTRIBUTE_HIDDEN);
  File("d\\y.txt");
  ASSERT_TRUE(GetFileAttributesA((Root() + "a\\x.txt").c_str()) & FILE_ATTRIBUTE_HIDDEN);
  ASSERT_TRUE(GetFileAttributesA((Root() + "d").c_str()) & FILE_ATTRIBUTE_HIDDEN);
  EXPECT_EQ(SearchTree("x.txt", false, Root()), "-1");
  EXPECT_EQ(SearchTree("y.txt", false, Root()), "-1");  // not below a hidden folder
  File("b\\c\\x.txt");
  EXPECT_EQ(SearchTree("x.txt", false, Root()), Root() + "b\\c\\x.txt");
}

TEST_F(SearchTest, DotNamesAfterAListingsFirstEntryAreSkipped) {
  // Below the root every listing begins with ".", so ".git" is never its first entry.
  Folder("a\\.git");
  File("a\\.git\\x.txt");
  File("a\\.profile");
  EXPECT_EQ(SearchTree("x.txt", false, Root()), "-1");
  EXPECT_EQ(SearchTree(".profile", false, Root()), "-1");
  EXPECT_EQ(SearchTree(".", false, Root()), "-1");
  EXPECT_EQ(SearchTree("..", false, Root() + "a\\"), "-1");
}

TEST_F(SearchTest, LinksToFoldersAreNotSearchedBelow) {
  Folder("a");
  Folder("b\\deep");
  File("b\\deep\\x.txt");
  drive_->MakeLink("a\\to_b", "b");
  drive_->MakeLink("a\\up", "");  // back up to the root: a search below it would not end
  ASSERT_TRUE(GetFileAttributesA((Root() + "a\\to_b").c_str()) & FILE_ATTRIBUTE_REPARSE_POINT);
  EXPECT_EQ(SearchTree("x.txt", true, Root() + "a\\"), "-1");
  EXPECT_EQ(SearchTree("to_b", false, Root() + "a\\"), Root() + "a\\to_b") << "a link is still a hit";
  EXPECT_EQ(SearchTree("x.txt", true, Root()), Root() + "b\\deep\\x.txt");
}

TEST_F(SearchTest, AStartThatCannotBeListedFindsNothing) {
  EXPECT_EQ(SearchTree("x.txt", true, Root() + "missing\\"), "-1");
  EXPECT_EQ(SearchTree("x.txt", true, "\\\\noserver\\noshare\\"), "-1");
  EXPECT_EQ(SearchTree("x.txt", false, ""), "-1");
}

TEST_F(SearchTest, AWildcardNameFindsOnlyWhatItNames) {
  File("Menu\\a.txt");
  EXPECT_EQ(SearchTree("*.txt", false, Root()), "-1");
  EXPECT_EQ(SearchTree("?.txt", true, Root()), "-1");
  EXPECT_EQ(FindMissingTarget("X:\\docs\\*.txt"), "X:\\docs\\*.txt");
  EXPECT_EQ(FindMissingTarget("X:\\docs\\a.tx?"), "X:\\docs\\a.tx?");
}

TEST_F(SearchTest, ANameThatNoFileCanHaveEndsTheSearchAtOnce) {
  Chain(25);  // more folders than a whole-drive search takes before it shows its window
  struct Case {
    std::string target;
    bool walked;
  } cases[] = {
      {"X:\\docs\\" + std::string(MAX_PATH, 'n'), false},
      {"X:\\docs\\*.txt", false},
      {"X:", false},
      {"X:\\docs\\.", false},
      {"X:\\docs\\..", false},
      {"X:\\docs\\a<b.txt", false},
      {"X:\\docs\\a>b.txt", false},
      {"X:\\docs\\a\"b.txt", false},
      {"X:\\docs\\a|b.txt", false},
      {"X:\\docs\\a\x01" "b.txt", false},
      {"X:\\docs\\a\x1F" "b.txt", false},
      // The system reads "/" as "\", so the passes beside the player and up the target's folders
      // still look for it, but no listing gives such a name: the drive is not walked.
      {"X:\\docs/a.txt", false},
      // The longest name a listing gives: not beside the player, so the drive is walked.
      {"X:\\docs\\" + std::string(MAX_PATH - 1, 'n'), true},
  };
  for (const Case& c : cases) {
    WindowWatch seen;
    SearchCancelled = true;  // each tree search clears it as it starts
    EXPECT_EQ(Watched(seen, [&] { return FindMissingTarget(c.target); }), c.target);
    EXPECT_EQ(!SearchCancelled, c.walked) << c.target.size() << " characters: " << c.target.substr(0, 20);
    EXPECT_EQ(seen.created, c.walked ? 1 : 0) << c.target.size() << " characters: " << c.target.substr(0, 20);
  }
  SearchCancelled = false;
}

TEST_F(SearchTest, TheWindowComesWithTheTwentyFirstFolderOfAWholeDriveSearch) {
  // The root and a chain below it: the search takes the folders in a known order.
  drive_->Clear();
  const std::string twentieth = Chain(19);
  WindowWatch twenty, pass4, drive;
  EXPECT_EQ(Watched(twenty, [&] { return SearchTree("x.txt", true, Root()); }), "-1");
  EXPECT_EQ(twenty.created, 0) << "20 folders";

  const std::string deepest = Chain(24);
  File(deepest.substr(Root().size()) + "x.txt");
  EXPECT_EQ(Watched(pass4, [&] { return SearchTree("x.txt", false, Root()); }), deepest + "x.txt");
  EXPECT_EQ(pass4.created, 0) << "a search below the program folder";

  EXPECT_EQ(Watched(drive, [&] { return SearchTree("x.txt", true, Root()); }), deepest + "x.txt");
  EXPECT_EQ(drive.created, 1);
  EXPECT_EQ(frmSearchCls, nullptr) << "the window goes with the search";
  // lblDir showed the 21st folder first, and then later ones only, in their order; it changes
  // at most every 50 ms, so a search this short may show no other.
  std::vector<std::string> shown;
  for (const std::string& caption : drive.painted)
    if (!caption.empty() && (shown.empty() || shown.back() != caption)) shown.push_back(caption);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), twentieth + "c\\");
  for (size_t i = 1; i < shown.size(); ++i) {
    EXPECT_GT(shown[i].size(), shown[i - 1].size()) << "shown in the search's order";
    EXPECT_LE(shown[i].size(), deepest.size());
  }

  // A hit in the 21st folder itself: the window comes and goes within that one folder, and its
  // first paint already shows it.
  const std::string twentyFirst = twentieth + "c\\";
  File(twentyFirst.substr(Root().size()) + "y.txt");
  WindowWatch last;
  EXPECT_EQ(Watched(last, [&] { return SearchTree("y.txt", true, Root()); }), twentyFirst + "y.txt");
  EXPECT_EQ(last.created, 1);
  ASSERT_FALSE(last.painted.empty()) << "the window was never painted";
  EXPECT_EQ(last.painted.front(), twentyFirst) << "its first paint";
}

TEST_F(SearchTest, CancelEndsTheSearchAfterTheFolderInHand) {
  drive_->Clear();
  const std::string twentyFirst = Chain(20);  // the root is the first folder
  Chain(30);
  File(twentyFirst.substr(Root().size()) + "Here.txt");
  File(Chain(25).substr(Root().size()) + "There.txt");

  WindowWatch there;
  there.clickCancel = true;
  EXPECT_EQ(Watched(there, [&] { return SearchTree("there.txt", true, Root()); }), "there.txt");
  EXPECT_EQ(there.created, 1);
  EXPECT_TRUE(SearchCancelled) << "stays set until the next search";
  EXPECT_EQ(frmSearchCls, nullptr);

  WindowWatch here;
  here.clickCancel = true;
  EXPECT_EQ(Watched(here, [&] { return SearchTree("here.txt", true, Root()); }), twentyFirst + "Here.txt");
  EXPECT_EQ(SearchTree("nothing.txt", false, Root()), "-1");
  EXPECT_FALSE(SearchCancelled) << "cleared by the next search";
}

TEST_F(SearchTest, TheSearchWindowAndItsCancelButton) {
  TComponentPtr<TfrmSearchCls> form(new TfrmSearchCls(Application));
  form->Show();
  Application->ProcessMessages();
  const HWND window = static_cast<HWND>(form->Handle());
  char caption[64] = {};
  GetWindowTextA(window, caption, sizeof caption);
  EXPECT_STREQ(caption, " Target not found... searching:");
  EXPECT_TRUE(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
  EXPECT_FALSE(GetWindowLongA(window, GWL_STYLE) & WS_SYSMENU) << "no border icons";
  EXPECT_EQ(GetWindow(window, GW_OWNER), mainForm_->Handle());
  RECT frame, client;
  GetWindowRect(window, &frame);
  GetClientRect(window, &client);
  EXPECT_EQ(frame.left, 180);
  EXPECT_EQ(frame.top, 173);
  EXPECT_EQ(client.right, 466);
  EXPECT_EQ(client.bottom, 58);
  EXPECT_EQ(form->Font.Name, "Tahoma");
  EXPECT_EQ(form->Font.Height, -11);
  EXPECT_EQ(form->lblDir->Caption(), "");
  EXPECT_FALSE(form->lblDir->AutoSize);
  EXPECT_EQ((std::vector<int>{form->lblDir->Left(), form->lblDir->Top(), form->lblDir->Width(), form->lblDir->Height()}),
            (std::vector<int>{8, 8, 450, 13}));

  const HWND button = static_cast<HWND>(form->Command1->Handle());
  ASSERT_NE(button, nullptr);
  RECT bounds;
  GetWindowRect(button, &bounds);
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&bounds), 2);
  EXPECT_EQ((std::vector<LONG>{bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top}),
            (std::vector<LONG>{357, 27, 101, 26}));
  GetWindowTextA(button, caption, sizeof caption);
  EXPECT_STREQ(caption, "&Cancel");

  SearchCancelled = false;
  SendMessageA(button, BM_CLICK, 0, 0);
  Application->ProcessMessages();
  EXPECT_TRUE(SearchCancelled);
  EXPECT_FALSE(IsWindowEnabled(button));
  GetWindowTextA(button, caption, sizeof caption);
  EXPECT_STREQ(caption, "Wait...");
  SearchCancelled = false;
}

TEST_F(SearchTest, TheFivePassesInTheirOrder) {
  struct Case {
    const char* what;
    std::vector<std::string> files;  // below the root
    const char* target;               // a path, "@" standing for the root
    const char* found;
  } cases[] = {
      {"beside the player first", {"Menu\\guide.pdf", "data\\guide.pdf"}, "X:\\Data\\Guide.PDF", "@Menu\\guide.pdf"},
      {"the same folders on the player's drive", {"data\\intro.avi", "intro.avi"}, "X:\\Data\\Intro.avi",
       "@data\\intro.avi"},
      {"up the target's path", {"Docs\\x.txt"}, "@Docs\\Old\\X.TXT", "@Docs\\x.txt"},
      {"below the player's folder", {"Menu\\sub\\deep\\x.txt", "other\\x.txt"}, "X:\\x.txt", "@Menu\\sub\\deep\\x.txt"},
      {"over the whole drive", {"other\\place\\X.txt"}, "X:\\a\\x.txt", "@other\\place\\X.txt"},
      {"nowhere", {}, "X:\\a\\x.txt", "X:\\a\\x.txt"},
      {"only a hidden file beside the player", {"Menu\\h.txt*"}, "X:\\h.txt", "X:\\h.txt"},
      {"a name with \"/\" beside the player", {"Menu\\docs\\a.txt"}, "X:\\docs/A.txt", "@Menu\\docs/a.txt"},
  };
  auto expand = [&](const std::string& text) { return text[0] == '@' ? Root() + text.substr(1) : text; };
  for (const Case& c : cases) {
    for (std::string file : c.files) {
      const bool hidden = file.back() == '*';
      if (hidden) file.pop_back();
      const size_t slash = file.rfind('\\');
      if (slash != std::string::npos) Folder(file.substr(0, slash));
      File(file, hidden ? FILE_ATTRIBUTE_HIDDEN : 0);
    }
    EXPECT_EQ(FindMissingTarget(expand(c.target)), expand(c.found)) << c.what;
    drive_->Clear();
    Folder("Menu");
  }
}

TEST_F(SearchTest, ACancelledWholeDriveSearchGivesTheLowerCasedName) {
  Chain(30);
  WindowWatch seen;
  seen.clickCancel = true;
  EXPECT_EQ(Watched(seen, [] { return FindMissingTarget("X:\\Docs\\Guide.PDF"); }), "guide.pdf");
}

TEST_F(SearchTest, TargetsFromAPackageThatLeadNowhere) {
  const std::string targets[] = {
      "X:\\" + std::string(400, 'd') + "\\" + std::string(300, 'n') + ".txt",
      "\\", ":", "X:\\a\\\\\\\\b\\x.txt", "\\\\noserver\\noshare\\x.txt", "X:\\\xC4rger\\\xE4.txt", "",
  };
  for (const std::string& target : targets) EXPECT_EQ(FindMissingTarget(target), target) << target;
}

TEST_F(SearchTest, APlayerOnANetworkShareFindsNothing) {
  ProgramFolder = "\\\\noserver\\noshare\\menu\\";
  File("x.txt");
  EXPECT_EQ(FindMissingTarget("X:\\x.txt"), "X:\\x.txt");
}
