// The player's one way to show a message: the class library's standard message dialog.
#include <memory>

#include "Dialogs.h"
#include "TarselUtils.h"

int32_t MessageDialog(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons,
                      const std::string& caption, int32_t defaultButton, int32_t helpContext) {
  std::unique_ptr<TMessageForm> dialog = CreateMessageDialog(text, type, buttons);
  dialog->HelpContext = helpContext;
  if (!caption.empty()) dialog->Caption = caption;
  if (defaultButton >= 0) {
    // Count the push-buttons among the child controls: the one at the index becomes the
    // default and gets the focus, every other one stops being the default.
    int32_t count = 0;
    for (size_t i = 0; i < dialog->Controls.size(); ++i) {
      TDialogControl& control = dialog->Controls[i];
      if (control.Kind != dckPushButton) continue;
      control.Default = count == defaultButton;
      if (control.Default) dialog->ActiveControl = static_cast<int>(i);
      ++count;
    }
  }
  return dialog->ShowModal();
}
