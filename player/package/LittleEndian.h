// Integers as the package and the menu stream store them: lowest byte first.
#pragma once
#include <cstdint>

inline uint32_t LittleUInt32(const uint8_t* b) {
  return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 | static_cast<uint32_t>(b[2]) << 16 |
         static_cast<uint32_t>(b[3]) << 24;
}

inline int32_t LittleInt32(const uint8_t* b) { return static_cast<int32_t>(LittleUInt32(b)); }

inline int16_t LittleInt16(const uint8_t* b) {
  return static_cast<int16_t>(static_cast<uint16_t>(b[0] | b[1] << 8));
}
