#include "CarvelloDlg.h"

#include <shellapi.h>

#include <cstdlib>

namespace {

// String nID of the program's string table; empty when there is none.
std::wstring LoadResourceString(UINT nID) {
  const wchar_t* text = nullptr;
  const int length =
      ::LoadStringW(AfxGetResourceHandle(), nID, reinterpret_cast<LPWSTR>(&text), 0);
  return length > 0 && text ? std::wstring(text, static_cast<size_t>(length)) : std::wstring();
}

}  // namespace

BEGIN_MESSAGE_MAP(CCarvelloDlg, CDialog)
  ON_WM_PAINT()
  ON_WM_QUERYDRAGICON()
  ON_BN_CLICKED(IDC_INSTALL, &CCarvelloDlg::OnBnClickedInstall)
  ON_BN_CLICKED(IDC_MANUAL, &CCarvelloDlg::OnBnClickedManual)
END_MESSAGE_MAP()

CCarvelloDlg::CCarvelloDlg(CWnd* pParent) : CDialog(CCarvelloDlg::IDD, pParent) {
  CWinApp* app = AfxGetApp();
  m_hIcon = app ? app->LoadIcon(IDR_MAINFRAME)
                : ::LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDR_MAINFRAME));
}

void CCarvelloDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_INSTALL, m_btnInstall);
  DDX_Control(pDX, IDC_MANUAL, m_btnManual);
  DDX_Control(pDX, IDCANCEL, m_btnExit);
}

BOOL CCarvelloDlg::OnInitDialog() {
  CDialog::OnInitDialog();

  SetIcon(m_hIcon, TRUE);
  SetIcon(m_hIcon, FALSE);

  if (m_imgBackground.IsNull()) {
    const std::wstring path = std::wstring(L"images\\") + L"InstallBackground.jpg";
    m_imgBackground.Load(path.c_str());
  }

  // Client area = picture: keep the frame's and caption's share of the window size.
  RECT window, client;
  GetWindowRect(&window);
  GetClientRect(&client);
  const int width = m_imgBackground.GetWidth() + ((window.right - window.left) - client.right);
  const int height = m_imgBackground.GetHeight() + ((window.bottom - window.top) - client.bottom);
  SetWindowPos(nullptr, window.left, window.top, width, height, 0);

  m_btnInstall.LoadNormalBitmap(L"images\\Install.bmp");
  m_btnInstall.LoadHoverBitmap(L"images\\Install-2.bmp");
  m_btnInstall.SizeToContent();
  m_btnManual.LoadNormalBitmap(L"images\\Manual.bmp");
  m_btnManual.LoadHoverBitmap(L"images\\Manual-2.bmp");
  m_btnManual.SizeToContent();
  m_btnExit.LoadNormalBitmap(L"images\\Exit.bmp");
  m_btnExit.LoadHoverBitmap(L"images\\Exit-2.bmp");
  m_btnExit.SizeToContent();

  return TRUE;   // the focus goes to the first tab stop, Exit
}

void CCarvelloDlg::OnPaint() {
  if (IsIconic()) {
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    RECT rect;
    GetClientRect(&rect);
    const int x = (rect.right - ::GetSystemMetrics(SM_CXICON) + 1) / 2;
    const int y = (rect.bottom - ::GetSystemMetrics(SM_CYICON) + 1) / 2;
    ::DrawIcon(dc, x, y, m_hIcon);
    return;
  }
  CPaintDC dc(this);
  RECT rect;
  GetClientRect(&rect);
  if (m_imgBackground.IsNull()) {
    CBrush grey(RGB(128, 128, 128));
    ::FillRect(dc, &rect, grey);
  } else {
    HDC picture = m_imgBackground.GetDC();
    ::BitBlt(dc, 0, 0, rect.right, rect.bottom, picture, 0, 0, SRCCOPY);
    m_imgBackground.ReleaseDC();
  }
  CDialog::OnPaint();
}

HCURSOR CCarvelloDlg::OnQueryDragIcon() { return static_cast<HCURSOR>(m_hIcon); }

void CCarvelloDlg::OnBnClickedInstall() { OpenMaximised(LoadResourceString(IDS_SETUP_FILE)); }

void CCarvelloDlg::OnBnClickedManual() { OpenMaximised(L"manual"); }

void CCarvelloDlg::OpenMaximised(const std::wstring& name) {
  wchar_t fullPath[MAX_PATH];
  if (!_wfullpath(fullPath, name.c_str(), MAX_PATH)) return;
  ::ShellExecuteW(m_hWnd, nullptr, fullPath, nullptr, nullptr, SW_SHOWMAXIMIZED);
}
