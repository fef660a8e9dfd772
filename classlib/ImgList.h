// TImageList: small pictures of one size, for menu items.
#pragma once
#include <cstdint>
#include <vector>

#include "Controls.h"

class TImageList : public TComponent {
public:
  explicit TImageList(TComponent* owner, int32_t width = 16, int32_t height = 16)
      : TComponent(owner), Width(width), Height(height) {}
  ~TImageList() override;
  const int32_t Width, Height;

  // Adds a copy of the program's bitmap resource; returns its index, or -1 when there is none.
  int32_t AddResourceBitmap(const char* name);
  int32_t Count() const { return static_cast<int32_t>(bitmaps_.size()); }
  // The image's bitmap handle (owned by the list), or null for an index out of range.
  void* Bitmap(int32_t index) const;

private:
  std::vector<void*> bitmaps_;
};
