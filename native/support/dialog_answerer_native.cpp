/*
 * Turns each message the native MessageDialog passes on into the record the Windows dialog would
 * show (caption, icon, buttons with their modal results, default mark) and answers it from the
 * queued answers in order. The constructor points MessageDialogHandler at this object and the
 * destructor clears it, so a second answerer replaces the first, and destroying either leaves
 * messages unanswered.
 */
#include "dialog_answerer.h"

#include <gtest/gtest.h>

#include "NativeRecords.h"

namespace {

const char* const kCaptions[] = {"Warning", "Error", "Information", "Confirm", ""};
const DialogIcon kIcons[] = {DialogIcon::Warning, DialogIcon::Error, DialogIcon::Information,
                             DialogIcon::Question, DialogIcon::None};
// Indexed by TMsgDlgBtn.
const char* const kButtonCaptions[] = {"&Yes", "&No", "OK", "Cancel", "&Abort", "&Retry",
                                       "&Ignore", "&All", "N&o to All", "Yes to &All", "&Help"};

// The dialog the Windows message dialog would show for these arguments.
DialogRecord Describe(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons,
                      const std::string& caption, int32_t defaultButton) {
  DialogRecord record;
  // kCaptions and kIcons are indexed by the TMsgDlgType value; an empty caption takes the type's
  // standard caption.
  record.Caption = caption.empty() ? kCaptions[type] : caption;
  record.Text = text;
  record.Icon = kIcons[type];
  // Buttons are listed in TMsgDlgBtn order whatever the set holds, e.g. OK|Cancel gives OK (1)
  // then Cancel (2).
  for (int b = mbYes; b <= mbHelp; ++b) {
    const TMsgDlgBtn button = static_cast<TMsgDlgBtn>(b);
    if (buttons & MsgDlgButton(button)) record.Buttons.push_back({kButtonCaptions[b], ButtonResult(button)});
  }
  // defaultButton indexes the listed buttons; a negative or out-of-range value marks none.
  if (defaultButton >= 0 && static_cast<size_t>(defaultButton) < record.Buttons.size())
    record.Buttons[static_cast<size_t>(defaultButton)].Default = true;
  return record;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, DialogIcon icon) {
  const char* const names[] = {"None", "Warning", "Error", "Information", "Question", "Other"};
  return out << names[static_cast<int>(icon)];
}

DialogAnswerer::DialogAnswerer(std::vector<int> answers, unsigned) : answers_(std::move(answers)) {
  MessageDialogHandler = [this](const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons,
                                const std::string& caption, int32_t defaultButton) {
    return Answer(Describe(text, type, buttons, caption, defaultButton));
  };
}

DialogAnswerer::~DialogAnswerer() {
  MessageDialogHandler = nullptr;
  // Only fewer dialogs than answers fail; extra dialogs were answered with PressDefault.
  if (nextAnswer_ < answers_.size())
    ADD_FAILURE() << "expected " << answers_.size() << " dialog(s), saw " << dialogs_.size();
}

int DialogAnswerer::Answer(DialogRecord record) {
  int answer = nextAnswer_ < answers_.size() ? answers_[nextAnswer_++] : PressDefault;
  // PressNothing also takes the marked default, else the first button, else 0; Yes|No with
  // defaultButton 1 gives 7.
  if (answer == PressDefault || answer == PressNothing) {
    answer = record.Buttons.empty() ? 0 : record.Buttons.front().Id;
    for (const DialogButton& button : record.Buttons)
      if (button.Default) answer = button.Id;
  }
  record.Pressed = answer;
  dialogs_.push_back(std::move(record));
  return answer;
}
