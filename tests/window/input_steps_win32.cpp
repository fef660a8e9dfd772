#include "input_steps.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <mmsystem.h>

#include <cstdlib>
#include <sstream>

#include "Forms.h"
#include "SoundOutput.h"
#include "SysUtils.h"
#include "frmmenu.h"
#include "hex_text.h"

namespace {

SoundOutputFunction playerSound = nullptr;
std::string launched;  // the launches of the step
int deferralsRunning = 0;   // Timer5's ticks running, one inside another when nested
bool slowDeferral = false;  // Timer5's tick takes longer than its interval before it launches
int deferredLaunches = 0;   // the launches of the step that Timer5's tick ran

// Counts itself in a number of running handlers for its scope, however the scope ends.
class Running {
public:
  explicit Running(int& count) : count_(count) { ++count_; }
  ~Running() { --count_; }
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;

private:
  int& count_;
};

// Notes the launch whose click file plays, with the picture state of its button meanwhile.
int RecordLaunch(const char* sound, void* module, uint32_t flags) {
  if (!(flags & SND_MEMORY) && sound) {
    const std::string name = ExtractFileName(sound);
    const int32_t n = name.rfind("click", 0) == 0 ? std::atoi(name.c_str() + 5) : 0;
    if (n >= 1 && n <= MaxButtons) {
      launched += (launched.empty() ? "" : ",") + std::to_string(n) + ":" + std::to_string(frmMenuCls->ButtonStates[n]);
      if (deferralsRunning > 0) ++deferredLaunches;
    }
  }
  return playerSound(sound, module, flags);
}

int watchedEvents = 0;  // the watched control's event handlers running
bool inIdle = false;
std::string watched = "none";

// Owned by the watched control, so freed with it.
class Sentinel : public TComponent {
public:
  using TComponent::TComponent;
  ~Sentinel() override { watched = watchedEvents > 0 ? "freed-in-event" : inIdle ? "freed-at-idle" : "freed-early"; }
};

// Counts the handler's runs in watchedEvents.
template <class Handler> void Count(Handler& handler) {
  if (!handler) return;
  Handler inner = handler;
  handler = [inner](auto&&... args) {
    Running running(watchedEvents);
    inner(args...);
  };
}

void Watch(const std::string& name) {
  for (TComponent* component : frmMenuCls->Components()) {
    auto* control = dynamic_cast<TControl*>(component);
    if (!control || component->Name() != name) continue;
    new Sentinel(control);
    Count(control->OnClick);
    Count(control->OnMouseDown);
    Count(control->OnMouseUp);
    Count(control->OnMouseMove);
    if (auto* windowed = dynamic_cast<TWinControl*>(control)) {
      Count(windowed->OnKeyDown);
      Count(windowed->OnKeyPress);
      Count(windowed->OnEnter);
    }
    watched = "alive";
    return;
  }
  watched = "missing";
}

HWND FormWindow() { return static_cast<HWND>(frmMenuCls->Handle()); }

// The low byte of the top left pixel that a picture control shows: the fixtures' colours name
// the button and the state ("11" is button 1's highlighted picture), or "-" when it shows none.
std::string Shown(const TImage* image) {
  if (!image || image->Picture.Bitmap().Empty()) return "-";
  return Hex(image->Picture.Bitmap().ScanLine(0)[0], 2);
}

// The picture buttons that show anything but their normal picture or are in another state
// ("1,4"), or "-".
std::string Lit() {
  const TfrmMenuCls& form = *frmMenuCls;
  const TOVMenu& menu = form.MenuRecord;
  std::string lit;
  for (int32_t n = 1; n <= menu.ButtonCount; ++n) {
    const TOVButton& button = menu.Buttons[n];
    if (button.Kind != kindPicture) continue;
    const std::string normal = button.Pictures[0][0] ? Hex(button.Pictures[0][0]->ScanLine(0)[0], 2) : "-";
    if (form.ButtonStates[n] != 0 || Shown(button.ImgBtn) != normal) lit += (lit.empty() ? "" : ",") + std::to_string(n);
  }
  return lit.empty() ? "-" : lit;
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
  out << " lit=" << Lit();
  out << " accpic=" << menu.AccText->Visible() << " accshows=" << Shown(menu.AccText)
      << " desc=" << menu.lblAccText->Caption() << " pending=" << form.PendingLaunch
      << " timer5=" << form.Timer5->Interval() << " buttons=" << menu.ButtonCount << " menu=" << form.CurrentMenuName
      << " watched=" << watched;
  return out.str();
}

void SetKey(BYTE key, bool down) {
  BYTE keys[256];
  GetKeyboardState(keys);
  keys[key] = down ? 0x80 : 0;
  SetKeyboardState(keys);
}

// Posts a mouse message at a client position of the form as the system would: to the window
// that holds the mouse, else to the push-button under the pointer, else to the form, in the
// receiver's client coordinates.
void PostMouse(UINT message, int x, int y, WPARAM held) {
  HWND form = FormWindow();
  POINT at = {x, y};
  HWND target = GetCapture();
  if (!target) {
    target = ChildWindowFromPointEx(form, at, CWP_SKIPINVISIBLE | CWP_SKIPDISABLED);
    if (!target) target = form;
  }
  MapWindowPoints(form, target, &at, 1);
  PostMessageA(target, message, held, MAKELPARAM(at.x, at.y));
}

HWND KeyTarget() {
  HWND focus = GetFocus();
  return focus ? focus : FormWindow();
}

}  // namespace

