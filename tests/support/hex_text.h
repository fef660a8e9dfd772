// Numbers as tests print and compare them: pixel words, colours and style bits in hex.
#pragma once
#include <cstdint>
#include <string>

// The low `digits` hex digits of value (1 to 8), lower case, with leading zeros: Hex(0x00FF0000,
// 6) is "ff0000".
std::string Hex(uint32_t value, int digits);
