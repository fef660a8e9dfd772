// Forms as Windows top-level windows: the window and its messages, painting through the back
// buffer, and the focus with the dialog keys. The mouse is in forms_mouse_win32.cpp.
#include <windows.h>
#include <windowsx.h>

#include <algorithm>
#include <vector>

#include "Forms.h"
#include "Menus.h"
#include "StdCtrls.h"
#include "form_styles.h"
#include "form_window.h"
#include "menu_loops.h"
#include "shift_state.h"
#include "window_barrier.h"

namespace {

LRESULT CALLBACK FormWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    SetPropA(hwnd, kFormProperty, create->lpCreateParams);
    static_cast<TForm*>(create->lpCreateParams)->AttachHandle(hwnd);
  }
  if (message == WM_NCDESTROY) RemovePropA(hwnd, kFormProperty);
  auto* form = reinterpret_cast<TForm*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (!form) return DefWindowProcA(hwnd, message, wParam, lParam);
  return GuardedMessage(hwnd, message, [&] {
    NoteMenuLoopMessage(hwnd, message);
    return form->WndProc(message, wParam, lParam);
  });
}

// A child window of ours that is a TButton.
TButton* ButtonWindow(HWND form, HWND child) {
  if (!child || GetParent(child) != form) return nullptr;
  return TButton::FromWindow(child);
}

}  // namespace

// --- TForm ------------------------------------------------------------------------------------

