// The pure rules of the menu window's input: which button a control stands for, how the wheel
// and the arrow keys step through the buttons, where the focus goes, and what a key asks for.
#pragma once
#include <cstdint>
#include <string>

// The button number of a per-button control, from the three digits that end its name
// ("KeyBtn007" gives 7). False for a name that does not end in three digits (a retired control).
bool TryButtonNumber(const std::string& controlName, int32_t& n);

// The button after `selected` in a menu of buttonCount buttons: the first one after the last and
// when nothing valid is selected. 0 when the menu has no buttons.
int32_t NextButton(int32_t selected, int32_t buttonCount);
// The button before `selected`: the last one before the first and when nothing valid is selected.
// 0 when the menu has no buttons.
int32_t PreviousButton(int32_t selected, int32_t buttonCount);

// The push-button of a button that takes the focus after a wheel or arrow-key move.
enum class FocusControl { KeyBtn, WinBtn, None };
FocusControl FocusControlFor(bool keyBtnVisible, bool winBtnVisible);

// What an arrow key that reaches a button's key handler does to the selection.
enum class ButtonStep { None, Previous, Next };
ButtonStep ArrowKeyStep(uint16_t key);

// What a character typed on a button's push-button asks for: Enter launches that button, the
// digits "1" to "8" move the focus to button digit - 1 (set in `button`), and the rest nothing.
enum class KeyPressAction { None, Launch, FocusButton };
KeyPressAction KeyPressActionFor(char key, int32_t& button);

// True when a release at (x, y) lies strictly inside a control of that size, so it launches.
bool ReleaseInside(int32_t x, int32_t y, int32_t width, int32_t height);
