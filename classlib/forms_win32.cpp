// Forms as Windows top-level windows, and the application object with its message loop.
#include <windows.h>
#include <windowsx.h>

#include "Dialogs.h"
#include "Forms.h"
#include "Menus.h"

TApplication* Application = nullptr;

namespace {

TApplication theApplication;

LRESULT CALLBACK FormWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    static_cast<TForm*>(create->lpCreateParams)->AttachHandle(hwnd);
  }
  auto* form = reinterpret_cast<TForm*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (!form) return DefWindowProcA(hwnd, message, wParam, lParam);
  return form->WndProc(message, wParam, lParam);
}

DWORD FormStyle(const TForm& form) {
  if (form.BorderStyle == bsNone) return WS_POPUP | WS_CLIPCHILDREN;
  DWORD style = WS_CAPTION | WS_CLIPCHILDREN;
  if (form.BorderIcons & biSystemMenu) style |= WS_SYSMENU;
  if (form.BorderIcons & biMinimize) style |= WS_MINIMIZEBOX;
  if (form.BorderIcons & biMaximize) style |= WS_MAXIMIZEBOX;
  if (form.BorderStyle == bsSizeable || form.BorderStyle == bsSizeToolWin) style |= WS_THICKFRAME;
  return style;
}

}  // namespace

void DispatchGuarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    Application->HandleException(error);
  }
}

// --- TForm ------------------------------------------------------------------------------------

TForm::TForm(TComponent* owner) : TWinControl(owner) { TControl::SetVisible(false); }

// Forms are freed through TComponent::Free, which runs OnDestroy while the form is still whole.
TForm::~TForm() {
  if (handle_) {
    SetWindowLongPtrA(static_cast<HWND>(handle_), GWLP_USERDATA, 0);
    DestroyWindow(static_cast<HWND>(handle_));
  }
}

void TForm::BeforeDestruction() {
  if (destroying_) return;
  destroying_ = true;
  if (OnDestroy) DispatchGuarded([this] { OnDestroy(this); });
}

void TForm::CreateWindowAndRunOnCreate(const std::string& windowClass) {
  WNDCLASSEXA wc = {};
  wc.cbSize = sizeof wc;
  if (!GetClassInfoExA(GetModuleHandleA(nullptr), windowClass.c_str(), &wc)) {
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = FormWindowProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hIcon = LoadIconA(GetModuleHandleA(nullptr), "MAINICON");
    wc.lpszClassName = windowClass.c_str();
    RegisterClassExA(&wc);
  }
  const DWORD style = FormStyle(*this);
  const DWORD exStyle = BorderStyle == bsDialog ? WS_EX_DLGMODALFRAME : 0;
  RECT frame = {0, 0, clientWidth_, clientHeight_};
  AdjustWindowRectEx(&frame, style, FALSE, exStyle);
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  int x = Left(), y = Top();
  if (Position == poDefault || Position == poDefaultPosOnly) x = y = CW_USEDEFAULT;
  if (Position == poScreenCenter) {
    x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  }
  HWND hwnd = CreateWindowExA(exStyle, windowClass.c_str(), caption_.c_str(), style, x, y, width, height,
                              nullptr, nullptr, GetModuleHandleA(nullptr), this);
  if (!hwnd) throw EOutOfResources("Error creating window");
  handle_ = hwnd;
  RECT placed;
  GetWindowRect(hwnd, &placed);
  TControl::SetBounds(placed.left, placed.top, placed.right - placed.left, placed.bottom - placed.top);
  if (OnCreate) DispatchGuarded([this] { OnCreate(this); });
}

