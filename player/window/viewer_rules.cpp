/*
 * Decides from text alone whether a lower-cased target goes to the default browser, by its first
 * three characters, and whether a found viewer's name and version meet a demand.
 */
#include "viewer_rules.h"

#include "SysUtils.h"

bool IsBrowserTarget(const std::string& lowerTarget) {
  const std::string start = lowerTarget.substr(0, 3);
  return start == "htt" || start == "www" || start == "ftp";
}

bool MeetsViewerDemand(const std::string& name, const std::string& version, const ViewerDemand& demand) {
  if (LowerCase(name) != LowerCase(demand.Name)) return false;
  double found = 0, demanded = 0;
  if (!TryStrToFloat(version, found) || !TryStrToFloat(demand.Version, demanded)) return false;
  return demand.CompareMode == 1 ? found >= demanded : found == demanded;
}
