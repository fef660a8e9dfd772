// The application object and the program entry. A program defines one global object of a
// class derived from CWinApp; the entry point (appmain.cpp) calls its InitInstance once and
// then its ExitInstance, and the program ends. There is no message loop after InitInstance:
// the programs built on this framework run a modal dialog inside InitInstance.
#pragma once

#include <exception>
#include <string>

#include "cmdtarget.h"

class CWnd;

// The framework's command id for help.
#define ID_HELP 0xE146

class CWinThread : public CCmdTarget {
 public:
  CWnd* m_pMainWnd = nullptr;
};

class CWinApp : public CWinThread {
 public:
  // Registers this object as the program's application object.
  CWinApp();
  ~CWinApp() override;

  HINSTANCE m_hInstance = nullptr;

  virtual BOOL InitInstance();   // the default does nothing and returns TRUE
  virtual int ExitInstance();    // the default returns 0, the exit code

  // Icon resource nIDResource in the system's standard icon size.
  HICON LoadIcon(UINT nIDResource) const;
  // Names the registry key for profile settings. This framework keeps no profile
  // settings, so nothing is read, written or created.
  void SetRegistryKey(LPCWSTR lpszRegistryKey);

  // Help command: this framework has no help system, so there is nothing to show.
  void OnHelp() {}

 protected:
  std::wstring m_strRegistryKey;
};

// CWinApp with the resource smart-update setting; it keeps no managers of its own.
class CWinAppEx : public CWinApp {
 public:
  explicit CWinAppEx(BOOL bResourceSmartUpdate = FALSE)
      : m_bResourceSmartUpdate(bResourceSmartUpdate) {}

 protected:
  BOOL m_bResourceSmartUpdate;
};

// The application object, or null when the program has none (as in tests).
CWinApp* AfxGetApp();
// The application's main window, or null.
CWnd* AfxGetMainWnd();
// The module whose resources the framework loads: the program's own.
HINSTANCE AfxGetResourceHandle();
// Hosting of ActiveX controls in dialogs: this framework hosts none, so this changes nothing.
void AfxEnableControlContainer();

// The framework's error report: a message box owned by owner, with the error's text (a
// general text for an error that carries none), the exclamation icon, OK and the program's
// name as caption.
void AfxReportException(const std::exception_ptr& error, HWND owner) noexcept;

// The work of the program entry: InitInstance once, then ExitInstance, whose result is the
// exit code. An error that either lets through gets the framework's report.
int AfxWinMain(HINSTANCE hInstance) noexcept;
