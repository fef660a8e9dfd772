// The missing-target search's candidate files and the entries a tree search passes over.
#include <gtest/gtest.h>

#include <algorithm>

#include "launch_rules.h"
#include "search_rules.h"

namespace {
using Files = std::vector<std::string>;
}  // namespace

// Each expected list is compared whole, so order and repeats matter. The case below runs: the
// program folder plus the lower-cased name, then the target's folders on drive E:, lower-cased,
// dropping one leading folder at a time, then the target's own folders with their case kept,
// dropping one trailing folder at a time.
TEST(MissingTargetCandidates, TheProgramFolderThenTheSameFoldersOnItsDriveThenTheParents) {
  struct Case {
    const char* what;
    const char* path;
    const char* programFolder;
    Files candidates;
  } cases[] = {
      {"a target on another drive", "D:\\Setup\\Docs\\Guide.pdf", "E:\\Menu\\",
       {"E:\\Menu\\guide.pdf", "E:\\setup\\docs\\guide.pdf", "E:\\docs\\guide.pdf", "E:\\guide.pdf",
        "D:\\Setup\\Docs\\guide.pdf", "D:\\Setup\\guide.pdf", "D:\\guide.pdf"}},
      {"a folder Data of drive X:", "X:\\Data\\Intro.AVI", "E:\\",
       {"E:\\intro.avi", "E:\\data\\intro.avi", "E:\\intro.avi", "X:\\Data\\intro.avi", "X:\\intro.avi"}},
      // The root's folder part is "x:\" + "\": its first pass-2 folder holds "\\".
      {"a target in a drive root", "X:\\Guide.pdf", "E:\\Menu\\",
       {"E:\\Menu\\guide.pdf", "E:\\guide.pdf", "X:\\guide.pdf"}},
      {"a bare file name", "Guide.pdf", "E:\\Menu\\", {"E:\\Menu\\guide.pdf", "E:\\guide.pdf"}},
      {"a name after a drive", "X:Guide.pdf", "E:\\Menu\\", {"E:\\Menu\\guide.pdf", "E:\\guide.pdf"}},
      // Every candidate holds "\\" but the root of the current drive that the walk up ends in.
      {"a program folder on a share", "\\\\\\Docs\\Guide.pdf", "\\\\server\\share\\menu\\", {"\\guide.pdf"}},
      {"a share target, the player on E:", "\\\\server\\share\\Guide.pdf", "E:\\",
       {"E:\\guide.pdf", "E:\\server\\share\\guide.pdf", "E:\\share\\guide.pdf", "E:\\guide.pdf"}},
      // The walk up skips the second "\" of a run: it looks two places before the previous one.
      {"\"\\\\\" runs in the target", "D:\\a\\\\b\\C.txt", "E:\\",
       {"E:\\c.txt", "E:\\b\\c.txt", "E:\\c.txt", "D:\\c.txt"}},
      {"a wildcard name", "D:\\Docs\\*.pdf", "E:\\", {}},
      {"a name with \"|\"", "D:\\Docs\\a|b.pdf", "E:\\", {}},
      {"a name \"..\"", "D:\\Docs\\..", "E:\\", {}},
      {"a wildcard folder", "D:\\Do?s\\x.pdf", "E:\\", {"E:\\x.pdf", "E:\\x.pdf", "D:\\x.pdf"}},
      // An empty name is no file's: the folders alone are no candidates.
      {"only \"\\\"", "\\", "E:\\", {}},
      {"only \":\"", ":", "E:\\", {}},
      {"empty", "", "E:\\", {}},
      {"an empty program folder", "D:\\x.pdf", "", {"x.pdf", "\\x.pdf", "D:\\x.pdf"}},
      {"non-ASCII bytes", "D:\\\xC4rger\\\xC4.PDF", "E:\\",
       {"E:\\\xC4.pdf", "E:\\\xC4rger\\\xC4.pdf", "E:\\\xC4.pdf", "D:\\\xC4rger\\\xC4.pdf", "D:\\\xC4.pdf"}},
  };
  // The what text names the failing case, because the paths look much alike in the output.
  for (const Case& c : cases)
    EXPECT_EQ(MissingTargetCandidates(c.path, c.programFolder), c.candidates) << c.what;
}

// The two checks differ here only on "/". Both reject 260 characters but accept 259, and reject
// "*", "?", "<", ">", """, "|", bytes 0x01 and 0x1F, "." and "..". Both allow a leading dot, a
// blank and a byte above 0x7F.
TEST(NoFileCanHaveName, EmptyTooLongDotsOrACharacterThatNoNameHolds) {
  struct Case {
    std::string name;
    bool noFile;
    bool noListedEntry;
  } cases[] = {
      {"guide.pdf", false, false},
      {"", true, true},
      {std::string(259, 'n'), false, false},
      {std::string(260, 'n'), true, true},
      {"*.pdf", true, true},
      {"guide.pd?", true, true},
      {std::string(258, 'n') + "*", true, true},
      {"\xC4rger.txt", false, false},
      {".", true, true},
      {"..", true, true},
      {".profile", false, false},
      {"a<b.txt", true, true},
      {"a>b.txt", true, true},
      {"a\"b.txt", true, true},
      {"a|b.txt", true, true},
      {"a\x01" "b.txt", true, true},
      {"a\x1F" "b.txt", true, true},
      {"a b.txt", false, false},
      // The system reads "/" as "\": such a path can lead to a file, but no listing gives the name.
      {"docs/a.txt", false, true},
  };
  for (const Case& c : cases) {
    // Only the size and the first 20 characters are printed, so a failing 260-character case stays
    // readable.
    EXPECT_EQ(NoFileCanHaveName(c.name), c.noFile) << c.name.size() << " characters: " << c.name.substr(0, 20);
    EXPECT_EQ(NoListedEntryHasName(c.name), c.noListedEntry) << c.name.size() << " characters: " << c.name.substr(0, 20);
  }
}

