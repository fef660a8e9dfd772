#include "System.h"

uint32_t RandSeed = 0;

std::string CommandLineArgument(const std::string& commandLine, int index) {
  size_t i = 0;
  const size_t n = commandLine.size();
  for (int current = 0;; ++current) {
    while (i < n && static_cast<unsigned char>(commandLine[i]) <= 32) ++i;
    if (i >= n) return std::string();
    std::string argument;
    bool quoted = false;
    while (i < n && (quoted || static_cast<unsigned char>(commandLine[i]) > 32)) {
      if (commandLine[i] == '"') quoted = !quoted;
      else argument += commandLine[i];
      ++i;
    }
    if (current == index) return argument;
  }
}

int32_t Random(int32_t range) {
  RandSeed = RandSeed * 134775813u + 1u;
  if (range <= 0) return 0;
  return static_cast<int32_t>((static_cast<uint64_t>(RandSeed) * static_cast<uint32_t>(range)) >> 32);
}

double RandomFraction() {
  RandSeed = RandSeed * 134775813u + 1u;
  return RandSeed / 4294967296.0;
}
