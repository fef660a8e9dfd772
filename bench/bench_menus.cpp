#include "bench_menus.h"

#include <algorithm>

using namespace pkgw;

Pixels NoisyPixels(int32_t width, int32_t height, uint32_t seed) {
  Pixels p = PatternPixels(width, height, seed * 0x010203u);
  uint32_t state = seed;
  for (uint32_t& word : p.words) {
    state = state * 1664525u + 1013904223u;
    word = (word ^ (state >> 8 & 0x070707u)) & 0xFFFFFFu;
  }
  return p;
}

Menu ButtonMenu(const char* title, int32_t width, int32_t height, int buttons) {
  Menu menu;
  menu.title = title;
  menu.animInterval = 0;  // the benchmarks run the steps themselves
  menu.pictures.push_back(Picture(0, 0, 0, NoisyPixels(width, height, 1)));
  const int columns = std::max(1, (width - 96) / 78 + 1);
  for (int n = 1; n <= buttons; ++n) {
    MenuButton button;
    button.left = (n - 1) % columns * 78;
    button.top = (n - 1) / columns * 54;
    button.animMode = 3;
    button.action = "none";
    menu.buttons.push_back(button);
    for (int state = 0; state <= 2; ++state)
      for (int frame = 0; frame <= 8; ++frame)
        menu.pictures.push_back(Picture(static_cast<uint8_t>(n), static_cast<uint8_t>(state), frame,
                                        NoisyPixels(96, 48, static_cast<uint32_t>(n * 100 + state * 10 + frame))));
  }
  return menu;
}
