// Answers the modal dialogs that code under test shows (the class library's message dialog and
// system message boxes alike) and records what each one showed.
#pragma once
#include <windows.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The standard icon a dialog shows; Other is an icon that is none of the standard four.
enum class DialogIcon { None, Warning, Error, Information, Question, Other };
std::ostream& operator<<(std::ostream& out, DialogIcon icon);

struct DialogButton {
  std::string Caption;  // as the control holds it, "&" included
  int Id = 0;           // control id: IDOK, IDCANCEL, IDYES, ... (the modal result it gives)
  bool Default = false; // has the BS_DEFPUSHBUTTON style
  bool Focused = false; // has the keyboard focus
};

struct DialogRecord {
  std::string Caption;
  std::string Text;                   // the first static text control that is not an icon
  DialogIcon Icon = DialogIcon::None;
  std::vector<DialogButton> Buttons;  // visible push-buttons in child-window (tab) order
  std::string OwnerClass;             // window class of the dialog's owner; "" when it has none
  int Pressed = 0;                    // id of the button pressed; 0 when none was
  bool ForcedClose = false;           // still open long after the answer: the answerer closed it
};

// Answers: a button id to press, or one of these.
constexpr int PressDefault = 0;   // the default button, else OK, else the first button
constexpr int PressNothing = -1;  // leave the dialog to OnDialog

// Reads a visible dialog of this or another process.
DialogRecord ReadDialog(HWND dialog);

// The visible dialogs (#32770) of this thread.
std::vector<HWND> ThreadDialogs();

// While it lives, answers the dialogs that this thread shows: a thread timer, which fires in
// the dialog's own message loop, finds each visible #32770 window of the thread, records it,
// calls OnDialog and presses the next button of answers (PressDefault once they run out).
// Each answer stands for one expected dialog: when waitMs pass with an answer left and no
// dialog shown, and for a dialog still open ten seconds after its answer (it is then closed),
// the test fails with a message.
class DialogAnswerer {
public:
  explicit DialogAnswerer(std::vector<int> answers = {PressDefault}, DWORD waitMs = 10000);
  ~DialogAnswerer();
  DialogAnswerer(const DialogAnswerer&) = delete;
  DialogAnswerer& operator=(const DialogAnswerer&) = delete;

  const std::vector<DialogRecord>& Dialogs() const { return dialogs_; }
  // Called with each dialog after it is recorded and before it is answered.
  std::function<void(HWND dialog)> OnDialog;

private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
  void Poll();

  struct Handled {
    HWND dialog;
    DWORD answeredAt;
    size_t record;
  };
  std::vector<int> answers_;
  size_t nextAnswer_ = 0;
  DWORD waitMs_;
  DWORD lastActivity_;
  bool timedOut_ = false;
  UINT_PTR timer_;
  std::vector<Handled> handled_;
  std::vector<DialogRecord> dialogs_;
};

// Set on a dialog by the process that shows it: the hold of AnswerProcessDialog ends now. That
// process can then keep its dialog open for as long as what it waits for takes, holdMs at most.
constexpr char kAnswerNowProperty[] = "AnswerNow";

// Waits up to waitMs for a visible dialog of another process, records it once it has taken the
// focus and painted (waiting up to ten seconds for that), leaves it open for holdMs or until it
// carries kAnswerNowProperty, presses answer and waits until the dialog has gone (posting
// WM_CLOSE when it stays ten seconds: ForcedClose). Nothing when no dialog showed in time.
std::optional<DialogRecord> AnswerProcessDialog(DWORD processId, int answer = PressDefault,
                                                DWORD waitMs = 10000, DWORD holdMs = 0);