// The memory bitmap that a paint draws into before it goes to the window in one copy.
struct TForm::BackBuffer {
  BackBuffer(HDC reference, int32_t width, int32_t height)
      : dc(CreateCompatibleDC(reference)), bitmap(CreateCompatibleBitmap(reference, width, height)),
        width(width), height(height) {
    if (!dc || !bitmap) {
      if (bitmap) DeleteObject(bitmap);
      if (dc) DeleteDC(dc);
      throw EOutOfResources("Out of system resources");
    }
    old = SelectObject(dc, bitmap);
  }
  ~BackBuffer() {
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
  BackBuffer(const BackBuffer&) = delete;
  BackBuffer& operator=(const BackBuffer&) = delete;
  HDC dc;
  HBITMAP bitmap;
  HGDIOBJ old = nullptr;
  int32_t width, height;
};

TForm::TForm(TComponent* owner) : TWinControl(owner) { TControl::SetVisible(false); }

// Forms are freed through TComponent::Free, which runs OnDestroy while the form is still whole.
// A form whose constructor fails is destroyed without it, and leaves the application here.
TForm::~TForm() {
  if (Application) Application->FormFreed(this);
  if (pendingArea_) DeleteObject(static_cast<HRGN>(pendingArea_));
  if (handle_) {
    HWND hwnd = static_cast<HWND>(handle_);
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
    RemovePropA(hwnd, kFormProperty);
    DestroyWindow(hwnd);
    handle_ = nullptr;
  }
}

void TForm::BeforeDestruction() {
  if (destroying_) return;
  destroying_ = true;
  if (Application) Application->FormFreed(this);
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
  const FormWindowParams params = FormWindowParamsOf(*this);
  const DWORD style = params.style, exStyle = params.exStyle;
  RECT frame = {0, 0, clientWidth_, clientHeight_};
  AdjustWindowRectEx(&frame, style, FALSE, exStyle);
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  int x = Left(), y = Top();
  if (Position == poDefault || Position == poDefaultPosOnly) x = y = CW_USEDEFAULT;
  if (Position == poScreenCenter) {
    x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  }
  HWND hwnd = CreateWindowExA(exStyle, windowClass.c_str(), Caption().c_str(), style, x, y, width, height,
                              static_cast<HWND>(params.owner), nullptr, GetModuleHandleA(nullptr), this);
  if (!hwnd) throw EOutOfResources("Error creating window");
  handle_ = hwnd;
  CreateChildWindows();
  RECT placed;
  GetWindowRect(hwnd, &placed);
  TControl::SetBounds(placed.left, placed.top, placed.right - placed.left, placed.bottom - placed.top);
  if (Application) Application->FormWindowCreated(this);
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


void TForm::CaptionChanged() {
  if (handle_) SetWindowTextA(static_cast<HWND>(handle_), Caption().c_str());
}

void TForm::Invalidate() {
  if (handle_) InvalidateRect(static_cast<HWND>(handle_), nullptr, FALSE);
}

void TForm::InvalidateChildArea(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  if (updateDepth_ == 0) {
    TWinControl::InvalidateChildArea(left, top, right, bottom);
    return;
  }
  HRGN area = CreateRectRgn(left, top, right, bottom);
  if (!area) {
    TWinControl::InvalidateChildArea(left, top, right, bottom);
    return;
  }
  if (!pendingArea_) {
    pendingArea_ = area;
    return;
  }
  CombineRgn(static_cast<HRGN>(pendingArea_), static_cast<HRGN>(pendingArea_), area, RGN_OR);
  DeleteObject(area);
}

void TForm::EndUpdate(TUpdateEnd end) noexcept {
  if (updateDepth_ == 0 || --updateDepth_ > 0) return;
  if (handle_ && childWindowsHeld_) {
    childWindowsHeld_ = false;
    try {
      CreateChildWindows();
    } catch (...) {
      ReportCurrentError();
    }
  }
  if (!pendingArea_) return;
  HRGN area = static_cast<HRGN>(pendingArea_);
  pendingArea_ = nullptr;
  if (handle_ && !(end == TUpdateEnd::Draw && DrawNow(area))) InvalidateRgn(static_cast<HWND>(handle_), area, FALSE);
  DeleteObject(area);
}

// Draws the client area's part within the region on the window now, as a paint would; false
// when it cannot: the window is hidden, there is no DC, or a control fails to draw (its paint
// then reports the error).
bool TForm::DrawNow(void* regionHandle) noexcept {
  HWND hwnd = static_cast<HWND>(handle_);
  HRGN region = static_cast<HRGN>(regionHandle);
  RECT box;
  if (!IsWindowVisible(hwnd) || GetRgnBox(region, &box) <= NULLREGION) return false;
  HDC dc = GetDC(hwnd);
  if (!dc) return false;
  bool drawn = false;
  try {
    PaintArea(dc, box.left, box.top, box.right, box.bottom, region);
    drawn = true;
  } catch (...) {
  }
  ReleaseDC(hwnd, dc);
  return drawn;
}

// A control freed while it holds the mouse takes the rest of that press with it.
void TForm::ControlRemoved(TControl* control) {
  if (control == activeControl_) activeControl_ = nullptr;
  if (control != mouseControl_) return;
  mouseControl_ = nullptr;
  mouseDropped_ = heldButtons_ != 0;
}

void TForm::Close() {
  if (handle_) PostMessageA(static_cast<HWND>(handle_), WM_CLOSE, 0, 0);
}

// Paints the client area's rectangle [left, top, right, bottom), or only its part within a
// region, onto dc. Going down from the top control, each control is given the part of the area
// that no opaque control above it covers, so every pixel is drawn once, by the control that
// shows there, or filled with the form's colour where none does. When only opaque controls
// show in the area, each pixel is drawn once with its final value, straight onto dc; otherwise
// the area is composed in the back buffer first, so that nothing half-drawn ever shows.
void TForm::PaintArea(void* dcHandle, int32_t left, int32_t top, int32_t right, int32_t bottom, void* regionHandle) {
  // part is a control's share of the area; nullptr when that is its whole rectangle and the
  // control draws nothing outside it, so it needs no clip of its own.
  struct Layer {
    TGraphicControl* control;
    HRGN part;
  };
  // The regions of one paint, given back however the paint ends.
  struct Regions {
    HRGN area = nullptr, uncovered = nullptr, scratch = nullptr;
    std::vector<Layer> layers;
    ~Regions() {
      for (HRGN region : {area, uncovered, scratch})
        if (region) DeleteObject(region);
      for (const Layer& layer : layers)
        if (layer.part) DeleteObject(layer.part);
    }
  } regions;
  HDC target = static_cast<HDC>(dcHandle);
  regions.area = CreateRectRgn(left, top, right, bottom);
  regions.uncovered = CreateRectRgn(0, 0, 0, 0);
  if (!regions.area || !regions.uncovered) throw EOutOfResources("Out of system resources");
  HRGN area = regions.area, uncovered = regions.uncovered;
  HRGN& scratch = regions.scratch;
  if (regionHandle) CombineRgn(area, area, static_cast<HRGN>(regionHandle), RGN_AND);
  CombineRgn(uncovered, area, nullptr, RGN_COPY);
  bool allOpaque = true;
  RECT box;
  bool covered = GetRgnBox(uncovered, &box) == NULLREGION;
  const auto& controls = Controls();
  for (auto it = controls.rbegin(); it != controls.rend() && !covered; ++it) {
    const TControl& control = **it;
    if (!control.Visible() || control.Width() <= 0 || control.Height() <= 0) continue;
    const RECT bounds = {control.Left(), control.Top(), control.Left() + control.Width(),
                         control.Top() + control.Height()};
    // Most controls lie outside a small area: the box answers that without asking the region.
    RECT meet;
    if (!IntersectRect(&meet, &bounds, &box)) continue;
    auto* graphic = dynamic_cast<TGraphicControl*>(*it);
    if (!graphic || !RectInRegion(uncovered, &bounds)) continue;
    if (scratch) SetRectRgn(scratch, bounds.left, bounds.top, bounds.right, bounds.bottom);
    else if (!(scratch = CreateRectRgnIndirect(&bounds))) continue;
    const int shape = CombineRgn(scratch, scratch, uncovered, RGN_AND);
    if (shape <= NULLREGION) continue;
    const bool opaque = graphic->Opaque();
    RECT partBox;
    HRGN part = nullptr;
    if (!opaque || shape != SIMPLEREGION || GetRgnBox(scratch, &partBox) != SIMPLEREGION ||
        !EqualRect(&partBox, &bounds)) {
      part = scratch;
      scratch = nullptr;
    }
    regions.layers.push_back({graphic, part});
    if (opaque) {
      // The scratch region (or a new one) is free again once the part is taken.
      if (!scratch) scratch = CreateRectRgnIndirect(&bounds);
      if (scratch) {
        SetRectRgn(scratch, bounds.left, bounds.top, bounds.right, bounds.bottom);
        covered = CombineRgn(uncovered, uncovered, scratch, RGN_DIFF) == NULLREGION;
      }
    } else {
      allOpaque = false;
    }
  }

  HDC dc = target;
  if (!allOpaque) {
    const int32_t width = std::max<int32_t>(clientWidth_, 1), height = std::max<int32_t>(clientHeight_, 1);
    if (!buffer_ || buffer_->width != width || buffer_->height != height) {
      buffer_.reset();
      buffer_ = std::make_unique<BackBuffer>(target, width, height);
    }
    dc = buffer_->dc;
  }
  {
    struct SavedState {
      HDC dc;
      int saved = SaveDC(dc);
      ~SavedState() { RestoreDC(dc, saved); }
    } state{dc};
    if (HBRUSH brush = covered ? nullptr : CreateSolidBrush(ColorToRGB(Color))) {
      FillRgn(dc, uncovered, brush);
      DeleteObject(brush);
    }
    bool clipped = true;  // the caller's clip may still be selected
    for (auto it = regions.layers.rbegin(); it != regions.layers.rend(); ++it) {
      if (it->part || clipped) SelectClipRgn(dc, it->part);
      clipped = it->part != nullptr;
      SetViewportOrgEx(dc, it->control->Left(), it->control->Top(), nullptr);
      it->control->Paint(dc);
    }
  }
  if (dc != target) {
    // The buffer holds older pixels around the area: only the area is copied.
    const int savedTarget = SaveDC(target);
    ExtSelectClipRgn(target, area, RGN_AND);
    BitBlt(target, left, top, right - left, bottom - top, dc, left, top, SRCCOPY);
    RestoreDC(target, savedTarget);
  }
}

// Paints the whole client area onto a DC of the caller's, within the clip the caller set on it:
// the paint's own clips replace the DC's.
void TForm::PrintClient(void* dcHandle) {
  HDC dc = static_cast<HDC>(dcHandle);
  HRGN clip = CreateRectRgn(0, 0, 0, 0);
  const bool clipped = clip && GetClipRgn(dc, clip) == 1;
  struct ClipEnd {
    HRGN clip;
    ~ClipEnd() { if (clip) DeleteObject(clip); }
  } end{clip};
  PaintArea(dc, 0, 0, clientWidth_, clientHeight_, clipped ? clip : nullptr);
}

// Paints the invalid region: the paint's DC clips the final copy to it. The paint ends, and the
// window is valid again, even when a control fails to draw.
void TForm::PaintWindow() {
  HWND hwnd = static_cast<HWND>(handle_);
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  // The paint's DC is limited to the update region: its system region, in screen coordinates,
  // moved to the client area's, is that region without asking the window system again.
  POINT origin;
  const bool haveRegion = region && GetRandomRgn(dc, region, SYSRGN) == 1 && GetDCOrgEx(dc, &origin) &&
                          OffsetRgn(region, -origin.x, -origin.y) > NULLREGION;
  struct PaintEnd {
    HWND hwnd;
    PAINTSTRUCT& ps;
    HRGN region;
    ~PaintEnd() {
      EndPaint(hwnd, &ps);
      if (region) DeleteObject(region);
    }
  } end{hwnd, ps, region};
  if (!IsRectEmpty(&ps.rcPaint))
    PaintArea(dc, ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right, ps.rcPaint.bottom, haveRegion ? region : nullptr);
}

// The popup menu of the windowless control under the pointer (or of the push-button clicked),
// else the form's.
void TForm::ShowContextMenu(uintptr_t wParam, intptr_t lParam) {
  HWND hwnd = static_cast<HWND>(handle_);
  POINT at = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  TPopupMenu* menu = PopupMenu;
  if (at.x == -1 && at.y == -1) {
    at = {0, 0};
    ClientToScreen(hwnd, &at);
  } else if (reinterpret_cast<HWND>(wParam) == hwnd) {
    POINT client = at;
    ScreenToClient(hwnd, &client);
    TControl* control = ControlAtPos(client.x, client.y);
    if (control && control->PopupMenu) menu = control->PopupMenu;
  } else if (TButton* button = ButtonWindow(hwnd, reinterpret_cast<HWND>(wParam))) {
    if (button->PopupMenu) menu = button->PopupMenu;
  }
  if (menu) menu->Popup(at.x, at.y);
}

// A push-button's BN_CLICKED, and Enter from the dialog keys (IDOK with no control), which
// clicks the focused push-button.
void TForm::CommandFromChild(uintptr_t wParam, intptr_t lParam) {
  HWND hwnd = static_cast<HWND>(handle_);
  TButton* button = nullptr;
  if (lParam && HIWORD(wParam) == BN_CLICKED) button = ButtonWindow(hwnd, reinterpret_cast<HWND>(lParam));
  else if (!lParam && LOWORD(wParam) == IDOK) button = ButtonWindow(hwnd, GetFocus());
  if (button) button->Click();
}

bool TForm::FocusActiveControl() {
  if (!activeControl_ || !activeControl_->HandleAllocated()) return false;
  HWND child = static_cast<HWND>(activeControl_->Handle());
  if (!IsWindowVisible(child) || !IsWindowEnabled(child)) return false;
  ::SetFocus(child);
  return true;
}

intptr_t TForm::WndProc(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  HWND hwnd = static_cast<HWND>(handle_);
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      // A control that fails to draw (no memory for its picture) goes to the error report;
      // nothing is raised through the system's message dispatch.
      DispatchGuarded([this] { PaintWindow(); });
      return 0;
    case WM_PRINTCLIENT:
      DispatchGuarded([this, wParam] { PrintClient(reinterpret_cast<HDC>(wParam)); });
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
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN: case WM_RBUTTONUP: case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN: case WM_MBUTTONUP: case WM_MBUTTONDBLCLK:
      RouteMouse(message, wParam, lParam);
      if (hwnd && heldButtons_) SetControlCursor();
      break;  // on to DefWindowProc, which makes WM_CONTEXTMENU of a right click
    case WM_CAPTURECHANGED:
      if (reinterpret_cast<HWND>(lParam) != hwnd) EndHold();
      break;
    case WM_SETCURSOR:
      if (reinterpret_cast<HWND>(wParam) == hwnd && LOWORD(lParam) == HTCLIENT && SetControlCursor()) return TRUE;
      break;
    case WM_MOUSEWHEEL: {
      const int delta = GET_WHEEL_DELTA_WPARAM(wParam);
      TMouseWheelEvent& handler = delta < 0 ? OnMouseWheelDown : OnMouseWheelUp;
      if (delta != 0 && handler) {
        const TShiftState shift = MouseShiftState(GET_KEYSTATE_WPARAM(wParam));
        bool handled = false;
        DispatchGuarded([&] { handler(this, shift, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), handled); });
      }
      return 0;
    }
    case WM_ACTIVATE:
      // Back from another window (a modal dialog, another program): the child that had the
      // focus takes it again, unless it can no longer hold it.
      if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam) && FocusActiveControl()) return 0;
      break;
    case WM_SETFOCUS:
      // The focus given to the form (a restore, SetFocus) goes on to the child that had it, as
      // in a dialog; without one the form itself holds it.
      if (!FocusActiveControl()) activeControl_ = nullptr;
      break;
    case WM_COMMAND:
      CommandFromChild(wParam, lParam);
      return 0;
    case WM_NEXTDLGCTL: {
      // The dialog keys' focus moves (the arrows send these); lParam set: wParam is the window.
      HWND next = LOWORD(lParam) ? reinterpret_cast<HWND>(wParam) : GetNextDlgTabItem(hwnd, GetFocus(), wParam != 0);
      if (next) ::SetFocus(next);
      return 0;
    }
    case WM_CONTEXTMENU:
      ShowContextMenu(wParam, lParam);
      return 0;
    case WM_CLOSE:
      DoClose();
      return 0;
    case WM_NCDESTROY:
      handle_ = nullptr;  // the system destroys the window with the window that owns it
      break;
    default:
      break;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}
