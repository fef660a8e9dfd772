// Colour values of the class library: a Windows colour value, or a system colour index marked
// by the high byte 0xFF.
#pragma once
#include <cstdint>

using TColor = int32_t;
constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000);
constexpr TColor clBtnFace = clSystemColor | 15;     // COLOR_BTNFACE
constexpr TColor clWindowText = clSystemColor | 8;   // COLOR_WINDOWTEXT
constexpr TColor clBtnShadow = clSystemColor | 16;   // COLOR_BTNSHADOW
constexpr TColor clBtnHighlight = clSystemColor | 20;  // COLOR_BTNHIGHLIGHT
constexpr TColor clBlack = 0x000000;
constexpr TColor clBlue = 0xFF0000;  // a Windows colour value holds red in its low byte
constexpr TColor clWhite = 0xFFFFFF;

// The Windows colour value of a colour (system colours resolved); Windows only.
uint32_t ColorToRGB(TColor color);
