// Region strings of the package module: the loader keeps the menu's in entry 1.
#pragma once
#include <array>
#include <string>

constexpr int MaxRegionStrings = 100;
extern std::array<std::string, MaxRegionStrings + 1> RegionStrings;  // [1..100]
