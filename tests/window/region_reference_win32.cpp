#include "region_reference.h"

HRGN CutRunByRun(const RegionShape& shape) {
  HRGN result = CreateRectRgn(0, 0, shape.Width, shape.Height);
  for (const RegionRun& cut : shape.Cuts) {
    HRGN run = CreateRectRgn(cut.X1, cut.Row, cut.X2, cut.Row + 1);
    CombineRgn(result, result, run, RGN_DIFF);
    DeleteObject(run);
  }
  return result;
}
