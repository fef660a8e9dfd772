// Mouse and keyboard input of the menu window: dragging it by its background, selecting and
// highlighting buttons with the pointer, the keys and the wheel, pressing picture buttons and
// starting the buttons' actions.

#include "flag_set.h"
#include "frmmenu.h"
#include "input_rules.h"
#include "launch.h"

namespace {

// The number of the button whose control raised an event; false for a control of an earlier
// menu, whose name the load cleared.
bool SenderButton(TObject* sender, int32_t& n) {
  auto* component = dynamic_cast<TComponent*>(sender);
  return component && TryButtonNumber(component->Name(), n) && n >= 1 && n <= MaxButtons;
}

}  // namespace

bool TfrmMenuCls::IsButtonControl(const TObject* control, int32_t n) const {
  const TOVButton& button = MenuRecord.Buttons[n];
  return control && (control == button.ImgBtn || control == button.WinBtn || control == button.KeyBtn ||
                     control == button.LblBtn);
}

void TfrmMenuCls::EndButtonPress(int32_t n) {
  SetButtonState(n, HighlightedButton == n ? 1 : 0, false);
}

void TfrmMenuCls::FocusSelectedButton() {
  if (SelectedButton < 1 || SelectedButton > MenuRecord.ButtonCount) return;
  TOVButton& button = MenuRecord.Buttons[SelectedButton];
  TButton* target = nullptr;
  switch (FocusControlFor(button.KeyBtn && button.KeyBtn->Visible(), button.WinBtn && button.WinBtn->Visible())) {
    case FocusControl::KeyBtn: target = button.KeyBtn; break;
    case FocusControl::WinBtn: target = button.WinBtn; break;
    case FocusControl::None: break;
  }
  // The focus handler of the push-button selects and highlights the button.
  if (target && !target->Focused()) target->SetFocus();
}

// --- The window ---------------------------------------------------------------------------------

void TfrmMenuCls::FormMouseWheelDown(TObject*, TShiftState, int32_t, int32_t, bool& Handled) {
  if (MenuRecord.ButtonCount < 1) return;
  SelectedButton = NextButton(SelectedButton, MenuRecord.ButtonCount);
  FocusSelectedButton();
  Handled = true;
}

void TfrmMenuCls::FormMouseWheelUp(TObject*, TShiftState, int32_t, int32_t, bool& Handled) {
  if (MenuRecord.ButtonCount < 1) return;
  SelectedButton = PreviousButton(SelectedButton, MenuRecord.ButtonCount);
  FocusSelectedButton();
  Handled = true;
}

// --- The background and the description -------------------------------------------------------

void TfrmMenuCls::MenBckMouseDown(TObject*, TMouseButton Button, TShiftState, int32_t X, int32_t Y) {
  if (Button != mbLeft) return;
  DragOriginX = X;
  DragOriginY = Y;
  DragState = 2;
  MenuRecord.MenBck->Cursor = crSizeAll;
}

void TfrmMenuCls::MenBckMouseMove(TObject*, TShiftState Shift, int32_t X, int32_t Y) {
  if (InMouseMove) {
    // A move that comes while the handler processes messages is newer input: the latest such
    // move is handled once the running one ends. Its place is kept relative to the screen,
    // since the running move may still drag the window.
    pendingBackgroundMove_ = BackgroundMove{Shift, X + Left(), Y + Top()};
    return;
  }
  try {
    bool leaveButtons = true;
    for (;;) {
      MoveOverBackground(Shift, X, Y, leaveButtons);
      if (!pendingBackgroundMove_) return;
      const BackgroundMove next = *pendingBackgroundMove_;
      pendingBackgroundMove_.reset();
      Shift = next.shift;
      X = next.screenX - Left();
      Y = next.screenY - Top();
      leaveButtons = next.leavesButtons;
    }
  } catch (...) {
    pendingBackgroundMove_.reset();
    throw;
  }
}

