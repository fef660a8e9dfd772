// The standard message dialog, built as an in-memory dialog template and run by the system's
// dialog manager (class #32770), so keyboard handling is the platform's own.
#include "Dialogs.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <exception>

#include "SysUtils.h"
#include "menu_loops.h"

namespace {

// The running program's file name without folder or extension, e.g. C:\Apps\tool.exe gives tool;
// the default title of a custom dialog.
std::string ProgramBaseName() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string name = path;
  size_t slash = name.find_last_of("\\:/");
  if (slash != std::string::npos) name.erase(0, slash + 1);
  size_t dot = name.rfind('.');
  if (dot != std::string::npos) name.erase(dot);
  return name;
}

// One button: its label, where & marks the access key, the result that pressing it ends the dialog
// with, and its control id.
struct ButtonInfo {
  const char* caption;
  TModalResult result;
  int32_t id;
};

// Indexed by TMsgDlgBtn.
const ButtonInfo kButtons[] = {
    {"&Yes", mrYes, mrYes},       {"&No", mrNo, mrNo},
    {"OK", mrOk, mrOk},           {"Cancel", mrCancel, mrCancel},
    {"&Abort", mrAbort, mrAbort}, {"&Retry", mrRetry, mrRetry},
    {"&Ignore", mrIgnore, mrIgnore}, {"&All", mrAll, mrAll},
    {"N&o to All", mrNoToAll, mrNoToAll}, {"Yes to &All", mrYesToAll, mrYesToAll},
    {"&Help", mrNone, IDHELP},
};

// Indexed by TMsgDlgType for the types with a fixed title; mtCustom takes the program's name
// instead.
const char* const kCaptions[] = {"Warning", "Error", "Information", "Confirm"};

// nullptr means the type has no icon, and the dialog then gets no icon control.
LPCSTR IconOf(TMsgDlgType type) {
  switch (type) {
    case mtWarning: return IDI_EXCLAMATION;
    case mtError: return IDI_HAND;
    case mtInformation: return IDI_ASTERISK;
    case mtConfirmation: return IDI_QUESTION;
    default: return nullptr;
  }
}

// Ids of the icon and the text; each button uses its modal result, or IDHELP, as its id.
constexpr int32_t kIconId = 20;
constexpr int32_t kTextId = 0xFFFF;

// Builds a DLGTEMPLATE with one item per control; texts, sizes and positions are set when the
// dialog initialises, where its font can be measured.
class DialogTemplate {
public:
  // Layout: header, then menu, class and title words, point size and face name, then one item per
  // control.
  DialogTemplate(const TMessageForm& form, const NONCLIENTMETRICSW& metrics) {
    DLGTEMPLATE head = {};
    head.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    // cdit must equal the number of items appended below, one per entry of Controls.
    head.cdit = static_cast<WORD>(form.Controls.size());
    Append(&head, sizeof head);
    AppendWord(0);  // no menu
    AppendWord(0);  // the standard dialog class
    AppendWord(0);  // no title yet
    // The system's message font, as message boxes use it.
    const WCHAR* face = metrics.lfMessageFont.lfFaceName;
    // 8 points is kept only with the fallback face.
    int pointSize = 8;
    if (face[0]) {
      HDC screen = GetDC(nullptr);
      // The font's height in pixels becomes points at the screen's resolution, e.g. lfHeight -16
      // at 96 dpi gives 12.
      pointSize = MulDiv(std::abs(metrics.lfMessageFont.lfHeight), 72, GetDeviceCaps(screen, LOGPIXELSY));
      ReleaseDC(nullptr, screen);
    } else {
      face = L"MS Shell Dlg";
    }
    // At least 1 point, so a font of zero height still gives a usable size.
    AppendWord(static_cast<WORD>(std::max(pointSize, 1)));
    // The face name is written with its terminating null.
    Append(face, (lstrlenW(face) + 1) * sizeof(WCHAR));
    for (const TDialogControl& control : form.Controls) AppendItem(control);
  }
  const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(bytes_.data()); }

