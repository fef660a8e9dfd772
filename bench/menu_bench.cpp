// Menu window benchmark: the player itself, started from a copy of this program with a package
// appended, loads the heavy menu (an 800 x 600 background and 100 picture buttons with states
// 0 to 2 and frames 0 to 8 of 96 x 48), animates all 100 buttons, and switches 200 times to a
// sub-menu and back. Each figure is set against a baseline measured in the same run:
// - load time against zlib alone inflating the menu's pixel blocks;
// - private bytes after the load and after drawing the frames against the decoded pixel bytes,
//   plus the constant of the process without the menu;
// - one animation step against blitting the same 100 frames to the window directly, and the
//   area that a step redraws;
// - a mouse move onto a new button, from its posting to the end of the paint that puts the
//   button's highlighted picture on the window (the moves alternate between buttons 1 and 3;
//   the sounds are silent), against blitting that picture to the window directly;
// - GDI objects and memory after 200 loads of a sub-menu and back against after the first two.
// The load, the step and the move are also set against the platform's floor:
// bench/platform_floor.cpp, a bare Win32 program doing only their unavoidable work, in turns
// with the player. The parent ends with one line per goal.
#include <windows.h>
#include <psapi.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Forms.h"
#include "SoundOutput.h"
#include "TarselUtils.h"
#include "bench_menus.h"
#include "frmmenu.h"
#include "gdi_object_count.h"
#include "measure.h"
#include "menu_writer.h"
#include "pixel_blocks.h"
#include "shared_rounds.h"
#include "turns.h"

using namespace pkgw;

namespace {

const char kChildVariable[] = "ORV_MENU_BENCH";
int switches = 200;  // a first argument sets another number, for a quick run

// --- the parent: writes the player copy and the blocks, runs it and the floor program, prints
// their figures ------------------------------------------------------------------------------

// The zlib streams of a written menu's picture records (after tag, place, W, H, C and U), each
// as its length, its inflated size and its bytes.
Bytes BlocksOf(const MenuStream& written) {
  Bytes out;
  for (size_t start : written.pictures) {
    const uint8_t* record = written.bytes.data() + start;
    const uint32_t length = WordAt(record + 16) - 4;
    out.insert(out.end(), record + 16, record + 24);  // C (length + 4) and U
    out.insert(out.end(), record + 24, record + 24 + length);
  }
  return out;
}

// Starts a command line in the folder; nullptr when it cannot start.
HANDLE Start(std::string command, const std::string& folder) {
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                      &process)) {
    std::fprintf(stderr, "could not start %s\n", command.c_str());
    return nullptr;
  }
  CloseHandle(process.hThread);
  return process.hProcess;
}

// Runs the player and the floor program side by side, taking turns, until both have ended (20
// minutes at most); false when one did not start or end.
bool RunBoth(const std::string& player, const std::string& floor, const std::string& folder) {
  TurnEvents turns;
  HANDLE processes[2] = {Start(player, folder), Start(floor, folder)};
  const TurnSide sides[2] = {TurnSide::Player, TurnSide::Floor};
  for (int i = 0; i < 2; ++i)
    if (!processes[i]) turns.Ended(sides[i]);
  if (processes[0] && processes[1]) turns.Start(processes[0], processes[1]);
  const ULONGLONG deadline = GetTickCount64() + 20 * 60 * 1000;
  bool ended = processes[0] && processes[1];
  for (int i = 0; i < 2; ++i) {
    if (!processes[i]) continue;
    const ULONGLONG now = GetTickCount64();
    if (WaitForSingleObject(processes[i], now < deadline ? static_cast<DWORD>(deadline - now) : 0) != WAIT_OBJECT_0) {
      TerminateProcess(processes[i], 1);
      ended = false;
    }
    turns.Ended(sides[i]);
  }
  for (HANDLE process : processes)
    if (process) CloseHandle(process);
  return ended;
}

