// The missing-target search's rules that need no file system: which names it looks for, the
// candidate files of its first three passes and which listed entries a tree search looks at.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// True when the text holds "*" or "?": such a name would match other files than itself.
bool HasWildcard(const std::string& text);

// The longest name of an entry that a folder listing gives: the system's listing record holds
// MAX_PATH (260) characters with the closing zero.
constexpr size_t kLongestEntryName = 259;
// True when the name is empty, longer than kLongestEntryName, "." or "..", or holds a wildcard,
// "<", ">", "\"", "|" or a control character (1 to 31): the system gives no file or folder such
// a name, so no pass of the search looks for it. A name with ":" or "/" is not among them: ":"
// may open a stream of an existing file, and "/" is read as "\".
bool NoFileCanHaveName(const std::string& name);
// True when the name is one that no file can have or holds "/": no folder listing gives such a
// name, so the tree searches do not look for it.
bool NoListedEntryHasName(const std::string& name);

// The files the first three passes try for a missing target, in order: the program folder;
// the target's folders (lower-cased) on the program's drive, from the longest; the target's
// parent folders, from the deepest. Each ends in the target's lower-cased file name. A name that
// no file can have makes none; candidates longer than a path can be (kLongestPath), or holding
// "\\" or a wildcard, are not made: they never count as found. One pass over the path, so a
// target of any length costs time and memory in proportion to its length.
// take is handed each candidate in turn and ends the walk by answering true; the result says
// whether it did.
bool ForEachMissingTargetCandidate(const std::string& path, const std::string& programFolder,
                                   const std::function<bool(const std::string& candidate)>& take);
// Every candidate, in the same order.
std::vector<std::string> MissingTargetCandidates(const std::string& path,
                                                 const std::string& programFolder);

// True when a tree search passes over the entry name listed in folder (ending in "\"): "." and
// "..", and after the listing's first entry every name whose path holds "\\" or "\.".
bool SkipsListedEntry(const std::string& folder, const std::string& name, bool firstOfListing);

// The folders a tree search has reached, in the order they were added. Nothing is removed: the
// search keeps the place of the next folder to take. The paths share one block of text, so the
// queue costs little more than their characters.
class SearchQueue {
public:
  void Add(const std::string& folder);
  size_t Count() const { return ends_.size(); }
  // The k-th folder added, counted from 0.
  std::string At(size_t k) const;
  // The bytes the queue holds for its paths and their places.
  size_t Bytes() const { return text_.capacity() + ends_.capacity() * sizeof(size_t); }

private:
  std::string text_;
  std::vector<size_t> ends_;  // where each folder's text ends in text_
};
