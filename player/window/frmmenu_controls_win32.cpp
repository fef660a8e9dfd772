// The menu record's picture slots and the window's controls: the fixed ones made once, and the
// four controls of each button made for every menu.
#include <windows.h>

#include <cstdio>

#include "DateUtils.h"
#include "frmmenu.h"

namespace {
// A control name: the prefix and the button number as three digits.
std::string ControlName(const char* prefix, int32_t n) {
  // "%.3d" pads the number with zeros to at least three digits: button 7 gives "007", so
  // ControlName("ImgBtn", 7) is "ImgBtn007". A number of 1000 or more keeps all its digits.
  char digits[16];
  std::snprintf(digits, sizeof digits, "%.3d", n);
  return prefix + std::string(digits);
}
}  // namespace

// The record keeps its own copy of the bitmap, so the caller's bitmap can go away afterwards. The
// indices are not checked here; LoadMenu passes only places it has already tested against
// MaxButtons, PictureStates and PictureFrames.
void TfrmMenuCls::StorePicture(int32_t button, int32_t state, int32_t frame, const TBitmap& bitmap) {
  auto picture = std::make_unique<TBitmap>();
  picture->Assign(bitmap);
  // A second picture for the same slot replaces the first, whose bitmap goes with it.
  MenuRecord.Buttons[button].Pictures[state][frame] = std::move(picture);
}

// A slot counts as holding a picture only when it is set and its bitmap is not empty, so an empty
// bitmap stored in a slot reads as no picture.
bool TfrmMenuCls::HasPicture(int32_t button, int32_t state, int32_t frame) const {
  const auto& picture = MenuRecord.Buttons[button].Pictures[state][frame];
  return picture && !picture->Empty();
}

void TfrmMenuCls::CreateFixedControls() {
  TOVMenu& menu = MenuRecord;
  menu.MenBck = new TImage(this);
  menu.MenBck->SetParent(this);
  menu.MenBck->SetAutoSize(true);
  menu.MenBck->OnMouseDown = Handler(&TfrmMenuCls::MenBckMouseDown);
  menu.MenBck->OnMouseMove = Handler(&TfrmMenuCls::MenBckMouseMove);
  menu.MenBck->OnMouseUp = Handler(&TfrmMenuCls::MenBckMouseUp);
  menu.MenBck->PopupMenu = PopupMenu1;
  // It starts at 1 by 1 and grows to the background picture, since AutoSize is on. Sent to the
  // back, it stays below every control made later and gets only the mouse events that fall outside
  // them.
  menu.MenBck->SetBounds(0, 0, 1, 1);
  menu.MenBck->SendToBack();

  menu.AccText = new TImage(this);
  menu.AccText->SetParent(this);
  menu.AccText->OnMouseMove = Handler(&TfrmMenuCls::AccTextMouseMove);
  menu.AccText->SetAutoSize(true);

  // The shadow label is built like the text label but starts hidden. ApplyMenuFields offsets it by
  // ShadowOffset and shows it only for an offset of 1 or more.
  auto makeDescriptionLabel = [this](bool visible) {
    auto* label = new TLabel(this);
    label->SetParent(this);
    label->OnMouseMove = Handler(&TfrmMenuCls::lblAccText_MouseMove);
    label->SetTransparent(true);
    label->SetAutoSize(false);
    label->SetVisible(visible);
    label->SetWordWrap(true);
    label->SetBounds(40, 120, 120, 45);
    return label;
  };
  menu.lblAccTextShadow = makeDescriptionLabel(false);
  menu.lblAccText = makeDescriptionLabel(true);

  menu.lblClock = new TLabel(this);
  menu.lblClock->SetParent(this);
  menu.lblClock->SetTransparent(true);
  menu.lblClock->SetBounds(20, 200, 60, 17);
  menu.lblClock->SetCaption(CurrentLongTimeText());

  menu.lblDate = new TLabel(this);
  menu.lblDate->SetParent(this);
  menu.lblDate->SetTransparent(true);
  menu.lblDate->SetBounds(95, 200, 60, 17);
  menu.lblDate->SetCaption(CurrentShortDateText());

  // Timer1 ticks once a second from here on; the other timers keep the interval 0 the constructor
  // gave them.
  Timer1->SetInterval(1000);
  // -1 means no transparent colour. ApplyMenuFields uses the same value for a colour index below
  // 1.
  menu.TransparentColor = -1;
  menu.AnimInterval = 100;
}

