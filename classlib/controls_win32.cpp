// Controls inside their parent: the parent's list in stacking order, bounds, visibility and
// redrawing of the parent's area that a windowless control covers.
#include <windows.h>

#include <algorithm>

#include "Controls.h"

TControl::~TControl() { LeaveParent(); }

void TControl::LeaveParent() {
  if (!parent_) return;
  // The control invalidates while parent_ is still set, so the parent redraws the area it leaves.
  Invalidate();
  auto& list = parent_->controls_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  parent_->ControlRemoved(this);
  parent_ = nullptr;
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  LeaveParent();
  parent_ = parent;
  if (!parent_) return;
  parent_->controls_.push_back(this);
  // A control that still follows its parent's font copies the new parent's font. FontChanged
  // clears parentFont_, so once its own font is set, a new parent no longer changes it.
  if (parentFont_) {
    Font = parent_->Font;
    FontApplied();
  }
  Invalidate();
}

void TControl::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  // The old area and the new area are both redrawn. Moving a control from (0,0,10,10) to
  // (20,0,10,10) repaints both spots.
  Invalidate();
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Invalidate();
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  // InvalidateArea is used because Invalidate checks visible_. Called after the flag changes, it
  // repaints the area on hiding as well as on showing.
  InvalidateArea();
}

void TControl::SetCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  CaptionChanged();
}

void TControl::FontChanged() {
  parentFont_ = false;
  FontApplied();
}

void TControl::BringToFront() {
  if (!parent_) return;
  // The end of the parent's list is the top of the stacking order; only the list changes, not any
  // window's z-order.
  auto& list = parent_->controls_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  list.push_back(this);
  Invalidate();
}

void TControl::SendToBack() {
  if (!parent_) return;
  auto& list = parent_->controls_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  list.insert(list.begin(), this);
  Invalidate();
}

void TControl::Invalidate() {
  if (visible_) InvalidateArea();
}

void TControl::InvalidateArea() {
  // Nothing is invalidated with no parent window or with an empty or negative size.
  if (!parent_ || !parent_->HandleAllocated() || width_ <= 0 || height_ <= 0) return;
  parent_->InvalidateChildArea(left_, top_, left_ + width_, top_ + height_);
}

// --- TWinControl ------------------------------------------------------------------------------

// The children outlive this part of the control only as components of their owner.
TWinControl::~TWinControl() {
  // Clearing parent_ keeps a child's later LeaveParent away from this list, which is being
  // destroyed.
  for (TControl* control : controls_) control->parent_ = nullptr;
}

void TWinControl::InvalidateChildArea(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  RECT area = {left, top, right, bottom};
  // FALSE leaves the background unerased; the parent's paint covers the area.
  InvalidateRect(static_cast<HWND>(handle_), &area, FALSE);
}

void TWinControl::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  TControl::SetBounds(left, top, width, height);
  if (handle_)
    SetWindowPos(static_cast<HWND>(handle_), nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWinControl::SetVisible(bool visible) {
  TControl::SetVisible(visible);
  if (!handle_) return;
  HWND hwnd = static_cast<HWND>(handle_);
  // A child window is shown without activation, while a top-level window is shown and activated.
  const bool child = GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD;
  ShowWindow(hwnd, !visible ? SW_HIDE : child ? SW_SHOWNOACTIVATE : SW_SHOW);
}

void TWinControl::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (handle_) EnableWindow(static_cast<HWND>(handle_), enabled);
}

void TWinControl::SetFocus() {
  if (handle_) ::SetFocus(static_cast<HWND>(handle_));
}

bool TWinControl::Focused() const { return handle_ && GetFocus() == static_cast<HWND>(handle_); }

void TWinControl::Update() {
  if (handle_) UpdateWindow(static_cast<HWND>(handle_));
}

void TWinControl::CreateChildWindows() {
  // The loop walks a copy, so it stays valid if a child's ParentWindowReady changes the parent's
  // list.
  const std::vector<TControl*> children = controls_;
  for (TControl* control : children)
    if (auto* windowed = dynamic_cast<TWinControl*>(control)) windowed->ParentWindowReady();
}
