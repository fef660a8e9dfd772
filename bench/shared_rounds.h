// What the player's menu benchmark and the floor program measure alike, in turns (turns.h):
// each side takes as many rounds as the other, and the mouse moves go to the same points.
#pragma once
#include <windows.h>

#include "measure.h"

constexpr int kLoadRounds = 11;
constexpr int kAnimationRounds = 7;
constexpr int kStepsPerRound = 45;  // five cycles of frames 0 to 8
constexpr int kHighlightRounds = 41, kMovesPerRound = 20;
// The moves alternate between the heavy menu's buttons 1 and 3; a point over each that no
// other button covers (the buttons of a row overlap by 18 pixels).
constexpr POINT kMovePoints[2] = {{30, 24}, {200, 24}};

// The milliseconds of one piece of work, as the mean of a round of them over the two buttons.
template <class F> double PerMove(F&& work) {
  return TimeOf([&] {
           for (int move = 0; move < kMovesPerRound; ++move) work(move % 2);
         }) /
         kMovesPerRound;
}
