#include "launch_rules.h"

#include "SysUtils.h"

namespace {

const char kHiddenPrefix[] = "%NOPROC%";
const std::string kDriveMarker = "%CD%";

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() && LowerCase(text.substr(0, prefix.size())) == prefix;
}

bool EndsWithNoCase(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() && LowerCase(text.substr(text.size() - suffix.size())) == suffix;
}

bool StartsWithChar(const std::string& text, char c) { return !text.empty() && text.front() == c; }

// Steps 7 to 16 of a launch: a target for the shell, or a viewer check that failed.
LaunchPlan PlanShellTarget(const LaunchRequest& request, const LaunchLookups& lookups) {
  const std::string& folder = request.ProgramFolder;
  const std::string drive = folder.substr(0, 2);
  LaunchPlan plan;
  plan.Kind = LaunchKind::ShellTarget;
  std::string target = request.Action;
  std::string parameters = ReplaceDriveMarker(request.Parameters, folder);

  if (StartsWithChar(target, '%')) target = folder + target.substr(1);
  const bool fileTarget = !IsAddress(target);
  if (fileTarget) target = ConvertSlashes(target);
  if (StartsWithChar(target, '\\')) target = drive + target;
  if (fileTarget) {
    if (!IsFolderTarget(target) && !lookups.FileExists(target)) {
      lookups.PlayClickSound();
      target = lookups.FindMissingTarget(target);
    }
    plan.WorkingFolder = ExtractFilePath(target);
  }

  if (request.ViewerCheck == 1 && !lookups.CheckViewer(target)) {
    LaunchPlan noViewer;
    noViewer.Kind = LaunchKind::NoViewer;
    noViewer.MenuName = AlternateMenuName(target);
    return noViewer;
  }

  // A web address or a "pdx" document is opened by its program, which gets it as its parameter;
  // when no program is known the shell gets it alone.
  if (IsWebAddress(target)) {
    parameters = target;
    const std::string browser = lookups.FindDefaultBrowser(target);
    if (browser.empty()) {
      parameters.clear();
    } else {
      target = browser;
      plan.WorkingFolder.clear();
    }
  }
  if (IsProgramDocument(target)) {
    parameters = target;
    const std::string program = lookups.FindAssociatedProgram(target);
    if (program.empty()) {
      parameters.clear();
    } else {
      target = program;
      plan.WorkingFolder = ExtractFilePath(program);
    }
  }

  plan.ClearWaitRestore = IsMailAddress(target) || IsFolderTarget(target);
  plan.Target = target;
  plan.Parameters = QuoteParameters(target, parameters);
  plan.Verb = IsFolderTarget(target) ? "explore" : "open";
  plan.ShowCommand = ShowCommandFor(request.ShowState);
  plan.TargetTooLong = !ShellTakesTarget(target);
  return plan;
}

}  // namespace

LaunchPlan PlanLaunch(const LaunchRequest& request, const LaunchLookups& lookups) {
  const std::string& action = request.Action;
  LaunchPlan plan;
  if (action.compare(0, sizeof kHiddenPrefix - 1, kHiddenPrefix) == 0) {
    plan.Kind = LaunchKind::HiddenCommand;
    plan.Target = ReplaceDriveMarker(action.substr(sizeof kHiddenPrefix - 1), request.ProgramFolder);
    plan.Verb = "open";
    plan.WorkingFolder = ExtractFilePath(plan.Target);
    plan.ShowCommand = showHide;
    plan.TargetTooLong = !ShellTakesTarget(plan.Target);
  } else if (action == "*") {
    plan.Kind = LaunchKind::NoAction;
  } else if (StartsWithChar(action, '$')) {
    plan.Kind = LaunchKind::Message;
    plan.Message = ActionMessage(action);
  } else if (IsMenuName(action)) {
    plan.Kind = LaunchKind::SubMenu;
    plan.MenuName = LowerCase(action);
    plan.ClearMinimizeAfter = true;
    plan.ClearWaitRestore = true;
  } else if (action.empty()) {
    plan.Kind = LaunchKind::Empty;
    plan.ClickMode = clickAsynchronous;
  } else {
    plan = PlanShellTarget(request, lookups);
  }
  return plan;
}