private:
  void Append(const void* data, size_t size) {
    const BYTE* p = static_cast<const BYTE*>(data);
    bytes_.insert(bytes_.end(), p, p + size);
  }
  void AppendWord(WORD value) { Append(&value, sizeof value); }
  void AppendItem(const TDialogControl& control) {
    while (bytes_.size() % 4) bytes_.push_back(0);
    DLGITEMTEMPLATE item = {};
    item.style = WS_CHILD | WS_VISIBLE;
    WORD atom = 0x0082;  // STATIC
    switch (control.Kind) {
      case dckIcon: item.style |= SS_ICON; break;
      case dckText: item.style |= SS_LEFT | SS_NOPREFIX; break;
      case dckPushButton:
        item.style |= WS_TABSTOP | (control.Default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        atom = 0x0080;  // BUTTON
        break;
    }
    // The id is cut to 16 bits, the width the template and WM_COMMAND give it.
    item.id = static_cast<WORD>(control.Id);
    Append(&item, sizeof item);
    // 0xFFFF followed by an atom names a predefined class instead of a class string.
    AppendWord(0xFFFF);
    AppendWord(atom);
    AppendWord(0);  // no title yet
    AppendWord(0);  // no creation data
  }

  // Get() points into these bytes, so the template must outlive the dialog call.
  std::vector<BYTE> bytes_;
};

// Disables the thread's enabled visible top-level windows for the life of a modal dialog.
class ThreadWindowsDisabled {
public:
  // keep is the dialog's owner, which the dialog manager disables itself; the thread's other
  // enabled, visible windows are disabled here.
  explicit ThreadWindowsDisabled(HWND keep) : keep_(keep) {
    EnumThreadWindows(GetCurrentThreadId(), Collect, reinterpret_cast<LPARAM>(this));
    // When collecting fails, the error is raised before any window is disabled.
    if (error_) std::rethrow_exception(error_);
    for (HWND window : windows_) EnableWindow(window, FALSE);
  }
  ~ThreadWindowsDisabled() {
    // Only the windows disabled here are enabled again; one destroyed during the dialog is
    // skipped.
    for (HWND window : windows_)
      if (IsWindow(window)) EnableWindow(window, TRUE);
  }
  ThreadWindowsDisabled(const ThreadWindowsDisabled&) = delete;
  ThreadWindowsDisabled& operator=(const ThreadWindowsDisabled&) = delete;

private:
  // No error may cross the system's enumeration: it stops, and the error is raised after it.
  static BOOL CALLBACK Collect(HWND window, LPARAM self) {
    auto* me = reinterpret_cast<ThreadWindowsDisabled*>(self);
    try {
      if (window != me->keep_ && IsWindowVisible(window) && IsWindowEnabled(window))
        me->windows_.push_back(window);
      return TRUE;
    } catch (...) {
      me->error_ = std::current_exception();
      return FALSE;
    }
  }
  HWND keep_;
  std::vector<HWND> windows_;
  std::exception_ptr error_;
};

// Passed as the dialog's creation parameter and kept in DWLP_USER; error carries an exception out
// of the dialog procedure to ShowModal.
struct DialogState {
  TMessageForm* form;
  std::exception_ptr error;
};

