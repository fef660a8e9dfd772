// The missing-target search: the candidate files of the first passes, then the breadth-first
// searches below the player's folder and over its whole drive.
#include <windows.h>

#include "Forms.h"
#include "System.h"
#include "SysUtils.h"
#include "frmsearch.h"
#include "launch.h"
#include "mdlfilebin.h"
#include "search_rules.h"

bool SearchCancelled = false;

static_assert(kLongestEntryName + 1 == sizeof(WIN32_FIND_DATAA::cFileName), "a listed name's bound is the listing's");

namespace {
// The whole-drive search shows its window from this folder on (counted from 0).
constexpr size_t kFirstShownFolder = 20;

// Lets the pending window messages be processed between folders, at most every kPumpMs: each
// look at the queue is a round trip to the window system that may cost as much as listing a
// folder, and a click waits no longer than a few milliseconds either way.
class MessagePump {
public:
  void BetweenFolders() {
    const DWORD now = GetTickCount();
    if (pumped_ && now - lastPump_ < kPumpMs) return;
    Application->ProcessMessages();
    pumped_ = true;
    lastPump_ = now;
  }

private:
  static constexpr DWORD kPumpMs = 10;
  bool pumped_ = false;
  DWORD lastPump_ = 0;
};

// Shows the search window and forgets it again when the search ends, however it ends. The label
// shows the folder in hand from the window's first paint on; later folders change it at most
// every kRedrawMs: a redraw costs more than listing a folder, and nobody reads faster.
class SearchWindow {
public:
  SearchWindow() = default;
  SearchWindow(const SearchWindow&) = delete;
  SearchWindow& operator=(const SearchWindow&) = delete;
  ~SearchWindow() { frmSearchCls = nullptr; }
  // Brings the window up with folder in its label: the messages processed here paint it, and
  // a search that ends before its next processing still showed what it searched.
  void Show(const std::string& folder) {
    form_.reset(new TfrmSearchCls(Application));
    frmSearchCls = form_.get();
    SetFolder(folder);
    form_->Show();
    Application->ProcessMessages();
  }
  void ShowFolder(const std::string& folder) {
    if (GetTickCount() - lastShown_ < kRedrawMs) return;
    SetFolder(folder);
  }

private:
  void SetFolder(const std::string& folder) {
    form_->lblDir->SetCaption(folder);
    lastShown_ = GetTickCount();
  }
  static constexpr DWORD kRedrawMs = 50;
  TComponentPtr<TfrmSearchCls> form_;
  DWORD lastShown_ = 0;
};

// Lists folder (ending in "\"): the path of the entry named name when the listing holds one;
// every other folder it holds, except links to folders, goes to the queue.
bool ListFolder(const std::string& folder, const std::string& name, SearchQueue& queue, std::string& hit) {
  TSearchRec record;
  bool first = true;
  for (int found = FindFirst(folder + "*.*", faDirectory, record); found == 0; found = FindNext(record)) {
    const bool skipped = SkipsListedEntry(folder, record.Name, first);
    first = false;
    if (skipped) continue;
    if (LowerCase(record.Name) == name) {
      hit = folder + record.Name;
      return true;
    }
    // A junction or link may lead back up its own path: it is not searched below.
    if ((record.Attr & faDirectory) && !(record.Attr & FILE_ATTRIBUTE_REPARSE_POINT))
      queue.Add(folder + record.Name + "\\");
  }
  return false;
}
}  // namespace

std::string SearchTree(const std::string& name, bool wholeDrive, const std::string& start) {
  SearchCancelled = false;
  SearchQueue queue;
  queue.Add(start);
  SearchWindow window;
  MessagePump pump;
  for (size_t k = 0;; ++k) {
    if (SearchCancelled) return name;
    if (k >= queue.Count()) return "-1";
    const std::string folder = queue.At(k);
    if (wholeDrive && k == kFirstShownFolder) window.Show(folder);
    else if (wholeDrive && k > kFirstShownFolder) window.ShowFolder(folder);
    pump.BetweenFolders();
    std::string hit;
    if (ListFolder(folder, name, queue, hit)) return hit;
  }
}

std::string FindMissingTarget(const std::string& path) {
  Application->ProcessMessages();
  const std::string name = LowerCase(ExtractFileName(path));
  // No file has such a name, so no pass could find it.
  if (NoFileCanHaveName(name)) return path;
  std::string hit;
  if (ForEachMissingTargetCandidate(path, ProgramFolder, [&](const std::string& candidate) {
        if (!PlainFileExists(candidate)) return false;
        hit = candidate;
        return true;
      }))
    return hit;
  // No listing gives such a name: the tree is not walked.
  if (NoListedEntryHasName(name)) return path;
  hit = SearchTree(name, false, ProgramFolder);
  if (hit != "-1") return hit;
  hit = SearchTree(name, true, ProgramFolder.substr(0, 2) + "\\");
  return hit != "-1" ? hit : path;
}
