// The popup menu's "About" item: each use opens another about box beside the menu, without
// waiting for it. The application owns the boxes and frees them when the program ends.
#include "frmabout.h"
#include "frmmenu.h"

void TfrmMenuCls::About1Click(TObject* Sender) {
  frmAboutCls = new TfrmAboutCls(Application);
  frmAboutCls->Show();
}
