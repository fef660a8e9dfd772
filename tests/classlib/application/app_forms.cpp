/*
 * Runs the test program in one of two ways, chosen by two environment variables. Without them it
 * makes the main form and runs the tests; with both it runs one registered scenario and writes its
 * report. RunAppScenario starts this same program as a child with those variables set and reads
 * the report back once the child has ended. Scenarios register before main, through the static
 * initialisers of APP_SCENARIO.
 */
#include "app_forms.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>

#include "child_process.h"
#include "file_text.h"
#include "temp_folder.h"

AppMainForm* appMainForm = nullptr;

AppMainForm::AppMainForm(TComponent* owner) : TForm(owner) {
  BorderStyle = bsNone;
  TControl::SetBounds(100, 100, 0, 0);
  SetClientSize(300, 200);
  SetCaption("Application test");
  SetVisible(true);
  CreateWindowAndRunOnCreate("ClasslibAppTestMain");
}

SecondaryForm::SecondaryForm(TFormBorderStyle border, TBorderIcons icons, TComponent* owner) : TForm(owner) {
  BorderStyle = border;
  BorderIcons = icons;
  TControl::SetBounds(180, 173, 0, 0);
  SetClientSize(200, 80);
  SetCaption("Secondary");
  CreateWindowAndRunOnCreate("ClasslibAppTestSecondary");
}

void PumpAndIdle() {
  Application->ProcessMessages();
  Application->DoIdle();
}

namespace {

const char kScenarioVariable[] = "CLASSLIB_APP_SCENARIO";
const char kReportVariable[] = "CLASSLIB_APP_REPORT";

// A function-local static, so the map exists before the first RegisterAppScenario call made during
// static initialisation of other files.
std::map<std::string, AppScenario>& Scenarios() {
  static std::map<std::string, AppScenario> scenarios;
  return scenarios;
}

int RunScenario(const std::string& name, const char* reportFile) {
  std::ofstream report(reportFile, std::ios::binary);  // lines end in "\n" alone, as the test compares them
  Application->CreateForm(appMainForm);
  auto found = Scenarios().find(name);
  if (found == Scenarios().end()) {
    report << "no scenario " << name << "\n";
    return 1;
  }
  // The scenario runs before Run and must itself bring the run to an end, such as by closing the
  // main form.
  found->second(report);
  Application->Run();
  report << "run returned\n";
  return 0;
}

}  // namespace

bool RegisterAppScenario(const char* name, AppScenario scenario) {
  Scenarios()[name] = scenario;
  return true;
}

std::string RunAppScenario(const std::string& name) {
  TempFolder folder;
  const std::string reportFile = folder.Path() + "report.txt";
  const ChildRun run = RunChildAnswering(OwnProgramPath(), "",
                                         {std::string(kScenarioVariable) + "=" + name,
                                          std::string(kReportVariable) + "=" + reportFile},
                                         20000);
  // A child that has not ended gives an empty report, so a hung scenario fails the comparison
  // rather than reading a partial file.
  if (!run.Ended) return "";
  return ReadFileText(reportFile);
}

int main(int argc, char** argv) {
  const char* scenario = std::getenv(kScenarioVariable);
  const char* report = std::getenv(kReportVariable);
  if (scenario && report) return RunScenario(scenario, report);
  Application->CreateForm(appMainForm);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
