// The application object and forms: top-level windows with their properties and events.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Colors.h"
#include "Controls.h"
#include "Fonts.h"
#include "Icons.h"
#include "SysUtils.h"

class TPopupMenu;

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TBorderIcon { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };
using TBorderIcons = uint32_t;
enum TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter };
// What follows a request to close a form: nothing, hiding it, or freeing it.
enum TCloseAction { caNone, caHide, caFree };
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

// A top-level window. A derived form sets its properties and makes its components in its
// constructor, then calls CreateWindowAndRunOnCreate(): the window exists while OnCreate runs,
// inside the construction. A form keeps the size it is given: nothing scales it to the screen's
// resolution.
// It paints its windowless controls bottom first into one back buffer, and routes the mouse
// to the topmost visible one under the pointer, which keeps the mouse while a button is held.
// A form other than the main form is a secondary form: its window is owned by the main form's,
// so it stays above that window, hides while it is minimised and has no taskbar button of its
// own; Show shows it without waiting for it.
class TForm : public TWinControl {
public:
  explicit TForm(TComponent* owner);
  ~TForm() override;

  // Both are read when the window is made. Dialog and tool windows show no minimise and
  // maximise boxes, and no window shows them without biSystemMenu; biHelp shows nothing.
  TFormBorderStyle BorderStyle = bsSizeable;
  TBorderIcons BorderIcons = biSystemMenu | biMinimize | biMaximize;
  TPosition Position = poDesigned;
  TColor Color = clBtnFace;
  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  // Runs when the window is asked to close (Close, its close box, WM_CLOSE) with the action
  // to take, which it may change: caFree for the main form, which ends the application, and
  // caHide for a secondary form. caFree on a secondary form releases it (Release). An error
  // in the handler leaves the form as it is.
  TCloseEvent OnClose;
  TMouseWheelEvent OnMouseWheelDown;
  TMouseWheelEvent OnMouseWheelUp;

  void SetClientSize(int32_t width, int32_t height);
  int32_t ClientWidth() const { return clientWidth_; }
  int32_t ClientHeight() const { return clientHeight_; }
  void Invalidate() override;
  // Asks the window to close: the close happens when the request's message is handled.
  void Close();
  // Hides the form now and frees it when the application is next idle, outside every event
  // handler, or when the application ends.
  void Release();
  // The topmost visible windowless control at a client position; nullptr for none.
  TControl* ControlAtPos(int32_t x, int32_t y) const;
  // The control that the hold's first press went down on, which gets the mouse until the hold
  // ends: when each button held has been released or shown up by a later mouse message's key
  // state, or when the capture goes elsewhere. nullptr while no button is held or when the press
  // went down on the form itself.
  TControl* MouseControl() const { return heldButtons_ ? mouseControl_ : nullptr; }
  // Between these, the areas that controls mark for redrawing are collected and marked at the
  // outermost EndUpdate in one call: one round trip to the window system in place of one per
  // control. The next paint redraws the same area either way. Or the outermost EndUpdate
  // draws the area on the window at once, as a paint would, without marking it: a change that
  // must show before anything else happens then costs no paint message. An area it cannot
  // draw (the window hidden, a control failing to draw) is marked instead.
  // Buttons given a place meanwhile get their windows at the outermost EndUpdate, each made
  // once with its final caption, bounds and font. EndUpdate runs at the end of scopes that an
  // error may be unwinding (TFormUpdate): a window that cannot be made goes to the standard
  // error report there, and nothing is raised.
  enum class TUpdateEnd { Mark, Draw };
  void BeginUpdate() { ++updateDepth_; }
  void EndUpdate(TUpdateEnd end = TUpdateEnd::Mark) noexcept;
  bool HoldsChildWindows() const override { return updateDepth_ > 0; }
  void ChildWindowHeld() override { childWindowsHeld_ = true; }
  // The form gives the focus back to this child when it is activated again, as a dialog does;
  // the focus has not entered it anew then.
  bool ChildFocused(TWinControl* child) override {
    const bool entered = child != activeControl_;
    activeControl_ = child;
    return entered;
  }

