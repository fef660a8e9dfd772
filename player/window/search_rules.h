// The missing-target search's rules that need no file system: the candidate files of its first
// three passes and which listed entries a tree search looks at.
#pragma once
#include <string>
#include <vector>

// True when the text holds "*" or "?": such a name would match other files than itself.
bool HasWildcard(const std::string& text);

// The files the first three passes try for a missing target, in order: the program folder;
// the target's folders (lower-cased) on the program's drive, from the longest; the target's
// parent folders, from the deepest. Each ends in the target's lower-cased file name. Candidates
// that hold "\\" or a wildcard are left out: they never count as found.
std::vector<std::string> MissingTargetCandidates(const std::string& path,
                                                 const std::string& programFolder);

// True when a tree search passes over the entry name listed in folder (ending in "\"): "." and
// "..", and after the listing's first entry every name whose path holds "\\" or "\.".
bool SkipsListedEntry(const std::string& folder, const std::string& name, bool firstOfListing);
