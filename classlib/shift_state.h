// The shift state of a mouse message's key flags, and of the keyboard now; Windows only.
#pragma once
#include <cstdint>

#include "Controls.h"

TShiftState MouseShiftState(uintptr_t keyFlags);
TShiftState KeyShiftState();
