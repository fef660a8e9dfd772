/*
 * Keeps the one registered application object and runs the program: AfxWinMain calls InitInstance,
 * then ExitInstance, and reports any error either lets through in a message box captioned with the
 * program's name. The resource handle falls back to the program's own module when no application
 * object or instance is set.
 */
#include "winapp.h"

#include <cwchar>

namespace {
CWinApp* g_app = nullptr;
}

CWinApp::CWinApp() { g_app = this; }

CWinApp::~CWinApp() {
  // Clears the registration only if no later application object has replaced it.
  if (g_app == this) g_app = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance() { return 0; }

HICON CWinApp::LoadIcon(UINT nIDResource) const {
  return ::LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(nIDResource));
}

void CWinApp::SetRegistryKey(LPCWSTR lpszRegistryKey) { m_strRegistryKey = lpszRegistryKey; }

CWinApp* AfxGetApp() { return g_app; }

CWnd* AfxGetMainWnd() { return g_app ? g_app->m_pMainWnd : nullptr; }

HINSTANCE AfxGetResourceHandle() {
  if (g_app && g_app->m_hInstance) return g_app->m_hInstance;
  return ::GetModuleHandleW(nullptr);
}

void AfxEnableControlContainer() {}

namespace {

// The program file's name without its folder and extension.
void ProgramName(wchar_t (&name)[MAX_PATH]) {
  wchar_t path[MAX_PATH] = {};
  ::GetModuleFileNameW(nullptr, path, MAX_PATH);
  const wchar_t* start = path;
  // start ends up after the last backslash, slash or colon, e.g. C:\app\setup.exe gives setup.exe,
  // which the last dot then cuts to setup.
  for (const wchar_t* p = path; *p; ++p)
    if (*p == L'\\' || *p == L'/' || *p == L':') start = p + 1;
  ::lstrcpynW(name, start, MAX_PATH);
  if (wchar_t* dot = wcsrchr(name, L'.')) *dot = L'\0';
}

// The error's text; false for an error that carries none (or more than the room).
bool ErrorText(const std::exception_ptr& error, wchar_t* text, int room) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& known) {
    // The count includes the terminator, so an empty text gives 1 and fails; a text too long for
    // room gives 0.
    return ::MultiByteToWideChar(CP_ACP, 0, known.what(), -1, text, room) > 1;
  } catch (...) {
    return false;
  }
}

}  // namespace

void AfxReportException(const std::exception_ptr& error, HWND owner) noexcept {
  if (!error) return;
  wchar_t text[1024], caption[MAX_PATH];
  if (!ErrorText(error, text, 1024)) ::lstrcpynW(text, L"An unexpected error occurred.", 1024);
  ProgramName(caption);
  ::MessageBoxW(owner, text, caption, MB_ICONEXCLAMATION | MB_OK);
}

int AfxWinMain(HINSTANCE hInstance) noexcept {
  CWinApp* app = AfxGetApp();
  if (!app) return -1;
  app->m_hInstance = hInstance;
  try {
    // InitInstance's result is ignored; ExitInstance runs either way, even after an error.
    app->InitInstance();
  } catch (...) {
    AfxReportException(std::current_exception(), nullptr);
  }
  try {
    return app->ExitInstance();
  } catch (...) {
    AfxReportException(std::current_exception(), nullptr);
    return -1;
  }
}