// The figures that the player and the floor program hand on as "#figure NAME VALUE" lines.
using Figures = std::map<std::string, double>;

// Prints a results file, less its figure lines, which go into figures.
void PrintResults(const std::string& name, Figures& figures) {
  std::ifstream in(name);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string mark, figure;
    double value;
    if (words >> mark >> figure >> value && mark == "#figure") figures[figure] = value;
    else std::printf("%s\n", line.c_str());
  }
}

void PrintAgainstFloor(Figures& figures) {
  for (const char* name : {"load", "floor_load", "step", "floor_step", "move", "floor_move"})
    if (!figures.count(name)) return;
  std::printf("against the platform floor\n");
  std::printf("  load: LoadMenu %.1f ms, the floor's %.1f ms: ratio %.2f (the floor itself is %.2f times zlib "
              "alone)\n",
              figures["load"], figures["floor_load"], figures["load"] / figures["floor_load"],
              figures["floor_load"] / figures["floor_zlib"]);
  std::printf("  animation step: %.3f ms, the floor's %.3f ms: ratio %.2f (the floor itself is %.2f times its "
              "direct blits)\n",
              figures["step"], figures["floor_step"], figures["step"] / figures["floor_step"],
              figures["floor_step"] / figures["floor_blit"]);
  std::printf("  mouse move onto a new button: %.3f ms, the floor's %.3f ms: ratio %.2f (the floor itself is %.2f "
              "times its direct blit)\n",
              figures["move"], figures["floor_move"], figures["move"] / figures["floor_move"],
              figures["floor_move"] / figures["floor_move_blit"]);
  if (figures.count("move_extra"))
    std::printf("    without the pumps and the key state that the floor does not make: ratio %.2f\n",
                (figures["move"] - figures["move_extra"]) / figures["floor_move"]);
}

// The goals of this benchmark, one line each.
void PrintGoals(Figures& figures) {
  const auto goal = [&](const char* name, const char* figure, const char* baseline, double most) {
    if (figures.count(figure) && figures.count(baseline))
      std::printf("goal %s: ratio %.2f (at most %.2f)\n", name, figures[figure] / figures[baseline], most);
  };
  goal("load-floor", "load", "floor_load", 1.15);
  goal("step-floor", "step", "floor_step", 1.15);
  goal("highlight-floor", "move", "floor_move", 1.3);
  goal("memory-drawn", "drawn_bytes", "decoded_bytes", 1.3);
}

int RunParent() {
  char own[MAX_PATH];
  GetModuleFileNameA(nullptr, own, MAX_PATH);
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  const std::string folder = std::string(temp) + "orvandel-menu-bench\\";
  CreateDirectoryA(folder.c_str(), nullptr);

  std::printf("writing the menus...\n");
  std::fflush(stdout);
  Menu start;
  start.title = "Start";
  start.pictures.push_back(Picture(0, 0, 0, NoisyPixels(64, 64, 7)));
  const MenuStream heavy = WriteMenu(ButtonMenu("Heavy", 800, 600, 100));
  const Bytes main = MenuBytes(ButtonMenu("Main", 640, 480, 12));
  const Bytes sub = MenuBytes(ButtonMenu("Sub", 320, 240, 4));
  WriteFileBytes(folder + "blocks.bin", BlocksOf(heavy));
  WriteFileBytes(folder + "player.exe",
                 AppendPackage(ReadFileBytes(own), {{"start.mnu", MenuBytes(start)},
                                                    {"heavy.mnu", heavy.bytes},
                                                    {"main.mnu", main},
                                                    {"sub.mnu", sub}}));

  const std::string results = folder + "results.txt", floorResults = folder + "floor.txt";
  const std::string variable = std::string(kChildVariable) + "=" + std::to_string(switches) + "|" + results;
  _putenv(variable.c_str());
  std::string ownFolder = own;
  ownFolder.erase(ownFolder.find_last_of('\\') + 1);
  const bool ended = RunBoth("\"" + folder + "player.exe\"",
                             "\"" + ownFolder + "platform_floor.exe\" \"" + folder + "blocks.bin\" \"" + floorResults + "\"",
                             folder);
  Figures figures;
  PrintResults(results, figures);
  PrintResults(floorResults, figures);
  if (!ended) std::printf("the player or the floor program did not end in time\n");
  PrintAgainstFloor(figures);
  PrintGoals(figures);
  for (const char* name : {"player.exe", "blocks.bin", "results.txt", "floor.txt"})
    DeleteFileA((folder + name).c_str());
  RemoveDirectoryA(folder.c_str());
  return ended ? 0 : 1;
}

