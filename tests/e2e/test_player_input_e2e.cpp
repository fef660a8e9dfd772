// The real player driven from the X side with xdotool: the window dragged by its background, a
// picture button clicked and its program started, a shortcut typed and the sub-menu on the screen;
// a right click's message box and popup menu, after which the pointer moves without the window.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>

#include "dialog_answerer.h"
#include "e2e_support.h"
#include "file_text.h"
#include "hex_text.h"
#include "linux_command.h"
#include "menu_writer.h"
#include "package_writer.h"
#include "running_process.h"
#include "screen_input.h"
#include "temp_folder.h"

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

// The picture of a button of InputPackage in a state (0 normal, 1 highlighted, 2 pressed).
uint32_t InputButtonColour(uint8_t state) { return 0x00004000u + 0x20u * state; }

// Main: picture button 1 at (20, 20) starts the probe with a parameter; picture button 2 at
// (20, 100), shortcut "s", shows the sub-menu, whose button 1, shortcut "b", comes back.
std::vector<pkgw::PackageEntry> InputPackage() {
  pkgw::Menu main = ColourMenu("Input End To End", kBlue);
  main.buttons = {PictureButton(20, 20, "p", "%probe.exe"), PictureButton(20, 100, "s", "sub.mnu")};
  main.buttons[0].parameters = "-from-the-menu";
  for (uint8_t n = 1; n <= 2; ++n)
    for (uint8_t state = 0; state < 3; ++state)
      main.pictures.push_back(pkgw::Picture(n, state, 0, pkgw::SolidPixels(60, 40, InputButtonColour(state))));
  pkgw::Menu sub = ColourMenu("Sub", kRed);
  sub.buttons = {PictureButton(20, 20, "b", "main.mnu")};
  sub.pictures.push_back(pkgw::Picture(1, 0, 0, pkgw::SolidPixels(60, 40, InputButtonColour(0))));
  return {{"main.mnu", pkgw::MenuBytes(main)}, {"sub.mnu", pkgw::MenuBytes(sub)}};
}

RECT WindowRect(HWND window) {
  RECT placed = {};
  GetWindowRect(window, &placed);
  return placed;
}

// The colour on the screen at a point of the window, as a pixel word.
uint32_t ColourAt(HWND window, POINT at) {
  const RECT placed = WindowRect(window);
  const COLORREF pixel = ScreenPixel({placed.left + at.x, placed.top + at.y});
  return static_cast<uint32_t>(GetRValue(pixel)) << 16 | GetGValue(pixel) << 8 | GetBValue(pixel);
}

// A click on the window's background, then once the click has given the window the keyboard
// focus, the key. Without a window manager a window that was hidden and shown again (as a menu
// switch does) is active again only once it is clicked.
::testing::AssertionResult TypeAfterAClick(HWND window, const std::string& background, const std::string& key) {
  const LinuxCommandResult click = RunLinuxCommand("xdotool mousemove " + background + " sleep 0.3 click 1");
  if (!click.Succeeded()) return ::testing::AssertionFailure() << click;
  if (!WaitForKeyboardFocus(window)) return ::testing::AssertionFailure() << "the click did not give the menu the keyboard focus";
  const LinuxCommandResult typed = RunLinuxCommand("xdotool key " + key);
  if (!typed.Succeeded()) return ::testing::AssertionFailure() << typed;
  return ::testing::AssertionSuccess();
}

// Writes the player with the package appended into the folder and gives its path. The pointer
// goes to the screen's corner first: the last test may have left it where a button of the new
// menu opens.
std::string PlayerAwayFromThePointer(const std::string& folder, const std::vector<pkgw::PackageEntry>& package) {
  ParkPointer();
  return WritePlayer(folder, ORV_PLAYER_EXE, package);
}

// The X window of the menu by its title, which is the window's caption.
std::string XWindowNamed(const std::string& title) {
  const LinuxCommandResult found =
      RunLinuxCommand("timeout 10 xdotool search --sync --onlyvisible --name '^" + title + "$' | head -n 1");
  std::string id = found.Output;
  while (!id.empty() && (id.back() == '\n' || id.back() == '\r')) id.pop_back();
  return found.Succeeded() ? id : "";
}

