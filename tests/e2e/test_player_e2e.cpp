// The real player with a package appended: damaged packages end in their messages and the end
// of the program; a sound package shows the borderless window until it is closed; a right click
// and the "About" item open the about box.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "child_process.h"
#include "colour_near.h"
#include "e2e_support.h"
#include "menu_writer.h"
#include "package_writer.h"
#include "running_process.h"
#include "screen_input.h"
#include "temp_folder.h"

namespace {

// A package of one file, main.mnu, holding the four bytes "MENU"; every damage case below starts
// from it.
std::vector<pkgw::PackageEntry> MenuEntries() { return {{"main.mnu", pkgw::Bytes{'M', 'E', 'N', 'U'}}}; }

// Each case appends the package to a copy of the player, damages it, runs it with its dialogs
// answered, and expects exactly the listed error messages in order, then an exit code of 0.
TEST(PlayerEndToEnd, DamagedPackagesShowTheirMessagesAndEndTheProgram) {
  struct Case {
    const char* what;
    std::vector<std::string> messages;
    void (*damage)(pkgw::Bytes& file);
    pkgw::PackageOptions options;
  };
  // Only one field of each differs from the defaults: badMagic writes the magic "XPAK", and badTag
  // spoils the tag of the header text.
  pkgw::PackageOptions badMagic, badTag;
  badMagic.magic = "XPAK";
  badTag.corruptHeaderTextTag = true;
  // The damage functions run after AppendPackage, so the trailer cases overwrite the trailer that
  // the writer has just produced; the option cases have no damage function.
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
  // The player is read once and serves as the base of every case.
  const pkgw::Bytes program = pkgw::ReadFileBytes(ORV_PLAYER_EXE);
  for (const Case& c : cases) {
    // Each case gets its own folder, so no player written by an earlier case is found or run.
    TempFolder folder;
    pkgw::Bytes file = pkgw::AppendPackage(program, MenuEntries(), c.options);
    if (c.damage) c.damage(file);
    pkgw::WriteFileBytes(folder.Path() + "Orvandel.exe", file);
    // The dialogs the player shows are answered and recorded, so an error box cannot keep the run
    // from ending.
    ChildRun run = RunChildAnswering(folder.Path() + "Orvandel.exe", "");
    EXPECT_TRUE(run.Ended) << c.what << ": the player did not end";
    EXPECT_EQ(run.ExitCode, 0u) << c.what;
    std::vector<std::string> texts;
    for (const DialogRecord& dialog : run.Dialogs) {
      texts.push_back(dialog.Text);
      EXPECT_EQ(dialog.Caption, "Orvandel") << c.what;
      EXPECT_EQ(dialog.Icon, DialogIcon::Error) << c.what;
    }
    // The whole list is compared, so a missing, extra or reordered message fails the case.
    EXPECT_EQ(texts, c.messages) << c.what;
  }
}

// The menu has one 200 x 100 background picture and position mode 4; the window must be frameless,
// be exactly that size, touch the screen's right and bottom edges, and carry the menu's title.
TEST(PlayerEndToEnd, SoundPackageShowsTheBorderlessMenuWindowUntilItIsClosed) {
  TempFolder folder;
  pkgw::Menu menu;
  menu.title = "End To End";
  menu.positionMode = 4;  // bottom right corner
  // Picture number 0, state 0, is the menu's background, the same numbering the button pictures
  // use with their button's number.
  menu.pictures = {pkgw::Picture(0, 0, 0, pkgw::SolidPixels(200, 100, 0x00FF0000))};
  RunningProcess player(WritePlayer(folder.Path(), ORV_PLAYER_EXE, {{"main.mnu", pkgw::MenuBytes(menu)}}));
  ASSERT_TRUE(player.Started()) << "error " << player.StartError();
  HWND window = FindMenuWindow(player.Id(), 15000);
  EXPECT_NE(window, nullptr) << "no menu window appeared";
  if (window) {
    const LONG style = GetWindowLongA(window, GWL_STYLE);
    EXPECT_EQ(style & (WS_CAPTION | WS_THICKFRAME), 0) << "the window has a frame";
    EXPECT_TRUE(style & WS_POPUP);
    RECT placed;
    GetWindowRect(window, &placed);
    EXPECT_EQ(placed.right - placed.left, 200);
    EXPECT_EQ(placed.bottom - placed.top, 100);
    // On a 1024 x 768 screen, for example, the window must span (824, 668) to (1024, 768).
    EXPECT_EQ(placed.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(placed.bottom, GetSystemMetrics(SM_CYSCREEN));
    char caption[64] = {0};
    GetWindowTextA(window, caption, sizeof caption);
    EXPECT_STREQ(caption, "End To End");
    // The background picture reaches the screen once the window has painted: the pixel word
    // 0x00FF0000 holds blue in its low byte, so it shows as pure red.
    const POINT middle = {placed.left + 100, placed.top + 50};
    // WaitFor polls, so a window that has not painted yet is given time; on failure the last pixel
    // is printed in hex.
    EXPECT_TRUE(WaitFor([&] { return ScreenPixel(middle) == RGB(255, 0, 0); })) << std::hex << ScreenPixel(middle);
    // Closing the menu window must end the player, which the next line waits for.
    PostMessageA(window, WM_CLOSE, 0, 0);
  }
  EXPECT_TRUE(player.Ended(15000)) << "the player did not end after its window was closed";
}

// The screen's pixels in a rectangle, as pixel words (blue in the low byte), rows from the top.
std::vector<uint32_t> Screenshot(const RECT& area) {
  const int width = area.right - area.left, height = area.bottom - area.top;
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  // A negative height makes the DIB top-down, so pixels[y * width + x] is row y counted from the
  // top.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(dc, bitmap);
  BitBlt(dc, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
  // GDI may batch the BitBlt; flushing ensures the bits hold the copy before they are read.
  GdiFlush();
  std::vector<uint32_t> pixels(static_cast<uint32_t*>(bits), static_cast<uint32_t*>(bits) + width * height);
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  // The top byte of a 32-bit DIB pixel carries no colour, so clearing it lets words compare with
  // 0x00RRGGBB constants.
  for (uint32_t& pixel : pixels) pixel &= 0xFFFFFF;
  return pixels;
}

// The popup is found by the standard menu class "#32768"; its one item opens TfrmAboutCls, whose
// caption, Close button and painted contents are checked, and Close must hide it while the menu
// stays.
TEST(PlayerEndToEnd, ARightClickAndTheAboutItemOpenTheAboutBox) {
  TempFolder folder;
  pkgw::Menu menu;
  menu.pictures = {pkgw::Picture(0, 0, 0, pkgw::SolidPixels(200, 100, 0x00204060))};
  RunningProcess player(WritePlayer(folder.Path(), ORV_PLAYER_EXE, {{"main.mnu", pkgw::MenuBytes(menu)}}));
  ASSERT_TRUE(player.Started()) << "error " << player.StartError();
  HWND window = FindMenuWindow(player.Id(), 15000);
  EXPECT_NE(window, nullptr) << "no menu window appeared";
  HWND box = nullptr;
  if (window) {
    RECT placed;
    GetWindowRect(window, &placed);
    // A click that reaches the menu before its loop runs is lost: the user clicks again.
    bool popupShown = false;
    // A popup already open from an earlier click is used as it is; only when none shows is the
    // right click sent again, up to three times.
    for (int attempt = 0; attempt < 3 && !box; ++attempt) {
      HWND popup = FindProcessWindow(player.Id(), "#32768", 0);
      if (!popup) {
        ClickAt({placed.left + 50, placed.top + 50}, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
        popup = FindProcessWindow(player.Id(), "#32768", 10000);
      }
      if (!popup) continue;
      popupShown = true;
      RECT items;
      GetWindowRect(popup, &items);
      // 30 right and 10 down from the popup's corner lands inside its first item.
      ClickAt({items.left + 30, items.top + 10});  // "About", the only item
      box = FindProcessWindow(player.Id(), "TfrmAboutCls", 10000);
    }
    EXPECT_TRUE(popupShown) << "no popup menu appeared";
  }
  EXPECT_NE(box, nullptr) << "no about box appeared";
  if (box) {
    char caption[64] = {0};
    GetWindowTextA(box, caption, sizeof caption);
    EXPECT_STREQ(caption, "About");
    HWND close = FindWindowExA(box, nullptr, "Button", "&Close");
    EXPECT_NE(close, nullptr);
    EXPECT_TRUE(close && IsWindowVisible(close));
    // The box as it shows on the screen once it has painted: the gradient, the logo's gold bar,
    // the blue link and the dark title text.
    POINT origin = {0, 0};
    ClientToScreen(box, &origin);
    const RECT area = {origin.x, origin.y, origin.x + 441, origin.y + 289};
    // The screenshot's rows are 441 pixels wide and run from the top, so (x, y) sits at y * 441 +
    // x.
    auto at = [](const std::vector<uint32_t>& shot, int x, int y) { return shot[static_cast<size_t>(y) * 441 + x]; };
    auto countIn = [&](const std::vector<uint32_t>& shot, int left, int top, int right, int bottom, auto test) {
      int count = 0;
      for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) count += test(at(shot, x, y)) ? 1 : 0;
      return count;
    };
    std::vector<uint32_t> shot;
    // The result is not checked here: the expectations below report what the last screenshot
    // showed if painting never completed.
    WaitFor([&] {
      shot = Screenshot(area);
      return ColourNear(at(shot, 20, 150), 0xF7F6F4, 2) && ColourNear(at(shot, 388, 21), 0xE6AA28, 24);
    });
    EXPECT_TRUE(ColourNear(at(shot, 20, 100), 0xF9F8F7, 2)) << std::hex << at(shot, 20, 100);  // row 91 of the gradient
    EXPECT_TRUE(ColourNear(at(shot, 388, 21), 0xE6AA28, 24)) << std::hex << at(shot, 388, 21);  // the logo
    // With the top byte cleared, p >> 16 is the red byte: a pixel counts as blue when its blue
    // exceeds 0xC0 and its red stays below 0x40.
    const int blue = countIn(shot, 304, 222, 426, 235, [](uint32_t p) { return (p & 0xFF) > 0xC0 && (p >> 16) < 0x40; });
    EXPECT_GT(blue, 30) << "the link's blue text";
    const int dark = countIn(shot, 60, 16, 200, 40, [](uint32_t p) { return ColourNear(p, 0x000000, 0x50); });
    EXPECT_GT(dark, 50) << "the product name";
    const int warning = countIn(shot, 20, 173, 424, 210, [](uint32_t p) { return ColourNear(p, 0x000000, 0x50); });
    EXPECT_GT(warning, 200) << "the warning text";
    // Close hides the box and leaves the menu.
    if (close) PostMessageA(close, BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(box); })) << "Close did not hide the about box";
    EXPECT_TRUE(IsWindowVisible(window));
  }
  // The menu window is closed even when no about box appeared, so the player still ends.
  if (window) PostMessageA(window, WM_CLOSE, 0, 0);
  EXPECT_TRUE(player.Ended(15000)) << "the player did not end after its window was closed";
}

}  // namespace
