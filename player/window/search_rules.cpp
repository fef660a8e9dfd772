#include "search_rules.h"

#include "SysUtils.h"
#include "mdlfilebin.h"

bool HasWildcard(const std::string& text) { return text.find_first_of("*?") != std::string::npos; }

std::vector<std::string> MissingTargetCandidates(const std::string& path,
                                                 const std::string& programFolder) {
  const std::string folderPart = LowerCase(ExtractFileDir(path)) + "\\";
  const std::string name = LowerCase(ExtractFileName(path));
  const std::string drive = programFolder.substr(0, 2);

  std::vector<std::string> folders = {programFolder};
  for (size_t at = folderPart.find('\\'); at != std::string::npos; at = folderPart.find('\\', at + 1))
    folders.push_back(drive + folderPart.substr(at));
  // The parent folders: each "\" at or before two places before the previous one, as the
  // backward search gives them from start = length - 1 on.
  for (int64_t start = static_cast<int64_t>(path.size()) - 1; start >= 1;) {
    const int32_t at = LastPos(static_cast<int32_t>(start), path, "\\");
    if (at <= 0) break;
    folders.push_back(path.substr(0, static_cast<size_t>(at)));
    start = at - 1;
  }

  std::vector<std::string> candidates;
  for (const std::string& folder : folders) {
    const std::string candidate = folder + name;
    if (candidate.find("\\\\") == std::string::npos && !HasWildcard(candidate))
      candidates.push_back(candidate);
  }
  return candidates;
}

bool SkipsListedEntry(const std::string& folder, const std::string& name, bool firstOfListing) {
  if (name == "." || name == "..") return true;
  if (firstOfListing) return false;
  const std::string entry = folder + name;
  return entry.find("\\\\") != std::string::npos || entry.find("\\.") != std::string::npos;
}

void SearchQueue::Add(const std::string& folder) {
  text_ += folder;
  ends_.push_back(text_.size());
}

std::string SearchQueue::At(size_t k) const {
  const size_t begin = k == 0 ? 0 : ends_[k - 1];
  return text_.substr(begin, ends_[k] - begin);
}
