// The menu window: its design-time components, start-up and end.
#pragma once
#include <string>

#include "ExtCtrls.h"
#include "Forms.h"
#include "ImgList.h"
#include "Menus.h"

class TfrmMenuCls : public TForm {
public:
  explicit TfrmMenuCls(TComponent* owner);

  // Design-time components, in the form's field order.
  TTimer* tmrARstr;
  TTimer* Timer1;
  TTimer* Timer4;
  TTimer* Timer3;
  TImage* imgAboutIcon;
  TPopupMenu* PopupMenu1;
  TMenuItem* About1;
  TTimer* Timer2;
  TImageList* ImageList1;
  TTimer* Timer5;

  // Run-time state.
  bool FormLoaded = false;
  std::string CurrentMenuName;

  void Form_Load(TObject* Sender);
  void Form_Unload(TObject* Sender);
  void ReadErrorSettings();
  void CreateFixedControls();
  void LoadMenu(const std::string& menuName);

private:
  // Plays the exit sound once in a run of the program.
  void RunExitSequence();
  bool exitSequenceDone_ = false;
};

extern TfrmMenuCls* frmMenuCls;

// The menu name a command line asks for: its first argument without everything up to and
// including the last "\" or ":"; the package's first entry when there is no argument.
std::string MenuNameFromArgument(const std::string& argument, const std::string& firstEntry);
