// Picture slots, button controls, the highlight with its select sounds, descriptions and the
// animation step, run inside the player on a loaded menu.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "Forms.h"
#include "frmmenu.h"
#include "hex_text.h"
#include "mdlfilebin.h"
#include "menu_writer.h"
#include "player_child.h"

namespace {

using pkgw::PatternPixels;
using pkgw::Picture;
using pkgw::SolidPixels;

// The colour word of the top left pixel a picture control shows, or "empty".
std::string Shown(TImage* image) {
  const TBitmap& bitmap = image->Picture.Bitmap();
  if (bitmap.Empty()) return "empty";
  return Hex(bitmap.ScanLine(0)[0], 6);
}

// The sounds a run played, less the start and exit sounds.
std::vector<std::string> SelectSounds(const PlayerRun& run) {
  std::vector<std::string> selects;
  for (const std::string& sound : run.Sounds())
    if (sound.find("start") == std::string::npos && sound.find("exit") == std::string::npos) selects.push_back(sound);
  return selects;
}

PLAYER_SCENARIO(HighlightAndAnimate) {
  TfrmMenuCls& form = *frmMenuCls;
  TOVMenu& menu = form.MenuRecord;
  auto line = [&](const std::string& name) {
    report << name << ".highlighted=" << form.HighlightedButton << "\n"
           << name << ".state1=" << form.ButtonStates[1] << "\n"
           << name << ".frame1=" << form.CurrentFrames[1] << "\n"
           << name << ".state3=" << form.ButtonStates[3] << "\n"
           << name << ".frame3=" << form.CurrentFrames[3] << "\n"
           << name << ".description=" << menu.lblAccText->Caption() << "\n"
           << name << ".shadow=" << menu.lblAccTextShadow->Caption() << "\n"
           << name << ".descpicture=" << menu.AccText->Visible() << "\n"
           << name << ".selectsound=" << form.SelectSoundFile << "\n";
  };
  line("loaded");
  form.HighlightButton(1);
  line("one");
  form.HighlightButton(1);  // already highlighted: nothing, no sound
  form.HighlightButton(3);
  line("three");
  form.HighlightButton(2);
  line("two");
  // Onto the background: its handler clears the highlight, then shows the default description.
  form.HighlightButton(-1);
  line("cleared");
  form.ShowDescription(-2);
  line("background");
  // Requests made while a highlight runs wait for it to end, and the latest of them wins.
  form.InHighlight = true;
  form.HighlightButton(1);
  form.HighlightButton(2);
  form.InHighlight = false;
  report << "held=" << form.HighlightedButton << "\n";
  form.HighlightButton(-1);
  report << "latest=" << form.HighlightedButton << "\n";
  form.HighlightButton(-1);

  // Button 1 animates its state 0 in mode 3 over frames 0 to 2.
  form.SetButtonState(1, 0, false);
  std::string frames;
  for (int step = 0; step < 4; ++step) {
    form.AnimateButtons();
    frames += Shown(menu.Buttons[1].ImgBtn) + ";";
  }
  report << "frames=" << frames << "\n";
  // The description picture follows the selected button through its frames.
  form.SelectedButton = 1;
  std::string descriptions;
  for (int step = 0; step < 3; ++step) {
    form.AnimateButtons();
    descriptions += Shown(menu.AccText) + ";";
  }
  report << "descframes=" << descriptions << "\n";
}

TEST(Highlight, MovesWithItsSoundStatesAndDescriptionsAndTheAnimationSteps) {
  TempFolder folder;
  std::ofstream(folder.Path() + "mains3.wav") << "RIFF";
  std::ofstream(folder.Path() + "select.wav") << "RIFF";
  pkgw::Menu menu;
  menu.animInterval = 0;  // the scenario animates by hand, and no tick comes in a highlight's messages
  menu.defaultDescription = "Default";
  menu.shadowOffset = 2;
  pkgw::MenuButton button;
  button.animMode = 3;
  button.description = "One";
  menu.buttons = {button, pkgw::MenuButton(), pkgw::MenuButton()};
  menu.buttons[1].description = "Two";
  menu.pictures = {Picture(0, 0, 0, SolidPixels(200, 100, 0x000000)),
                   Picture(1, 0, 0, SolidPixels(20, 20, 0x000010)), Picture(1, 0, 1, SolidPixels(20, 20, 0x000011)),
                   Picture(1, 0, 2, SolidPixels(20, 20, 0x000012)), Picture(1, 1, 0, SolidPixels(20, 20, 0x000020)),
                   Picture(1, 3, 0, SolidPixels(30, 30, 0x000030)), Picture(1, 3, 1, SolidPixels(30, 30, 0x000031)),
                   Picture(3, 0, 0, SolidPixels(20, 20, 0x000040))};
  PlayerRun run = RunPlayer(folder, {{"main.mnu", pkgw::MenuBytes(menu)}}, "", "HighlightAndAnimate");
  EXPECT_EQ(run.Value("error"), "");
  struct Step {
    const char* name;
    const char *highlighted, *state1, *state3, *description, *descpicture, *selectsound;
  } steps[] = {
      {"loaded", "0", "0", "0", "Default", "0", ""},
      {"one", "1", "1", "0", "One", "1", "select.wav"},
      {"three", "3", "0", "1", "Default", "0", "mains3.wav"},
      {"two", "2", "0", "0", "Two", "0", "select.wav"},
      {"cleared", "-1", "0", "0", "Two", "0", "select.wav"},  // no sound file was looked for
      {"background", "-1", "0", "0", "Default", "0", "select.wav"},
  };
  for (const Step& step : steps) {
    const std::string name = step.name;
    EXPECT_EQ(run.Value(name + ".highlighted"), step.highlighted) << name;
    EXPECT_EQ(run.Value(name + ".state1"), step.state1) << name;
    EXPECT_EQ(run.Value(name + ".frame1"), "0") << name;
    EXPECT_EQ(run.Value(name + ".state3"), step.state3) << name;
    EXPECT_EQ(run.Value(name + ".frame3"), "0") << name;
    EXPECT_EQ(run.Value(name + ".description"), step.description) << name;
    EXPECT_EQ(run.Value(name + ".shadow"), step.description) << name;
    EXPECT_EQ(run.Value(name + ".descpicture"), step.descpicture) << name;
    EXPECT_EQ(run.Value(name + ".selectsound"), step.selectsound) << name;
  }
  EXPECT_EQ(run.Value("held"), "-1") << run.result;
  EXPECT_EQ(run.Value("latest"), "2") << run.result;
  EXPECT_EQ(run.Value("frames"), "000011;000012;000010;000011;") << run.result;
  EXPECT_EQ(run.Value("descframes"), "000031;000030;000031;") << run.result;
  // Button 1: the select sound files of the menu tried in order, then select.wav; button 3 has
  // its menu's own file; button 2 twice; the background plays none.
  const std::vector<std::string> selects = SelectSounds(run);
  EXPECT_EQ(selects, (std::vector<std::string>{"file:select.wav async", "file:mains3.wav async",
                                               "file:select.wav async", "file:select.wav async"}))
      << run.result;
}

// A button's select sound is looked for at its first highlight after a load: a file that
// appears later is found after the next load.
PLAYER_SCENARIO(SelectSoundsOncePerLoad) {
  TfrmMenuCls& form = *frmMenuCls;
  form.HighlightButton(1);
  report << "first=" << form.SelectSoundFile << "\n";
  std::ofstream(ProgramFolder + "mains1.wav") << "RIFF";
  form.HighlightButton(-1);
  form.HighlightButton(1);
  report << "again=" << form.SelectSoundFile << "\n";
  form.LoadMenu("main.mnu");
  form.HighlightButton(1);
  report << "reloaded=" << form.SelectSoundFile << "\n";
}

TEST(Highlight, LooksForEachButtonsSelectSoundOncePerLoad) {
  TempFolder folder;
  std::ofstream(folder.Path() + "select.wav") << "RIFF";
  pkgw::Menu menu;
  menu.buttons.resize(1);
  menu.pictures = {Picture(0, 0, 0, SolidPixels(60, 40, 0)), Picture(1, 0, 0, SolidPixels(20, 20, 0x10))};
  PlayerRun run = RunPlayer(folder, {{"main.mnu", pkgw::MenuBytes(menu)}}, "", "SelectSoundsOncePerLoad");
  EXPECT_EQ(run.Value("error"), "");
  EXPECT_EQ(run.Value("first"), "select.wav");
  EXPECT_EQ(run.Value("again"), "select.wav");
  EXPECT_EQ(run.Value("reloaded"), "mains1.wav");
  const std::vector<std::string> selects = SelectSounds(run);
  EXPECT_EQ(selects, (std::vector<std::string>{"file:select.wav async", "file:select.wav async",
                                               "file:mains1.wav async"}));
}

// The timer's ticks go to the window's own handler again.
void HandTimerBack(TTimer& timer, void (TfrmMenuCls::*tick)(TObject*)) {
  TfrmMenuCls& form = *frmMenuCls;
  timer.SetOnTimer([&form, tick](TObject* sender) { (form.*tick)(sender); });
}

// Frames 0 to 99 of button's normal picture, each its own colour: no step of an animation comes
// back to the frame it started from.
void AddHundredFrames(pkgw::Menu& menu, uint8_t button) {
  for (int frame = 0; frame < 100; ++frame)
    menu.pictures.push_back(Picture(button, 0, frame, SolidPixels(20, 20, static_cast<uint32_t>(frame))));
}

// Ticks of a timer whose handler takes longer than the interval: each tick's message
// processing finds the next tick due. Counts the ticks that arrive inside another, those of them
// that did their work (what `shown` reads changed), and the deepest nesting, until three ticks
// have come inside another or one came deeper.
template <class Shown>
void SlowTicks(TTimer& timer, void (TfrmMenuCls::*tick)(TObject*), Shown shown, std::ostream& report) {
  TfrmMenuCls& form = *frmMenuCls;
  int depth = 0, deepest = 0, ticks = 0, nested = 0, nestedWork = 0;
  timer.SetOnTimer([&](TObject* sender) {
    ++depth;
    ++ticks;
    deepest = std::max(deepest, depth);
    if (depth > 1) ++nested;
    const auto before = shown();
    Sleep(30);
    (form.*tick)(sender);
    if (depth > 1 && shown() != before) ++nestedWork;
    --depth;
  });
  timer.SetInterval(10);
  PumpUntil([&] { return nested >= 3 || deepest > 2; }, 10000);
  timer.SetInterval(0);
  HandTimerBack(timer, tick);
  report << "ticks=" << ticks << "\n"
         << "nested=" << nested << "\n"
         << "nestedwork=" << nestedWork << "\n"
         << "deepest=" << deepest << "\n";
}

PLAYER_SCENARIO(SlowAnimationTicks) {
  TfrmMenuCls& form = *frmMenuCls;
  SlowTicks(*form.Timer3, &TfrmMenuCls::Timer3_Timer, [&form] { return form.CurrentFrames[1]; }, report);
}

PLAYER_SCENARIO(SlowMarqueeTicks) {
  TfrmMenuCls& form = *frmMenuCls;
  SlowTicks(*form.Timer4, &TfrmMenuCls::Timer4_Timer, [&form] { return form.MarqueeText; }, report);
}

TEST(Animation, ATickInsideAnotherTicksMessagesDoesItsWorkButProcessesNoMessages) {
  pkgw::Menu menu;
  menu.title = "Ticks";
  menu.scrollTitle = pkgw::On;
  menu.buttons.resize(1);
  menu.buttons[0].animMode = 3;
  menu.pictures = {Picture(0, 0, 0, SolidPixels(60, 40, 0))};
  AddHundredFrames(menu, 1);
  for (const char* scenario : {"SlowAnimationTicks", "SlowMarqueeTicks"}) {
    SCOPED_TRACE(scenario);
    TempFolder folder;
    PlayerRun run = RunPlayer(folder, {{"main.mnu", pkgw::MenuBytes(menu)}}, "", scenario);
    EXPECT_EQ(run.Value("error"), "");
    EXPECT_GT(std::atoi(run.Value("nested").c_str()), 0) << "no tick came inside another\n" << run.result;
    EXPECT_EQ(run.Value("deepest"), "2") << "a tick inside another processed messages\n" << run.result;
    EXPECT_EQ(run.Value("nestedwork"), run.Value("nested")) << "a tick inside another did nothing\n" << run.result;
  }
}

// A click on picture button 1, whose action shows a message, comes in the messages of the first
// tick of the timer that the scenario names: the click's box opens inside that tick. While the
// box is open, the other buttons' frames and the title go on: the box is answered once five
// frame changes and a title change have been seen in it.
void ClickInsideAFirstTick(TTimer& timer, void (TfrmMenuCls::*tick)(TObject*), std::ostream& report) {
  TfrmMenuCls& form = *frmMenuCls;
  int frameChanges = 0, titleChanges = 0;
  bool clicked = false, boxSeen = false;
  timer.SetOnTimer([&](TObject* sender) {
    if (!clicked) {
      clicked = true;
      HWND window = static_cast<HWND>(form.Handle());
      PostMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(25, 25));
      PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(25, 25));
      PostMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(25, 25));
    }
    (form.*tick)(sender);
  });
  // Watches the frames of button 2 and the title on every tick of either timer; counts the
  // changes between two looks that both found the box open.
  int32_t frame = form.CurrentFrames[2];
  std::string title = form.MarqueeText;
  TTimer watch(nullptr);
  watch.SetOnTimer([&](TObject*) {
    const HWND box = ShownDialog();
    if (box && boxSeen) {
      if (form.CurrentFrames[2] != frame) ++frameChanges;
      if (form.MarqueeText != title) ++titleChanges;
      if (frameChanges >= 5 && titleChanges >= 1) AnswerNow(box);
    }
    boxSeen = boxSeen || box;
    frame = form.CurrentFrames[2];
    title = form.MarqueeText;
  });
  watch.SetInterval(5);
  PumpUntil([&] { return boxSeen && !ShownDialog(); }, kHoldUntilAnswerNow + 5000);
  watch.SetInterval(0);
  HandTimerBack(timer, tick);
  report << "clicked=" << clicked << "\n"
         << "framechanges=" << frameChanges << "\n"
         << "titlechanges=" << titleChanges << "\n";
}

