// Stateless helpers the rest of the player stands on: the message dialog, debug traces,
// the 16-colour table of the menu format and the integer test.
#pragma once
#include <cstdint>
#include <string>

#include "Dialogs.h"  // the dialog types and button sets: TMsgDlgType, TMsgDlgBtn, TMsgDlgButtons

// Shows text modally and returns the modal result (1 OK, 2 Cancel, 6 Yes, 7 No, ...).
// An empty caption keeps the type's standard caption; defaultButton < 0 keeps the dialog's own default.
int32_t MessageDialog(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons,
                      const std::string& caption, int32_t defaultButton, int32_t helpContext);

// Writes DebugTraceLine(text, number) to the debug-output channel.
void DebugTrace(const std::string& text, int32_t number);
// "**** " + text + " **** ", with the number in place of an empty text.
std::string DebugTraceLine(const std::string& text, int32_t number);

// The colour (red in the low byte) of a 16-colour table index; 0 for any other index.
uint32_t QBColor(int32_t index);

// True when the whole text is a 32-bit integer in the run time's integer syntax.
bool IsNumeric(const std::string& text);
