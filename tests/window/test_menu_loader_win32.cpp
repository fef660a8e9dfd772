// Menus loaded for real by the player: fields on the window's controls, pictures in their slots,
// the window placed and shaped, menu switches, failures, and the expiry notice.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Forms.h"
#include "frmmenu.h"
#include "menu_writer.h"
#include "player_child.h"

namespace {

using pkgw::Menu;
using pkgw::MenuButton;
using pkgw::Package;
using pkgw::Picture;
using pkgw::SolidPixels;

// Every button made here gets the shortcut "x", so the main-menu test expects a kind 0 button's
// keyboard button to read "&x". Kind and position are taken as given.
MenuButton Button(int kind, int left, int top, const std::string& caption) {
  MenuButton button;
  button.kind = kind;
  button.left = left;
  button.top = top;
  button.caption = caption;
  button.shortcut = "x";
  return button;
}

// A 300 x 200 menu with a picture, a push-button and an italic text button.
Menu MainMenu() {
  Menu menu;
  menu.title = "Main Title";
  menu.positionMode = 1;
  menu.defaultDescription = "Welcome";
  menu.shadowOffset = 3;
  // The test reads this back as highlighted=2. That makes the push-button, and not the described
  // first button, the one whose description would show.
  menu.initialButton = 2;
  menu.transparentColorIndex = 4;
  menu.regionString = "03000200" "00000010";
  menu.buttons = {Button(0, 10, 20, "Pic"), Button(1, 30, 40, "&Win"), Button(2, 50, 60, "Text")};
  // Only the third button, a text button of kind 2, is italic. So only LblBtn003's caption is
  // expected to gain a trailing space.
  menu.buttons[2].italic = pkgw::On;
  menu.buttons[0].animMode = 3;
  menu.buttons[0].description = "First button";
  // Arguments go as slot, state, frame, pixels. Slot 0 is the 300 x 200 background that sets the
  // window's size. The 40 x 30 pictures of slot 1 give ImgBtn001 its width and height: three
  // frames in state 0 and two in state 1.
  menu.pictures = {Picture(0, 0, 0, SolidPixels(300, 200, 0x00336699)),
                   Picture(1, 0, 0, SolidPixels(40, 30, 0x00FF0000)),
                   Picture(1, 0, 1, SolidPixels(40, 30, 0x0000FF00)),
                   Picture(1, 0, 2, SolidPixels(40, 30, 0x000000FF)),
                   Picture(1, 1, 0, SolidPixels(40, 30, 0x00FFFFFF)),
                   Picture(1, 1, 1, SolidPixels(40, 30, 0x00FFFF00))};
  return menu;
}

// Each button is kind 0, spaced 10 pixels apart and captioned B1, B2 and so on. The only picture
// is a 120 x 80 background, so no button has a picture of its own.
Menu SmallMenu(int buttons) {
  Menu menu;
  menu.title = "Small";
  for (int i = 0; i < buttons; ++i) menu.buttons.push_back(Button(0, 10 * i, 0, "B" + std::to_string(i + 1)));
  menu.pictures = {Picture(0, 0, 0, SolidPixels(120, 80, 0x00102030))};
  return menu;
}

// The control's facts as name.found, name.visible, name.left ... name.caption.
void ReportControl(std::ostream& report, const std::string& name) {
  // Searches the menu window's components by name. The first match is cast straight to TControl,
  // so every name passed here must belong to a control.
  for (TComponent* component : frmMenuCls->Components())
    if (component->Name() == name) {
      auto* control = static_cast<TControl*>(component);
      report << name << ".found=1\n"
             << name << ".visible=" << control->Visible() << "\n"
             << name << ".left=" << control->Left() << "\n"
             << name << ".top=" << control->Top() << "\n"
             << name << ".width=" << control->Width() << "\n"
             << name << ".height=" << control->Height() << "\n"
             << name << ".caption=" << control->Caption() << "\n";
      return;
    }
  // Reached only when no component has the name. The main-menu test relies on this for ImgBtn004
  // to show that no controls exist for a fourth button.
  report << name << ".found=0\n";
}

// Counts components such as ImgBtn001 to ImgBtn005 under the prefix "ImgBtn".
int CountNamed(const std::string& prefix) {
  int count = 0;
  for (TComponent* component : frmMenuCls->Components())
    if (component->Name().rfind(prefix, 0) == 0) ++count;
  return count;
}

PLAYER_SCENARIO(ReportMainMenu) {
  TfrmMenuCls& form = *frmMenuCls;
  RECT window;
  // Width and height are derived as right minus left and bottom minus top. For example, bounds
  // 0,0,300,200 means the window sits at the origin at the background's size.
  GetWindowRect(static_cast<HWND>(form.Handle()), &window);
  report << "caption=" << form.Caption() << "\n"
         << "apptitle=" << Application->Title << "\n"
         << "buttons=" << form.MenuRecord.ButtonCount << "\n"
         << "bounds=" << window.left << "," << window.top << "," << window.right - window.left << ","
         << window.bottom - window.top << "\n"
         << "transparent=" << form.MenuRecord.TransparentColor << "\n"
         << "region=" << form.RegionApplied << "\n"
         << "highlighted=" << form.HighlightedButton << "\n"
         << "frames1.state0=" << form.FrameCounts[1][0] << "\n"
         << "frames1.state1=" << form.FrameCounts[1][1] << "\n"
         << "description=" << form.MenuRecord.lblAccText->Caption() << "\n"
         << "shadow.visible=" << form.MenuRecord.lblAccTextShadow->Visible() << "\n"
         << "shadow.dx=" << form.MenuRecord.lblAccTextShadow->Left() - form.MenuRecord.lblAccText->Left() << "\n"
         << "shadow.dy=" << form.MenuRecord.lblAccTextShadow->Top() - form.MenuRecord.lblAccText->Top() << "\n"
         << "marquee=" << form.MarqueeSource << "\n"
         << "ready=" << form.MenuReady << "\n";
  // GetWindowRgn copies into a region that must already exist, so an empty one is made first and
  // deleted once read.
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  GetWindowRgn(static_cast<HWND>(form.Handle()), region);
  // PtInRegion is nonzero for a kept point, so the negation reports 1 for a cut pixel. Point 5,0
  // is cut and point 5,1 is kept.
  report << "cut00=" << !PtInRegion(region, 5, 0) << "\n"
         << "cut01=" << !PtInRegion(region, 5, 1) << "\n";
  DeleteObject(region);
  // ImgBtn004 names a button beyond the menu's three, so it should report found=0.
  for (const char* name : {"ImgBtn001", "KeyBtn001", "WinBtn002", "KeyBtn002", "LblBtn003", "KeyBtn003", "ImgBtn004"})
    ReportControl(report, name);
}

TEST(MenuLoader, AppliesTheMenuToTheWindowAndItsControls) {
  TempFolder folder;
  PlayerRun run = RunPlayer(folder, Package({{"main.mnu", MainMenu()}}), "", "ReportMainMenu");
  // No message box may appear while a valid menu loads.
  EXPECT_TRUE(run.child.Dialogs.empty()) << run.child.Dialogs.size() << " dialogs";
  EXPECT_EQ(run.Value("error"), "");
  EXPECT_EQ(run.Value("caption"), "Main Title");
  EXPECT_EQ(run.Value("apptitle"), "Main Title");
  EXPECT_EQ(run.Value("marquee"), "Main Title     ");
  EXPECT_EQ(run.Value("buttons"), "3");
  EXPECT_EQ(run.Value("bounds"), "0,0,300,200") << "placed top left at the background's size";
  EXPECT_EQ(run.Value("transparent"), "128") << "index 4 is the table's dark red";
  EXPECT_EQ(run.Value("region"), "1");
  EXPECT_EQ(run.Value("cut00"), "1") << "pixels 0 to 9 of row 0 are cut";
  EXPECT_EQ(run.Value("cut01"), "0");
  EXPECT_EQ(run.Value("highlighted"), "2");
  // Three state-0 frames (0 to 2) give 2 and two state-1 frames give 1, so each value is one less
  // than the frames given.
  EXPECT_EQ(run.Value("frames1.state0"), "2");
  EXPECT_EQ(run.Value("frames1.state1"), "1");
  EXPECT_EQ(run.Value("description"), "Welcome") << "the push-button has no description";
  EXPECT_EQ(run.Value("shadow.visible"), "1");
  // The menu's shadowOffset of 3 shows up as the same offset of the shadow label in x and in y.
  EXPECT_EQ(run.Value("shadow.dx"), "3");
  EXPECT_EQ(run.Value("shadow.dy"), "3");
  EXPECT_EQ(run.Value("ready"), "1");
  // Kind 0 shows its picture with "&" + shortcut on its keyboard button; kind 1 hides the
  // keyboard button; kind 2 gives it the caption, and an italic label ends in one space.
  const std::vector<std::pair<std::string, std::string>> controls = {
      {"ImgBtn001.visible", "1"}, {"ImgBtn001.left", "10"},    {"ImgBtn001.top", "20"},
      {"ImgBtn001.width", "40"},  {"ImgBtn001.height", "30"},  {"ImgBtn001.caption", ""},
      {"KeyBtn001.visible", "1"}, {"KeyBtn001.left", "-40"},   {"KeyBtn001.top", "-40"},
      {"KeyBtn001.width", "20"},  {"KeyBtn001.height", "20"},  {"KeyBtn001.caption", "&x"},
      {"WinBtn002.visible", "1"}, {"WinBtn002.left", "30"},    {"WinBtn002.top", "40"},
      {"WinBtn002.width", "97"},  {"KeyBtn002.visible", "0"},  {"LblBtn003.visible", "1"},
      {"LblBtn003.left", "50"},   {"LblBtn003.top", "60"},     {"LblBtn003.caption", "Text "},
      {"KeyBtn003.visible", "1"}, {"KeyBtn003.left", "-40"},   {"KeyBtn003.top", "-40"},
      {"KeyBtn003.width", "20"},  {"KeyBtn003.height", "20"},  {"KeyBtn003.caption", "Text"},
      {"ImgBtn004.found", "0"},
  };
  // Each check carries its key, so a failure names the control and the fact.
  for (const auto& [key, value] : controls) EXPECT_EQ(run.Value(key), value) << key;
  // Only the first character of the window button's height is checked, so the exact height is left
  // free as long as it starts with 2.
  EXPECT_EQ(run.Value("WinBtn002.height").substr(0, 1), "2") << run.Value("WinBtn002.height");
  // The initial highlight plays the built-in select sound, before the start sound.
  const auto sounds = run.Sounds();
  // ASSERT stops the test before sounds[1] is indexed if fewer than two sounds were recorded.
  ASSERT_GE(sounds.size(), 2u) << run.result;
  EXPECT_EQ(sounds[0], "builtin:select async");
  EXPECT_EQ(sounds[1], "builtin:start async");
}

PLAYER_SCENARIO(SwitchMenus) {
  TfrmMenuCls& form = *frmMenuCls;
  report << "first.buttons=" << form.MenuRecord.ButtonCount << "\n"
         << "first.imgbtns=" << CountNamed("ImgBtn") << "\n";
  // The name is in upper case while the package entry is "sub.mnu". The test still expects three
  // buttons, so the lookup ignores case.
  form.LoadMenu("SUB.mnu");
  // Lets the application's idle handling run once before components are counted.
  Application->DoIdle();
  report << "sub.buttons=" << form.MenuRecord.ButtonCount << "\n"
         << "sub.imgbtns=" << CountNamed("ImgBtn") << "\n"
         << "sub.keybtns=" << CountNamed("KeyBtn") << "\n";
  // Loading the same menu again must leave the component count unchanged. This shows the old
  // buttons' controls are replaced and not kept alongside new ones.
  const size_t components = form.Components().size();
  form.LoadMenu("sub.mnu");
  Application->DoIdle();
  report << "again.samecomponents=" << (form.Components().size() == components) << "\n"
         << "again.buttons=" << form.MenuRecord.ButtonCount << "\n";
  // An entry that holds no menu: its messages, then the previous menu is shown again.
  form.LoadMenu("broken.mnu");
  report << "broken.visible=" << IsWindowVisible(static_cast<HWND>(form.Handle())) << "\n"
         << "broken.buttons=" << form.MenuRecord.ButtonCount << "\n"
         << "broken.menu=" << form.CurrentMenuName << "\n";
  // A name absent from the package. The window must stay visible and the highlight must read 0.
  form.LoadMenu("missing.mnu");
  report << "missing.visible=" << IsWindowVisible(static_cast<HWND>(form.Handle())) << "\n"
         << "missing.highlighted=" << form.HighlightedButton << "\n";
}

TEST(MenuLoader, SwitchingMenusReplacesEveryButtonAndFailuresKeepThePreviousMenu) {
  TempFolder folder;
  Menu broken = SmallMenu(1);
  // Kind 2 makes this entry hold no menu. Loading it gives the "not a ... file" message and then
  // "Menu could not be read.", and the previous three-button menu stays.
  broken.kind = 2;
  PlayerRun run = RunPlayer(
      folder, Package({{"main.mnu", SmallMenu(5)}, {"sub.mnu", SmallMenu(3)}, {"broken.mnu", broken}}), "",
      "SwitchMenus");
  EXPECT_EQ(run.Value("error"), "");
  const std::vector<std::pair<std::string, std::string>> facts = {
      {"first.buttons", "5"},          {"first.imgbtns", "5"},  {"sub.buttons", "3"},
      {"sub.imgbtns", "3"},            {"sub.keybtns", "3"},    {"again.samecomponents", "1"},
      {"again.buttons", "3"},          {"broken.visible", "1"}, {"broken.buttons", "3"},
      {"broken.menu", "broken.mnu"},   {"missing.visible", "1"}, {"missing.highlighted", "0"},
  };
  for (const auto& [key, value] : facts) EXPECT_EQ(run.Value(key), value) << key;
  std::vector<std::string> texts;
  for (const DialogRecord& dialog : run.child.Dialogs) texts.push_back(dialog.Text);
  // Four messages: two for broken.mnu, then two for missing.mnu.
  ASSERT_EQ(texts.size(), 4u) << run.result;
  EXPECT_EQ(texts[0].substr(0, 30), "This is not an Orvandel Versio");
  EXPECT_EQ(texts[1], "Menu could not be read.");
  // Two carriage returns separate the text from the package name.
  EXPECT_EQ(texts[2], "Could not locate specified package:\r\rmissing.mnu");
  EXPECT_EQ(texts[3], "Menu could not be read.");
}

TEST(MenuLoader, FirstMenuMissingEndsTheProgramAfterTwoMessages) {
  TempFolder folder;
  // The menu named here is not in the package, so the very first load fails.
  PlayerRun run = RunPlayer(folder, Package({{"main.mnu", SmallMenu(1)}}), "other.mnu");
  ASSERT_EQ(run.child.Dialogs.size(), 2u) << run.result;
  EXPECT_EQ(run.child.Dialogs[0].Text, "Could not locate specified package:\r\rother.mnu");
  EXPECT_EQ(run.child.Dialogs[0].Icon, DialogIcon::Warning);
  EXPECT_EQ(run.child.Dialogs[1].Text, "Menu could not be read.");
  EXPECT_EQ(run.child.Dialogs[1].Icon, DialogIcon::Error);
  // With no first menu the player ends. It plays only the synchronous exit sound and never the
  // start sound.
  EXPECT_EQ(run.Value("terminated"), "1") << run.result;
  EXPECT_EQ(run.Sounds(), (std::vector<std::string>{"builtin:exit sync"})) << "no start sound\n" << run.result;
}

TEST(MenuLoader, WrongTagsReportOnceAndTheNextLoadIsClean) {
  TempFolder folder;
  pkgw::MenuStream damaged = pkgw::WriteMenu(SmallMenu(2));
  // pictures[0] is the offset of the background picture's tag byte in the written stream. Writing
  // 9 there gives that picture a wrong tag.
  damaged.bytes[damaged.pictures[0]] = 9;  // the background picture's tag
  std::vector<pkgw::PackageEntry> package = {{"main.mnu", damaged.bytes}, {"sub.mnu", pkgw::MenuBytes(SmallMenu(1))}};
  // Exactly one warning is expected for main.mnu. The later load of sub.mnu must add no second
  // message and must show its single button.
  PlayerRun run = RunPlayer(folder, package, "", "LoadSubMenu");
  ASSERT_EQ(run.child.Dialogs.size(), 1u) << run.result;
  EXPECT_EQ(run.child.Dialogs[0].Text, "Error loading binary menu data.");
  EXPECT_EQ(run.child.Dialogs[0].Caption, "Warning");
  EXPECT_EQ(run.Value("visible"), "1") << run.result;
  EXPECT_EQ(run.Value("sub.buttons"), "1") << run.result;
}

PLAYER_SCENARIO(LoadSubMenu) {
  frmMenuCls->LoadMenu("sub.mnu");
  report << "sub.buttons=" << frmMenuCls->MenuRecord.ButtonCount << "\n";
}

// Counts the animation steps that run while the load's message is shown, and those of them that
// find the new menu only half applied: its frames not counted yet, its picture button not shown.
// The message is answered once five steps have run in it.
PLAYER_SCENARIO(StepsDuringTheLoadMessage) {
  TfrmMenuCls& form = *frmMenuCls;
  int steps = 0, halfBuilt = 0;
  // Replaces Timer3's handler while damaged.mnu loads. Each step taken while a message is shown is
  // counted and checked for a half-built menu. The fifth such step answers the message, and every
  // step still runs the real handler so the animation goes on.
  form.Timer3->SetOnTimer([&](TObject* sender) {
    if (const HWND message = ShownDialog()) {
      ++steps;
      // damaged.mnu keeps frames 0 to 2, so a whole menu reports 2 here. The main menu's five
      // frames would report 4.
      if (form.FrameCounts[1][0] != 2 || !form.MenuRecord.Buttons[1].ImgBtn->Visible()) ++halfBuilt;
      if (steps >= 5) AnswerNow(message);
    }
    form.Timer3_Timer(sender);
  });
  form.LoadMenu("damaged.mnu");
  // The wrapper captures steps, halfBuilt and form by reference. A plain handler is put back
  // before those locals go out of scope.
  form.Timer3->SetOnTimer([&form](TObject* sender) { form.Timer3_Timer(sender); });
  report << "steps=" << steps << "\n"
         << "halfbuilt=" << halfBuilt << "\n"
         << "frames=" << form.FrameCounts[1][0] << "," << form.CurrentFrames[1] << "\n";
}

// A menu whose picture button loops through frames 0 to `last` every 10 ms.
Menu AnimatedMenu(int last) {
  Menu menu = SmallMenu(1);
  menu.animInterval = 10;
  menu.buttons[0].animMode = 3;
  for (int frame = 0; frame <= last; ++frame)
    menu.pictures.push_back(Picture(1, 0, frame, SolidPixels(8, 8, 0x00100000u * static_cast<uint32_t>(frame + 1))));
  return menu;
}

TEST(MenuLoader, TheAnimationDuringTheDamagedDataMessageFindsTheNewMenuWhole) {
  TempFolder folder;
  Menu damaged = AnimatedMenu(2);
  // A fourth frame, 3, gets tag 4 and is damaged. Frames 0 to 2 must still load, which is why the
  // scenario treats a frame count of 2 as whole.
  damaged.pictures.push_back(Picture(1, 0, 3, SolidPixels(8, 8, 0)));
  damaged.pictures.back().tag = 4;
  PlayerRun run = RunPlayer(folder, Package({{"main.mnu", AnimatedMenu(4)}, {"damaged.mnu", damaged}}), "",
                            "StepsDuringTheLoadMessage", kHoldUntilAnswerNow);
  ASSERT_EQ(run.child.Dialogs.size(), 1u) << run.result;
  EXPECT_EQ(run.child.Dialogs[0].Text, "Error loading binary menu data.");
  EXPECT_GE(std::atoi(run.Value("steps").c_str()), 5) << "the animation stopped while the message was shown\n"
                                                      << run.result;
  EXPECT_EQ(run.Value("halfbuilt"), "0") << run.result;
  EXPECT_EQ(run.Value("visible"), "1") << run.result;
}

TEST(MenuLoader, DamagedDataIsReportedBeforeARegionStringThatIsNoNumber) {
  TempFolder folder;
  Menu damaged = SmallMenu(1);
  // The menu holds both a damaged picture and a region string that is not a number. The expected
  // order is the damaged-data warning first, then the integer error, with the window still shown.
  damaged.transparentColorIndex = 4;
  damaged.regionString = "NULL";
  damaged.pictures.push_back(Picture(1, 0, 0, SolidPixels(8, 8, 0)));
  damaged.pictures.back().tag = 4;
  PlayerRun run = RunPlayer(folder, Package({{"main.mnu", damaged}}), "");
  std::vector<std::string> texts;
  for (const DialogRecord& dialog : run.child.Dialogs) texts.push_back(dialog.Text);
  EXPECT_EQ(texts, (std::vector<std::string>{"Error loading binary menu data.", "'NULL' is not a valid integer value"}))
      << run.result;
  EXPECT_EQ(run.Value("visible"), "1") << run.result;
}

TEST(MenuLoader, ExpiredMenuShowsItsNoticeAndStaysUsable) {
  struct Case {
    const char* year;
    const char* message;
    bool notice;
  } cases[] = {{"2000", "Expired!", true}, {"9999", "Not yet", false}, {"0", "Never", false}, {"2000", "", false}};
  for (const Case& c : cases) {
    TempFolder folder;
    Menu menu = SmallMenu(1);
    menu.expiryYear = c.year;
    menu.expiryMonth = "6";
    menu.expiryDay = "15";
    menu.expiryMessage = c.message;
    PlayerRun run = RunPlayer(folder, Package({{"main.mnu", menu}}), "");
    EXPECT_EQ(run.Value("visible"), "1") << run.result;
    // ASSERT guards the Dialogs[0] reads below when no notice is expected.
    ASSERT_EQ(run.child.Dialogs.size(), c.notice ? 1u : 0u) << c.year << " " << c.message;
    if (c.notice) {
      EXPECT_EQ(run.child.Dialogs[0].Text, c.message);
      EXPECT_EQ(run.child.Dialogs[0].Caption, "Expiration Information");
      EXPECT_EQ(run.child.Dialogs[0].Icon, DialogIcon::Information);
    }
  }
}

}  // namespace