TEST(PlayerInputEndToEnd, DraggedClickedAndSwitchedFromTheXSide) {
  ASSERT_TRUE(XdotoolInstalled()) << "xdotool is not installed";
  TempFolder folder;
  pkgw::WriteFileBytes(folder.Path() + "probe.exe", pkgw::ReadFileBytes(LAUNCH_PROBE_EXE));
  RunningProcess player(PlayerAwayFromThePointer(folder.Path(), InputPackage()));
  ASSERT_TRUE(player.Started()) << "error " << player.StartError();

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
  const LinuxCommandResult drag =
      RunLinuxCommand("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " sleep 0.3 mousedown 1 sleep 0.3 " +
                      "mousemove " + std::to_string(x + 30) + " " + std::to_string(y + 20) + " sleep 0.3 mouseup 1 sleep 0.3");
  ASSERT_TRUE(drag.Succeeded()) << drag;
  EXPECT_TRUE(WaitFor([&] {
    const RECT r = WindowRect(window);
    return r.left == before.left + 30 && r.top == before.top + 20;
  })) << "the window did not follow the drag";
  RECT after = WindowRect(window);
  EXPECT_EQ(after.left - before.left, 30);
  EXPECT_EQ(after.top - before.top, 20);
  EXPECT_EQ(after.right - after.left, 300) << "the drag keeps the window's size";
  // After the release the pointer moves without the window: over the background and onto
  // picture button 1, whose highlighted picture shows once the player has had both moves.
  const LinuxCommandResult away = RunLinuxCommand("xdotool mousemove " + std::to_string(x + 60) + " " +
                                                  std::to_string(y + 30) + " sleep 0.3 mousemove " +
                                                  std::to_string(after.left + 50) + " " + std::to_string(after.top + 40));
  ASSERT_TRUE(away.Succeeded()) << away;
  EXPECT_TRUE(WaitFor([&] { return ColourAt(window, {50, 40}) == InputButtonColour(1); }))
      << "button 1 is not highlighted under the pointer: " << Hex(ColourAt(window, {50, 40}), 6);
  EXPECT_EQ(WindowRect(window).left, after.left) << "the window followed the pointer after the release";
  EXPECT_EQ(WindowRect(window).top, after.top) << "the window followed the pointer after the release";

  // A click on picture button 1 starts the probe with the button's parameter.
  const LinuxCommandResult click = RunLinuxCommand("xdotool click 1");
  ASSERT_TRUE(click.Succeeded()) << click;
  const std::string probeRecord = folder.Path() + "probe-ran.txt";
  EXPECT_TRUE(WaitFor([&] { return ReadFileText(probeRecord).find("\r\n") != std::string::npos; }))
      << "the probe did not run";
  EXPECT_NE(ReadFileText(probeRecord).find("-from-the-menu"), std::string::npos) << ReadFileText(probeRecord);

  // The shortcut "s" shows the sub-menu, and "b" the main menu again.
  const std::string background = std::to_string(after.left + 250) + " " + std::to_string(after.top + 60);
  ASSERT_TRUE(TypeAfterAClick(window, background, "s"));
  EXPECT_FALSE(XWindowNamed("Sub").empty()) << "no X window has the sub-menu's title";
  EXPECT_TRUE(WaitFor([&] {
    const RECT r = WindowRect(window);
    return ScreenPixel({r.left + 150, r.top + 150}) == RGB(255, 0, 0);
  })) << "the sub-menu is not on the screen";
  ASSERT_TRUE(TypeAfterAClick(window, background, "b"));
  EXPECT_TRUE(WaitFor([&] {
    const RECT r = WindowRect(window);
    return ScreenPixel({r.left + 150, r.top + 150}) == RGB(0, 0, 255);
  })) << "the main menu did not come back";

  PostMessageA(window, WM_CLOSE, 0, 0);
  EXPECT_TRUE(player.Ended(15000)) << "the player did not end";
}

