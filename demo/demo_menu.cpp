// The demo menu: a shaped window with a gradient background, picture buttons (one animated,
// one with a description picture), a push-button and a text button, a description with its
// shadow, and the clock and the date.
#include "demo_menu.h"

#include <cmath>
#include <cstdio>

#include "menu_writer.h"

namespace {

using pkgw::Pixels;

constexpr int kWidth = 480, kHeight = 320, kCorner = 16;

uint32_t Bgr(int red, int green, int blue) {
  return static_cast<uint32_t>(blue) | static_cast<uint32_t>(green) << 8 | static_cast<uint32_t>(red) << 16;
}

Pixels Background() {
  Pixels pixels{kWidth, kHeight, {}};
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      pixels.words.push_back(Bgr(20 + x * 40 / kWidth, 40 + y * 60 / kHeight, 90 + (x + y) * 100 / (kWidth + kHeight)));
  return pixels;
}

// A round badge of one colour on the background's colour at its place.
Pixels Badge(int size, uint32_t colour, uint32_t ring) {
  Pixels pixels{size, size, {}};
  const double c = (size - 1) / 2.0;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const double r = std::hypot(x - c, y - c) / (size / 2.0);
      pixels.words.push_back(r > 1.0 ? Bgr(30, 60, 120) : r > 0.8 ? ring : colour);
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

pkgw::MenuButton Button(int kind, int left, int top, const std::string& caption, const std::string& description) {
  pkgw::MenuButton button;
  button.kind = kind;
  button.left = left;
  button.top = top;
  button.caption = caption;
  button.description = description;
  button.shortcut = caption.empty() ? "1" : std::string(1, caption[0]);
  button.width = 120;
  button.height = 28;
  button.fontName = "Tahoma";
  button.fontSize = 11;
  button.fontColor = 0x302010;
  return button;
}

}  // namespace

std::vector<pkgw::PackageEntry> DemoPackageEntries() {
  pkgw::Menu menu;
  menu.title = "Orvandel Demo Menu";
  menu.positionMode = 0;
  menu.defaultDescription = "Point at a button to read what it does.";
  menu.descriptionFont = {"Tahoma", 12, pkgw::On, pkgw::Off, pkgw::Off};
  menu.descriptionColor = {255, 236, 160};
  menu.descriptionLeft = 200;
  menu.descriptionTop = 60;
  menu.descriptionWidth = 250;
  menu.descriptionHeight = 80;
  menu.shadowOffset = 2;
  menu.shadowColor = {0, 0, 0};
  menu.clockShown = pkgw::On;
  menu.dateShown = pkgw::On;
  menu.clockColor = {220, 230, 255};
  menu.clockLeft = 330;
  menu.clockTop = 285;
  menu.dateLeft = 220;
  menu.dateTop = 285;
  menu.initialButton = 1;
  menu.transparentColorIndex = 15;
  menu.regionString = RoundedRegion();
  menu.animInterval = 120;
  menu.descriptionPictureLeft = 200;
  menu.descriptionPictureTop = 160;

  menu.buttons = {Button(0, 40, 50, "", "A picture button with its own description picture below."),
                  Button(0, 40, 150, "", "An animated picture button: its colours run in a loop."),
                  Button(1, 40, 250, "&Push-button", "A Windows push-button."),
                  Button(2, 40, 290, "Text button", "A text button in the menu's own font.")};
  menu.buttons[1].animMode = 3;

  menu.pictures.push_back(pkgw::Picture(0, 0, 0, Background()));
  menu.pictures.push_back(pkgw::Picture(1, 0, 0, Badge(72, Bgr(60, 160, 90), Bgr(200, 230, 200))));
  menu.pictures.push_back(pkgw::Picture(1, 1, 0, Badge(72, Bgr(90, 220, 120), Bgr(255, 255, 255))));
  menu.pictures.push_back(pkgw::Picture(1, 2, 0, Badge(72, Bgr(30, 100, 60), Bgr(255, 255, 255))));
  menu.pictures.push_back(pkgw::Picture(1, 3, 0, Badge(96, Bgr(240, 200, 80), Bgr(255, 240, 200))));
  const uint32_t cycle[6] = {Bgr(200, 60, 60), Bgr(220, 140, 40), Bgr(220, 210, 60),
                             Bgr(70, 190, 80), Bgr(60, 120, 220), Bgr(150, 80, 200)};
  for (int frame = 0; frame < 6; ++frame) {
    menu.pictures.push_back(pkgw::Picture(2, 0, frame, Badge(72, cycle[frame], Bgr(240, 240, 240))));
    menu.pictures.push_back(pkgw::Picture(2, 1, frame, Badge(72, cycle[(frame + 3) % 6], Bgr(255, 255, 255))));
  }
  return {{"main.mnu", pkgw::MenuBytes(menu)}};
}
