// The menu part and the button parts of a menu stream, in their fixed order. Version 6 lacks
// the expiry of the menu part and the font and viewer values of each button.
#include "MenuDescription.h"
#include "SysUtils.h"
#include "mdlfilebin.h"

namespace {

constexpr int32_t kVersionWithoutExtras = 6;

std::string Text() {
  std::string text;
  ReadTaggedText(text);
  return text;
}

// Three tag-2 values red, green, blue; only the low byte of each counts.
int32_t Colour() {
  const int32_t red = ReadTaggedInt() & 0xFF;
  const int32_t green = ReadTaggedInt() & 0xFF;
  const int32_t blue = ReadTaggedInt() & 0xFF;
  return red + green * 256 + blue * 65536;
}

bool FlagMinusOne() { return ReadTaggedInt() == -1; }
bool FlagNotZero() { return ReadTaggedInt() != 0; }

void Styles(bool& bold, bool& italic, bool& underline) {
  bold = FlagMinusOne();
  italic = FlagMinusOne();
  underline = FlagMinusOne();
}

// Name (tag 4), size (tag 3), then the three style flags.
MenuFontDescription Font() {
  MenuFontDescription font;
  font.Name = Text();
  font.Size = ReadTaggedLong();
  Styles(font.Bold, font.Italic, font.Underline);
  return font;
}

// An integer text in the run time's syntax (as IsNumeric accepts it); any other text is 0.
int32_t NumberText() {
  int32_t value = 0;
  return TryStrToInt(Text(), value) ? value : 0;
}

void ReadMenuPart(MenuDescription& menu) {
  menu.Title = Text();
  menu.PositionMode = ReadTaggedInt();
  menu.DefaultDescription = Text();
  menu.DescriptionFont = Font();
  menu.DescriptionColor = Colour();
  menu.DescriptionLeft = ReadTaggedInt();
  menu.DescriptionTop = ReadTaggedInt();
  menu.DescriptionWidth = ReadTaggedInt();
  menu.DescriptionHeight = ReadTaggedInt();
  menu.DescriptionAlignment = ReadTaggedInt();
  menu.ClockShown = FlagNotZero();
  menu.DateShown = FlagNotZero();
  menu.ClockColor = Colour();
  menu.ClockLeft = ReadTaggedInt();
  menu.ClockTop = ReadTaggedInt();
  menu.DateLeft = ReadTaggedInt();
  menu.DateTop = ReadTaggedInt();
  menu.InitialButton = ReadTaggedInt();
  menu.TransparentColorIndex = ReadTaggedInt();
  menu.DescriptionPictureLeft = ReadTaggedInt();
  menu.DescriptionPictureTop = ReadTaggedInt();
  menu.AnimInterval = ReadTaggedInt();
  menu.ScrollTitle = FlagNotZero();
  menu.RegionString = Text();
  menu.ClockFont = Font();
  menu.DateFont = Font();
  menu.ShadowOffset = ReadTaggedInt();
  menu.ShadowColor = Colour();
  if (menu.Version == kVersionWithoutExtras) return;
  menu.ExpiryYear = NumberText();
  menu.ExpiryMonth = NumberText();
  menu.ExpiryDay = NumberText();
  menu.ExpiryMessage = Text();
}

MenuButtonDescription ReadButtonPart(int32_t version) {
  MenuButtonDescription button;
  button.Action = Text();
  button.Parameters = Text();
  button.Description = Text();
  button.Left = ReadTaggedInt();
  button.Top = ReadTaggedInt();
  button.MinimizeAfter = ReadTaggedInt();
  button.CloseAfter = ReadTaggedInt();
  button.AnimMode = ReadTaggedInt();
  button.Shortcut = Text();
  button.ShowState = ReadTaggedInt();
  button.WaitRestore = ReadTaggedInt();
  button.Kind = ReadTaggedInt();
  button.Caption = Text();
  button.Width = ReadTaggedInt();
  button.Height = ReadTaggedInt();
  if (version == kVersionWithoutExtras) return button;
  button.FontName = Text();
  button.FontSize = ReadTaggedInt();
  button.FontColor = ReadTaggedInt();
  button.Alignment = ReadTaggedInt();
  Styles(button.Bold, button.Italic, button.Underline);
  button.ViewerCheck = ReadTaggedInt();
  button.ViewerName = Text();
  button.ViewerVersion = Text();
  button.CompareMode = ReadTaggedInt();
  return button;
}

}  // namespace

MenuDescription ReadMenuFields() {
  MenuDescription menu;
  menu.Version = MenuVersion;
  ReadMenuPart(menu);
  menu.Buttons.reserve(MenuButtonCount);
  for (int n = 1; n <= MenuButtonCount; ++n) menu.Buttons.push_back(ReadButtonPart(menu.Version));
  return menu;
}