// Three picture buttons at (20, 20), (20, 90) and (20, 160) on a blue 300 x 240 menu, each
// showing a message; a state's picture has the same colour on every button. Button 1 has a
// description picture at (150, 20).
constexpr uint32_t kNormal = 0x0000A000, kHighlighted = 0x00FFFF00, kPressed = 0x00101010, kDescribed = 0x00C000C0;
constexpr POINT kButtonCentres[3] = {{50, 40}, {50, 110}, {50, 180}};
constexpr POINT kDescriptionCentre = {180, 40};

std::vector<pkgw::PackageEntry> MessagePackage() {
  pkgw::Menu menu;
  menu.title = "Messages";
  menu.pictures = {pkgw::Picture(0, 0, 0, pkgw::SolidPixels(300, 240, kBlue))};
  const uint32_t colours[3] = {kNormal, kHighlighted, kPressed};
  for (uint8_t n = 1; n <= 3; ++n) {
    menu.buttons.push_back(PictureButton(20, 20 + 70 * (n - 1), std::to_string(n), "$Message " + std::to_string(n)));
    for (uint8_t state = 0; state < 3; ++state)
      menu.pictures.push_back(pkgw::Picture(n, state, 0, pkgw::SolidPixels(60, 40, colours[state])));
  }
  menu.descriptionPictureLeft = 150;
  menu.descriptionPictureTop = 20;
  menu.pictures.push_back(pkgw::Picture(1, 3, 0, pkgw::SolidPixels(60, 40, kDescribed)));
  return {{"main.mnu", pkgw::MenuBytes(menu)}};
}

// The colour of each button's centre on the screen.
std::vector<uint32_t> ButtonColours(HWND window) {
  std::vector<uint32_t> colours;
  for (const POINT& centre : kButtonCentres) colours.push_back(ColourAt(window, centre));
  return colours;
}

// The colour at the description picture's centre: kDescribed while it shows, the background's
// blue while it is hidden.
uint32_t DescriptionColour(HWND window) { return ColourAt(window, kDescriptionCentre); }

std::string ColourText(const std::vector<uint32_t>& colours) {
  std::string text;
  for (uint32_t colour : colours) text += (text.empty() ? "" : " ") + Hex(colour, 6);
  return text;
}

// Every button shows its normal picture on the screen, waiting up to 10 s for that.
::testing::AssertionResult MenuShownNormal(HWND window) {
  const std::vector<uint32_t> normal(3, kNormal);
  if (WaitFor([&] { return ButtonColours(window) == normal; })) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the menu is not on the screen with every button normal: the buttons show "
                                       << ColourText(ButtonColours(window));
}

// Answers the player's message box as a user does: Return once the box holds the keyboard focus.
// No window manager gives a window the X focus here, so the key goes to the window under the
// pointer, one of the player's, and Wine hands it to the focus of the foreground window.
::testing::AssertionResult AnswerWithReturn(HWND box) {
  if (!WaitForKeyboardFocus(box, 10000)) return ::testing::AssertionFailure() << "the message did not take the keyboard focus";
  const LinuxCommandResult enter = RunLinuxCommand("xdotool key Return");
  if (!enter.Succeeded()) return ::testing::AssertionFailure() << enter;
  if (!WaitFor([&] { return !IsWindowVisible(box); })) return ::testing::AssertionFailure() << "Return did not close the message";
  return ::testing::AssertionSuccess();
}

std::string ScreenPoint(HWND window, int x, int y) {
  const RECT placed = WindowRect(window);
  return std::to_string(placed.left + x) + " " + std::to_string(placed.top + y);
}

