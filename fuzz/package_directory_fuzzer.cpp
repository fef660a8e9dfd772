// Feeds arbitrary program files to the package directory reader, then looks up every entry
// it found, each in other letter cases, an empty name and a name that is not there.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "NativeRecords.h"
#include "fuzz_check.h"
#include "mdlfilebin.h"

namespace {

const char kProgram[] = "program.exe";

std::string runFolder;

void RemoveFolder() {
  unlink((runFolder + kProgram).c_str());
  rmdir(runFolder.c_str());
}

// A folder of the run's own for the program file, removed when the fuzzer exits.
std::string MakeFolder() {
  const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  runFolder = std::string(base) + "/package-fuzz-XXXXXX";
  FUZZ_CHECK(mkdtemp(&runFolder[0]) != nullptr);
  runFolder += "/";
  std::atexit(RemoveFolder);
  return runFolder;
}

std::string UpperCase(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

bool HasUpperCase(const std::string& text) {
  for (char c : text)
    if (c >= 'A' && c <= 'Z') return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string programFolder = MakeFolder();
  {
    std::ofstream out(programFolder + kProgram, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  ClearNativeRecords();
  PackageNames.fill(std::string());
  PackageOffsets.fill(0);
  ProgramFolder = programFolder;
  AppTitle = "Orvandel";

  ReadPackageDirectory(kProgram);
  FUZZ_CHECK(!PackageStream);
  for (int i = 1; i <= MaxPackageEntries; ++i) {
    const std::string& name = PackageNames[i];
    FUZZ_CHECK(!HasUpperCase(name));
    FUZZ_CHECK(name.empty() || (static_cast<unsigned char>(name.front()) > 32 &&
                                static_cast<unsigned char>(name.back()) > 32));
  }

  OpenPackage(kProgram, programFolder);
  FUZZ_CHECK(!ErrorFlag);
  for (int i = 1; i <= MaxPackageEntries; ++i) {
    if (PackageNames[i].empty()) continue;
    std::string asked = UpperCase(PackageNames[i]);
    FUZZ_CHECK(IsInPackage(asked));
    FUZZ_CHECK(asked == PackageNames[i]);
    SeekToEntry(asked);
    FUZZ_CHECK(!ErrorFlag);
    // The first slot of that name wins.
    int first = 1;
    while (PackageNames[first] != asked) ++first;
    FUZZ_CHECK(PackageStream->Position() == static_cast<uint32_t>(PackageOffsets[first]));
  }
  std::string empty;
  IsInPackage(empty);
  SeekToEntry(empty);
  std::string missing = "no such entry \x01";
  FUZZ_CHECK(!IsInPackage(missing));
  const int64_t before = PackageStream->Position();
  SeekToEntry(missing);
  FUZZ_CHECK(ErrorFlag);
  FUZZ_CHECK(PackageStream->Position() == before);
  ClosePackage();
  FUZZ_CHECK(!PackageStream);
  return 0;
}