void TForm::SetClientSize(int32_t width, int32_t height) {
  clientWidth_ = width;
  clientHeight_ = height;
  if (!handle_) return;
  RECT frame = {0, 0, width, height};
  AdjustWindowRectEx(&frame, GetWindowLongA(static_cast<HWND>(handle_), GWL_STYLE), FALSE,
                     GetWindowLongA(static_cast<HWND>(handle_), GWL_EXSTYLE));
  SetWindowPos(static_cast<HWND>(handle_), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  TControl::SetBounds(left, top, width, height);
  if (handle_)
    SetWindowPos(static_cast<HWND>(handle_), nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::SetVisible(bool visible) {
  TControl::SetVisible(visible);
  if (handle_) ShowWindow(static_cast<HWND>(handle_), visible ? SW_SHOW : SW_HIDE);
}

std::string TForm::Caption() const { return caption_; }

void TForm::SetCaption(const std::string& caption) {
  caption_ = caption;
  if (handle_) SetWindowTextA(static_cast<HWND>(handle_), caption.c_str());
}

void TForm::Close() {
  if (handle_) PostMessageA(static_cast<HWND>(handle_), WM_CLOSE, 0, 0);
}

void TForm::Paint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(static_cast<HWND>(handle_), &ps);
  HBRUSH brush = CreateSolidBrush(ColorToRGB(Color));
  FillRect(dc, &ps.rcPaint, brush);
  DeleteObject(brush);
  EndPaint(static_cast<HWND>(handle_), &ps);
}

intptr_t TForm::WndProc(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  HWND hwnd = static_cast<HWND>(handle_);
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      Paint();
      return 0;
    case WM_SIZE:
      if (hwnd) {
        RECT client;
        GetClientRect(hwnd, &client);
        clientWidth_ = client.right;
        clientHeight_ = client.bottom;
      }
      break;
    case WM_MOVE:
      if (hwnd) {
        RECT placed;
        GetWindowRect(hwnd, &placed);
        TControl::SetBounds(placed.left, placed.top, placed.right - placed.left, placed.bottom - placed.top);
      }
      break;
    case WM_CONTEXTMENU:
      if (PopupMenu) {
        POINT at = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (at.x == -1 && at.y == -1) {
          at = {0, 0};
          ClientToScreen(hwnd, &at);
        }
        PopupMenu->Popup(at.x, at.y);
        return 0;
      }
      break;
    case WM_CLOSE:
      if (Application->MainForm() == this) Application->Terminate();
      else SetVisible(false);
      return 0;
    default:
      break;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

// --- TApplication -----------------------------------------------------------------------------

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
  if (!mainForm_) mainForm_ = form;
  if (form->Visible() && form->HandleAllocated()) ShowWindow(static_cast<HWND>(form->Handle()), SW_SHOW);
}

bool TApplication::ProcessMessage() {
  MSG msg;
  if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) return false;
  if (msg.message == WM_QUIT) {
    terminated_ = true;
    return true;
  }
  TranslateMessage(&msg);
  DispatchMessageA(&msg);
  return true;
}

void TApplication::ProcessMessages() {
  while (ProcessMessage()) {
  }
}

void TApplication::Run() {
  while (!terminated_) {
    if (!ProcessMessage() && !terminated_) WaitMessage();
  }
  if (mainForm_) {
    TForm* form = mainForm_;
    mainForm_ = nullptr;
    TComponent::Free(form);
  }
}

void TApplication::Terminate() {
  if (terminated_) return;
  terminated_ = true;
  PostQuitMessage(0);
}

void TApplication::HandleException(const std::exception& error) {
  HWND owner = mainForm_ && mainForm_->HandleAllocated() ? static_cast<HWND>(mainForm_->Handle()) : nullptr;
  MessageBoxA(owner, error.what(), Title.c_str(), MB_ICONERROR | MB_OK);
}

void TApplication::IconChanged() {
  if (!mainForm_ || !mainForm_->HandleAllocated() || Icon.Empty()) return;
  HWND hwnd = static_cast<HWND>(mainForm_->Handle());
  SendMessageA(hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(Icon.Handle()));
  SendMessageA(hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(Icon.Handle()));
}
