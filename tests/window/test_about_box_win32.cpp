// The about box, opened by the popup menu's "About" item inside the player: its window and
// components, the icon, the gradient by pixel, the logo, the link and its message, Close, many
// boxes and what they leave behind, and a damaged logo.
#include <gtest/gtest.h>
#include <windows.h>

#include <sstream>
#include <string>
#include <vector>

#include "Forms.h"
#include "ShellOutput.h"
#include "colour_near.h"
#include "frmabout.h"
#include "frmmenu.h"
#include "gradient_oracle.h"
#include "hex_text.h"
#include "icon_pixels.h"
#include "mdlfilebin.h"
#include "menu_chooser.h"
#include "menu_writer.h"
#include "player_child.h"

namespace {

// Uses the "About" item as its click does; the new box is frmAboutCls.
TfrmAboutCls& OpenAboutBox() {
  frmMenuCls->About1->OnClick(frmMenuCls->About1);
  return *frmAboutCls;
}

HWND WindowOf(const TWinControl& control) { return static_cast<HWND>(control.Handle()); }

// The pixels an icon draws on white, 32 x 32, as pixel words.
std::vector<uint32_t> IconPixels(void* icon) { return IconPixels(static_cast<HICON>(icon), RGB(255, 255, 255)); }

std::string FontOf(const TFont& font) {
  return font.Name + " " + std::to_string(font.Height) + " " + Hex(static_cast<uint32_t>(font.Color), 6) + " " +
         std::to_string(font.Style);
}

// One line per component: kind, bounds, caption, font and the kind's own settings.
std::string Describe(TControl* control) {
  std::ostringstream line;
  line << control->Name() << ":";
  if (auto* label = dynamic_cast<TLabel*>(control))
    line << "label " << label->Transparent << label->AutoSize << label->WordWrap << " " << FontOf(label->Font) << " cursor "
         << label->Cursor << " ";
  else if (auto* bevel = dynamic_cast<TBevel*>(control))
    line << "bevel " << bevel->Shape() << "," << bevel->Style() << " ";
  else if (dynamic_cast<TImage*>(control))
    line << "image ";
  else if (auto* button = dynamic_cast<TButton*>(control))
    line << "button " << button->TabStop << " " << FontOf(button->Font) << " ";
  line << control->Left() << "," << control->Top() << "," << control->Width() << "," << control->Height() << " \""
       << control->Caption() << "\"";
  return line.str();
}

// The columns of the gradient picture that are reported: two of its left part, two of its right.
constexpr int kLeftColumns[] = {0, 100}, kRightColumns[] = {320, 421};

PLAYER_SCENARIO(AboutBoxShows) {
  TfrmAboutCls& box = OpenAboutBox();
  HWND window = WindowOf(box);
  char text[64] = {0};
  GetClassNameA(window, text, sizeof text);
  report << "class=" << text << "\n";
  GetWindowTextA(window, text, sizeof text);
  report << "caption=" << text << "\n";
  RECT placed, client;
  GetWindowRect(window, &placed);
  GetClientRect(window, &client);
  report << "placed=" << placed.left << "," << placed.top << "\n"
         << "client=" << client.right << "," << client.bottom << "\n"
         << "box.visible=" << IsWindowVisible(window) << "\n"
         << "owner=" << (GetWindow(window, GW_OWNER) == WindowOf(*frmMenuCls)) << "\n"
         << "menuvisible=" << IsWindowVisible(WindowOf(*frmMenuCls)) << "\n"
         << "color=" << (box.Color == clBtnFace) << "\n"
         << "font.name=" << box.Font.Name << "\n"
         << "font.height=" << box.Font.Height << "\n"
         << "font.color=" << Hex(static_cast<uint32_t>(box.Font.Color), 6) << "\n"
         << "font.style=" << box.Font.Style << "\n";
  for (TControl* control : box.Controls()) report << "control=" << Describe(control) << "\n";

  // The icon: a copy of the menu window's, not the same handle.
  void* held = frmMenuCls->imgAboutIcon->Picture.Icon.Handle();
  void* shown = box.Image1->Picture.Icon.Handle();
  report << "boxicon.shown=" << (shown != nullptr) << "\n"
         << "boxicon.copy=" << (shown != held) << "\n"
         << "boxicon.samepixels=" << (shown && IconPixels(shown) == IconPixels(held)) << "\n";

  // The gradient's bitmap: each row at two points of its left part and two of its right part.
  const TBitmap& gradient = box.Picture2->Picture.Bitmap();
  report << "gradient.size=" << gradient.Width() << "x" << gradient.Height() << "\n";
  for (int32_t row = 0; row < gradient.Height(); ++row) {
    const uint32_t* line = gradient.ScanLine(row);
    for (int x : kLeftColumns) report << "row" << row << ".x" << x << "=" << Hex(line[x], 6) << "\n";
    for (int x : kRightColumns) report << "row" << row << ".x" << x << "=" << Hex(line[x], 6) << "\n";
  }

  // Three points of the logo: a gold bar, a white bar and the teal ground.
  const TBitmap& logo = box.Picture3->Picture.Bitmap();
  report << "logo.size=" << logo.Width() << "x" << logo.Height() << "\n";
  if (!logo.Empty())
    report << "logo.gold=" << Hex(logo.ScanLine(10)[60], 6) << "\n"
           << "logo.white=" << Hex(logo.ScanLine(22)[60], 6) << "\n"
           << "logo.ground=" << Hex(logo.ScanLine(2)[94], 6) << "\n";
}

// Gradient line i's colour as the pixel word its row shows (blue in the low byte).
std::string LineColor(int i) {
  const GradientRgb exact = GradientOracle(i);
  return Hex(exact.r << 16 | exact.g << 8 | exact.b, 6);
}

// Left, top, width or height (index 0 to 3) from a line of Describe.
int Field(const std::string& line, int index) {
  std::istringstream in(line.substr(line.rfind(' ', line.find('"') - 2) + 1));
  int values[4] = {0, 0, 0, 0};
  char comma;
  in >> values[0] >> comma >> values[1] >> comma >> values[2] >> comma >> values[3];
  return values[index];
}

std::vector<std::string> Lines(const PlayerRun& run, const std::string& prefix) {
  std::vector<std::string> lines;
  std::istringstream in(run.result);
  for (std::string line; std::getline(in, line);)
    if (line.rfind(prefix, 0) == 0) lines.push_back(line);
  return lines;
}

// Runs the player on a menu of one background picture with the scenario.
PlayerRun RunAboutScenario(const char* scenario) {
  pkgw::Menu menu;
  menu.pictures = {pkgw::Picture(0, 0, 0, pkgw::SolidPixels(200, 100, 0x000000))};
  TempFolder folder;
  return RunPlayer(folder, {{"main.mnu", pkgw::MenuBytes(menu)}}, "", scenario);
}

TEST(AboutBox, ShowsItsComponentsIconGradientAndLogo) {
  PlayerRun run = RunAboutScenario("AboutBoxShows");
  EXPECT_EQ(run.Value("error"), "");
  EXPECT_EQ(run.Value("class"), "TfrmAboutCls");
  EXPECT_EQ(run.Value("caption"), "About");
  EXPECT_EQ(run.Value("placed"), "468,187");
  EXPECT_EQ(run.Value("client"), "441,289");
  EXPECT_EQ(run.Value("box.visible"), "1");
  EXPECT_EQ(run.Value("owner"), "1") << "owned by the menu window";
  EXPECT_EQ(run.Value("menuvisible"), "1");
  EXPECT_EQ(run.Value("color"), "1");
  EXPECT_EQ(run.Value("font.name"), "Tahoma");
  EXPECT_EQ(run.Value("font.height"), "-11");
  EXPECT_EQ(run.Value("font.color"), "000008");  // clWindowText
  EXPECT_EQ(run.Value("font.style"), "0");
  // A copy of the menu window's icon.
  EXPECT_EQ(run.Value("boxicon.shown"), "1");
  EXPECT_EQ(run.Value("boxicon.copy"), "1");
  EXPECT_EQ(run.Value("boxicon.samepixels"), "1");

  // Creation order is stacking order, the gradient at the bottom.
  const std::vector<std::string> controls = Lines(run, "control=");
  ASSERT_EQ(controls.size(), 10u) << run.result;
  const std::string fixed[] = {
      "control=Picture2:image 9,9,422,234 \"\"",
      "control=Bevel1:bevel 1,1 8,8,425,237 \"\"",  // frame, raised
      "control=Picture3:image 328,11,97,45 \"\"",
      "",  // Label2: sized to its text
      "",  // Label1: sized to its text
      "control=Image1:image 14,16,32,32 \"\"",
      "control=Bevel2:bevel 2,0 14,66,410,3 \"\"",  // top line, lowered
      "control=Label3002:label 101 Tahoma -11 000008 0 cursor 0 20,173,404,62 \"Warning: this program is "
      "protected by copyright law and international treaties. Copying or distributing it, or any part of it, "
      "without its owner's licence may be punished by law.\"",
      "",  // Label5: sized to its text
      "control=Command1:button 1 Tahoma -11 000008 0 352,256,81,25 \"&Close\"",
  };
  for (size_t i = 0; i < controls.size(); ++i) {
    if (!fixed[i].empty()) {
      EXPECT_EQ(controls[i], fixed[i]);
    }
  }
  // Labels that size themselves to their text: the position, the font and a height of one line.
  struct Sized {
    size_t index;
    const char* start;
    int left, top, minHeight, maxHeight;
  } sized[] = {
      {3, "control=Label2:label 110 Arial -13 000008 0 cursor 0 ", 60, 40, 13, 17},
      {4, "control=Label1:label 110 Arial -21 000008 0 cursor 0 ", 60, 16, 21, 26},
      {8, "control=Label5:label 110 Tahoma -11 ff0000 4 cursor -21 ", 304, 222, 13, 14},  // blue, underlined, hand
  };
  for (const Sized& s : sized) {
    const std::string& line = controls[s.index];
    EXPECT_EQ(line.rfind(s.start, 0), 0u) << line;
    EXPECT_EQ(Field(line, 0), s.left) << line;
    EXPECT_EQ(Field(line, 1), s.top) << line;
    EXPECT_GE(Field(line, 3), s.minHeight) << line;
    EXPECT_LE(Field(line, 3), s.maxHeight) << line;
    EXPECT_GT(Field(line, 2), 20) << line;
  }
  EXPECT_NE(controls[3].find("\"Menu player for software discs\""), std::string::npos) << controls[3];
  EXPECT_NE(controls[4].find("\"Orvandel\""), std::string::npos) << controls[4];
  EXPECT_NE(controls[8].find(std::string("\"") + ProductWebCaption + "\""), std::string::npos) << controls[8];

  // Each row shows its own line's colour on its left part and the line above's on its right
  // part; nothing is drawn on the right part of row 0, which stays white.
  EXPECT_EQ(run.Value("gradient.size"), "422x234");
  EXPECT_EQ(run.Value("row0.x0"), "fcfcfe");
  EXPECT_EQ(run.Value("row0.x320"), "ffffff");
  for (int row = 0; row < 234; ++row) {
    const std::string left = LineColor(row), right = row == 0 ? "ffffff" : LineColor(row - 1);
    const auto expect = [&](int x, const std::string& colour) {
      const std::string key = "row" + std::to_string(row) + ".x" + std::to_string(x);
      EXPECT_EQ(run.Value(key), colour) << key;
    };
    for (int x : kLeftColumns) expect(x, left);
    for (int x : kRightColumns) expect(x, right);
  }

  // The logo, decoded from the program's JPEG.
  EXPECT_EQ(run.Value("logo.size"), "97x45");
  const struct {
    const char* key;
    uint32_t colour;
  } drawn[] = {{"logo.gold", 0xE6AA28}, {"logo.white", 0xF5F5F0}, {"logo.ground", 0x11708E}};
  for (const auto& point : drawn) {
    const std::string got = run.Value(point.key);
    EXPECT_TRUE(!got.empty() && ColourNear(static_cast<uint32_t>(std::stoul(got, nullptr, 16)), point.colour, 24))
        << point.key << ": " << got << " for " << Hex(point.colour, 6);
  }
}

PLAYER_SCENARIO(AboutBoxWithoutHeldIcon) {
  const TIcon none;
  frmMenuCls->imgAboutIcon->Picture.Icon.Assign(none);
  TfrmAboutCls& box = OpenAboutBox();
  TIcon own;
  own.LoadFromResource("MAINICON", 32);
  void* shown = box.Image1->Picture.Icon.Handle();
  report << "boxicon.shown=" << (shown != nullptr) << "\n"
         << "boxicon.own=" << (shown && IconPixels(shown) == IconPixels(own.Handle())) << "\n";
}

TEST(AboutBox, ShowsTheProgramsOwnIconWhenTheMenuWindowHoldsNone) {
  PlayerRun run = RunAboutScenario("AboutBoxWithoutHeldIcon");
  EXPECT_EQ(run.Value("error"), "");
  EXPECT_EQ(run.Value("boxicon.shown"), "1");
  EXPECT_EQ(run.Value("boxicon.own"), "1");
}

PLAYER_SCENARIO(TwoAboutBoxes) {
  TfrmAboutCls& first = OpenAboutBox();
  TfrmAboutCls& second = OpenAboutBox();
  report << "two.distinct=" << (&first != &second) << "\n"
         << "two.latest=" << (frmAboutCls == &second) << "\n"
         << "two.windows=" << (WindowOf(first) != WindowOf(second)) << "\n";
  SendMessageA(WindowOf(*first.Command1), BM_CLICK, 0, 0);
  Application->ProcessMessages();
  report << "afterclose.firstvisible=" << IsWindowVisible(WindowOf(first)) << "\n"
         << "afterclose.secondvisible=" << IsWindowVisible(WindowOf(second)) << "\n"
         << "afterclose.menuvisible=" << IsWindowVisible(WindowOf(*frmMenuCls)) << "\n"
         << "afterclose.firstkept=" << IsWindow(WindowOf(first)) << "\n";
}

TEST(AboutBox, EachUseOfTheItemOpensAnotherBoxAndCloseHidesOnlyItsOwn) {
  PlayerRun run = RunAboutScenario("TwoAboutBoxes");
  EXPECT_EQ(run.Value("error"), "");
  EXPECT_EQ(run.Value("two.distinct"), "1");
  EXPECT_EQ(run.Value("two.latest"), "1");
  EXPECT_EQ(run.Value("two.windows"), "1");
  // The first is hidden but kept; the second and the menu window stay.
  EXPECT_EQ(run.Value("afterclose.firstvisible"), "0");
  EXPECT_EQ(run.Value("afterclose.secondvisible"), "1");
  EXPECT_EQ(run.Value("afterclose.menuvisible"), "1");
  EXPECT_EQ(run.Value("afterclose.firstkept"), "1");
}

// Stands in for the shell: records each request and gives the answer the test chose.
intptr_t shellAnswer = 0;
std::string shellRequests;
intptr_t RecordShellExecute(void* window, const char* verb, const char* file, const char* parameters,
                            const char* directory, int32_t show) {
  shellRequests += std::to_string(window == frmAboutCls->Handle()) + "|" + verb + "|" + file + "|" + parameters + "|" +
                   directory + "|" + std::to_string(show) + ";";
  return shellAnswer;
}

PLAYER_SCENARIO(AboutBoxLink) {
  TfrmAboutCls& box = OpenAboutBox();
  ShellExecuteOutput = RecordShellExecute;
  const LPARAM at = MAKELPARAM(box.Label5->Left() + 3, box.Label5->Top() + 3);
  // Answers in order: file not found, success, no association, other failures.
  for (intptr_t answer : {2, 42, 31, 0, 5, 8}) {
    shellAnswer = answer;
    shellRequests.clear();
    SendMessageA(WindowOf(box), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(WindowOf(box), WM_LBUTTONUP, 0, at);
    report << "answer" << answer << ".requests=" << shellRequests << "\n"
           << "answer" << answer << ".visible=" << IsWindowVisible(WindowOf(box)) << "\n";
  }
}

TEST(AboutBox, TheLinkOpensTheWebPageAndTellsWhenNoBrowserCanBeFound) {
  PlayerRun run = RunAboutScenario("AboutBoxLink");
  EXPECT_EQ(run.Value("error"), "");
  const std::string request = std::string("1||") + ProductWebPage + "|||3;";
  for (int answer : {2, 42, 31, 0, 5, 8}) {
    const std::string key = "answer" + std::to_string(answer);
    EXPECT_EQ(run.Value(key + ".requests"), request) << key;
    EXPECT_EQ(run.Value(key + ".visible"), "1") << key;
  }
  // Only file not found (2) and no association (31) show the message.
  ASSERT_EQ(run.child.Dialogs.size(), 2u) << run.result;
  for (const DialogRecord& dialog : run.child.Dialogs) {
    EXPECT_EQ(dialog.Caption, "Orvandel");
    EXPECT_EQ(dialog.Text, std::string("Could not launch Web Browser. Please start you web browser and point it "
                                       "to:\r\r") + ProductWebPage);
    EXPECT_EQ(dialog.Icon, DialogIcon::Information);
    ASSERT_EQ(dialog.Buttons.size(), 1u);
    EXPECT_EQ(dialog.Buttons[0].Id, IDOK);
  }
}

// Whether GDI and the window system still hold a box's objects.
struct BoxHandles {
  HBITMAP gradient, logo;
  HICON icon;
  HWND window;
};

bool IconAlive(HICON icon) {
  ICONINFO info;
  if (!GetIconInfo(icon, &info)) return false;
  if (info.hbmColor) DeleteObject(info.hbmColor);
  if (info.hbmMask) DeleteObject(info.hbmMask);
  return true;
}

PLAYER_SCENARIO(HundredAboutBoxes) {
  std::vector<BoxHandles> boxes;
  auto keep = [&](TfrmAboutCls& box) {
    boxes.push_back({static_cast<HBITMAP>(box.Picture2->Picture.Bitmap().Handle()),
                     static_cast<HBITMAP>(box.Picture3->Picture.Bitmap().Handle()),
                     static_cast<HICON>(box.Image1->Picture.Icon.Handle()), WindowOf(box)});
  };
  for (int i = 0; i < 100; ++i) keep(OpenAboutBox());
  Application->ProcessMessages();
  int visible = 0;
  for (const BoxHandles& box : boxes) visible += IsWindowVisible(box.window) ? 1 : 0;
  HWND menu = WindowOf(*frmMenuCls);
  report << "boxes.visible=" << visible << "\n"
         << "menuwindow.visible=" << IsWindowVisible(menu) << "\n"
         << "menuwindow.enabled=" << IsWindowEnabled(menu) << "\n";
  // The menu still answers a right click on its background, and its item opens one more box.
  {
    MenuChooser chooser(0);
    SendMessageA(menu, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(50, 50));
    SendMessageA(menu, WM_RBUTTONUP, 0, MAKELPARAM(50, 50));
    report << "popup=" << chooser.Shown() << "\n";
  }
  keep(*frmAboutCls);
  report << "boxes.count=" << boxes.size() << "\n"
         << "boxes.lastnew=" << (boxes[100].window != boxes[99].window) << "\n";
  int held = 0;
  for (const BoxHandles& box : boxes)
    held += (GetObjectType(box.gradient) == OBJ_BITMAP) + (GetObjectType(box.logo) == OBJ_BITMAP) +
            IconAlive(box.icon) + (IsWindow(box.window) != FALSE);
  report << "heldbefore=" << held << "\n";
  // The end of the program frees the boxes with everything they hold.
  Application->Terminate();
  Application->Run();
  held = 0;
  for (const BoxHandles& box : boxes)
    held += (GetObjectType(box.gradient) != 0) + (GetObjectType(box.logo) != 0) + IconAlive(box.icon) +
            (IsWindow(box.window) != FALSE);
  report << "heldafter=" << held << "\n";
}

TEST(AboutBox, AHundredBoxesLeaveTheMenuWorkingAndAreFreedAtTheEnd) {
  PlayerRun run = RunAboutScenario("HundredAboutBoxes");
  EXPECT_EQ(run.Value("error"), "");
  EXPECT_EQ(run.Value("boxes.visible"), "100");
  EXPECT_EQ(run.Value("menuwindow.visible"), "1");
  EXPECT_EQ(run.Value("menuwindow.enabled"), "1");
  EXPECT_EQ(run.Value("popup"), "1");
  EXPECT_EQ(run.Value("boxes.count"), "101");
  EXPECT_EQ(run.Value("boxes.lastnew"), "1");
  EXPECT_EQ(run.Value("heldbefore"), "404");
  EXPECT_EQ(run.Value("heldafter"), "0");
}

PLAYER_SCENARIO(DamagedAboutLogo) {
  int32_t size = 0;
  auto* logo = static_cast<BYTE*>(const_cast<void*>(LoadResourceBlock("ABOUTLOGO", "JPEG", size)));
  DWORD old = 0;
  if (!VirtualProtect(logo, static_cast<SIZE_T>(size), PAGE_READWRITE, &old)) {
    report << "error=the logo cannot be changed\n";
    return;
  }
  // An end marker halfway through the picture's data, then no start marker at all.
  const BYTE middle[2] = {logo[size / 2], logo[size / 2 + 1]};
  logo[size / 2] = 0xFF;
  logo[size / 2 + 1] = 0xD9;
  for (const char* damage : {"cut", "start"}) {
    if (std::string(damage) == "start") {
      logo[size / 2] = middle[0];
      logo[size / 2 + 1] = middle[1];
      logo[0] = 0;
    }
    TfrmAboutCls& box = OpenAboutBox();
    const std::string key = damage;
    report << key << ".logoempty=" << box.Picture3->Picture.Bitmap().Empty() << "\n"
           << key << ".visible=" << IsWindowVisible(WindowOf(box)) << "\n"
           << key << ".gradient=" << !box.Picture2->Picture.Bitmap().Empty() << "\n"
           << key << ".logoplace=" << (box.Picture3->Left() == 328 && box.Picture3->Top() == 11) << "\n";
  }
}

TEST(AboutBox, ADamagedLogoLeavesThePictureEmptyAndTheBoxOpens) {
  PlayerRun run = RunAboutScenario("DamagedAboutLogo");
  EXPECT_EQ(run.Value("error"), "");
  for (const std::string damage : {"cut", "start"})
    for (const char* fact : {".logoempty", ".visible", ".gradient", ".logoplace"})
      EXPECT_EQ(run.Value(damage + fact), "1") << damage + fact;
  EXPECT_TRUE(run.child.Dialogs.empty()) << run.child.Dialogs[0].Text;
}

PLAYER_SCENARIO(MissingAboutLogo) {
  // The resource type "JPEG" of the program's loaded image is renamed, keeping the order of the
  // names that the system searches: the logo is not found.
  auto* base = reinterpret_cast<BYTE*>(GetModuleHandleA(nullptr));
  const auto* headers = reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
  BYTE* resources = base + headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_RESOURCE].VirtualAddress;
  const auto* root = reinterpret_cast<IMAGE_RESOURCE_DIRECTORY*>(resources);
  const auto* types = reinterpret_cast<const IMAGE_RESOURCE_DIRECTORY_ENTRY*>(root + 1);
  for (WORD i = 0; i < root->NumberOfNamedEntries; ++i) {
    auto* name = reinterpret_cast<IMAGE_RESOURCE_DIR_STRING_U*>(resources + types[i].NameOffset);
    DWORD old = 0;
    if (std::wstring(name->NameString, name->Length) == L"JPEG" &&
        VirtualProtect(name->NameString, sizeof(WCHAR) * name->Length, PAGE_READWRITE, &old))
      name->NameString[3] = L'H';
  }
  int32_t size = 0;
  try {
    LoadResourceBlock("ABOUTLOGO", "JPEG", size);
    report << "missing=0\n";
  } catch (const EOSError&) {
    report << "missing=1\n";
  }
  TfrmAboutCls& box = OpenAboutBox();
  report << "logoempty=" << box.Picture3->Picture.Bitmap().Empty() << "\n"
         << "box.visible=" << IsWindowVisible(WindowOf(box)) << "\n";
}

TEST(AboutBox, AMissingLogoLeavesThePictureEmptyAndTheBoxOpens) {
  PlayerRun run = RunAboutScenario("MissingAboutLogo");
  EXPECT_EQ(run.Value("error"), "");
  EXPECT_EQ(run.Value("missing"), "1") << "the logo's resource is gone";
  EXPECT_EQ(run.Value("logoempty"), "1");
  EXPECT_EQ(run.Value("box.visible"), "1");
  EXPECT_TRUE(run.child.Dialogs.empty()) << run.child.Dialogs[0].Text;
}

}  // namespace
