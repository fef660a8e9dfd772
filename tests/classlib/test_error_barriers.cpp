// Errors that handlers let through on every way a message comes in: each goes to the standard
// error report, a std::exception and any other thrown value alike, and nothing reaches the
// system or the code that sent the message.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ExtCtrls.h"
#include "Forms.h"
#include "Menus.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "dialog_answerer.h"
#include "screen_input.h"

namespace {

// What the handlers under test throw: a library error, or a value that is no std::exception.
bool throwStandard = true;
// Reads the global throwStandard that the test loop sets before each run. The EConvertError
// carries the text the report is expected to show. The int is a value that is no std::exception,
// and its report is expected to read "Unknown error".
[[noreturn]] void Throw() {
  if (throwStandard) throw EConvertError("'x' is not a valid boolean value");
  throw 42;
}

// A form whose own window procedure fails on WM_APP, and on WM_PAINT while failPaint is set.
class BarrierForm : public TForm {
public:
  // The 200 by 100 client area with no border holds both points the cases use: (150, 80) for the
  // mouse and (20, 60) for the context menu.
  explicit BarrierForm(TComponent* owner) : TForm(owner) {
    BorderStyle = bsNone;
    SetClientSize(200, 100);
    CreateWindowAndRunOnCreate("ClasslibBarrierTestForm");
  }
  HWND Window() const { return static_cast<HWND>(Handle()); }
  bool failPaint = false;
  // Throws before TForm::WndProc sees the message, so the failure starts in the form's own
  // procedure rather than in any handler. Every other message passes on unchanged.
  intptr_t WndProc(uint32_t message, uintptr_t wParam, intptr_t lParam) override {
    if (message == WM_APP || (message == WM_PAINT && failPaint)) Throw();
    return TForm::WndProc(message, wParam, lParam);
  }
};

// Chooses the first item of the pop-up menu that is open, from inside the menu's own loop.
void CALLBACK ChooseFirstMenuItem(HWND, UINT, UINT_PTR, DWORD) {
  // The open pop-up menu is found by its system window class. If it is not shown yet, this tick
  // does nothing and the timer tries again on its next tick.
  HWND menu = FindWindowA("#32768", nullptr);
  if (!menu || !IsWindowVisible(menu)) return;
  // Down highlights the first item and Return chooses it. Both are posted, so the menu's own loop
  // handles them in that order.
  PostMessageA(menu, WM_KEYDOWN, VK_DOWN, 0);
  PostMessageA(menu, WM_KEYDOWN, VK_RETURN, 0);
}

// The buttons, timer, menu and item are made with the form as owner, and Scene holds them only as
// raw pointers.
struct FormDeleter {
  void operator()(TForm* form) const { TComponent::Free(form); }
};

// The main form (the owner of its pop-up menus) with two push-buttons, a timer and a context
// menu of one item.
struct Scene {
  Scene() {
    // Set before any report, because each report's caption is checked against this title.
    Application->Title = "Barrier Test";
    BarrierForm* made = nullptr;
    Application->CreateForm(made);
    form.reset(made);
    form->SetVisible(true);
    for (TButton** button : {&first, &second}) {
      *button = new TButton(form.get());
      (*button)->TabStop = true;
      (*button)->SetParent(form.get());
      (*button)->SetBounds(10 + 60 * (button == &second), 10, 50, 20);
    }
    timer = new TTimer(form.get());
    menu = new TPopupMenu(form.get());
    auto* item = new TMenuItem(form.get());
    item->Caption = "Fails";
    item->OnClick = [](TObject*) { Throw(); };
    menu->Add(item);
    // With the menu assigned to the form, a WM_CONTEXTMENU sent to the form opens it.
    form->PopupMenu = menu;
  }
  HWND ButtonWindow(TButton* button) const { return static_cast<HWND>(button->Handle()); }

