// Native stand-in for the Windows test helper of the same name: while a DialogAnswerer lives,
// the native MessageDialog hands it each message, which it records and answers. Shared tests
// use the same names on both platforms.
#pragma once
#include <functional>
#include <ostream>
#include <string>
#include <vector>

enum class DialogIcon { None, Warning, Error, Information, Question, Other };
std::ostream& operator<<(std::ostream& out, DialogIcon icon);

struct DialogButton {
  std::string Caption;
  int Id = 0;  // the modal result it gives
  bool Default = false;
  bool Focused = false;
};

struct DialogRecord {
  std::string Caption;
  std::string Text;
  DialogIcon Icon = DialogIcon::None;
  std::vector<DialogButton> Buttons;
  int Pressed = 0;
  bool ForcedClose = false;
};

constexpr int PressDefault = 0;
constexpr int PressNothing = -1;

// Each answer stands for one expected dialog; answers left over when it ends fail the test.
class DialogAnswerer {
public:
  explicit DialogAnswerer(std::vector<int> answers = {PressDefault}, unsigned waitMs = 5000);
  ~DialogAnswerer();
  DialogAnswerer(const DialogAnswerer&) = delete;
  DialogAnswerer& operator=(const DialogAnswerer&) = delete;

  const std::vector<DialogRecord>& Dialogs() const { return dialogs_; }
  // Records a dialog and gives the id of the button pressed.
  int Answer(DialogRecord record);

private:
  std::vector<int> answers_;
  size_t nextAnswer_ = 0;
  std::vector<DialogRecord> dialogs_;
};
