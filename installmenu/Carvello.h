// CCarvelloApp: the install menu's application. It shows the install-menu dialog once and
// the program ends when the dialog closes.
#pragma once

#include "appframe.h"

class CCarvelloApp : public CWinAppEx {
 public:
  CCarvelloApp();

  BOOL InitInstance() override;

  DECLARE_MESSAGE_MAP()
};

extern CCarvelloApp theApp;
