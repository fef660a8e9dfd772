// TTimer, and TImage as far as a hidden picture holder needs it.
#pragma once
#include <cstdint>

#include "Controls.h"
#include "Icons.h"

// A window timer on its own message-only window. Interval 0 stops it; setting the interval it
// already has changes nothing.
class TTimer : public TComponent {
public:
  explicit TTimer(TComponent* owner) : TComponent(owner) {}
  ~TTimer() override;

  uint32_t Interval() const { return interval_; }
  void SetInterval(uint32_t interval);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Running() const { return timerSet_; }
  void SetOnTimer(TNotifyEvent handler);

  void Fire();  // runs OnTimer, guarded (called by the timer's window)

private:
  void Update();
  uint32_t interval_ = 1000;
  bool enabled_ = true;
  bool timerSet_ = false;
  void* window_ = nullptr;
  TNotifyEvent onTimer_;
};

// Holds a picture inside its parent's bounds.
class TImage : public TControl {
public:
  explicit TImage(TComponent* owner) : TControl(owner) {}
  bool AutoSize = false;
  struct TPicture {
    TIcon Icon;
  } Picture;
};
