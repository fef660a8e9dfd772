// Errors that the framework's handlers let through: a modal dialog ends and shows the
// framework's error report once it has gone, a window outside a dialog reports at once, the
// program entry reports what InitInstance lets through; a std::exception and any other thrown
// value alike, and none of them reaches the system or the caller.
#include <gtest/gtest.h>
#include <windows.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "appframe.h"
#include "dialog_answerer.h"
#include "resource.h"

namespace {

const char kErrorText[] = "Cannot read images\\Install.bmp";
const char kUnknownText[] = "An unexpected error occurred.";

// What the handlers under test throw: a std::exception, or a value that is no std::exception.
bool throwStandard = true;
[[noreturn]] void Throw() {
  if (throwStandard) throw std::runtime_error(kErrorText);
  throw 42;
}

// The program's name, the caption of the framework's report.
std::string ProgramName() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string name = path;
  name.erase(0, name.find_last_of("\\/") + 1);
  return name.substr(0, name.rfind('.'));
}

// A control whose handler of WM_APP fails.
class FailingControl : public CWnd {
 protected:
  LRESULT OnApp(WPARAM, LPARAM) { Throw(); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(FailingControl, CWnd)
  ON_MESSAGE(WM_APP, &FailingControl::OnApp)
END_MESSAGE_MAP()

// The install-menu dialog's template. Where it fails: in OnInitDialog, in its own handler of
// the Install click, or in the handler of its bound Exit control. The message that fails is
// posted by OnInitDialog, so that the dialog's own loop runs it first.
enum class FailIn { InitDialog, Command, Control };

class FailingDialog : public CDialog {
 public:
  explicit FailingDialog(FailIn where) : CDialog(IDD_INSTALLMENU_DIALOG), where_(where) {}

 protected:
  void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDCANCEL, exit_); }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    if (where_ == FailIn::InitDialog) Throw();
    if (where_ == FailIn::Command) ::PostMessageW(m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_INSTALL, BN_CLICKED), 0);
    if (where_ == FailIn::Control) ::PostMessageW(exit_.m_hWnd, WM_APP, 0, 0);
    return TRUE;
  }
  void OnInstall() { Throw(); }
  DECLARE_MESSAGE_MAP()

 private:
  FailIn where_;
  FailingControl exit_;
};

BEGIN_MESSAGE_MAP(FailingDialog, CDialog)
  ON_BN_CLICKED(IDC_INSTALL, &FailingDialog::OnInstall)
END_MESSAGE_MAP()

void ExpectReport(const std::vector<DialogRecord>& reports, const std::string& what) {
  ASSERT_EQ(reports.size(), 1u) << what;
  EXPECT_EQ(reports[0].Text, throwStandard ? kErrorText : kUnknownText) << what;
  EXPECT_EQ(reports[0].Caption, ProgramName()) << what;
  EXPECT_EQ(reports[0].Icon, DialogIcon::Warning) << what;
}

TEST(FrameworkErrors, AnErrorInsideAModalDialogEndsItWithTheReport) {
  const struct {
    FailIn where;
    const char* what;
  } cases[] = {{FailIn::InitDialog, "OnInitDialog"},
               {FailIn::Command, "the dialog's command handler"},
               {FailIn::Control, "a bound control's handler"}};
  for (const auto& c : cases) {
    for (bool standard : {true, false}) {
      throwStandard = standard;
      const std::string what = std::string(c.what) + (standard ? ", std::exception" : ", int");
      FailingDialog dialog(c.where);
      INT_PTR result = 0;
      std::vector<DialogRecord> reports;
      {
        DialogAnswerer answerer({IDOK});
        EXPECT_NO_THROW(result = dialog.DoModal()) << what;
        reports = answerer.Dialogs();
      }
      EXPECT_EQ(result, -1) << what;
      EXPECT_EQ(dialog.m_hWnd, nullptr) << what << ": the dialog has gone";
      ExpectReport(reports, what);
    }
  }
}

// A window class of the test's own that records the messages reaching its procedure.
std::vector<UINT> previousGot;
LRESULT CALLBACK RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message >= WM_APP) previousGot.push_back(message);
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

// Bound to such a window: WM_APP fails; WM_APP + 1 first sends WM_APP to the window, then
// passes its own message on with Default().
class NestingWindow : public CWnd {
 protected:
  LRESULT OnApp(WPARAM, LPARAM) { Throw(); }
  LRESULT OnOuter(WPARAM, LPARAM) {
    SendMessage(WM_APP);
    return Default();
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(NestingWindow, CWnd)
  ON_MESSAGE(WM_APP, &NestingWindow::OnApp)
  ON_MESSAGE(WM_APP + 1, &NestingWindow::OnOuter)
END_MESSAGE_MAP()

TEST(FrameworkErrors, AWindowOutsideADialogReportsAtOnceAndItsCurrentMessageComesBack) {
  WNDCLASSW wc = {};
  wc.lpfnWndProc = RecordingProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"FrameworkErrorsRecording";
  RegisterClassW(&wc);
  HWND hwnd = CreateWindowW(wc.lpszClassName, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance, nullptr);
  ASSERT_NE(hwnd, nullptr);
  NestingWindow window;
  ASSERT_TRUE(window.SubclassWindow(hwnd));
  for (bool standard : {true, false}) {
    throwStandard = standard;
    const std::string what = standard ? "std::exception" : "int";
    previousGot.clear();
    std::vector<DialogRecord> reports;
    {
      DialogAnswerer answerer({IDOK});
      EXPECT_NO_THROW(SendMessageW(hwnd, WM_APP + 1, 0, 0)) << what;
      reports = answerer.Dialogs();
    }
    ExpectReport(reports, what);
    EXPECT_EQ(previousGot, std::vector<UINT>{WM_APP + 1}) << what << ": Default() passed on the outer message";
  }
  DestroyWindow(hwnd);
}

// An application whose InitInstance fails; ExitInstance still runs and gives the exit code.
class FailingApp : public CWinApp {
 public:
  bool exited = false;
  BOOL InitInstance() override { Throw(); }
  int ExitInstance() override {
    exited = true;
    return 3;
  }
};

TEST(FrameworkErrors, TheProgramEntryReportsWhatInitInstanceLetsThrough) {
  for (bool standard : {true, false}) {
    throwStandard = standard;
    const std::string what = standard ? "std::exception" : "int";
    FailingApp app;
    int code = 0;
    std::vector<DialogRecord> reports;
    {
      DialogAnswerer answerer({IDOK});
      EXPECT_NO_THROW(code = AfxWinMain(GetModuleHandleW(nullptr))) << what;
      reports = answerer.Dialogs();
    }
    ExpectReport(reports, what);
    EXPECT_TRUE(app.exited) << what;
    EXPECT_EQ(code, 3) << what;
  }
}

}  // namespace
