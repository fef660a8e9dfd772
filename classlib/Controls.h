// Components and controls: ownership, names, bounds, and the guard around every event dispatch.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TObject {
public:
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

// Runs an event handler; an error it lets through goes to the application's standard error report.
void DispatchGuarded(const std::function<void()>& handler);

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

class TWinControl;

// A visible element with bounds inside its parent.
class TControl : public TComponent {
public:
  explicit TControl(TComponent* owner) : TComponent(owner) {}

  TWinControl* Parent() const { return parent_; }
  virtual void SetParent(TWinControl* parent) { parent_ = parent; }
  int32_t Left() const { return left_; }
  int32_t Top() const { return top_; }
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  virtual void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height);
  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible) { visible_ = visible; }

private:
  TWinControl* parent_ = nullptr;
  int32_t left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
};

// A control with a window of its own.
class TWinControl : public TControl {
public:
  explicit TWinControl(TComponent* owner) : TControl(owner) {}
  void* Handle() const { return handle_; }
  bool HandleAllocated() const { return handle_ != nullptr; }
  // Binds the control to its window as the window is being created.
  void AttachHandle(void* handle) { handle_ = handle; }

protected:
  void* handle_ = nullptr;
};
