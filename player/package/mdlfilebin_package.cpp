// The package appended to the program file: trailer, "FPAK" header and directory, entry lookup,
// and the package stream that one directory read or one menu load holds open.
#include <cstring>

#include "LittleEndian.h"
#include "SysUtils.h"
#include "TarselUtils.h"
#include "mdlfilebin.h"

std::string ProgramFolder;
std::string ProgramFileName;
std::string AppTitle;
bool ErrorFlag = false;
std::array<std::string, MaxPackageEntries + 1> PackageNames;
std::array<int32_t, MaxPackageEntries + 1> PackageOffsets{};
std::unique_ptr<TStream> PackageStream;

namespace {

void ShowPackageMessage(const std::string& text, TMsgDlgType type) {
  MessageDialog(text, type, mbOKOnly, AppTitle, -1, 0);
}

// Shows the failure, closes the stream and marks the read as failed.
void FailDirectory(const std::string& text) {
  ShowPackageMessage(text, mtError);
  ClosePackage();
  ErrorFlag = true;
}

// The first slot whose name equals name exactly, or 0.
int FindEntry(const std::string& name) {
  for (int i = 1; i <= MaxPackageEntries; ++i)
    if (PackageNames[i] == name) return i;
  return 0;
}

}  // namespace

void ReadPackageDirectory(const std::string& fileName) {
  ErrorFlag = false;
  PackageStream = std::make_unique<TFileStream>(ProgramFolder + fileName);

  const int64_t size = PackageStream->Size();
  uint8_t word[4] = {0, 0, 0, 0};
  PackageStream->Seek(size - 4, soBeginning);
  PackageStream->Read(word, 4);
  const int32_t header = static_cast<int32_t>(LittleUInt32(word) - 1u);
  if (header > size - 4 || header == 0) {
    FailDirectory("Invalid menu address.");
    return;
  }

  char magic[4] = {0, 0, 0, 0};
  int32_t got = 0;
  if (header > 0) {
    PackageStream->Seek(header, soBeginning);
    got = PackageStream->Read(magic, 4);
  }
  if (got < 4 || std::memcmp(magic, "FPAK", 4) != 0) {
    FailDirectory("Could not retrieve packed files");
    return;
  }

  uint8_t skipped[3];
  PackageStream->Read(skipped, 3);
  std::string headerText;
  ReadTaggedText(headerText);
  ReadTaggedByte();

  uint8_t count = 0;
  PackageStream->Read(&count, 1);
  // The tables hold 100 entries; a larger count reads the first 100 and ignores the rest.
  const int entries = count > MaxPackageEntries ? MaxPackageEntries : count;
  for (int i = 1; i <= entries; ++i) {
    char name[256];
    std::memset(name, 0, sizeof name);
    std::memset(word, 0, sizeof word);
    PackageStream->Read(name, sizeof name);
    PackageStream->Read(word, 4);
    PackageNames[i] = LowerCase(Trim(std::string(name, sizeof name)));
    PackageOffsets[i] = static_cast<int32_t>(LittleUInt32(word) - 1u);
  }
  if (entries < MaxPackageEntries) {
    PackageNames[entries + 1].clear();
    PackageOffsets[entries + 1] = 0;
  }
  ClosePackage();
}

bool IsInPackage(std::string& name) {
  name = LowerCase(name);
  return FindEntry(name) != 0;
}

void SeekToEntry(std::string& name) {
  name = LowerCase(name);
  const int slot = FindEntry(name);
  if (slot == 0) {
    ShowPackageMessage("Could not locate specified package:\r\r" + name, mtWarning);
    ErrorFlag = true;
    return;
  }
  if (PackageStream) PackageStream->Seek(static_cast<uint32_t>(PackageOffsets[slot]), soBeginning);
}

bool OpenPackage(const std::string& fileName, const std::string& folder) {
  ErrorFlag = false;
  PackageStream.reset();
  PackageStream = std::make_unique<TFileStream>(folder + fileName);
  return true;
}

// Freeing the stream cannot raise: its destructor ignores an error in closing the file.
void ClosePackage() { PackageStream.reset(); }
