// Test-side writer of menu streams: a readable description of a menu in, the bytes of its
// menu stream out (header, menu part, button parts, picture records with raw or
// zlib-compressed pixels). Portable C++; every field has the value a plain menu would have.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "package_writer.h"

namespace pkgw {

// Flags are written as stored; the design tool writes -1 for true and 0 for false.
constexpr int32_t On = -1;
constexpr int32_t Off = 0;

struct Rgb {
  int32_t red = 0, green = 0, blue = 0;
};

// A font of the menu part: name (tag 4), size (tag 3), bold, italic, underline (tag 2).
struct MenuFont {
  std::string name = "Arial";
  int32_t size = 10;
  int32_t bold = Off, italic = Off, underline = Off;
};

// One button part, values 1 to 15 and, from version 7 on, 16 to 26.
struct MenuButton {
  std::string action;
  std::string parameters;
  std::string description;
  int32_t left = 0, top = 0;
  int32_t minimizeAfter = Off, closeAfter = Off;
  int32_t animMode = 0;
  std::string shortcut;
  int32_t showState = 0;
  int32_t waitRestore = Off;
  int32_t kind = 0;  // 0 picture, 1 push-button, 2 text
  std::string caption;
  int32_t width = 97, height = 25;
  std::string fontName = "Arial";
  int32_t fontSize = 10;  // tag 2, unlike the menu part's font sizes
  int32_t fontColor = 0;
  int32_t alignment = 0;
  int32_t bold = Off, italic = Off, underline = Off;
  int32_t viewerCheck = 0;
  std::string viewerName;
  std::string viewerVersion;
  int32_t compareMode = 0;
};

// A picture: width x height pixel words, row by row from the top, blue in the low byte.
struct Pixels {
  int32_t width = 0, height = 0;
  std::vector<uint32_t> words;
};
Pixels SolidPixels(int32_t width, int32_t height, uint32_t word);
// Every pixel different: the word holds the row and column, plus seed.
Pixels PatternPixels(int32_t width, int32_t height, uint32_t seed = 0);

enum class BlockEncoding { ForVersion, Raw, Compressed };

// One picture record (tag 5). The stored* fields replace what the writer would write, to make
// malformed records.
struct MenuPicture {
  uint8_t button = 0, state = 0;
  int32_t frame = 0;  // -1: the record names a picture file
  Pixels pixels;
  BlockEncoding encoding = BlockEncoding::ForVersion;  // raw for version 6, else compressed
  int zlibLevel = 6;
  uint8_t tag = 5;
  uint8_t spare = 0;                   // the byte after the tag
  std::optional<int32_t> storedWidth;  // W
  std::optional<int32_t> storedHeight; // H
  std::optional<int32_t> storedLength; // C, the size word and the zlib stream
  std::optional<uint32_t> storedSize;  // U, the inflated size
  std::optional<Bytes> zlibStream;     // in place of the compressed pixels
  // Frame -1: three int32 values (the second the name's length), then the name.
  std::string fileName;
  int32_t fileValue1 = 0, fileValue3 = 0;
  std::optional<int32_t> storedNameLength;
};
MenuPicture Picture(uint8_t button, uint8_t state, int32_t frame, Pixels pixels);
MenuPicture PictureFile(uint8_t button, uint8_t state, const std::string& fileName);

struct Menu {
  // Header.
  std::string signature = "MENU";
  uint8_t kind = 1;
  uint8_t version = 7;
  uint8_t spare1 = 1, spare2 = 1;
  std::optional<uint8_t> storedButtonCount;   // default: buttons.size()
  std::optional<int16_t> storedPictureCount;  // default: pictures.size()
  // Menu part, values 1 to 46.
  std::string title = "Menu";
  int32_t positionMode = 0;
  std::string defaultDescription;
  MenuFont descriptionFont;
  Rgb descriptionColor;
  int32_t descriptionLeft = 40, descriptionTop = 120, descriptionWidth = 120, descriptionHeight = 45;
  int32_t descriptionAlignment = 0;
  int32_t clockShown = Off, dateShown = Off;
  Rgb clockColor;
  int32_t clockLeft = 20, clockTop = 200, dateLeft = 95, dateTop = 200;
  int32_t initialButton = 0;
  int32_t transparentColorIndex = 0;
  int32_t descriptionPictureLeft = 0, descriptionPictureTop = 0;
  int32_t animInterval = 100;
  int32_t scrollTitle = Off;
  std::string regionString;
  MenuFont clockFont, dateFont;
  int32_t shadowOffset = 0;
  Rgb shadowColor;
  // Values 47 to 50, version 7 and later.
  std::string expiryYear, expiryMonth, expiryDay, expiryMessage;

  std::vector<MenuButton> buttons;
  std::vector<MenuPicture> pictures;
};

// A written menu stream and where each value begins in it, for tests that change single bytes.
struct MenuStream {
  Bytes bytes;
  std::vector<size_t> menuValues;                 // [i - 1]: value i of the menu part
  std::vector<std::vector<size_t>> buttonValues;  // [n - 1][i - 1]: value i of button n
  std::vector<size_t> pictures;                   // each picture record's tag byte
};

MenuStream WriteMenu(const Menu& menu);
Bytes MenuBytes(const Menu& menu);
// One picture record as a menu of that version stores it.
Bytes PictureRecordBytes(const MenuPicture& picture, int version);
// The package entries of these menus, each under its name.
std::vector<PackageEntry> Package(const std::vector<std::pair<std::string, Menu>>& menus);
// A program image (a few bytes standing for the program) with a package of these menus.
Bytes MenuPackageFile(const std::vector<std::pair<std::string, Menu>>& menus);

}  // namespace pkgw