void TfrmMenuCls::MoveOverBackground(TShiftState Shift, int32_t X, int32_t Y, bool leaveButtons) {
  if (leaveButtons) {
    FlagSet moving(InMouseMove);
    try {
      HighlightButton(-1);
    } catch (const std::exception&) {
      // Leaving the buttons goes on without the highlight.
    }
    // The default description, unless the highlight is still settling (this move came in a
    // highlight's messages: it shows the description when it ends) or a newer move over a
    // button, handled in the messages above, took it.
    if (!InHighlight && HighlightedButton <= 0) ShowDescription(-2);
  }
  // A drag lasts to the release of a mouse button; a release that the window never got (a modal
  // loop or a popup menu's loop took it) shows in a move without the left button.
  if (DragState == 2 && !(Shift & ssLeft)) EndDrag();
  if (X == LastMouseX && Y == LastMouseY) return;
  // The background moves with the window, so the pointer keeps its place within it.
  if (DragState == 2) SetBounds(Left() + X - DragOriginX, Top() + Y - DragOriginY, Width(), Height());
  LastMouseX = X;
  LastMouseY = Y;
}

void TfrmMenuCls::MenBckMouseUp(TObject*, TMouseButton, TShiftState, int32_t, int32_t) { EndDrag(); }

void TfrmMenuCls::EndDrag() {
  DragOriginX = 0;
  DragOriginY = 0;
  DragState = 0;
  MenuRecord.MenBck->Cursor = crDefault;
}

void TfrmMenuCls::AccTextMouseMove(TObject* Sender, TShiftState Shift, int32_t X, int32_t Y) {
  MenBckMouseMove(Sender, Shift, X, Y);
}

void TfrmMenuCls::lblAccText_MouseMove(TObject* Sender, TShiftState Shift, int32_t X, int32_t Y) {
  MenBckMouseMove(Sender, Shift, X, Y);
}

// --- Picture buttons ------------------------------------------------------------------------------

void TfrmMenuCls::picButton_MouseDown(TObject* Sender, TMouseButton, TShiftState, int32_t, int32_t) {
  int32_t n = 0;
  if (!SenderButton(Sender, n)) return;
  Application->ProcessMessages();
  // A release handled in those messages has ended the press (a later press may hold the mouse
  // now), and a launch may have replaced the menu.
  auto pressHolds = [&] { return MouseControl() == Sender && IsButtonControl(Sender, n); };
  if (!pressHolds()) return;
  // The pressed button is the one under the pointer, as a move over it would make it, also
  // when the keys moved the highlight since the pointer's last move.
  SelectButton(n);
  if (pressHolds() && HighlightedButton == n) SetButtonState(n, 2, false);
}

void TfrmMenuCls::picButton_MouseMove(TObject* Sender, TShiftState, int32_t, int32_t) {
  int32_t n = 0;
  if (!MenuReady || !SenderButton(Sender, n)) return;
  SelectButton(n);
}

void TfrmMenuCls::picButton_MouseUp(TObject* Sender, TMouseButton, TShiftState, int32_t X, int32_t Y) {
  int32_t n = 0;
  if (!SenderButton(Sender, n)) return;
  const auto* image = dynamic_cast<const TControl*>(Sender);
  try {
    const bool inside = ReleaseInside(X, Y, image->Width(), image->Height());
    // The button released on is the one that launches, whatever the keys selected since the
    // pointer's last move over it.
    if (inside) SelectButton(n);
    if (!IsButtonControl(Sender, n)) return;
    EndButtonPress(n);
    if (inside) LaunchButton(n, this);
  } catch (const std::exception&) {
    // A release ignores every error of its steps, the launch's included.
  }
}

// A picture button launches on its release instead.
void TfrmMenuCls::picButton_Click(TObject*) {}

// --- Text buttons and Windows buttons ------------------------------------------------------------