// The button's control names end in its three-digit number, so an event's sender leads back to its
// button by name. All four controls start hidden except KeyBtn. LoadMenu later shows one of
// ImgBtn, WinBtn or LblBtn, according to Kind.
void TfrmMenuCls::CreateButtonControls(int32_t n) {
  TOVButton& button = MenuRecord.Buttons[n];
  button.MinimizeAfter = 0;
  button.CloseAfter = 0;
  button.Action.clear();
  button.Parameters.clear();
  button.Description.clear();
  button.Caption.clear();
  button.AnimMode = 0;
  button.WaitRestore = 0;
  button.Kind = kindPicture;
  button.ShowState = 0;

  button.LblBtn = new TLabel(this);
  button.LblBtn->SetName(ControlName("LblBtn", n));
  button.LblBtn->SetParent(this);
  button.LblBtn->OnMouseMove = Handler(&TfrmMenuCls::cmdButton_MouseMove);
  button.LblBtn->OnClick = Handler(&TfrmMenuCls::cmdButton_Click);
  button.LblBtn->SetVisible(false);
  button.LblBtn->SetBounds(200, 60, 97, 25);
  // A placeholder caption: ApplyButtonFields replaces it with the stored one.
  button.Caption = "Button &" + std::to_string(n);
  button.LblBtn->Cursor = crHandPoint;
  button.LblBtn->SetCaption(button.Caption);
  button.LblBtn->BringToFront();

  button.WinBtn = new TButton(this);
  button.WinBtn->SetName(ControlName("WinBtn", n));
  button.WinBtn->OnKeyPress = Handler(&TfrmMenuCls::btnShortcutKeyPress);
  button.WinBtn->OnKeyDown = Handler(&TfrmMenuCls::cmdButton_KeyDown);
  button.WinBtn->OnEnter = Handler(&TfrmMenuCls::cmdButton_GotFocus);
  button.WinBtn->OnMouseMove = Handler(&TfrmMenuCls::cmdButton_MouseMove);
  button.WinBtn->OnClick = Handler(&TfrmMenuCls::cmdButton_Click);
  button.WinBtn->TabStop = true;
  button.WinBtn->SetVisible(false);
  button.WinBtn->SetParent(this);
  button.WinBtn->SetBounds(200, 60, 97, 25);
  button.WinBtn->SetCaption("Button &" + std::to_string(n));
  button.WinBtn->BringToFront();

  button.ImgBtn = new TImage(this);
  button.ImgBtn->SetName(ControlName("ImgBtn", n));
  button.ImgBtn->SetParent(this);
  button.ImgBtn->OnMouseDown = Handler(&TfrmMenuCls::picButton_MouseDown);
  button.ImgBtn->OnMouseMove = Handler(&TfrmMenuCls::picButton_MouseMove);
  button.ImgBtn->OnMouseUp = Handler(&TfrmMenuCls::picButton_MouseUp);
  button.ImgBtn->OnClick = Handler(&TfrmMenuCls::picButton_Click);
  button.ImgBtn->SetVisible(false);
  button.ImgBtn->SetAutoSize(true);
  button.AnimMode = 0;
  // "0" stays until ApplyButtonFields sets the stored shortcut and KeyBtn's "&" caption.
  button.Shortcut = "0";

  button.KeyBtn = new TButton(this);
  button.KeyBtn->SetName(ControlName("KeyBtn", n));
  button.KeyBtn->OnKeyPress = Handler(&TfrmMenuCls::btnShortcutKeyPress);
  button.KeyBtn->OnKeyDown = Handler(&TfrmMenuCls::btnShortcutKeyDown);
  button.KeyBtn->OnEnter = Handler(&TfrmMenuCls::btnShortcut_GotFocus);
  button.KeyBtn->OnClick = Handler(&TfrmMenuCls::btnShortcut_Click);
  button.KeyBtn->TabStop = true;
  button.KeyBtn->SetParent(this);
  // At -40,-40 the 20-by-20 KeyBtn lies wholly outside the client area. It is still visible and a
  // tab stop, so it can take keyboard focus and key presses without being seen.
  button.KeyBtn->SetBounds(-40, -40, 20, 20);
  button.KeyBtn->BringToFront();
  button.KeyBtn->SetVisible(true);
}

void TfrmMenuCls::FreeButtons() {
  for (int32_t n = 1; n <= MenuRecord.ButtonCount; ++n) {
    TOVButton& button = MenuRecord.Buttons[n];
    // The event that led to this load may still be running on one of these controls, so they
    // are hidden and unnamed now and freed when the application is next idle.
    for (TControl* control : {static_cast<TControl*>(button.ImgBtn), static_cast<TControl*>(button.WinBtn),
                              static_cast<TControl*>(button.KeyBtn), static_cast<TControl*>(button.LblBtn)}) {
      if (!control) continue;
      control->SetVisible(false);
      // An empty name also stops SenderButton from matching this control, so an event still
      // running on it does nothing.
      control->SetName("");
      retiredControls_.push_back(control);
    }
    // With the pointers cleared, IsButtonControl no longer matches the retired controls, and no
    // later code reaches them through the record.
    button.ImgBtn = nullptr;
    button.WinBtn = nullptr;
    button.KeyBtn = nullptr;
    button.LblBtn = nullptr;
  }
  // This clears every slot of every button, including button 0's background and buttons beyond
  // ButtonCount. After it, HasPicture(0, 0, 0) stays false until new pictures are stored.
  for (TOVButton& button : MenuRecord.Buttons)
    for (auto& state : button.Pictures)
      for (auto& picture : state) picture.reset();
}

void TfrmMenuCls::FreeRetiredControls() {
  if (retiredControls_.empty()) return;
  // The list is emptied before any control is freed. Anything retired while the frees run goes
  // into the emptied member and does not disturb this loop.
  std::vector<TComponent*> retired;
  retired.swap(retiredControls_);
  for (TComponent* control : retired) TComponent::Free(control);
}
