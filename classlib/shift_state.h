// The shift state of a mouse message's key flags, and of the keyboard now, and which button a
// mouse button message is about; Windows only.
#pragma once
#include <cstdint>

#include "Controls.h"

TShiftState MouseShiftState(uintptr_t keyFlags);
TShiftState KeyShiftState();
// The key flag (MK_LBUTTON, MK_RBUTTON or MK_MBUTTON) of the button that a press, double click
// or release is about; 0 for any other message.
uintptr_t MessageMouseButton(uint32_t message);
// True for a mouse button's release.
bool IsMouseRelease(uint32_t message);
