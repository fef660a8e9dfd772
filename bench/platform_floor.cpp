// The platform's floor under the menu benchmark: a bare Win32 program, without the class
// library or the player, doing only the work that a load of the heavy menu and an animation
// step cannot avoid, measured as menu_bench measures the player. menu_bench starts it and sets
// its figures beside the player's.
// - Load: read the pixel blocks from their file, inflate each into fresh memory that is kept
//   (the 101 pictures shown at once straight into DIB sections), free the previous menu's
//   pictures, create the 100 push-button windows, show the window and paint it.
// - Animation step: mark the 100 buttons' rectangles and paint their next frames in the paint
//   message, against blitting the same frames to the window DC directly.
// - Highlight: a WM_MOUSEMOVE posted onto another button marks the old and the new button's
//   rectangles, and the paint message blits the old one's normal and the new one's highlighted
//   picture, against blitting the highlighted picture to the window DC directly.
// Usage: platform_floor BLOCKS RESULTS, with the blocks file that menu_bench writes (the
// background, then for each button states 0 to 2 with frames 0 to 8). Its measured rounds take
// turns with the player's (turns.h).
#include <windows.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "measure.h"
#include "pixel_blocks.h"
#include "shared_rounds.h"
#include "turns.h"

namespace {

constexpr int kButtons = 100, kStates = 3, kFrames = 9;
constexpr int kWidth = 800, kHeight = 600, kButtonWidth = 96, kButtonHeight = 48;
constexpr int kColumns = (kWidth - kButtonWidth) / 78 + 1;
// The buttons that the moves alternate between (menu_bench's buttons 1 and 3, at kMovePoints).
constexpr int kMoveButtons[2] = {0, 2};

RECT ButtonRect(int b) {
  const int left = b % kColumns * 78, top = b / kColumns * 54;
  return {left, top, left + kButtonWidth, top + kButtonHeight};
}

// A top-down 32-bit DIB section; its pixels are the system's own memory.
HBITMAP NewDib(int width, int height, void** bits) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, bits, nullptr, 0);
  if (!bitmap) {
    std::fprintf(stderr, "no DIB section\n");
    std::exit(1);
  }
  return bitmap;
}

// A loaded menu: the shown pictures as DIB sections, the others in memory of their own.
struct Menu {
  HBITMAP background = nullptr;
  HBITMAP shown[kButtons] = {};
  std::vector<std::unique_ptr<uint8_t[]>> others;
  ~Menu() {
    if (background) DeleteObject(background);
    for (HBITMAP bitmap : shown)
      if (bitmap) DeleteObject(bitmap);
  }
};

// What the window paints: the whole menu after a load, the buttons' current frames after a step.
struct Scene {
  HBITMAP background = nullptr;
  HBITMAP buttons[kButtons] = {};
  bool whole = false;
} scene;

HDC sourceDC = nullptr;

// The two buttons' normal and highlighted pictures, and which of them the pointer is over.
struct Highlight {
  HBITMAP normal[2] = {}, highlighted[2] = {};
  int lit = -1;
} highlight;

// A mouse move onto the other button: the old one turns normal, the new one highlighted.
void MoveTo(HWND hwnd, int x, int y) {
  const POINT at = {x, y};
  for (int which = 0; which < 2; ++which) {
    const RECT r = ButtonRect(kMoveButtons[which]);
    if (!PtInRect(&r, at) || which == highlight.lit) continue;
    if (highlight.lit >= 0) {
      const RECT old = ButtonRect(kMoveButtons[highlight.lit]);
      scene.buttons[kMoveButtons[highlight.lit]] = highlight.normal[highlight.lit];
      InvalidateRect(hwnd, &old, FALSE);
    }
    scene.buttons[kMoveButtons[which]] = highlight.highlighted[which];
    InvalidateRect(hwnd, &r, FALSE);
    highlight.lit = which;
    return;
  }
}

