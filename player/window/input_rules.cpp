/*
 * Each rule maps plain values to a decision with no side effects; buttons are numbered from 1,
 * except the index KeyPressActionFor sets.
 */
#include "input_rules.h"

bool TryButtonNumber(const std::string& controlName, int32_t& n) {
  if (controlName.size() < 3) return false;
  int32_t value = 0;
  // Only the last three characters count: "KeyBtn007" gives 7, and "Btn1234" gives 234.
  for (size_t i = controlName.size() - 3; i < controlName.size(); ++i) {
    const char c = controlName[i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  n = value;
  return true;
}

int32_t NextButton(int32_t selected, int32_t buttonCount) {
  if (buttonCount < 1) return 0;
  // With 5 buttons, 5 wraps to 1, and 0 or 9 also give 1.
  return selected >= 1 && selected < buttonCount ? selected + 1 : 1;
}

int32_t PreviousButton(int32_t selected, int32_t buttonCount) {
  if (buttonCount < 1) return 0;
  // With 5 buttons, 1 wraps to 5, and 0 or 6 also give 5.
  return selected >= 2 && selected <= buttonCount ? selected - 1 : buttonCount;
}

FocusControl FocusControlFor(bool keyBtnVisible, bool winBtnVisible) {
  if (keyBtnVisible) return FocusControl::KeyBtn;
  if (winBtnVisible) return FocusControl::WinBtn;
  return FocusControl::None;
}

ButtonStep ArrowKeyStep(uint16_t key) {
  switch (key) {
    case 37:  // Left
    case 38:  // Up
      return ButtonStep::Previous;
    case 39:  // Right
    case 40:  // Down
      return ButtonStep::Next;
    default:
      return ButtonStep::None;
  }
}

KeyPressAction KeyPressActionFor(char key, int32_t& button) {
  if (key == '\r') return KeyPressAction::Launch;
  if (key >= '1' && key <= '8') {
    // '1' gives 0 and '8' gives 7; other keys leave button unchanged.
    button = key - '1';
    return KeyPressAction::FocusButton;
  }
  return KeyPressAction::None;
}

bool ReleaseInside(int32_t x, int32_t y, int32_t width, int32_t height) {
  // Edges do not count: x = 0 or x = width is outside.
  return x > 0 && x < width && y > 0 && y < height;
}
