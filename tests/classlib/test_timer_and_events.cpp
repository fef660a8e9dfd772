// Timers on their own windows, guarded event dispatch, and the string routines the player uses.
#include <gtest/gtest.h>
#include <windows.h>

#include "ExtCtrls.h"
#include "Forms.h"
#include "SysUtils.h"
#include "System.h"
#include "screen_input.h"

namespace {

TEST(Timer, FiresAtItsIntervalAndStopsAtZero) {
  TTimer timer(nullptr);
  int fired = 0;
  timer.SetOnTimer([&](TObject*) { ++fired; });
  timer.SetInterval(20);
  EXPECT_TRUE(timer.Running());
  EXPECT_TRUE(WaitFor([&] {
    Application->ProcessMessages();
    return fired > 0;
  })) << "the timer never fired";

  timer.SetInterval(0);
  EXPECT_FALSE(timer.Running());
  fired = 0;
  // A second timer of the same interval ticks meanwhile: the stopped one had its time to fire.
  TTimer witness(nullptr);
  int witnessed = 0;
  witness.SetOnTimer([&](TObject*) { ++witnessed; });
  witness.SetInterval(20);
  EXPECT_TRUE(WaitFor([&] {
    Application->ProcessMessages();
    return witnessed >= 3;
  })) << "the second timer never fired";
  EXPECT_EQ(fired, 0);

  timer.SetInterval(20);
  timer.SetEnabled(false);
  EXPECT_FALSE(timer.Running());
}

TEST(ProcessMessages, ReturnsWhileATimerTakesLongerThanItsInterval) {
  // Such a timer is due again whenever its handler returns; the messages waiting when the call
  // began are handled all the same.
  TTimer slow(nullptr);
  int ticks = 0;
  slow.SetOnTimer([&](TObject*) {
    Sleep(30);
    if (++ticks == 50) slow.SetInterval(0);  // ends the call should it not end by itself
  });
  slow.SetInterval(10);
  Sleep(20);
  HWND window = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  PostMessageA(window, WM_USER, 0, 0);
  Application->ProcessMessages();
  MSG left;
  EXPECT_FALSE(PeekMessageA(&left, window, 0, 0, PM_NOREMOVE)) << "the message waiting was handled";
  EXPECT_GE(ticks, 1);
  EXPECT_LE(ticks, 2);
  DestroyWindow(window);
}

std::string reportCaption;

// Records the caption of the error report and closes it.
void CALLBACK AnswerReport(HWND, UINT, UINT_PTR, DWORD) {
  HWND box = FindWindowA("#32770", nullptr);
  if (!box) return;
  char text[128] = {0};
  GetWindowTextA(box, text, sizeof text);
  reportCaption = text;
  PostMessageA(box, WM_COMMAND, IDOK, 0);
}

TEST(Events, HandlerErrorReachesTheStandardErrorReportNotTheCaller) {
  // The report is a modal message box; a thread timer answers it inside its loop.
  Application->Title = "Event Test";
  reportCaption.clear();
  UINT_PTR answer = SetTimer(nullptr, 0, 100, AnswerReport);
  EXPECT_NO_THROW(DispatchGuarded([] { throw EConvertError("'x' is not a valid boolean value"); }));
  KillTimer(nullptr, answer);
  EXPECT_EQ(reportCaption, "Event Test");
}

TEST(Strings, PathsCaseTrimAndBooleans) {
  EXPECT_EQ(ExtractFilePath("C:\\menus\\Main.mnu"), "C:\\menus\\");
  EXPECT_EQ(ExtractFileName("D:Main.mnu"), "Main.mnu");
  const std::pair<const char*, const char*> folders[] = {
      {"D:\\Setup\\Docs\\Guide.pdf", "D:\\Setup\\Docs"}, {"D:\\Guide.pdf", "D:\\"}, {"D:Guide.pdf", "D:"},
      {"Guide.pdf", ""}, {"\\Guide.pdf", "\\"}, {"a\\\\b", "a\\\\"}, {"\\\\server\\share\\x", "\\\\server\\share"},
      {"", ""}};
  for (const auto& [path, folder] : folders) EXPECT_EQ(ExtractFileDir(path), folder) << path;
  EXPECT_EQ(ExtractFileName("Main.mnu"), "Main.mnu");
  EXPECT_EQ(ChangeFileExt("C:\\a.b\\Orvandel.exe", ".ico"), "C:\\a.b\\Orvandel.ico");
  EXPECT_EQ(ChangeFileExt("C:\\a.b\\Orvandel", ".ico"), "C:\\a.b\\Orvandel.ico");
  EXPECT_EQ(LowerCase("MAIN.Mnu\xC9"), "main.mnu\xC9");
  EXPECT_EQ(Trim(std::string("\0 main.mnu \t\0", 13)), "main.mnu");

  struct Case {
    const char* text;
    int value;  // 0 false, 1 true, -1 conversion error
  } cases[] = {{"True", 1}, {"tRUE", 1}, {"false", 0}, {"0", 0}, {"1", 1}, {"-1", 1}, {"2.5", 1},
               {"", -1}, {"yes", -1}, {"1x", -1}, {"$1", -1}};
  for (const Case& c : cases) {
    if (c.value < 0) {
      try {
        StrToBool(c.text);
        ADD_FAILURE() << "no error for \"" << c.text << "\"";
      } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), "'" + std::string(c.text) + "' is not a valid boolean value");
      }
    } else {
      EXPECT_EQ(StrToBool(c.text), c.value == 1) << c.text;
    }
  }
}

TEST(CommandLine, ArgumentsAreSplitAtBlanksWithQuotedRuns) {
  const std::string line = "\"C:\\Program Files\\Orvandel.exe\"  first\t\"two words\"x \"\"";
  EXPECT_EQ(CommandLineArgument(line, 0), "C:\\Program Files\\Orvandel.exe");
  EXPECT_EQ(CommandLineArgument(line, 1), "first");
  EXPECT_EQ(CommandLineArgument(line, 2), "two wordsx");
  EXPECT_EQ(CommandLineArgument(line, 3), "");
  EXPECT_EQ(CommandLineArgument(line, 4), "");
}

}  // namespace
