// The system menu of any window of the thread: messages that a handler processes while the menu
// is open leave the pointer's and the keyboard's messages to the menu's own loop, as they do for
// a popup menu, so a click outside the menu still closes it and reaches no window.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Dialogs.h"
#include "StdCtrls.h"
#include "app_forms.h"
#include "screen_input.h"

namespace {

// What became of a window's system menu and of the click beside it.
struct MenuRun {
  HWND window = nullptr;         // whose menu it is, once the window shows
  WNDPROC ownProcedure = nullptr;
  DWORD askedAt = 0;             // when the menu was asked for
  bool menuShown = false;
  bool clicked = false;          // the click beside the menu was made
  DWORD clickedAt = 0;
  bool endedByDeadline = false;  // the menu was still open long after the click: ended by hand
  int buttonMessagesWhileOpen = 0;  // mouse button messages that reached the window meanwhile
};

// The window of the case, once it shows.
std::function<HWND()> findWindow;
MenuRun* run = nullptr;

// A menu that has not shown this long after it was asked for, or is still open this long after
// the click that should have closed it, is given up or ended by hand.
constexpr DWORD kMenuDeadlineMs = 10000;

HWND OpenMenu() {
  HWND menu = FindWindowA("#32768", nullptr);
  return menu && IsWindowVisible(menu) ? menu : nullptr;
}

// In front of the window's own procedure: counts the mouse button messages that reach it while
// a menu is open.
LRESULT CALLBACK CountButtonMessages(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const WNDPROC own = run->ownProcedure;
  if (message >= WM_LBUTTONDOWN && message <= WM_MBUTTONDBLCLK && OpenMenu()) ++run->buttonMessagesWhileOpen;
  return IsWindowUnicode(window) ? CallWindowProcW(own, window, message, wParam, lParam)
                                 : CallWindowProcA(own, window, message, wParam, lParam);
}

LONG_PTR SetProcedure(HWND window, LONG_PTR procedure) {
  return IsWindowUnicode(window) ? SetWindowLongPtrW(window, GWLP_WNDPROC, procedure)
                                 : SetWindowLongPtrA(window, GWLP_WNDPROC, procedure);
}

// A point of the window's client area beside the menu: near its bottom right corner.
POINT BesideTheMenu(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  POINT at = {client.right - 8, client.bottom - 8};
  ClientToScreen(window, &at);
  return at;
}

// The case is over: the window gets its own procedure back and is closed.
void EndTheCase() {
  SetProcedure(run->window, reinterpret_cast<LONG_PTR>(run->ownProcedure));
  PostMessageA(run->window, WM_CLOSE, 0, 0);
  run = nullptr;
}

// Steps a case on from a thread timer, which fires in whichever loop runs: once the window shows,
// watches it and opens its system menu (Alt+Space); once the menu shows, clicks beside it and
// processes the messages at once, as the animation tick's handler does; once the menu has gone,
// ends the case.
void CALLBACK StepTheCase(HWND, UINT, UINT_PTR, DWORD) {
  if (!run) return;
  const DWORD now = GetTickCount();
  if (!run->window) {
    HWND window = findWindow();
    if (!window || !IsWindowVisible(window)) return;
    run->window = window;
    run->ownProcedure = reinterpret_cast<WNDPROC>(SetProcedure(window, reinterpret_cast<LONG_PTR>(CountButtonMessages)));
    run->askedAt = now;
    PostMessageA(window, WM_SYSCOMMAND, SC_KEYMENU, ' ');
    return;
  }
  HWND menu = OpenMenu();
  if (!run->menuShown) {
    if (menu) {
      run->menuShown = true;
      RECT shown;
      GetWindowRect(menu, &shown);
      const POINT at = BesideTheMenu(run->window);
      if (PtInRect(&shown, at)) {
        EndMenu();
        return;
      }
      run->clicked = true;
      run->clickedAt = now;
      ClickAt(at);
      Application->ProcessMessages();
    } else if (now - run->askedAt >= kMenuDeadlineMs) {
      EndTheCase();
    }
    return;
  }
  if (!menu) {
    EndTheCase();
  } else if (run->clicked && now - run->clickedAt >= kMenuDeadlineMs) {
    run->endedByDeadline = true;
    EndMenu();
  }
}

// Each test leaves the pointer where no window of the tests opens.
class SystemMenu : public ::testing::Test {
protected:
  void TearDown() override { ParkPointer(); }
};

const char kLongText[] = "A message with a system menu, wide enough for a click beside the menu.";

HWND ThreadDialog() { return FindWindowA("#32770", nullptr); }

TEST_F(SystemMenu, AClickOutsideTheMenuDuringProcessedMessagesStillClosesIt) {
  SecondaryPtr form(new SecondaryForm(bsSingle, biSystemMenu));
  form->SetClientSize(400, 200);
  struct Case {
    const char* name;
    std::function<HWND()> window;
    std::function<void()> show;  // returns once the window has closed
  } cases[] = {
      {"the message dialog's", ThreadDialog,
       [] { CreateMessageDialog(kLongText, mtInformation, MsgDlgButton(mbOK))->ShowModal(); }},
      {"the error report's", ThreadDialog, [] { DispatchGuarded([] { throw Exception(kLongText); }); }},
      {"a form's", [&] { return form->Window(); },
       [&] {
         form->Show();
         while (IsWindowVisible(form->Window())) {
           WaitMessage();
           Application->ProcessMessages();
         }
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " system menu");
    MenuRun shown;
    run = &shown;
    findWindow = c.window;
    const UINT_PTR step = SetTimer(nullptr, 0, 20, StepTheCase);
    c.show();
    KillTimer(nullptr, step);
    run = nullptr;
    ASSERT_TRUE(shown.menuShown) << "the menu did not show";
    ASSERT_TRUE(shown.clicked) << "the menu covers the corner of the window, where the click goes";
    EXPECT_FALSE(shown.endedByDeadline) << "the click did not close the menu";
    EXPECT_EQ(shown.buttonMessagesWhileOpen, 0) << "the click reached the window below the menu";
  }
}

bool destroyedInItsMenu;

// Destroys the window of findWindow while its system menu is open, once, and ends the menu when
// the system leaves it open.
void CALLBACK DestroyTheWindowInItsMenu(HWND, UINT, UINT_PTR, DWORD) {
  HWND menu = OpenMenu();
  if (!menu) return;
  if (!destroyedInItsMenu) {
    destroyedInItsMenu = true;
    DestroyWindow(findWindow());
    return;
  }
  EndMenu();
}

// The menu loop of a window that dies inside it ends with the window: the messages processed
// after it take the pointer's messages again, and a click reaches the control under it.
TEST_F(SystemMenu, AWindowThatDiesInsideItsMenuTakesTheMenuLoopWithIt) {
  auto* form = new SecondaryForm(bsSingle, biSystemMenu);
  form->Show();
  const HWND window = form->Window();
  findWindow = [window] { return window; };
  destroyedInItsMenu = false;
  const UINT_PTR destroy = SetTimer(nullptr, 0, 20, DestroyTheWindowInItsMenu);
  SendMessageA(window, WM_SYSCOMMAND, SC_KEYMENU, ' ');
  KillTimer(nullptr, destroy);
  TComponent::Free(form);
  ASSERT_TRUE(destroyedInItsMenu) << "the menu did not show";
  ASSERT_FALSE(IsWindow(window));

  std::vector<std::string> events;
  TComponentPtr<TLabel> label(new TLabel(appMainForm));
  label->SetParent(appMainForm);
  label->SetAutoSize(false);
  label->SetBounds(20, 20, 50, 20);
  label->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int32_t, int32_t) { events.push_back("down"); };
  POINT at = {30, 30};
  ClientToScreen(appMainForm->Window(), &at);
  ClickAt(at);
  Application->ProcessMessages();
  EXPECT_EQ(events, std::vector<std::string>{"down"});
}

}  // namespace
