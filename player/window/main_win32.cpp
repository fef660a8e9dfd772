// The program entry of the menu player.
#include <windows.h>

#include "Forms.h"
#include "frmmenu.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  try {
    Application->Initialize();
    Application->Title = "Orvandel";
    Application->CreateForm(frmMenuCls);
    Application->Run();
  } catch (...) {
    ReportCurrentError();
  }
  return 0;
}
