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

// One run cut from pixel row Row: the rectangle (X1, Row, X2, Row + 1) as written in the string.
struct RegionRun {
  int32_t Row;
  int32_t X1;
  int32_t X2;
};

// The rectangle (0, 0, Width, Height) less each of Cuts, in the order of the string.
struct RegionShape {
  int32_t Width = 0;
  int32_t Height = 0;
  std::vector<RegionRun> Cuts;
};

// Reads a region string. A field that is not an integer (letters, a lower-case "y", a field
// cut off to nothing) raises EConvertError "'<field>' is not a valid integer value". Entries
// are read while the next one starts before the last character, so one character after a
// complete entry is ignored and a shorter tail is read with whatever characters remain.
RegionShape ParseRegionString(const std::string& text);

// The pixels of the shape, as the rectangles of a banded region: bands from top to bottom, each
// a run of rows that keep the same spans, its rectangles from left to right and none touching
// the next; no two adjacent bands alike. Rectangles are taken as CreateRectRgn takes its
// corners: a start rectangle or run given right to left (bottom to top) is turned round, so a
// run with X1 > X2 cuts X2 to X1 - 1, and one with X1 = X2 cuts nothing. Time n log n in the
// number of cuts, whatever the rows.
std::vector<RegionRect> KeptRectangles(const RegionShape& shape);

// What a menu load does to the window's region.
enum class RegionChoice {
  KeepShape,        // no menu has shaped the window and this one has no shape either
  ShapeFromString,  // the menu has a transparent colour: cut the window to its region string
  PlainRectangle,   // an earlier menu shaped the window: give it back the background's rectangle
};

// transparentColor -1 means the menu has no shape; regionApplied is true once any region was set.
RegionChoice ChooseRegion(bool regionApplied, int32_t transparentColor);
