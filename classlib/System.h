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

// One file search: the entry found last, and the search's handle, which the record owns.
// FindClose gives the handle back, and so do the next FindFirst on the record and the record's
// end, so an error between FindFirst and FindClose leaks nothing.
class TSearchRec {
public:
  TSearchRec() = default;
  ~TSearchRec();
  TSearchRec(const TSearchRec&) = delete;
  TSearchRec& operator=(const TSearchRec&) = delete;
  std::string Name;
  uint32_t Attr = 0;
  int64_t Size = 0;

private:
  friend int FindFirst(const std::string& pattern, uint32_t attributes, TSearchRec& record);
  friend int FindNext(TSearchRec& record);
  friend void FindClose(TSearchRec& record);
  void* findHandle_ = nullptr;
  uint32_t excludeAttr_ = 0;
};
// 0 when a first match of pattern with the attributes was found, else the system's error code
// (the search is then closed already). Hidden, system and folder entries match only when their
// attribute is asked for; every other entry matches.
int FindFirst(const std::string& pattern, uint32_t attributes, TSearchRec& record);
// 0 when the search found a further match, else the system's error code.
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
