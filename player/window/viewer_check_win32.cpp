// The viewer check: the program the shell would open a target with, its product name and
// version against a button's demand.
#include "SysUtils.h"
#include "frmmenu.h"
#include "launch.h"
#include "mdlfilebin.h"

// Looks up button n of the menu record; at() throws std::out_of_range when n is no button's index.
bool CheckViewer(int32_t n, std::string& target) {
  const TOVButton& button = frmMenuCls->MenuRecord.Buttons.at(static_cast<size_t>(n));
  return CheckViewer(ViewerDemand{button.ViewerName, button.ViewerVersion, button.CompareMode}, target);
}

bool CheckViewer(const ViewerDemand& demand, std::string& target) {
  std::string name = kUnknownViewerName, version = kUnknownViewerVersion;
  if (!target.empty()) {
    target = LowerCase(target);
    std::string program;
    bool found = true;
    if (IsBrowserTarget(target)) {
      program = FindDefaultBrowser(target);
    } else {
      const std::string folder = ExtractFilePath(target);
      // From here target holds only the file name, so the caller sees it lower-cased and without
      // its folder; a browser target stays whole.
      target = ExtractFileName(target);
      found = FindExecutableIn(target, folder, program);
    }
    if (found) {
      version = GetFileVersionText(program, 3);
      name.clear();
      GetVersionName(program, false, name);
      // A program whose version resource lacks a name or a version counts as unknown, not as half
      // known.
      if (name.empty() || version.empty()) {
        name = kUnknownViewerName;
        version = kUnknownViewerVersion;
      }
    }
  }
  return MeetsViewerDemand(name, version, demand);
}
