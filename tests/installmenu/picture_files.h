// Picture files for the install menu's tests, written by the tests themselves.
#pragma once
#include <windows.h>

#include <string>

// A 24-bit Windows bitmap file of one colour.
void WriteSolidBmp(const std::wstring& path, int width, int height, COLORREF colour);

// A picture encoded by GDI+ as mimeType ("image/jpeg", "image/png"): the left half of the
// width in one colour, the right half in another. False when no encoder could write it.
bool WriteTwoColourPicture(const std::wstring& path, const wchar_t* mimeType, int width,
                           int height, COLORREF left, COLORREF right);

// The Install, Manual and Exit pictures of the tests: distinct sizes and colours.
struct ButtonPictures {
  const wchar_t* name;   // "Install", "Manual", "Exit"
  int controlId;
  int width, height;
  COLORREF normal, hover;
};
extern const ButtonPictures kButtonPictures[3];

// Writes folder\images\ with the three buttons' normal and hover bitmaps.
void WriteButtonPictures(const std::wstring& folder);

// folder as a wide string (the tests' temporary folders are ASCII).
std::wstring Widen(const std::string& text);
