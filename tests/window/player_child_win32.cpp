#include "player_child.h"

#include <windows.h>
#include <mmsystem.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "Forms.h"
#include "file_text.h"
#include "SoundOutput.h"
#include "SysUtils.h"
#include "frmmenu.h"
#include "hex_text.h"
#include "icon_pixels.h"
#include "launch.h"
#include "mdlfilebin.h"
#include "x11_window.h"

namespace {

const char kResultVariable[] = "ORV_PLAYER_RESULT";
const char kScenarioVariable[] = "ORV_PLAYER_SCENARIO";
const char kCloseOnStartVariable[] = "ORV_PLAYER_CLOSE_ON_START";

std::map<std::string, PlayerScenario>& Scenarios() {
  static std::map<std::string, PlayerScenario> scenarios;
  return scenarios;
}

// Names that two scenarios were registered under: only one of them could run.
std::set<std::string>& TakenTwice() {
  static std::set<std::string> names;
  return names;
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
  // The start sound is the last step of Form_Load: a close here comes while it runs.
  if (std::getenv(kCloseOnStartVariable) && what.find("start") != std::string::npos && frmMenuCls)
    SendMessageA(static_cast<HWND>(frmMenuCls->Handle()), WM_CLOSE, 0, 0);
  return TRUE;
}

// The colour (hex RRGGBB) at the centre of an icon drawn 32 x 32 on black; "none" for no icon.
std::string IconCentre(HICON icon) {
  if (!icon) return "none";
  return Hex(IconPixels(icon, RGB(0, 0, 0))[16 * 32 + 16] & 0xFFFFFF, 6);
}

// The images of the window's X icon as "WxH:ARGB" of each image's centre pixel.
std::string XIconImages(HWND window) {
  const std::vector<uint32_t> words = XWindowIcon(window);
  std::string images;
  for (size_t at = 0; at + 2 <= words.size();) {
    const uint32_t width = words[at], height = words[at + 1];
    const size_t pixels = static_cast<size_t>(width) * height;
    if (pixels == 0 || at + 2 + pixels > words.size()) break;
    if (!images.empty()) images += ",";
    images += std::to_string(width) + "x" + std::to_string(height) + ":" +
              Hex(words[at + 2 + (height / 2) * width + width / 2], 8);
    at += 2 + pixels;
  }
  return images.empty() ? "none" : images;
}

// Child mode: start the player as its program entry does, run the scenario, end it, report.
int RunAsPlayer(const char* resultFile, const char* scenario) {
  PlaySoundOutput = RecordSound;
  Application->Title = "Orvandel";
  Application->CreateForm(frmMenuCls);
  const HWND window = static_cast<HWND>(frmMenuCls->Handle());
  std::ofstream out(resultFile, std::ios::binary);  // read back byte for byte
  out << "terminated=" << Application->Terminated() << "\n"
      << "menu=" << frmMenuCls->CurrentMenuName << "\n"
      << "cannotfind=" << ShowCannotFindMessage << "\n"
      << "noviewer=" << ShowNoViewerMessage << "\n"
      << "icon=" << !Application->Icon.Empty() << "\n"
      << "visible=" << IsWindowVisible(window) << "\n"
      << "bigicon=" << IconCentre(reinterpret_cast<HICON>(SendMessageA(window, WM_GETICON, ICON_BIG, 0))) << "\n"
      << "smallicon=" << IconCentre(reinterpret_cast<HICON>(SendMessageA(window, WM_GETICON, ICON_SMALL, 0)))
      << "\n"
      << "xicon=" << XIconImages(window) << "\n";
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

HWND ShownDialog() {
  const std::vector<HWND> shown = ThreadDialogs();
  return shown.empty() ? nullptr : shown.front();
}

void AnswerNow(HWND dialog) { SetPropA(dialog, kAnswerNowProperty, reinterpret_cast<HANDLE>(1)); }

const std::vector<std::string>& PlayedSounds() { return playedSounds; }

bool RegisterPlayerScenario(const char* name, PlayerScenario scenario) {
  if (!Scenarios().emplace(name, scenario).second) TakenTwice().insert(name);
  return true;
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

PlayerRun RunPlayer(const std::string& folder, const std::vector<pkgw::PackageEntry>& package,
                    const std::string& arguments, const std::string& scenario, DWORD holdMs,
                    bool closeOnStart) {
  pkgw::Bytes program = pkgw::ReadFileBytes(OwnProgramPath());
  // Without a package the file ends in a trailer of 0: offset -1, where no "FPAK" can be read.
  if (package.empty()) program.insert(program.end(), 4, 0);
  else program = pkgw::AppendPackage(program, package);
  pkgw::WriteFileBytes(folder + "Orvandel.exe", program);
  const std::string result = folder + "result.txt";
  DeleteFileA(result.c_str());
  EXPECT_EQ(TakenTwice().count(scenario), 0u) << "two scenarios are named " << scenario;
  PlayerRun run;
  std::vector<std::string> environment = {std::string(kResultVariable) + "=" + result,
                                          std::string(kScenarioVariable) + "=" + scenario};
  if (closeOnStart) environment.push_back(std::string(kCloseOnStartVariable) + "=1");
  // A scenario of some thirty launches and their messages took 25 s on a loaded machine: the
  // deadline is there to end a hang, not to time the player.
  run.child = RunChildAnswering(folder + "Orvandel.exe", arguments, environment, 120000, holdMs);
  run.result = ReadFileText(result);
  EXPECT_TRUE(run.child.Ended) << "the player did not end";
  return run;
}

int main(int argc, char** argv) {
  if (const char* result = std::getenv(kResultVariable)) return RunAsPlayer(result, std::getenv(kScenarioVariable));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