void PaintScene(HDC dc, const RECT& box) {
  HGDIOBJ old = nullptr;
  if (scene.whole) {
    old = SelectObject(sourceDC, scene.background);
    BitBlt(dc, box.left, box.top, box.right - box.left, box.bottom - box.top, sourceDC, box.left, box.top, SRCCOPY);
    scene.whole = false;
  }
  for (int b = 0; b < kButtons; ++b) {
    const RECT r = ButtonRect(b);
    if (!scene.buttons[b] || !RectVisible(dc, &r)) continue;
    HGDIOBJ previous = SelectObject(sourceDC, scene.buttons[b]);
    if (!old) old = previous;
    BitBlt(dc, r.left, r.top, kButtonWidth, kButtonHeight, sourceDC, 0, 0, SRCCOPY);
  }
  if (old) SelectObject(sourceDC, old);
}

LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_MOUSEMOVE:
      MoveTo(hwnd, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      PaintScene(dc, ps.rcPaint);
      EndPaint(hwnd, &ps);
      return 0;
    }
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

void ProcessMessages() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

struct Floor {
  HWND window = nullptr;
  std::vector<uint8_t> file;  // the blocks file as read, kept between loads like a read buffer
  std::vector<PixelBlock> blocks;
  std::unique_ptr<Menu> menu;
  std::vector<HWND> buttons;

  // Reads the whole file into the buffer (sized at the first read); false when it cannot.
  bool ReadFileInto(const char* name) {
    HANDLE h = CreateFileA(name, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    LARGE_INTEGER size;
    GetFileSizeEx(h, &size);
    file.resize(static_cast<size_t>(size.QuadPart));
    DWORD got = 0;
    const bool read = ReadFile(h, file.data(), static_cast<DWORD>(file.size()), &got, nullptr) && got == file.size();
    CloseHandle(h);
    return read;
  }

  void ReadBlocks(const char* name) {
    if (ReadFileInto(name)) blocks = ParsePixelBlocks(file);
  }

  // The load's unavoidable work, timed by phase; the old push-button windows go afterwards, as
  // at idle.
  struct LoadTimes {
    double pictures, buttons, shown;
  };
  LoadTimes Load(const char* name, std::vector<HWND>& oldButtons) {
    LoadTimes times;
    times.pictures = TimeOf([&] {
      ReadFileInto(name);
      auto next = std::make_unique<Menu>();
      size_t k = 0;
      void* bits = nullptr;
      next->background = NewDib(kWidth, kHeight, &bits);
      InflatePixelBlock(file, blocks[k++], bits);
      for (int b = 0; b < kButtons; ++b)
        for (int state = 0; state < kStates; ++state)
          for (int frame = 0; frame < kFrames; ++frame, ++k) {
            if (state == 0 && frame == 0) {
              next->shown[b] = NewDib(kButtonWidth, kButtonHeight, &bits);
            } else {
              next->others.emplace_back(new uint8_t[blocks[k].size]);
              bits = next->others.back().get();
            }
            InflatePixelBlock(file, blocks[k], bits);
          }
      menu = std::move(next);
    });
    times.buttons = TimeOf([&] {
      oldButtons.swap(buttons);
      for (int b = 0; b < kButtons; ++b) {
        const char caption[] = {'&', static_cast<char>('A' + b % 26), 0};
        buttons.push_back(CreateWindowExA(0, "BUTTON", caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                                          -40, -40, 20, 20, window,
                                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(b + 1)),
                                          GetModuleHandleA(nullptr), nullptr));
      }
    });
    times.shown = TimeOf([&] {
      scene.background = menu->background;
      std::copy(std::begin(menu->shown), std::end(menu->shown), scene.buttons);
      scene.whole = true;
      InvalidateRect(window, nullptr, FALSE);
      ShowWindow(window, SW_SHOW);
      ProcessMessages();
    });
    return times;
  }

  // The window is hidden whenever the turn is the player's, so that it never covers the
  // player's window; it comes back painted whole.
  void Hide() {
    ShowWindow(window, SW_HIDE);
    ProcessMessages();
  }
  void ShowPainted() {
    scene.whole = true;
    InvalidateRect(window, nullptr, FALSE);
    ShowWindow(window, SW_SHOW);
    ProcessMessages();
  }

  void BlitDirectly(HBITMAP const* frames) {
    HDC dc = GetDC(window);
    HGDIOBJ old = nullptr;
    for (int b = 0; b < kButtons; ++b) {
      const RECT r = ButtonRect(b);
      HGDIOBJ previous = SelectObject(sourceDC, frames[b]);
      if (!old) old = previous;
      BitBlt(dc, r.left, r.top, kButtonWidth, kButtonHeight, sourceDC, 0, 0, SRCCOPY);
    }
    SelectObject(sourceDC, old);
    ReleaseDC(window, dc);
    GdiFlush();
  }