// A right click on button 1 shows its message (the release launches it) and then the popup
// menu; a left click on the background closes the popup. Then the pointer moves over the
// background and the window stays, every button shows its normal picture, and a move onto
// button 3 highlights that button alone. The right click is quick: the press's handler
// processes messages, and the release, the message, the popup and the left press all come
// inside it. The popup holds the pointer when the left button goes down: a release within half
// a millisecond reaches the popup's window after the menu has closed it and is lost, a later
// one comes to the player's window.
TEST(PlayerInputEndToEnd, AfterAMessageAndThePopupMenuThePointerMovesWithoutTheWindow) {
  ASSERT_TRUE(XdotoolInstalled()) << "xdotool is not installed";
  for (const char* releaseAfter : {"0.0005", "0.05"}) {
    SCOPED_TRACE(std::string("left release after ") + releaseAfter + " s");
    TempFolder folder;
    RunningProcess player(PlayerAwayFromThePointer(folder.Path(), MessagePackage()));
    ASSERT_TRUE(player.Started()) << "error " << player.StartError();
    HWND window = FindMenuWindow(player.Id(), 15000);
    ASSERT_NE(window, nullptr) << "no menu window appeared";
    ASSERT_FALSE(XWindowNamed("Messages").empty()) << "no X window has the menu's title";
    ASSERT_TRUE(MenuShownNormal(window));

    const LinuxCommandResult rightClick = RunLinuxCommand("xdotool mousemove " + ScreenPoint(window, 50, 40) + " sleep 0.3 click 3");
    ASSERT_TRUE(rightClick.Succeeded()) << rightClick;
    HWND box = FindProcessWindow(player.Id(), "#32770", 10000);
    ASSERT_NE(box, nullptr) << "the right click showed no message";
    ASSERT_TRUE(AnswerWithReturn(box));
    ASSERT_NE(FindProcessWindow(player.Id(), "#32768", 10000), nullptr) << "no popup menu followed the message";

    // Across the popup to the background, and the click there.
    const RECT before = WindowRect(window);
    std::string across = "xdotool";
    for (int step = 1; step <= 10; ++step)
      across += " mousemove " + ScreenPoint(window, 50 + step * 20, 40 + step * 15) + " sleep 0.03";
    const LinuxCommandResult leftClick = RunLinuxCommand(across + " sleep 0.3 mousedown 1 sleep " + releaseAfter + " mouseup 1");
    ASSERT_TRUE(leftClick.Succeeded()) << leftClick;
    EXPECT_TRUE(WaitFor([&] { return FindProcessWindow(player.Id(), "#32768", 0) == nullptr; }))
        << "the click on the background did not close the popup";

    // Over the background, and then onto button 3 where it was before the moves: button 3 lights
    // once the player has had every move, and then only if the window stayed where it was.
    auto at = [&](POINT p) { return std::to_string(before.left + p.x) + " " + std::to_string(before.top + p.y); };
    std::string moves = "sleep 0.3; xdotool";
    for (const POINT& p : {POINT{230, 170}, POINT{210, 150}, POINT{190, 130}}) moves += " mousemove " + at(p) + " sleep 0.3";
    const LinuxCommandResult moved = RunLinuxCommand(moves);
    ASSERT_TRUE(moved.Succeeded()) << moved;
    EXPECT_TRUE(WaitFor([&] { return ButtonColours(window) == std::vector<uint32_t>(3, kNormal); }))
        << "a button not highlighted shows another picture: " << ColourText(ButtonColours(window));

    const LinuxCommandResult over = RunLinuxCommand("xdotool mousemove " + at(kButtonCentres[2]));
    ASSERT_TRUE(over.Succeeded()) << over;
    const std::vector<uint32_t> highlighted = {kNormal, kNormal, kHighlighted};
    EXPECT_TRUE(WaitFor([&] { return ButtonColours(window) == highlighted; }))
        << "the buttons show " << ColourText(ButtonColours(window));
    const RECT after = WindowRect(window);
    EXPECT_EQ(after.left, before.left) << "the window followed the pointer";
    EXPECT_EQ(after.top, before.top) << "the window followed the pointer";

    PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(player.Ended(15000)) << "the player did not end";
  }
}

// The message player of MessagePackage, on the screen with every button normal, after a click on
// its background that leaves the pointer there: keys typed from the X side go to the window under
// the pointer.
struct MessagePlayer {
  TempFolder folder;
  RunningProcess player{PlayerAwayFromThePointer(folder.Path(), MessagePackage())};
  HWND window = nullptr;

