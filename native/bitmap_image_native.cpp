// TBitmap's pixels in the native build: plain memory, no handle.
#include "bitmap_image.h"

BitmapImage::~BitmapImage() { GiveBack(bits_, pixels_); }

void* BitmapImage::Handle() { return nullptr; }