  // A mouse move posted over the button, through the message queue, up to the end of the paint.
  void MoveOnto(int which) {
    PostMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(kMovePoints[which].x, kMovePoints[which].y));
    ProcessMessages();
    UpdateWindow(window);
    GdiFlush();
  }

  void BlitHighlightedDirectly(int which) {
    HDC dc = GetDC(window);
    const RECT r = ButtonRect(kMoveButtons[which]);
    HGDIOBJ old = SelectObject(sourceDC, highlight.highlighted[which]);
    BitBlt(dc, r.left, r.top, kButtonWidth, kButtonHeight, sourceDC, 0, 0, SRCCOPY);
    SelectObject(sourceDC, old);
    ReleaseDC(window, dc);
    GdiFlush();
  }

  // The buttons' next frames, marked together as one region and painted in the paint message.
  void Step(HBITMAP const* frames) {
    HRGN area = CreateRectRgn(0, 0, 0, 0), one = CreateRectRgn(0, 0, 0, 0);
    for (int b = 0; b < kButtons; ++b) {
      scene.buttons[b] = frames[b];
      const RECT r = ButtonRect(b);
      SetRectRgn(one, r.left, r.top, r.right, r.bottom);
      CombineRgn(area, area, one, RGN_OR);
    }
    InvalidateRgn(window, area, FALSE);
    DeleteObject(one);
    DeleteObject(area);
    ProcessMessages();
  }
};