  ::testing::AssertionResult Start() {
    if (!player.Started())
      return ::testing::AssertionFailure() << "the player did not start: error " << player.StartError();
    window = FindMenuWindow(player.Id(), 15000);
    if (!window) return ::testing::AssertionFailure() << "no menu window appeared";
    if (XWindowNamed("Messages").empty()) return ::testing::AssertionFailure() << "no X window has the menu's title";
    const ::testing::AssertionResult shown = MenuShownNormal(window);
    if (!shown) return shown;
    const LinuxCommandResult focus = RunLinuxCommand("xdotool mousemove " + ScreenPoint(window, 250, 120) + " sleep 0.3 click 1");
    if (!focus.Succeeded()) return ::testing::AssertionFailure() << focus;
    if (!WaitForKeyboardFocus(window)) return ::testing::AssertionFailure() << "the click did not give the menu the keyboard focus";
    return ::testing::AssertionSuccess();
  }
  // The text of the message box that the player shows next; "" when none shows.
  std::string NextMessage() {
    HWND box = FindProcessWindow(player.Id(), "#32770", 10000);
    return box ? ReadDialog(box).Text : "";
  }
  ::testing::AssertionResult AnswerMessage() {
    HWND box = FindProcessWindow(player.Id(), "#32770", 0);
    if (!box) return ::testing::AssertionFailure() << "no message is shown";
    return AnswerWithReturn(box);
  }
  ~MessagePlayer() {
    if (window) PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(player.Ended(15000)) << "the player did not end";
  }
};

// The control that the given number of Tabs puts the focus on, from the control that has it.
HWND TabbedOn(HWND window, HWND focus, int tabs) {
  for (int k = 0; k < tabs; ++k) focus = GetNextDlgTabItem(window, focus, FALSE);
  return focus;
}

// Bursts of Tabs, 5 ms apart, each followed by the pointer on the background: once the player
// has had the Tabs (the focus is where they lead, not where it was) and the moves after them, no
// button shows more than its normal picture. A shortcut's message answered with Return, then the
// pointer onto button 1: button 1 alone is highlighted.
TEST(PlayerInputEndToEnd, AfterBurstsOfKeysOneButtonAtMostIsLit) {
  ASSERT_TRUE(XdotoolInstalled()) << "xdotool is not installed";
  MessagePlayer run;
  ASSERT_TRUE(run.Start());
  constexpr int kTabs = 31;
  std::string tabs = "xdotool key --delay 5";
  for (int k = 0; k < kTabs; ++k) tabs += " Tab";
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const HWND focused = ThreadFocus(run.window);
    const HWND tabbedOn = TabbedOn(run.window, focused, kTabs);
    ASSERT_NE(tabbedOn, focused) << "the Tabs would end where they began";
    const LinuxCommandResult typed = RunLinuxCommand(tabs + " sleep 0.3 mousemove " + ScreenPoint(run.window, 240 + 5 * round, 100) +
                                                     " sleep 0.3 mousemove " + ScreenPoint(run.window, 250, 120 + 5 * round));
    ASSERT_TRUE(typed.Succeeded()) << typed;
    EXPECT_TRUE(WaitFor([&] { return ThreadFocus(run.window) == tabbedOn; })) << "the Tabs did not move the focus";
    EXPECT_TRUE(WaitFor([&] { return ButtonColours(run.window) == std::vector<uint32_t>(3, kNormal); }))
        << "a button shows more than its normal picture: " << ColourText(ButtonColours(run.window));
  }

  const LinuxCommandResult shortcut = RunLinuxCommand("xdotool key 2");
  ASSERT_TRUE(shortcut.Succeeded()) << shortcut;
  EXPECT_EQ(run.NextMessage(), "Message 2");
  ASSERT_TRUE(run.AnswerMessage());
  const LinuxCommandResult over = RunLinuxCommand("xdotool mousemove " + ScreenPoint(run.window, 50, 40));
  ASSERT_TRUE(over.Succeeded()) << over;
  const std::vector<uint32_t> first = {kHighlighted, kNormal, kNormal};
  EXPECT_TRUE(WaitFor([&] { return ButtonColours(run.window) == first; }))
      << "the buttons show " << ColourText(ButtonColours(run.window));
}

