// A form's mouse: the windowless control under the pointer, the hold of a pressed button, which
// keeps the mouse for the control it went down on, and the cursor.
#include <windows.h>
#include <windowsx.h>

#include "Forms.h"
#include "shift_state.h"

namespace {

bool Contains(const TControl& control, int32_t x, int32_t y) {
  return x >= control.Left() && x < control.Left() + control.Width() && y >= control.Top() &&
         y < control.Top() + control.Height();
}

constexpr uintptr_t kMouseButtons = MK_LBUTTON | MK_RBUTTON | MK_MBUTTON;

TMouseButton MouseButtonOf(uintptr_t button) {
  return button == MK_RBUTTON ? mbRight : button == MK_MBUTTON ? mbMiddle : mbLeft;
}

}  // namespace

TControl* TForm::ControlAtPos(int32_t x, int32_t y) const {
  const auto& controls = Controls();
  for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
    TControl* control = *it;
    if (control->Visible() && Contains(*control, x, y) && dynamic_cast<TGraphicControl*>(control)) return control;
  }
  return nullptr;
}

void TForm::EndHold() {
  heldButtons_ = 0;
  mouseDropped_ = false;
  mouseControl_ = nullptr;
  if (handle_ && GetCapture() == static_cast<HWND>(handle_)) ReleaseCapture();
}

// Mouse messages go to the control that holds the mouse, else to the topmost windowless control
// under the pointer, else to the form itself, in the receiver's coordinates. A left button
// released over the control it went down on clicks it. A release goes only to the control its
// press went down on: the release of a button that the form saw no press of is no control's.
void TForm::RouteMouse(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  HWND hwnd = static_cast<HWND>(handle_);
  const int32_t x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
  const TShiftState shift = MouseShiftState(wParam);
  const uintptr_t down = wParam & kMouseButtons, button = MessageMouseButton(message);
  const bool release = IsMouseRelease(message);
  ++mouseMessages_;
  // A held button that the message's own key state shows up, or that goes down again, was
  // released where the form could not see it (a modal loop or a popup's loop took the release).
  // A release's own button stays held until its handlers have run. When no button is left, the
  // hold ends and the message goes by the pointer.
  if (heldButtons_) {
    heldButtons_ &= release ? down | button : down & ~button;
    if (!heldButtons_) EndHold();
  }
  if (release && !(heldButtons_ & button)) return;
  TControl* control = heldButtons_ ? mouseControl_ : ControlAtPos(x, y);
  TControl* receiver = control ? control : this;
  if (mouseDropped_) receiver = nullptr;
  const int32_t cx = control ? x - control->Left() : x, cy = control ? y - control->Top() : y;
  const TMouseButton which = MouseButtonOf(button);
  if (message == WM_MOUSEMOVE) {
    if (receiver && receiver->OnMouseMove) DispatchGuarded([&] { receiver->OnMouseMove(receiver, shift, cx, cy); });
  } else if (!release) {
    if (!heldButtons_) {
      mouseControl_ = control;
      SetCapture(hwnd);
    }
    heldButtons_ |= button;
    if (receiver && receiver->OnMouseDown) DispatchGuarded([&] { receiver->OnMouseDown(receiver, which, shift, cx, cy); });
  } else {
    const uint32_t messagesBefore = mouseMessages_;
    if (receiver && receiver->OnMouseUp) DispatchGuarded([&] { receiver->OnMouseUp(receiver, which, shift, cx, cy); });
    // The handler may have freed the control; ControlRemoved then cleared mouseControl_.
    const bool alive = receiver && (!control || mouseControl_ == control);
    if (alive && which == mbLeft && receiver->OnClick && cx >= 0 && cy >= 0 && cx < receiver->Width() &&
        cy < receiver->Height())
      DispatchGuarded([&] { receiver->OnClick(receiver); });
    // A mouse message that the handlers processed came after this release: its key state has
    // already ended this button, unless it was pressed again, and it may have begun another
    // hold. Otherwise the release ends its own button only, whatever else is held.
    if (messagesBefore == mouseMessages_) {
      heldButtons_ &= ~button;
      if (!heldButtons_) EndHold();
    }
  }
}

namespace {
HCURSOR SystemCursor(TCursor cursor) {
  switch (cursor) {
    case crHandPoint: return LoadCursor(nullptr, IDC_HAND);
    case crSizeAll: return LoadCursor(nullptr, IDC_SIZEALL);
    default: return nullptr;
  }
}
}  // namespace

// Shows the cursor of the control that holds the mouse or lies under the pointer; false when
// that is the default cursor.
bool TForm::SetControlCursor() {
  POINT at;
  GetCursorPos(&at);
  ScreenToClient(static_cast<HWND>(handle_), &at);
  TControl* control = heldButtons_ ? mouseControl_ : ControlAtPos(at.x, at.y);
  HCURSOR cursor = SystemCursor(control ? control->Cursor : Cursor);
  if (!cursor) return false;
  SetCursor(cursor);
  return true;
}