// --- the child: the player, measured from inside ---------------------------------------------

double InflateAlone(const Bytes& file, const std::vector<PixelBlock>& blocks, std::vector<uint8_t>& out) {
  return TimeOf([&] {
    for (const PixelBlock& b : blocks) InflatePixelBlock(file, b, out.data());
  });
}

struct Memory {
  double privateBytes, workingSet;
};

// Private bytes: Wine reports 0 for PrivateUsage, so they are summed from the committed private
// regions of the address space (heap, DIB sections, stacks).
double CommittedPrivateBytes() {
  double total = 0;
  MEMORY_BASIC_INFORMATION region;
  for (const char* at = nullptr; VirtualQuery(at, &region, sizeof region) == sizeof region;
       at = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
    if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) total += static_cast<double>(region.RegionSize);
    if (static_cast<const char*>(region.BaseAddress) + region.RegionSize < at) break;
  }
  return total;
}

Memory MemoryNow() {
  PROCESS_MEMORY_COUNTERS_EX counters = {};
  counters.cb = sizeof counters;
  GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters);
  const double reported = static_cast<double>(counters.PrivateUsage);
  return {reported > 0 ? reported : CommittedPrivateBytes(), static_cast<double>(counters.WorkingSetSize)};
}

// Windows of this thread, top-level ones and their children.
BOOL CALLBACK CountChild(HWND, LPARAM count) {
  ++*reinterpret_cast<size_t*>(count);
  return TRUE;
}
BOOL CALLBACK CountTopLevel(HWND hwnd, LPARAM count) {
  ++*reinterpret_cast<size_t*>(count);
  EnumChildWindows(hwnd, CountChild, count);
  return TRUE;
}
size_t ThreadWindows() {
  size_t count = 0;
  EnumThreadWindows(GetCurrentThreadId(), CountTopLevel, reinterpret_cast<LPARAM>(&count));
  return count;
}

int SilentSound(const char*, void*, uint32_t) { return TRUE; }

double hideMs = 0;  // the last load's

// A load as the launcher makes it, followed by the idle time in which the message loop frees
// the previous menu's controls. The window is hidden first, apart, as in the floor program: a
// hide waits for the window manager's answer through X (without a window manager, for 2 s).
double Load(const char* name, double* idleMs = nullptr) {
  hideMs = TimeOf([] { frmMenuCls->SetVisible(false); });
  const double load = TimeOf([&] { frmMenuCls->LoadMenu(name); });
  const double idle = TimeOf([] { Application->DoIdle(); });
  if (idleMs) *idleMs = idle;
  return load;
}

// Nine animation steps: every button shows each of its state-0 frames once.
void RunOneCycle() {
  for (int step = 0; step < 9; ++step) frmMenuCls->Timer3_Timer(nullptr);
}

