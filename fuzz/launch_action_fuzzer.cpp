// Plans arbitrary button actions with arbitrary parameters, program folders and answers of the
// file system and the shell, and checks what every plan must keep to.
//
// Input: a flags byte (bit 0: the viewer check is asked for, bit 1: files exist, bit 2: the
// viewer fits), a ShowState byte, then NUL-separated texts: action, parameters, program folder,
// where the missing-file search finds the file, the target the viewer check leaves, the browser
// and the associated program (a missing text is empty).
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "SysUtils.h"
#include "fuzz_check.h"
#include "fuzz_fields.h"
#include "launch_rules.h"

namespace {

enum Call { callExists, callClick, callSearch, callViewer, callBrowser, callProgram };

std::string ReplaceByRescan(std::string text, const std::string& letter) {
  for (size_t at; (at = text.find("%CD%")) != std::string::npos;) text.replace(at, 4, letter);
  return text;
}

void CheckDriveMarker(const std::string& text, const std::string& folder) {
  const std::string replaced = ReplaceDriveMarker(text, folder);
  FUZZ_CHECK(replaced.find("%CD%") == std::string::npos);
  FUZZ_CHECK(replaced.size() <= text.size());
  if (text.size() <= 256) FUZZ_CHECK(replaced == ReplaceByRescan(text, folder.substr(0, 1)));
}

// What the shell is handed stays within what it takes: only an address beyond a path's bound.
void CheckTargetLength(const LaunchPlan& plan) {
  if (plan.TargetTooLong) return;
  FUZZ_CHECK(plan.Target.size() <= kLongestPath || (IsAddress(plan.Target) && plan.Target.size() <= kLongestAddress));
}

void CheckShellFields(const LaunchPlan& plan) {
  CheckTargetLength(plan);
  FUZZ_CHECK(plan.Verb == (IsFolderTarget(plan.Target) ? "explore" : "open"));
  FUZZ_CHECK(plan.ShowCommand == showHide || plan.ShowCommand == showNormal || plan.ShowCommand == showMaximized);
  const std::string& p = plan.Parameters;
  if (!p.empty() && plan.Target.compare(0, 1, "\"") != 0 && p.find_first_of("\\/ -") != 0)
    FUZZ_CHECK(p.size() >= 2 && p.front() == '"' && p.back() == '"');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const uint8_t flags = data[0];
  const std::vector<std::string> f = SplitFields(data + 2, size - 2, 7);
  LaunchRequest request;
  request.ViewerCheck = (flags & 1) ? 1 : 0;
  request.ShowState = static_cast<int8_t>(data[1]);
  request.Action = f[0];
  request.Parameters = f[1];
  request.ProgramFolder = f[2];

  std::vector<Call> calls;
  LaunchLookups lookups;
  lookups.FileExists = [&](const std::string&) {
    calls.push_back(callExists);
    return (flags & 2) != 0;
  };
  lookups.PlayClickSound = [&] { calls.push_back(callClick); };
  lookups.FindMissingTarget = [&](const std::string& path) {
    calls.push_back(callSearch);
    return f[3].empty() ? path : f[3];
  };
  lookups.CheckViewer = [&](std::string& target) {
    calls.push_back(callViewer);
    if (!f[4].empty()) target = f[4];
    return (flags & 4) != 0;
  };
  lookups.FindDefaultBrowser = [&](const std::string& address) {
    FUZZ_CHECK(IsWebAddress(address));
    calls.push_back(callBrowser);
    return f[5];
  };
  lookups.FindAssociatedProgram = [&](const std::string& file) {
    FUZZ_CHECK(IsProgramDocument(file));
    calls.push_back(callProgram);
    return f[6];
  };

  const LaunchPlan plan = PlanLaunch(request, lookups);

  // The lookups come in their order, each at most once, and only for a shell target.
  for (size_t i = 1; i < calls.size(); ++i) FUZZ_CHECK(calls[i - 1] < calls[i]);
  if (plan.Kind != LaunchKind::ShellTarget && plan.Kind != LaunchKind::NoViewer) FUZZ_CHECK(calls.empty());
  if (plan.Kind == LaunchKind::NoViewer) FUZZ_CHECK(request.ViewerCheck == 1 && !calls.empty() && calls.back() == callViewer);

  // Nothing grows beyond what its inputs can give.
  size_t longest = request.Action.size() + request.ProgramFolder.size() + 2;
  for (size_t i = 3; i < f.size(); ++i) longest = std::max(longest, f[i].size());
  FUZZ_CHECK(plan.Target.size() <= longest);
  FUZZ_CHECK(plan.Parameters.size() <= std::max(longest, request.Parameters.size()) + 2);

  switch (plan.Kind) {
    case LaunchKind::HiddenCommand:
      FUZZ_CHECK(request.Action.compare(0, 8, "%NOPROC%") == 0);
      FUZZ_CHECK(plan.Target.find("%CD%") == std::string::npos);
      FUZZ_CHECK(plan.Parameters.empty() && plan.Verb == "open" && plan.ShowCommand == showHide);
      FUZZ_CHECK(plan.WorkingFolder == ExtractFilePath(plan.Target));
      CheckTargetLength(plan);
      break;
    case LaunchKind::NoAction:
      FUZZ_CHECK(request.Action == "*");
      break;
    case LaunchKind::Message:
      FUZZ_CHECK(plan.Message.Text.size() + 1 == request.Action.size());
      FUZZ_CHECK(plan.Message.Text.find('\xB6') == std::string::npos);
      break;
    case LaunchKind::SubMenu:
      FUZZ_CHECK(plan.MenuName == LowerCase(request.Action));
      FUZZ_CHECK(plan.MenuName.find_first_of("/\\") == std::string::npos);
      FUZZ_CHECK(plan.ClearMinimizeAfter && plan.ClearWaitRestore);
      break;
    case LaunchKind::Empty:
      FUZZ_CHECK(request.Action.empty() && plan.ClickMode == clickAsynchronous);
      break;
    case LaunchKind::ShellTarget:
      CheckShellFields(plan);
      FUZZ_CHECK(plan.ClearWaitRestore == (IsMailAddress(plan.Target) || IsFolderTarget(plan.Target)));
      break;
    case LaunchKind::NoViewer:
      FUZZ_CHECK(plan.MenuName.empty() ||
                 (plan.MenuName.size() >= 4 && plan.MenuName.compare(plan.MenuName.size() - 4, 4, ".mnu") == 0));
      break;
  }

  CheckDriveMarker(request.Action, request.ProgramFolder);
  CheckDriveMarker(request.Parameters, request.ProgramFolder);
  FUZZ_CHECK(ConvertSlashes(request.Action).size() == request.Action.size());
  FUZZ_CHECK(ParagraphToLineBreak(request.Action).size() == request.Action.size());
  return 0;
}