PLAYER_SCENARIO(BoxInAnimationTick) {
  ClickInsideAFirstTick(*frmMenuCls->Timer3, &TfrmMenuCls::Timer3_Timer, report);
}
PLAYER_SCENARIO(BoxInMarqueeTick) { ClickInsideAFirstTick(*frmMenuCls->Timer4, &TfrmMenuCls::Timer4_Timer, report); }

TEST(Animation, AMessageBoxOpenedInATicksMessagesLeavesTheAnimationAndTheMarqueeRunning) {
  pkgw::Menu menu;
  menu.title = "Ticks";
  menu.scrollTitle = pkgw::On;
  menu.animInterval = 20;
  menu.buttons.resize(2);
  menu.buttons[0].action = "$Open";
  menu.buttons[1].left = 100;
  menu.buttons[1].animMode = 3;
  menu.pictures = {Picture(0, 0, 0, SolidPixels(200, 100, 0)), Picture(1, 0, 0, SolidPixels(40, 30, 0x10))};
  AddHundredFrames(menu, 2);
  for (const char* scenario : {"BoxInAnimationTick", "BoxInMarqueeTick"}) {
    SCOPED_TRACE(scenario);
    TempFolder folder;
    PlayerRun run = RunPlayer(folder, {{"main.mnu", pkgw::MenuBytes(menu)}}, "", scenario, kHoldUntilAnswerNow);
    EXPECT_EQ(run.Value("error"), "");
    EXPECT_EQ(run.child.Dialogs.size(), 1u) << run.result;
    if (!run.child.Dialogs.empty()) {
      EXPECT_EQ(run.child.Dialogs[0].Text, "Open");
    }
    EXPECT_EQ(run.Value("clicked"), "1");
    // The box stays open until the watch has seen these, or until the hold is over.
    EXPECT_GE(std::atoi(run.Value("framechanges").c_str()), 5) << run.result;
    EXPECT_GE(std::atoi(run.Value("titlechanges").c_str()), 1) << run.result;
  }
}

