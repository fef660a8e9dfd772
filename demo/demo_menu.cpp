// The demo menu: a shaped window with a gradient background, picture buttons (one animated,
// one with a description picture), a push-button and text buttons, a description with its
// shadow, and the clock and the date. Its buttons show a sub-menu (which has a way back), show a
// message, start the demo's own program with parameters, open the player's folder and end the
// player.
#include "demo_menu.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "menu_writer.h"

namespace {

using pkgw::Pixels;

constexpr int kWidth = 480, kHeight = 320, kCorner = 16;

uint32_t Bgr(int red, int green, int blue) {
  return static_cast<uint32_t>(blue) | static_cast<uint32_t>(green) << 8 | static_cast<uint32_t>(red) << 16;
}

// A gradient from blue towards green (or, for a sub-menu, towards purple).
Pixels Background(bool sub) {
  Pixels pixels{kWidth, kHeight, {}};
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const int across = x * 40 / kWidth, down = y * 60 / kHeight;
      pixels.words.push_back(sub ? Bgr(60 + down, 30 + across, 100 + (x + y) * 100 / (kWidth + kHeight))
                                 : Bgr(20 + across, 40 + down, 90 + (x + y) * 100 / (kWidth + kHeight)));
    }
  return pixels;
}

// One colour part of the way from another: 0 gives from, 1 gives to.
uint32_t Mix(uint32_t from, uint32_t to, double part) {
  uint32_t mixed = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const double a = from >> shift & 0xFF, b = to >> shift & 0xFF;
    mixed |= static_cast<uint32_t>(std::lround(a + (b - a) * part)) << shift;
  }
  return mixed;
}

// A round badge of one colour with a ring, on the part of the background that lies under it
// at left, top, so that it stands on the background's gradient; its edges are blended.
Pixels Badge(const Pixels& background, int left, int top, int size, uint32_t colour, uint32_t ring) {
  Pixels pixels{size, size, {}};
  const double c = (size - 1) / 2.0, radius = size / 2.0;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const int bx = std::clamp(left + x, 0, background.width - 1), by = std::clamp(top + y, 0, background.height - 1);
      const uint32_t under = background.words[static_cast<size_t>(by) * background.width + bx];
      const double r = std::hypot(x - c, y - c);
      const uint32_t face = Mix(colour, ring, std::clamp(r - radius * 0.8 + 0.5, 0.0, 1.0));
      pixels.words.push_back(Mix(under, face, std::clamp(radius - r, 0.0, 1.0)));
    }
  return pixels;
}

// Rounded corners: each of the top and bottom kCorner rows loses a run at both ends.
std::string RoundedRegion() {
  char field[8];
  std::string region;
  auto number = [&field](int value) {
    std::snprintf(field, sizeof field, "%04d", value);
    return std::string(field);
  };
  region = number(kWidth) + number(kHeight);
  for (int i = 0; i < kCorner; ++i) {
    const double dy = kCorner - i - 0.5;
    const int cut = static_cast<int>(kCorner - std::sqrt(kCorner * kCorner - dy * dy));
    if (cut <= 0) continue;
    for (int row : {i + 1, kHeight - i}) {
      region += "Y" + number(row) + number(0) + number(cut);
      region += number(kWidth - cut) + number(kWidth);
    }
  }
  return region;
}

// A button with its action; the shortcut is what its keyboard button carries (a text button's
// keyboard button carries its caption instead).
pkgw::MenuButton Button(int kind, int left, int top, const std::string& caption, const std::string& shortcut,
                        const std::string& action, const std::string& description) {
  pkgw::MenuButton button;
  button.kind = kind;
  button.left = left;
  button.top = top;
  button.caption = caption;
  button.description = description;
  button.shortcut = shortcut;
  button.action = action;
  button.width = 120;
  button.height = 28;
  button.fontName = "Tahoma";
  button.fontSize = 11;
  button.fontColor = 0x302010;
  return button;
}

// What both menus share: the shape, the description with its shadow, the clock and the date.
pkgw::Menu DemoMenu(const std::string& title, const std::string& description, bool sub) {
  pkgw::Menu menu;
  menu.title = title;
  menu.positionMode = 0;
  menu.defaultDescription = description;
  menu.descriptionFont = {"Tahoma", 12, pkgw::On, pkgw::Off, pkgw::Off};
  menu.descriptionColor = {255, 236, 160};
  menu.descriptionLeft = 200;
  menu.descriptionTop = 40;
  menu.descriptionWidth = 250;
  menu.descriptionHeight = 80;
  menu.shadowOffset = 2;
  menu.shadowColor = {0, 0, 0};
  menu.clockShown = pkgw::On;
  menu.dateShown = pkgw::On;
  menu.clockColor = {220, 230, 255};
  menu.clockLeft = 330;
  menu.clockTop = 290;
  menu.dateLeft = 220;
  menu.dateTop = 290;
  menu.transparentColorIndex = 15;
  menu.regionString = RoundedRegion();
  menu.animInterval = 120;
  menu.pictures.push_back(pkgw::Picture(0, 0, 0, Background(sub)));
  return menu;
}

