// The window's place on the screen and its shape.
#include <windows.h>

#include "RegionString.h"
#include "WindowRegion.h"
#include "WindowPlacement.h"
#include "frmmenu.h"
#include "mdlfilebin_region.h"

void TfrmMenuCls::PlaceWindow(int32_t mode) {
  const PixelSize window = {MenuRecord.MenBck->Width(), MenuRecord.MenBck->Height()};
  const PixelSize screen = {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  const WindowOrigin origin = PlacedWindowOrigin(mode, window, screen);
  SetBounds(origin.Left, origin.Top, window.Width, window.Height);
}

void* TfrmMenuCls::BuildRegion(int32_t index) {
  // The whole string is read before any region exists, so a conversion error leaves none behind.
  return CreateShapeRegion(ParseRegionString(RegionStrings[index]));
}

void TfrmMenuCls::ApplyRegion(int32_t index) {
  HRGN region = nullptr;
  switch (ChooseRegion(RegionApplied, MenuRecord.TransparentColor)) {
    case RegionChoice::KeepShape:
      return;
    case RegionChoice::ShapeFromString:
      region = static_cast<HRGN>(BuildRegion(index));
      break;
    case RegionChoice::PlainRectangle:
      region = CreateRectRgn(0, 0, MenuRecord.MenBck->Width(), MenuRecord.MenBck->Height());
      break;
  }
  // From here the system owns the region and frees it with the window or the next region.
  SetWindowRegion(Handle(), region);
  RegionApplied = true;
}