// The window's client pixels as they are on the screen, rows from the top.
std::vector<uint32_t> WindowPixels(HWND hwnd) {
  RECT client;
  GetClientRect(hwnd, &client);
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = client.right;
  info.bmiHeader.biHeight = -client.bottom;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP copy = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!copy) return {};
  HDC window = GetDC(hwnd);
  HDC dc = CreateCompatibleDC(window);
  HGDIOBJ old = SelectObject(dc, copy);
  BitBlt(dc, 0, 0, client.right, client.bottom, window, 0, 0, SRCCOPY);
  GdiFlush();
  const auto* first = static_cast<const uint32_t*>(bits);
  std::vector<uint32_t> pixels(first, first + static_cast<size_t>(client.right) * client.bottom);
  SelectObject(dc, old);
  DeleteDC(dc);
  ReleaseDC(hwnd, window);
  DeleteObject(copy);
  for (uint32_t& pixel : pixels) pixel &= 0xFFFFFF;
  return pixels;
}

// Moves of the pointer from button to button and onto the background: after each, what the
// highlight drew on the window against a repaint of the whole window, as the number of pixels
// that differ and the first of them ("x,y"). Also whether the highlight changed anything.
PLAYER_SCENARIO(HighlightDrawsAsAFullRepaint) {
  HWND hwnd = static_cast<HWND>(frmMenuCls->Handle());
  struct Move {
    const char* name;
    int x, y;
  };
  const Move moves[] = {{"one", 15, 15}, {"two", 95, 60}, {"three", 200, 40}, {"back", 130, 150}, {"two-again", 95, 60}};
  std::vector<uint32_t> before = WindowPixels(hwnd);
  for (const Move& move : moves) {
    PostMessageA(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(move.x, move.y));
    Application->ProcessMessages();
    UpdateWindow(hwnd);
    const std::vector<uint32_t> drawn = WindowPixels(hwnd);
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);
    const std::vector<uint32_t> whole = WindowPixels(hwnd);
    size_t differ = 0, first = 0;
    for (size_t k = 0; k < drawn.size() && k < whole.size(); ++k)
      if (drawn[k] != whole[k] && differ++ == 0) first = k;
    RECT client;
    GetClientRect(hwnd, &client);
    report << move.name << "-highlighted=" << frmMenuCls->HighlightedButton << "\n"
           << move.name << "-changed=" << (drawn != before) << "\n"
           << move.name << "-size=" << (drawn.size() == whole.size() && !drawn.empty()) << "\n"
           << move.name << "-differ=" << differ << "\n";
    if (differ) report << move.name << "-first=" << first % client.right << "," << first / client.right << "\n";
    before = whole;
  }
}