// Where a button's picture of a state shows: the description picture (state 3) at the menu's
// place for it, the others on the button itself.
std::pair<int, int> PicturePlace(const pkgw::Menu& menu, int button, int state) {
  if (state == 3) return {menu.descriptionPictureLeft, menu.descriptionPictureTop};
  const pkgw::MenuButton& stored = menu.buttons.at(button - 1);
  return {stored.left, stored.top};
}

pkgw::Menu MainMenu() {
  pkgw::Menu menu = DemoMenu("Orvandel Demo Menu", "Point at a button to read what it does.", false);
  menu.initialButton = 1;
  menu.descriptionPictureLeft = 200;
  menu.descriptionPictureTop = 130;
  menu.buttons = {
      Button(0, 40, 40, "", "s", "sub.mnu", "Shows a sub-menu, which has a way back (key S)."),
      Button(0, 40, 130, "", "m", "$Hello from the demo menu.\xB6\xB6This message is the action of a picture button.",
             "Shows a message; its colours run in a loop (key M)."),
      Button(1, 40, 250, "&Program", "p", "%demo_program.exe",
             "Starts the demo's own program with parameters; the menu waits for it."),
      Button(2, 200, 250, "&Folder", "f", "%", "Opens the folder that the player is in."),
      Button(2, 330, 250, "E&xit", "x", "", "Ends the player: a button that closes the menu after its action."),
  };
  menu.buttons[1].animMode = 3;
  menu.buttons[2].parameters = "-from the demo menu";
  // The menu steps aside while its program runs and comes back when it ends.
  menu.buttons[2].minimizeAfter = pkgw::On;
  menu.buttons[2].waitRestore = pkgw::On;
  menu.buttons[4].closeAfter = pkgw::On;

  // Each picture of a button stands on the background under the place where it shows.
  const auto badge = [&menu](int button, int state, int frame, int size, uint32_t colour, uint32_t ring) {
    const auto [left, top] = PicturePlace(menu, button, state);
    return pkgw::Picture(button, state, frame, Badge(menu.pictures.front().pixels, left, top, size, colour, ring));
  };
  menu.pictures.push_back(badge(1, 0, 0, 72, Bgr(60, 160, 90), Bgr(200, 230, 200)));
  menu.pictures.push_back(badge(1, 1, 0, 72, Bgr(90, 220, 120), Bgr(255, 255, 255)));
  menu.pictures.push_back(badge(1, 2, 0, 72, Bgr(30, 100, 60), Bgr(255, 255, 255)));
  menu.pictures.push_back(badge(1, 3, 0, 96, Bgr(240, 200, 80), Bgr(255, 240, 200)));
  const uint32_t cycle[6] = {Bgr(200, 60, 60), Bgr(220, 140, 40), Bgr(220, 210, 60),
                             Bgr(70, 190, 80), Bgr(60, 120, 220), Bgr(150, 80, 200)};
  for (int frame = 0; frame < 6; ++frame) {
    menu.pictures.push_back(badge(2, 0, frame, 72, cycle[frame], Bgr(240, 240, 240)));
    menu.pictures.push_back(badge(2, 1, frame, 72, cycle[(frame + 3) % 6], Bgr(255, 255, 255)));
  }
  menu.pictures.push_back(badge(2, 2, 0, 72, Bgr(40, 40, 40), Bgr(255, 255, 255)));
  return menu;
}

pkgw::Menu SubMenu() {
  pkgw::Menu menu = DemoMenu("Orvandel Demo Sub-menu", "A sub-menu of the demo.", true);
  menu.initialButton = 1;
  menu.buttons = {
      Button(1, 40, 40, "&Back", "b", "main.mnu", "Back to the main menu."),
      Button(2, 40, 90, "&Say hello", "h", "$Hello from the sub-menu.", "Shows a message."),
      // The menu names a folder that is not there: the player finds the program beside itself.
      Button(2, 40, 140, "&Moved program", "o", "%moved\\demo_program.exe",
             "Starts the demo's program from a folder it has moved out of."),
  };
  return menu;
}

}  // namespace

std::vector<pkgw::PackageEntry> DemoPackageEntries() {
  return {{"main.mnu", pkgw::MenuBytes(MainMenu())}, {"sub.mnu", pkgw::MenuBytes(SubMenu())}};
}
