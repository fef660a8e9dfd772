// The menu window: its design-time components, the loaded menu and the window's run-time state.
#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ExtCtrls.h"
#include "Forms.h"
#include "ImgList.h"
#include "MenuDescription.h"
#include "MenuType.h"
#include "Menus.h"

class TfrmMenuCls : public TForm {
public:
  explicit TfrmMenuCls(TComponent* owner);

  // Design-time components, in the form's field order.
  TTimer* tmrARstr;
  TTimer* Timer1;
  TTimer* Timer4;
  TTimer* Timer3;
  TImage* imgAboutIcon;
  TPopupMenu* PopupMenu1;
  TMenuItem* About1;
  TTimer* Timer2;
  TImageList* ImageList1;
  TTimer* Timer5;

  // Run-time state; the per-button arrays are used at indexes 1 to 100.
  int32_t PendingLaunch = 0;
  std::array<std::array<int32_t, PictureStates>, MaxButtons + 1> FrameCounts{};
  std::array<int32_t, MaxButtons + 1> ButtonStates{};
  std::array<int32_t, MaxButtons + 1> AnimDirections{};
  int32_t DescFrame = 0;
  int32_t SelectedButton = 0;
  int32_t DragState = 0;
  int32_t DragOriginX = 0, DragOriginY = 0;
  bool FormLoaded = false;
  bool InMouseMove = false;
  int32_t LastMouseX = 0, LastMouseY = 0;
  std::array<int32_t, MaxButtons + 1> CurrentFrames{};
  bool MenuReady = false;
  bool InHighlight = false;
  int32_t HighlightedButton = 0;
  std::string SelectSoundFile;
  int32_t MarqueeLength = 0;
  int32_t MarqueePos = 0;
  std::string MarqueeText;
  std::string MarqueeSource;
  TOVMenu MenuRecord;
  bool RegionApplied = false;
  std::string CurrentMenuName;

  // Start-up and end.
  void Form_Load(TObject* Sender);
  void Form_Unload(TObject* Sender);
  void ReadErrorSettings();

  // Records and controls.
  void StorePicture(int32_t button, int32_t state, int32_t frame, const TBitmap& bitmap);
  bool HasPicture(int32_t button, int32_t state, int32_t frame) const;
  void CreateFixedControls();
  void CreateButtonControls(int32_t n);

  // Loading a menu.
  void LoadMenu(const std::string& menuName);
  void CountFrames();

  // Placement and region.
  void PlaceWindow(int32_t mode);
  void ApplyRegion(int32_t index);
  void* BuildRegion(int32_t index);

  // Highlight, states and animation.
  void SetButtonState(int32_t n, int32_t state, bool withDescription);
  void HighlightButton(int32_t n);
  void ShowDescription(int32_t n);
  void AnimateButtons();
  void Timer3_Timer(TObject* Sender);

  // Mouse and keyboard input: the handlers of the window's and its controls' events.
  void FormMouseWheelDown(TObject* Sender, TShiftState Shift, int32_t X, int32_t Y, bool& Handled);
  void FormMouseWheelUp(TObject* Sender, TShiftState Shift, int32_t X, int32_t Y, bool& Handled);
  void MenBckMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
  void MenBckMouseMove(TObject* Sender, TShiftState Shift, int32_t X, int32_t Y);
  void MenBckMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
  void AccTextMouseMove(TObject* Sender, TShiftState Shift, int32_t X, int32_t Y);
  void lblAccText_MouseMove(TObject* Sender, TShiftState Shift, int32_t X, int32_t Y);
  void picButton_MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
  void picButton_MouseMove(TObject* Sender, TShiftState Shift, int32_t X, int32_t Y);
  void picButton_MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
  void picButton_Click(TObject* Sender);
  void cmdButton_Click(TObject* Sender);
  void cmdButton_MouseMove(TObject* Sender, TShiftState Shift, int32_t X, int32_t Y);
  void cmdButton_GotFocus(TObject* Sender);
  void cmdButton_KeyDown(TObject* Sender, uint16_t& Key, TShiftState Shift);
  void btnShortcutKeyPress(TObject* Sender, char& Key);
  void btnShortcut_GotFocus(TObject* Sender);
  void btnShortcut_Click(TObject* Sender);
  void btnShortcutKeyDown(TObject* Sender, uint16_t& Key, TShiftState Shift);

