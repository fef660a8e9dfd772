// TTimer, and TImage: a windowless control that shows a picture.
#pragma once
#include <cstdint>

#include "Controls.h"
#include "Graphics.h"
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

// Shows its own copy of a bitmap (or, without one, an icon) at its top-left corner. With
// AutoSize it takes the size of the bitmap it is given.
class TImage : public TGraphicControl {
public:
  explicit TImage(TComponent* owner) : TGraphicControl(owner), Picture(*this) {}
  bool AutoSize = false;
  void SetAutoSize(bool autoSize);

  class TPicture {
  public:
    explicit TPicture(TImage& image) : image_(image) {}
    TPicture(const TPicture&) = delete;
    TPicture& operator=(const TPicture&) = delete;
    // Takes a copy of the bitmap; later changes of either side do not show in the other.
    void Assign(const TBitmap& bitmap);
    void Clear();
    const TBitmap& Bitmap() const { return bitmap_; }
    TIcon Icon;

  private:
    TImage& image_;
    TBitmap bitmap_;
  } Picture;

protected:
  void Paint(void* dc) override;
  bool Opaque() const override;

private:
  void PictureChanged();
};
