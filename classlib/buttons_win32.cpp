// TButton: a subclassed BUTTON child window that raises the control's key, focus and mouse events.
#include <windows.h>
#include <windowsx.h>

#include <iterator>
#include <map>
#include <unordered_map>

#include "StdCtrls.h"
#include "shift_state.h"
#include "window_barrier.h"

namespace {

// Control ids run from 100 up and wrap, so that none is IDOK or IDCANCEL: the dialog keys
// send those ids to the form for the focused button. The form finds buttons by window.
int NextButtonId() {
  static int next = 100;
  const int id = next;
  next = next >= 0xFFFF ? 100 : next + 1;
  return id;
}

WNDPROC SystemButtonProc() {
  static WNDPROC proc = nullptr;
  if (!proc) {
    WNDCLASSA wc = {};
    GetClassInfoA(nullptr, "BUTTON", &wc);
    proc = wc.lpfnWndProc;
  }
  return proc;
}

// The buttons by their windows. A window property would do, but reading one is a round trip
// to the window system, and the button is looked up on every message of its window. Never
// destroyed, as buttons may outlive statics.
std::unordered_map<HWND, TButton*>& ButtonWindows() {
  static auto* windows = new std::unordered_map<HWND, TButton*>;
  return *windows;
}

TButton* ButtonOf(HWND hwnd) {
  const auto& windows = ButtonWindows();
  const auto found = windows.find(hwnd);
  return found == windows.end() ? nullptr : found->second;
}

LPCSTR CursorName(TCursor cursor) { return cursor == crHandPoint ? IDC_HAND : IDC_SIZEALL; }

// Runs ahead of the system's button procedure. A handler may free nothing of the button
// (the caller's rule), so the button is looked up again after each one.
LRESULT ButtonMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  TButton* button = ButtonOf(hwnd);
  if (!button) return CallWindowProcA(SystemButtonProc(), hwnd, message, wParam, lParam);
  switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (button->OnKeyDown) {
        uint16_t key = static_cast<uint16_t>(wParam);
        DispatchGuarded([&] { button->OnKeyDown(button, key, KeyShiftState()); });
        if (key == 0) return 0;
        wParam = key;
      }
      break;
    case WM_CHAR:
      if (button->OnKeyPress) {
        char key = static_cast<char>(wParam);
        DispatchGuarded([&] { button->OnKeyPress(button, key); });
        if (key == 0) return 0;
        wParam = static_cast<unsigned char>(key);
      }
      break;
    case WM_SETFOCUS: {
      const LRESULT result = CallWindowProcA(SystemButtonProc(), hwnd, message, wParam, lParam);
      button = ButtonOf(hwnd);
      const bool entered = button && (!button->Parent() || button->Parent()->ChildFocused(button));
      if (entered && button->OnEnter) DispatchGuarded([button] { button->OnEnter(button); });
      return result;
    }
    case WM_MOUSEMOVE:
      if (button->OnMouseMove) {
        const TShiftState shift = MouseShiftState(wParam);
        DispatchGuarded([&] { button->OnMouseMove(button, shift, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); });
      }
      break;
    case WM_SETCURSOR:
      if (reinterpret_cast<HWND>(wParam) == hwnd && LOWORD(lParam) == HTCLIENT && button->Cursor != crDefault) {
        SetCursor(LoadCursorA(nullptr, CursorName(button->Cursor)));
        return TRUE;
      }
      break;
    case WM_NCDESTROY:
      ButtonWindows().erase(hwnd);
      button->WindowDestroyed();
      break;
    default:
      break;
  }
  return CallWindowProcA(SystemButtonProc(), hwnd, message, wParam, lParam);
}

LRESULT CALLBACK ButtonWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return GuardedMessage(hwnd, message, [&] { return ButtonMessage(hwnd, message, wParam, lParam); });
}

}  // namespace

TButton* TButton::FromWindow(void* window) { return window ? ButtonOf(static_cast<HWND>(window)) : nullptr; }

uint64_t TButton::buttonsMade_ = 0;

