// The menu window's input, run inside the player: real mouse, key and wheel messages through the
// class library's routing, and the states they leave.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <string>
#include <vector>

#include "Forms.h"
#include "frmmenu.h"
#include "input_steps.h"
#include "menu_writer.h"
#include "player_child.h"

namespace {

using pkgw::Menu;
using pkgw::MenuButton;
using pkgw::Picture;
using pkgw::SolidPixels;

MenuButton Button(int kind, int left, int top, const std::string& caption, const std::string& shortcut) {
  MenuButton button;
  button.kind = kind;
  button.left = left;
  button.top = top;
  button.caption = caption;
  button.shortcut = shortcut;
  button.width = 80;
  return button;
}

// A menu for the steps, which animate by hand: no tick of the animation timer comes between.
Menu StepsMenu(const std::string& title) {
  Menu menu;
  menu.title = title;
  menu.animInterval = 0;
  return menu;
}

// A 300 x 200 menu: picture button 1 at (20, 20) with shortcut "5" and a description picture,
// Windows button 2 "&Win" at (100, 20), text button 3 "&Text" at (100, 60), picture button 4 at
// (20, 100) with shortcut "q". A picture's low byte names its button and state: 0x12 is button
// 1's pressed picture. The actions are empty: a launch only plays the button's click file.
Menu InputMenu() {
  Menu menu = StepsMenu("Input");
  menu.defaultDescription = "Default";
  menu.descriptionLeft = 150;
  menu.descriptionTop = 150;
  menu.descriptionWidth = 120;
  menu.descriptionHeight = 40;
  menu.descriptionPictureLeft = 200;
  menu.descriptionPictureTop = 100;
  menu.buttons = {Button(0, 20, 20, "", "5"), Button(1, 100, 20, "&Win", "w"), Button(2, 100, 60, "&Text", "t"),
                  Button(0, 20, 100, "", "q")};
  menu.buttons[0].description = "One";
  menu.pictures = {Picture(0, 0, 0, SolidPixels(300, 200, 0x00203000)), Picture(1, 3, 0, SolidPixels(20, 20, 0x13))};
  for (uint8_t state = 0; state < 3; ++state) {
    menu.pictures.push_back(Picture(1, state, 0, SolidPixels(40, 30, 0x10u + state)));
    menu.pictures.push_back(Picture(4, state, 0, SolidPixels(40, 30, 0x40u + state)));
  }
  return menu;
}

Menu EmptyMenu() {
  Menu menu = StepsMenu("Empty");
  menu.pictures = {Picture(0, 0, 0, SolidPixels(100, 80, 0x00203000))};
  return menu;
}

std::vector<pkgw::PackageEntry> InputPackage() {
  return {{"main.mnu", pkgw::MenuBytes(InputMenu())}, {"empty.mnu", pkgw::MenuBytes(EmptyMenu())}};
}

// Runs the scenario's steps in the player with the package, beside click files for buttons 1 to 4.
PlayerRun RunSteps(const char* scenario, const std::vector<pkgw::PackageEntry>& package = InputPackage()) {
  TempFolder folder;
  for (int n = 1; n <= 4; ++n) std::ofstream(folder.Path() + "click" + std::to_string(n) + ".wav") << "RIFF";
  PlayerRun run = RunPlayer(folder, package, "", scenario);
  EXPECT_EQ(run.Value("error"), "");
  EXPECT_TRUE(run.child.Dialogs.empty()) << run.child.Dialogs.size() << " dialogs";
  return run;
}

// The right button's release opens the popup menu in a loop of its own; the steps here test
// what the presses do, so the window runs without its popup menu.
void WithoutPopupMenu() {
  frmMenuCls->PopupMenu = nullptr;
  frmMenuCls->MenuRecord.MenBck->PopupMenu = nullptr;
}

const std::vector<InputStep>& DragSteps() {
  static const std::vector<InputStep> steps = {
      {Input::Move, 25, 25, "hl=1 sel=1 accpic=1 pic1=11"},
      {Input::Move, 200, 10, "hl=-1 sel=1 accpic=0 pic1=10 moved=0,0"},
      {Input::LeftDown, 10, 20, "drag=2 cursor=size moved=0,0"},
      {Input::Move, 15, 18, "drag=2 moved=5,-2"},
      {Input::Move, 15, 18, "moved=5,-2"},  // the same place as the last move moves nothing
      {Input::Move, 12, 21, "moved=7,-1"},
      {Input::LeftUp, 12, 21, "drag=0 cursor=default moved=7,-1"},
      {Input::Move, 40, 40, "drag=0 moved=7,-1"},
      {Input::RightDown, 10, 20, "drag=0"},
      {Input::Move, 30, 30, "drag=0 moved=7,-1"},
      {Input::RightUp, 30, 30, "drag=0"},
      // A release of any button ends a drag.
      {Input::LeftDown, 10, 20, "drag=2"},
      {Input::RightDown, 10, 20, "drag=2"},
      {Input::RightUp, 10, 20, "drag=0 cursor=default"},
      {Input::Move, 30, 30, "moved=7,-1"},
      {Input::LeftUp, 30, 30, "drag=0"},
      // The description picture and the description text count as background.
      {Input::Move, 25, 25, "hl=1 accpic=1"},
      {Input::Move, 205, 105, "hl=-1 accpic=0 sel=1"},
      {Input::Move, 25, 25, "hl=1"},
      {Input::Move, 160, 160, "hl=-1"},
      // A drag move that comes while the one before it clears the keys' highlight is handled
      // after it, from the place the pointer had then: the window follows the pointer.
      {Input::Key, VK_TAB, 0, "hl=1"},
      {Input::LeftDown, 10, 20, "drag=2 moved=7,-1"},
      {Input::Move, 15, 23, "", "", false},
      {Input::Move, 22, 27, "drag=2 hl=-1 lit=- moved=19,6"},
      {Input::LeftUp, 22, 27, "drag=0"},
  };
  return steps;
}

PLAYER_SCENARIO(DragAndLeave) {
  WithoutPopupMenu();
  RunInputSteps(DragSteps(), report);
}

TEST(Input, TheBackgroundDragsTheWindowAndClearsTheHighlight) {
  ExpectInputSteps(DragSteps(), RunSteps("DragAndLeave"));
}

// Releases that the window never gets, as when a modal loop or a popup menu's loop takes them.
const std::vector<InputStep>& LostReleaseSteps() {
  static const std::vector<InputStep> steps = {
      // A press on picture button 1: the pointer then moves on as with no button held.
      {Input::Move, 25, 25, "hl=1 pic1=11"},
      {Input::LeftDown, 25, 25, "pic1=12 states=2000"},
      {Input::ReleaseLost},
      {Input::Move, 200, 10, "hl=-1 pic1=10 pic4=40 states=0000"},
      {Input::Move, 25, 105, "hl=4 pic1=10 pic4=41 states=0001"},
      // A drag ends at the first move without the left button.
      {Input::Move, 200, 10, "hl=-1 pic4=40"},
      {Input::LeftDown, 10, 20, "drag=2 cursor=size moved=0,0"},
      {Input::Move, 15, 18, "drag=2 moved=5,-2"},
      {Input::ReleaseLost, 0, 0, "drag=2"},
      {Input::Move, 12, 60, "drag=0 cursor=default moved=5,-2"},
      {Input::Move, 250, 40, "drag=0 moved=5,-2"},
      // A quick right click on button 1 and a left press on the background: the right press's
      // handler, processing messages, takes the release (which launches) and the left press. The
      // right-clicked button is no longer pressed when the handler goes on.
      {Input::Move, 25, 25, "hl=1"},
      {Input::RightDown, 25, 25, "", "", false},
      {Input::RightUp, 25, 25, "", "", false},
      {Input::LeftDown, 200, 10, "drag=2 pic1=11 states=1000 launched=1:1"},
      {Input::LeftUp, 200, 10, "drag=0"},
      {Input::Move, 200, 12, "hl=-1 pic1=10 states=0000"},
  };
  return steps;
}

PLAYER_SCENARIO(LostRelease) {
  WithoutPopupMenu();
  RunInputSteps(LostReleaseSteps(), report);
}

TEST(Input, APressWhoseReleaseNeverComesEndsAtTheNextMoveWithoutIt) {
  ExpectInputSteps(LostReleaseSteps(), RunSteps("LostRelease"));
}

const std::vector<InputStep>& PictureSteps() {
  static const std::vector<InputStep> steps = {
      {Input::Move, 25, 25, "hl=1 sel=1 pic1=11 states=1000 launched=-"},
      {Input::LeftDown, 25, 25, "pic1=12 states=2000 launched=-"},
      {Input::LeftUp, 25, 25, "pic1=11 states=1000 launched=1:1"},
      {Input::RightDown, 25, 25, "pic1=12 launched=-"},
      {Input::RightUp, 25, 25, "pic1=11 launched=1:1"},
      // Releases outside, on the left column, on the top row and on the right edge launch nothing.
      {Input::LeftDown, 25, 25, "pic1=12"},
      {Input::LeftUp, 200, 150, "pic1=11 hl=1 launched=-"},
      {Input::LeftDown, 25, 25, "pic1=12"},
      {Input::LeftUp, 20, 25, "pic1=11 launched=-"},
      {Input::LeftDown, 25, 25, "pic1=12"},
      {Input::LeftUp, 25, 20, "pic1=11 launched=-"},
      {Input::LeftDown, 25, 25, "pic1=12"},
      {Input::LeftUp, 60, 25, "pic1=11 launched=-"},
      {Input::LeftDown, 25, 25, "pic1=12"},
      {Input::LeftUp, 59, 49, "pic1=11 launched=1:1"},
      // A release that arrives with the press is handled inside the press's message pump: the
      // button launches and shows its highlighted picture, not the pressed one.
      {Input::LeftDown, 25, 25, "", "", false},
      {Input::LeftUp, 25, 25, "pic1=11 states=1000 launched=1:1"},
      // Onto the next picture button: the first returns to normal.
      {Input::Move, 25, 105, "hl=4 sel=4 pic1=10 pic4=41 states=0001 launched=-"},
  };
  return steps;
}

PLAYER_SCENARIO(PictureButton) {
  WithoutPopupMenu();
  RunInputSteps(PictureSteps(), report);
}

TEST(Input, APictureButtonShowsItsPressedPictureWhileHeldAndLaunchesOnAReleaseInside) {
  ExpectInputSteps(PictureSteps(), RunSteps("PictureButton"));
}

const std::vector<InputStep>& LaunchKeySteps() {
  static const std::vector<InputStep> steps = {
      {Input::Key, VK_TAB, 0, "focus=KeyBtn001 hl=1 launched=-"},
      // A picture button's keyboard button: the pressed picture during the launch, then the
      // highlighted one, by Enter, Shift+Enter and its shortcut.
      {Input::Key, VK_RETURN, 0, "launched=1:2 pic1=11 states=1000 deferred=0"},
      {Input::ShiftKey, VK_RETURN, 0, "launched=1:2 pic1=11 states=1000"},
      {Input::Char, '5', 0, "launched=1:2 pic1=11 focus=KeyBtn001"},
      {Input::Char, 'q', 0, "launched=4:2 focus=KeyBtn004 hl=4 pic4=41 pic1=10"},
      // A text button's accelerator launches at once and without a pressed picture.
      {Input::Char, 'T', 0, "launched=3:1 focus=KeyBtn003 hl=3 deferred=0"},
      // A Windows button's accelerator and Enter click it: the launch follows through Timer5.
      {Input::Char, 'w', 0, "launched=2:1 focus=WinBtn002 hl=2 deferred=1 pending=2 timer5=0"},
      {Input::Key, VK_RETURN, 0, "launched=2:1 deferred=1"},
      {Input::ShiftKey, VK_RETURN, 0, "launched=2:2 deferred=0 states=0100"},
      // Mouse clicks on the text button and the Windows button go through Timer5 too.
      {Input::Move, 110, 70, "hl=3 launched=-"},
      {Input::LeftDown, 110, 70, "launched=-"},
      {Input::LeftUp, 110, 70, "launched=3:1 deferred=1 pending=3"},
      {Input::Move, 110, 25, "hl=2 launched=-"},
      {Input::LeftDown, 110, 25, "focus=WinBtn002 hl=2 launched=-"},
      {Input::LeftUp, 110, 25, "launched=2:1 deferred=1 pending=2"},
      // A click on the text button, then Enter on the Windows button before Timer5 fires:
      // only the later button launches.
      {Input::LeftDown, 110, 70, "", "", false},
      {Input::LeftUp, 110, 70, "", "", false},
      {Input::Key, VK_RETURN, 0, "launched=2:1 deferred=1 pending=2"},
  };
  return steps;
}

PLAYER_SCENARIO(LaunchKeys) { RunInputSteps(LaunchKeySteps(), report); }

TEST(Input, EnterShortcutsAndClicksLaunchAtOnceOrThroughTheDeferral) {
  ExpectInputSteps(LaunchKeySteps(), RunSteps("LaunchKeys"));
}

// The deferred launch runs once also when the deferral's next tick comes in the launch's own
// messages, as on a slow machine: by a click on the text button and one on the Windows button.
const std::vector<InputStep>& SlowDeferralSteps() {
  static const std::vector<InputStep> steps = {
      {Input::SlowDeferral},
      {Input::Move, 110, 70, "hl=3"},
      {Input::LeftDown, 110, 70, ""},
      {Input::LeftUp, 110, 70, "launched=3:1 deferred=1 timer5=0"},
      {Input::Move, 110, 25, "hl=2"},
      {Input::LeftDown, 110, 25, ""},
      {Input::LeftUp, 110, 25, "launched=2:1 deferred=1 timer5=0"},
  };
  return steps;
}

PLAYER_SCENARIO(SlowDeferral) { RunInputSteps(SlowDeferralSteps(), report); }

TEST(Input, ADeferredLaunchRunsOnceWhenTheDeferralsNextTickComesInItsMessages) {
  ExpectInputSteps(SlowDeferralSteps(), RunSteps("SlowDeferral"));
}

const std::vector<InputStep>& WheelSteps() {
  static const std::vector<InputStep> steps = {
      {Input::WheelDown, 0, 0, "sel=1 hl=1 focus=KeyBtn001"},
      {Input::WheelDown, 0, 0, "sel=2 hl=2 focus=WinBtn002"},
      {Input::WheelDown, 0, 0, "sel=3 hl=3 focus=KeyBtn003"},
      {Input::WheelDown, 0, 0, "sel=4 hl=4 focus=KeyBtn004 pic4=41"},
      {Input::WheelDown, 0, 0, "sel=1 hl=1 focus=KeyBtn001 pic4=40"},
      {Input::WheelUp, 0, 0, "sel=4 hl=4 focus=KeyBtn004"},
      {Input::WheelUp, 0, 0, "sel=3 hl=3 focus=KeyBtn003"},
      // Nothing selected, and a selection beyond the menu's buttons.
      {Input::Select, 0, 0, "sel=0"},
      {Input::WheelUp, 0, 0, "sel=4 focus=KeyBtn004"},
      {Input::Select, 0, 0, "sel=0"},
      {Input::WheelDown, 0, 0, "sel=1 focus=KeyBtn001"},
      {Input::Select, 9, 0, "sel=9"},
      {Input::WheelDown, 0, 0, "sel=1 focus=KeyBtn001"},
      {Input::Select, 9, 0, "sel=9"},
      {Input::WheelUp, 0, 0, "sel=4 focus=KeyBtn004"},
      // The wheel selects nothing in a menu without buttons.
      {Input::Load, 0, 0, "buttons=0 sel=4", "empty.mnu"},
      {Input::WheelDown, 0, 0, "sel=4"},
      {Input::WheelUp, 0, 0, "sel=4"},
  };
  return steps;
}

PLAYER_SCENARIO(Wheel) { RunInputSteps(WheelSteps(), report); }

TEST(Input, TheWheelStepsThroughTheButtonsAndWrapsAround) { ExpectInputSteps(WheelSteps(), RunSteps("Wheel")); }

const std::vector<InputStep>& FocusKeySteps() {
  static const std::vector<InputStep> steps = {
      {Input::Key, VK_TAB, 0, "focus=KeyBtn001 hl=1 sel=1 pic1=11"},
      {Input::Key, VK_TAB, 0, "focus=WinBtn002 hl=2 sel=2 pic1=10"},
      {Input::Key, VK_TAB, 0, "focus=KeyBtn003 hl=3"},
      {Input::Key, VK_TAB, 0, "focus=KeyBtn004 hl=4"},
      {Input::Key, VK_TAB, 0, "focus=KeyBtn001 hl=1"},
      {Input::ShiftKey, VK_TAB, 0, "focus=KeyBtn004 hl=4"},
      {Input::Key, VK_RIGHT, 0, "focus=KeyBtn001 hl=1 sel=1"},
      {Input::Key, VK_LEFT, 0, "focus=KeyBtn004 hl=4 sel=4"},
      {Input::Key, VK_UP, 0, "focus=KeyBtn003 hl=3"},
      {Input::Key, VK_UP, 0, "focus=WinBtn002 hl=2"},
      {Input::Key, VK_DOWN, 0, "focus=KeyBtn003 hl=3"},
      // With Alt held the arrows reach the button's own key handler, which steps the same way.
      {Input::AltKey, VK_RIGHT, 0, "focus=KeyBtn004 hl=4 sel=4"},
      {Input::AltKey, VK_DOWN, 0, "focus=KeyBtn001 hl=1 sel=1"},
      {Input::AltKey, VK_UP, 0, "focus=KeyBtn004 sel=4"},
      {Input::AltKey, VK_LEFT, 0, "focus=KeyBtn003 sel=3"},
      {Input::AltKey, VK_LEFT, 0, "focus=WinBtn002 sel=2"},
      {Input::AltKey, VK_RIGHT, 0, "focus=KeyBtn003 sel=3"},
      // A digit d moves the focus to button d - 1's keyboard button when there is one.
      {Input::Char, '2', 0, "focus=KeyBtn001 hl=1 sel=1 pending=0"},
      {Input::Char, '4', 0, "focus=KeyBtn003 hl=3 sel=3"},
      {Input::Char, '3', 0, "focus=KeyBtn003 hl=3"},  // button 2 is a Windows button
      {Input::Char, '1', 0, "focus=KeyBtn003"},
      {Input::Char, '8', 0, "focus=KeyBtn003"},
      {Input::Char, '9', 0, "focus=KeyBtn003"},
      {Input::Char, '0', 0, "focus=KeyBtn003 hl=3 pending=0"},
  };
  return steps;
}

PLAYER_SCENARIO(FocusKeys) { RunInputSteps(FocusKeySteps(), report); }

TEST(Input, TabArrowsAndDigitsMoveTheFocusAndItsButtonIsHighlighted) {
  ExpectInputSteps(FocusKeySteps(), RunSteps("FocusKeys"));
}

// Handlers whose message processing takes newer input that moves the highlight: onto the
// background, onto another button, or on to another push-button's focus. After each, the
// highlight is where the latest input put it, and no other picture button shows more than its
// normal picture. A press or release on a picture button makes it the highlighted button, which
// launches, whatever the keys selected since the pointer last moved over it.
const std::vector<InputStep>& MovedHighlightSteps() {
  static const std::vector<InputStep> steps = {
      {Input::Move, 200, 10, "hl=-1 lit=-"},
      // Moves that come at once: the highlight and the description follow the last. Onto
      // button 1, then the background; from button 4 over the background onto button 1.
      {Input::Move, 25, 25, "", "", false},
      {Input::Move, 200, 12, "hl=-1 lit=- accpic=0 desc=Default"},
      {Input::Move, 25, 105, "hl=4 desc=Default"},
      {Input::Move, 200, 14, "", "", false},
      {Input::Move, 25, 25, "hl=1 lit=1 accpic=1 accshows=13 desc=One"},
      // A move over button 1 and then one over the background, both inside the background's
      // own handler: the background move, the latest, leaves no button lit.
      {Input::Move, 25, 105, "hl=4"},
      {Input::Move, 200, 16, "", "", false},
      {Input::Move, 25, 25, "", "", false},
      {Input::Move, 200, 18, "hl=-1 lit=- accpic=0 desc=Default"},
      // The other order: a move over the background and then one over button 1, both inside
      // the background's own handler: button 1, the latest, is lit and described.
      {Input::Move, 25, 105, "hl=4"},
      {Input::Move, 200, 16, "", "", false},
      {Input::Move, 200, 18, "", "", false},
      {Input::Move, 25, 25, "hl=1 lit=1 accpic=1 accshows=13 desc=One"},
      {Input::Move, 200, 12, "hl=-1 lit=- accpic=0 desc=Default"},
      // A keyboard button's focus, then the pointer on the background or over button 1.
      {Input::Key, VK_TAB, 0, "", "", false},
      {Input::Move, 200, 12, "focus=KeyBtn001 hl=-1 lit=- accpic=0 desc=Default"},
      {Input::ShiftKey, VK_TAB, 0, "", "", false},
      {Input::Move, 25, 25, "focus=KeyBtn004 hl=1 sel=1 lit=1 pic4=40 accpic=1 accshows=13 desc=One"},
      // Focus changes that come inside the first one's messages: the last focus wins.
      {Input::Key, VK_TAB, 0, "", "", false},
      {Input::Key, VK_TAB, 0, "", "", false},
      {Input::Key, VK_TAB, 0, "", "", false},
      {Input::Key, VK_TAB, 0, "focus=KeyBtn004 hl=4 sel=4 lit=4 pic1=10"},
      // Enter and Shift+Enter on button 4's keyboard button: the launch's messages take a move.
      {Input::Key, VK_RETURN, 0, "", "", false},
      {Input::Move, 200, 14, "hl=-1 lit=- launched=4:2"},
      {Input::Move, 25, 105, "hl=4 lit=4"},
      {Input::Key, VK_RETURN, 0, "", "", false},
      {Input::Move, 25, 25, "hl=1 lit=1 pic4=40 launched=4:2"},
      {Input::Move, 25, 105, "hl=4 lit=4"},
      {Input::ShiftKey, VK_RETURN, 0, "", "", false},
      {Input::Move, 200, 16, "hl=-1 lit=- launched=4:2"},
      // The pointer rests on button 1 while the keys select button 3: a click there launches
      // button 1.
      {Input::Move, 25, 25, "hl=1 sel=1 focus=KeyBtn004"},
      {Input::Key, VK_LEFT, 0, "focus=KeyBtn003 hl=3 sel=3 lit=-"},
      {Input::LeftDown, 25, 25, "hl=1 sel=1 pic1=12 lit=1"},
      {Input::LeftUp, 25, 25, "hl=1 sel=1 pic1=11 lit=1 launched=1:1"},
      // The keys move the highlight while button 1 is held; the release outside launches nothing.
      {Input::LeftDown, 25, 25, "pic1=12"},
      {Input::Key, VK_RIGHT, 0, "hl=4 lit=4 pic1=10"},
      {Input::LeftUp, 200, 150, "hl=4 lit=4 pic1=10 launched=-"},
  };
  return steps;
}

PLAYER_SCENARIO(MovedHighlight) {
  WithoutPopupMenu();
  RunInputSteps(MovedHighlightSteps(), report);
}

TEST(Input, TheHighlightFollowsTheLatestInputAndOneButtonAtMostIsLit) {
  ExpectInputSteps(MovedHighlightSteps(), RunSteps("MovedHighlight"));
}

// The sub-menu: four picture buttons at the main menu's places of its buttons; button 1, with
// the shortcut "b", goes back to the main menu.
Menu SubMenu() {
  Menu menu = StepsMenu("Sub");
  for (int n = 0; n < 4; ++n) menu.buttons.push_back(Button(0, 20, 20 + 40 * n, "", n == 0 ? "b" : ""));
  menu.buttons[0].action = "main.mnu";
  menu.pictures = {Picture(0, 0, 0, SolidPixels(300, 200, 0x00300020))};
  for (uint8_t n = 1; n <= 4; ++n)
    for (uint8_t state = 0; state < 2; ++state)
      menu.pictures.push_back(Picture(n, state, 0, SolidPixels(40, 30, 0x50u + 0x10u * n + state)));
  return menu;
}

// The main menu's buttons 1, 3 and 4 switch to the sub-menu, from each kind of event: a picture
// button's release, a keyboard button's click, a key press and the deferred launch. The control
// whose event switched is freed only when the application is idle, and the new menu's button of
// the same number is left as the load made it.
const std::vector<InputStep>& SubMenuSteps() {
  static const std::vector<InputStep> steps = {
      {Input::Watch, 0, 0, "watched=alive", "ImgBtn001"},
      {Input::Move, 25, 25, "hl=1"},
      {Input::LeftDown, 25, 25, "pic1=12"},
      {Input::LeftUp, 25, 25, "menu=sub.mnu buttons=4 hl=0 pic1=60 watched=alive"},
      {Input::Idle, 0, 0, "watched=freed-at-idle"},
      {Input::Char, 'b', 0, "menu=main.mnu buttons=4"},
      {Input::Watch, 0, 0, "watched=alive", "KeyBtn001"},
      {Input::Char, '5', 0, "menu=sub.mnu pic1=60 watched=alive"},
      {Input::Idle, 0, 0, "watched=freed-at-idle"},
      {Input::Char, 'b', 0, "menu=main.mnu"},
      {Input::Watch, 0, 0, "watched=alive", "KeyBtn004"},
      {Input::Char, 'q', 0, "launched=4:2 menu=sub.mnu pic4=90 focus=form"},
      {Input::Char, 'b', 0, "menu=main.mnu watched=alive"},
      {Input::Idle, 0, 0, "watched=freed-at-idle"},
      {Input::Watch, 0, 0, "watched=alive", "KeyBtn004"},
      {Input::Key, VK_TAB, 0, "focus=KeyBtn001"},
      {Input::ShiftKey, VK_TAB, 0, "focus=KeyBtn004 hl=4"},
      {Input::ShiftKey, VK_RETURN, 0, "menu=sub.mnu pic4=90 focus=form watched=alive"},
      {Input::Idle, 0, 0, "watched=freed-at-idle"},
      // The keys go on in the new menu.
      {Input::Key, VK_TAB, 0, "focus=KeyBtn001 hl=1 pic1=61"},
      {Input::Key, VK_RETURN, 0, "menu=main.mnu"},
      {Input::Watch, 0, 0, "watched=alive", "LblBtn003"},
      {Input::Move, 110, 70, "hl=3"},
      {Input::LeftDown, 110, 70, ""},
      {Input::LeftUp, 110, 70, "deferred=1 menu=sub.mnu watched=alive"},
      {Input::Idle, 0, 0, "watched=freed-at-idle"},
  };
  return steps;
}

PLAYER_SCENARIO(SubMenuPaths) { RunInputSteps(SubMenuSteps(), report); }

TEST(Input, EveryEventPathSwitchesToASubMenuAndFreesItsControlOnlyAtIdle) {
  Menu main = InputMenu();
  for (size_t i : {0u, 2u, 3u}) main.buttons[i].action = "sub.mnu";
  ExpectInputSteps(SubMenuSteps(), RunSteps("SubMenuPaths", {{"main.mnu", pkgw::MenuBytes(main)},
                                                             {"sub.mnu", pkgw::MenuBytes(SubMenu())}}));
}

// The sub-menu with button 1 animated in its highlighted and pressed states (frames 0 to 3,
// mode 3) and in its description picture; its normal picture is still. Frame f > 0 of state s
// shows 0xa0 + 0x10 * (f - 1) + s.
Menu AnimatedSubMenu() {
  Menu menu = SubMenu();
  menu.buttons[0].animMode = 3;
  for (uint8_t state = 1; state <= 3; ++state) {
    if (state == 3) menu.pictures.push_back(Picture(1, 3, 0, SolidPixels(20, 20, 0x63)));
    for (uint8_t frame = 1; frame <= 3; ++frame)
      menu.pictures.push_back(Picture(1, state, frame, SolidPixels(40, 30, 0xa0u + 0x10u * (frame - 1) + state)));
  }
  return menu;
}

// Button 1 of the main menu switches to the sub-menu while it is highlighted or pressed: by a
// release of its picture, by its shortcut and by Enter on its keyboard button. The sub-menu's
// button 1, which nothing highlights, starts in its normal state and stays still.
const std::vector<InputStep>& FreshStateSteps() {
  static const std::vector<InputStep> steps = {
      {Input::Move, 25, 25, "hl=1 sel=1"},
      {Input::LeftDown, 25, 25, "pic1=12"},
      {Input::LeftUp, 25, 25, "menu=sub.mnu hl=0 pic1=60 states=0000"},
      {Input::Animate, 5, 0, "pic1=60 states=0000 accpic=0"},
      {Input::Char, 'b', 0, "menu=main.mnu states=0000"},
      {Input::Char, '5', 0, "menu=sub.mnu pic1=60 states=0000"},
      {Input::Animate, 5, 0, "pic1=60 states=0000 accpic=0"},
      {Input::Char, 'b', 0, "menu=main.mnu"},
      {Input::Key, VK_TAB, 0, "focus=KeyBtn001 hl=1"},
      {Input::Key, VK_RETURN, 0, "menu=sub.mnu pic1=60 states=0000"},
      {Input::Animate, 5, 0, "pic1=60 states=0000 accpic=0"},
      // Highlighted by the pointer, the same button animates as its state says.
      {Input::Move, 25, 25, "hl=1 sel=1 pic1=61 states=1000 accpic=1"},
      {Input::Animate, 2, 0, "pic1=b1 states=1000"},
  };
  return steps;
}

PLAYER_SCENARIO(FreshStates) {
  WithoutPopupMenu();
  RunInputSteps(FreshStateSteps(), report);
}

TEST(Input, ANewMenuStartsWithEveryButtonInItsNormalStateWhateverTheOldMenuLeft) {
  Menu main = InputMenu();
  main.buttons[0].action = "sub.mnu";
  ExpectInputSteps(FreshStateSteps(), RunSteps("FreshStates", {{"main.mnu", pkgw::MenuBytes(main)},
                                                               {"sub.mnu", pkgw::MenuBytes(AnimatedSubMenu())}}));
}

// The same sub-menu starts with button 2 highlighted, whose description picture (0x73) is still.
// The main menu's button 1, selected by the pointer, switches to it: the selection of button 1
// comes along, but the new menu has not selected it, so its description frames never reach the
// description picture, which shows button 2's when the pointer comes back to button 2.
const std::vector<InputStep>& CarriedSelectionSteps() {
  static const std::vector<InputStep> steps = {
      {Input::Move, 25, 25, "hl=1 sel=1"},
      {Input::LeftDown, 25, 25, "pic1=12"},
      {Input::LeftUp, 25, 25, "menu=sub.mnu hl=2 sel=1 accpic=0"},
      {Input::Animate, 3, 0, "accpic=0"},
      {Input::Move, 200, 150, "hl=-1 sel=1 accpic=0"},
      {Input::Move, 25, 65, "hl=2 sel=2 accpic=1 accshows=73"},
      {Input::Animate, 2, 0, "accshows=73"},
      // Selected in this menu, button 1's description picture animates as its frames say.
      {Input::Move, 25, 25, "hl=1 sel=1 accpic=1 accshows=63"},
      {Input::Animate, 1, 0, "accshows=a3"},
  };
  return steps;
}

PLAYER_SCENARIO(CarriedSelection) {
  WithoutPopupMenu();
  RunInputSteps(CarriedSelectionSteps(), report);
}

TEST(Input, ASelectionCarriedIntoANewMenuLeavesItsDescriptionPictureAlone) {
  Menu main = InputMenu();
  main.buttons[0].action = "sub.mnu";
  Menu sub = AnimatedSubMenu();
  sub.initialButton = 2;
  sub.pictures.push_back(Picture(2, 3, 0, SolidPixels(20, 20, 0x73)));
  ExpectInputSteps(CarriedSelectionSteps(),
                   RunSteps("CarriedSelection", {{"main.mnu", pkgw::MenuBytes(main)}, {"sub.mnu", pkgw::MenuBytes(sub)}}));
}

}  // namespace
