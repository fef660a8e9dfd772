// CCarvelloDlg: the install menu's dialog. It shows the background picture and the Install,
// Manual and Exit buttons; every file it uses is named relative to the current directory.
#pragma once

#include <string>

#include "HoverButton.h"
#include "appframe.h"
#include "resource.h"

class CCarvelloDlg : public CDialog {
 public:
  enum { IDD = IDD_INSTALLMENU_DIALOG };

  explicit CCarvelloDlg(CWnd* pParent = nullptr);
  ~CCarvelloDlg() override = default;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  void OnPaint();
  HCURSOR OnQueryDragIcon();
  void OnBnClickedInstall();
  void OnBnClickedManual();

  HICON m_hIcon;
  CImage m_imgBackground;
  CHoverButton m_btnInstall;
  CHoverButton m_btnManual;
  CHoverButton m_btnExit;

  DECLARE_MESSAGE_MAP()

 private:
  // Opens name, resolved against the current directory, with the shell's default action,
  // maximised. A full path that does not fit in MAX_PATH opens nothing.
  void OpenMaximised(const std::wstring& name);
};
