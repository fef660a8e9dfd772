// The viewer check's rules that need neither the shell nor a version resource: what becomes of
// the launcher's target, and whether a found viewer meets a button's demand.
#pragma once
#include <cstdint>
#include <string>

// The viewer a button demands: its ViewerName, ViewerVersion and CompareMode.
struct ViewerDemand {
  std::string Name;
  std::string Version;      // a decimal number, such as "6" or "7.0"
  int32_t CompareMode = 0;  // 1: the found version at least the demanded one; else equal
};

// What stands for a viewer that cannot be determined.
constexpr const char* kUnknownViewerName = "N/A";
constexpr const char* kUnknownViewerVersion = "0";

// True for a target (lower-cased) whose viewer is the default browser: it begins with "htt",
// "www" or "ftp".
bool IsBrowserTarget(const std::string& lowerTarget);

// True when the names are equal but for the case of A to Z, and the versions, read as decimal
// numbers with "." as the point, pass the demand's compare mode. A version that is no number
// fails.
bool MeetsViewerDemand(const std::string& name, const std::string& version, const ViewerDemand& demand);
