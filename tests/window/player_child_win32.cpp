#include "player_child.h"

#include <windows.h>
#include <mmsystem.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "Forms.h"
#include "SoundOutput.h"
#include "SysUtils.h"
#include "frmmenu.h"
#include "launch.h"
#include "mdlfilebin.h"

namespace {

const char kResultVariable[] = "ORV_PLAYER_RESULT";
const char kScenarioVariable[] = "ORV_PLAYER_SCENARIO";

std::map<std::string, PlayerScenario>& Scenarios() {
  static std::map<std::string, PlayerScenario> scenarios;
  return scenarios;
}

std::vector<std::string> playedSounds;

// Names each sound the player plays: "builtin:<name> sync|async" or "file:<name> sync|async".
int RecordSound(const char* sound, void*, uint32_t flags) {
  std::string what;
  if (flags & SND_MEMORY) {
    what = "builtin:?";
    const char* names[5] = {"start", "select", "click", "change", "exit"};
    for (int i = 0; i < 5; ++i)
      if (sound == BuiltInSounds[i]) what = std::string("builtin:") + names[i];
    if (!(flags & SND_NODEFAULT)) what += " default";
  } else {
    what = std::string("file:") + ExtractFileName(sound ? sound : "");
    if (flags & SND_NODEFAULT) what += " nodefault";
  }
  playedSounds.push_back(what + ((flags & SND_ASYNC) ? " async" : " sync"));
  return TRUE;
}

// Child mode: start the player as its program entry does, run the scenario, end it, report.
int RunAsPlayer(const char* resultFile, const char* scenario) {
  PlaySoundOutput = RecordSound;
  Application->Title = "Orvandel";
  Application->CreateForm(frmMenuCls);
  std::ofstream out(resultFile);
  out << "terminated=" << Application->Terminated() << "\n"
      << "menu=" << frmMenuCls->CurrentMenuName << "\n"
      << "cannotfind=" << ShowCannotFindMessage << "\n"
      << "noviewer=" << ShowNoViewerMessage << "\n"
      << "icon=" << !Application->Icon.Empty() << "\n"
      << "visible=" << IsWindowVisible(static_cast<HWND>(frmMenuCls->Handle())) << "\n";
  if (scenario && *scenario && !Application->Terminated()) {
    auto found = Scenarios().find(scenario);
    if (found == Scenarios().end()) out << "error=no scenario " << scenario << "\n";
    else {
      try {
        found->second(out);
      } catch (const std::exception& error) {
        out << "error=" << error.what() << "\n";
      }
    }
  }
  out.flush();
  Application->Terminate();
  Application->Run();
  for (const std::string& sound : playedSounds) out << "sound=" << sound << "\n";
  return 0;
}

}  // namespace

const std::vector<std::string>& PlayedSounds() { return playedSounds; }

bool RegisterPlayerScenario(const char* name, PlayerScenario scenario) {
  Scenarios()[name] = scenario;
  return true;
}

bool PlayerRun::Has(const std::string& line) const {
  return ("\n" + result).find("\n" + line + "\n") != std::string::npos;
}

std::string PlayerRun::Value(const std::string& name) const {
  std::istringstream in(result);
  for (std::string line; std::getline(in, line);)
    if (line.rfind(name + "=", 0) == 0) return line.substr(name.size() + 1);
  return "";
}

std::vector<std::string> PlayerRun::Sounds() const {
  std::vector<std::string> sounds;
  std::istringstream in(result);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("sound=", 0) == 0) sounds.push_back(line.substr(6));
  return sounds;
}

PlayerRun RunPlayer(const TempFolder& folder, const std::vector<pkgw::PackageEntry>& package,
                    const std::string& arguments, const std::string& scenario, DWORD holdMs) {
  pkgw::Bytes program = pkgw::ReadFileBytes(OwnProgramPath());
  // Without a package the file ends in a trailer of 0: offset -1, where no "FPAK" can be read.
  if (package.empty()) program.insert(program.end(), 4, 0);
  else program = pkgw::AppendPackage(program, package);
  pkgw::WriteFileBytes(folder.Path() + "Orvandel.exe", program);
  const std::string result = folder.Path() + "result.txt";
  DeleteFileA(result.c_str());
  PlayerRun run;
  run.child = RunChildAnswering(folder.Path() + "Orvandel.exe", arguments,
                                {std::string(kResultVariable) + "=" + result,
                                 std::string(kScenarioVariable) + "=" + scenario},
                                30000, holdMs);
  std::ifstream in(result);
  run.result.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  EXPECT_TRUE(run.child.Ended) << "the player did not end";
  return run;
}

int main(int argc, char** argv) {
  if (const char* result = std::getenv(kResultVariable)) return RunAsPlayer(result, std::getenv(kScenarioVariable));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
