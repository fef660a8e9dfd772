// CDialog: a modal dialog made from a dialog template of the program's resources, with
// control binding through DoDataExchange.
#pragma once

#include "wnd.h"

class CDialog;

// What DoDataExchange works on: the dialog, and the direction of the exchange.
class CDataExchange {
 public:
  CDataExchange(CDialog* pDlgWnd, BOOL bSaveAndValidate)
      : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

  BOOL m_bSaveAndValidate;   // TRUE: controls to members; FALSE: members to controls
  CDialog* m_pDlgWnd;
};

// Binds rControl to the dialog's control nIDC (subclassing it) unless it is bound already.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

class CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)

 public:
  explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

  // Creates the dialog from its template, runs it until EndDialog and returns the code
  // given to EndDialog; -1 when the dialog cannot be created. An error that a handler of the
  // dialog or of its controls lets through ends the dialog: it gets the framework's error
  // report once the dialog has gone, and the result is -1.
  virtual INT_PTR DoModal();
  void EndDialog(int nResult) { ::EndDialog(m_hWnd, nResult); }
  BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

 protected:
  // Binds the controls; the default binds none.
  virtual void DoDataExchange(CDataExchange* pDX);
  // Runs once before the dialog shows. The default runs DoDataExchange. TRUE: the dialog
  // manager gives the focus to the first tab stop.
  virtual BOOL OnInitDialog();
  virtual void OnOK();       // ends the dialog with IDOK
  virtual void OnCancel();   // ends the dialog with IDCANCEL
  void OnWindowProcError(const std::exception_ptr& error) noexcept override;

  DECLARE_MESSAGE_MAP()

 private:
  static INT_PTR CALLBACK DialogProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

  UINT m_nIDTemplate;
  CWnd* m_pParentWnd;
  bool m_bInModal = false;
  std::exception_ptr m_error;  // the first error that ended the modal run
};
