// What the native doubles of the Windows edges were asked to do, for tests and fuzz targets.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "TarselUtils.h"

// Lines DebugTrace would have written to the debug-output channel.
extern std::vector<std::string> DebugTraceLines;
// Paths LoadPictureFile was asked to load; the double loads nothing.
extern std::vector<std::string> PictureFileRequests;
// Takes each MessageDialog call and gives its modal result (the test's DialogAnswerer sets it).
// While it is empty, a call counts in UnansweredDialogCount and gives the first button's result.
extern std::function<int32_t(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons,
                             const std::string& caption, int32_t defaultButton)>
    MessageDialogHandler;
extern size_t UnansweredDialogCount;

// The modal result of a button (its control id in the Windows dialog).
int32_t ButtonResult(TMsgDlgBtn button);

// Forgets every record (fuzz targets call it for each input).
void ClearNativeRecords();