int Run(const char* blocksName, FILE* out) {
  Floor floor;
  floor.ReadBlocks(blocksName);
  if (floor.blocks.size() != 1 + kButtons * kStates * kFrames) {
    std::fprintf(out, "the floor program found no heavy menu in %s\n", blocksName);
    return 1;
  }
  WNDCLASSA wc = {};
  wc.lpfnWndProc = WindowProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.lpszClassName = "PlatformFloor";
  RegisterClassA(&wc);
  floor.window = CreateWindowExA(0, "PlatformFloor", "Floor", WS_POPUP | WS_CLIPCHILDREN, 112, 84, kWidth, kHeight,
                                 nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  sourceDC = CreateCompatibleDC(nullptr);

  size_t largest = 0;
  for (const PixelBlock& b : floor.blocks) largest = std::max<size_t>(largest, b.size);
  std::vector<uint8_t> inflated(largest);
  const auto inflateAlone = [&] {
    return TimeOf([&] {
      for (const PixelBlock& b : floor.blocks) InflatePixelBlock(floor.file, b, inflated.data());
    });
  };

  // A first round warms up on its own; the measured rounds take turns with the player's.
  Turns turns(TurnSide::Floor);
  std::vector<double> zlibTimes, loadTimes, pictureTimes, buttonTimes, shownTimes;
  for (int round = 0; round <= kLoadRounds; ++round) {
    floor.Hide();
    if (round == 1) turns.Begin();
    const double zlib = inflateAlone();
    std::vector<HWND> oldButtons;
    const Floor::LoadTimes times = floor.Load(blocksName, oldButtons);
    for (HWND button : oldButtons) DestroyWindow(button);
    if (round == 0) continue;
    zlibTimes.push_back(zlib);
    loadTimes.push_back(times.pictures + times.buttons + times.shown);
    pictureTimes.push_back(times.pictures);
    buttonTimes.push_back(times.buttons);
    shownTimes.push_back(times.shown);
    floor.Hide();
    turns.Pass();
  }

  // Every button loops through frames 0 to 8 of state 0, each a DIB section (made in the
  // floor program's turn).
  std::vector<HBITMAP> frames(kButtons * kFrames);
  for (int b = 0; b < kButtons; ++b)
    for (int frame = 0; frame < kFrames; ++frame) {
      void* bits = nullptr;
      frames[b * kFrames + frame] = NewDib(kButtonWidth, kButtonHeight, &bits);
      InflatePixelBlock(floor.file, floor.blocks[1 + b * kStates * kFrames + frame], bits);
    }
  std::vector<HBITMAP> stepFrames(kButtons);
  int frame = 0;
  const auto nextFrames = [&] {
    frame = (frame + 1) % kFrames;
    for (int b = 0; b < kButtons; ++b) stepFrames[b] = frames[b * kFrames + frame];
    return stepFrames.data();
  };
  std::vector<double> stepTimes, blitTimes;
  for (int round = 0; round < kAnimationRounds; ++round) {
    floor.ShowPainted();
    stepTimes.push_back(TimeOf([&] {
                          for (int step = 0; step < kStepsPerRound; ++step) floor.Step(nextFrames());
                        }) /
                        kStepsPerRound);
    blitTimes.push_back(TimeOf([&] {
                          for (int step = 0; step < kStepsPerRound; ++step) floor.BlitDirectly(nextFrames());
                        }) /
                        kStepsPerRound);
    floor.Hide();
    turns.Pass();
  }
  for (HBITMAP bitmap : frames) DeleteObject(bitmap);

  // The moves go between the two buttons' frame 0 of states 0 and 1, over the loaded menu.
  for (int which = 0; which < 2; ++which) {
    const int b = kMoveButtons[which];
    highlight.normal[which] = floor.menu->shown[b];
    void* bits = nullptr;
    highlight.highlighted[which] = NewDib(kButtonWidth, kButtonHeight, &bits);
    InflatePixelBlock(floor.file, floor.blocks[1 + b * kStates * kFrames + kFrames], bits);
  }
  std::copy(std::begin(floor.menu->shown), std::end(floor.menu->shown), scene.buttons);
  std::vector<double> moveTimes, moveBlitTimes;
  for (int round = 0; round < kHighlightRounds; ++round) {
    floor.ShowPainted();
    moveTimes.push_back(PerMove([&](int which) { floor.MoveOnto(which); }));
    moveBlitTimes.push_back(PerMove([&](int which) { floor.BlitHighlightedDirectly(which); }));
    floor.Hide();
    turns.Pass();
  }
  turns.Finish();
  for (HBITMAP bitmap : highlight.highlighted) DeleteObject(bitmap);

  const double zlib = Median(zlibTimes), load = Median(loadTimes);
  const double step = Median(stepTimes), blit = Median(blitTimes);
  std::fprintf(out, "#figure floor_zlib %.3f\n#figure floor_load %.3f\n", zlib, load);
  std::fprintf(out, "#figure floor_blit %.3f\n#figure floor_step %.3f\n", blit, step);
  const double move = Median(moveTimes), moveBlit = Median(moveBlitTimes);
  std::fprintf(out, "#figure floor_move %.4f\n#figure floor_move_blit %.4f\n", move, moveBlit);
  std::fprintf(out, "platform floor (a bare Win32 program doing the unavoidable part of the same work)\n");
  std::fprintf(out, "  load (median of %d)\n", kLoadRounds);
  std::fprintf(out, "    zlib inflate alone              %8.1f ms\n", zlib);
  std::fprintf(out, "    the load                        %8.1f ms   ratio %.2f\n", load, load / zlib);
  std::fprintf(out, "    of it: reading and inflating into memory that is kept %.1f ms, 100 push-button windows "
                    "%.1f ms, showing and painting the window %.1f ms\n",
               Median(pictureTimes), Median(buttonTimes), Median(shownTimes));
  std::fprintf(out, "  animation step (median of %d rounds of %d steps)\n", kAnimationRounds, kStepsPerRound);
  std::fprintf(out, "    100 frames blitted directly     %8.3f ms\n", blit);
  std::fprintf(out, "    the same frames marked as one region and painted in the paint message %.3f ms   ratio %.2f\n",
               step, step / blit);
  std::fprintf(out, "  mouse move onto a new button (median of %d rounds of %d moves)\n", kHighlightRounds,
               kMovesPerRound);
  std::fprintf(out, "    its highlighted picture blitted directly %8.3f ms\n", moveBlit);
  std::fprintf(out, "    posted move, two rectangles marked, two pictures painted in the paint message %.3f ms   "
                    "ratio %.2f\n",
               move, move / moveBlit);
  DestroyWindow(floor.window);
  DeleteDC(sourceDC);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: platform_floor BLOCKS RESULTS\n");
    return 2;
  }
  FILE* out = std::fopen(argv[2], "w");
  if (!out) return 1;
  const int result = Run(argv[1], out);
  std::fclose(out);
  return result;
}
