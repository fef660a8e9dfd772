// TTimer; TImage, a windowless control that shows a picture; TBevel, a windowless 3-D frame or line.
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

enum TBevelShape { bsBox, bsFrame, bsTopLine };
enum TBevelStyle { bsLowered, bsRaised };

// Lines in the button shadow and highlight colours that make its rectangle look sunk into or
// raised from the form; what lies inside the lines shows through.
// - bsBox: one line round the edge, the top and left in one colour, the bottom and right in
//   the other: the whole rectangle looks sunk or raised.
// - bsFrame: two lines round the edge, the second one pixel to the right of and below the
//   first: a groove (lowered) or a ridge (raised).
// - bsTopLine: the same two lines along the top edge only.
// Lowered puts the shadow first (top, left, first line); raised puts the highlight first.
class TBevel : public TGraphicControl {
public:
  explicit TBevel(TComponent* owner) : TGraphicControl(owner) {}
  TBevelShape Shape() const { return shape_; }
  void SetShape(TBevelShape shape);
  TBevelStyle Style() const { return style_; }
  void SetStyle(TBevelStyle style);

protected:
  void Paint(void* dc) override;

private:
  TBevelShape shape_ = bsBox;
  TBevelStyle style_ = bsLowered;
};
