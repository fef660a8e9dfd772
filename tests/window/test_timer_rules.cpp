// The title marquee's rotation and the end of a wait for a launched program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "timer_rules.h"

namespace {

// Each call shows the source turned left by the old pos, then adds 1 to pos. The first tick is
// unturned and leaves pos at 1. At tick 10, pos equals the length 9, so the text is shown unturned
// and pos restarts at 1.
TEST(Marquee, EachTickMovesTheTitleOneCharacterLeft) {
  const std::string source = "Demo     ";
  const int32_t length = static_cast<int32_t>(source.size());
  const std::vector<std::string> shown = {"Demo     ", "emo     D", "mo     De", "o     Dem", "     Demo",
                                          "    Demo ", "   Demo  ", "  Demo   ", " Demo    ", "Demo     "};
  int32_t pos = 0;
  for (size_t tick = 0; tick < shown.size(); ++tick) {
    const std::string text = NextMarqueeText(source, length, pos);
    EXPECT_EQ(text, shown[tick]) << "tick " << tick + 1;
    EXPECT_EQ(pos, static_cast<int32_t>(tick % 9 + 1)) << "tick " << tick + 1;
  }
}

TEST(Marquee, APositionBeyondANewShorterTitleStartsAgain) {
  int32_t pos = 12;
  EXPECT_EQ(NextMarqueeText("Ab     ", 7, pos), "Ab     ");
  EXPECT_EQ(pos, 1);
  pos = 7;
  // A pos equal to the length restarts the same way as a larger one, giving the plain source and
  // pos 1.
  EXPECT_EQ(NextMarqueeText("Ab     ", 7, pos), "Ab     ");
  EXPECT_EQ(pos, 1);
}

TEST(Marquee, AnEmptyOrMismatchedSourceIsShownAsItIs) {
  int32_t pos = 0;
  EXPECT_EQ(NextMarqueeText("", 0, pos), "");
  EXPECT_EQ(pos, 1);
  pos = 5;
  EXPECT_EQ(NextMarqueeText("abc", 9, pos), "abc");
  EXPECT_EQ(pos, 6);
  // A pos equal to INT32_MAX restarts at 1 instead of being incremented, so it never overflows.
  pos = INT32_MAX;
  EXPECT_EQ(NextMarqueeText("abc", INT32_MAX, pos), "abc");
  EXPECT_EQ(pos, 1);
}

TEST(AwaitedProgram, OnlyTheTimeOutMeansStillRunning) {
  // 258 is WAIT_TIMEOUT. Every other wait result, including failures, counts as the program having
  // ended.
  EXPECT_FALSE(AwaitedProgramEnded(258));
  for (uint32_t result : {0u, 1u, 128u, 257u, 259u, 0xFFFFFFFFu}) EXPECT_TRUE(AwaitedProgramEnded(result)) << result;
}

}  // namespace
