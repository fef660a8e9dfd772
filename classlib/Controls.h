// Components and controls: ownership, names, bounds, stacking, mouse and key events, and the
// guard around every event dispatch.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Fonts.h"
#include "SysUtils.h"

class TObject {
public:
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

// Runs an event handler; an error it lets through, of whatever type, goes to the application's
// standard error report.
void DispatchGuarded(const std::function<void()>& handler);
// Gives the error being handled in a catch block, of whatever type, to the application's
// standard error report. The system's callbacks end with it: no error may unwind into the system.
void ReportCurrentError() noexcept;

// Raised for a component name that another component of the same owner already has.
class EComponentError : public Exception {
  using Exception::Exception;
};

// A component frees the components it owns, newest first, when it is freed.
class TComponent : public TObject {
public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const { return owner_; }
  const std::vector<TComponent*>& Components() const { return components_; }
  const std::string& Name() const { return name_; }
  // Names are unique among one owner's components (letters A-Z compare without case); a
  // taken name raises EComponentError. The empty name is never taken.
  void SetName(const std::string& name);
  int32_t Tag = 0;

  // Runs before destruction while the object is still whole (forms run OnDestroy here).
  virtual void BeforeDestruction() {}
  // Frees an owned or free-standing component: BeforeDestruction, then delete.
  static void Free(TComponent* component);

private:
  void RemoveComponent(TComponent* component);
  TComponent* owner_;
  std::vector<TComponent*> components_;
  std::string name_;
};

// Frees a component when it goes out of scope, however the scope ends: a form that a routine
// shows while it runs (a progress window) goes with the routine.
struct TComponentFree {
  void operator()(TComponent* component) const { TComponent::Free(component); }
};
template <class T> using TComponentPtr = std::unique_ptr<T, TComponentFree>;

enum TCursor : int16_t { crDefault = 0, crHandPoint = -21, crSizeAll = -22 };
enum TMouseButton { mbLeft, mbRight, mbMiddle };
using TShiftState = uint32_t;
constexpr TShiftState ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32;

using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int32_t X, int32_t Y)>;
using TKeyEvent = std::function<void(TObject* Sender, uint16_t& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;
// X and Y are the pointer's screen position.
using TMouseWheelEvent =
    std::function<void(TObject* Sender, TShiftState Shift, int32_t X, int32_t Y, bool& Handled)>;

class TWinControl;
class TPopupMenu;

// A visible element with bounds inside its parent. A parent keeps its controls in stacking
// order: later ones above earlier ones.
class TControl : public TComponent {
public:
  explicit TControl(TComponent* owner) : TComponent(owner) {}
  ~TControl() override;

  TWinControl* Parent() const { return parent_; }
  // Puts the control on top of the new parent's controls. A control whose font was never
  // changed takes the parent's font.
  virtual void SetParent(TWinControl* parent);
  int32_t Left() const { return left_; }
  int32_t Top() const { return top_; }
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  virtual void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height);
  void SetLeft(int32_t value) { SetBounds(value, top_, width_, height_); }
  void SetTop(int32_t value) { SetBounds(left_, value, width_, height_); }
  void SetWidth(int32_t value) { SetBounds(left_, top_, value, height_); }
  void SetHeight(int32_t value) { SetBounds(left_, top_, width_, value); }
  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  std::string Caption() const { return caption_; }
  virtual void SetCaption(const std::string& caption);

  TFont Font;
  // Applies changed Font fields: redraws, and resizes a control that sizes itself to its text.
  void FontChanged();
  TCursor Cursor = crDefault;
  TPopupMenu* PopupMenu = nullptr;

  TNotifyEvent OnClick;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;

  void BringToFront();
  void SendToBack();
  // Redraws the control's rectangle of its parent (nothing while hidden).
  virtual void Invalidate();

protected:
  // Hooks for the kinds of control: the caption or the font changed.
  virtual void CaptionChanged() { Invalidate(); }
  virtual void FontApplied() { Invalidate(); }

private:
  friend class TWinControl;
  void InvalidateArea();
  void LeaveParent();
  TWinControl* parent_ = nullptr;
  int32_t left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool parentFont_ = true;
  std::string caption_;
};

// A control with a window of its own, and the parent of other controls.
class TWinControl : public TControl {
public:
  explicit TWinControl(TComponent* owner) : TControl(owner) {}
  ~TWinControl() override;
  void* Handle() const { return handle_; }
  bool HandleAllocated() const { return handle_ != nullptr; }
  // Binds the control to its window as the window is being created.
  void AttachHandle(void* handle) { handle_ = handle; }
  // Both move and show the window too, once it exists (a child window without activating).
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
  void SetVisible(bool visible) override;
  // A disabled window takes no mouse, key or focus (the dialog keys skip it); a window made
  // later is made disabled.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // The child controls, bottom first.
  const std::vector<TControl*>& Controls() const { return controls_; }
  bool TabStop = false;  // read when the window is made
  TKeyEvent OnKeyDown;
  TKeyPressEvent OnKeyPress;
  TNotifyEvent OnEnter;
  void SetFocus();
  bool Focused() const;
  // Paints now what is marked for redrawing, rather than when the message queue gets to it.
  void Update();

  // Called when a windowed child's window gains the focus; false when the focus only comes back
  // to the child that had it (the child's OnEnter then does not run).
  virtual bool ChildFocused(TWinControl* child) { return true; }
  // Makes the windows of windowed children that were given this parent before its window
  // existed, or while it held their windows back.
  void CreateChildWindows();
  // True while the children's windows wait for CreateChildWindows (a form during an update).
  virtual bool HoldsChildWindows() const { return false; }
  // A child's window waits for CreateChildWindows: the form makes it at the end of its update.
  virtual void ChildWindowHeld() {}

protected:
  // Marks a child's rectangle of this window for redrawing (forms may collect the marks).
  virtual void InvalidateChildArea(int32_t left, int32_t top, int32_t right, int32_t bottom);
  // Called when the window of this control's parent exists (windowed controls make theirs).
  virtual void ParentWindowReady() {}
  // Called when a child leaves this control's list (it is being freed or reparented).
  virtual void ControlRemoved(TControl* control) {}
  void* handle_ = nullptr;

private:
  friend class TControl;
  std::vector<TControl*> controls_;
  bool enabled_ = true;
};

// A windowless control: its parent form paints it into the form's back buffer.
class TGraphicControl : public TControl {
public:
  explicit TGraphicControl(TComponent* owner) : TControl(owner) {}

protected:
  friend class TForm;
  // Draws the control on dc, whose origin is the control's top-left corner and whose clip
  // lies within the control's rectangle.
  virtual void Paint(void* dc) = 0;
  // True when Paint sets every pixel of the control's rectangle, whatever lay below, and draws
  // nothing outside it.
  virtual bool Opaque() const { return false; }
};