  void BeforeDestruction() override;
  // The window procedure of the form's window; derived forms extend it.
  virtual intptr_t WndProc(uint32_t message, uintptr_t wParam, intptr_t lParam);

protected:
  // Creates the window (class name windowClass) and runs OnCreate inside the construction.
  void CreateWindowAndRunOnCreate(const std::string& windowClass);
  void CaptionChanged() override;
  void ControlRemoved(TControl* control) override;
  void InvalidateChildArea(int32_t left, int32_t top, int32_t right, int32_t bottom) override;

private:
  struct BackBuffer;
  void DoClose();
  void PaintArea(void* dc, int32_t left, int32_t top, int32_t right, int32_t bottom, void* region);
  bool DrawNow(void* region) noexcept;
  void PaintWindow();
  void PrintClient(void* dc);
  void RouteMouse(uint32_t message, uintptr_t wParam, intptr_t lParam);
  // No button counts as held any more, and the form lets go of the capture.
  void EndHold();
  bool SetControlCursor();
  void ShowContextMenu(uintptr_t wParam, intptr_t lParam);
  void CommandFromChild(uintptr_t wParam, intptr_t lParam);
  // Gives the focus back to the child that had it last; false when it can no longer hold it.
  bool FocusActiveControl();
  std::unique_ptr<BackBuffer> buffer_;
  TControl* mouseControl_ = nullptr;  // the control the hold's first press went down on
  TWinControl* activeControl_ = nullptr;  // the child that had the focus last
  uintptr_t heldButtons_ = 0;  // the key-state flags of the buttons pressed and not yet released
  uint32_t mouseMessages_ = 0;  // counts the mouse messages routed: a release's handlers may process some
  bool mouseDropped_ = false;  // the control that held the mouse was freed
  int32_t clientWidth_ = 0, clientHeight_ = 0;
  bool destroying_ = false;
  int32_t updateDepth_ = 0;
  bool childWindowsHeld_ = false;  // a button's window waits for the outermost EndUpdate
  void* pendingArea_ = nullptr;  // the region collected since the outermost BeginUpdate
};

// Holds a form's update open for a scope: BeginUpdate now, EndUpdate however the scope ends.
class TFormUpdate {
public:
  explicit TFormUpdate(TForm& form, TForm::TUpdateEnd end = TForm::TUpdateEnd::Mark) : form_(form), end_(end) {
    form_.BeginUpdate();
  }
  ~TFormUpdate() { form_.EndUpdate(end_); }
  TFormUpdate(const TFormUpdate&) = delete;
  TFormUpdate& operator=(const TFormUpdate&) = delete;

private:
  TForm& form_;
  TForm::TUpdateEnd end_;
};

class TApplication : public TComponent {
public:
  TApplication();
  ~TApplication() override;

  std::string Title;
  TIcon Icon;
  TForm* MainForm() const { return mainForm_; }
  bool Terminated() const { return terminated_; }

  void Initialize() {}
  // Makes a form of class T, owned by the application, and shows it when Visible. The first
  // becomes the main form as soon as its window exists, before its OnCreate runs, so that the
  // creation handler already works on the main form: its icon, its close and its error reports.
  template <class T> void CreateForm(T*& reference) {
    struct Creation {
      TApplication& application;
      explicit Creation(TApplication& app) : application(app) { app.creatingMainForm_ = !app.mainForm_; }
      ~Creation() { application.creatingMainForm_ = false; }
    } creation(*this);
    reference = new T(this);
    AddForm(reference);
  }
  void Run();
  void Terminate();
  // Runs when the message loop of Run has no message left: outside every event handler.
  std::function<void()> OnIdle;
  void DoIdle();
  // Handles the messages waiting, each timer's tick at most twice.
  void ProcessMessages();
  // Minimises the main form's window when it is shown; the secondary forms hide with it.
  void Minimize();
  // Restores the main form's window when it is minimised, and activates it.
  void Restore();
  // The standard error report: the error's text, the error icon, OK and the title.
  void HandleException(const std::exception& error);
  // The same report for an error that is no std::exception: it carries no text of its own.
  void HandleUnknownException();
  // Applies Icon to the main form's window.
  void IconChanged();

private:
  friend class TForm;
  void AddForm(TForm* form);
  // A form's window exists and its OnCreate is about to run.
  void FormWindowCreated(TForm* form);
  void SetMainForm(TForm* form);
  bool ProcessMessage();
  TForm* mainForm_ = nullptr;
  bool creatingMainForm_ = false;  // CreateForm is making the first form
  bool terminated_ = false;

  void ReleaseForm(TForm* form);
  // A form is being freed: it is the main form and a released form no longer.
  void FormFreed(TForm* form);
  void FreeReleasedForms();
  // At the end of Run: the released forms, the application's other components newest first,
  // and the main form last.
  void FreeForms();
  std::vector<TForm*> released_;  // released forms waiting to be freed
};

extern TApplication* Application;
