// Sets a re-entry flag for its scope and clears it however the scope ends.
#pragma once

struct FlagSet {
  explicit FlagSet(bool& flag) : flag(flag) { flag = true; }
  ~FlagSet() { flag = false; }
  FlagSet(const FlagSet&) = delete;
  FlagSet& operator=(const FlagSet&) = delete;
  bool& flag;
};
