#include "input_steps.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <sstream>

#include "Forms.h"
#include "frmmenu.h"

namespace {

HWND FormWindow() { return static_cast<HWND>(frmMenuCls->Handle()); }

std::string FocusName() {
  HWND focus = GetFocus();
  if (!focus) return "none";
  if (focus == FormWindow()) return "form";
  TButton* button = TButton::FromWindow(focus);
  return button ? button->Name() : "other";
}

// The low byte of the top left pixel that a picture control shows: the fixtures' colours name
// the button and the state ("11" is button 1's highlighted picture), or "-" when it shows none.
std::string Shown(const TImage* image) {
  if (!image || image->Picture.Bitmap().Empty()) return "-";
  char text[8];
  std::snprintf(text, sizeof text, "%02x", image->Picture.Bitmap().ScanLine(0)[0] & 0xFF);
  return text;
}

std::string State(const RECT& start) {
  TfrmMenuCls& form = *frmMenuCls;
  const TOVMenu& menu = form.MenuRecord;
  RECT placed;
  GetWindowRect(FormWindow(), &placed);
  std::ostringstream out;
  out << "hl=" << form.HighlightedButton << " sel=" << form.SelectedButton << " focus=" << FocusName()
      << " drag=" << form.DragState << " cursor=" << (menu.MenBck->Cursor == crSizeAll ? "size" : "default")
      << " moved=" << placed.left - start.left << "," << placed.top - start.top << " states=";
  for (int32_t n = 1; n <= menu.ButtonCount; ++n) out << form.ButtonStates[n];
  for (int32_t n = 1; n <= menu.ButtonCount; ++n)
    if (menu.Buttons[n].Kind == kindPicture) out << " pic" << n << "=" << Shown(menu.Buttons[n].ImgBtn);
  out << " accpic=" << menu.AccText->Visible() << " pending=" << form.PendingLaunch
      << " timer5=" << form.Timer5->Interval() << " buttons=" << menu.ButtonCount;
  return out.str();
}

void SetKey(BYTE key, bool down) {
  BYTE keys[256];
  GetKeyboardState(keys);
  keys[key] = down ? 0x80 : 0;
  SetKeyboardState(keys);
}

// Posts a mouse message as the system would: to the push-button under the pointer unless the
// form holds the mouse, else to the form, in the receiver's client coordinates.
void PostMouse(UINT message, int x, int y, WPARAM held) {
  HWND target = FormWindow();
  POINT at = {x, y};
  if (!GetCapture()) {
    HWND child = ChildWindowFromPointEx(target, at, CWP_SKIPINVISIBLE | CWP_SKIPDISABLED);
    if (child && child != target) {
      MapWindowPoints(target, child, &at, 1);
      target = child;
    }
  }
  PostMessageA(target, message, held, MAKELPARAM(at.x, at.y));
}

HWND KeyTarget() {
  HWND focus = GetFocus();
  return focus ? focus : FormWindow();
}

}  // namespace

void RunInputSteps(const std::vector<InputStep>& steps, std::ostream& report) {
  RECT start;
  GetWindowRect(FormWindow(), &start);
  WPARAM held = 0;
  for (size_t i = 0; i < steps.size(); ++i) {
    const InputStep& step = steps[i];
    switch (step.input) {
      case Input::Move: PostMouse(WM_MOUSEMOVE, step.x, step.y, held); break;
      case Input::LeftDown: held |= MK_LBUTTON; PostMouse(WM_LBUTTONDOWN, step.x, step.y, held); break;
      case Input::LeftUp: held &= ~static_cast<WPARAM>(MK_LBUTTON); PostMouse(WM_LBUTTONUP, step.x, step.y, held); break;
      case Input::RightDown: held |= MK_RBUTTON; PostMouse(WM_RBUTTONDOWN, step.x, step.y, held); break;
      case Input::RightUp: held &= ~static_cast<WPARAM>(MK_RBUTTON); PostMouse(WM_RBUTTONUP, step.x, step.y, held); break;
      case Input::Key: PostMessageA(KeyTarget(), WM_KEYDOWN, step.x, 0); break;
      case Input::ShiftKey:
        SetKey(VK_SHIFT, true);
        PostMessageA(KeyTarget(), WM_KEYDOWN, step.x, 0);
        break;
      case Input::AltKey:
        SetKey(VK_MENU, true);
        PostMessageA(KeyTarget(), WM_SYSKEYDOWN, step.x, 1 << 29);  // the context code: Alt is held
        break;
      case Input::Char: PostMessageA(KeyTarget(), WM_CHAR, static_cast<WPARAM>(step.x), 0); break;
      case Input::WheelDown: PostMessageA(KeyTarget(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0); break;
      case Input::WheelUp: PostMessageA(KeyTarget(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0); break;
      case Input::Select: frmMenuCls->SelectedButton = step.x; break;
      case Input::Load: frmMenuCls->LoadMenu(step.name); break;
    }
    Application->ProcessMessages();
    SetKey(VK_SHIFT, false);
    SetKey(VK_MENU, false);
    report << "step" << i << "=" << State(start) << "\n";
  }
}

void ExpectInputSteps(const std::vector<InputStep>& steps, const PlayerRun& run) {
  for (size_t i = 0; i < steps.size(); ++i) {
    const std::string state = " " + run.Value("step" + std::to_string(i)) + " ";
    std::istringstream expected(steps[i].expected);
    for (std::string item; expected >> item;)
      EXPECT_NE(state.find(" " + item + " "), std::string::npos)
          << "step " << i << " (" << steps[i].expected << "): expected " << item << ", got" << state;
  }
}