// The 100 frames of one step, blitted straight from their bitmaps to the window.
void BlitFramesDirectly(int frame) {
  HWND hwnd = static_cast<HWND>(frmMenuCls->Handle());
  HDC window = GetDC(hwnd);
  HDC source = CreateCompatibleDC(window);
  HGDIOBJ old = nullptr;
  for (int32_t b = 1; b <= frmMenuCls->MenuRecord.ButtonCount; ++b) {
    TOVButton& button = frmMenuCls->MenuRecord.Buttons[b];
    HGDIOBJ bitmap = static_cast<HBITMAP>(button.Pictures[0][frame]->Handle());
    HGDIOBJ previous = SelectObject(source, bitmap);
    if (!old) old = previous;
    BitBlt(window, button.ImgBtn->Left(), button.ImgBtn->Top(), 96, 48, source, 0, 0, SRCCOPY);
  }
  SelectObject(source, old);
  DeleteDC(source);
  ReleaseDC(hwnd, window);
  GdiFlush();
}

// The two buttons that the moves alternate between (at kMovePoints).
constexpr int32_t kMoveButtons[2] = {1, 3};

HWND MenuWindow() { return static_cast<HWND>(frmMenuCls->Handle()); }

HBITMAP HighlightedPicture(int32_t button) {
  return static_cast<HBITMAP>(frmMenuCls->MenuRecord.Buttons[button].Pictures[1][0]->Handle());
}

// A mouse move over the button as the system delivers it, through the message queue, up to
// the end of the window's paint.
void MoveOnto(int which) {
  HWND hwnd = MenuWindow();
  PostMessageA(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(kMovePoints[which].x, kMovePoints[which].y));
  Application->ProcessMessages();
  UpdateWindow(hwnd);
  GdiFlush();
}

// The button's highlighted picture blitted straight from its bitmap to the window.
void BlitHighlightedDirectly(int which) {
  const TImage& image = *frmMenuCls->MenuRecord.Buttons[kMoveButtons[which]].ImgBtn;
  HWND hwnd = MenuWindow();
  HDC window = GetDC(hwnd);
  HDC source = CreateCompatibleDC(window);
  HGDIOBJ old = SelectObject(source, HighlightedPicture(kMoveButtons[which]));
  BitBlt(window, image.Left(), image.Top(), image.Width(), image.Height(), source, 0, 0, SRCCOPY);
  SelectObject(source, old);
  DeleteDC(source);
  ReleaseDC(hwnd, window);
  GdiFlush();
}

// Whether a move made the button the highlighted one with its highlighted picture on the
// window: the pixel at the move's point against the picture's own.
bool Highlighted(int which) {
  const int32_t button = kMoveButtons[which];
  const TImage& image = *frmMenuCls->MenuRecord.Buttons[button].ImgBtn;
  HWND hwnd = MenuWindow();
  HDC window = GetDC(hwnd);
  const COLORREF shown = GetPixel(window, kMovePoints[which].x, kMovePoints[which].y);
  ReleaseDC(hwnd, window);
  HDC source = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(source, HighlightedPicture(button));
  const COLORREF own = GetPixel(source, kMovePoints[which].x - image.Left(), kMovePoints[which].y - image.Top());
  SelectObject(source, old);
  DeleteDC(source);
  return frmMenuCls->HighlightedButton == button && shown == own;
}

// Mouse moves onto a new button, each round in a turn of its own beside the floor program's.
void MeasureHighlight(FILE* out, Turns& turns) {
  for (int which = 0; which < 2; ++which) {
    MoveOnto(which);
    if (!Highlighted(which))
      std::fprintf(out, "a mouse move did not put button %d's highlighted picture on the window\n",
                   kMoveButtons[which]);
  }
  // Beside the floor's work, a move asks for the Alt key's state (the mouse events' shift
  // state) and the highlight processes pending messages twice more, each time finding none.
  std::vector<double> moves, blits, pumps, keys;
  for (int round = 0; round < kHighlightRounds; ++round) {
    moves.push_back(PerMove(MoveOnto));
    blits.push_back(PerMove(BlitHighlightedDirectly));
    pumps.push_back(PerMove([](int) { Application->ProcessMessages(); }));
    keys.push_back(PerMove([](int) { GetKeyState(VK_MENU); }));
    turns.Pass();
  }
  const double move = Median(moves), blit = Median(blits), pump = Median(pumps), key = Median(keys);
  std::fprintf(out, "#figure move %.4f\n#figure move_blit %.4f\n#figure move_extra %.4f\n", move, blit,
               2 * pump + key);
  std::fprintf(out, "mouse move onto a new button (median of %d rounds of %d moves; sounds silent)\n",
               kHighlightRounds, kMovesPerRound);
  std::fprintf(out, "  its highlighted picture blitted directly  %8.3f ms\n", blit);
  std::fprintf(out, "  move to highlighted picture on the window %8.3f ms   ratio %.2f\n", move, move / blit);
  std::fprintf(out, "  of it, two message pumps finding none %.3f ms (the highlight's own, after the picture and "
                    "after the description) and the Alt key's state %.3f ms (a round trip to the window "
                    "system each)\n",
               2 * pump, key);
}