std::string FocusName() {
  HWND focus = GetFocus();
  if (!focus) return "none";
  if (focus == FormWindow()) return "form";
  TButton* button = TButton::FromWindow(focus);
  return button ? button->Name() : "other";
}

void RunInputSteps(const std::vector<InputStep>& steps, std::ostream& report) {
  RECT start;
  GetWindowRect(FormWindow(), &start);
  // The pointer waits beside the window: the system's own mouse moves (when a dialog closes)
  // then go elsewhere, and the posted messages alone move the pointer over the window.
  SetCursorPos(start.left > 40 ? start.left - 20 : start.right + 20, start.top > 40 ? start.top - 20 : start.bottom + 20);
  playerSound = PlaySoundOutput;
  PlaySoundOutput = RecordLaunch;
  // A launch is deferred when Timer5's tick runs it, wherever in the step's messages that comes.
  TTimer& deferral = *frmMenuCls->Timer5;
  deferral.SetOnTimer([](TObject* sender) {
    const bool outermost = deferralsRunning == 0;
    Running running(deferralsRunning);
    if (slowDeferral && outermost) Sleep(20);
    frmMenuCls->Timer5Timer(sender);
  });
  WPARAM held = 0;
  for (size_t i = 0; i < steps.size(); ++i) {
    const InputStep& step = steps[i];
    switch (step.input) {
      case Input::Move: PostMouse(WM_MOUSEMOVE, step.x, step.y, held); break;
      case Input::LeftDown: held |= MK_LBUTTON; PostMouse(WM_LBUTTONDOWN, step.x, step.y, held); break;
      case Input::LeftUp: held &= ~static_cast<WPARAM>(MK_LBUTTON); PostMouse(WM_LBUTTONUP, step.x, step.y, held); break;
      case Input::RightDown: held |= MK_RBUTTON; PostMouse(WM_RBUTTONDOWN, step.x, step.y, held); break;
      case Input::RightUp: held &= ~static_cast<WPARAM>(MK_RBUTTON); PostMouse(WM_RBUTTONUP, step.x, step.y, held); break;
      case Input::ReleaseLost: held = 0; break;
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
      case Input::Watch: Watch(step.name); break;
      case Input::Idle:
        inIdle = true;
        Application->DoIdle();
        inIdle = false;
        break;
      case Input::SlowDeferral: slowDeferral = true; break;
      case Input::Animate:
        for (int k = 0; k < step.x; ++k) frmMenuCls->AnimateButtons();
        break;
    }
    if (!step.handle) continue;
    Application->ProcessMessages();
    SetKey(VK_SHIFT, false);
    SetKey(VK_MENU, false);
    PumpUntil([&deferral] { return deferral.Interval() == 0; }, 20000);
    report << "step" << i << "=" << State(start) << " deferred=" << deferredLaunches
           << " launched=" << (launched.empty() ? "-" : launched) << "\n";
    launched.clear();
    deferredLaunches = 0;
  }
  deferral.SetOnTimer([](TObject* sender) { frmMenuCls->Timer5Timer(sender); });
  slowDeferral = false;
  PlaySoundOutput = playerSound;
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
