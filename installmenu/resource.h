// Resource ids of the install menu.
#pragma once

#define IDD_INSTALLMENU_DIALOG 102
#define IDR_MAINFRAME 128
#define IDS_SETUP_FILE 129
#define IDC_INSTALL 1000
#define IDC_MANUAL 1001