namespace {

PLAYER_SCENARIO(ReportLimits) {
  TfrmMenuCls& form = *frmMenuCls;
  // HasPicture takes slot, state and frame in the same order as Picture.
  report << "limits.buttons=" << form.MenuRecord.ButtonCount << "\n"
         << "limits.background=" << form.HasPicture(0, 0, 0) << "\n"
         << "limits.picture100=" << form.HasPicture(100, 0, 0) << "\n"
         << "limits.imgbtns=" << CountNamed("ImgBtn") << "\n";
}

TEST(MenuLoader, MoreThanAHundredButtonsAreCutToAHundredAndThePicturesStillLineUp) {
  TempFolder folder;
  // 101 buttons are written, but the player keeps only 100 of them.
  Menu menu = SmallMenu(101);
  // Slot 100 belongs to the hundredth button, so it survives the cut. Slot 101 has no button and
  // is dropped.
  menu.pictures.push_back(Picture(100, 0, 0, SolidPixels(8, 8, 0x00FFFFFF)));
  menu.pictures.push_back(Picture(101, 0, 0, SolidPixels(8, 8, 0x00FFFFFF)));  // no slot: dropped
  menu.pictures.push_back(Picture(5, 4, 0, SolidPixels(8, 8, 0x00FFFFFF)));    // no such state: dropped
  PlayerRun run = RunPlayer(folder, Package({{"main.mnu", menu}}), "", "ReportLimits");
  EXPECT_TRUE(run.child.Dialogs.empty()) << run.result;
  EXPECT_EQ(run.Value("limits.buttons"), "100");
  EXPECT_EQ(run.Value("limits.background"), "1");
  EXPECT_EQ(run.Value("limits.picture100"), "1");
  // One picture button exists per kept button, even though only slots 0 and 100 have pictures.
  EXPECT_EQ(run.Value("limits.imgbtns"), "100");
}

}  // namespace
