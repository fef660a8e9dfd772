// The application object with its message loop, and the standard error report that every
// guarded event dispatch hands its error to.
#include <windows.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Dialogs.h"
#include "Forms.h"
#include "dialog_box.h"
#include "form_window.h"
#include "menu_loops.h"

TApplication* Application = nullptr;

namespace {
TApplication theApplication;
}  // namespace

void DispatchGuarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (...) {
    ReportCurrentError();
  }
}

void ReportCurrentError() noexcept {
  if (!Application || !std::current_exception()) return;
  try {
    throw;
  } catch (const std::exception& error) {
    Application->HandleException(error);
  } catch (...) {
    Application->HandleUnknownException();
  }
}

namespace {
// The custom message dialog's caption.
std::string ApplicationTitle() { return Application ? Application->Title : std::string(); }
}  // namespace

TApplication::TApplication() : TComponent(nullptr) {
  Application = this;
  MessageDialogAppTitle = ApplicationTitle;
}

TApplication::~TApplication() { Application = nullptr; }

void TApplication::AddForm(TForm* form) {
  if (!mainForm_) SetMainForm(form);
  if (form->Visible() && form->HandleAllocated()) ShowWindow(static_cast<HWND>(form->Handle()), SW_SHOW);
}

void TApplication::FormWindowCreated(TForm* form) {
  if (creatingMainForm_ && !mainForm_) SetMainForm(form);
}

void TApplication::SetMainForm(TForm* form) {
  mainForm_ = form;
  IconChanged();
}

namespace {
// Gives a key message to the dialog manager of the window it is for. A key for a dialog box (a
// message dialog, whose own loop waits below the handler that processes messages now) goes to
// that box's dialog manager as the box's own loop would give it: Enter presses its default
// button. A key for a form's window or its push-buttons goes to the form's dialog manager, which
// handles Tab, the arrows, Enter and the "&" accelerators as in a dialog; there Enter with
// Shift, Ctrl or Alt held stays a key for the focused control.
bool IsDialogKey(MSG& msg) {
  if (msg.message < WM_KEYFIRST || msg.message > WM_KEYLAST) return false;
  HWND root = GetAncestor(msg.hwnd, GA_ROOT);
  if (root && IsDialogBox(root)) return IsDialogMessageA(root, &msg);
  if (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN &&
      (GetKeyState(VK_SHIFT) < 0 || GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0))
    return false;
  if (msg.message == WM_CHAR && (msg.wParam == '\r' || msg.wParam == '\n')) return false;
  return root && GetPropA(root, kFormProperty) && IsDialogMessageA(root, &msg);
}

// Takes the next message and hands it on: a key for a dialog box or a form to its dialog
// manager, anything else but WM_QUIT to its window. While a menu's own loop runs below (a popup
// menu, or the system menu of a form or a message box), only a message that is not input: that
// loop takes the pointer's and the keyboard's messages from the queue itself, and a click or a
// key that comes while a timer's handler processes messages is the menu's. False when no message
// waits.
bool HandleNextMessage(MSG& msg) {
  const UINT notInput = MenuLoopRuns() ? PM_QS_POSTMESSAGE | PM_QS_PAINT | PM_QS_SENDMESSAGE : 0;
  if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE | notInput)) return false;
  if (msg.message == WM_QUIT || IsDialogKey(msg)) return true;
  TranslateMessage(&msg);
  DispatchMessageA(&msg);
  return true;
}
}  // namespace

bool TApplication::ProcessMessage() {
  MSG msg;
  if (!HandleNextMessage(msg)) return false;
  if (msg.message == WM_QUIT) terminated_ = true;
  return true;
}

// A timer whose handler takes longer than its interval is due again whenever the handler
// returns, so the queue is never empty: the second tick of one timer ends the call.
void TApplication::ProcessMessages() {
  std::vector<std::pair<HWND, WPARAM>> ticked;
  MSG msg;
  while (HandleNextMessage(msg)) {
    if (msg.message == WM_QUIT) terminated_ = true;
    if (msg.message != WM_TIMER) continue;
    const std::pair<HWND, WPARAM> timer(msg.hwnd, msg.wParam);
    if (std::find(ticked.begin(), ticked.end(), timer) != ticked.end()) return;
    ticked.push_back(timer);
  }
}

void TApplication::DoIdle() {
  FreeReleasedForms();
  if (OnIdle) DispatchGuarded(OnIdle);
}

void TApplication::Run() {
  while (!terminated_) {
    if (!ProcessMessage() && !terminated_) {
      DoIdle();
      if (!terminated_) WaitMessage();
    }
  }
  FreeForms();
}

void TApplication::Terminate() {
  if (terminated_) return;
  terminated_ = true;
  PostQuitMessage(0);
}

namespace {
// The report is the system's message box, whose window procedure is not ours: the guard notes
// the loops of its system menu as our windows' procedures note theirs.
void ShowErrorReport(const TForm* mainForm, const char* text, const std::string& title) {
  HWND owner = mainForm && mainForm->HandleAllocated() ? static_cast<HWND>(mainForm->Handle()) : nullptr;
  NextDialogBoxMenuLoopsNoted menuLoopsNoted;
  MessageBoxA(owner, text, title.c_str(), MB_ICONERROR | MB_OK);
}
}  // namespace

void TApplication::HandleException(const std::exception& error) { ShowErrorReport(mainForm_, error.what(), Title); }

void TApplication::HandleUnknownException() { ShowErrorReport(mainForm_, "Unknown error", Title); }

void TApplication::IconChanged() {
  if (!mainForm_ || !mainForm_->HandleAllocated() || Icon.Empty()) return;
  HWND hwnd = static_cast<HWND>(mainForm_->Handle());
  SendMessageA(hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(Icon.Handle()));
  SendMessageA(hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(Icon.Handle()));
}
