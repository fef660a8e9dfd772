// Two benchmark processes, the player and the floor program, that take turns round by round,
// so that the figures each of them measures see the same machine: while one measures, the
// other waits. The parent makes the events (TurnEvents) before it starts both and lets the
// first turn go once both are ready; each process begins its turns after its own set-up,
// passes the turn after every round and finishes after its last.
#pragma once
#include <windows.h>

#include <string>

enum class TurnSide { Player, Floor };

// The parent's side: the named events, announced to the children in an environment variable.
class TurnEvents {
public:
  TurnEvents();
  ~TurnEvents();
  TurnEvents(const TurnEvents&) = delete;
  TurnEvents& operator=(const TurnEvents&) = delete;
  // Waits until both sides are ready, or one of the processes has ended, then gives the floor
  // program the first turn.
  void Start(HANDLE player, HANDLE floor);
  // A side that has ended takes no more turns: the other stops waiting for it.
  void Ended(TurnSide side);

private:
  HANDLE ready_[2], go_[2], done_[2];
};

// A child's side. Without the parent's variable every call returns at once.
class Turns {
public:
  explicit Turns(TurnSide side);
  ~Turns();
  Turns(const Turns&) = delete;
  Turns& operator=(const Turns&) = delete;
  // Says this side is ready and waits for its first turn.
  void Begin();
  // Hands the turn to the other side and waits for it to come back.
  void Pass();
  // Hands the turn over for good.
  void Finish();

private:
  void WaitForTurn();
  HANDLE ready_ = nullptr, go_ = nullptr, otherGo_ = nullptr, done_ = nullptr, otherDone_ = nullptr;
  bool finished_ = false;
};
