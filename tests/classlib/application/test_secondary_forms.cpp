// Secondary forms: their window styles, their owner, showing without waiting, what their close
// does, and their freeing at idle and at the application's end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_forms.h"
#include "hex_text.h"

namespace {

TEST(SecondaryForm, BorderStyleAndIconsGiveTheWindowStyles) {
  const DWORD styleMask = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME;
  const DWORD exMask = WS_EX_TOOLWINDOW | WS_EX_DLGMODALFRAME;
  const TBorderIcons all = biSystemMenu | biMinimize | biMaximize;
  struct Case {
    TFormBorderStyle border;
    TBorderIcons icons;
    DWORD style, exStyle;
  } cases[] = {
      {bsToolWindow, 0, WS_CAPTION, WS_EX_TOOLWINDOW},
      {bsToolWindow, all, WS_CAPTION | WS_SYSMENU, WS_EX_TOOLWINDOW},
      {bsSizeToolWin, biSystemMenu, WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, WS_EX_TOOLWINDOW},
      {bsSingle, biSystemMenu | biMinimize, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0},
      {bsSingle, biMinimize | biMaximize, WS_CAPTION, 0},
      {bsSizeable, all, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME, 0},
      {bsDialog, all, WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME},
      {bsNone, all, WS_POPUP, 0},
  };
  for (const Case& c : cases) {
    SecondaryPtr form(new SecondaryForm(c.border, c.icons));
    const std::string which = "border " + std::to_string(c.border) + ", icons " + std::to_string(c.icons);
    EXPECT_EQ(Hex(GetWindowLongA(form->Window(), GWL_STYLE) & styleMask, 8), Hex(c.style, 8)) << which;
    EXPECT_EQ(Hex(GetWindowLongA(form->Window(), GWL_EXSTYLE) & exMask, 8), Hex(c.exStyle, 8)) << which;
    RECT client;
    GetClientRect(form->Window(), &client);
    EXPECT_EQ(client.right, 200) << which;
    EXPECT_EQ(client.bottom, 80) << which;
    EXPECT_EQ(form->ClientWidth(), 200) << which;
  }
}

// True when window lies above other in the z-order of the top-level windows.
bool Above(HWND window, HWND other) {
  for (HWND next = GetWindow(window, GW_HWNDNEXT); next; next = GetWindow(next, GW_HWNDNEXT))
    if (next == other) return true;
  return false;
}

TEST(SecondaryForm, IsOwnedByTheMainFormAndShownWithoutWaiting) {
  EXPECT_EQ(GetWindow(appMainForm->Window(), GW_OWNER), nullptr);
  SecondaryPtr first(new SecondaryForm), second(new SecondaryForm(bsToolWindow, 0));
  EXPECT_FALSE(IsWindowVisible(first->Window())) << "made hidden";
  first->Show();
  second->Show();
  for (SecondaryForm* form : {first.get(), second.get()}) {
    EXPECT_TRUE(IsWindowVisible(form->Window()));
    EXPECT_EQ(GetWindow(form->Window(), GW_OWNER), appMainForm->Window());
    EXPECT_EQ(form->Owner(), Application);
  }
  // The main form brought to the top stays below the windows it owns.
  SetWindowPos(appMainForm->Window(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SetActiveWindow(appMainForm->Window());
  Application->ProcessMessages();
  EXPECT_TRUE(Above(first->Window(), appMainForm->Window()));
  EXPECT_TRUE(Above(second->Window(), appMainForm->Window()));

  // Each closes on its own: the other and the main form stay.
  first->Close();
  PumpAndIdle();
  EXPECT_FALSE(IsWindowVisible(first->Window())) << "a close hides a secondary form";
  EXPECT_TRUE(IsWindowVisible(second->Window()));
  EXPECT_TRUE(IsWindowVisible(appMainForm->Window()));
  EXPECT_FALSE(Application->Terminated());
  first->Show();
  EXPECT_TRUE(IsWindowVisible(first->Window())) << "a hidden form shows again";
}

// Records the forms that OnDestroy reports, by caption.
struct Destroyed {
  std::vector<std::string> names;
  void Watch(TForm* form, const std::string& name) {
    form->SetCaption(name);
    form->OnDestroy = [this, name](TObject*) { names.push_back(name); };
  }
};

TEST(SecondaryForm, TheCloseHandlerChoosesWhatFollows) {
  Destroyed destroyed;
  struct Case {
    const char* name;
    std::function<void(TCloseAction&)> handler;
    bool visibleAfter, freedAtIdle;
  } cases[] = {
      {"no handler", nullptr, false, false},
      {"hide", [](TCloseAction& action) { EXPECT_EQ(action, caHide); }, false, false},
      {"free", [](TCloseAction& action) { action = caFree; }, false, true},
      {"keep", [](TCloseAction& action) { action = caNone; }, true, false},
  };
  for (const Case& c : cases) {
    auto* form = new SecondaryForm;
    destroyed.Watch(form, c.name);
    if (c.handler) form->OnClose = [&c](TObject*, TCloseAction& action) { c.handler(action); };
    form->Show();
    SendMessageA(form->Window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(IsWindowVisible(form->Window()) != 0, c.visibleAfter) << c.name;
    EXPECT_TRUE(destroyed.names.empty()) << c.name << ": nothing is freed inside the close";
    Application->DoIdle();
    EXPECT_EQ(destroyed.names, c.freedAtIdle ? std::vector<std::string>{c.name} : std::vector<std::string>{})
        << c.name;
    if (!c.freedAtIdle) TComponent::Free(form);
    destroyed.names.clear();
  }
}

int reportsAnswered = 0;

// Presses OK on the error report when one is open.
void CALLBACK AnswerReport(HWND, UINT, UINT_PTR, DWORD) {
  if (HWND box = FindWindowA("#32770", nullptr)) {
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    ++reportsAnswered;
  }
}

TEST(SecondaryForm, AnErrorInTheCloseHandlerIsReportedAndTheFormStays) {
  SecondaryPtr form(new SecondaryForm);
  form->Show();
  form->OnClose = [](TObject*, TCloseAction& action) {
    action = caFree;
    throw Exception("cannot close now");
  };
  reportsAnswered = 0;
  UINT_PTR answer = SetTimer(nullptr, 0, 50, AnswerReport);
  SendMessageA(form->Window(), WM_CLOSE, 0, 0);
  KillTimer(nullptr, answer);
  EXPECT_EQ(reportsAnswered, 1);
  EXPECT_TRUE(IsWindowVisible(form->Window()));
  Application->DoIdle();
  EXPECT_TRUE(form->HandleAllocated()) << "not released";
}

TEST(SecondaryForm, AReleasedFormIsFreedOnceWhicheverWayItGoesFirst) {
  Destroyed destroyed;
  // Freed before the idle step: the idle step does not free it again.
  auto* early = new SecondaryForm;
  destroyed.Watch(early, "early");
  early->Release();
  EXPECT_FALSE(IsWindowVisible(early->Window()));
  TComponent::Free(early);
  // Freed with the form that owns it; and released twice.
  auto* owner = new SecondaryForm;
  destroyed.Watch(owner, "owner");
  auto* owned = new SecondaryForm(bsSingle, biSystemMenu, owner);
  destroyed.Watch(owned, "owned");
  owned->Release();
  owner->Release();
  owner->Release();
  Application->DoIdle();
  EXPECT_EQ(destroyed.names, (std::vector<std::string>{"early", "owner", "owned"}));
  Application->DoIdle();
  EXPECT_EQ(destroyed.names.size(), 3u);
}

TEST(SecondaryForm, AFormHeldByARoutineGoesOnceWhenTheRoutineEnds) {
  // A progress window, closed by the user with a close that frees it, while the routine that
  // shows it fails.
  int destroyed = 0;
  HWND window = nullptr;
  try {
    TComponentPtr<SecondaryForm> progress(new SecondaryForm(bsToolWindow, 0));
    progress->OnDestroy = [&](TObject*) { ++destroyed; };
    progress->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
    progress->Show();
    window = progress->Window();
    SendMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindowVisible(window));
    throw Exception("the routine failed");
  } catch (const Exception&) {
  }
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(IsWindow(window));
  Application->DoIdle();
  EXPECT_EQ(destroyed, 1) << "the idle step does not free it again";
}

TEST(SecondaryForm, TheMainFormsCloseHandlerMayKeepTheApplicationRunning) {
  TCloseAction offered = caHide;
  appMainForm->OnClose = [&](TObject*, TCloseAction& action) {
    offered = action;
    action = caNone;
  };
  SendMessageA(appMainForm->Window(), WM_CLOSE, 0, 0);
  appMainForm->OnClose = nullptr;
  EXPECT_EQ(offered, caFree);
  EXPECT_FALSE(Application->Terminated());
  EXPECT_TRUE(IsWindowVisible(appMainForm->Window()));
}

// The end of the application: a secondary form hidden by its close and one still shown are freed
// at the end of Run, newest first, before the main form; the main form's close ends the run.
APP_SCENARIO(EndOfRun) {
  static Destroyed destroyed;
  static std::ostream* out;
  out = &report;
  std::vector<SecondaryForm*> forms;
  for (const char* name : {"about 1", "about 2"}) {
    forms.push_back(new SecondaryForm);
    destroyed.Watch(forms.back(), name);
    forms.back()->Show();
  }
  forms[0]->Close();
  appMainForm->OnDestroy = [](TObject*) {
    for (const std::string& name : destroyed.names) *out << "freed " << name << "\n";
    *out << "freed main\n";
  };
  appMainForm->Close();
}

// The main form freed first takes the windows it owns with it: the secondary form forgets its
// window, and freeing it later destroys no other window.
APP_SCENARIO(MainFormFreedFirst) {
  auto* about = new SecondaryForm;
  about->Show();
  HWND window = about->Window();
  TComponent::Free(appMainForm);
  report << "main form " << (Application->MainForm() ? "kept" : "gone") << "\n";
  report << "window " << (IsWindow(window) ? "kept" : "gone") << ", handle " << (about->HandleAllocated() ? "kept" : "gone") << "\n";
  TComponent::Free(about);
  Application->Terminate();
}

TEST(SecondaryForm, TheApplicationFreesItsFormsWhenItEnds) {
  EXPECT_EQ(RunAppScenario("EndOfRun"), "freed about 2\nfreed about 1\nfreed main\nrun returned\n");
  EXPECT_EQ(RunAppScenario("MainFormFreedFirst"), "main form gone\nwindow gone, handle gone\nrun returned\n");
}

}  // namespace
