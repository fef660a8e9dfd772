// Missing-target search benchmark: a whole-drive search (the search window shown from the 21st
// folder on, its label set to every folder) over a generated tree of 22,765 folders that does
// not hold the name, against a bare breadth-first FindFirstFile walk of the same tree in the
// same run, and the memory the search holds against the bytes of the paths it queues.
#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Forms.h"
#include "frmsearch.h"
#include "launch.h"
#include "measure.h"
#include "search_rules.h"

namespace {
constexpr int kFanOut = 28;  // 1 + 28 + 28^2 + 28^3 = 22,765 folders
constexpr int kRounds = 5;

class BenchMainForm : public TForm {
public:
  explicit BenchMainForm(TComponent* owner) : TForm(owner) {
    BorderStyle = bsNone;
    SetClientSize(40, 30);
    SetVisible(true);
    CreateWindowAndRunOnCreate("SearchBenchMain");
  }
};

// Makes the tree below root (ending in "\"); gives the number of folders and their paths' bytes.
void MakeTree(const std::string& root, size_t& folders, size_t& pathBytes) {
  std::vector<std::string> level = {root};
  folders = 1;
  pathBytes = root.size();
  for (int depth = 0; depth < 3; ++depth) {
    std::vector<std::string> next;
    for (const std::string& folder : level)
      for (int i = 0; i < kFanOut; ++i) {
        const std::string child = folder + "folder" + std::to_string(i) + "\\";
        CreateDirectoryA(child.c_str(), nullptr);
        next.push_back(child);
        ++folders;
        pathBytes += child.size();
      }
    level.swap(next);
  }
}

// Every folder below start, breadth-first, with nothing but the system's listing.
size_t BareWalk(const std::string& start) {
  std::vector<std::string> queue = {start};
  for (size_t k = 0; k < queue.size(); ++k) {
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA((queue[k] + "*.*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) continue;
    do {
      const std::string name = entry.cFileName;
      if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && name != "." && name != "..")
        queue.push_back(queue[k] + name + "\\");
    } while (FindNextFileA(search, &entry));
    FindClose(search);
  }
  return queue.size();
}

// The seconds a piece of work takes.
template <class F> double SecondsOf(F&& work) { return TimeOf(work) / 1000; }

size_t PrivateBytes(bool peak) {
  PROCESS_MEMORY_COUNTERS_EX counters{};
  counters.cb = sizeof counters;
  GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters);
  return peak ? counters.PeakPagefileUsage : counters.PrivateUsage;
}

void RemoveTree(const std::string& folder) {
  WIN32_FIND_DATAA entry;
  HANDLE search = FindFirstFileA((folder + "*").c_str(), &entry);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      const std::string name = entry.cFileName;
      if (name != "." && name != "..") RemoveTree(folder + name + "\\");
    } while (FindNextFileA(search, &entry));
    FindClose(search);
  }
  RemoveDirectoryA(folder.c_str());
}

// A missing target as a deep action makes it, of length characters or one less: the program
// folder, then "a\" again and again, then the file name.
std::string DeepTarget(size_t length) {
  std::string path = "E:\\Menu\\";
  while (path.size() + 2 + 5 <= length) path += "a\\";
  return path + "x.exe";
}

// The milliseconds one making of target's candidates takes: the median of kRounds * 3 rounds,
// each the mean of calls makings in a row.
double CandidateMilliseconds(const std::string& target, int calls) {
  std::vector<double> rounds;
  size_t made = 0;
  for (int round = 0; round < kRounds * 3; ++round)
    rounds.push_back(TimeOf([&] {
                       for (int call = 0; call < calls; ++call) made += MissingTargetCandidates(target, "E:\\Menu\\").size();
                     }) /
                     calls);
  if (made == 0) std::printf("no candidates were made\n");
  return Median(rounds);
}

