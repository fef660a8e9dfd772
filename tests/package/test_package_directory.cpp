// The package directory read from a program file: the address and magic tests with their
// messages, names as stored and looked up, and the package stream's position.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "SysUtils.h"
#include "dialog_answerer.h"
#include "mdlfilebin.h"
#include "package_writer.h"
#include "temp_folder.h"

namespace {

using pkgw::Bytes;

// Points ProgramFolder at a fresh temporary folder and clears the name and offset arrays, so each
// test sees only what its own read stores. TearDown closes any package left open.
class PackageDirectory : public ::testing::Test {
protected:
  void SetUp() override {
    ProgramFolder = folder_.Path();
    AppTitle = "Orvandel";
    PackageNames.fill("");
    PackageOffsets.fill(0);
  }
  void TearDown() override { ClosePackage(); }

  // Writes the file and reads its directory, answering every message with OK.
  std::vector<DialogRecord> Read(const Bytes& file, size_t expectedMessages) {
    // The file is always named menu.exe inside the fixture's folder, the same folder ProgramFolder
    // points at.
    pkgw::WriteFileBytes(folder_.Path() + "menu.exe", file);
    DialogAnswerer answerer(std::vector<int>(expectedMessages, PressDefault), 2000);
    ReadPackageDirectory("menu.exe");
    return answerer.Dialogs();
  }

  // A 300-byte body that the package is appended after; its size is part of every offset checked
  // below.
  static Bytes Program() { return Bytes(300, 0x4D); }
  static pkgw::PackageEntry Entry(const std::string& name, const std::string& data = "MENU") {
    return {name, Bytes(data.begin(), data.end())};
  }

  TempFolder folder_;
};

// The offset is the trailer value minus 1, so a trailer of 1 gives offset 0 and a trailer of 0
// gives -1. Offset 0 and an offset past the trailer give the address message. An offset of -1, a
// negative offset from 0x80000001, or a wrong magic give the retrieval message. Every case leaves
// no names and no stream.
TEST_F(PackageDirectory, BadAddressesAndMagicShowTheirErrorAndSetTheFlag) {
  struct Case {
    const char* what;
    bool replaceTrailer;
    uint32_t trailer;
    const char* magic;
    const char* message;
  } cases[] = {
      {"trailer 1 (offset 0)", true, 1, "FPAK", "Invalid menu address."},
      {"offset beyond the trailer", true, 400000, "FPAK", "Invalid menu address."},
      {"trailer 0 (offset -1)", true, 0, "FPAK", "Could not retrieve packed files"},
      {"trailer 2^31 + 1 (negative offset)", true, 0x80000001u, "FPAK", "Could not retrieve packed files"},
      {"wrong magic", false, 0, "FPAC", "Could not retrieve packed files"},
  };
  for (const Case& c : cases) {
    pkgw::PackageOptions options;
    options.magic = c.magic;
    Bytes file = pkgw::AppendPackage(Program(), {Entry("main.mnu")}, options);
    if (c.replaceTrailer) pkgw::SetTrailer(file, c.trailer);
    auto dialogs = Read(file, 1);
    ASSERT_EQ(dialogs.size(), 1u) << c.what;
    EXPECT_EQ(dialogs[0].Text, c.message) << c.what;
    EXPECT_EQ(dialogs[0].Caption, "Orvandel") << c.what;
    EXPECT_EQ(dialogs[0].Icon, DialogIcon::Error) << c.what;
    EXPECT_TRUE(ErrorFlag) << c.what;
    EXPECT_EQ(PackageNames[1], "") << c.what;
    EXPECT_EQ(PackageStream, nullptr) << c.what;
  }
}

TEST_F(PackageDirectory, HeaderAtTheTrailerItselfIsAllowedButHoldsNoMagic) {
  Bytes file = pkgw::AppendPackage(Program(), {Entry("main.mnu")});
  // A trailer equal to its own position plus 1 points the offset at the trailer itself. This
  // passes the address test, and the four trailer bytes then fail the magic check.
  pkgw::SetTrailer(file, static_cast<uint32_t>(file.size() - 4 + 1));
  auto dialogs = Read(file, 1);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].Text, "Could not retrieve packed files");
}

// Spaces and NUL padding are trimmed from the names, and only the letters A to Z are lower-cased.
TEST_F(PackageDirectory, NamesAreTrimmedAndLowerCasedAndFoundInAnyCase) {
  Bytes file = pkgw::AppendPackage(
      Program(), {Entry("  MAIN.MNU  "), Entry(std::string("Sub.Mnu\0\0\0", 10)), Entry("\xC9t\xC9.mnu"),
                  Entry("sub.mnu", "second")});
  EXPECT_TRUE(Read(file, 0).empty());
  EXPECT_FALSE(ErrorFlag);
  EXPECT_EQ(PackageNames[1], "main.mnu");
  EXPECT_EQ(PackageNames[2], "sub.mnu");
  EXPECT_EQ(PackageNames[3], "\xC9t\xC9.mnu");  // letters outside A to Z keep their case
  EXPECT_EQ(PackageNames[5], "");
  // The first entry's data begins after the 300 program bytes, the package header and four
  // directory entries of 260 bytes each.
  EXPECT_EQ(PackageOffsets[1], 300 + 4 + 3 + 5 + 16 + 6 + 1 + 4 * 260);

  // IsInPackage lower-cases the name it is given in place and then needs an exact match. That is
  // why a trailing space or a non-ASCII case difference is not found.
  for (const char* asked : {"main.mnu", "Main.mnu", "MAIN.MNU"}) {
    std::string name = asked;
    EXPECT_TRUE(IsInPackage(name)) << asked;
    EXPECT_EQ(name, "main.mnu");
  }
  std::string spaced = "main.mnu ", accented = "\xE9t\xE9.mnu";
  EXPECT_FALSE(IsInPackage(spaced));
  EXPECT_FALSE(IsInPackage(accented));

  // Two entries of one name: the first in directory order wins.
  ASSERT_TRUE(OpenPackage("menu.exe", ProgramFolder));
  std::string sub = "SUB.MNU";
  // SeekToEntry also lower-cases its argument. Of the two entries named sub.mnu, it lands on the
  // first, whose data is MENU rather than second.
  SeekToEntry(sub);
  EXPECT_EQ(sub, "sub.mnu");
  EXPECT_FALSE(ErrorFlag);
  char data[4] = {};
  PackageStream->Read(data, 4);
  EXPECT_EQ(std::string(data, 4), "MENU");
  ClosePackage();
  EXPECT_EQ(PackageStream, nullptr);
}