TEST(Highlight, DrawsOnTheWindowWhatAFullRepaintDraws) {
  // Button 2 overlaps button 1 and lies above it; the description label and its shadow,
  // transparent, lie over the background and under both buttons; button 1 has a description
  // picture.
  pkgw::Menu menu;
  menu.defaultDescription = "Menu";
  menu.shadowOffset = 2;
  menu.descriptionLeft = 20;
  menu.descriptionTop = 40;
  menu.descriptionWidth = 120;
  menu.descriptionHeight = 45;
  menu.descriptionPictureLeft = 150;
  menu.descriptionPictureTop = 90;
  menu.buttons.resize(3);
  menu.buttons[0].description = "One";
  menu.buttons[0].left = 10, menu.buttons[0].top = 10;
  menu.buttons[1].description = "Two words";
  menu.buttons[1].left = 50, menu.buttons[1].top = 35;
  menu.buttons[2].left = 180, menu.buttons[2].top = 20;
  menu.pictures = {Picture(0, 0, 0, PatternPixels(260, 180, 0x100000))};
  for (uint8_t n = 1; n <= 3; ++n)
    for (uint8_t state : {0, 1})
      menu.pictures.push_back(Picture(n, state, 0, PatternPixels(60, 40, 0x200000u * n + 0x40u * state)));
  menu.pictures.push_back(Picture(1, 3, 0, PatternPixels(50, 30, 0xA00000)));
  TempFolder folder;
  PlayerRun run = RunPlayer(folder, {{"main.mnu", pkgw::MenuBytes(menu)}}, "", "HighlightDrawsAsAFullRepaint");
  EXPECT_EQ(run.Value("error"), "");
  const struct {
    const char* move;
    const char* highlighted;
  } cases[] = {{"one", "1"}, {"two", "2"}, {"three", "3"}, {"back", "-1"}, {"two-again", "2"}};
  for (const auto& c : cases) {
    const std::string move = c.move;
    EXPECT_EQ(run.Value(move + "-highlighted"), c.highlighted) << move;
    EXPECT_EQ(run.Value(move + "-changed"), "1") << move << ": the highlight drew something";
    EXPECT_EQ(run.Value(move + "-size"), "1") << move;
    EXPECT_EQ(run.Value(move + "-differ"), "0") << move << ", first at " << run.Value(move + "-first");
  }
}

