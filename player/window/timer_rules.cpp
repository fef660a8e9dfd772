#include "timer_rules.h"

std::string NextMarqueeText(const std::string& source, int32_t length, int32_t& pos) {
  pos = pos >= length ? 1 : pos + 1;
  // A position outside the source (only when length and source disagree) shows it unrotated.
  if (pos < 1 || static_cast<size_t>(pos) > source.size()) return source;
  const size_t start = static_cast<size_t>(pos) - 1;
  return source.substr(start) + source.substr(0, start);
}

bool AwaitedProgramEnded(uint32_t pollResult) {
  const uint32_t timeOut = 258;  // WAIT_TIMEOUT: still running
  return pollResult != timeOut;
}
