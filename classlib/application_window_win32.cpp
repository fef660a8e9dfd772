// The application's main window state: minimised and restored. The secondary forms, whose
// windows the main form's owns, are hidden and shown again here: Windows does that itself when
// the owner is minimised and restored, Wine does not.
#include <windows.h>

#include "Forms.h"

void TApplication::Minimize() {
  if (!mainForm_ || !mainForm_->HandleAllocated()) return;
  HWND hwnd = static_cast<HWND>(mainForm_->Handle());
  if (!IsWindowVisible(hwnd) || IsIconic(hwnd)) return;
  ShowOwnedPopups(hwnd, FALSE);
  ShowWindow(hwnd, SW_MINIMIZE);
}

void TApplication::Restore() {
  if (!mainForm_ || !mainForm_->HandleAllocated()) return;
  HWND hwnd = static_cast<HWND>(mainForm_->Handle());
  if (!IsIconic(hwnd)) return;
  ShowWindow(hwnd, SW_RESTORE);
  ShowOwnedPopups(hwnd, TRUE);
}