PLAYER_SCENARIO(SlotsAndButtonControls) {
  TfrmMenuCls& form = *frmMenuCls;
  TBitmap bitmap;
  bitmap.SetSize(4, 3);
  bitmap.ScanLine(0)[0] = 0x123456;
  form.StorePicture(5, 1, 3, bitmap);
  bitmap.ScanLine(0)[0] = 0x654321;
  bitmap.SetSize(9, 9);
  const TBitmap& stored = *form.MenuRecord.Buttons[5].Pictures[1][3];
  report << "stored.size=" << stored.Width() << "x" << stored.Height() << "\n"
         << "stored.pixel=" << Hex(stored.ScanLine(0)[0], 6) << "\n";
  TBitmap empty;
  form.StorePicture(5, 2, 0, empty);
  report << "has.1.3=" << form.HasPicture(5, 1, 3) << "\n"
         << "has.2.0=" << form.HasPicture(5, 2, 0) << "\n"
         << "has.0.0=" << form.HasPicture(5, 0, 0) << "\n";

  // The menu has no buttons, so button 7's controls can be made here.
  form.CreateButtonControls(7);
  const TOVButton& button = form.MenuRecord.Buttons[7];
  auto describe = [&](const std::string& key, TControl* c) {
    report << key << ".name=" << c->Name() << "\n"
           << key << ".visible=" << c->Visible() << "\n"
           << key << ".bounds=" << c->Left() << "," << c->Top() << "," << c->Width() << "," << c->Height() << "\n"
           << key << ".caption=" << c->Caption() << "\n";
  };
  describe("win", button.WinBtn);
  describe("key", button.KeyBtn);
  describe("img", button.ImgBtn);
  describe("lbl", button.LblBtn);
  report << "field.shortcut=" << button.Shortcut << "\n"
         << "field.animmode=" << button.AnimMode << "\n"
         << "field.kind=" << button.Kind << "\n"
         << "field.showstate=" << button.ShowState << "\n"
         << "field.waitrestore=" << button.WaitRestore << "\n"
         << "field.minimizeafter=" << button.MinimizeAfter << "\n"
         << "field.closeafter=" << button.CloseAfter << "\n"
         << "field.action=" << button.Action << "\n"
         << "field.parameters=" << button.Parameters << "\n"
         << "field.description=" << button.Description << "\n"
         << "lbl.handcursor=" << (button.LblBtn->Cursor == crHandPoint) << "\n";
  try {
    TLabel* twin = new TLabel(&form);
    twin->SetName("LblBtn007");
    report << "duplicate=accepted\n";
  } catch (const Exception& error) {
    report << "duplicate=" << error.Message() << "\n";
  }
}

