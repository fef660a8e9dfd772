// The small window a whole-drive search shows from its 21st folder on: the folder in hand and a
// Cancel button.
#pragma once
#include "Forms.h"
#include "StdCtrls.h"

class TfrmSearchCls : public TForm {
public:
  explicit TfrmSearchCls(TComponent* owner);

  TLabel* lblDir;     // the folder being searched
  TButton* Command1;  // Cancel

  // Asks the running search to stop; it does so before its next folder.
  void Command1_Click(TObject* Sender);
};

// The search window while one is shown; nullptr otherwise.
extern TfrmSearchCls* frmSearchCls;