// A missing name shows a warning that carries the lower-cased name, sets ErrorFlag and leaves the
// stream where it was, at 17.
TEST_F(PackageDirectory, MissingEntryWarnsWithTheLowerCasedNameAndLeavesTheStream) {
  Read(pkgw::AppendPackage(Program(), {Entry("main.mnu")}), 0);
  ASSERT_TRUE(OpenPackage("menu.exe", ProgramFolder));
  PackageStream->Seek(17, soBeginning);
  DialogAnswerer answerer({PressDefault}, 2000);
  std::string name = "Other.MNU";
  SeekToEntry(name);
  ASSERT_EQ(answerer.Dialogs().size(), 1u);
  EXPECT_EQ(answerer.Dialogs()[0].Text, "Could not locate specified package:\r\rother.mnu");
  EXPECT_EQ(answerer.Dialogs()[0].Icon, DialogIcon::Warning);
  EXPECT_EQ(answerer.Dialogs()[0].Caption, "Orvandel");
  EXPECT_TRUE(ErrorFlag);
  EXPECT_EQ(PackageStream->Position(), 17);
}

// With no entries, the empty name matches the first unused slot, whose offset is 0, so seeking
// moves the stream from 50 back to 0.
TEST_F(PackageDirectory, EmptyNameFindsTheSlotAfterTheLastEntry) {
  Read(pkgw::AppendPackage(Program(), {}), 0);
  EXPECT_FALSE(ErrorFlag);
  std::string empty, named = "main.mnu";
  EXPECT_TRUE(IsInPackage(empty));
  EXPECT_FALSE(IsInPackage(named));
  ASSERT_TRUE(OpenPackage("menu.exe", ProgramFolder));
  PackageStream->Seek(50, soBeginning);
  SeekToEntry(empty);
  EXPECT_EQ(PackageStream->Position(), 0);
}

// Slots run from 1 to 100. A full directory leaves no slot for the empty name, and a count above
// 100 stores only the first 100 entries without setting the flag.
TEST_F(PackageDirectory, HoldsAtMostOneHundredEntries) {
  std::vector<pkgw::PackageEntry> entries;
  for (int i = 1; i <= 100; ++i) entries.push_back(Entry("m" + std::to_string(i) + ".mnu"));
  Read(pkgw::AppendPackage(Program(), entries), 0);
  EXPECT_EQ(PackageNames[100], "m100.mnu");
  std::string empty;
  EXPECT_FALSE(IsInPackage(empty)) << "no free slot is left for an empty name";

  // A count above 100 reads the first 100 entries and ignores the rest.
  for (int i = 101; i <= 120; ++i) entries.push_back(Entry("m" + std::to_string(i) + ".mnu"));
  Read(pkgw::AppendPackage(Program(), entries), 0);
  EXPECT_FALSE(ErrorFlag);
  EXPECT_EQ(PackageNames[100], "m100.mnu");
  std::string beyond = "m101.mnu";
  EXPECT_FALSE(IsInPackage(beyond));
}

// A wrong tag in header text that the read passes over sets ErrorFlag through the tagged reader
// without showing any dialog, and the stream is closed.
TEST_F(PackageDirectory, WrongTagInTheSkippedHeaderSetsTheFlagWithoutAMessage) {
  pkgw::PackageOptions options;
  options.corruptHeaderTextTag = true;
  auto dialogs = Read(pkgw::AppendPackage(Program(), {Entry("main.mnu")}, options), 0);
  EXPECT_TRUE(dialogs.empty());
  EXPECT_TRUE(ErrorFlag);
  EXPECT_EQ(PackageStream, nullptr);
}

// The cut file keeps the header and part of the first entry, followed by a zeroed trailer set to
// 301, so the offset is 300, where the header starts. The read takes whatever bytes exist, so the
// first name is still stored.
TEST_F(PackageDirectory, CutShortPackageReadsWhatIsThere) {
  Bytes file = pkgw::AppendPackage(Program(), {Entry("main.mnu")});
  // Keep the header and half of the directory entry, then a trailer pointing at the header.
  Bytes cut(file.begin(), file.begin() + 300 + 4 + 3 + 21 + 6 + 1 + 100);
  cut.resize(cut.size() + 4, 0);
  pkgw::SetTrailer(cut, 301);
  Read(cut, 0);
  EXPECT_EQ(PackageNames[1].substr(0, 8), "main.mnu");
  EXPECT_EQ(PackageStream, nullptr);
}

// An unopenable file raises EFOpenError whose message names the file, instead of showing a dialog,
// and no stream remains.
TEST_F(PackageDirectory, UnopenableFileRaisesTheFileOpenError) {
  try {
    ReadPackageDirectory("missing.exe");
    FAIL() << "no error raised";
  } catch (const EFOpenError& error) {
    EXPECT_NE(error.Message().find("missing.exe"), std::string::npos) << error.Message();
  }
  EXPECT_EQ(PackageStream, nullptr);
}

}  // namespace