TEST(MenuRecords, SlotsKeepTheirOwnCopyAndButtonControlsStartAsDescribed) {
  TempFolder folder;
  pkgw::Menu menu;
  menu.pictures = {Picture(0, 0, 0, SolidPixels(50, 50, 0))};
  PlayerRun run = RunPlayer(folder, {{"main.mnu", pkgw::MenuBytes(menu)}}, "", "SlotsAndButtonControls");
  EXPECT_EQ(run.Value("error"), "");
  const std::vector<std::pair<std::string, std::string>> facts = {
      {"stored.size", "4x3"},
      {"stored.pixel", "123456"},
      {"has.1.3", "1"},
      {"has.2.0", "0"},
      {"has.0.0", "0"},
      {"win.name", "WinBtn007"},
      {"win.visible", "0"},
      {"win.bounds", "200,60,97,25"},
      {"win.caption", "Button &7"},
      {"key.name", "KeyBtn007"},
      {"key.visible", "1"},
      {"key.bounds", "-40,-40,20,20"},
      {"key.caption", ""},
      {"img.name", "ImgBtn007"},
      {"img.visible", "0"},
      {"lbl.name", "LblBtn007"},
      {"lbl.visible", "0"},
      {"lbl.caption", "Button &7"},
      {"lbl.handcursor", "1"},
      {"field.shortcut", "0"},
      {"field.animmode", "0"},
      {"field.kind", "0"},
      {"field.showstate", "0"},
      {"field.waitrestore", "0"},
      {"field.minimizeafter", "0"},
      {"field.closeafter", "0"},
      {"field.action", ""},
      {"field.parameters", ""},
      {"field.description", ""},
  };
  for (const auto& [key, value] : facts) EXPECT_EQ(run.Value(key), value) << key;
  EXPECT_NE(run.Value("duplicate").find("LblBtn007"), std::string::npos) << run.result;
}

