#include "search_rules.h"

#include <algorithm>
#include <cstdint>

#include "SysUtils.h"
#include "launch_rules.h"

bool HasWildcard(const std::string& text) { return text.find_first_of("*?") != std::string::npos; }

namespace {
// True for a character that the system allows in no file name.
bool NoNameHolds(char c) {
  const unsigned char code = static_cast<unsigned char>(c);
  return (code >= 1 && code <= 31) || c == '<' || c == '>' || c == '"' || c == '|';
}
}  // namespace

bool NoFileCanHaveName(const std::string& name) {
  return name.empty() || name.size() > kLongestEntryName || name == "." || name == ".." || HasWildcard(name) ||
         std::any_of(name.begin(), name.end(), NoNameHolds);
}

bool NoListedEntryHasName(const std::string& name) {
  return NoFileCanHaveName(name) || name.find('/') != std::string::npos;
}

static_assert(kLongestEntryName <= kLongestPath, "a name that a file can have fits a path");

bool ForEachMissingTargetCandidate(const std::string& path, const std::string& programFolder,
                                   const std::function<bool(const std::string& candidate)>& take) {
  const std::string name = LowerCase(ExtractFileName(path));
  if (NoFileCanHaveName(name)) return false;
  const size_t longestFolder = kLongestPath - name.size();
  std::string candidate;
  // Offers head + the tail's first tailLength characters + name, when that can be a file.
  const auto offer = [&](const std::string& head, const char* tail, size_t tailLength) {
    if (head.size() + tailLength > longestFolder) return false;
    candidate.assign(head).append(tail, tailLength).append(name);
    if (candidate.find("\\\\") != std::string::npos || HasWildcard(candidate)) return false;
    return take(candidate);
  };

  if (offer(programFolder, "", 0)) return true;

  // The program's drive with each folder part from one of its "\" to its end, from the left:
  // the parts too long to fit come first and are passed over.
  const std::string folderPart = LowerCase(ExtractFileDir(path)) + "\\";
  const std::string drive = programFolder.substr(0, 2);
  const size_t fitting = drive.size() >= longestFolder ? 0 : longestFolder - drive.size();
  const size_t firstFitting = folderPart.size() > fitting ? folderPart.size() - fitting : 0;
  for (size_t at = folderPart.find('\\', firstFitting); at != std::string::npos; at = folderPart.find('\\', at + 1))
    if (offer(drive, folderPart.data() + at, folderPart.size() - at)) return true;

  // The parent folders: the path's first p characters for each "\" at place p (from 1), the
  // first at or before length - 2 and each next at or before the previous place - 2, as the
  // backward search gives them from start = length - 1 on. The deep ones come first and are too
  // long while p is above longestFolder.
  for (int64_t last = static_cast<int64_t>(path.size()) - 2; last >= 1;) {
    int64_t at = last;
    while (at >= 1 && path[static_cast<size_t>(at - 1)] != '\\') --at;
    if (at < 1) break;
    if (offer(std::string(), path.data(), static_cast<size_t>(at))) return true;
    last = at - 2;
  }
  return false;
}

std::vector<std::string> MissingTargetCandidates(const std::string& path,
                                                 const std::string& programFolder) {
  std::vector<std::string> candidates;
  ForEachMissingTargetCandidate(path, programFolder, [&](const std::string& candidate) {
    candidates.push_back(candidate);
    return false;
  });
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