// The candidates of a long action against those of one 16 times shorter, times 16: the work
// grows no faster than the action's length, so the ratio stays at 1 or below (both make the same
// few hundred candidates that fit a path).
void LongActionCandidates() {
  const std::string shortTarget = DeepTarget(4096), longTarget = DeepTarget(65536);
  const double shortMs = CandidateMilliseconds(shortTarget, 160), longMs = CandidateMilliseconds(longTarget, 10);
  std::printf("candidates of a missing target made of a long action (median of %d)\n", kRounds * 3);
  std::printf("  %6zu characters        %8.4f ms\n", shortTarget.size(), shortMs);
  std::printf("  %6zu characters        %8.4f ms   ratio %.2f to 16 times the shorter\n", longTarget.size(), longMs,
              longMs / (16 * shortMs));
  std::printf("goal search-long-action: ratio %.2f (at most 2.00)\n", longMs / (16 * shortMs));
}
}  // namespace

int main() {
  BenchMainForm* mainForm = nullptr;
  Application->CreateForm(mainForm);
  Application->ProcessMessages();

  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  const std::string root = std::string(temp) + "orvsearchbench" + std::to_string(GetCurrentProcessId()) + "\\";
  CreateDirectoryA(root.c_str(), nullptr);
  size_t folders = 0, pathBytes = 0;
  std::printf("making %d^3 folders below %s...\n", kFanOut, root.c_str());
  const double making = SecondsOf([&] { MakeTree(root, folders, pathBytes); });
  std::printf("tree: %zu folders, %.2f MB of paths, made in %.1f s\n", folders, pathBytes / 1e6, making);

  // Memory first, while the process's peak is still the search's.
  const size_t before = PrivateBytes(false);
  std::string result;
  const double first = SecondsOf([&] { result = SearchTree("not-there.txt", true, root); });
  const size_t peak = PrivateBytes(true);
  if (result != "-1") std::printf("unexpected search result %s\n", result.c_str());

  std::vector<double> bare, search, below, window;
  for (int round = 0; round < kRounds; ++round) {
    window.push_back(SecondsOf([] {
      TComponentPtr<TfrmSearchCls> form(new TfrmSearchCls(Application));
      form->Show();
      Application->ProcessMessages();
    }));
    size_t walked = 0;
    bare.push_back(SecondsOf([&] { walked = BareWalk(root); }));
    if (walked != folders) std::printf("the bare walk found %zu folders\n", walked);
    search.push_back(SecondsOf([&] { SearchTree("not-there.txt", true, root); }));
    below.push_back(SecondsOf([&] { SearchTree("not-there.txt", false, root); }));
  }
  SearchQueue queue;
  {
    // The queue of the search, built again for its size.
    std::vector<std::string> level = {root};
    queue.Add(root);
    for (int depth = 0; depth < 3; ++depth) {
      std::vector<std::string> next;
      for (const std::string& folder : level)
        for (int i = 0; i < kFanOut; ++i) {
          next.push_back(folder + "folder" + std::to_string(i) + "\\");
          queue.Add(next.back());
        }
      level.swap(next);
    }
  }

  const double b = Median(bare), s = Median(search), w = Median(below), shown = Median(window);
  std::printf("whole-drive search of %zu folders (median of %d; the first search took %.3f s)\n", folders, kRounds,
              first);
  std::printf("  bare FindFirstFile walk   %8.3f s   %6.1f us per folder\n", b, b * 1e6 / folders);
  std::printf("  SearchTree with window    %8.3f s   %6.1f us per folder   ratio %.2f\n", s, s * 1e6 / folders,
              s / b);
  std::printf("    of it, making, showing and freeing the window %.3f s (without a window manager Wine waits "
              "about 2 s for X to hide it)\n", shown);
  std::printf("    without that                %8.3f s   ratio %.2f\n", s - shown, (s - shown) / b);
  std::printf("  SearchTree, no window      %8.3f s   %6.1f us per folder   ratio %.2f (the search below the "
              "player's folder)\n", w, w * 1e6 / folders, w / b);
  std::printf("goal search-walk: ratio %.2f (at most 1.20)\n", (s - shown) / b);
  std::printf("memory (queued path bytes P = %.2f MB)\n", pathBytes / 1e6);
  std::printf("  the queue's own bytes          %6.2f MB = %.2f P\n", queue.Bytes() / 1e6,
              static_cast<double>(queue.Bytes()) / pathBytes);
  std::printf("  peak private bytes during the first search, above the start: %.2f MB = %.2f P\n",
              (peak - before) / 1e6, static_cast<double>(peak - before) / pathBytes);

  RemoveTree(root);
  LongActionCandidates();
  TComponent::Free(mainForm);
  return 0;
}
