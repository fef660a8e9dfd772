// TLabel, a windowless text, and TButton, a Windows push-button.
#pragma once
#include <cstdint>
#include <string>

#include "Controls.h"

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// Text in its Font, drawn by the parent form. "&" marks the next character as the accelerator
// (shown underlined) while ShowAccelChar is on; "&&" shows one "&". With AutoSize the label
// takes the size of its text (keeping its width when it wraps words).
class TLabel : public TGraphicControl {
public:
  explicit TLabel(TComponent* owner) : TGraphicControl(owner) {}
  bool Transparent = false;
  void SetTransparent(bool transparent);
  bool AutoSize = true;
  void SetAutoSize(bool autoSize);
  bool WordWrap = false;
  void SetWordWrap(bool wordWrap);
  TAlignment Alignment = taLeftJustify;
  void SetAlignment(TAlignment alignment);
  bool ShowAccelChar = true;

protected:
  void Paint(void* dc) override;
  void CaptionChanged() override;
  void FontApplied() override;

private:
  uint32_t DrawFlags() const;
  void AdjustBounds();
};

// A BUTTON child window of its parent, made when the parent's window exists. Its windows stack
// and take the focus with Tab in the order they were made. TabStop is read when the window is
// made. BringToFront and SendToBack order it among its parent's controls only, so the tab
// order stays the creation order.
class TButton : public TWinControl {
public:
  explicit TButton(TComponent* owner);
  ~TButton() override;
  void SetParent(TWinControl* parent) override;
  // The window is made when the button is first shown, with all its properties at once.
  void SetVisible(bool visible) override;
  void Invalidate() override;
  // The button whose window this is; nullptr for any other window.
  static TButton* FromWindow(void* window);
  // Runs OnClick, guarded (the parent form calls it on BN_CLICKED).
  void Click();
  // Forgets the window as the system destroys it.
  void WindowDestroyed() { handle_ = nullptr; }

protected:
  void ParentWindowReady() override;
  void CaptionChanged() override;
  void FontApplied() override;

private:
  void CreateButtonWindow();
  void DestroyButtonWindow();
  // The sibling window that this one's goes below: the latest made button's before it;
  // laterHasWindow tells whether a sibling button made after this one has its window already.
  void* WindowBefore(bool& laterHasWindow) const;
  static uint64_t buttonsMade_;
  uint64_t creationOrder_;
};