  std::unique_ptr<BarrierForm, FormDeleter> form;
  TButton* first = nullptr;
  TButton* second = nullptr;
  TTimer* timer = nullptr;
  TPopupMenu* menu = nullptr;
};

TEST(ErrorBarriers, EveryWayInReportsTheErrorAndTheProgramGoesOn) {
  Scene scene;
  struct Case {
    const char* path;
    std::function<void(Scene&)> run;
  };
  const Case cases[] = {
      {"a mouse event of the form",
       [](Scene& t) {
         t.form->OnMouseDown = [](TObject*, TMouseButton, TShiftState, int32_t, int32_t) { Throw(); };
         SendMessageA(t.form->Window(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(150, 80));
         SendMessageA(t.form->Window(), WM_LBUTTONUP, 0, MAKELPARAM(150, 80));
       }},
      {"the form's own window procedure", [](Scene& t) { SendMessageA(t.form->Window(), WM_APP, 0, 0); }},
      {"a push-button's click, a command of the form's child",
       [](Scene& t) {
         t.first->OnClick = [](TObject*) { Throw(); };
         HWND button = t.ButtonWindow(t.first);
         // Delivers the notification that the system sends to a parent when a child button is
         // clicked: the control ID and BN_CLICKED in wParam, the button's window in lParam.
         SendMessageA(t.form->Window(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                      reinterpret_cast<LPARAM>(button));
       }},
      {"the focus moved by the dialog keys (WM_NEXTDLGCTL)",
       [](Scene& t) {
         // Focus starts on the first button, so the move to the second one fires the second
         // button's OnEnter.
         t.first->SetFocus();
         t.second->OnEnter = [](TObject*) { Throw(); };
         // A TRUE lParam makes wParam the window that takes the focus.
         SendMessageA(t.form->Window(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(t.ButtonWindow(t.second)), TRUE);
       }},
      {"a key of a push-button's window",
       [](Scene& t) {
         t.first->OnKeyDown = [](TObject*, uint16_t&, TShiftState) { Throw(); };
         SendMessageA(t.ButtonWindow(t.first), WM_KEYDOWN, 'A', 0);
       }},
      {"a timer",
       [](Scene& t) {
         bool fired = false;
         t.timer->SetOnTimer([&](TObject*) {
           fired = true;
           // Disabled before throwing, so the timer fires once. WaitFor pumps messages until the
           // handler has set fired.
           t.timer->SetEnabled(false);
           Throw();
         });
         t.timer->SetInterval(10);
         t.timer->SetEnabled(true);
         WaitFor([&] {
           Application->ProcessMessages();
           return fired;
         });
       }},
      {"an item of the context menu",
       [](Scene& t) {
         // A thread timer with no window, so that its callback runs inside the menu's modal loop.
         // SendMessageA of WM_CONTEXTMENU does not return until the menu closes, and the timer is
         // killed only after that.
         const UINT_PTR choose = SetTimer(nullptr, 0, 50, ChooseFirstMenuItem);
         POINT at = {20, 60};
         // WM_CONTEXTMENU takes screen coordinates, so the client point (20, 60) is converted
         // first.
         ClientToScreen(t.form->Window(), &at);
         SendMessageA(t.form->Window(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(t.form->Window()),
                      MAKELPARAM(at.x, at.y));
         KillTimer(nullptr, choose);
       }},
      {"a paint of the form",
       [](Scene& t) {
         // failPaint is set only around UpdateWindow, so the one WM_PAINT it forces fails. The
         // update-rect check then shows the failed paint still validated the window instead of
         // leaving a paint pending.
         t.form->failPaint = true;
         InvalidateRect(t.form->Window(), nullptr, FALSE);
         UpdateWindow(t.form->Window());
         t.form->failPaint = false;
         RECT pending;
         EXPECT_FALSE(GetUpdateRect(t.form->Window(), &pending, FALSE)) << "the failed paint has ended";
       }},
  };
  for (const Case& c : cases) {
    // Each way in runs twice: once with a std::exception and once with an int.
    for (bool standard : {true, false}) {
      throwStandard = standard;
      const std::string what = std::string(c.path) + (standard ? ", std::exception" : ", int");
      std::vector<DialogRecord> reports;
      {
        DialogAnswerer answerer({IDOK});
        EXPECT_NO_THROW(c.run(scene)) << what;
        // The records are copied out inside the block, while the answerer still lives.
        reports = answerer.Dialogs();
      }
      // One error must give exactly one report. None or two fails this case.
      ASSERT_EQ(reports.size(), 1u) << what;
      EXPECT_EQ(reports[0].Text, standard ? "'x' is not a valid boolean value" : "Unknown error") << what;
      EXPECT_EQ(reports[0].Caption, "Barrier Test") << what;
      EXPECT_EQ(reports[0].Icon, DialogIcon::Error) << what;
    }
  }
  // The form still works after all of it.
  int clicks = 0;
  scene.first->OnClick = [&](TObject*) { ++clicks; };
  HWND button = scene.ButtonWindow(scene.first);
  // The same command path as the button case, now with a handler that does not throw.
  SendMessageA(scene.form->Window(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
               reinterpret_cast<LPARAM>(button));
  EXPECT_EQ(clicks, 1);
}

// While it lives, no child window of parent can be made: the system refuses its creation.
class ChildWindowsRefused {
public:
  explicit ChildWindowsRefused(HWND parent) {
    refusedParent = parent;
    // The hook covers only this thread. The parent sits in a static because the static hook
    // procedure has no other way to reach the instance.
    hook_ = SetWindowsHookExA(WH_CBT, Refuse, nullptr, GetCurrentThreadId());
  }
  ~ChildWindowsRefused() {
    UnhookWindowsHookEx(hook_);
    refusedParent = nullptr;
  }

private:
  static LRESULT CALLBACK Refuse(int code, WPARAM wParam, LPARAM lParam) {
    // For HCBT_CREATEWND, lParam points to CBT_CREATEWNDA. Returning nonzero from a CBT hook stops
    // the window from being created.
    const CREATESTRUCTA* made = code == HCBT_CREATEWND ? reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs : nullptr;
    if (made && (made->style & WS_CHILD) && made->hwndParent == refusedParent) return 1;
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }
  static HWND refusedParent;
  HHOOK hook_;
};
HWND ChildWindowsRefused::refusedParent = nullptr;

// The update ends in its destructor while EReadError unwinds. The window it cannot make must be
// reported as a dialog rather than thrown, because a throw during unwinding ends the program.
TEST(ErrorBarriers, AnUpdateThatEndsWhileAnErrorUnwindsReportsTheWindowItCannotMake) {
  Scene scene;
  TButton* late = nullptr;
  bool caught = false;
  std::vector<DialogRecord> reports;
  {
    // Made before the answerer and destroyed after it, so the refusal covers the whole try block.
    ChildWindowsRefused refused(scene.form->Window());
    DialogAnswerer answerer({IDOK});
    try {
      TFormUpdate update(*scene.form);
      late = new TButton(scene.form.get());
      late->SetParent(scene.form.get());
      late->SetBounds(10, 50, 50, 20);
      throw EReadError("Stream read error");
    } catch (const EReadError&) {
      caught = true;
    }
    reports = answerer.Dialogs();
  }
  EXPECT_TRUE(caught) << "the error that was unwinding reaches its handler";
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].Text, "Error creating window");
  EXPECT_EQ(reports[0].Icon, DialogIcon::Error);
  EXPECT_FALSE(late->HandleAllocated());
  EXPECT_FALSE(scene.form->HoldsChildWindows()) << "the update has ended";
}

}  // namespace
