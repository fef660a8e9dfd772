// The test program's application: one main form for the whole run, made before the tests, and
// secondary forms to test against it. A scenario runs the application in a child process
// instead, for what only the end of the application shows.
#pragma once
#include <windows.h>

#include <ostream>
#include <string>

#include "Forms.h"

class AppMainForm : public TForm {
public:
  explicit AppMainForm(TComponent* owner);
  HWND Window() const { return static_cast<HWND>(Handle()); }
};
extern AppMainForm* appMainForm;

// A form owned by the application, made with the given border, 200 x 80, and not shown.
class SecondaryForm : public TForm {
public:
  explicit SecondaryForm(TFormBorderStyle border = bsSingle, TBorderIcons icons = biSystemMenu,
                         TComponent* owner = Application);
  HWND Window() const { return static_cast<HWND>(Handle()); }
};

using SecondaryPtr = TComponentPtr<SecondaryForm>;

// Handles the messages waiting, as the application's loop does between them, then its idle step.
void PumpAndIdle();

// A scenario runs in a child process that has made its main form; Run follows it.
using AppScenario = void (*)(std::ostream& report);
bool RegisterAppScenario(const char* name, AppScenario scenario);
#define APP_SCENARIO(name)                                                         \
  static void name##Scenario(std::ostream& report);                                \
  static const bool name##Registered = RegisterAppScenario(#name, name##Scenario); \
  static void name##Scenario(std::ostream& report)
// Runs this program as a child with the scenario; its report, one line each. Empty when the
// child did not end by itself.
std::string RunAppScenario(const std::string& name);
