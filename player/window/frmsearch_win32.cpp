// The search window as its form resource describes it.
#include "frmsearch.h"

#include "launch.h"

// The search window's single global pointer, meant to hold nullptr while no search window is
// shown.
TfrmSearchCls* frmSearchCls = nullptr;

TfrmSearchCls::TfrmSearchCls(TComponent* owner) : TForm(owner) {
  SetName("frmSearchCls");
  BorderStyle = bsToolWindow;
  BorderIcons = 0;
  SetCaption(" Target not found... searching:");
  // Only the position counts here, since the client size set next replaces the zero width and
  // height.
  TControl::SetBounds(180, 173, 0, 0);
  SetClientSize(466, 58);
  Color = clBtnFace;
  Font.Name = "Tahoma";
  Font.Height = -11;
  Font.Charset = DEFAULT_CHARSET_VALUE;
  Font.Color = clWindowText;

  lblDir = new TLabel(this);
  lblDir->SetName("lblDir");
  lblDir->SetParent(this);
  lblDir->SetAutoSize(false);
  lblDir->SetBounds(8, 8, 450, 13);

  Command1 = new TButton(this);
  Command1->SetName("Command1");
  Command1->TabStop = true;
  Command1->SetParent(this);
  Command1->SetBounds(357, 27, 101, 26);
  Command1->SetCaption("&Cancel");
  Command1->OnClick = [this](TObject* sender) { Command1_Click(sender); };

  // Runs last, once every control and its click handler exist.
  CreateWindowAndRunOnCreate("TfrmSearchCls");
}

void TfrmSearchCls::Command1_Click(TObject*) {
  // The disabled "Wait..." button takes no further clicks while the search runs on;
  // SearchCancelled stops it before its next folder.
  Command1->SetEnabled(false);
  Command1->SetCaption("Wait...");
  SearchCancelled = true;
}
