// CCarvelloDlg run modally in-process, in a temporary current directory with pictures of the
// tests' own: size and place of the window and its buttons, focus and keys, the pictures it
// shows (also when some are missing), and what Install and Manual open.
#include <gtest/gtest.h>
#include <windows.h>

#include <tlhelp32.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CarvelloDlg.h"
#include "colour_near.h"
#include "picture_files.h"
#include "temp_folder.h"

namespace {

// One step of a script run inside the dialog's modal loop; true when it is done.
using Step = std::function<bool(HWND dialog)>;

// State shared by RunModal and ScriptTick through g_script, because a thread timer callback gets
// no pointer of its own. next indexes the current step, and stepStart marks when that step first
// ran. running stops a tick from starting while a step is still running, and closing stops all
// steps once WM_CLOSE has been posted.
struct ModalScript {
  CDialog* dialog = nullptr;
  std::vector<Step> steps;
  size_t next = 0;
  DWORD waitMs = 0;
  DWORD stepStart = 0;
  bool running = false;
  bool closing = false;
};
// Set only while RunModal is inside DoModal; ScriptTick dereferences it without a check.
ModalScript* g_script = nullptr;

void CALLBACK ScriptTick(HWND, UINT, UINT_PTR, DWORD) {
  ModalScript& s = *g_script;
  const HWND dialog = s.dialog->m_hWnd;
  // Skips ticks before the dialog window exists, and ticks that arrive while a step runs. A step
  // that sends messages or pumps a loop can let the timer fire inside it. Ticks after a close was
  // posted are skipped too.
  if (!dialog || s.running || s.closing) return;
  // The first tick starts the clock for step 1.
  if (s.stepStart == 0) s.stepStart = GetTickCount();
  s.running = true;
  // Once every step is done, done stays false, so after waitMs the dialog is reported as still
  // open.
  const bool done = s.next < s.steps.size() && s.steps[s.next](dialog);
  s.running = false;
  if (done) {
    ++s.next;
    s.stepStart = GetTickCount();
  } else if (GetTickCount() - s.stepStart > s.waitMs) {
    if (s.next < s.steps.size()) {
      ADD_FAILURE() << "step " << s.next + 1 << " of " << s.steps.size() << " not done in time";
    } else {
      ADD_FAILURE() << "the dialog is still open after the last step";
    }
    s.closing = true;
    // Posted rather than sent, so the dialog's modal loop closes it after this callback has
    // returned.
    PostMessageW(dialog, WM_CLOSE, 0, 0);
  }
}

// Runs dialog modally and, every 20 ms inside its modal loop, the current step until it is done,
// then the next. The last step is to close the dialog; a step not done within waitMs fails
// the test and closes it. Returns what DoModal returned.
INT_PTR RunModal(CDialog& dialog, std::vector<Step> steps, DWORD waitMs = 10000) {
  ModalScript script;
  script.dialog = &dialog;
  script.steps = std::move(steps);
  script.waitMs = waitMs;
  g_script = &script;
  // A timer with no window: its WM_TIMER is dispatched by whatever message loop runs on this
  // thread, DoModal's included, which calls ScriptTick every 20 ms.
  const UINT_PTR timer = SetTimer(nullptr, 0, 20, &ScriptTick);
  const INT_PTR result = dialog.DoModal();
  KillTimer(nullptr, timer);
  g_script = nullptr;
  // Fails when DoModal returned before the script reached its end, for example when a close step
  // came too early.
  EXPECT_EQ(script.next, script.steps.size()) << "the dialog closed before the script ended";
  return result;
}

// Steps.
// A key press for the focused control (for the dialog when another program has the focus).
Step PostKey(UINT vk) {
  return [vk](HWND d) {
    // GetFocus returns null when no window of this thread has the focus.
    HWND target = GetFocus() ? GetFocus() : d;
    // lParam 1 is a repeat count of 1. On key-up, 0xC0000001 also sets the previous-state and
    // transition bits, as a real release does.
    PostMessageW(target, WM_KEYDOWN, vk, 1);
    PostMessageW(target, WM_KEYUP, vk, 0xC0000001);
    return true;
  };
}
Step Focus(int id) {
  return [id](HWND d) {
    // With lParam TRUE, wParam is the control to focus; the step is retried on later ticks until
    // the focus is there.
    SendMessageW(d, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(d, id)), TRUE);
    return GetFocus() == GetDlgItem(d, id);
  };
}
Step Check(std::function<void(HWND)> check) {
  return [check](HWND d) {
    check(d);
    return true;
  };
}

