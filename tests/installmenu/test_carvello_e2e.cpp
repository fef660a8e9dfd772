// Carvello.exe run in a temporary folder with pictures of the tests' own, and watched from this
// process: the centred window and its pixels on the screen, the hover picture under the
// pointer, Install starting the folder's "Lensora Setup.exe", Escape ending the program, and a
// press dragged off the dialog from the X side ending the hover.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "colour_near.h"
#include "linux_command.h"
#include "picture_files.h"
#include "running_process.h"
#include "screen_input.h"
#include "temp_folder.h"

namespace {

constexpr COLORREF kLeft = RGB(200, 60, 40), kRight = RGB(40, 80, 200);

// Carvello.exe started in a folder; a process still running at the end is terminated.
class CarvelloRun : public RunningProcess {
 public:
  explicit CarvelloRun(const std::string& folder) : RunningProcess(CARVELLO_EXE, folder) {}

  // The visible "Install Menu" dialog of this process, or null after waitMs.
  HWND Dialog(DWORD waitMs) const {
    HWND found = nullptr;
    WaitFor(
        [&] {
          for (HWND w = nullptr; (w = FindWindowExW(nullptr, w, L"#32770", L"Install Menu"));) {
            DWORD owner = 0;
            GetWindowThreadProcessId(w, &owner);
            if (owner == Id() && IsWindowVisible(w)) found = w;
          }
          return found != nullptr;
        },
        waitMs);
    return found;
  }
};

// The pointer moved and its buttons pressed from the X side: xdotool's commands, each followed
// by a pause. False when xdotool failed or did not end.
bool XPointer(const std::string& commands) {
  return RunLinuxCommand("xdotool " + commands).Succeeded();
}

std::string MoveTo(POINT at) {
  return "mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) + " sleep 0.3 ";
}

POINT OnScreen(HWND window, int x, int y) {
  POINT p = {x, y};
  ClientToScreen(window, &p);
  return p;
}

void SendKey(WORD vk) {
  INPUT input[2] = {};
  input[0].type = input[1].type = INPUT_KEYBOARD;
  input[0].ki.wVk = input[1].ki.wVk = vk;
  input[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, input, sizeof(INPUT));
}

size_t MarkerLineCount(const std::wstring& folder, std::string* text) {
  HANDLE h = CreateFileW((folder + L"setup-ran.txt").c_str(), GENERIC_READ,
                         FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return 0;
  char buffer[1024];
  DWORD read = 0;
  ReadFile(h, buffer, sizeof buffer, &read, nullptr);
  CloseHandle(h);
  text->assign(buffer, read);
  size_t lines = 0;
  for (size_t at = 0; (at = text->find("\r\n", at)) != std::string::npos; at += 2) ++lines;
  return lines;
}

// A folder with the background (JPEG), the six button bitmaps and the stand-in set-up program.
void PrepareFolder(const std::wstring& folder) {
  WriteButtonPictures(folder);
  ASSERT_TRUE(WriteTwoColourPicture(folder + L"images\\InstallBackground.jpg", L"image/jpeg",
                                    420, 480, kLeft, kRight));
  ASSERT_TRUE(CopyFileW(L"" LENSORA_SETUP_EXE, (folder + L"Lensora Setup.exe").c_str(), FALSE));
}

TEST(CarvelloEndToEnd, ShowsTheMenuHoversInstallsAndEndsWithEscape) {
  TempFolder temp;
  const std::wstring folder = Widen(temp.Path());
  PrepareFolder(folder);
  // The pointer starts away from the dialog: an earlier test may have left it over a button.
  ParkPointer();
  CarvelloRun run(temp.Path());
  ASSERT_TRUE(run.Started()) << "error " << run.StartError();
  const HWND dialog = run.Dialog(20000);
  ASSERT_NE(dialog, nullptr) << "no Install Menu window";

  RECT client, window, area;
  GetClientRect(dialog, &client);
  EXPECT_EQ(client.right, 420);
  EXPECT_EQ(client.bottom, 480);
  GetWindowRect(dialog, &window);
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  EXPECT_NEAR(window.left - area.left, area.right - window.right, 1) << "centred";
  EXPECT_NEAR(window.top - area.top, area.bottom - window.bottom, 1) << "centred";

  // The screen shows the background where no button lies, and each button's normal picture.
  ASSERT_TRUE(WaitFor([&] { return ColourNear(ScreenPixel(OnScreen(dialog, 15, 15)), kLeft, 24); }))
      << "background left: " << std::hex << ScreenPixel(OnScreen(dialog, 15, 15));
  EXPECT_TRUE(ColourNear(ScreenPixel(OnScreen(dialog, 405, 465)), kRight, 24))
      << "background right: " << std::hex << ScreenPixel(OnScreen(dialog, 405, 465));
  POINT centres[3];
  for (int i = 0; i < 3; ++i) {
    const ButtonPictures& b = kButtonPictures[i];
    HWND button = GetDlgItem(dialog, b.controlId);
    ASSERT_NE(button, nullptr);
    RECT r;
    GetWindowRect(button, &r);
    EXPECT_EQ(r.right - r.left, b.width) << "button " << b.controlId;
    EXPECT_EQ(r.bottom - r.top, b.height) << "button " << b.controlId;
    centres[i] = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    EXPECT_TRUE(WaitFor([&] { return ScreenPixel(centres[i]) == b.normal; }))
        << "button " << b.controlId << ": " << std::hex << ScreenPixel(centres[i]);
  }

  // The pointer over Install shows its hover picture, and leaving it the normal one again.
  const ButtonPictures& install = kButtonPictures[0];
  SetCursorPos(centres[0].x, centres[0].y);
  EXPECT_TRUE(WaitFor([&] { return ScreenPixel(centres[0]) == install.hover; }))
      << "hover: " << std::hex << ScreenPixel(centres[0]);
  const POINT background = OnScreen(dialog, 15, 15);
  SetCursorPos(background.x, background.y);
  EXPECT_TRUE(WaitFor([&] { return ScreenPixel(centres[0]) == install.normal; }))
      << "after leaving: " << std::hex << ScreenPixel(centres[0]);

  // Install starts the folder's set-up program, maximised; the menu stays.
  ClickAt(centres[0]);
  std::string marker;
  EXPECT_TRUE(WaitFor([&] { return MarkerLineCount(folder, &marker) == 1; }, 15000))
      << "the set-up program did not run";
  EXPECT_EQ(marker, "show=3\r\n");
  EXPECT_TRUE(IsWindowVisible(dialog));
  EXPECT_FALSE(run.Ended(0));

  // The key goes to the foreground window's focus, which the dialog may take back from the
  // set-up program only after its end.
  SetCursorPos(background.x, background.y);
  ASSERT_TRUE(WaitForKeyboardFocus(dialog)) << "the dialog does not have the keyboard focus";
  SendKey(VK_ESCAPE);
  EXPECT_TRUE(run.Ended(10000)) << "Escape did not end Carvello";

  // The registry key that the application names is never created.
  HKEY key = nullptr;
  EXPECT_NE(RegOpenKeyExW(HKEY_CURRENT_USER,
                          L"Software\\アプリケーション ウィザードで生成されたローカル アプリケーション", 0,
                          KEY_READ, &key),
            ERROR_SUCCESS);
  if (key) RegCloseKey(key);
}

TEST(CarvelloEndToEnd, APressReleasedOffTheDialogEndsTheHover) {
  TempFolder temp;
  const std::wstring folder = Widen(temp.Path());
  PrepareFolder(folder);
  CarvelloRun run(temp.Path());
  ASSERT_TRUE(run.Started()) << "error " << run.StartError();
  const HWND dialog = run.Dialog(20000);
  ASSERT_NE(dialog, nullptr) << "no Install Menu window";
  RECT window;
  GetWindowRect(dialog, &window);
  const POINT background = OnScreen(dialog, 15, 15), desktop = {window.left - 40, window.top + 40};

  for (const ButtonPictures& b : kButtonPictures) {
    RECT r;
    GetWindowRect(GetDlgItem(dialog, b.controlId), &r);
    const POINT centre = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ASSERT_TRUE(XPointer(MoveTo(background)));
    ASSERT_TRUE(WaitFor([&] { return ScreenPixel(centre) == b.normal; }))
        << "button " << b.controlId << " before: " << std::hex << ScreenPixel(centre);

    // On the button, which shows its hover picture; pressed there, dragged over the background
    // and off the dialog, released there. The pause over the background is longer than the
    // system's check for a leave (400 ms).
    ASSERT_TRUE(XPointer(MoveTo(centre)));
    ASSERT_TRUE(WaitFor([&] { return ScreenPixel(centre) == b.hover; }))
        << "button " << b.controlId << " under the pointer: " << std::hex << ScreenPixel(centre);
    ASSERT_TRUE(XPointer("mousedown 1 sleep 0.5 " + MoveTo(background) + "sleep 0.5 " + MoveTo(desktop) +
                         "mouseup 1 sleep 0.3 " + MoveTo(background)));
    EXPECT_TRUE(WaitFor([&] { return ScreenPixel(centre) == b.normal; }))
        << "button " << b.controlId << " after the release off the dialog: " << std::hex
        << ScreenPixel(centre);

    ASSERT_TRUE(XPointer(MoveTo(centre)));
    EXPECT_TRUE(WaitFor([&] { return ScreenPixel(centre) == b.hover; }))
        << "button " << b.controlId << " with the pointer back: " << std::hex << ScreenPixel(centre);
  }
  ASSERT_TRUE(XPointer(MoveTo(background)));
  PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_TRUE(run.Ended(10000));
}

TEST(CarvelloEndToEnd, TwoStartsShowTwoDialogsAndEachEndsWithItsOwn) {
  TempFolder temp;
  const std::wstring folder = Widen(temp.Path());
  PrepareFolder(folder);
  CarvelloRun first(temp.Path()), second(temp.Path());
  ASSERT_TRUE(first.Started() && second.Started())
      << "errors " << first.StartError() << ", " << second.StartError();
  const HWND one = first.Dialog(20000), two = second.Dialog(20000);
  ASSERT_NE(one, nullptr);
  ASSERT_NE(two, nullptr);
  EXPECT_NE(one, two);

  PostMessageW(one, WM_SYSCOMMAND, SC_CLOSE, 0);   // the close box
  EXPECT_TRUE(first.Ended(10000));
  EXPECT_FALSE(second.Ended(0)) << "closing one menu left the other";
  PostMessageW(GetDlgItem(two, IDCANCEL), BM_CLICK, 0, 0);   // Exit
  EXPECT_TRUE(second.Ended(10000));
}

}  // namespace
