// The player's start-up and end, run for real: the test program copies itself beside a package,
// starts the copy as the player (child mode), answers its dialogs and reads back what it did.
#include <gtest/gtest.h>
#include <windows.h>
#include <mmsystem.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Forms.h"
#include "SoundOutput.h"
#include "player_child.h"
#include "frmmenu.h"
#include "launch.h"
#include "mdlfilebin.h"
#include "menu_writer.h"
#include "package_writer.h"
#include "temp_folder.h"

namespace {

std::vector<std::string> playedSounds;

// Records which built-in sound plays and whether it waits.
int RecordBuiltInSound(const char* sound, void*, uint32_t flags) {
  // The order of these names has to match the order of BuiltInSounds, because each sound is
  // identified by comparing its pointer with the entries of that array, not by its contents; any
  // other pointer is recorded as "builtin:?".
  const char* names[5] = {"start", "select", "click", "change", "exit"};
  std::string what = "builtin:?";
  for (int i = 0; i < 5; ++i)
    if (sound == BuiltInSounds[i]) what = std::string("builtin:") + names[i];
  // Only SND_ASYNC is looked at, so any other flags are ignored. Returning TRUE reports the sound
  // as played.
  playedSounds.push_back(what + ((flags & SND_ASYNC) ? " async" : " sync"));
  return TRUE;
}

// A 32 x 32 icon file of one opaque colour (0xAARRGGBB).
std::string SolidIconFile(uint32_t argb) {
  std::string file;
  auto put16 = [&](uint16_t value) { file.append(reinterpret_cast<const char*>(&value), 2); };
  auto put32 = [&](uint32_t value) { file.append(reinterpret_cast<const char*>(&value), 4); };
  const uint32_t pixelBytes = 32 * 32 * 4, maskBytes = 32 * 4;
  // The icon directory is 6 bytes: a reserved 0, type 1 for an icon, and one image.
  put16(0), put16(1), put16(1);  // an icon directory of one image
  file += std::string{32, 32, 0, 0};
  // The directory entry continues: 1 plane, 32 bits per pixel, then the image size 40 + 4096 + 128
  // = 4264 bytes. The image starts at offset 22, right after the 6-byte directory and this 16-byte
  // entry.
  put16(1), put16(32), put32(40 + pixelBytes + maskBytes), put32(22);
  // The image: a bitmap header whose height counts the colour rows and the mask rows.
  put32(40), put32(32), put32(64), put16(1), put16(32), put32(BI_RGB), put32(pixelBytes + maskBytes);
  put32(0), put32(0), put32(0), put32(0);
  // On a little-endian host each value is written as the bytes B, G, R, A, which is the order a
  // 32-bit bitmap expects.
  for (int i = 0; i < 32 * 32; ++i) put32(argb);
  // The AND mask has 32 rows of 32 one-bit pixels, which is 4 bytes a row. Leaving it all zero
  // keeps every pixel opaque.
  file.append(maskBytes, '\0');
  return file;
}

// Each test gets a fresh TempFolder. Files put there with WriteFile sit beside the player that
// RunPlayer starts from that folder.
class Startup : public ::testing::Test {
protected:
  // Runs the player (this program) with a package of two menus, or none.
  PlayerRun Run(const std::string& arguments, bool withPackage = true, bool closeOnStart = false) {
    std::vector<pkgw::PackageEntry> package;
    pkgw::Menu menu;
    menu.pictures = {pkgw::Picture(0, 0, 0, pkgw::SolidPixels(64, 48, 0x00406080))};
    // The entries are stored as "MAIN.MNU" and "sub menu.mnu", yet the runs expect "main.mnu" and
    // "Sub Menu.mnu" to load without a dialog, so the tests depend on names being matched without
    // regard to case.
    if (withPackage) package = {{"MAIN.MNU", pkgw::MenuBytes(menu)}, {"sub menu.mnu", pkgw::MenuBytes(menu)}};
    return RunPlayer(folder_, package, arguments, "", 0, closeOnStart);
  }
  void WriteFile(const std::string& name, const std::string& content) {
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the player starts.
    std::ofstream(folder_.Path() + name, std::ios::binary) << content;
  }

