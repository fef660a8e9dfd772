// The class library's standard message dialog: an icon by type, the text and one push-button
// per member of a button set, shown modally. Windows only (dialogs_win32.cpp).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Dialog types; the type picks the icon and the standard caption.
enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// Button sets: one bit per button, in this order (so [OK] alone is 4).
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp };
using TMsgDlgButtons = uint32_t;
constexpr TMsgDlgButtons MsgDlgButton(TMsgDlgBtn button) { return 1u << button; }
constexpr TMsgDlgButtons mbOKOnly = MsgDlgButton(mbOK);

// Modal results; a push-button's result is also its control id (Help, which closes nothing,
// has the id 9).
using TModalResult = int32_t;
constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
                       mrYes = 6, mrNo = 7, mrAll = 12, mrNoToAll = 13, mrYesToAll = 14;

// The application's title, the caption of the custom type. The application object sets it;
// until then the program file's name without folder and extension stands in.
extern std::string (*MessageDialogAppTitle)();

enum TDialogControlKind { dckIcon, dckText, dckPushButton };

// One child control of a message dialog, as it will be created.
struct TDialogControl {
  TDialogControlKind Kind;
  std::string Caption;               // the message, or a push-button's caption
  int32_t Id = -1;                   // control id; push-buttons: see TModalResult
  TModalResult ModalResult = mrNone; // push-buttons: the result that pressing it gives
  bool Default = false;              // push-buttons: pressed by Enter
  bool Cancel = false;               // push-buttons: pressed by Escape and the close box
};

// A message dialog before it is shown; callers adjust it and then call ShowModal.
class TMessageForm {
public:
  TMsgDlgType DlgType = mtCustom;
  std::string Caption;
  int32_t HelpContext = 0;
  std::vector<TDialogControl> Controls;  // child controls in creation (and tab) order
  int ActiveControl = -1;                // index into Controls of the control with the focus

  // Shows the dialog centred on the screen, sized to its text; the thread's other windows are
  // disabled meanwhile. Returns the modal result of the button pressed. Help has no help file
  // to show and leaves the dialog open.
  TModalResult ShowModal();
};

// Builds the standard dialog: the type's icon (none for custom), the text, one push-button per
// member of buttons in the order of TMsgDlgBtn, the default button (OK when the set holds OK,
// else Yes, else Retry) as the active control, the Escape button (Cancel, else No, else OK) and
// the type's caption: "Warning", "Error", "Information", "Confirm", the application's title.
std::unique_ptr<TMessageForm> CreateMessageDialog(const std::string& text, TMsgDlgType type,
                                                  TMsgDlgButtons buttons);
