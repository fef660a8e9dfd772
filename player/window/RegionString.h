// The window region of a shaped menu, as plain data: which region a load gives the window,
// and what a region string describes. A string is read to its end before any region handle
// exists, so a string that fails to convert leaves nothing to free.
//
// A region string: width (4 characters) and height (4) of the start rectangle, then entries,
// each either "Y" + row (4) + x1 (4) + x2 (4), or x1 (4) + x2 (4) on the current row. Rows
// count from 1 (row r is pixel row r - 1; row 1 until the first "Y"); a run cuts pixels x1 to
// x2 - 1. Every field is converted with the run time's integer syntax (see IsNumeric).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A rectangle as CreateRectRgn takes it: Right and Bottom lie just outside.
struct RegionRect {
  int32_t Left;
  int32_t Top;
  int32_t Right;
  int32_t Bottom;
};

// The rectangle (0, 0, Width, Height) less each of Cuts, in the order of the string.
struct RegionShape {
  int32_t Width = 0;
  int32_t Height = 0;
  std::vector<RegionRect> Cuts;
};

// Reads a region string. A field that is not an integer (letters, a lower-case "y", a field
// cut off to nothing) raises EConvertError "'<field>' is not a valid integer value". Entries
// are read while the next one starts before the last character, so one character after a
// complete entry is ignored and a shorter tail is read with whatever characters remain.
RegionShape ParseRegionString(const std::string& text);

// What a menu load does to the window's region.
enum class RegionChoice {
  KeepShape,        // no menu has shaped the window and this one has no shape either
  ShapeFromString,  // the menu has a transparent colour: cut the window to its region string
  PlainRectangle,   // an earlier menu shaped the window: give it back the background's rectangle
};

// transparentColor -1 means the menu has no shape; regionApplied is true once any region was set.
RegionChoice ChooseRegion(bool regionApplied, int32_t transparentColor);
