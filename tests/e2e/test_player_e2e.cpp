// The real player with a package appended: damaged packages end in their messages and the end
// of the program; a sound package shows the borderless window until it is closed.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "child_process.h"
#include "e2e_support.h"
#include "menu_writer.h"
#include "package_writer.h"
#include "temp_folder.h"

namespace {

pkgw::Bytes PlayerProgram() { return pkgw::ReadFileBytes(ORV_PLAYER_EXE); }

std::vector<pkgw::PackageEntry> MenuEntries() { return {{"main.mnu", pkgw::Bytes{'M', 'E', 'N', 'U'}}}; }

TEST(PlayerEndToEnd, DamagedPackagesShowTheirMessagesAndEndTheProgram) {
  struct Case {
    const char* what;
    std::vector<std::string> messages;
    void (*damage)(pkgw::Bytes& file);
    pkgw::PackageOptions options;
  };
  pkgw::PackageOptions badMagic, badTag;
  badMagic.magic = "XPAK";
  badTag.corruptHeaderTextTag = true;
  const Case cases[] = {
      {"no package (trailer 0)", {"Could not retrieve packed files", "Error in loading internal menu."},
       [](pkgw::Bytes& f) { pkgw::SetTrailer(f, 0); }, {}},
      {"trailer 1", {"Invalid menu address.", "Error in loading internal menu."},
       [](pkgw::Bytes& f) { pkgw::SetTrailer(f, 1); }, {}},
      {"trailer beyond the file", {"Invalid menu address.", "Error in loading internal menu."},
       [](pkgw::Bytes& f) { pkgw::SetTrailer(f, static_cast<uint32_t>(f.size() + 10)); }, {}},
      {"wrong magic", {"Could not retrieve packed files", "Error in loading internal menu."}, nullptr, badMagic},
      {"wrong tag in the header", {"Error in loading internal menu."}, nullptr, badTag},
  };
  const pkgw::Bytes program = PlayerProgram();
  for (const Case& c : cases) {
    TempFolder folder;
    pkgw::Bytes file = pkgw::AppendPackage(program, MenuEntries(), c.options);
    if (c.damage) c.damage(file);
    pkgw::WriteFileBytes(folder.Path() + "Orvandel.exe", file);
    ChildRun run = RunChildAnswering(folder.Path() + "Orvandel.exe", "");
    EXPECT_TRUE(run.Ended) << c.what << ": the player did not end";
    EXPECT_EQ(run.ExitCode, 0u) << c.what;
    std::vector<std::string> texts;
    for (const DialogRecord& dialog : run.Dialogs) {
      texts.push_back(dialog.Text);
      EXPECT_EQ(dialog.Caption, "Orvandel") << c.what;
      EXPECT_EQ(dialog.Icon, DialogIcon::Error) << c.what;
    }
    EXPECT_EQ(texts, c.messages) << c.what;
  }
}

TEST(PlayerEndToEnd, SoundPackageShowsTheBorderlessMenuWindowUntilItIsClosed) {
  TempFolder folder;
  pkgw::Menu menu;
  menu.title = "End To End";
  menu.positionMode = 4;  // bottom right corner
  menu.pictures = {pkgw::Picture(0, 0, 0, pkgw::SolidPixels(200, 100, 0x00FF0000))};
  pkgw::WriteFileBytes(folder.Path() + "Orvandel.exe",
                       pkgw::AppendPackage(PlayerProgram(), {{"main.mnu", pkgw::MenuBytes(menu)}}));
  std::string commandLine = "\"" + folder.Path() + "Orvandel.exe\"";
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  ASSERT_TRUE(CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                             &process));
  HWND window = FindMenuWindow(process.dwProcessId, 15000);
  EXPECT_NE(window, nullptr) << "no menu window appeared";
  if (window) {
    const LONG style = GetWindowLongA(window, GWL_STYLE);
    EXPECT_EQ(style & (WS_CAPTION | WS_THICKFRAME), 0) << "the window has a frame";
    EXPECT_TRUE(style & WS_POPUP);
    RECT placed;
    GetWindowRect(window, &placed);
    EXPECT_EQ(placed.right - placed.left, 200);
    EXPECT_EQ(placed.bottom - placed.top, 100);
    EXPECT_EQ(placed.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(placed.bottom, GetSystemMetrics(SM_CYSCREEN));
    char caption[64] = {0};
    GetWindowTextA(window, caption, sizeof caption);
    EXPECT_STREQ(caption, "End To End");
    // The background picture reaches the screen once the window has painted: the pixel word
    // 0x00FF0000 holds blue in its low byte, so it shows as pure red.
    COLORREF pixel = CLR_INVALID;
    for (int attempt = 0; attempt < 100 && pixel != RGB(255, 0, 0); ++attempt) {
      if (attempt > 0) Sleep(50);
      HDC screen = GetDC(nullptr);
      pixel = GetPixel(screen, placed.left + 100, placed.top + 50);
      ReleaseDC(nullptr, screen);
    }
    EXPECT_EQ(pixel, RGB(255, 0, 0)) << std::hex << pixel;
    PostMessageA(window, WM_CLOSE, 0, 0);
  }
  const bool ended = WaitForSingleObject(process.hProcess, 15000) == WAIT_OBJECT_0;
  EXPECT_TRUE(ended) << "the player did not end after its window was closed";
  if (!ended) TerminateProcess(process.hProcess, 99);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
}

}  // namespace