int64_t RegionArea(HRGN region) {
  const DWORD size = GetRegionData(region, 0, nullptr);
  std::vector<uint8_t> data(size);
  auto* rgn = reinterpret_cast<RGNDATA*>(data.data());
  if (!size || !GetRegionData(region, size, rgn)) return 0;
  int64_t area = 0;
  const RECT* rects = reinterpret_cast<const RECT*>(rgn->Buffer);
  for (DWORD i = 0; i < rgn->rdh.nCount; ++i)
    area += static_cast<int64_t>(rects[i].right - rects[i].left) * (rects[i].bottom - rects[i].top);
  return area;
}

// The part of the window that one animation step marks for redrawing, against the buttons
// whose frame changed in it: the first `still` buttons are made to stand at frame 0 (mode 0).
void RedrawnArea(FILE* out, int32_t still) {
  TfrmMenuCls& form = *frmMenuCls;
  HWND hwnd = static_cast<HWND>(form.Handle());
  for (int32_t b = 1; b <= still; ++b) form.MenuRecord.Buttons[b].AnimMode = 0;
  form.Timer3_Timer(nullptr);  // they go back to frame 0
  form.Timer3_Timer(nullptr);  // and stand there
  HRGN changed = CreateRectRgn(0, 0, 0, 0), marked = CreateRectRgn(0, 0, 0, 0);
  int32_t changing = 0;
  for (int32_t b = 1; b <= form.MenuRecord.ButtonCount; ++b) {
    if (form.MenuRecord.Buttons[b].AnimMode == 0) continue;
    const TImage& image = *form.MenuRecord.Buttons[b].ImgBtn;
    HRGN one = CreateRectRgn(image.Left(), image.Top(), image.Left() + image.Width(), image.Top() + image.Height());
    CombineRgn(changed, changed, one, RGN_OR);
    DeleteObject(one);
    ++changing;
  }
  form.AnimateButtons();
  GetUpdateRgn(hwnd, marked, FALSE);
  std::fprintf(out, "  a step with %d of %d buttons changing frame marks %lld pixels for redrawing; those buttons "
                    "cover %lld pixels; the same area: %s\n",
               changing, form.MenuRecord.ButtonCount, static_cast<long long>(RegionArea(marked)),
               static_cast<long long>(RegionArea(changed)), EqualRgn(marked, changed) ? "yes" : "NO");
  DeleteObject(changed);
  DeleteObject(marked);
  Application->ProcessMessages();
  for (int32_t b = 1; b <= still; ++b) form.MenuRecord.Buttons[b].AnimMode = 3;
}

