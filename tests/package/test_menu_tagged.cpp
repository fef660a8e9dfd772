// Tagged values (tags 1 to 4): the encoding's byte examples, wrong tags, size words, text
// lengths, and values cut short by the end of the stream.
#include <gtest/gtest.h>

#include <functional>

#include "test_menu_stream.h"

namespace {

using pkgw::Bytes;

class TaggedValues : public MenuStreamTest {};

TEST_F(TaggedValues, ByteExampleOfAMenuPartStart) {
  // Title "ab", position mode 5, empty default description, then a font size of 10 (tag 3).
  UseBytes(Bytes{0x04, 0x02, 0x00, 0x00, 0x00, 0x61, 0x62,                          //
                 0x02, 0x02, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00,              //
                 0x04, 0x00, 0x00, 0x00, 0x00,                                      //
                 0x03, 0x04, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00});
  std::string title = "old", description = "old";
  ReadTaggedText(title);
  EXPECT_EQ(title, "ab");
  EXPECT_EQ(ReadTaggedInt(), 5);
  ReadTaggedText(description);
  EXPECT_EQ(description, "");
  EXPECT_EQ(ReadTaggedLong(), 10);
  EXPECT_FALSE(ErrorFlag);
  EXPECT_EQ(Position(), 30);
}

TEST_F(TaggedValues, Cases) {
  using Reader = std::function<std::string()>;
  const Reader byte = [] { return std::to_string(ReadTaggedByte()); };
  const Reader integer = [] { return std::to_string(ReadTaggedInt()); };
  const Reader longInt = [] { return std::to_string(ReadTaggedLong()); };
  const Reader text = [] {
    std::string t = "previous";
    ReadTaggedText(t);
    return t;
  };
  struct Case {
    const char* what;
    Reader read;
    Bytes bytes;
    std::string value;
    int64_t consumed;
    bool flag;
  } cases[] = {
      {"byte", byte, {1, 1, 0, 0, 0, 0xFF, 9}, "255", 6, false},
      {"int, negative", integer, {2, 2, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF}, "-2", 9, false},
      {"int, size word 7", integer, {2, 7, 0, 0, 0, 3, 0, 0, 0}, "3", 9, false},
      {"long", longInt, {3, 4, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F}, "2147483647", 9, false},
      {"int given a tag-3 value", integer, {3, 4, 0, 0, 0, 1, 0, 0, 0}, "0", 1, true},
      {"long given a tag-2 value", longInt, {2, 2, 0, 0, 0, 1, 0, 0, 0}, "0", 1, true},
      {"byte given a tag-2 value", byte, {2, 2, 0, 0, 0, 1, 0, 0, 0}, "0", 1, true},
      {"text", text, {4, 3, 0, 0, 0, 'a', 0, 0xE9, 4}, std::string("a\0\xE9", 3), 8, false},
      {"text of length 0", text, {4, 0, 0, 0, 0, 4}, "", 5, false},
      {"text of length -5", text, {4, 0xFB, 0xFF, 0xFF, 0xFF, 4}, "", 5, false},
      {"text given a tag-2 value", text, {2, 2, 0, 0, 0, 1, 0, 0, 0}, "", 1, true},
      // Cut short by the end of the stream: what is there, and the flag.
      {"int cut short in its value", integer, {2, 2, 0, 0, 0, 5, 1}, "261", 7, true},
      {"int cut short in its size word", integer, {2, 2, 0}, "0", 3, true},
      {"tag missing", byte, {}, "0", 0, true},
      {"text longer than the stream", text, {4, 0xFF, 0xFF, 0xFF, 0x7F, 'a', 'b'}, "ab", 7, true},
      {"text length cut short", text, {4, 2, 0}, "", 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UseBytes(c.bytes);
    EXPECT_EQ(c.read(), c.value);
    EXPECT_EQ(Position(), c.consumed);
    EXPECT_EQ(ErrorFlag, c.flag);
  }
}

TEST_F(TaggedValues, AWrongTagLeavesTheFlagSetForTheReadsAfterIt) {
  pkgw::ByteWriter w;
  w.TagLong(1).TagInt(2);
  UseBytes(w.bytes());
  EXPECT_EQ(ReadTaggedInt(), 0);
  EXPECT_TRUE(ErrorFlag);
  // The next read starts on the size word of the misread value: wrong again.
  EXPECT_EQ(ReadTaggedInt(), 0);
  EXPECT_EQ(Position(), 2);
}

}  // namespace