void TfrmMenuCls::cmdButton_Click(TObject* Sender) {
  int32_t n = 0;
  if (!SenderButton(Sender, n)) return;
  // Timer5 launches after this event has returned; a second click before then only changes
  // the button, since the interval it already has does not restart the timer.
  PendingLaunch = n;
  Timer5->SetInterval(10);
}

void TfrmMenuCls::cmdButton_MouseMove(TObject* Sender, TShiftState, int32_t, int32_t) {
  int32_t n = 0;
  if (SenderButton(Sender, n)) SelectButton(n);
}

void TfrmMenuCls::cmdButton_GotFocus(TObject* Sender) {
  int32_t n = 0;
  if (SenderButton(Sender, n)) SelectButton(n);
}

void TfrmMenuCls::cmdButton_KeyDown(TObject* Sender, uint16_t& Key, TShiftState Shift) {
  btnShortcutKeyDown(Sender, Key, Shift);
}

// --- Keyboard buttons -------------------------------------------------------------------------------

// Selects and highlights the sender's button, then pumps; false when the sender names no button
// or its menu was replaced meanwhile.
bool TfrmMenuCls::SelectSenderButton(TObject* Sender, int32_t& n) {
  if (!SenderButton(Sender, n)) return false;
  SelectButton(n);
  Application->ProcessMessages();
  return IsButtonControl(Sender, n);
}

void TfrmMenuCls::btnShortcut_GotFocus(TObject* Sender) {
  int32_t n = 0;
  if (!SelectSenderButton(Sender, n)) return;
  // Frame 0 of the highlighted picture again, and its animation from the start, while the
  // button is still the highlighted one: the messages may have moved the highlight on.
  if (HighlightedButton != n) return;
  MenuRecord.Buttons[n].ImgBtn->Tag = -1;
  SetButtonState(n, 1, false);
}

void TfrmMenuCls::btnShortcut_Click(TObject* Sender) {
  int32_t n = 0;
  if (!SelectSenderButton(Sender, n)) return;
  if (MenuRecord.Buttons[n].Kind != kindPicture) {
    LaunchButton(n, this);
    return;
  }
  MenuRecord.Buttons[n].ImgBtn->Tag = -1;
  SetButtonState(n, 2, false);
  Application->ProcessMessages();
  if (!IsButtonControl(Sender, n)) return;
  LaunchButton(n, this);
  Application->ProcessMessages();
  if (IsButtonControl(Sender, n)) EndButtonPress(n);
}

void TfrmMenuCls::btnShortcutKeyDown(TObject*, uint16_t& Key, TShiftState) {
  if (MenuRecord.ButtonCount < 1) return;
  switch (ArrowKeyStep(Key)) {
    case ButtonStep::Previous:
      SelectedButton = PreviousButton(SelectedButton, MenuRecord.ButtonCount);
      FocusSelectedButton();
      break;
    case ButtonStep::Next:
      SelectedButton = NextButton(SelectedButton, MenuRecord.ButtonCount);
      FocusSelectedButton();
      break;
    case ButtonStep::None:
      break;
  }
}

void TfrmMenuCls::btnShortcutKeyPress(TObject* Sender, char& Key) {
  int32_t n = 0, target = 0;
  if (!SenderButton(Sender, n)) return;
  switch (KeyPressActionFor(Key, target)) {
    case KeyPressAction::Launch:
      SetButtonState(n, 2, false);
      LaunchButton(n, this);
      Application->ProcessMessages();
      if (IsButtonControl(Sender, n)) EndButtonPress(n);
      break;
    case KeyPressAction::FocusButton:
      // A digit selects the button it names through its keyboard button's focus; it launches nothing.
      if (target >= 1 && target <= MenuRecord.ButtonCount && MenuRecord.Buttons[target].KeyBtn &&
          MenuRecord.Buttons[target].KeyBtn->Visible())
        MenuRecord.Buttons[target].KeyBtn->SetFocus();
      break;
    case KeyPressAction::None:
      break;
  }
}
