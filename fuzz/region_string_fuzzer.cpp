// Reads arbitrary text as a region string: it either fails with the run time's conversion error
// or gives a start rectangle and cuts of one pixel row each, made of four-character numbers.
#include <cstdint>
#include <string>

#include "RegionString.h"
#include "SysUtils.h"
#include "fuzz_check.h"

namespace {
// The values a field of at most four characters can hold: "-999" up to "9999".
bool FieldValue(int32_t value) { return value >= -999 && value <= 9999; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  RegionShape shape;
  try {
    shape = ParseRegionString(text);
  } catch (const EConvertError&) {
    return 0;
  }
  FUZZ_CHECK(FieldValue(shape.Width) && FieldValue(shape.Height));
  // Every entry but the last takes at least eight characters, the last at least two.
  FUZZ_CHECK(shape.Cuts.empty() || 8 * shape.Cuts.size() + 2 <= size);
  for (const RegionRect& cut : shape.Cuts) {
    FUZZ_CHECK(FieldValue(cut.Left) && FieldValue(cut.Right) && FieldValue(cut.Bottom));
    FUZZ_CHECK(cut.Top + 1 == cut.Bottom);
  }
  return 0;
}
