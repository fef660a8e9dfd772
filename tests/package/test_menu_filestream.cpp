// The package stream menus are read from: a file stream whose reads go through a buffer. Each
// read must give the file's bytes at the stream's position, wherever buffer edges fall.
#include <gtest/gtest.h>

#include "Classes.h"
#include "SysUtils.h"
#include "package_writer.h"
#include "temp_folder.h"

namespace {

// offset * 7 alone repeats every 256 bytes; offset / 251 shifts it, so offset 256 gives 1793,
// whose low byte is 1, while offset 0 gives 0.
uint8_t ByteAt(int64_t offset) { return static_cast<uint8_t>(offset * 7 + offset / 251); }

TEST(PackageFileStream, ReadsAndSeeksGiveTheFileBytesAtThePosition) {
  TempFolder folder;
  const int64_t size = 200000;
  pkgw::Bytes file(size);
  for (int64_t i = 0; i < size; ++i) file[i] = ByteAt(i);
  pkgw::WriteFileBytes(folder.Path() + "menu.exe", file);
  TFileStream stream(folder.Path() + "menu.exe");
  EXPECT_EQ(stream.Size(), size);

  struct Step {
    int64_t seekTo;  // -1: read on from where the stream stands
    int32_t count;
    int32_t expected;
  } steps[] = {
      {0, 1, 1},        {-1, 11, 11},        {65530, 12, 12},     {-1, 70000, 70000}, {10, 65536, 65536},
      {-1, 3, 3},       {131071, 2, 2},      {5, 4, 4},           {199990, 20, 10},   {-1, 5, 0},
      {300000, 4, 0},   {65536, 1, 1},       {65535, 1, 1},       {0, 200000, 200000},
  };
  for (const Step& s : steps) {
    if (s.seekTo >= 0) {
      ASSERT_EQ(stream.Seek(s.seekTo, soBeginning), s.seekTo);
    }
    const int64_t start = stream.Position();
    // One guard byte of 0xEE past the count, to catch a read that writes too much.
    std::vector<uint8_t> got(static_cast<size_t>(s.count) + 1, 0xEE);
    ASSERT_EQ(stream.Read(got.data(), s.count), s.expected) << "at " << start;
    for (int32_t i = 0; i < s.expected; ++i) ASSERT_EQ(got[i], ByteAt(start + i)) << "offset " << start + i;
    EXPECT_EQ(got[s.count], 0xEE) << "nothing written beyond the count";
    EXPECT_EQ(stream.Position(), start + s.expected);
  }
}

TEST(PackageFileStream, SeeksRelativeToPositionAndEnd) {
  TempFolder folder;
  pkgw::WriteFileBytes(folder.Path() + "small.exe", pkgw::Bytes{1, 2, 3, 4, 5, 6});
  TFileStream stream(folder.Path() + "small.exe");
  uint8_t b = 0;
  EXPECT_EQ(stream.Seek(-2, soEnd), 4);
  stream.Read(&b, 1);
  EXPECT_EQ(b, 5);
  EXPECT_EQ(stream.Seek(-3, soCurrent), 2);
  stream.Read(&b, 1);
  EXPECT_EQ(b, 3);
  // A refused seek leaves the position at 3, and so does -7 from an end of 6.
  EXPECT_EQ(stream.Seek(-10, soCurrent), 3) << "a position before the start is refused";
  EXPECT_EQ(stream.Seek(-7, soEnd), 3);
  EXPECT_EQ(stream.Remaining(), 3);
  // A seek past the end is accepted, and reads there give 0 bytes.
  EXPECT_EQ(stream.Seek(10, soBeginning), 10);
  EXPECT_EQ(stream.Remaining(), 0);
  EXPECT_EQ(stream.Read(&b, 1), 0);
}

TEST(PackageFileStream, AFileThatCannotBeOpenedRaisesTheOpenError) {
  TempFolder folder;
  try {
    TFileStream stream(folder.Path() + "missing.exe");
    ADD_FAILURE() << "opened a missing file";
  } catch (const EFOpenError& e) {
    // The open error's message names the file that could not be opened.
    EXPECT_NE(e.Message().find("missing.exe"), std::string::npos) << e.Message();
  }
}

}  // namespace