// Sizes the controls to the text in the dialog's font and centres the dialog on the screen.
void Arrange(HWND dialog, const TMessageForm& form) {
  // The font that DS_SETFONT gave the dialog, so the sizes match what the controls show.
  HFONT font = reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0));
  HDC dc = GetDC(dialog);
  HGDIOBJ oldFont = SelectObject(dc, font);
  TEXTMETRICA metrics = {};
  GetTextMetricsA(dc, &metrics);
  SIZE letters = {};
  const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  GetTextExtentPoint32A(dc, kAlphabet, 52, &letters);
  // The 52 letters' width over 26 is twice the average; adding 1 and halving rounds it, e.g. 364
  // gives (14 + 1) / 2 = 7.
  int unitX = (letters.cx / 26 + 1) / 2;  // average character width, rounded
  int unitY = metrics.tmHeight;
  // Dialog units: 4 per average character width and 8 per character height, e.g. dx(8) with unitX
  // 7 gives 14 pixels.
  auto dx = [&](int units) { return MulDiv(units, unitX, 4); };
  auto dy = [&](int units) { return MulDiv(units, unitY, 8); };

  const int marginX = dx(8), marginY = dy(8), gap = dx(8), buttonGap = dx(4);
  const int buttonHeight = dy(14);
  int iconSize = GetSystemMetrics(SM_CXICON);
  bool hasIcon = false;
  std::string text;
  // All buttons share one width: 50 dialog units, or more so that the widest caption fits with 4
  // units on each side.
  int buttonWidth = dx(50), buttonCount = 0;
  for (const TDialogControl& control : form.Controls) {
    if (control.Kind == dckIcon) hasIcon = true;
    if (control.Kind == dckText) text = control.Caption;
    if (control.Kind == dckPushButton) {
      RECT r = {0, 0, 0, 0};
      // DT_CALCRECT only measures, setting r.right to the caption's width.
      DrawTextA(dc, control.Caption.c_str(), -1, &r, DT_CALCRECT | DT_SINGLELINE);
      buttonWidth = std::max<int>(buttonWidth, r.right + 2 * dx(4));
      ++buttonCount;
    }
  }
  // The text wraps at half the screen's width; DT_CALCRECT sets the right and bottom to the size
  // it needs.
  RECT textRect = {0, 0, GetSystemMetrics(SM_CXSCREEN) / 2, 0};
  DrawTextA(dc, text.c_str(), -1, &textRect, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
  SelectObject(dc, oldFont);
  ReleaseDC(dialog, dc);

  int iconWidth = hasIcon ? iconSize + gap : 0;
  int bodyHeight = std::max<int>(textRect.bottom, hasIcon ? iconSize : 0);
  int buttonsWidth = buttonCount * buttonWidth + std::max(buttonCount - 1, 0) * buttonGap;
  // The client width is the wider of icon plus text and the button row, with a margin on each
  // side.
  int clientWidth = std::max<int>(iconWidth + textRect.right, buttonsWidth) + 2 * marginX;
  // Without buttons, the gap and the button row are left out.
  int clientHeight = marginY + bodyHeight + (buttonCount ? dy(10) + buttonHeight : 0) + marginY;

  // The button row is centred under the body.
  int buttonX = (clientWidth - buttonsWidth) / 2;
  int buttonY = marginY + bodyHeight + dy(10);
  // Children come in template order, so each child matches the next entry of Controls.
  HWND child = GetWindow(dialog, GW_CHILD);
  for (const TDialogControl& control : form.Controls) {
    if (!child) break;
    switch (control.Kind) {
      case dckIcon:
        // The icon and the text are each centred vertically within the body's height.
        MoveWindow(child, marginX, marginY + (bodyHeight - iconSize) / 2, iconSize, iconSize, FALSE);
        break;
      case dckText:
        MoveWindow(child, marginX + iconWidth, marginY + (bodyHeight - textRect.bottom) / 2,
                   textRect.right, textRect.bottom, FALSE);
        break;
      case dckPushButton:
        MoveWindow(child, buttonX, buttonY, buttonWidth, buttonHeight, FALSE);
        buttonX += buttonWidth + buttonGap;
        break;
    }
    child = GetWindow(child, GW_HWNDNEXT);
  }

  // The client size grows by the frame and caption, then the dialog is centred on the primary
  // screen.
  RECT frame = {0, 0, clientWidth, clientHeight};
  AdjustWindowRectEx(&frame, GetWindowLongA(dialog, GWL_STYLE), FALSE, GetWindowLongA(dialog, GWL_EXSTYLE));
  int width = frame.right - frame.left, height = frame.bottom - frame.top;
  SetWindowPos(dialog, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
               (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Texts, icon, layout and the focus; returns what WM_INITDIALOG returns.
BOOL Initialise(HWND dialog, TMessageForm& form) {
  // The template holds no texts, so the title and each control's text are set here.
  SetWindowTextA(dialog, form.Caption.c_str());
  SetWindowContextHelpId(dialog, static_cast<DWORD>(form.HelpContext));
  HWND child = GetWindow(dialog, GW_CHILD);
  HWND focus = nullptr;
  int32_t defaultId = 0;
  for (size_t i = 0; i < form.Controls.size() && child; ++i) {
    const TDialogControl& control = form.Controls[i];
    // LoadIcon with no module gives the shared system icon for the type.
    if (control.Kind == dckIcon)
      SendMessageA(child, STM_SETICON, reinterpret_cast<WPARAM>(LoadIconA(nullptr, IconOf(form.DlgType))), 0);
    else
      SetWindowTextA(child, control.Caption.c_str());
    if (control.Kind == dckPushButton && control.Default) defaultId = control.Id;
    // ActiveControl is an index into Controls; the child at that index gets the focus.
    if (static_cast<int>(i) == form.ActiveControl) focus = child;
    child = GetWindow(child, GW_HWNDNEXT);
  }
  // DM_SETDEFID makes Enter press the default button.
  if (defaultId) SendMessageA(dialog, DM_SETDEFID, defaultId, 0);
  Arrange(dialog, form);
  // TRUE leaves the focus to the dialog manager; FALSE keeps the one set here.
  if (!focus) return TRUE;  // the first push-button gets the focus
  SetFocus(focus);
  return FALSE;
}

// What the dialog does on a command: a push-button ends it with its result; Escape and the
// close box (IDCANCEL without a Cancel button) press the Escape button when there is one.
void Command(HWND dialog, TMessageForm& form, int id) {
  const TDialogControl* pressed = nullptr;
  for (const TDialogControl& control : form.Controls)
    if (control.Kind == dckPushButton && control.Id == id) pressed = &control;
  if (!pressed && id == IDCANCEL)
    for (const TDialogControl& control : form.Controls)
      if (control.Kind == dckPushButton && control.Cancel) pressed = &control;
  // A button whose result is mrNone, the Help button here, leaves the dialog open.
  if (pressed && pressed->ModalResult != mrNone) EndDialog(dialog, pressed->ModalResult);
}

INT_PTR CALLBACK MessageDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // DWLP_USER holds the state once WM_INITDIALOG has stored it.
  auto* state = reinterpret_cast<DialogState*>(GetWindowLongPtrA(dialog, DWLP_USER));
  if (message == WM_INITDIALOG) {
    state = reinterpret_cast<DialogState*>(lParam);
    SetWindowLongPtrA(dialog, DWLP_USER, lParam);
  }
  // Messages that come before WM_INITDIALOG get the default handling.
  if (!state) return FALSE;
  try {
    NoteMenuLoopMessage(dialog, message);
    switch (message) {
      case WM_INITDIALOG: return Initialise(dialog, *state->form);
      case WM_COMMAND:
        // Enter and Escape arrive with notification code 0, which equals BN_CLICKED, so they take
        // this path too.
        if (HIWORD(wParam) == BN_CLICKED) Command(dialog, *state->form, LOWORD(wParam));
        return TRUE;
      case WM_CLOSE: Command(dialog, *state->form, IDCANCEL); return TRUE;
    }
  } catch (...) {
    // No exception may cross the system's dialog code: end the dialog and rethrow afterwards.
    state->error = std::current_exception();
    // The dialog ends with mrNone; ShowModal raises the error before it looks at the result.
    EndDialog(dialog, mrNone);
  }
  return FALSE;
}

}  // namespace

// Can be replaced to give custom dialogs another title.
std::string (*MessageDialogAppTitle)() = ProgramBaseName;

std::unique_ptr<TMessageForm> CreateMessageDialog(const std::string& text, TMsgDlgType type,
                                                  TMsgDlgButtons buttons) {
  auto form = std::make_unique<TMessageForm>();
  form->DlgType = type;
  // mtCustom asks MessageDialogAppTitle each time a dialog is made.
  form->Caption = type == mtCustom ? MessageDialogAppTitle() : kCaptions[type];
  // Controls go in the order icon, text, buttons, which the template and the layout follow.
  if (IconOf(type)) form->Controls.push_back({dckIcon, "", kIconId});
  form->Controls.push_back({dckText, text, kTextId});
  auto has = [&](TMsgDlgBtn button) { return (buttons & MsgDlgButton(button)) != 0; };
  // The default is OK, else Yes, else Retry; when Retry is not shown either, no button is the
  // default.
  TMsgDlgBtn defaultButton = has(mbOK) ? mbOK : has(mbYes) ? mbYes : mbRetry;
  // Escape goes to Cancel, else No, else OK; when none of these is shown, no button is the cancel
  // one.
  TMsgDlgBtn cancelButton = has(mbCancel) ? mbCancel : has(mbNo) ? mbNo : mbOK;
  // Buttons are added in TMsgDlgBtn order from mbYes to mbHelp, which is also kButtons' index.
  for (int b = mbYes; b <= mbHelp; ++b) {
    auto button = static_cast<TMsgDlgBtn>(b);
    if (!has(button)) continue;
    const ButtonInfo& info = kButtons[b];
    TDialogControl control{dckPushButton, info.caption, info.id, info.result};
    control.Default = button == defaultButton;
    control.Cancel = button == cancelButton;
    // The default button's index in Controls, taken before it is added, becomes the focused
    // control.
    if (control.Default) form->ActiveControl = static_cast<int>(form->Controls.size());
    form->Controls.push_back(control);
  }
  return form;
}

TModalResult TMessageForm::ShowModal() {
  NONCLIENTMETRICSW metrics = {};
  metrics.cbSize = sizeof metrics;
  // The system's message font becomes the dialog's font, as in the system's own message boxes.
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  DialogTemplate dialogTemplate(*this, metrics);
  // The active window, if any, owns the dialog; the guard below disables the thread's other
  // windows.
  HWND owner = GetActiveWindow();
  DialogState state{this, nullptr};
  INT_PTR result;
  {
    ThreadWindowsDisabled disabled(owner);
    result = DialogBoxIndirectParamA(GetModuleHandleA(nullptr), dialogTemplate.Get(), owner,
                                     MessageDialogProc, reinterpret_cast<LPARAM>(&state));
  }
  // An error from the dialog procedure comes first; the result is then mrNone.
  if (state.error) std::rethrow_exception(state.error);
  // -1 means the dialog could not be created.
  if (result == -1) throw EOutOfResources("Out of system resources");
  return static_cast<TModalResult>(result);
}