// The pointer rests on button 2 while the Right arrow moves the focus, and with it the selection,
// to another button: a click with the pointer unmoved shows button 2's message.
TEST(PlayerInputEndToEnd, AClickLaunchesTheButtonUnderThePointerWhateverTheKeysSelected) {
  ASSERT_TRUE(XdotoolInstalled()) << "xdotool is not installed";
  MessagePlayer run;
  ASSERT_TRUE(run.Start());
  const LinuxCommandResult rest = RunLinuxCommand("xdotool mousemove " + ScreenPoint(run.window, 50, 110));
  ASSERT_TRUE(rest.Succeeded()) << rest;
  ASSERT_TRUE(WaitFor([&] { return ButtonColours(run.window) == std::vector<uint32_t>{kNormal, kHighlighted, kNormal}; }))
      << "the pointer on button 2 does not light it: the buttons show " << ColourText(ButtonColours(run.window));
  const LinuxCommandResult right = RunLinuxCommand("xdotool key Right");
  ASSERT_TRUE(right.Succeeded()) << right;
  const std::vector<std::vector<uint32_t>> elsewhere = {{kHighlighted, kNormal, kNormal}, {kNormal, kNormal, kHighlighted}};
  EXPECT_TRUE(WaitFor([&] {
    const std::vector<uint32_t> shown = ButtonColours(run.window);
    return shown == elsewhere[0] || shown == elsewhere[1];
  })) << "the Right arrow did not move the highlight from button 2 to another: the buttons show "
      << ColourText(ButtonColours(run.window));
  const LinuxCommandResult click = RunLinuxCommand("xdotool click 1");
  ASSERT_TRUE(click.Succeeded()) << click;
  EXPECT_EQ(run.NextMessage(), "Message 2");
  ASSERT_TRUE(run.AnswerMessage());
}

// True when done() holds at each look for ms milliseconds; false as soon as it does not.
bool HeldFor(const std::function<bool()>& done, DWORD ms) {
  for (const DWORD start = GetTickCount(); GetTickCount() - start < ms; Sleep(20))
    if (!done()) return false;
  return done();
}

// The pointer goes onto button 1 and off to the background eight times with no pause between
// the moves: once it rests on the background no button is lit and the description picture is
// hidden; once it rests on button 1, button 1 alone is lit and shows its description picture.
TEST(PlayerInputEndToEnd, AfterQuickPointerMovesTheHighlightAndTheDescriptionFollowTheLastMove) {
  ASSERT_TRUE(XdotoolInstalled()) << "xdotool is not installed";
  MessagePlayer run;
  ASSERT_TRUE(run.Start());
  const std::string onButton = " mousemove " + ScreenPoint(run.window, 50, 40);
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const bool endOnButton = round % 3 == 2;
    std::string moves = "xdotool";
    for (int k = 0; k < 8; ++k) moves += onButton + " mousemove " + ScreenPoint(run.window, 250, 100 + 5 * k + round);
    if (endOnButton) moves += onButton;
    const LinuxCommandResult moved = RunLinuxCommand(moves);
    ASSERT_TRUE(moved.Succeeded()) << moved;
    const std::vector<uint32_t> lit = {endOnButton ? kHighlighted : kNormal, kNormal, kNormal};
    const uint32_t description = endOnButton ? kDescribed : kBlue;
    auto settled = [&] { return ButtonColours(run.window) == lit && DescriptionColour(run.window) == description; };
    // Settled once it has stayed so for half a second: no request that came late changes it.
    EXPECT_TRUE(WaitFor([&] { return HeldFor(settled, 500); }))
        << "the buttons show " << ColourText(ButtonColours(run.window));
    EXPECT_EQ(ButtonColours(run.window), lit);
    EXPECT_EQ(DescriptionColour(run.window), description) << "the description picture does not follow the highlight";
  }
}

}  // namespace