  TempFolder folder_;
};

// The menu name is the part of the first argument after its last "\" or ":". Quotes keep a name
// with blanks together, and an empty argument falls back to "main.mnu".
TEST_F(Startup, MenuNameComesFromTheFirstArgumentWithoutItsFolder) {
  struct Case {
    const char* arguments;
    const char* menu;
  } cases[] = {
      {"", "main.mnu"},
      {"C:\\menus\\Main.mnu", "Main.mnu"},
      {"D:Main.mnu", "Main.mnu"},
      {"\"C:\\my menus\\Sub Menu.mnu\" second", "Sub Menu.mnu"},
  };
  for (const Case& c : cases) {
    PlayerRun run = Run(c.arguments);
    EXPECT_TRUE(run.child.Dialogs.empty()) << c.arguments;
    EXPECT_EQ(run.Value("menu"), c.menu) << c.arguments << "\n" << run.result;
    EXPECT_EQ(run.Value("visible"), "1") << run.result;
  }
}

TEST_F(Startup, EmptyMenuNameReadsTheProgramStartAsAMenuAndEnds) {
  // An argument ending in "\" names the empty entry after the last one, at offset 0.
  PlayerRun run = Run("C:\\menus\\");
  ASSERT_EQ(run.child.Dialogs.size(), 2u) << run.result;
  // Only the first 38 characters are compared, so the rest of that message can change without
  // breaking the test.
  EXPECT_EQ(run.child.Dialogs[0].Text.substr(0, 38), "This is not an Orvandel Version 6 or a");
  EXPECT_EQ(run.child.Dialogs[0].Icon, DialogIcon::Information);
  EXPECT_EQ(run.child.Dialogs[1].Text, "Menu could not be read.");
  EXPECT_EQ(run.Value("menu"), "") << run.result;
  EXPECT_EQ(run.Value("terminated"), "1") << run.result;
}

// With no sound files, no err.txt and no icon file, this run shows the defaults: the built-in
// sounds, both message switches on, and no icon loaded.
TEST_F(Startup, PlaysTheBuiltInStartSoundAsyncAndTheExitSoundOnceAndSynchronously) {
  PlayerRun run = Run("");
  EXPECT_EQ(run.Sounds(), (std::vector<std::string>{"builtin:start async", "builtin:exit sync"})) << run.result;
  EXPECT_EQ(run.Value("cannotfind"), "1") << run.result;
  EXPECT_EQ(run.Value("noviewer"), "1") << run.result;
  EXPECT_EQ(run.Value("icon"), "0") << run.result;
}

// A file that holds only "RIFF" is enough for the player to record it in place of the built-in
// sound of the same name.
TEST_F(Startup, SoundFilesBesideTheProgramReplaceTheBuiltInOnes) {
  WriteFile("start.wav", "RIFF");
  WriteFile("exit.wav", "RIFF");
  PlayerRun run = Run("");
  EXPECT_EQ(run.Sounds(), (std::vector<std::string>{"file:start.wav async", "file:exit.wav sync"})) << run.result;
}

// The images of the X icon ("WxH:ARGB" of each centre pixel) all show colour; false for none.
bool XIconShows(const std::string& images, const std::string& argb) {
  // An image text without ":" makes find return npos. Adding 1 to npos gives 0, so the whole image
  // text is compared and fails.
  if (images.empty() || images == "none") return false;
  std::istringstream in(images);
  for (std::string image; std::getline(in, image, ',');)
    if (image.substr(image.find(':') + 1) != argb) return false;
  return true;
}

TEST_F(Startup, AnIconFileBesideTheProgramBecomesTheWindowsIconAndTheTaskbars) {
  WriteFile("Orvandel.ico", SolidIconFile(0xFFFF0000));
  PlayerRun run = Run("");
  EXPECT_EQ(run.Value("icon"), "1") << run.result;
  // The big and small icons are reported as RGB without alpha, while the X icon images carry ARGB.
  EXPECT_EQ(run.Value("bigicon"), "ff0000") << run.result;
  EXPECT_EQ(run.Value("smallicon"), "ff0000") << run.result;
  EXPECT_TRUE(XIconShows(run.Value("xicon"), "ffff0000")) << run.result;

  // Without the file the window keeps the program's own icon, which is not red.
  DeleteFileA((folder_.Path() + "Orvandel.ico").c_str());
  run = Run("");
  EXPECT_EQ(run.Value("icon"), "0") << run.result;
  EXPECT_NE(run.Value("bigicon"), "ff0000") << run.result;
  EXPECT_NE(run.Value("xicon"), "none") << run.result;
  EXPECT_FALSE(XIconShows(run.Value("xicon"), "ffff0000")) << run.result;
}

// Even when the window closes during form load, the program still plays each sound once and
// terminates.
TEST_F(Startup, ClosingTheWindowDuringFormLoadEndsTheProgram) {
  PlayerRun run = Run("", true, true);
  EXPECT_EQ(run.Value("terminated"), "1") << run.result;
  EXPECT_EQ(run.Sounds(), (std::vector<std::string>{"builtin:start async", "builtin:exit sync"})) << run.result;
}

// Only the first two lines set switches: "False" turns cannotfind off and "true" keeps noviewer
// on. The "0" and "not read" lines raise no error.
TEST_F(Startup, ErrTxtSwitchesTheLaunchMessages) {
  WriteFile("err.txt", "False\r\ntrue\r\n0\r\nnot read\r\n");
  PlayerRun run = Run("");
  EXPECT_TRUE(run.child.Dialogs.empty());
  EXPECT_EQ(run.Value("cannotfind"), "0") << run.result;
  EXPECT_EQ(run.Value("noviewer"), "1") << run.result;
  EXPECT_EQ(run.Value("menu"), "main.mnu") << run.result;
}

TEST_F(Startup, ErrTxtLineThatIsNoBooleanStopsTheStartWithTheConversionError) {
  WriteFile("err.txt", "-1\nFALSE\n");
  PlayerRun run = Run("");
  ASSERT_EQ(run.child.Dialogs.size(), 1u);
  // The empty field's conversion error stops the start before any menu loads or the start sound
  // plays. The values read up to that point still show: cannotfind 1 and noviewer 0.
  EXPECT_EQ(run.child.Dialogs[0].Text, "'' is not a valid boolean value");
  EXPECT_EQ(run.child.Dialogs[0].Caption, "Orvandel");
  EXPECT_EQ(run.child.Dialogs[0].Icon, DialogIcon::Error);
  EXPECT_EQ(run.child.Dialogs[0].OwnerClass, "TfrmMenuCls") << "the report belongs to the menu window";
  EXPECT_EQ(run.Value("cannotfind"), "1") << run.result;
  EXPECT_EQ(run.Value("noviewer"), "0") << run.result;
  EXPECT_EQ(run.Value("menu"), "") << "no menu is loaded\n" << run.result;
  EXPECT_EQ(run.Sounds(), (std::vector<std::string>{"builtin:exit sync"})) << "no start sound\n" << run.result;
}

// Without a package both failures are reported. The program then ends, playing only the exit
// sound.
TEST_F(Startup, ProgramWithoutAPackageShowsBothMessagesPlaysOneExitSoundAndEnds) {
  PlayerRun run = Run("", false);
  ASSERT_EQ(run.child.Dialogs.size(), 2u);
  EXPECT_EQ(run.child.Dialogs[0].Text, "Could not retrieve packed files");
  EXPECT_EQ(run.child.Dialogs[1].Text, "Error in loading internal menu.");
  EXPECT_EQ(run.child.Dialogs[1].Icon, DialogIcon::Error);
  EXPECT_EQ(run.child.Dialogs[1].Caption, "Orvandel");
  EXPECT_EQ(run.Value("terminated"), "1") << run.result;
  EXPECT_EQ(run.Sounds(), (std::vector<std::string>{"builtin:exit sync"})) << run.result;
}

TEST(BuiltInSounds, AreFoundInAnyCaseAndPlayTheSelectSoundForUnknownKinds) {
  LoadBuiltInSounds();
  for (const void* sound : BuiltInSounds) EXPECT_NE(sound, nullptr);
  int32_t size = 0;
  const auto* wave = static_cast<const char*>(LoadResourceBlock("start_wav", "wave", size));
  ASSERT_GT(size, 44);
  EXPECT_EQ(std::string(wave, 4), "RIFF");
  // 8-bit mono PCM at 12,000 samples per second, about 0.45 s.
  EXPECT_EQ(*reinterpret_cast<const uint32_t*>(wave + 24), 12000u);
  EXPECT_EQ(*reinterpret_cast<const uint16_t*>(wave + 22), 1u);
  EXPECT_EQ(*reinterpret_cast<const uint16_t*>(wave + 34), 8u);
  // At 8-bit mono, one byte is one sample, so size / 12000 gives the length in seconds. The 44
  // header bytes add under 0.004 s.
  EXPECT_NEAR(size / 12000.0, 0.45, 0.05);

  // PlaySoundOutput is a global, so it is saved here and restored before the checks, which keeps a
  // failure from leaving later tests writing into playedSounds.
  SoundOutputFunction saved = PlaySoundOutput;
  playedSounds.clear();
  PlaySoundOutput = RecordBuiltInSound;
  // Kinds 0, 2, 6 and -1 all play the select sound. A second argument of 1 plays asynchronously
  // and 0 plays synchronously.
  for (int kind : {0, 2, 6, -1}) PlayBuiltInSound(kind, 1);
  PlayBuiltInSound(sndChange, 0);
  PlaySoundOutput = saved;
  EXPECT_EQ(playedSounds, (std::vector<std::string>{"builtin:select async", "builtin:select async",
                                                    "builtin:select async", "builtin:select async",
                                                    "builtin:change sync"}));
}

// A missing resource raises EOSError carrying the system's error code. The message is expected to
// have no trailing period.
TEST(BuiltInSounds, MissingResourceRaisesTheSystemMessage) {
  int32_t size = 0;
  try {
    LoadResourceBlock("nosuch_wav", "wave", size);
    FAIL() << "no error raised";
  } catch (const EOSError& error) {
    EXPECT_EQ(error.ErrorCode, static_cast<uint32_t>(ERROR_RESOURCE_NAME_NOT_FOUND));
    EXPECT_FALSE(error.Message().empty());
    EXPECT_NE(error.Message().back(), '.');
  }
}

}  // namespace