// Each candidate over the limit is dropped on its own. "D:\" plus 256 characters gives
// 259-character candidates that fit, and one more leaves none. A 256-character program folder plus
// "x.pdf" drops only the first candidate.
TEST(MissingTargetCandidates, NoneIsLongerThanAPathHoweverLongTheTarget) {
  std::string a256(256, 'n');
  const Files fitting = {"E:\\" + a256, "E:\\" + a256, "D:\\" + a256};
  EXPECT_EQ(MissingTargetCandidates("D:\\" + a256, "E:\\"), fitting) << "259 characters fit";
  EXPECT_EQ(MissingTargetCandidates("D:\\" + a256 + "n", "E:\\"), Files{}) << "260 do not";
  EXPECT_EQ(MissingTargetCandidates("D:\\x.pdf", "E:\\" + std::string(252, 'm') + "\\"), (Files{"E:\\x.pdf", "D:\\x.pdf"}))
      << "a program folder too long for the name";

  // An action of 64 KB with 30,000 "\": only the folders near the drive's root leave room for
  // the name, on the program's drive (the shortest 126 folder parts) and on the target's own.
  std::string path = "D:\\" + std::string(5530, 'f') + "\\";
  for (int i = 0; i < 29998; ++i) path += "a\\";
  path += "X.exe";
  // The path is 3 + 5530 + 1 + 29998 × 2 + 5 = 65535 characters long.
  ASSERT_EQ(std::count(path.begin(), path.end(), '\\'), 30000);
  Files expected = {"E:\\x.exe"};
  // On E: leading folders are dropped, so the candidates keep the last 125 "a\" parts down to
  // none. That is 3 + 250 + 5 = 258 characters, whereas 126 parts would make 260. On D: the long
  // "f" folder leaves only the root.
  for (int folders = 125; folders >= 0; --folders) {
    std::string candidate = "E:\\";
    for (int i = 0; i < folders; ++i) candidate += "a\\";
    expected.push_back(candidate + "x.exe");
  }
  expected.push_back("D:\\x.exe");
  const Files candidates = MissingTargetCandidates(path, "E:\\");
  EXPECT_EQ(candidates, expected);
  for (const std::string& candidate : candidates) EXPECT_LE(candidate.size(), kLongestPath);
}

// The callback sees the same order as MissingTargetCandidates. Returning true stops the walk and
// makes the call return true, so only three of the seven candidates are offered.
TEST(ForEachMissingTargetCandidate, StopsAtTheFirstCandidateTaken) {
  std::vector<std::string> offered;
  EXPECT_TRUE(ForEachMissingTargetCandidate("D:\\Setup\\Docs\\Guide.pdf", "E:\\Menu\\", [&](const std::string& c) {
    offered.push_back(c);
    return c == "E:\\docs\\guide.pdf";
  }));
  EXPECT_EQ(offered, (Files{"E:\\Menu\\guide.pdf", "E:\\setup\\docs\\guide.pdf", "E:\\docs\\guide.pdf"}));
  // When every candidate is refused, the call returns false.
  EXPECT_FALSE(ForEachMissingTargetCandidate("D:\\x.pdf", "E:\\", [](const std::string&) { return false; }));
}

// The cases fit a check on folder plus name. "." is skipped even as the first entry. Past the
// first entry, a joined path holding "\." or "\\" is skipped, so "E:\.a\b" and "\\server\b" are
// skipped but "b.." is not.
TEST(SkipsListedEntry, DotNamesAndDoubleBackslashesAfterTheFirstEntry) {
  struct Case {
    const char* folder;
    const char* name;
    bool first;
    bool skipped;
  } cases[] = {
      {"E:\\", ".", true, true},       {"E:\\", "..", false, true},
      {"E:\\a\\", ".git", false, true}, {"E:\\a\\", ".git", true, false},  // the first entry counts
      {"E:\\a\\", "b.c", false, false}, {"E:\\a\\", "b..", false, false},
      {"E:\\.a\\", "b", false, true},  {"E:\\.a\\", "b", true, false},
      {"\\\\server\\", "b", false, true}, {"\\\\server\\", "b", true, false},
      {"E:\\a\\", "...", false, true},  {"E:\\", "", false, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SkipsListedEntry(c.folder, c.name, c.first), c.skipped)
        << c.folder << " + " << c.name << (c.first ? " (first)" : "");
}

// Add keeps each folder as given, even an empty one or one over 5000 characters. At returns the
// folders first in, first out.
TEST(SearchQueue, GivesTheFoldersBackInTheOrderAdded) {
  SearchQueue queue;
  EXPECT_EQ(queue.Count(), 0u);
  const std::vector<std::string> folders = {"E:\\", "E:\\a\\", "", "E:\\a\\" + std::string(5000, 'b') + "\\",
                                            "E:\\c\\"};
  for (const std::string& folder : folders) queue.Add(folder);
  ASSERT_EQ(queue.Count(), folders.size());
  for (size_t k = 0; k < folders.size(); ++k) EXPECT_EQ(queue.At(k), folders[k]) << "folder " << k;
}
