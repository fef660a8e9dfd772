// Sub-menu switch benchmark: the player itself, started from a copy of this program with a
// package appended, shows a start menu whose two buttons switch to the demo menu and to the heavy
// menu (an 800 x 600 background and 100 picture buttons with 27 frames each). For each target it
// reports, as medians of several rounds:
// - the bare load: LoadMenu of the target alone, to its return and to the menu's first paint;
// - a click: from the launch that the click of a sub-menu button starts (LaunchButton, as a
//   picture button's release calls it) to the new menu's first paint, and to the launch's end.
// The window is hidden before each timed step and the hide left out, as in menu_bench: a hide
// waits for the window manager's answer through X (without a window manager, for 2 s).
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Forms.h"
#include "SoundOutput.h"
#include "bench_menus.h"
#include "bench_player.h"
#include "demo_menu.h"
#include "frmmenu.h"
#include "launch.h"
#include "measure.h"
#include "menu_writer.h"

using namespace pkgw;

namespace {

const char kChildVariable[] = "ORV_SWITCH_BENCH";
int rounds = 5;  // a first argument sets another number

// --- the parent: writes the player copy, runs it, prints its figures --------------------------

int RunParent() {
  std::printf("writing the menus...\n");
  std::fflush(stdout);
  Menu start;
  start.title = "Start";
  MenuButton toDemo, toHeavy;
  toDemo.action = "demo.mnu";
  toHeavy.action = "heavy.mnu";
  toHeavy.left = 60;
  start.buttons = {toDemo, toHeavy};
  start.pictures.push_back(Picture(0, 0, 0, NoisyPixels(160, 80, 7)));
  return RunBenchPlayer(BenchFolder("orvandel-switch-bench"),
                        {{"start.mnu", MenuBytes(start)},
                         {"demo.mnu", DemoPackageEntries().at(0).data},
                         {"heavy.mnu", MenuBytes(ButtonMenu("Heavy", 800, 600, 100))}},
                        kChildVariable, std::to_string(rounds));
}

// --- the child: the player, measured from inside ---------------------------------------------

// The menu window, noting the end of its first paint after Arm.
class TimedMenuForm : public TfrmMenuCls {
public:
  using TfrmMenuCls::TfrmMenuCls;
  void Arm() { painted_ = false; }
  bool Painted() const { return painted_; }
  std::chrono::steady_clock::time_point PaintedAt() const { return paintedAt_; }
  intptr_t WndProc(uint32_t message, uintptr_t wParam, intptr_t lParam) override {
    const intptr_t result = TfrmMenuCls::WndProc(message, wParam, lParam);
    if (message == WM_PAINT && !painted_) {
      paintedAt_ = std::chrono::steady_clock::now();
      painted_ = true;
    }
    return result;
  }

private:
  bool painted_ = true;
  std::chrono::steady_clock::time_point paintedAt_;
};

int SilentSound(const char*, void*, uint32_t) { return TRUE; }

std::vector<double> hides;

// Shows the start menu again, its predecessor's controls freed, and hides the window.
void BackToStart(TimedMenuForm& form) {
  form.LoadMenu("start.mnu");
  Application->DoIdle();
  hides.push_back(TimeOf([&] { form.SetVisible(false); }));
}

struct Switch {
  double load, loadPaint, paint, launch;
};

Switch Measure(TimedMenuForm& form, int32_t button, const char* menu) {
  std::vector<double> loads, loadPaints, paints, launches;
  for (int round = 0; round < rounds; ++round) {
    BackToStart(form);
    form.Arm();
    const auto click = std::chrono::steady_clock::now();
    LaunchButton(button, &form);
    const auto returned = std::chrono::steady_clock::now();
    while (!form.Painted()) Application->ProcessMessages();
    paints.push_back(Milliseconds(form.PaintedAt() - click));
    launches.push_back(Milliseconds(returned - click));
    Application->DoIdle();

    BackToStart(form);
    form.Arm();
    const auto load = std::chrono::steady_clock::now();
    form.LoadMenu(menu);
    loads.push_back(Milliseconds(std::chrono::steady_clock::now() - load));
    while (!form.Painted()) Application->ProcessMessages();
    loadPaints.push_back(Milliseconds(form.PaintedAt() - load));
    Application->DoIdle();
  }
  return {Median(loads), Median(loadPaints), Median(paints), Median(launches)};
}

int RunChild(std::string resultFile) {
  rounds = std::max(1, std::atoi(resultFile.c_str()));
  resultFile.erase(0, resultFile.find('|') + 1);
  FILE* out = std::fopen(resultFile.c_str(), "w");
  if (!out) return 1;
  PlaySoundOutput = SilentSound;
  Application->Title = "Orvandel";
  TimedMenuForm* form = nullptr;
  Application->CreateForm(form);
  Application->ProcessMessages();
  Application->DoIdle();
  if (Application->Terminated()) {
    std::fprintf(out, "the player did not start\n");
    return 1;
  }
  std::fprintf(out, "sub-menu switch from a click (median of %d rounds; sounds silent)\n", rounds);
  std::fprintf(out, "  %-6s %14s %14s %14s %14s\n", "", "bare load", "its first", "click to", "click to");
  std::fprintf(out, "  %-6s %14s %14s %14s %14s\n", "menu", "(LoadMenu)", "paint", "first paint", "launch end");
  auto line = [out](const char* name, const Switch& s) {
    std::fprintf(out, "  %-6s %11.1f ms %11.1f ms %11.1f ms %11.1f ms\n", name, s.load, s.loadPaint, s.paint, s.launch);
    std::fflush(out);
  };
  line("demo", Measure(*form, 1, "demo.mnu"));
  line("heavy", Measure(*form, 2, "heavy.mnu"));
  std::fprintf(out, "  not counted: hiding the window before each step, median %.1f ms (waiting for the window "
                    "manager's answer)\n",
               Median(hides));
  std::fclose(out);
  Application->Terminate();
  Application->Run();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (const char* results = std::getenv(kChildVariable)) return RunChild(results);
  if (argc > 1) rounds = std::max(1, std::atoi(argv[1]));
  return RunParent();
}
