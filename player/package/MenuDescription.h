// A menu stream's fields as read, in the order the stream stores them: the menu part and one
// part per button. The menu loader applies them to the window; nothing here touches a window.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A font of the menu part: face name, size in points and the three style flags (value -1).
struct MenuFontDescription {
  std::string Name;
  int32_t Size = 0;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
};

// One button part. Values the button record keeps as integers stay as stored.
struct MenuButtonDescription {
  std::string Action;
  std::string Parameters;
  std::string Description;
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t MinimizeAfter = 0;  // true when not 0
  int32_t CloseAfter = 0;     // true when not 0
  int32_t AnimMode = 0;
  std::string Shortcut;
  int32_t ShowState = 0;
  int32_t WaitRestore = 0;    // true at -1
  int32_t Kind = 0;
  std::string Caption;
  int32_t Width = 0;
  int32_t Height = 0;
  // Version 7 and later; a version-6 menu has these defaults.
  std::string FontName = "Arial";
  int32_t FontSize = 10;
  int32_t FontColor = 0;      // a colour value, red in the low byte
  int32_t Alignment = 0;      // 0 left, 1 right, 2 centred; any other value changes nothing
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  int32_t ViewerCheck = 0;    // 1: check the viewer
  std::string ViewerName;
  std::string ViewerVersion;
  int32_t CompareMode = 0;    // 1: at least the required version; otherwise equal
};

// The menu part. Colours are colour values (R + G x 256 + B x 65536 of the stored low bytes).
struct MenuDescription {
  int32_t Version = 0;  // the header's version the fields were read for
  std::string Title;
  int32_t PositionMode = 0;
  std::string DefaultDescription;
  MenuFontDescription DescriptionFont;
  int32_t DescriptionColor = 0;
  int32_t DescriptionLeft = 0;
  int32_t DescriptionTop = 0;
  int32_t DescriptionWidth = 0;
  int32_t DescriptionHeight = 0;
  int32_t DescriptionAlignment = 0;  // 0 left, 1 right, 2 centred; any other value changes nothing
  bool ClockShown = false;
  bool DateShown = false;
  int32_t ClockColor = 0;  // the clock's and the date's
  int32_t ClockLeft = 0;
  int32_t ClockTop = 0;
  int32_t DateLeft = 0;
  int32_t DateTop = 0;
  int32_t InitialButton = 0;
  int32_t TransparentColorIndex = 0;  // 1 and above: index into QBColor; else none
  int32_t DescriptionPictureLeft = 0;
  int32_t DescriptionPictureTop = 0;
  int32_t AnimInterval = 0;
  bool ScrollTitle = false;
  std::string RegionString;
  MenuFontDescription ClockFont;
  MenuFontDescription DateFont;
  int32_t ShadowOffset = 0;
  int32_t ShadowColor = 0;
  // Version 7 and later; a version-6 menu has no expiry. A number text that is not a number is 0.
  int32_t ExpiryYear = 0;
  int32_t ExpiryMonth = 0;
  int32_t ExpiryDay = 0;
  std::string ExpiryMessage;
  // Buttons 1 to MenuButtonCount in order: Buttons[0] is button 1.
  std::vector<MenuButtonDescription> Buttons;
};

// Reads the menu part and the MenuButtonCount button parts that follow the header, for
// MenuVersion, with the tagged readers; the stream then stands on the first picture record.
// A wrong tag sets ErrorFlag and the reading goes on, as the stream cannot resynchronise.
MenuDescription ReadMenuFields();
