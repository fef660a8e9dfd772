// Command-line arguments, file search and the random generator of the class library.
#pragma once
#include <cstdint>
#include <string>

// The index-th argument of a command line (0 is the program): arguments are separated by runs of
// characters with codes 0 to 32; a double quote starts or ends a quoted run, and is removed.
std::string CommandLineArgument(const std::string& commandLine, int index);
// The index-th argument of this program's command line; 0 gives the program file's full path.
std::string ParamStr(int index);

// Attributes a search may match.
constexpr uint32_t faReadOnly = 0x01, faHidden = 0x02, faSysFile = 0x04, faDirectory = 0x10,
                   faArchive = 0x20, faAnyFile = 0x3F;

struct TSearchRec {
  std::string Name;
  uint32_t Attr = 0;
  int64_t Size = 0;
  void* FindHandle = nullptr;
  uint32_t ExcludeAttr = 0;
};
// 0 when a first match of pattern with the attributes was found; FindClose ends every search.
int FindFirst(const std::string& pattern, uint32_t attributes, TSearchRec& record);
int FindNext(TSearchRec& record);
void FindClose(TSearchRec& record);

// True when a file or folder of that name, hidden or not, exists; holds no search open.
bool FileOrFolderExists(const std::string& path);

extern uint32_t RandSeed;
// Seeds RandSeed from the clock.
void Randomize();
// A pseudo-random number from 0 to range - 1 (0 for a range of 0 or less).
int32_t Random(int32_t range);
// A pseudo-random number uniformly distributed in [0, 1).
double RandomFraction();
