// The 11-byte menu header: kind and version tests with the version message, the bytes each
// case consumes, and the counts it leaves in the module state.
#include <gtest/gtest.h>

#include "dialog_answerer.h"
#include "test_menu_stream.h"

namespace {

using pkgw::Bytes;

// The exact text the refusal dialog must carry when the version is below 6. It is compared whole,
// so any change to its wording fails the test that checks it.
const char kVersionMessage[] =
    "This is not an Orvandel Version 6 or above file. If you have created the menu in a previous version of "
    "Orvandel, you can use the Quillbridge available from Tarsel Software's site to convert the file to "
    "Version 6 format.";

// Builds a 12-byte stream laid out as the four signature bytes, kind, version, two bytes the check
// passes over, the button count, and the image count as a low and high byte. The final 0xEE lies
// past the 11 header bytes, so a correct read stops at position 11 and never reaches it.
Bytes Header(uint8_t kind, uint8_t version, uint8_t buttons = 2, uint8_t countLow = 3, uint8_t countHigh = 0) {
  return {'M', 'E', 'N', 'U', kind, version, 1, 1, buttons, countLow, countHigh, 0xEE};
}

class MenuHeader : public MenuStreamTest {
protected:
  // Seeds the module state with values that no header in these tests writes (version 42, 9
  // buttons, 99 images). A refused header can then be seen to leave them untouched.
  void SetUp() override {
    MenuStreamTest::SetUp();
    MenuVersion = 42;
    MenuButtonCount = 9;
    MenuImageCount = 99;
  }
};

// A wrong kind is refused after 5 bytes, before the version is read, so MenuVersion stays 42. A
// version below 6 is stored and then refused after 6 bytes. An accepted header always consumes 11
// bytes. The signature bytes are never compared, and an empty stream is refused with nothing
// consumed.
TEST_F(MenuHeader, KindAndVersionCases) {
  struct Case {
    const char* what;
    Bytes bytes;
    bool accepted;
    int32_t version;  // MenuVersion afterwards
    int64_t consumed;
  } cases[] = {
      {"kind 2", Header(2, 7), false, 42, 5},
      {"kind 0", Header(0, 7), false, 42, 5},
      {"version 5", Header(1, 5), false, 5, 6},
      {"version 0", Header(1, 0), false, 0, 6},
      {"version 6", Header(1, 6), true, 6, 11},
      {"version 7", Header(1, 7), true, 7, 11},
      {"version 255", Header(1, 255), true, 255, 11},
      {"signature not tested", Bytes{'x', 0, 0, 0, 1, 7, 0, 0, 2, 3, 0}, true, 7, 11},
      {"empty stream", Bytes{}, false, 42, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // SetUp is called again so each case starts from the seeded 42/9/99 and not from what the
    // previous case left.
    SetUp();
    UseBytes(c.bytes);
    // A refused header must show exactly one dialog, which is answered with its default button; an
    // accepted header must show none.
    DialogAnswerer answerer(c.accepted ? std::vector<int>{} : std::vector<int>{PressDefault}, 2000);
    EXPECT_EQ(CheckMenuHeader(), c.accepted);
    EXPECT_EQ(MenuVersion, c.version);
    EXPECT_EQ(Position(), c.consumed);
    EXPECT_EQ(ErrorFlag, !c.accepted);
    if (c.accepted) {
      // The button count is the single byte at index 8.
      EXPECT_EQ(MenuButtonCount, c.bytes[8]);
      // Header's default count bytes, 3 and 0, give 3 images.
      EXPECT_EQ(MenuImageCount, 3);
      EXPECT_TRUE(answerer.Dialogs().empty());
    } else {
      EXPECT_EQ(MenuButtonCount, 9) << "counts keep their earlier values";
      EXPECT_EQ(MenuImageCount, 99);
      ASSERT_EQ(answerer.Dialogs().size(), 1u);
    }
  }
}

TEST_F(MenuHeader, VersionMessageIsAnInformationWithOkAndTheAppTitle) {
  UseBytes(Header(1, 5));
  DialogAnswerer answerer({PressDefault}, 2000);
  CheckMenuHeader();
  ASSERT_EQ(answerer.Dialogs().size(), 1u);
  const DialogRecord& shown = answerer.Dialogs()[0];
  EXPECT_EQ(shown.Caption, "Orvandel");
  EXPECT_EQ(shown.Text, kVersionMessage);
  EXPECT_EQ(shown.Icon, DialogIcon::Information);
  ASSERT_EQ(shown.Buttons.size(), 1u);
  EXPECT_EQ(shown.Buttons[0].Id, 1);
}

// The button count is an unsigned byte, so 255 stays 255. The image count is a signed
// little-endian 16-bit value: 0xFFFF gives -1, 0x7FFF gives 32767, 0x8000 gives -32768, and the
// bytes 0x34, 0x12 give 0x1234.
TEST_F(MenuHeader, CountsAreStoredAsTheyStand) {
  struct Case {
    uint8_t buttons, low, high;
    int32_t buttonCount, imageCount;
  } cases[] = {
      {0, 0, 0, 0, 0},
      {255, 0xFF, 0xFF, 255, -1},
      {100, 0xFF, 0x7F, 100, 32767},
      {1, 0x00, 0x80, 1, -32768},
      {7, 0x34, 0x12, 7, 0x1234},
  };
  for (const Case& c : cases) {
    UseBytes(Header(1, 7, c.buttons, c.low, c.high));
    ASSERT_TRUE(CheckMenuHeader());
    EXPECT_EQ(MenuButtonCount, c.buttonCount);
    EXPECT_EQ(MenuImageCount, c.imageCount) << "count bytes " << int(c.low) << " " << int(c.high);
  }
}

// The stream ends after the button count. The short read sets ErrorFlag but does not refuse the
// header, the image count reads as 0, and the position rests at the stream's end, 9.
TEST_F(MenuHeader, HeaderCutShortAfterTheVersionIsAcceptedWithTheFlagSet) {
  UseBytes(Bytes{'M', 'E', 'N', 'U', 1, 7, 1, 1, 4});
  EXPECT_TRUE(CheckMenuHeader());
  EXPECT_TRUE(ErrorFlag);
  EXPECT_EQ(MenuVersion, 7);
  EXPECT_EQ(MenuButtonCount, 4);
  EXPECT_EQ(MenuImageCount, 0) << "the missing count bytes read as 0";
  EXPECT_EQ(Position(), 9);
}

}  // namespace
