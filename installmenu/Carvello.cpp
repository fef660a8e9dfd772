#include "Carvello.h"

#include <commctrl.h>

#include "CarvelloDlg.h"

BEGIN_MESSAGE_MAP(CCarvelloApp, CWinAppEx)
  ON_COMMAND(ID_HELP, &CWinApp::OnHelp)
END_MESSAGE_MAP()

CCarvelloApp::CCarvelloApp() : CWinAppEx(TRUE) {}

CCarvelloApp theApp;

BOOL CCarvelloApp::InitInstance() {
  INITCOMMONCONTROLSEX controls;
  controls.dwSize = sizeof controls;
  controls.dwICC = ICC_WIN95_CLASSES;
  ::InitCommonControlsEx(&controls);

  CWinAppEx::InitInstance();
  AfxEnableControlContainer();
  SetRegistryKey(L"アプリケーション ウィザードで生成されたローカル アプリケーション");

  CCarvelloDlg dlg;
  m_pMainWnd = &dlg;
  dlg.DoModal();
  // Returning FALSE ends the program: there is no message loop after the dialog.
  return FALSE;
}
