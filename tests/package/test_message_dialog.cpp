// The player's message dialog, shown for real and answered by the dialog answerer.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "Dialogs.h"
#include "Forms.h"
#include "TarselUtils.h"
#include "dialog_answerer.h"

namespace {

// Folds the listed buttons into one set by OR-ing each button's MsgDlgButton value; an empty list
// gives 0.
TMsgDlgButtons Buttons(std::initializer_list<TMsgDlgBtn> buttons) {
  TMsgDlgButtons set = 0;
  for (TMsgDlgBtn button : buttons) set |= MsgDlgButton(button);
  return set;
}

// Collects the captions in the order the record holds them, so a case can compare the whole row,
// ampersands included.
std::vector<std::string> CaptionsOf(const DialogRecord& record) {
  std::vector<std::string> captions;
  for (const DialogButton& button : record.Buttons) captions.push_back(button.Caption);
  return captions;
}

// Index of the only button with the given flag; -1 for none, -2 for more than one.
int OnlyButton(const DialogRecord& record, bool DialogButton::*flag) {
  // found becomes the index at the first match and -2 at any later match. It then stays -2,
  // because the conditional keeps an index only while found is still -1.
  int found = -1;
  for (size_t i = 0; i < record.Buttons.size(); ++i)
    if (record.Buttons[i].*flag) found = found == -1 ? static_cast<int>(i) : -2;
  return found;
}

// Installed as MessageDialogAppTitle during the first test, so the mtCustom row with an empty
// caption must show this text.
std::string TestAppTitle() { return "Title Of The Application"; }

// One row pairs MessageDialog's arguments and the answerer's press with what the shown dialog and
// the returned result must be.
struct DialogCase {
  const char* name;
  TMsgDlgType type;
  TMsgDlgButtons buttons;
  const char* caption;
  int32_t defaultIndex;
  int press;
  const char* shownCaption;
  DialogIcon icon;
  std::vector<std::string> captions;
  int defaultAt;  // index of the default button, -1 none
  int focusAt;    // index of the focused button
  int32_t result;
};

// All eleven buttons, used by the row that checks every caption and the order in which the buttons
// are laid out.
const TMsgDlgButtons kAll = Buttons({mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll,
                                     mbNoToAll, mbYesToAll, mbHelp});

// The rows show these rules. An empty caption takes the type's name, while mtCustom takes the
// application title and has no icon. A default index selects that button, and an index at or past
// the count selects none. With no index, the default is OK, else Yes, else Retry, else none. When
// there is no default, focus goes to the first button.
const DialogCase kDialogCases[] = {
    {"empty caption gives Warning", mtWarning, mbOKOnly, "", -1, PressDefault, "Warning",
     DialogIcon::Warning, {"OK"}, 0, 0, mrOk},
    {"caption replaces Error", mtError, mbOKOnly, "Orvandel", -1, PressDefault, "Orvandel",
     DialogIcon::Error, {"OK"}, 0, 0, mrOk},
    {"empty caption gives Information", mtInformation, mbOKOnly, "", -1, PressDefault, "Information",
     DialogIcon::Information, {"OK"}, 0, 0, mrOk},
    {"empty caption gives Confirm", mtConfirmation, Buttons({mbYes, mbNo, mbCancel}), "", -1,
     PressDefault, "Confirm", DialogIcon::Question, {"&Yes", "&No", "Cancel"}, 0, 0, mrYes},
    {"custom has the application title and no icon", mtCustom, mbOKOnly, "", -1, PressDefault,
     "Title Of The Application", DialogIcon::None, {"OK"}, 0, 0, mrOk},
    {"index 1 makes No the default", mtConfirmation, Buttons({mbYes, mbNo, mbCancel}), "x", 1,
     PressDefault, "x", DialogIcon::Question, {"&Yes", "&No", "Cancel"}, 1, 1, mrNo},
    {"index beyond the count leaves no default", mtWarning, Buttons({mbOK, mbCancel}), "x", 2,
     IDCANCEL, "x", DialogIcon::Warning, {"OK", "Cancel"}, -1, 0, mrCancel},
    {"every button in order, OK default", mtInformation, kAll, "x", -1, mrYesToAll, "x",
     DialogIcon::Information,
     {"&Yes", "&No", "OK", "Cancel", "&Abort", "&Retry", "&Ignore", "&All", "N&o to All",
      "Yes to &All", "&Help"},
     2, 2, mrYesToAll},
    {"Retry is the default without OK and Yes", mtError, Buttons({mbAbort, mbRetry, mbIgnore}), "x",
     -1, PressDefault, "x", DialogIcon::Error, {"&Abort", "&Retry", "&Ignore"}, 1, 1, mrRetry},
    {"no default without OK, Yes and Retry", mtWarning, Buttons({mbNo, mbCancel}), "x", -1, IDCANCEL,
     "x", DialogIcon::Warning, {"&No", "Cancel"}, -1, 0, mrCancel},
    {"All gives its result", mtConfirmation, Buttons({mbYes, mbAll, mbNoToAll}), "x", -1, mrNoToAll,
     "x", DialogIcon::Question, {"&Yes", "&All", "N&o to All"}, 0, 0, mrNoToAll},
};

TEST(MessageDialog, ShowsTypeButtonsAndDefault) {
  // The hook is saved here and put back after the loop, so later tests see the title they had
  // before.
  std::string (*savedTitle)() = MessageDialogAppTitle;
  MessageDialogAppTitle = TestAppTitle;
  for (const DialogCase& c : kDialogCases) {
    SCOPED_TRACE(c.name);
    // Each case expects exactly one dialog. PressDefault presses whichever button is the default,
    // so the result shows which button that was.
    DialogAnswerer answerer({c.press});
    int32_t result = MessageDialog("The message.", c.type, c.buttons, c.caption, c.defaultIndex, 0);
    ASSERT_EQ(answerer.Dialogs().size(), 1u);
    const DialogRecord& shown = answerer.Dialogs()[0];
    EXPECT_EQ(shown.Caption, c.shownCaption);
    EXPECT_EQ(shown.Text, "The message.");
    EXPECT_EQ(shown.Icon, c.icon);
    EXPECT_EQ(CaptionsOf(shown), c.captions);
    // A result of -2 would mean two buttons carry the flag, which no row expects.
    EXPECT_EQ(OnlyButton(shown, &DialogButton::Default), c.defaultAt);
    EXPECT_EQ(OnlyButton(shown, &DialogButton::Focused), c.focusAt);
    EXPECT_EQ(result, c.result);
  }
  MessageDialogAppTitle = savedTitle;
}

// Keys and clicks posted while the dialog is up, handled by its own message loop in order.
enum Action { Escape, Enter, Close, ClickHelp, ClickIgnore };

// Escape and Enter go as key presses to the focused control, and Close goes to the dialog window.
// The clicks find their button by its control id, so the Help and Ignore buttons must carry IDHELP
// and IDIGNORE.
void Post(HWND dialog, Action action) {
  switch (action) {
    case Escape: PostMessageA(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0); break;
    case Enter: PostMessageA(GetFocus(), WM_KEYDOWN, VK_RETURN, 0); break;
    case Close: PostMessageA(dialog, WM_CLOSE, 0, 0); break;
    case ClickHelp: PostMessageA(GetDlgItem(dialog, IDHELP), BM_CLICK, 0, 0); break;
    case ClickIgnore: PostMessageA(GetDlgItem(dialog, IDIGNORE), BM_CLICK, 0, 0); break;
  }
}

// One row gives the buttons, the default index, the actions posted while the dialog is up, and the
// result MessageDialog must return.
struct KeyCase {
  const char* name;
  TMsgDlgButtons buttons;
  int32_t defaultIndex;
  std::vector<Action> actions;
  int32_t result;
};

// Escape and the close box give Cancel, else No, else OK. With none of these three buttons, both
// do nothing, so the Abort/Retry/Ignore row needs its Ignore click to end. Help does not close the
// dialog, so its row follows it with Escape.
const KeyCase kKeyCases[] = {
    {"Escape presses Cancel", Buttons({mbYes, mbNo, mbCancel}), -1, {Escape}, mrCancel},
    {"Escape presses No without Cancel", Buttons({mbYes, mbNo}), -1, {Escape}, mrNo},
    {"Escape presses OK without Cancel and No", mbOKOnly, -1, {Escape}, mrOk},
    {"the close box acts as Escape", Buttons({mbOK, mbCancel}), -1, {Close}, mrCancel},
    {"Escape and close do nothing without Cancel, No and OK", Buttons({mbAbort, mbRetry, mbIgnore}),
     -1, {Escape, Close, ClickIgnore}, mrIgnore},
    {"Help leaves the dialog open", Buttons({mbOK, mbHelp}), -1, {ClickHelp, Escape}, mrOk},
    {"Enter presses the chosen default", Buttons({mbYes, mbNo, mbCancel}), 1, {Enter}, mrNo},
};

// PressNothing leaves all the answering to the posted actions. They are queued before the dialog's
// own loop reads them, so they run in the order listed.
TEST(MessageDialog, KeysAndCloseBox) {
  for (const KeyCase& c : kKeyCases) {
    SCOPED_TRACE(c.name);
    DialogAnswerer answerer({PressNothing});
    answerer.OnDialog = [&](HWND dialog) {
      for (Action action : c.actions) Post(dialog, action);
    };
    EXPECT_EQ(MessageDialog("Keys.", mtConfirmation, c.buttons, "", c.defaultIndex, 0), c.result);
    EXPECT_EQ(answerer.Dialogs().size(), 1u);
  }
}

// A handler that processes messages while the dialog is up, as a timer of the window below does,
// takes the dialog's keys from its loop: Enter among them still presses the default button.
TEST(MessageDialog, EnterInMessagesThatAHandlerProcessesPressesTheDefault) {
  DialogAnswerer answerer({PressNothing});
  // ProcessMessages inside the hook takes the Enter key before the dialog's loop can see it; the
  // dialog must still act on that key.
  answerer.OnDialog = [](HWND) {
    PostMessageA(GetFocus(), WM_KEYDOWN, VK_RETURN, 0);
    Application->ProcessMessages();
  };
  EXPECT_EQ(MessageDialog("Keys.", mtConfirmation, Buttons({mbYes, mbNo}), "", 1, 0), mrNo);
  ASSERT_EQ(answerer.Dialogs().size(), 1u);
  // ForcedClose is set when the answerer had to close the dialog itself because nothing else did.
  EXPECT_FALSE(answerer.Dialogs()[0].ForcedClose) << "Enter left the dialog open";
}

// A window class of the test's own, so the window is an ordinary top-level window.
HWND CreatePlainWindow() {
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "MessageDialogTestWindow";
  // The return value is not checked: a second call finds the class already registered, and
  // CreateWindowA still uses the class registered by the first call.
  RegisterClassA(&windowClass);
  return CreateWindowA("MessageDialogTestWindow", "Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10,
                       200, 100, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
}

// This thread has two windows, one of them active. While the dialog is up, both must be disabled
// and the active one must own the dialog; once it closes, both must be enabled again.
TEST(MessageDialog, DisablesTheThreadsWindowsWhileShown) {
  HWND active = CreatePlainWindow();
  HWND other = CreatePlainWindow();
  SetActiveWindow(active);
  bool activeEnabled = true, otherEnabled = true;
  HWND owner = nullptr;
  DialogAnswerer answerer;
  answerer.OnDialog = [&](HWND dialog) {
    activeEnabled = IsWindowEnabled(active);
    otherEnabled = IsWindowEnabled(other);
    owner = GetWindow(dialog, GW_OWNER);
  };
  MessageDialog("Modal.", mtInformation, mbOKOnly, "", -1, 0);
  EXPECT_FALSE(activeEnabled);
  EXPECT_FALSE(otherEnabled);
  EXPECT_EQ(owner, active);
  EXPECT_TRUE(IsWindowEnabled(active));
  EXPECT_TRUE(IsWindowEnabled(other));
  DestroyWindow(other);
  DestroyWindow(active);
}

// The text control is large enough for the text in its own font, the buttons lie below it
// inside the dialog, and the dialog is centred on the screen.
TEST(MessageDialog, SizedToTheTextAndCentred) {
  const std::string text = "A first line.\nA second, rather longer line of the message text.\n\tThird";
  RECT textRect = {}, needed = {}, client = {}, window = {};
  std::vector<RECT> buttons;
  DialogAnswerer answerer;
  answerer.OnDialog = [&](HWND dialog) {
    GetClientRect(dialog, &client);
    GetWindowRect(dialog, &window);
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      RECT r;
      GetWindowRect(child, &r);
      // Converts the child's screen rectangle into the dialog's client coordinates, so the buttons
      // can be compared with the client rectangle.
      MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
      char kind[16] = {};
      GetClassNameA(child, kind, sizeof kind);
      LONG style = GetWindowLongA(child, GWL_STYLE);
      if (!lstrcmpiA(kind, "Button")) {
        buttons.push_back(r);
      } else if ((style & SS_TYPEMASK) != SS_ICON) {
        textRect = r;
        HDC dc = GetDC(child);
        // Measures the text in the control's own font at the control's width, with word breaks,
        // expanded tabs and no prefix handling. This gives the height the text needs.
        HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(child, WM_GETFONT, 0, 0)));
        needed = {0, 0, r.right - r.left, 0};
        DrawTextA(dc, text.c_str(), -1, &needed, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
        SelectObject(dc, old);
        ReleaseDC(child, dc);
      }
    }
  };
  MessageDialog(text, mtWarning, Buttons({mbOK, mbCancel}), "", -1, 0);
  EXPECT_GT(needed.bottom, 0);
  EXPECT_LE(needed.right, textRect.right - textRect.left);
  EXPECT_LE(needed.bottom, textRect.bottom - textRect.top);
  // The control may be taller than its text, but no more than twice the needed height.
  EXPECT_GE(needed.bottom * 2, textRect.bottom - textRect.top) << "text area far taller than its text";
  ASSERT_EQ(buttons.size(), 2u);
  for (const RECT& b : buttons) {
    EXPECT_GE(b.top, textRect.bottom);
    EXPECT_GE(b.left, 0);
    EXPECT_LE(b.right, client.right);
    EXPECT_LE(b.bottom, client.bottom);
  }
  // The window's centre must lie within one pixel of the screen's centre, which allows for an odd
  // size being halved.
  EXPECT_NEAR((window.left + window.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
  EXPECT_NEAR((window.top + window.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);
}

// The answerer reads the system's message boxes (the standard error report uses one) as well.
TEST(DialogAnswerer, ReadsSystemMessageBoxes) {
  // The style bits choose the icon, the buttons and, with MB_DEFBUTTON2, the default. So
  // PressDefault on the Yes/No box returns IDNO.
  const struct {
    UINT style;
    int press;
    DialogIcon icon;
    std::vector<int> ids;
    int result;
  } kCases[] = {
      {MB_ICONERROR | MB_OK, PressDefault, DialogIcon::Error, {IDOK}, IDOK},
      {MB_ICONWARNING | MB_OKCANCEL, IDCANCEL, DialogIcon::Warning, {IDOK, IDCANCEL}, IDCANCEL},
      {MB_ICONINFORMATION | MB_OK, PressDefault, DialogIcon::Information, {IDOK}, IDOK},
      {MB_ICONQUESTION | MB_YESNO | MB_DEFBUTTON2, PressDefault, DialogIcon::Question, {IDYES, IDNO}, IDNO},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.result);
    DialogAnswerer answerer({c.press});
    EXPECT_EQ(MessageBoxA(nullptr, "Boom.", "Orvandel", c.style), c.result);
    ASSERT_EQ(answerer.Dialogs().size(), 1u);
    const DialogRecord& shown = answerer.Dialogs()[0];
    EXPECT_EQ(shown.Caption, "Orvandel");
    EXPECT_EQ(shown.Text, "Boom.");
    EXPECT_EQ(shown.Icon, c.icon);
    std::vector<int> ids;
    for (const DialogButton& button : shown.Buttons) ids.push_back(button.Id);
    EXPECT_EQ(ids, c.ids);
    // Pressed records the id of the button the answerer pressed, and it must match what
    // MessageBoxA returned.
    EXPECT_EQ(shown.Pressed, c.result);
  }
}

// It fails the test, without hanging, when an expected dialog never shows or never closes.
TEST(DialogAnswerer, ReportsMissingAndStuckDialogs) {
  // With no dialog shown, the 100 ms failure is reported from a thread timer of the answerer. The
  // loop therefore pumps this thread's messages until a windowless WM_TIMER arrives after 150 ms,
  // and dispatches that message before breaking so the check runs. The 10 s bound ends the loop if
  // no such tick comes.
  EXPECT_NONFATAL_FAILURE(
      {
        DialogAnswerer answerer({PressDefault}, 100);
        // Until the answerer's thread timer has ticked once its wait was over.
        const DWORD start = GetTickCount();
        MSG msg;
        while (GetTickCount() - start < 10000) {
          if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            Sleep(5);
            continue;
          }
          const bool tickAfterTheWait = msg.message == WM_TIMER && !msg.hwnd && GetTickCount() - start > 150;
          DispatchMessageA(&msg);
          if (tickAfterTheWait) break;
        }
      },
      "no dialog appeared within 100 ms");
  // Nothing waits here: the answerer is destroyed at once and reports the two dialogs it never
  // saw.
  EXPECT_NONFATAL_FAILURE({ DialogAnswerer answerer({PressDefault, PressDefault}); },
                          "expected 2 dialog(s), 0 appeared");
  int32_t result = -1;
  bool forced = false;
  // With PressNothing and no Cancel, No or OK, nothing ends the dialog. The answerer closes it
  // itself, marks ForcedClose and reports the failure, and MessageDialog then returns 0.
  EXPECT_NONFATAL_FAILURE(
      {
        DialogAnswerer answerer({PressNothing});
        result = MessageDialog("Stuck.", mtError, Buttons({mbAbort, mbRetry, mbIgnore}), "", -1, 0);
        forced = answerer.Dialogs().size() == 1 && answerer.Dialogs()[0].ForcedClose;
      },
      "stayed open after its answer; closed it");
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(forced);
}

// Run only as the child process of the test below.
TEST(MessageDialogChild, DISABLED_ShowsErrorForParent) {
  EXPECT_EQ(MessageDialog("Shown by another process.", mtError, mbOKOnly, "Orvandel", -1, 0), mrOk);
}

TEST(DialogAnswerer, AnswersDialogOfAnotherProcess) {
  char self[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  // The disabled-tests flag is needed because the DISABLED_ prefix keeps the child test out of
  // ordinary runs, and the filter selects only that test.
  std::string command = std::string("\"") + self +
                        "\" --gtest_also_run_disabled_tests --gtest_filter=MessageDialogChild.*";
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  ASSERT_TRUE(CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                             &startup, &process));
  // Answers the dialog by the child's process id and returns what it read. An empty optional means
  // no dialog was seen from that process.
  std::optional<DialogRecord> shown = AnswerProcessDialog(process.dwProcessId);
  DWORD exitCode = 1;
  // Waits up to 10 s and then terminates the child with code 3, so a stuck child shows up as a
  // non-zero exit code rather than a hang.
  if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 3);
  GetExitCodeProcess(process.hProcess, &exitCode);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  ASSERT_TRUE(shown.has_value());
  EXPECT_EQ(shown->Caption, "Orvandel");
  EXPECT_EQ(shown->Text, "Shown by another process.");
  EXPECT_EQ(shown->Icon, DialogIcon::Error);
  ASSERT_EQ(shown->Buttons.size(), 1u);
  EXPECT_EQ(shown->Buttons[0].Caption, "OK");
  EXPECT_TRUE(shown->Buttons[0].Default);
  EXPECT_TRUE(shown->Buttons[0].Focused);
  EXPECT_EQ(shown->Pressed, IDOK);
  EXPECT_FALSE(shown->ForcedClose);
  EXPECT_EQ(exitCode, 0u) << "the child's dialog did not return OK";
}

}  // namespace