int RunChild(std::string resultFile) {
  switches = std::atoi(resultFile.c_str());
  resultFile.erase(0, resultFile.find('|') + 1);
  StartCountingGdiObjects();
  FILE* out = std::fopen(resultFile.c_str(), "w");
  if (!out) return 1;
  char own[MAX_PATH];
  GetModuleFileNameA(nullptr, own, MAX_PATH);
  std::string folder = own;
  folder.erase(folder.find_last_of('\\') + 1);
  const Bytes blockFile = ReadFileBytes(folder + "blocks.bin");
  const std::vector<PixelBlock> blocks = ParsePixelBlocks(blockFile);
  double decoded = 0;
  size_t largest = 0, packed = 0;
  for (const PixelBlock& b : blocks) decoded += b.size, largest = std::max<size_t>(largest, b.size), packed += b.length;
  std::vector<uint8_t> inflated(largest);

  PlaySoundOutput = SilentSound;
  Application->Title = "Orvandel";
  Application->CreateForm(frmMenuCls);
  Application->ProcessMessages();
  Application->DoIdle();
  if (Application->Terminated()) {
    std::fprintf(out, "the player did not start\n");
    return 1;
  }
  std::fprintf(out, "heavy menu: %zu pictures, %.1f MB of pixels in %.1f MB of zlib streams\n", blocks.size(),
               decoded / 1e6, packed / 1e6);

  // Memory: the player with its small start menu, then with the heavy menu.
  InflateAlone(blockFile, blocks, inflated);
  const Memory before = MemoryNow();
  double firstIdle = 0;
  const double firstLoad = Load("heavy.mnu", &firstIdle);
  const Memory after = MemoryNow();
  RunOneCycle();
  const Memory animated = MemoryNow();

  // Load time, each round in a turn of its own beside the floor program's.
  Turns turns(TurnSide::Player);
  turns.Begin();
  std::vector<double> zlibTimes, loadTimes, idleTimes;
  for (int round = 0; round < kLoadRounds; ++round) {
    zlibTimes.push_back(InflateAlone(blockFile, blocks, inflated));
    double idle = 0;
    loadTimes.push_back(Load("heavy.mnu", &idle));
    idleTimes.push_back(idle);
    turns.Pass();
  }
  const double zlib = Median(zlibTimes), load = Median(loadTimes), idle = Median(idleTimes);
  std::fprintf(out, "#figure load %.3f\n#figure zlib %.3f\n", load, zlib);
  std::fprintf(out, "load (median of %d, heavy menu over heavy menu)\n", kLoadRounds);
  std::fprintf(out, "  zlib inflate alone            %8.1f ms\n", zlib);
  std::fprintf(out, "  LoadMenu                      %8.1f ms   ratio %.2f\n", load, load / zlib);
  std::fprintf(out, "  then freeing the old controls %8.1f ms   (when idle; with it: ratio %.2f)\n", idle,
               (load + idle) / zlib);
  const double trace = TimeOf([&] {
    for (size_t k = 1; k <= blocks.size(); ++k) DebugTrace("Getting Image " + std::to_string(k), 0);
  });
  std::fprintf(out, "  of it, the per-picture trace   %8.1f ms   (%zu lines of debug output)\n", trace, blocks.size());
  std::fprintf(out, "  not counted: hiding the window first %.1f ms (waiting for the window manager's answer)\n",
               hideMs);
  std::fprintf(out, "  first load, over the start menu %6.1f ms + %.1f ms idle\n", firstLoad, firstIdle);

  std::fprintf(out, "memory (decoded pixel bytes D = %.1f MB)\n", decoded / 1e6);
  std::fprintf(out, "  private bytes: start menu %.1f MB, after the load %.1f MB, after drawing the 900 frames of "
                    "state 0 %.1f MB\n",
               before.privateBytes / 1e6, after.privateBytes / 1e6, animated.privateBytes / 1e6);
  std::fprintf(out, "  working set:   start menu %.1f MB, after the load %.1f MB, after drawing the 900 frames of "
                    "state 0 %.1f MB\n",
               before.workingSet / 1e6, after.workingSet / 1e6, animated.workingSet / 1e6);
  std::fprintf(out, "  after the load = %.3f D + %.1f MB (the constant: the player with its start menu)\n",
               (after.privateBytes - before.privateBytes) / decoded, before.privateBytes / 1e6);
  const double ownData = static_cast<double>(blockFile.size() + inflated.size());
  std::fprintf(out, "  the constant holds %.1f MB of the benchmark's own (the zlib blocks and a buffer): the "
                    "player's own is %.1f MB\n",
               ownData / 1e6, (before.privateBytes - ownData) / 1e6);
  std::fprintf(out, "  after drawing them = %.3f D + the constant\n",
               (animated.privateBytes - before.privateBytes) / decoded);
  std::fprintf(out, "#figure drawn_bytes %.0f\n#figure decoded_bytes %.0f\n", animated.privateBytes - before.privateBytes,
               decoded);

  std::fflush(out);

  // Animation: every button loops through frames 0 to 8 of state 0.
  RunOneCycle();
  std::vector<double> stepTimes, blitTimes;
  int frame = 0;
  for (int round = 0; round < kAnimationRounds; ++round) {
    stepTimes.push_back(TimeOf([] {
                          for (int step = 0; step < kStepsPerRound; ++step) frmMenuCls->Timer3_Timer(nullptr);
                        }) /
                        kStepsPerRound);
    blitTimes.push_back(TimeOf([&] {
                          for (int step = 0; step < kStepsPerRound; ++step) BlitFramesDirectly(frame = (frame + 1) % 9);
                        }) /
                        kStepsPerRound);
    turns.Pass();
  }
  const double step = Median(stepTimes), blit = Median(blitTimes);
  std::fprintf(out, "#figure step %.3f\n#figure blit %.3f\n", step, blit);
  std::fprintf(out, "animation step, 100 buttons animating (median of %d rounds of %d steps)\n", kAnimationRounds,
               kStepsPerRound);
  std::fprintf(out, "  100 frames blitted directly   %8.3f ms\n", blit);
  std::fprintf(out, "  AnimateButtons and its paint  %8.3f ms   ratio %.2f\n", step, step / blit);
  RedrawnArea(out, 40);
  MeasureHighlight(out, turns);
  turns.Finish();

  std::fflush(out);

  // 200 loads of a sub-menu and back, each menu animated through all its frames.
  std::fprintf(out, "sub-menu and back, %d times (each menu shown through all its frames)\n", switches);
  size_t objects2 = 0, bitmaps2 = 0, windows2 = 0;
  Memory memory2{};
  for (int i = 1; i <= switches; ++i) {
    Load("sub.mnu");
    RunOneCycle();
    Load("main.mnu");
    RunOneCycle();
    if (i == 2) {
      objects2 = LiveGdiObjects(), bitmaps2 = LiveGdiBitmaps(), windows2 = ThreadWindows();
      memory2 = MemoryNow();
    }
  }
  const Memory memory200 = MemoryNow();
  HANDLE self = GetCurrentProcess();
  std::fprintf(out, "  GetGuiResources(GR_GDIOBJECTS) %lu, (GR_USEROBJECTS) %lu\n",
               GetGuiResources(self, GR_GDIOBJECTS), GetGuiResources(self, GR_USEROBJECTS));
  std::fprintf(out, "  GDI objects (counted)  after 2: %zu (%zu bitmaps)   after %d: %zu (%zu bitmaps)\n", objects2,
               bitmaps2, switches, LiveGdiObjects(), LiveGdiBitmaps());
  std::fprintf(out, "  windows of the thread  after 2: %zu   after %d: %zu\n", windows2, switches, ThreadWindows());
  std::fprintf(out, "  private bytes          after 2: %.1f MB   after %d: %.1f MB\n", memory2.privateBytes / 1e6,
               switches, memory200.privateBytes / 1e6);
  std::fprintf(out, "  working set            after 2: %.1f MB   after %d: %.1f MB\n", memory2.workingSet / 1e6,
               switches, memory200.workingSet / 1e6);
  std::fclose(out);
  Application->Terminate();
  Application->Run();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (const char* results = std::getenv(kChildVariable)) return RunChild(results);
  if (argc > 1) switches = std::max(2, std::atoi(argv[1]));
  return RunParent();
}