  // The other timers' ticks: clock and date, the end, the title marquee, the deferred launch
  // and the return of the menu when an awaited program has ended.
  void Timer1_Timer(TObject* Sender);
  void Timer2Timer(TObject* Sender);
  void Timer4_Timer(TObject* Sender);
  void Timer5Timer(TObject* Sender);
  void tmrARstr_Timer(TObject* Sender);

  // Input: the popup menu's "About" item opens another about box.
  void About1Click(TObject* Sender);

private:
  // Plays the exit sound once in a run of the program.
  void RunExitSequence();
  // The failure exit of a load: "Menu could not be read.", then the end or the previous menu.
  void AbandonLoad();
  void ApplyMenuFields(const MenuDescription& menu);
  void ApplyButtonFields(int32_t n, const MenuButtonDescription& button);
  void ReadPictures(int32_t count);
  // Retires the previous menu's button controls and frees its pictures.
  void FreeButtons();

public:
  // Frees the controls of earlier menus; runs when the application is idle.
  void FreeRetiredControls();

private:
  // SetButtonState without the description: the picture and the record of the state; it
  // processes no messages.
  void ShowButtonState(int32_t n, int32_t state);
  // The steps of one highlight move: the sound, the two pictures, the description. True when
  // it showed button n's description: no newer request was waiting by then.
  bool MoveHighlight(int32_t n);
  void PlaySelectSound(int32_t n);
  // The selected button's keyboard button, else its push-button, takes the focus.
  void FocusSelectedButton();
  // True while the control is one of button n's: no load has replaced the menu since the
  // control's event began.
  bool IsButtonControl(const TObject* control, int32_t n) const;
  bool SelectSenderButton(TObject* Sender, int32_t& n);
  // Button n becomes the selected button and asks for the highlight, which moves at once, or,
  // inside another highlight's messages, once that highlight ends.
  void SelectButton(int32_t n) {
    SelectedButton = n;
    HighlightButton(n);
  }
  // A press or a launch of button n is over: its highlighted picture while it is still the
  // highlighted button, else its normal one.
  void EndButtonPress(int32_t n);
  // A timer's tick: its work, then the pending messages, unless it came in the messages of
  // another tick of the same timer.
  void RunTick(bool& inTick, const std::function<void()>& work);
  // Ends a drag of the window by its background: no origin, and the default cursor.
  void EndDrag();
  // One pointer move over the background or the description: the highlight leaves the
  // buttons (unless leaveButtons is false: newer input has asked for a highlight since the move
  // came), and a drag moves the window.
  void MoveOverBackground(TShiftState Shift, int32_t X, int32_t Y, bool leaveButtons = true);
  // An event handler that runs a method of this window with the event's arguments.
  template <class... Args> std::function<void(Args...)> Handler(void (TfrmMenuCls::*method)(Args...)) {
    return [this, method](Args... args) { (this->*method)(args...); };
  }

  bool exitSequenceDone_ = false;
  // Set while a tick of the timer runs its work and processes messages (RunTick).
  bool inAnimationTick_ = false;
  bool inMarqueeTick_ = false;
  bool inEndTick_ = false;
  // Set while Timer5's tick runs its deferred launch.
  bool inDeferredLaunch_ = false;
  // The latest highlight request made while another highlight ran.
  std::optional<int32_t> pendingHighlight_;
  // The latest background move that came while the background's handler ran: its shift state
  // and its place in the control moved over, plus the window's place on the screen. A highlight
  // asked for after it came is newer input: the move then no longer takes the highlight off the
  // buttons when it runs.
  struct BackgroundMove {
    TShiftState shift;
    int32_t screenX, screenY;
    bool leavesButtons = true;
  };
  std::optional<BackgroundMove> pendingBackgroundMove_;
  // The select sound that each button's first highlight since the last LoadMenu found: the
  // candidate's index + 1, or their number + 1 when none exists; 0 before that highlight.
  // Looking for the files takes longer than drawing a highlight, and the files beside the
  // player do not change while a menu is shown.
  std::array<int32_t, MaxButtons + 1> selectSounds_{};
  // Controls of an earlier menu, freed once the events that may still run on them are over.
  std::vector<TComponent*> retiredControls_;
};

extern TfrmMenuCls* frmMenuCls;

// The menu name a command line asks for: its first argument without everything up to and
// including the last "\" or ":"; the package's first entry when there is no argument.
std::string MenuNameFromArgument(const std::string& argument, const std::string& firstEntry);
