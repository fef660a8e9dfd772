// Runs the launcher's path and name rules on arbitrary texts: the missing-target candidates,
// the names that no file can have, the backward search against a plain scan, the viewer-name
// normalisation, the viewer demand, the browser's folders and the search queue.
//
// Input: a start byte for the backward search, then NUL-separated texts: a target path, a
// program folder, a name and a version (a missing text is empty).
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "SysUtils.h"
#include "browser_rules.h"
#include "fuzz_check.h"
#include "fuzz_fields.h"
#include "launch_rules.h"
#include "mdlfilebin.h"
#include "search_rules.h"
#include "viewer_rules.h"

namespace {
bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The backward search as a scan of the lower-cased text from the right.
int32_t PlainLastPos(int32_t start, const std::string& text, const std::string& sub) {
  const int64_t from = start == -1 ? static_cast<int64_t>(text.size()) : start;
  if (from <= 0) return static_cast<int32_t>(static_cast<uint32_t>(from) - 1u);
  if (sub.empty()) return static_cast<int32_t>(from - 1);
  if (from < 2) return 0;
  const size_t found = LowerCase(text).rfind(LowerCase(sub), static_cast<size_t>(from - 2));
  return found == std::string::npos ? 0 : static_cast<int32_t>(found + 1);
}

void CheckCandidates(const std::string& path, const std::string& programFolder) {
  const std::string name = LowerCase(ExtractFileName(path));
  const size_t slashes = std::count(path.begin(), path.end(), '\\');
  const std::vector<std::string> candidates = MissingTargetCandidates(path, programFolder);
  // The program folder, one per "\" of the folder part (at most the path's and one more), and
  // at most one parent folder per "\" of the path.
  FUZZ_CHECK(candidates.size() <= 2 * slashes + 2);
  // A name that no file can have is looked for nowhere.
  FUZZ_CHECK(candidates.empty() || !NoFileCanHaveName(name));
  for (const std::string& candidate : candidates) {
    FUZZ_CHECK(EndsWith(candidate, name));
    FUZZ_CHECK(candidate.find("\\\\") == std::string::npos);
    FUZZ_CHECK(!HasWildcard(candidate));
    FUZZ_CHECK(candidate.size() <= kLongestPath);
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int32_t start = static_cast<int8_t>(data[0]);
  const std::vector<std::string> fields = SplitFields(data + 1, size - 1, 4);
  const std::string &path = fields[0], &folder = fields[1], &name = fields[2], &version = fields[3];

  CheckCandidates(path, folder);
  // A name that no file can have is one that no listing gives, and so is every name that a tree
  // search passes over even as the first entry of a listing.
  FUZZ_CHECK(!NoFileCanHaveName(name) || NoListedEntryHasName(name));
  FUZZ_CHECK(!SkipsListedEntry(folder, name, true) || NoFileCanHaveName(name));
  const std::string dir = ExtractFileDir(path);
  FUZZ_CHECK(path.compare(0, dir.size(), dir) == 0);

  for (int32_t from : {start, -1, static_cast<int32_t>(path.size()) - 1, static_cast<int32_t>(path.size()) + 3})
    for (const std::string& sub : {std::string("\\"), name})
      FUZZ_CHECK(LastPos(from, path, sub) == PlainLastPos(from, path, sub));

  const std::string normalised = NormaliseProductName(name);
  FUZZ_CHECK(normalised == "Adobe Acrobat" || name.compare(0, normalised.size(), normalised) == 0);
  FUZZ_CHECK(NormaliseProductName(normalised) == normalised);

  double number = 0;
  const bool numeric = TryStrToFloat(version, number);
  FUZZ_CHECK(MeetsViewerDemand(name, version, {name, version, start}) == numeric);
  FUZZ_CHECK(!MeetsViewerDemand(name, version, {name + "x", version, 1}));

  const std::vector<std::string> folders = BrowserProbeFolders(path, folder);
  FUZZ_CHECK(folders.size() == 7 && folders.back() == "C:\\");
  for (const std::string& probeFolder : folders) FUZZ_CHECK(EndsWith(probeFolder, "\\"));

  SearchQueue queue;
  for (const std::string& field : fields) queue.Add(field);
  for (size_t k = 0; k < fields.size(); ++k) FUZZ_CHECK(queue.At(k) == fields[k]);
  return 0;
}