RECT ClientRectOf(HWND window) {
  RECT r;
  GetClientRect(window, &r);
  return r;
}

// A control's rectangle in its dialog's client coordinates.
RECT ControlRect(HWND dialog, int id) {
  RECT r;
  GetWindowRect(GetDlgItem(dialog, id), &r);
  // A RECT is two POINTs, so both corners are mapped from screen to dialog client coordinates.
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// Dialog units to pixels, for a position or a size (each is rounded on its own).
POINT FromDialogUnits(HWND dialog, int x, int y) {
  // Only left and top are used, so a size is converted and rounded by itself rather than as a
  // difference of two rounded edges.
  RECT r = {x, y, 0, 0};
  MapDialogRect(dialog, &r);
  return {r.left, r.top};
}

COLORREF ShownAt(HWND window, int x, int y) {
  HDC dc = GetDC(window);
  // Reads what is on screen through the window's DC, so the window must be shown and not covered.
  const COLORREF c = GetPixel(dc, x, y);
  ReleaseDC(window, dc);
  return c;
}

// Template positions of Install, Manual and Exit, in dialog units.
struct TemplatePos {
  int id, x, y;
};
// Kept in the same order as kButtonPictures, since the tests pair the two by index.
constexpr TemplatePos kTemplatePos[] = {{1000, 105, 90}, {1001, 105, 162}, {IDCANCEL, 105, 234}};

// The left and right colours of every test background.
constexpr COLORREF kLeft = RGB(200, 60, 40), kRight = RGB(40, 80, 200);

// Lines of the marker file that the stand-in set-up program writes.
std::vector<std::string> MarkerLines(const std::wstring& folder) {
  std::vector<std::string> lines;
  HANDLE h = CreateFileW((folder + L"setup-ran.txt").c_str(), GENERIC_READ,
                         FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return lines;
  char buffer[4096];
  DWORD read = 0;
  // One read of at most 4096 bytes, enough for the few lines the tests expect.
  ReadFile(h, buffer, sizeof buffer, &read, nullptr);
  CloseHandle(h);
  std::string text(buffer, read);
  // Only lines ending in CRLF are taken, so a line still being written is not counted.
  for (size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos;
       start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

// Waits for the processes of this program name to end, and ends those that do not.
void EndProcessesNamed(const wchar_t* exeName, DWORD waitMs) {
  const DWORD start = GetTickCount();
  for (;;) {
    std::vector<DWORD> ids;
    // A fresh snapshot each round, so processes that have ended drop out.
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL ok = Process32FirstW(snapshot, &entry); ok; ok = Process32NextW(snapshot, &entry)) {
      if (lstrcmpiW(entry.szExeFile, exeName) == 0) ids.push_back(entry.th32ProcessID);
    }
    CloseHandle(snapshot);
    if (ids.empty()) return;
    // Once waitMs has passed since the call, the processes still running are ended with exit code
    // 1.
    if (GetTickCount() - start > waitMs) {
      for (DWORD id : ids) {
        if (HANDLE p = OpenProcess(PROCESS_TERMINATE, FALSE, id)) {
          TerminateProcess(p, 1);
          CloseHandle(p);
        }
      }
      return;
    }
    Sleep(50);
  }
}

// Each test runs in a fresh current directory.
class CarvelloDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    // The old directory is restored in TearDown, so later tests start from where they began.
    GetCurrentDirectoryW(MAX_PATH, previous_);
    dir_ = Widen(folder_.Path());
    // The dialog reads its pictures and programs relative to the current directory, so each test
    // points it at its own temporary folder.
    ASSERT_TRUE(SetCurrentDirectoryW(dir_.c_str()));
    CreateDirectoryW((dir_ + L"images").c_str(), nullptr);
  }
  void TearDown() override { SetCurrentDirectoryW(previous_); }

  // The file is always named .jpg, whatever format mimeType encodes; one test relies on this to
  // show a PNG under that name.
  void WriteBackground(const wchar_t* mimeType, int width, int height) {
    ASSERT_TRUE(WriteTwoColourPicture(dir_ + L"images\\InstallBackground.jpg", mimeType, width,
                                      height, kLeft, kRight));
  }

  TempFolder folder_;
  std::wstring dir_;   // ends in "\"
  wchar_t previous_[MAX_PATH] = {};
};

TEST_F(CarvelloDialog, ShowsTheBackgroundSizedCentredWindowWithButtonsAtTheirPlaces) {
  WriteBackground(L"image/jpeg", 400, 480);
  WriteButtonPictures(dir_);
  CCarvelloDlg dlg;
  const INT_PTR result = RunModal(
      dlg, {Check([](HWND d) {
              const RECT client = ClientRectOf(d);
              EXPECT_EQ(client.right, 400);
              EXPECT_EQ(client.bottom, 480);
              RECT window, area;
              GetWindowRect(d, &window);
              SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
              // A difference of up to 1 pixel is allowed, since an odd margin cannot be split
              // evenly.
              EXPECT_NEAR(window.left - area.left, area.right - window.right, 1) << "centred";
              EXPECT_NEAR(window.top - area.top, area.bottom - window.bottom, 1) << "centred";
              // The big icon, the small icon and the drag icon must all be one and the same
              // handle.
              const LRESULT icon = SendMessageW(d, WM_GETICON, ICON_BIG, 0);
              EXPECT_NE(icon, 0);
              EXPECT_EQ(SendMessageW(d, WM_GETICON, ICON_SMALL, 0), icon);
              EXPECT_EQ(SendMessageW(d, WM_QUERYDRAGICON, 0, 0), icon) << "the drag icon";
              for (int i = 0; i < 3; ++i) {
                const ButtonPictures& b = kButtonPictures[i];
                const TemplatePos& t = kTemplatePos[i];
                const RECT r = ControlRect(d, t.id);
                const POINT place = FromDialogUnits(d, t.x, t.y);
                EXPECT_EQ(r.left, place.x) << "button " << t.id;
                EXPECT_EQ(r.top, place.y) << "button " << t.id;
                EXPECT_EQ(r.right - r.left, b.width) << "button " << t.id;
                EXPECT_EQ(r.bottom - r.top, b.height) << "button " << t.id;
                // The centre pixel of each button shows its normal picture.
                EXPECT_EQ(ShownAt(GetDlgItem(d, t.id), b.width / 2, b.height / 2), b.normal)
                    << "button " << t.id;
              }
              // The background, drawn 1:1 where no button lies (JPEG: near the colours).
              EXPECT_TRUE(ColourNear(ShownAt(d, 20, 20), kLeft, 24));
              EXPECT_TRUE(ColourNear(ShownAt(d, 380, 460), kRight, 24));
              EXPECT_EQ(GetFocus(), GetDlgItem(d, IDCANCEL)) << "the focus starts on Exit";
            }),
            // Tab moves among Exit, Install and Manual; the hidden OK is no stop.
            PostKey(VK_TAB), [](HWND d) { return GetFocus() == GetDlgItem(d, 1000); },
            PostKey(VK_TAB), [](HWND d) { return GetFocus() == GetDlgItem(d, 1001); },
            PostKey(VK_TAB), [](HWND d) { return GetFocus() == GetDlgItem(d, IDCANCEL); },
            PostKey(VK_ESCAPE)});
  EXPECT_EQ(result, IDCANCEL);
}

TEST_F(CarvelloDialog, EnterGivesOkAndTheOtherWaysCancelWhicheverButtonHasTheFocus) {
  WriteBackground(L"image/png", 300, 300);
  WriteButtonPictures(dir_);
  struct Case {
    const char* what;
    int focus;
    Step close;
    INT_PTR result;
  };
  // Each case first moves the focus to a button and then closes the dialog in one way.
  const Case cases[] = {
      {"Enter on Exit", IDCANCEL, PostKey(VK_RETURN), IDOK},
      {"Enter on Install", 1000, PostKey(VK_RETURN), IDOK},
      {"Enter on Manual", 1001, PostKey(VK_RETURN), IDOK},
      {"Escape on Manual", 1001, PostKey(VK_ESCAPE), IDCANCEL},
      {"Space on Exit", IDCANCEL, PostKey(VK_SPACE), IDCANCEL},
      {"click on Exit", 1000,
       [](HWND d) {
         PostMessageW(GetDlgItem(d, IDCANCEL), BM_CLICK, 0, 0);
         return true;
       },
       IDCANCEL},
      {"close box", 1000,
       [](HWND d) {
         PostMessageW(d, WM_SYSCOMMAND, SC_CLOSE, 0);
         return true;
       },
       IDCANCEL},
  };
  for (const Case& c : cases) {
    CCarvelloDlg dlg;
    // A new dialog for each case, each in a modal run of its own.
    EXPECT_EQ(RunModal(dlg, {Focus(c.focus), c.close}), c.result) << c.what;
  }
}

TEST_F(CarvelloDialog, ShowsAPngNamedLikeTheJpegAllTheSame) {
  WriteBackground(L"image/png", 260, 180);
  CCarvelloDlg dlg;
  RunModal(dlg, {Check([](HWND d) {
                   const RECT client = ClientRectOf(d);
                   EXPECT_EQ(client.right, 260);
                   EXPECT_EQ(client.bottom, 180);
                   // PNG is lossless, so the colours must match exactly.
                   EXPECT_EQ(ShownAt(d, 5, 5), kLeft);
                   EXPECT_EQ(ShownAt(d, 255, 5), kRight);
                 }),
                 PostKey(VK_ESCAPE)});
}

TEST_F(CarvelloDialog, MissingPicturesGiveAnEmptyClientAreaBlackButtonsAndOrangeFrames) {
  {
    // No pictures at all: no client area; the buttons keep their template size.
    CCarvelloDlg dlg;
    RunModal(dlg, {Check([](HWND d) {
                     const RECT client = ClientRectOf(d);
                     // With no background, the client area is 0 by 0.
                     EXPECT_EQ(client.right, 0);
                     EXPECT_EQ(client.bottom, 0);
                     for (const TemplatePos& t : kTemplatePos) {
                       const RECT r = ControlRect(d, t.id);
                       // 50 by 14 dialog units is the buttons' size in the template.
                       const POINT size = FromDialogUnits(d, 50, 14);
                       EXPECT_EQ(r.right - r.left, size.x) << "button " << t.id;
                       EXPECT_EQ(r.bottom - r.top, size.y) << "button " << t.id;
                     }
                   }),
                   PostKey(VK_ESCAPE)});
  }
  // Exit without its normal picture, Install without its hover picture.
  WriteBackground(L"image/png", 400, 480);
  WriteButtonPictures(dir_);
  DeleteFileW((dir_ + L"images\\Exit.bmp").c_str());
  DeleteFileW((dir_ + L"images\\Install-2.bmp").c_str());
  const ButtonPictures& install = kButtonPictures[0];
  CCarvelloDlg dlg;
  RunModal(dlg, {Check([](HWND d) {
                   HWND exit = GetDlgItem(d, IDCANCEL);
                   // Exit without its normal picture is drawn all black, out to its corner.
                   EXPECT_EQ(ShownAt(exit, 10, 5), RGB(0, 0, 0));
                   EXPECT_EQ(ShownAt(exit, 0, 0), RGB(0, 0, 0)) << "black, no frame";
                   RECT r;
                   GetWindowRect(GetDlgItem(d, 1000), &r);
                   // Moves the real cursor over Install so that it enters its hover state, for
                   // which it has no picture.
                   SetCursorPos(r.left + 5, r.top + 5);
                 }),
                 [&](HWND d) {
                   HWND button = GetDlgItem(d, 1000);
                   // While hovered, the edge pixel at (0, 10) shows the orange frame while the
                   // centre still shows the normal picture.
                   return ShownAt(button, 0, 10) == RGB(255, 128, 0) &&
                          ShownAt(button, install.width / 2, install.height / 2) ==
                              install.normal;
                 },
                 Check([](HWND) { SetCursorPos(0, 0); }),
                 [&](HWND d) { return ShownAt(GetDlgItem(d, 1000), 0, 10) == install.normal; },
                 PostKey(VK_ESCAPE)});
}

TEST_F(CarvelloDialog, InstallOpensTheSetupProgramOfTheCurrentDirectoryMaximisedEachTime) {
  WriteBackground(L"image/png", 400, 480);
  WriteButtonPictures(dir_);
  ASSERT_TRUE(CopyFileW(L"" LENSORA_SETUP_EXE, (dir_ + L"Lensora Setup.exe").c_str(), FALSE));
  const std::wstring dir = dir_;
  auto click = [](HWND d) {
    SendMessageW(GetDlgItem(d, 1000), BM_CLICK, 0, 0);
    return true;
  };
  CCarvelloDlg dlg;
  // Waits for each marker line before the next click, so the two starts are counted apart; each
  // step may take up to 20 s.
  RunModal(dlg, {click, [&](HWND) { return MarkerLines(dir).size() == 1; }, click,
                 [&](HWND) { return MarkerLines(dir).size() == 2; },
                 Check([](HWND d) { EXPECT_TRUE(IsWindowVisible(d)) << "the dialog stays"; }),
                 PostKey(VK_ESCAPE)},
           20000);
  EndProcessesNamed(L"Lensora Setup.exe", 5000);
  // 3 is SW_SHOWMAXIMIZED, so both starts asked for a maximised window.
  EXPECT_EQ(MarkerLines(dir), (std::vector<std::string>{"show=3", "show=3"}));
}

BOOL CALLBACK CountVisible(HWND window, LPARAM count) {
  // count points to the int in VisibleThreadWindows.
  if (IsWindowVisible(window)) ++*reinterpret_cast<int*>(count);
  return TRUE;
}

// Visible top-level windows of this thread.
int VisibleThreadWindows() {
  int count = 0;
  EnumThreadWindows(GetCurrentThreadId(), &CountVisible, reinterpret_cast<LPARAM>(&count));
  return count;
}

// A step that is done once ms milliseconds have passed since it first ran.
Step Wait(DWORD ms) {
  // Shared, so every copy of the Step sees the same start time; zero means the step has not run
  // yet.
  auto start = std::make_shared<DWORD>(0);
  return [start, ms](HWND) {
    if (*start == 0) *start = GetTickCount();
    return GetTickCount() - *start >= ms;
  };
}

TEST_F(CarvelloDialog, InstallWithoutTheSetupProgramLeavesTheDialogAsItWas) {
  WriteBackground(L"image/png", 400, 480);
  WriteButtonPictures(dir_);
  CCarvelloDlg dlg;
  RunModal(dlg, {[](HWND d) {
                   SendMessageW(GetDlgItem(d, 1000), BM_CLICK, 0, 0);
                   return true;
                 },
                 Wait(1000), Check([](HWND d) {
                   EXPECT_TRUE(IsWindowVisible(d));
                   // Any second visible window, such as a message box, fails this check.
                   EXPECT_EQ(VisibleThreadWindows(), 1) << "a window besides the dialog";
                   const RECT client = ClientRectOf(d);
                   EXPECT_EQ(client.right, 400);
                   EXPECT_EQ(client.bottom, 480);
                 }),
                 PostKey(VK_ESCAPE)});
}

TEST_F(CarvelloDialog, ManualOpensTheManualFolderOfTheCurrentDirectory) {
  WriteBackground(L"image/png", 400, 480);
  WriteButtonPictures(dir_);
  ASSERT_TRUE(CreateDirectoryW((dir_ + L"manual").c_str(), nullptr));
  DWORD folderWindowProcess = 0;
  CCarvelloDlg dlg;
  RunModal(dlg, {[](HWND d) {
                   SendMessageW(GetDlgItem(d, 1001), BM_CLICK, 0, 0);
                   return true;
                 },
                 // The shell shows the folder in a window of its own named after it.
                 [&](HWND) {
                   // The window is found by its title alone, the folder's name.
                   HWND w = FindWindowW(nullptr, L"manual");
                   if (!w || !IsWindowVisible(w)) return false;
                   GetWindowThreadProcessId(w, &folderWindowProcess);
                   // The window must belong to another process, so a window made by the dialog
                   // itself does not count.
                   return folderWindowProcess != GetCurrentProcessId();
                 },
                 Check([](HWND d) { EXPECT_TRUE(IsWindowVisible(d)) << "the dialog stays"; }),
                 PostKey(VK_ESCAPE)},
           30000);
  // If no folder window was found, the id is 0 and OpenProcess fails, so nothing is ended.
  if (HANDLE p = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, folderWindowProcess)) {
    TerminateProcess(p, 0);
    WaitForSingleObject(p, 5000);
    CloseHandle(p);
  }
}

}  // namespace
