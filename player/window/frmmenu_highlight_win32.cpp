// Picture states, the highlight with its select sound, descriptions and the animation step.
#include <windows.h>
#include <mmsystem.h>

#include <algorithm>

#include "SoundOutput.h"
#include "System.h"
#include "animation_rules.h"
#include "flag_set.h"
#include "frmmenu.h"
#include "mdlfilebin.h"

void TfrmMenuCls::SetButtonState(int32_t n, int32_t state, bool withDescription) {
  if (!MenuReady || n < 1) return;
  ShowButtonState(n, state);
  if (withDescription) {
    Application->ProcessMessages();
    ShowDescription(n);
  }
}

void TfrmMenuCls::ShowButtonState(int32_t n, int32_t state) {
  if (!MenuReady || n < 1) return;
  TOVButton& button = MenuRecord.Buttons[n];
  if (HasPicture(n, state, 0) && button.ImgBtn && button.ImgBtn->Tag != state) {
    button.ImgBtn->Picture.Assign(*button.Pictures[state][0]);
    button.ImgBtn->Tag = state;
  }
  CurrentFrames[n] = 0;
  ButtonStates[n] = state;
  AnimDirections[n] = 0;
}

void TfrmMenuCls::PlaySelectSound(int32_t n) {
  const std::vector<std::string> candidates = SelectSoundCandidates(CurrentMenuName, n);
  int32_t* found = n <= MaxButtons ? &selectSounds_[static_cast<size_t>(n)] : nullptr;
  size_t k = found && *found > 0 ? static_cast<size_t>(*found - 1) : 0;
  if (!found || *found == 0) {
    while (k < candidates.size() && !FileOrFolderExists(ProgramFolder + candidates[k])) ++k;
    if (found) *found = static_cast<int32_t>(k + 1);
  }
  // The candidates tried in turn end at the one found, or at the last.
  SelectSoundFile = candidates[std::min(k, candidates.size() - 1)];
  if (k < candidates.size())
    PlaySoundOutput((ProgramFolder + candidates[k]).c_str(), nullptr, SND_ASYNC);
  else
    PlayBuiltInSound(sndSelect, 1);
}

void TfrmMenuCls::HighlightButton(int32_t n) {
  if (!MenuReady) return;
  // A background move still waiting came before this request: it must not undo it.
  if (pendingBackgroundMove_) pendingBackgroundMove_->leavesButtons = false;
  if (InHighlight) {
    // A request made while a highlight processes messages comes from newer input: it runs once
    // the running highlight is over, and the latest such request wins.
    pendingHighlight_ = n;
    return;
  }
  FlagSet highlighting(InHighlight);
  try {
    // Whether the description is the settled highlight's: a button's own move shows it when
    // nothing newer waits; the default that goes with no highlight is shown by the caller that
    // asked for none (the background), but not for a request that waited.
    bool described = true;
    bool ownRequest = true;
    for (;;) {
      if (n != HighlightedButton) described = MoveHighlight(n) || (n < 0 && ownRequest);
      if (!pendingHighlight_) break;
      n = *pendingHighlight_;
      pendingHighlight_.reset();
      ownRequest = false;
    }
    if (!described) ShowDescription(HighlightedButton > 0 ? HighlightedButton : -2);
  } catch (...) {
    pendingHighlight_.reset();
    throw;
  }
}

bool TfrmMenuCls::MoveHighlight(int32_t n) {
  if (n >= 0) PlaySelectSound(n);
  {
    // The old button's picture and the new one's are drawn together, at once, before the new
    // button's state processes messages and shows its description.
    TFormUpdate update(*this, TUpdateEnd::Draw);
    ShowButtonState(HighlightedButton, 0);
    if (n > 0) ShowButtonState(n, 1);
  }
  // Recorded with the pictures: the events that run in the messages below see the highlight
  // as the window shows it.
  HighlightedButton = n;
  bool described = false;
  if (n > 0) {
    // The rest of SetButtonState(n, 1, true): its state is recorded above. The description
    // follows only while nothing newer has asked for another highlight: that request decides
    // it once it has run. A menu load in these messages has shown its own.
    Application->ProcessMessages();
    described = !pendingHighlight_ && HighlightedButton == n;
    if (described) ShowDescription(n);
  }
  Application->ProcessMessages();
  return described;
}

void TfrmMenuCls::ShowDescription(int32_t n) {
  TOVMenu& menu = MenuRecord;
  auto showText = [&menu](const std::string& text) {
    if (text == menu.lblAccText->Caption()) return;
    menu.lblAccText->SetCaption(text);
    menu.lblAccTextShadow->SetCaption(text);
  };
  if (n < 0) {
    if (!menu.DefaultDescription.empty()) showText(menu.DefaultDescription);
    menu.AccText->SetVisible(false);
    return;
  }
  const std::string& own = menu.Buttons[n].Description;
  showText(own.empty() ? menu.DefaultDescription : own);
  if (HasPicture(n, 3, 0)) {
    if (menu.AccText->Tag != n) {
      menu.AccText->Picture.Assign(*menu.Buttons[n].Pictures[3][0]);
      menu.AccText->Tag = n;
    }
    menu.AccText->SetVisible(true);
  } else {
    menu.AccText->SetVisible(false);
  }
}

void TfrmMenuCls::AnimateButtons() {
  if (!MenuReady) return;
  // The frames that change are marked for redrawing together; the window paints them in the
  // next messages processed: the tick's own, or those of the loop a nested tick came in.
  TFormUpdate update(*this);
  for (int32_t b = 1; b <= MenuRecord.ButtonCount; ++b) {
    const int32_t s = ButtonStates[b];
    const int32_t count = FrameCounts[b][s];
    if (count == 0) continue;
    TOVButton& button = MenuRecord.Buttons[b];
    int32_t frame = CurrentFrames[b];
    const double random = button.AnimMode == 1 ? RandomFraction() : 0.0;
    if (!NextAnimationFrame(button.AnimMode, count, frame, AnimDirections[b], random)) continue;
    if (!button.ImgBtn) continue;
    const auto& picture = button.Pictures[s][frame];
    if (picture) button.ImgBtn->Picture.Assign(*picture);
    else button.ImgBtn->Picture.Assign(TBitmap());
    CurrentFrames[b] = frame;
  }
  const int32_t s = SelectedButton;
  if (s < 1 || s > MenuRecord.ButtonCount) return;
  // Only while the description picture holds the selected button's own: a selection that came
  // along from the previous menu must not leave its frames there for another button to show.
  if (MenuRecord.AccText->Tag != s) return;
  const int32_t m = FrameCounts[s][3];
  if (m <= 0) return;
  if (++DescFrame > m) DescFrame = 0;
  const auto& picture = MenuRecord.Buttons[s].Pictures[3][DescFrame];
  if (picture) MenuRecord.AccText->Picture.Assign(*picture);
  else MenuRecord.AccText->Picture.Assign(TBitmap());
}

void TfrmMenuCls::Timer3_Timer(TObject* Sender) {
  RunTick(inAnimationTick_, [this] {
    try {
      AnimateButtons();
    } catch (...) {
      // An error in one step skips the rest of it; the next tick runs normally.
    }
  });
}