bool ShellTakesTarget(const std::string& target) {
  return target.size() <= (IsAddress(target) ? kLongestAddress : kLongestPath);
}

ShellFailure ClassifyShellFailure(intptr_t code) {
  if (code == 2) return ShellFailure::CannotFind;
  if (code == 31) return ShellFailure::NoAssociation;
  return ShellFailure::Ignored;
}

std::string ParagraphToLineBreak(const std::string& text) {
  std::string result = text;
  for (char& c : result)
    if (static_cast<unsigned char>(c) == 0xB6) c = '\r';
  return result;
}

std::string ConvertSlashes(const std::string& path) {
  std::string result = path;
  for (char& c : result)
    if (c == '/') c = '\\';
  return result;
}

std::string ReplaceDriveMarker(const std::string& text, const std::string& programFolder) {
  // The text is copied one character at a time, and a marker that the new character completes at
  // the end of the copy is replaced at once, so the copy never holds a marker. The first marker
  // of the copy and the rest of the text is then always the next one completed: the one a scan
  // from the start would find. The letter cannot complete a marker itself (that needs "%CD"
  // before the marker, which would have been replaced first), and each replacement shortens the
  // text by three characters, so this takes one pass and cannot go on forever.
  const std::string driveLetter = programFolder.substr(0, 1);
  const size_t markerSize = kDriveMarker.size();
  std::string result;
  result.reserve(text.size());
  for (char c : text) {
    result += c;
    if (result.size() >= markerSize && result.compare(result.size() - markerSize, markerSize, kDriveMarker) == 0) {
      result.resize(result.size() - markerSize);
      result += driveLetter;
    }
  }
  return result;
}

std::string QuoteParameters(const std::string& target, const std::string& parameters) {
  if (parameters.empty() || StartsWithChar(target, '"')) return parameters;
  const char first = parameters.front();
  if (first == '\\' || first == '/' || first == ' ' || first == '-') return parameters;
  return '"' + parameters + '"';
}

int32_t ShowCommandFor(int32_t showState) {
  if (showState == 0) return showNormal;
  if (showState == 1 || showState == -1) return showMaximized;
  return showHide;
}

std::string AlternateMenuName(const std::string& target) {
  const size_t dot = target.find_last_of('.');
  return dot == std::string::npos ? std::string() : target.substr(dot + 1) + ".mnu";
}

bool IsMenuName(const std::string& target) {
  return EndsWithNoCase(target, ".mnu") && target.find_first_of("/\\") == std::string::npos;
}

bool IsAddress(const std::string& target) { return IsWebAddress(target) || IsMailAddress(target); }

bool IsWebAddress(const std::string& target) {
  return StartsWithNoCase(target, "http") || StartsWithNoCase(target, "www") || StartsWithNoCase(target, "ftp");
}

bool IsProgramDocument(const std::string& target) { return EndsWithNoCase(target, "pdx"); }

bool IsMailAddress(const std::string& target) { return StartsWithNoCase(target, "mailto"); }

bool IsFolderTarget(const std::string& target) { return !target.empty() && target.back() == '\\'; }

LaunchMessage ActionMessage(const std::string& action) {
  const std::string text = ParagraphToLineBreak(action);
  return {text.empty() ? text : text.substr(1), mtInformation};
}

LaunchMessage MenuNotFoundMessage(const std::string& menuName) {
  return {"Could not find menu:\r" + LowerCase(menuName), mtWarning};
}

LaunchMessage CannotFindMessage(const std::string& appTitle, const std::string& action) {
  return {appTitle + " cannot find the specified file:\r\r" + action, mtInformation};
}

LaunchMessage NoViewerMessage(const std::string& action) {
  return {"You do not appear to have a suitable viewer (or version) able to open the file:\r\n\r\n" + action,
          mtWarning};
}
