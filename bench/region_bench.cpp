// Region benchmark: the window region of long region strings (each entry a "Y" row and one run,
// 13 characters, on a 1000 x 5000 background), made as the player makes it against the plain
// way of one difference per cut, measured in the same run. Both times include reading the
// string. The player's time per cut should stay about the same as the cuts grow.
// region_bench [largest number of cuts for the plain way, default 40000]
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "RegionString.h"
#include "WindowRegion.h"
#include "region_reference.h"

namespace {

std::string Field(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%04d", value);
  return text;
}

std::string RegionText(int cuts) {
  std::mt19937 random(static_cast<unsigned>(cuts));
  auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  std::string text = Field(1000) + Field(5000);
  for (int i = 0; i < cuts; ++i) {
    const int x = between(0, 980);
    text += "Y" + Field(between(1, 5000)) + Field(x) + Field(x + between(1, 20));
  }
  return text;
}

template <typename Make>
double Seconds(Make make, HRGN& region) {
  const auto start = std::chrono::steady_clock::now();
  region = make();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  const int plainLimit = argc > 1 ? std::atoi(argv[1]) : 40000;
  std::printf("%8s %8s %10s %14s %10s %13s %s\n", "cuts", "text KB", "player s", "player us/cut", "plain s",
              "plain/player", "same");
  for (int cuts : {5000, 10000, 20000, 40000, 80000}) {
    const std::string text = RegionText(cuts);
    HRGN player = nullptr, plain = nullptr;
    const double playerTime =
        Seconds([&] { return static_cast<HRGN>(CreateShapeRegion(ParseRegionString(text))); }, player);
    std::printf("%8d %8zu %10.4f %14.2f", cuts, text.size() / 1024, playerTime, playerTime * 1e6 / cuts);
    if (cuts <= plainLimit) {
      const double plainTime = Seconds([&] { return CutRunByRun(ParseRegionString(text)); }, plain);
      std::printf(" %10.3f %13.0f %s", plainTime, plainTime / playerTime, EqualRgn(player, plain) ? "yes" : "NO");
      DeleteObject(plain);
    }
    std::printf("\n");
    std::fflush(stdout);
    DeleteObject(player);
  }
  return 0;
}
