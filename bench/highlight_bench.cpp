// Highlight benchmark: the player itself, started from a copy of this program with a package
// appended, shows the heavy menu (an 800 x 600 background and 100 picture buttons of 96 x 48).
// A mouse move posted to the menu window goes, in turn, over button 1 and over button 3; each
// move is timed from its posting to the end of the paint that puts the new button's highlighted
// picture on the window. The baseline, measured in alternate rounds of the same run, blits that
// same picture from its bitmap to the window directly (goal: at most 1.5 times). The sounds are
// silent, the select sound among them.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Forms.h"
#include "SoundOutput.h"
#include "bench_menus.h"
#include "bench_player.h"
#include "frmmenu.h"
#include "measure.h"
#include "menu_writer.h"

using namespace pkgw;

namespace {

const char kChildVariable[] = "ORV_HIGHLIGHT_BENCH";
constexpr int kMovesPerRound = 20;
int rounds = 15;  // a first argument sets another number

// Two buttons the moves alternate between, and a point over each that no other button covers
// (the buttons of a row overlap by 18 pixels).
constexpr int32_t kButtons[2] = {1, 3};
constexpr POINT kPoints[2] = {{30, 24}, {200, 24}};

int SilentSound(const char*, void*, uint32_t) { return TRUE; }

HWND MenuWindow() { return static_cast<HWND>(frmMenuCls->Handle()); }

HBITMAP HighlightedPicture(int32_t button) {
  return static_cast<HBITMAP>(frmMenuCls->MenuRecord.Buttons[button].Pictures[1][0]->Handle());
}

// A mouse move over the button as the system delivers it, through the message queue, up to
// the end of the window's paint.
void MoveOnto(int which) {
  HWND hwnd = MenuWindow();
  PostMessageA(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(kPoints[which].x, kPoints[which].y));
  Application->ProcessMessages();
  UpdateWindow(hwnd);
  GdiFlush();
}

// The button's highlighted picture blitted straight from its bitmap to the window.
void BlitDirectly(int which) {
  const TImage& image = *frmMenuCls->MenuRecord.Buttons[kButtons[which]].ImgBtn;
  HWND hwnd = MenuWindow();
  HDC window = GetDC(hwnd);
  HDC source = CreateCompatibleDC(window);
  HGDIOBJ old = SelectObject(source, HighlightedPicture(kButtons[which]));
  BitBlt(window, image.Left(), image.Top(), image.Width(), image.Height(), source, 0, 0, SRCCOPY);
  SelectObject(source, old);
  DeleteDC(source);
  ReleaseDC(hwnd, window);
  GdiFlush();
}

// Whether a move made the button the highlighted one with its highlighted picture on the
// window: the pixel at the move's point against the picture's own.
bool Highlighted(int which) {
  const int32_t button = kButtons[which];
  const TImage& image = *frmMenuCls->MenuRecord.Buttons[button].ImgBtn;
  HWND hwnd = MenuWindow();
  HDC window = GetDC(hwnd);
  const COLORREF shown = GetPixel(window, kPoints[which].x, kPoints[which].y);
  ReleaseDC(hwnd, window);
  HDC source = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(source, HighlightedPicture(button));
  const COLORREF own = GetPixel(source, kPoints[which].x - image.Left(), kPoints[which].y - image.Top());
  SelectObject(source, old);
  DeleteDC(source);
  return frmMenuCls->HighlightedButton == button && shown == own;
}

// The milliseconds of one piece of work, as the mean of a round of them over the two buttons.
template <class F> double PerMove(F&& work) {
  return TimeOf([&] {
           for (int move = 0; move < kMovesPerRound; ++move) work(move % 2);
         }) /
         kMovesPerRound;
}

int RunChild(std::string resultFile) {
  rounds = std::max(1, std::atoi(resultFile.c_str()));
  resultFile.erase(0, resultFile.find('|') + 1);
  FILE* out = std::fopen(resultFile.c_str(), "w");
  if (!out) return 1;
  PlaySoundOutput = SilentSound;
  Application->Title = "Orvandel";
  Application->CreateForm(frmMenuCls);
  Application->ProcessMessages();
  Application->DoIdle();
  if (Application->Terminated()) {
    std::fprintf(out, "the player did not start\n");
    return 1;
  }
  for (int which = 0; which < 2; ++which) {
    MoveOnto(which);
    if (!Highlighted(which)) {
      std::fprintf(out, "a mouse move did not put button %d's highlighted picture on the window\n",
                   kButtons[which]);
      std::fclose(out);
      return 1;
    }
  }
  std::vector<double> moves, blits;
  for (int round = 0; round < rounds; ++round) {
    moves.push_back(PerMove(MoveOnto));
    blits.push_back(PerMove(BlitDirectly));
  }
  const double move = Median(moves), blit = Median(blits);
  std::fprintf(out, "mouse move onto a new button, heavy menu (median of %d rounds of %d moves; sounds silent)\n",
               rounds, kMovesPerRound);
  std::fprintf(out, "  its highlighted picture blitted directly  %8.3f ms\n", blit);
  std::fprintf(out, "  move to highlighted picture on the window %8.3f ms   ratio %.2f (goal: at most 1.50)\n", move,
               move / blit);
  std::fclose(out);
  Application->Terminate();
  Application->Run();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (const char* results = std::getenv(kChildVariable)) return RunChild(results);
  if (argc > 1) rounds = std::max(1, std::atoi(argv[1]));
  std::printf("writing the menu...\n");
  std::fflush(stdout);
  return RunBenchPlayer(BenchFolder("orvandel-highlight-bench"),
                        {{"heavy.mnu", MenuBytes(ButtonMenu("Heavy", 800, 600, 100))}}, kChildVariable,
                        std::to_string(rounds));
}
