// Version resources built by the tests: the block layout of the platform's version information
// (Unicode keys and strings), with the faults a program's resource may have, and a program file
// that carries one.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct VersionResourceSpec {
  uint16_t FileVersion[4] = {1, 0, 0, 0};  // major, minor, release, build
  bool HasTranslationTable = true;
  std::vector<uint32_t> Translations = {0x04E40409};  // language in the low word
  std::string StringTable = "040904E4";               // the key of the one string table
  std::vector<std::pair<std::string, std::string>> Strings;
  bool StringsWithoutNul = false;  // each string's value ends without its NUL
};

// The bytes of a version resource as spec describes it.
std::vector<uint8_t> VersionResource(const VersionResourceSpec& spec);

// Gives the program file the resource as its version resource, in US English: the language
// the resource compiler gives it, so the one it has is replaced. False when that fails.
bool SetVersionResource(const std::string& program, const std::vector<uint8_t>& bytes);