TEST(MenuLoaderBadInput, MalformedPictureBlockEndsTheFirstLoadOrKeepsThePreviousMenu) {
  pkgw::Menu good;
  good.title = "Good";
  good.pictures = {Picture(0, 0, 0, SolidPixels(60, 40, 0))};
  pkgw::Menu bad = good;
  pkgw::MenuPicture broken = Picture(1, 0, 0, SolidPixels(8, 8, 0x00FF00FF));
  broken.storedSize = 8;  // smaller than 4 x W x H
  bad.buttons = {pkgw::MenuButton()};
  bad.pictures.push_back(broken);
  {
    TempFolder folder;
    PlayerRun run = RunPlayer(folder, {{"main.mnu", pkgw::MenuBytes(bad)}}, "");
    ASSERT_EQ(run.child.Dialogs.size(), 1u) << run.result;
    EXPECT_EQ(run.child.Dialogs[0].Icon, DialogIcon::Error);
    EXPECT_EQ(run.child.Dialogs[0].Caption, "Orvandel");
    EXPECT_EQ(run.Value("terminated"), "1") << run.result;
  }
  {
    TempFolder folder;
    PlayerRun run = RunPlayer(folder, {{"main.mnu", pkgw::MenuBytes(good)}, {"bad.mnu", pkgw::MenuBytes(bad)}}, "",
                              "LoadBadMenu");
    ASSERT_EQ(run.child.Dialogs.size(), 1u) << run.result;
    EXPECT_EQ(run.child.Dialogs[0].Icon, DialogIcon::Error);
    // The previous menu stays shown and whole.
    EXPECT_EQ(run.Value("after.visible"), "1") << run.result;
    EXPECT_EQ(run.Value("after.buttons"), "0") << run.result;
    EXPECT_EQ(run.Value("after.caption"), "Good") << run.result;
  }
}

PLAYER_SCENARIO(LoadBadMenu) {
  try {
    frmMenuCls->LoadMenu("bad.mnu");
  } catch (const std::exception& error) {
    Application->HandleException(error);
  }
  report << "after.visible=" << IsWindowVisible(static_cast<HWND>(frmMenuCls->Handle())) << "\n"
         << "after.buttons=" << frmMenuCls->MenuRecord.ButtonCount << "\n"
         << "after.caption=" << frmMenuCls->Caption() << "\n";
}

}  // namespace
