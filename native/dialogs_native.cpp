// The message dialog and debug trace of the native build: nothing is shown; messages go to
// MessageDialogHandler and trace lines are kept.
#include "NativeRecords.h"

std::vector<std::string> DebugTraceLines;
std::function<int32_t(const std::string&, TMsgDlgType, TMsgDlgButtons, const std::string&, int32_t)>
    MessageDialogHandler;
size_t UnansweredDialogCount = 0;

int32_t ButtonResult(TMsgDlgBtn button) {
  // Indexed by TMsgDlgBtn: Yes, No, OK, Cancel, Abort, Retry, Ignore, All, NoToAll, YesToAll, Help.
  static const int32_t kResults[] = {6, 7, 1, 2, 3, 4, 5, 12, 13, 14, 9};
  return kResults[button];
}

int32_t MessageDialog(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons,
                      const std::string& caption, int32_t defaultButton, int32_t) {
  if (MessageDialogHandler) return MessageDialogHandler(text, type, buttons, caption, defaultButton);
  ++UnansweredDialogCount;
  for (int b = mbYes; b <= mbHelp; ++b)
    if (buttons & MsgDlgButton(static_cast<TMsgDlgBtn>(b))) return ButtonResult(static_cast<TMsgDlgBtn>(b));
  return 0;
}

void DebugTrace(const std::string& text, int32_t number) {
  DebugTraceLines.push_back("**** " + (text.empty() ? std::to_string(number) : text) + " **** ");
}

void ClearNativeRecords() {
  DebugTraceLines.clear();
  PictureFileRequests.clear();
  UnansweredDialogCount = 0;
}
