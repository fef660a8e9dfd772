// Popup menus: a right click shows the menu of the control under the pointer (else the form's)
// where the click was, and the chosen item's click handler runs after the menu has closed; a
// click outside the menu closes it and does nothing more.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Menus.h"
#include "StdCtrls.h"
#include "app_forms.h"
#include "menu_chooser.h"
#include "screen_input.h"

namespace {

struct Clicks {
  std::vector<std::string> names;
  TMenuItem* Add(TPopupMenu* menu, const std::string& caption) {
    auto* item = new TMenuItem(menu->Owner());
    item->Caption = caption;
    item->OnClick = [this, item, caption](TObject* sender) {
      EXPECT_EQ(sender, item);
      names.push_back(caption);
    };
    menu->Add(item);
    return item;
  }
};

void RightClick(HWND window, int x, int y) {
  SendMessageA(window, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(x, y));
  SendMessageA(window, WM_RBUTTONUP, 0, MAKELPARAM(x, y));
}

class PopupMenu : public ::testing::Test {
protected:
  void SetUp() override {
    formMenu = new TPopupMenu(appMainForm);
    clicks.Add(formMenu, "About");
    clicks.Add(formMenu, "Second");
    labelMenu = new TPopupMenu(appMainForm);
    clicks.Add(labelMenu, "Label item");
    label = new TLabel(appMainForm);
    label->SetParent(appMainForm);
    label->SetAutoSize(false);
    label->SetBounds(200, 100, 50, 20);
    label->PopupMenu = labelMenu;
    appMainForm->PopupMenu = formMenu;
  }
  void TearDown() override {
    appMainForm->PopupMenu = nullptr;
    for (TComponent* component : std::vector<TComponent*>(appMainForm->Components())) TComponent::Free(component);
  }
  TPopupMenu* formMenu = nullptr;
  TPopupMenu* labelMenu = nullptr;
  TLabel* label = nullptr;
  Clicks clicks;
};

TEST_F(PopupMenu, ARightClickShowsTheMenuWhereItWasAndTheChosenItemsHandlerRuns) {
  HWND main = appMainForm->Window();
  struct Case {
    int x, y, choose;
    std::vector<std::string> clicked;
  } cases[] = {
      {50, 60, 0, {"About"}},
      {50, 60, 1, {"Second"}},
      {210, 105, 0, {"Label item"}},
      {50, 60, -1, {}},
  };
  for (const Case& c : cases) {
    clicks.names.clear();
    MenuChooser chooser(c.choose);
    RightClick(main, c.x, c.y);
    const std::string which = std::to_string(c.x) + "," + std::to_string(c.y) + " item " + std::to_string(c.choose);
    ASSERT_TRUE(chooser.Shown()) << which;
    POINT expected = {c.x, c.y};
    ClientToScreen(main, &expected);
    EXPECT_EQ(chooser.ShownAt().x, expected.x) << which;
    EXPECT_EQ(chooser.ShownAt().y, expected.y) << which;
    EXPECT_EQ(clicks.names, c.clicked) << which;
  }
}

std::string* seenReport;

// Keeps the error report's text in *seenReport and presses OK, when a report is open.
void CALLBACK ReadAndAnswerReport(HWND, UINT, UINT_PTR, DWORD) {
  HWND box = FindWindowA("#32770", nullptr);
  if (!box) return;
  char text[64] = {0};
  GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
  *seenReport = text;
  PostMessageA(box, WM_COMMAND, IDOK, 0);
}

TEST_F(PopupMenu, AnItemHandlerMayOpenAFormAndItsErrorsGoToTheReport) {
  SecondaryForm* opened = nullptr;
  formMenu->Items[0]->OnClick = [&](TObject*) {
    opened = new SecondaryForm;
    opened->Show();
  };
  {
    MenuChooser chooser(0);
    RightClick(appMainForm->Window(), 50, 60);
  }
  ASSERT_NE(opened, nullptr);
  EXPECT_TRUE(IsWindowVisible(opened->Window()));
  TComponent::Free(opened);

  formMenu->Items[1]->OnClick = [](TObject*) { throw Exception("the item failed"); };
  std::string report;
  seenReport = &report;
  UINT_PTR answer = SetTimer(nullptr, 0, 50, ReadAndAnswerReport);
  {
    MenuChooser chooser(1);
    RightClick(appMainForm->Window(), 50, 60);
  }
  KillTimer(nullptr, answer);
  EXPECT_EQ(report, "the item failed");
}

POINT outsideTheMenu;
bool clickedOutside;
bool processMessagesAfterTheClick;

// A real left click at outsideTheMenu, once the popup menu shows; with
// processMessagesAfterTheClick, the messages are then processed at once, as the handler of a
// window's timer does while the menu is open.
void CALLBACK ClickOutsideTheMenu(HWND, UINT, UINT_PTR, DWORD) {
  HWND menu = FindWindowA("#32768", nullptr);
  if (clickedOutside || !menu || !IsWindowVisible(menu)) return;
  clickedOutside = true;
  ClickAt(outsideTheMenu);
  if (processMessagesAfterTheClick) Application->ProcessMessages();
}

// The menu's loop ends on the press and leaves it waiting for the window under the pointer; the
// label there gets neither that press nor its release. (Handed on, they would click the label;
// or the system hands the release to the menu's window, gone by then, and the label's press
// would have no release.)
TEST_F(PopupMenu, AClickOutsideTheMenuClosesItAndReachesNoControl) {
  std::vector<std::string> events;
  label->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int32_t, int32_t) { events.push_back("down"); };
  label->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int32_t, int32_t) { events.push_back("up"); };
  label->OnClick = [&](TObject*) { events.push_back("click"); };
  HWND main = appMainForm->Window();
  outsideTheMenu = {210, 105};
  ClientToScreen(main, &outsideTheMenu);
  clickedOutside = false;
  const UINT_PTR timer = SetTimer(nullptr, 0, 20, ClickOutsideTheMenu);
  RightClick(main, 50, 60);
  KillTimer(nullptr, timer);
  ASSERT_TRUE(clickedOutside) << "the menu did not show";
  EXPECT_EQ(FindWindowA("#32768", nullptr), nullptr) << "the click did not close the menu";
  PumpAndIdle();
  EXPECT_EQ(events, std::vector<std::string>{});
  EXPECT_NE(GetCapture(), main);
}

