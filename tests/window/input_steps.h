// Input sequences for the menu window, run inside the player: each step posts a real message
// (or sets up the state that a menu change leaves) and the child reports the window's state
// after it; the test compares each report with the step's expectation.
#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "player_child.h"

enum class Input {
  Move, LeftDown, LeftUp, RightDown, RightUp,  // at client position (x, y)
  ReleaseLost,  // the held buttons come up where the window never sees it: later messages carry none
  Key, ShiftKey, AltKey,                       // virtual key x, to the focused window
  Char,                                        // character x, to the focused window
  WheelDown, WheelUp,                          // one wheel step
  Select,                                      // SelectedButton := x, as a menu change can leave it
  Load,                                        // loads the menu named name
  Watch,      // watches the control named name: "watched=" tells when it was freed
  Idle,       // the application's idle time, as its message loop runs it
  Animate,    // x animation steps, as Timer3 runs them
  SlowDeferral,  // from here on Timer5's ticks take longer than its interval, as on a slow machine
};

struct InputStep {
  Input input;
  int x = 0, y = 0;
  // The state after the step: "name=value" items, each of which the report must hold.
  const char* expected = "";
  const char* name = "";
  // False: the next step's message is posted before any is handled, as input that arrives at once.
  bool handle = true;
};

// Runs the steps in the player and reports "step<i>=<state>" for each handled step. "lit=" names
// the picture buttons that show other than their normal picture ("-" for none); "accpic=" and
// "accshows=" the description picture's visibility and picture, "desc=" the description text. A launch
// shows in the state as "launched=<button>:<its state>" when the launch played that button's
// click file ("click<n>.wav" beside the program); a click of a text or Windows button waits
// for its deferred launch, and "deferred=" counts the launches of the step that Timer5's tick
// ran. A watched control is "alive" until it is freed, then "freed-in-event" when one of its
// own event handlers was running, "freed-at-idle" when the idle time freed it, and
// "freed-early" when anything else did.
void RunInputSteps(const std::vector<InputStep>& steps, std::ostream& report);

// The name of the push-button that holds the focus, "form" for the menu window, or "none".
std::string FocusName();

// Checks each step's report against its expectation.
void ExpectInputSteps(const std::vector<InputStep>& steps, const PlayerRun& run);
