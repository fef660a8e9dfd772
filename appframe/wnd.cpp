#include "wnd.h"

#include <unordered_map>

#include "winapp.h"

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

namespace {

// Window handle to bound object. Windows belong to the one user-interface thread.
std::unordered_map<HWND, CWnd*>& BoundWindows() {
  static std::unordered_map<HWND, CWnd*> map;
  return map;
}

}  // namespace

CWnd::~CWnd() {
  UnsubclassWindow();
  if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this) app->m_pMainWnd = nullptr;
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd) {
  auto it = BoundWindows().find(hWnd);
  return it == BoundWindows().end() ? nullptr : it->second;
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
  if (m_hWnd || !hWnd || !::IsWindow(hWnd) || FromHandlePermanent(hWnd)) return FALSE;
  m_pfnSuper = reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(hWnd, GWLP_WNDPROC));
  m_hWnd = hWnd;
  BoundWindows()[hWnd] = this;
  ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WndProc));
  return TRUE;
}

HWND CWnd::UnsubclassWindow() {
  HWND hWnd = m_hWnd;
  if (!hWnd) return nullptr;
  if (reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(hWnd, GWLP_WNDPROC)) == &WndProc) {
    ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
  }
  BoundWindows().erase(hWnd);
  m_hWnd = nullptr;
  m_pfnSuper = nullptr;
  return hWnd;
}

void CWnd::CenterWindow() {
  RECT rc;
  ::GetWindowRect(m_hWnd, &rc);
  MONITORINFO mi{};
  mi.cbSize = sizeof mi;
  ::GetMonitorInfoW(::MonitorFromWindow(m_hWnd, MONITOR_DEFAULTTONEAREST), &mi);
  const RECT& area = mi.rcWork;
  int x = area.left + ((area.right - area.left) - (rc.right - rc.left)) / 2;
  int y = area.top + ((area.bottom - area.top) - (rc.bottom - rc.top)) / 2;
  if (x < area.left) x = area.left;
  if (y < area.top) y = area.top;
  ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (OnWndMsg(message, wParam, lParam, &result)) return result;
  return CallPrevious(message, wParam, lParam);
}

bool CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  UINT nID = 0, nCode = 0;
  if (message == WM_COMMAND) {
    nID = LOWORD(wParam);
    nCode = HIWORD(wParam);
  }
  if (const MessageMapEntry* e = FindMessageEntry(GetMessageMap(), message, nCode, nID)) {
    if (e->pfnHandler(this, wParam, lParam, pResult)) return true;
  }
  if (message == WM_COMMAND) {
    // Commands that no window handles go to the application object.
    CWinApp* app = AfxGetApp();
    if (app && app->OnCmdMsg(nID, nCode)) {
      *pResult = 0;
      return true;
    }
  }
  if (message == WM_DRAWITEM) {
    const auto* dis = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    if (dis->CtlType != ODT_MENU) {
      if (CWnd* child = FromHandlePermanent(dis->hwndItem)) {
        return child->OnChildNotify(message, wParam, lParam, pResult);
      }
    }
  }
  return false;
}

bool CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) { return false; }

LRESULT CWnd::Default() {
  if (!m_pCurrentMsg) return 0;
  return CallPrevious(m_pCurrentMsg->message, m_pCurrentMsg->wParam, m_pCurrentMsg->lParam);
}

LRESULT CWnd::CallPrevious(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!m_pfnSuper) return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
  return ::CallWindowProcW(m_pfnSuper, m_hWnd, message, wParam, lParam);
}

void CWnd::OnWindowProcError(const std::exception_ptr& error) noexcept { AfxReportException(error, m_hWnd); }

namespace {

// The message a window handles, current from construction to the end of the scope however
// the handler ends; the message it interrupted is current again afterwards.
class CurrentMessage {
 public:
  CurrentMessage(const MSG*& current, const MSG& message) : current_(current), outer_(current) {
    current_ = &message;
  }
  ~CurrentMessage() { current_ = outer_; }
  CurrentMessage(const CurrentMessage&) = delete;
  CurrentMessage& operator=(const CurrentMessage&) = delete;

 private:
  const MSG*& current_;
  const MSG* outer_;
};

// The object that answers for an error of hWnd's handlers: the one bound to its top-level
// window (the dialog it lies in), else its own.
CWnd* ErrorOwner(HWND hWnd, CWnd* wnd) {
  CWnd* top = CWnd::FromHandlePermanent(::GetAncestor(hWnd, GA_ROOT));
  return top ? top : wnd;
}

}  // namespace

LRESULT CALLBACK CWnd::WndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* wnd = FromHandlePermanent(hWnd);
  if (!wnd) return ::DefWindowProcW(hWnd, message, wParam, lParam);
  try {
    if (message == WM_NCDESTROY) {
      // The window's last message: unbind first, so the object outlives its window cleanly.
      WNDPROC previous = wnd->m_pfnSuper;
      wnd->UnsubclassWindow();
      return previous ? ::CallWindowProcW(previous, hWnd, message, wParam, lParam)
                      : ::DefWindowProcW(hWnd, message, wParam, lParam);
    }
    const MSG current{hWnd, message, wParam, lParam, 0, {0, 0}};
    CurrentMessage scope(wnd->m_pCurrentMsg, current);
    return wnd->WindowProc(message, wParam, lParam);
  } catch (...) {
    // No error may unwind into the system. A paint that failed is ended, so that it is not
    // asked for again and again.
    if (message == WM_PAINT) ::ValidateRect(hWnd, nullptr);
    ErrorOwner(hWnd, wnd)->OnWindowProcError(std::current_exception());
    return 0;
  }
}
