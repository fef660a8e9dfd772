// The menu part and button parts in their fixed order, for version 6 and for version 7 and
// later: where every value lands, the version-6 defaults, colours, flags, number texts, and
// a wrong tag that throws every later value off.
#include <gtest/gtest.h>

#include "MenuDescription.h"
#include "dialog_answerer.h"
#include "temp_folder.h"
#include "test_menu_stream.h"

namespace {

using pkgw::Bytes;
using pkgw::Menu;
using pkgw::MenuButton;

// A menu in which every value differs from every other and from its default.
Menu DistinctMenu(uint8_t version) {
  // Every value differs, so a value read into the wrong field shows up as a mismatch.
  Menu m;
  m.version = version;
  m.title = "Title";
  m.positionMode = 5;
  m.defaultDescription = "Welcome";
  m.descriptionFont = {"Verdana", 11, pkgw::On, pkgw::Off, pkgw::On};
  m.descriptionColor = {1, 2, 3};
  m.descriptionLeft = 12, m.descriptionTop = 13, m.descriptionWidth = 14, m.descriptionHeight = 15;
  m.descriptionAlignment = 2;
  // clockShown is 1 rather than pkgw::On, to show that any nonzero value counts as shown.
  m.clockShown = 1, m.dateShown = pkgw::Off;
  m.clockColor = {4, 5, 6};
  m.clockLeft = 22, m.clockTop = 23, m.dateLeft = 24, m.dateTop = 25;
  m.initialButton = 2;
  m.transparentColorIndex = 4;
  m.descriptionPictureLeft = 28, m.descriptionPictureTop = 29;
  m.animInterval = 30;
  m.scrollTitle = 7;
  m.regionString = "01000100Y0001";
  m.clockFont = {"Courier", 34, pkgw::Off, pkgw::On, pkgw::Off};
  // Bold is 1 rather than pkgw::On, and it reads back false, since only -1 is true.
  m.dateFont = {"Times", 39, 1, pkgw::Off, pkgw::On};
  m.shadowOffset = 3;
  m.shadowColor = {44, 45, 46};
  // The expiry parts are stored as texts and read back as numbers.
  m.expiryYear = "2010", m.expiryMonth = "6", m.expiryDay = "15", m.expiryMessage = "Expired";
  for (int n = 1; n <= 2; ++n) {
    MenuButton b;
    const std::string tag = std::to_string(n);
    b.action = "action" + tag, b.parameters = "params" + tag, b.description = "desc" + tag;
    b.left = 100 + n, b.top = 200 + n;
    b.minimizeAfter = 1, b.closeAfter = pkgw::On, b.animMode = 3;
    b.shortcut = "k" + tag;
    b.showState = -1, b.waitRestore = 1, b.kind = n;
    b.caption = "&Caption" + tag;
    b.width = 300 + n, b.height = 400 + n;
    b.fontName = "Tahoma" + tag, b.fontSize = 17, b.fontColor = 0x123456, b.alignment = 7;
    b.bold = pkgw::Off, b.italic = pkgw::On, b.underline = 1;
    b.viewerCheck = 1, b.viewerName = "Viewer" + tag, b.viewerVersion = "5.0." + tag, b.compareMode = 1;
    m.buttons.push_back(b);
  }
  // One picture, so that a picture record follows the fields and FieldsEnd is its offset rather
  // than the end of the stream.
  m.pictures = {pkgw::Picture(0, 0, 0, pkgw::SolidPixels(1, 1, 0))};
  return m;
}

class MenuFields : public MenuStreamTest {
protected:
  // Writes the menu, checks its header and reads its fields.
  MenuDescription Read(const Menu& menu) {
    // Keeps the writer's offsets of every value and picture record, for FieldsEnd and for the
    // tests that change single bytes.
    written_ = pkgw::WriteMenu(menu);
    UseBytes(written_.bytes);
    // The header is checked first, then the fields are read from where the check leaves the
    // stream.
    EXPECT_TRUE(CheckMenuHeader());
    return ReadMenuFields();
  }
  // Where the fields end: the first picture record, or the end of the stream.
  int64_t FieldsEnd() const {
    return static_cast<int64_t>(written_.pictures.empty() ? written_.bytes.size() : written_.pictures[0]);
  }
  pkgw::MenuStream written_;
};

TEST_F(MenuFields, EachVersionReadsItsOwnNumberOfValues) {
  struct Case {
    uint8_t version;
    size_t menuValues, buttonValues;
  } cases[] = {{6, 46, 15}, {7, 50, 26}, {8, 50, 26}, {255, 50, 26}};
  for (const Case& c : cases) {
    SCOPED_TRACE("version " + std::to_string(c.version));
    const MenuDescription menu = Read(DistinctMenu(c.version));
    EXPECT_EQ(written_.menuValues.size(), c.menuValues);
    ASSERT_EQ(written_.buttonValues.size(), 2u);
    EXPECT_EQ(written_.buttonValues[1].size(), c.buttonValues);
    EXPECT_FALSE(ErrorFlag);
    // Stopping exactly at the first picture record shows that the reader took as many values as
    // its version has.
    EXPECT_EQ(Position(), FieldsEnd()) << "the fields end where the picture records begin";
    EXPECT_EQ(menu.Version, c.version);
    EXPECT_EQ(menu.Buttons.size(), 2u);
  }
}

TEST_F(MenuFields, EveryMenuValueLandsInItsField) {
  const MenuDescription m = Read(DistinctMenu(7));
  EXPECT_EQ(m.Title, "Title");
  EXPECT_EQ(m.PositionMode, 5);
  EXPECT_EQ(m.DefaultDescription, "Welcome");
  EXPECT_EQ(m.DescriptionFont.Name, "Verdana");
  EXPECT_EQ(m.DescriptionFont.Size, 11);
  EXPECT_TRUE(m.DescriptionFont.Bold);
  EXPECT_FALSE(m.DescriptionFont.Italic);
  EXPECT_TRUE(m.DescriptionFont.Underline);
  // Parts are packed as r + g * 256 + b * 65536: 1 + 512 + 196608 = 197121.
  EXPECT_EQ(m.DescriptionColor, 1 + 2 * 256 + 3 * 65536);
  EXPECT_EQ(m.DescriptionLeft, 12);
  EXPECT_EQ(m.DescriptionTop, 13);
  EXPECT_EQ(m.DescriptionWidth, 14);
  EXPECT_EQ(m.DescriptionHeight, 15);
  EXPECT_EQ(m.DescriptionAlignment, 2);
  EXPECT_TRUE(m.ClockShown) << "any value but 0";
  EXPECT_FALSE(m.DateShown);
  EXPECT_EQ(m.ClockColor, 4 + 5 * 256 + 6 * 65536);
  EXPECT_EQ(m.ClockLeft, 22);
  EXPECT_EQ(m.ClockTop, 23);
  EXPECT_EQ(m.DateLeft, 24);
  EXPECT_EQ(m.DateTop, 25);
  EXPECT_EQ(m.InitialButton, 2);
  EXPECT_EQ(m.TransparentColorIndex, 4);
  EXPECT_EQ(m.DescriptionPictureLeft, 28);
  EXPECT_EQ(m.DescriptionPictureTop, 29);
  EXPECT_EQ(m.AnimInterval, 30);
  EXPECT_TRUE(m.ScrollTitle);
  EXPECT_EQ(m.RegionString, "01000100Y0001");
  EXPECT_EQ(m.ClockFont.Name, "Courier");
  EXPECT_EQ(m.ClockFont.Size, 34);
  EXPECT_FALSE(m.ClockFont.Bold);
  EXPECT_TRUE(m.ClockFont.Italic);
  EXPECT_EQ(m.DateFont.Name, "Times");
  EXPECT_EQ(m.DateFont.Size, 39);
  EXPECT_FALSE(m.DateFont.Bold) << "a style flag is true at -1 only";
  EXPECT_TRUE(m.DateFont.Underline);
  EXPECT_EQ(m.ShadowOffset, 3);
  EXPECT_EQ(m.ShadowColor, 44 + 45 * 256 + 46 * 65536);
  EXPECT_EQ(m.ExpiryYear, 2010);
  EXPECT_EQ(m.ExpiryMonth, 6);
  EXPECT_EQ(m.ExpiryDay, 15);
  EXPECT_EQ(m.ExpiryMessage, "Expired");
}

TEST_F(MenuFields, EveryButtonValueLandsInItsField) {
  const MenuDescription m = Read(DistinctMenu(7));
  ASSERT_EQ(m.Buttons.size(), 2u);
  for (int n = 1; n <= 2; ++n) {
    SCOPED_TRACE("button " + std::to_string(n));
    const MenuButtonDescription& b = m.Buttons[n - 1];
    const std::string tag = std::to_string(n);
    EXPECT_EQ(b.Action, "action" + tag);
    EXPECT_EQ(b.Parameters, "params" + tag);
    EXPECT_EQ(b.Description, "desc" + tag);
    EXPECT_EQ(b.Left, 100 + n);
    EXPECT_EQ(b.Top, 200 + n);
    EXPECT_EQ(b.MinimizeAfter, 1);
    EXPECT_EQ(b.CloseAfter, -1);
    EXPECT_EQ(b.AnimMode, 3);
    EXPECT_EQ(b.Shortcut, "k" + tag);
    EXPECT_EQ(b.ShowState, -1);
    EXPECT_EQ(b.WaitRestore, 1) << "kept as stored: 1 does not mean wait";
    EXPECT_EQ(b.Kind, n);
    EXPECT_EQ(b.Caption, "&Caption" + tag);
    EXPECT_EQ(b.Width, 300 + n);
    EXPECT_EQ(b.Height, 400 + n);
    EXPECT_EQ(b.FontName, "Tahoma" + tag);
    EXPECT_EQ(b.FontSize, 17);
    EXPECT_EQ(b.FontColor, 0x123456);
    EXPECT_EQ(b.Alignment, 7) << "kept as stored: the loader leaves the alignment for it";
    EXPECT_FALSE(b.Bold);
    EXPECT_TRUE(b.Italic);
    EXPECT_FALSE(b.Underline) << "a style flag is true at -1 only";
    EXPECT_EQ(b.ViewerCheck, 1);
    EXPECT_EQ(b.ViewerName, "Viewer" + tag);
    EXPECT_EQ(b.ViewerVersion, "5.0." + tag);
    EXPECT_EQ(b.CompareMode, 1);
  }
}

// The shadow colour is the last menu value that version 6 has, so it still reads.
TEST_F(MenuFields, VersionSixHasNoExpiryAndTheButtonDefaults) {
  const MenuDescription m = Read(DistinctMenu(6));
  EXPECT_EQ(m.Title, "Title");
  EXPECT_EQ(m.ShadowColor, 44 + 45 * 256 + 46 * 65536);
  EXPECT_EQ(m.ExpiryYear, 0);
  EXPECT_EQ(m.ExpiryMonth, 0);
  EXPECT_EQ(m.ExpiryDay, 0);
  EXPECT_EQ(m.ExpiryMessage, "");
  ASSERT_EQ(m.Buttons.size(), 2u);
  const MenuButtonDescription& b = m.Buttons[1];
  // Height still comes from the stream, while every field after it takes its default.
  EXPECT_EQ(b.Height, 402);
  EXPECT_EQ(b.FontName, "Arial");
  EXPECT_EQ(b.FontSize, 10);
  EXPECT_EQ(b.FontColor, 0);
  EXPECT_EQ(b.Alignment, 0);
  EXPECT_FALSE(b.Bold || b.Italic || b.Underline);
  EXPECT_EQ(b.ViewerCheck, 0);
  EXPECT_EQ(b.ViewerName, "");
  EXPECT_EQ(b.ViewerVersion, "");
  EXPECT_EQ(b.CompareMode, 0);
}

TEST_F(MenuFields, ColoursTakeTheLowByteOfEachPart) {
  struct Case {
    pkgw::Rgb rgb;
    int32_t colour;
  } cases[] = {{{255, 128, 0}, 33023}, {{300, 0, 0}, 44}, {{-1, 0, 256}, 255}, {{0, 0, 255}, 0xFF0000}};
  for (const Case& c : cases) {
    Menu menu = DistinctMenu(7);
    menu.descriptionColor = menu.clockColor = menu.shadowColor = c.rgb;
    const MenuDescription m = Read(menu);
    EXPECT_EQ(m.DescriptionColor, c.colour);
    EXPECT_EQ(m.ClockColor, c.colour);
    EXPECT_EQ(m.ShadowColor, c.colour);
  }
}

TEST_F(MenuFields, ExpiryNumberTexts) {
  struct Case {
    const char* text;
    int32_t value;
  } cases[] = {{"2010", 2010}, {"", 0}, {"abc", 0}, {"20 10", 0}, {"-3", -3},
               {" 7", 7},      {"$7DA", 2010}, {"0x10", 16}, {"2147483648", 0}};
  for (const Case& c : cases) {
    Menu menu = DistinctMenu(7);
    menu.expiryYear = menu.expiryMonth = menu.expiryDay = c.text;
    const MenuDescription m = Read(menu);
    EXPECT_EQ(m.ExpiryYear, c.value) << '"' << c.text << '"';
    EXPECT_EQ(m.ExpiryMonth, c.value);
    EXPECT_EQ(m.ExpiryDay, c.value);
    EXPECT_FALSE(ErrorFlag) << "a text that is not a number is no error";
  }
}

TEST_F(MenuFields, NoButtonsOrNoPictures) {
  Menu noButtons = DistinctMenu(7);
  noButtons.buttons.clear();
  EXPECT_TRUE(Read(noButtons).Buttons.empty());
  EXPECT_EQ(Position(), FieldsEnd()) << "the picture records follow the menu part";

  // The stored picture count is taken as written, 0 or -1; with no records, the body ends right
  // after the last button.
  for (int16_t count : {0, -1}) {
    Menu noPictures = DistinctMenu(7);
    noPictures.pictures.clear();
    noPictures.storedPictureCount = count;
    Read(noPictures);
    EXPECT_EQ(MenuImageCount, count);
    EXPECT_EQ(Position(), static_cast<int64_t>(written_.bytes.size())) << "the body ends after the last button";
  }
}

TEST_F(MenuFields, AFontSizeWrittenAsTagTwoThrowsTheLaterValuesOff) {
  written_ = pkgw::WriteMenu(DistinctMenu(7));
  // menuValues holds the offset of each value's tag byte, so this changes only the tag of value 5.
  written_.bytes[written_.menuValues[4]] = 2;  // value 5, the description font size
  UseBytes(written_.bytes);
  ASSERT_TRUE(CheckMenuHeader());
  const MenuDescription m = ReadMenuFields();
  EXPECT_TRUE(ErrorFlag);
  EXPECT_EQ(m.DescriptionFont.Name, "Verdana") << "the values before it are intact";
  EXPECT_EQ(m.DescriptionFont.Size, 0);
  EXPECT_NE(m.ExpiryMessage, "Expired");
  EXPECT_NE(m.Buttons[1].CompareMode, 1);
}

TEST_F(MenuFields, AWholeMenuFromAPackageFile) {
  TempFolder folder;
  // menu.exe is written into the folder that ProgramFolder names, and both ReadPackageDirectory
  // and OpenPackage receive only the file name.
  ProgramFolder = folder.Path();
  Menu menu = DistinctMenu(7);
  menu.pictures = {pkgw::Picture(0, 0, 0, pkgw::PatternPixels(8, 5)), pkgw::Picture(2, 1, 3, pkgw::PatternPixels(3, 2, 9))};
  pkgw::WriteFileBytes(folder.Path() + "menu.exe", pkgw::MenuPackageFile({{"other.mnu", Menu()}, {"Main.mnu", menu}}));
  DialogAnswerer unexpected({}, 0);
  ReadPackageDirectory("menu.exe");
  ASSERT_FALSE(ErrorFlag);

  ASSERT_TRUE(OpenPackage("menu.exe", folder.Path()));
  std::string name = "MAIN.MNU";
  // The entry is written as Main.mnu and sought as MAIN.MNU; the fields that follow match that
  // menu, not other.mnu.
  SeekToEntry(name);
  ASSERT_TRUE(CheckMenuHeader());
  const MenuDescription fields = ReadMenuFields();
  EXPECT_EQ(fields.Buttons.size(), 2u);
  EXPECT_EQ(fields.Buttons[1].ViewerVersion, "5.0.2");
  TBitmap picture;
  ASSERT_EQ(MenuImageCount, 2);
  ReadTaggedImage(picture);
  EXPECT_EQ(picture.Width(), 8);
  ReadTaggedImage(picture);
  // Picture(2, 1, 3, ...) gives the button, state and frame in that order.
  EXPECT_EQ(ImageButton, 2);
  EXPECT_EQ(ImageState, 1);
  EXPECT_EQ(ImageFrame, 3);
  ASSERT_EQ(picture.Width(), 3);
  // The expected pixel at row 1, column 2 of the 3 x 2 pattern is 9 + 65536 + 2 = 65547.
  EXPECT_EQ(picture.ScanLine(1)[2], 9u + (1u << 16 | 2u));
  EXPECT_FALSE(ErrorFlag);
  ClosePackage();
  EXPECT_TRUE(unexpected.Dialogs().empty());
}

}  // namespace