namespace {
// Every button alive, in the order they were made: a new window finds its place among its
// siblings' from here without looking at every control of its parent. Never destroyed, as
// buttons may outlive statics.
std::map<uint64_t, TButton*>& ButtonsByCreation() {
  static auto* buttons = new std::map<uint64_t, TButton*>;
  return *buttons;
}
}  // namespace

TButton::TButton(TComponent* owner) : TWinControl(owner), creationOrder_(++buttonsMade_) {
  ButtonsByCreation().emplace(creationOrder_, this);
}

TButton::~TButton() {
  DestroyButtonWindow();
  ButtonsByCreation().erase(creationOrder_);
}

void TButton::SetParent(TWinControl* parent) {
  if (parent == Parent()) return;
  DestroyButtonWindow();
  TWinControl::SetParent(parent);
  CreateButtonWindow();
}

void TButton::SetVisible(bool visible) {
  TWinControl::SetVisible(visible);
  if (visible) CreateButtonWindow();
}

void TButton::ParentWindowReady() { CreateButtonWindow(); }

// A hidden button can take neither the focus nor a key, so it needs no window yet. Creating it
// at its place in the creation order keeps the tab order the order the buttons were made in.
void TButton::CreateButtonWindow() {
  if (handle_ || !Visible() || !Parent() || !Parent()->HandleAllocated()) return;
  if (Parent()->HoldsChildWindows()) {
    Parent()->ChildWindowHeld();
    return;
  }
  DWORD style = WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON;
  if (TabStop) style |= WS_TABSTOP;
  if (!Enabled()) style |= WS_DISABLED;
  HWND hwnd = CreateWindowExA(0, "BUTTON", Caption().c_str(), style, Left(), Top(), Width(), Height(),
                              static_cast<HWND>(Parent()->Handle()),
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(NextButtonId())),
                              GetModuleHandleA(nullptr), nullptr);
  if (!hwnd) throw EOutOfResources("Error creating window");
  handle_ = hwnd;
  ButtonWindows()[hwnd] = this;
  SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ButtonWindowProc));
  SendMessageA(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(Font.Handle()), FALSE);
  // A child window is made below its siblings, which stack in the order their buttons were
  // made: it already lies right below the button made before it unless a button made after
  // it has its window. Only then is its place looked up and, when wrong, mended.
  bool laterHasWindow = false;
  HWND before = static_cast<HWND>(WindowBefore(laterHasWindow));
  if (laterHasWindow && (!before || GetWindow(hwnd, GW_HWNDPREV) != before))
    SetWindowPos(hwnd, before ? before : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void* TButton::WindowBefore(bool& laterHasWindow) const {
  const auto& buttons = ButtonsByCreation();
  const auto self = buttons.find(creationOrder_);
  const auto sibling = [this](const TButton* button) { return button->handle_ && button->Parent() == Parent(); };
  laterHasWindow = false;
  for (auto it = std::next(self); it != buttons.end() && !laterHasWindow; ++it) laterHasWindow = sibling(it->second);
  for (auto it = self; it != buttons.begin();) {
    --it;
    if (sibling(it->second)) return it->second->handle_;
  }
  return nullptr;
}

void TButton::DestroyButtonWindow() {
  if (!handle_) return;
  HWND hwnd = static_cast<HWND>(handle_);
  handle_ = nullptr;
  ButtonWindows().erase(hwnd);
  DestroyWindow(hwnd);
}

// A hidden window is drawn whole when it is shown.
void TButton::Invalidate() {
  if (handle_ && Visible()) InvalidateRect(static_cast<HWND>(handle_), nullptr, TRUE);
}

void TButton::CaptionChanged() {
  if (handle_) SetWindowTextA(static_cast<HWND>(handle_), Caption().c_str());
}

void TButton::FontApplied() {
  if (handle_) SendMessageA(static_cast<HWND>(handle_), WM_SETFONT, reinterpret_cast<WPARAM>(Font.Handle()), TRUE);
}

void TButton::Click() {
  if (OnClick) DispatchGuarded([this] { OnClick(this); });
}
