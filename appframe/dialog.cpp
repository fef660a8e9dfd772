/*
 * Runs a modal dialog from a resource template. DialogProc binds the object to the window at
 * WM_INITDIALOG, after which the message map sees every message. A handler error during the run is
 * stored in m_error, the dialog ends with -1, and DoModal reports the error once DialogBoxParamW
 * has returned.
 */
#include "dialog.h"

#include "winapp.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_COMMAND(IDOK, &CDialog::OnOK)
  ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
  // An already-bound control is left alone, so a repeated UpdateData does not rebind it.
  if (rControl.m_hWnd) return;
  rControl.SubclassWindow(::GetDlgItem(pDX->m_pDlgWnd->m_hWnd, nIDC));
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

INT_PTR CDialog::DoModal() {
  HWND owner = m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr;
  m_bInModal = true;
  // Cleared so that an error from an earlier run is not reported again.
  m_error = nullptr;
  const INT_PTR result = ::DialogBoxParamW(AfxGetResourceHandle(), MAKEINTRESOURCEW(m_nIDTemplate), owner,
                                           &DialogProc, reinterpret_cast<LPARAM>(this));
  m_bInModal = false;
  if (!m_error) return result;
  // Copied and cleared first, so the object holds no error while the report's message box runs.
  const std::exception_ptr error = m_error;
  m_error = nullptr;
  AfxReportException(error, owner);
  return -1;
}

void CDialog::OnWindowProcError(const std::exception_ptr& error) noexcept {
  if (!m_bInModal || !m_hWnd) {
    CWnd::OnWindowProcError(error);
    return;
  }
  // Only the first error of a run is kept; later ones are dropped.
  if (!m_error) m_error = error;
  ::EndDialog(m_hWnd, -1);
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
  CDataExchange dx(this, bSaveAndValidate);
  DoDataExchange(&dx);
  return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() { EndDialog(IDOK); }

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

INT_PTR CALLBACK CDialog::DialogProc(HWND hDlg, UINT message, WPARAM, LPARAM lParam) {
  // Only WM_INITDIALOG comes here for long: it binds the object to the window, and every
  // later message reaches the object's message map first.
  if (message != WM_INITDIALOG) return FALSE;
  auto* dlg = reinterpret_cast<CDialog*>(lParam);
  if (!dlg->SubclassWindow(hDlg)) return TRUE;
  try {
    BOOL setFocus = dlg->OnInitDialog();
    // Only a dialog without an owner is centred.
    if (!::GetWindow(hDlg, GW_OWNER)) dlg->CenterWindow();
    return setFocus;
  } catch (...) {
    // No error may unwind into the system's dialog code.
    dlg->OnWindowProcError(std::current_exception());
    return FALSE;
  }
}