bool endedByTimer;

// Ends a menu that is still open when the timer fires, so that the test goes on.
void CALLBACK EndTheMenuLeftOpen(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  if (!FindWindowA("#32768", nullptr)) return;
  endedByTimer = true;
  EndMenu();
}

// The click is the menu's: messages processed below its loop leave it to the menu, and the press
// outside still closes the menu and reaches no control.
TEST_F(PopupMenu, AClickOutsideTheMenuDuringProcessedMessagesStillClosesIt) {
  std::vector<std::string> events;
  label->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int32_t, int32_t) { events.push_back("down"); };
  label->OnClick = [&](TObject*) { events.push_back("click"); };
  HWND main = appMainForm->Window();
  outsideTheMenu = {210, 105};
  ClientToScreen(main, &outsideTheMenu);
  clickedOutside = endedByTimer = false;
  processMessagesAfterTheClick = true;
  const UINT_PTR click = SetTimer(nullptr, 0, 20, ClickOutsideTheMenu);
  const UINT_PTR end = SetTimer(nullptr, 0, 10000, EndTheMenuLeftOpen);
  RightClick(main, 50, 60);
  KillTimer(nullptr, click);
  KillTimer(nullptr, end);
  processMessagesAfterTheClick = false;
  ASSERT_TRUE(clickedOutside) << "the menu did not show";
  EXPECT_FALSE(endedByTimer) << "the click did not close the menu";
  PumpAndIdle();
  EXPECT_EQ(events, std::vector<std::string>{});
}

}  // namespace
