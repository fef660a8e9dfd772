// The real player driven from the X side with xdotool: the window dragged by its background, a
// picture button clicked and its program started, a shortcut typed and the sub-menu on the screen.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "e2e_support.h"
#include "menu_writer.h"
#include "package_writer.h"
#include "running_process.h"
#include "screen_input.h"
#include "temp_folder.h"
#include "x_commands.h"

namespace {

constexpr uint32_t kBlue = 0x000000FF, kRed = 0x00FF0000;  // pixel words: blue in the low byte

pkgw::MenuButton PictureButton(int left, int top, const std::string& shortcut, const std::string& action) {
  pkgw::MenuButton button;
  button.left = left;
  button.top = top;
  button.shortcut = shortcut;
  button.action = action;
  return button;
}

// A 300 x 200 menu of one colour, in the middle of the screen.
pkgw::Menu ColourMenu(const std::string& title, uint32_t colour) {
  pkgw::Menu menu;
  menu.title = title;
  menu.pictures = {pkgw::Picture(0, 0, 0, pkgw::SolidPixels(300, 200, colour))};
  return menu;
}

// Main: picture button 1 at (20, 20) starts the probe with a parameter; picture button 2 at
// (20, 100), shortcut "s", shows the sub-menu, whose button 1, shortcut "b", comes back.
std::vector<pkgw::PackageEntry> InputPackage() {
  pkgw::Menu main = ColourMenu("Input End To End", kBlue);
  main.buttons = {PictureButton(20, 20, "p", "%probe.exe"), PictureButton(20, 100, "s", "sub.mnu")};
  main.buttons[0].parameters = "-from-the-menu";
  for (uint8_t n = 1; n <= 2; ++n)
    for (uint8_t state = 0; state < 3; ++state)
      main.pictures.push_back(pkgw::Picture(n, state, 0, pkgw::SolidPixels(60, 40, 0x00004000u + 0x20u * state)));
  pkgw::Menu sub = ColourMenu("Sub", kRed);
  sub.buttons = {PictureButton(20, 20, "b", "main.mnu")};
  sub.pictures.push_back(pkgw::Picture(1, 0, 0, pkgw::SolidPixels(60, 40, 0x00004000)));
  return {{"main.mnu", pkgw::MenuBytes(main)}, {"sub.mnu", pkgw::MenuBytes(sub)}};
}

RECT WindowRect(HWND window) {
  RECT placed = {};
  GetWindowRect(window, &placed);
  return placed;
}

// The X window of the menu by its title, which is the window's caption.
std::string XWindowNamed(const std::string& title) {
  const XCommandResult found =
      RunXCommand("timeout 10 xdotool search --sync --onlyvisible --name '^" + title + "$' | head -n 1");
  std::string id = found.Output;
  while (!id.empty() && (id.back() == '\n' || id.back() == '\r')) id.pop_back();
  return found.Ended && found.ExitCode == 0 ? id : "";
}

TEST(PlayerInputEndToEnd, DraggedClickedAndSwitchedFromTheXSide) {
  ASSERT_TRUE(XdotoolInstalled()) << "xdotool is not installed";
  TempFolder folder;
  pkgw::WriteFileBytes(folder.Path() + "probe.exe", pkgw::ReadFileBytes(LAUNCH_PROBE_EXE));
  RunningProcess player(WritePlayer(folder.Path(), ORV_PLAYER_EXE, InputPackage()));
  ASSERT_TRUE(player.Started());

  HWND window = FindMenuWindow(player.Id(), 15000);
  ASSERT_NE(window, nullptr) << "no menu window appeared";
  ASSERT_FALSE(XWindowNamed("Input End To End").empty()) << "no X window has the menu's title";
  ASSERT_TRUE(WaitFor([&] {
    const RECT r = WindowRect(window);
    return ScreenPixel({r.left + 150, r.top + 150}) == RGB(0, 0, 255);
  })) << "the main menu is not on the screen";

  // Dragged by the background: pressed at (250, 60), moved 30 right and 20 down, released.
  const RECT before = WindowRect(window);
  const int x = before.left + 250, y = before.top + 60;
  const XCommandResult drag =
      RunXCommand("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " sleep 0.3 mousedown 1 sleep 0.3 " +
                  "mousemove " + std::to_string(x + 30) + " " + std::to_string(y + 20) + " sleep 0.3 mouseup 1 sleep 0.3");
  ASSERT_TRUE(drag.Ended && drag.ExitCode == 0) << drag.Output;
  EXPECT_TRUE(WaitFor([&] { return WindowRect(window).left == before.left + 30; }, 3000));
  RECT after = WindowRect(window);
  EXPECT_EQ(after.left - before.left, 30);
  EXPECT_EQ(after.top - before.top, 20);
  EXPECT_EQ(after.right - after.left, 300) << "the drag keeps the window's size";
  // After the release the pointer moves without the window.
  RunXCommand("xdotool mousemove " + std::to_string(x + 60) + " " + std::to_string(y + 30) + " sleep 0.3");
  EXPECT_EQ(WindowRect(window).left, after.left);

  // A click on picture button 1 starts the probe with the button's parameter.
  const XCommandResult click = RunXCommand("xdotool mousemove " + std::to_string(after.left + 50) + " " +
                                           std::to_string(after.top + 40) + " sleep 0.3 click 1");
  ASSERT_TRUE(click.Ended && click.ExitCode == 0) << click.Output;
  const std::string probeRecord = folder.Path() + "probe-ran.txt";
  EXPECT_TRUE(WaitFor([&] { return ReadFileText(probeRecord).find("\r\n") != std::string::npos; }))
      << "the probe did not run";
  EXPECT_NE(ReadFileText(probeRecord).find("-from-the-menu"), std::string::npos) << ReadFileText(probeRecord);

  // The shortcut "s" shows the sub-menu, and "b" the main menu again. Without a window manager a
  // window that was hidden and shown again (as a menu switch does) is active again only once it
  // is clicked, so each key follows a click on the background.
  const std::string clickBackground = "xdotool mousemove " + std::to_string(after.left + 250) + " " +
                                      std::to_string(after.top + 60) + " sleep 0.3 click 1 sleep 0.3 ";
  const XCommandResult typed = RunXCommand(clickBackground + "key s");
  ASSERT_TRUE(typed.Ended && typed.ExitCode == 0) << typed.Output;
  EXPECT_FALSE(XWindowNamed("Sub").empty()) << "no X window has the sub-menu's title";
  EXPECT_TRUE(WaitFor([&] {
    const RECT r = WindowRect(window);
    return ScreenPixel({r.left + 150, r.top + 150}) == RGB(255, 0, 0);
  })) << "the sub-menu is not on the screen";
  const XCommandResult back = RunXCommand(clickBackground + "key b");
  ASSERT_TRUE(back.Ended && back.ExitCode == 0) << back.Output;
  EXPECT_TRUE(WaitFor([&] {
    const RECT r = WindowRect(window);
    return ScreenPixel({r.left + 150, r.top + 150}) == RGB(0, 0, 255);
  })) << "the main menu did not come back";

  PostMessageA(window, WM_CLOSE, 0, 0);
  EXPECT_TRUE(player.Ended(15000)) << "the player did not end";
}

}  // namespace
