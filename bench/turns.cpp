/*
 * Turn-taking between the player and floor benchmarks runs on named Windows events. For each side
 * the parent makes a Ready, a Go and a Done event, named after its process id, and passes the name
 * prefix in the environment. Each child opens its own three events and the other side's Go and
 * Done. A child's wait ends at its own Go or at the other's Done, so a side that has finished or
 * ended never leaves the other blocked.
 */
#include "turns.h"

#include <cstdlib>

namespace {

const char kVariable[] = "ORV_BENCH_TURNS";

int Index(TurnSide side) { return side == TurnSide::Player ? 0 : 1; }

std::string EventName(const std::string& prefix, const char* what, int side) {
  return prefix + what + (side == 0 ? "Player" : "Floor");
}

}  // namespace

TurnEvents::TurnEvents() {
  const std::string prefix = "OrvandelBenchTurns" + std::to_string(GetCurrentProcessId());
  for (int side = 0; side < 2; ++side) {
    ready_[side] = CreateEventA(nullptr, TRUE, FALSE, EventName(prefix, "Ready", side).c_str());
    // Go resets itself, so each SetEvent releases exactly one wait. Ready and Done stay set once
    // set.
    go_[side] = CreateEventA(nullptr, FALSE, FALSE, EventName(prefix, "Go", side).c_str());
    done_[side] = CreateEventA(nullptr, TRUE, FALSE, EventName(prefix, "Done", side).c_str());
  }
  // The variable has to be set before the children start so that they inherit it.
  _putenv((std::string(kVariable) + "=" + prefix).c_str());
}

TurnEvents::~TurnEvents() {
  for (int side = 0; side < 2; ++side)
    for (HANDLE event : {ready_[side], go_[side], done_[side]})
      if (event) CloseHandle(event);
}

void TurnEvents::Start(HANDLE player, HANDLE floor) {
  // Each side is either ready or has ended; both wait for the other's first turn meanwhile.
  for (int side = 0; side < 2; ++side) {
    HANDLE either[2] = {ready_[side], side == 0 ? player : floor};
    // After twenty minutes the start goes ahead even if neither wait was satisfied.
    WaitForMultipleObjects(2, either, FALSE, 20 * 60 * 1000);
  }
  SetEvent(go_[Index(TurnSide::Floor)]);
}

void TurnEvents::Ended(TurnSide side) {
  SetEvent(done_[Index(side)]);
  SetEvent(go_[1 - Index(side)]);
}

Turns::Turns(TurnSide side) {
  const char* prefix = std::getenv(kVariable);
  // Without the variable every handle stays null, so each later call returns at once.
  if (!prefix) return;
  const int mine = Index(side), theirs = 1 - mine;
  const auto open = [&](const char* what, int which) {
    return OpenEventA(EVENT_MODIFY_STATE | SYNCHRONIZE, FALSE, EventName(prefix, what, which).c_str());
  };
  ready_ = open("Ready", mine);
  go_ = open("Go", mine);
  otherGo_ = open("Go", theirs);
  done_ = open("Done", mine);
  otherDone_ = open("Done", theirs);
}

Turns::~Turns() {
  // Finish runs here too, so the other side is released even if Finish was never called.
  Finish();
  for (HANDLE event : {ready_, go_, otherGo_, done_, otherDone_})
    if (event) CloseHandle(event);
}

void Turns::WaitForTurn() {
  if (!go_ || !otherDone_) return;
  HANDLE either[2] = {go_, otherDone_};
  WaitForMultipleObjects(2, either, FALSE, INFINITE);
}

void Turns::Begin() {
  if (ready_) SetEvent(ready_);
  WaitForTurn();
}

void Turns::Pass() {
  if (finished_) return;
  if (otherGo_) SetEvent(otherGo_);
  WaitForTurn();
}

void Turns::Finish() {
  if (finished_) return;
  finished_ = true;
  if (done_) SetEvent(done_);
  if (otherGo_) SetEvent(otherGo_);
}
