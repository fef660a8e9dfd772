// Picture benchmark: the time of reading every picture record of a heavy menu (an 800 x 600
// background and 100 buttons with states 0 to 2 and frames 0 to 8 of 96 x 48) against the
// time zlib alone takes to inflate the same blocks, both measured in this run. Two kinds of
// picture: photo-like (gradients with noise) and flat artwork (areas of one colour), which
// inflates much faster.
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "MenuDescription.h"
#include "mdlfilebin.h"
#include "measure.h"
#include "menu_writer.h"

using namespace pkgw;
namespace fs = std::filesystem;

namespace {

constexpr int kRounds = 7;

struct Random {
  uint32_t state;
  uint32_t Next() { return state = state * 1664525u + 1013904223u; }
};

uint32_t Bgr(int blue, int green, int red) {
  auto clamp = [](int v) { return static_cast<uint32_t>(std::min(255, std::max(0, v))); };
  return clamp(blue) | clamp(green) << 8 | clamp(red) << 16;
}

// A gradient in the picture's own colours with a little noise, as photographs and rendered
// buttons have.
Pixels PhotoLike(int32_t width, int32_t height, uint32_t seed) {
  Random random{seed};
  const int base = static_cast<int>(random.Next() >> 24);
  Pixels p{width, height, {}};
  p.words.reserve(static_cast<size_t>(width) * height);
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) {
      const int noise = static_cast<int>(random.Next() >> 29) - 4;
      p.words.push_back(Bgr(base + x * 128 / width + noise, 64 + y * 160 / height + noise, 255 - base + noise));
    }
  return p;
}

// Flat artwork: a background colour, a framed panel and a few bars of text colour.
Pixels FlatArtwork(int32_t width, int32_t height, uint32_t seed) {
  Random random{seed};
  const uint32_t background = random.Next() & 0xFFFFFF, panel = random.Next() & 0xFFFFFF, ink = 0x101010;
  Pixels p{width, height, {}};
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) {
      const bool inPanel = x > width / 8 && x < width * 7 / 8 && y > height / 6 && y < height * 5 / 6;
      const bool inText = inPanel && (y / 3) % 3 == 0 && (x / 5) % 4 != 3 && y > height / 3 && y < height * 2 / 3;
      p.words.push_back(inText ? ink : inPanel ? panel : background);
    }
  return p;
}

Menu HeavyMenu(Pixels (*make)(int32_t, int32_t, uint32_t)) {
  Menu menu;
  menu.title = "Heavy";
  menu.buttons.resize(100);
  menu.pictures.push_back(Picture(0, 0, 0, make(800, 600, 1)));
  for (int button = 1; button <= 100; ++button)
    for (int state = 0; state <= 2; ++state)
      for (int frame = 0; frame <= 8; ++frame)
        menu.pictures.push_back(Picture(static_cast<uint8_t>(button), static_cast<uint8_t>(state), frame,
                                        make(96, 48, static_cast<uint32_t>(button * 100 + state * 10 + frame))));
  return menu;
}

struct Block {
  const uint8_t* stream;
  uLong length;
  uLongf size;
};

// The zlib streams of the written records: after tag, place, W, H, C and U.
std::vector<Block> BlocksOf(const MenuStream& written) {
  std::vector<Block> blocks;
  for (size_t start : written.pictures) {
    const uint8_t* record = written.bytes.data() + start;
    auto word = [&](size_t at) {
      return static_cast<uint32_t>(record[at]) | record[at + 1] << 8 | record[at + 2] << 16 |
             static_cast<uint32_t>(record[at + 3]) << 24;
    };
    blocks.push_back({record + 24, word(16) - 4, word(20)});
  }
  return blocks;
}

double InflateAlone(const std::vector<Block>& blocks, std::vector<uint8_t>& out) {
  const auto start = std::chrono::steady_clock::now();
  for (const Block& b : blocks) {
    uLongf size = b.size;
    if (uncompress(out.data(), &size, b.stream, b.length) != Z_OK || size != b.size) {
      std::fprintf(stderr, "zlib could not inflate a block\n");
      std::exit(1);
    }
  }
  return Milliseconds(std::chrono::steady_clock::now() - start);
}

// One menu load's picture part: the package opened and positioned, the header and fields read,
// then every picture record into one work bitmap (only this last part is timed).
double ReadPictureRecords(const std::string& folder, const std::string& file, int64_t& pixelsSeen) {
  OpenPackage(file, folder);
  std::string name = "heavy.mnu";
  SeekToEntry(name);
  CheckMenuHeader();
  ReadMenuFields();
  TBitmap work;
  pixelsSeen = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int32_t k = 1; k <= MenuImageCount; ++k) {
    ReadTaggedImage(work);
    pixelsSeen += static_cast<int64_t>(work.Width()) * work.Height();
  }
  const double elapsed = Milliseconds(std::chrono::steady_clock::now() - start);
  ClosePackage();
  if (ErrorFlag) {
    std::fprintf(stderr, "the menu did not read cleanly\n");
    std::exit(1);
  }
  return elapsed;
}

// The ratio of reading the records to zlib alone.
double Run(const char* kind, Pixels (*make)(int32_t, int32_t, uint32_t), const fs::path& folder) {
  const Menu menu = HeavyMenu(make);
  const MenuStream written = WriteMenu(menu);
  const std::string file = std::string("heavy-") + kind + ".exe";
  WriteFileBytes((folder / file).string(), AppendPackage(Bytes(1024, 0), {{"heavy.mnu", written.bytes}}));
  const std::vector<Block> blocks = BlocksOf(written);
  size_t largest = 0, packed = 0, inflated = 0;
  for (const Block& b : blocks) largest = std::max<size_t>(largest, b.size), packed += b.length, inflated += b.size;
  std::vector<uint8_t> out(largest);

  std::string folderName = folder.string();
  folderName += static_cast<char>(fs::path::preferred_separator);
  ProgramFolder = folderName;
  ReadPackageDirectory(file);
  std::vector<double> zlibTimes, readTimes;
  int64_t pixels = 0;
  for (int round = 0; round < kRounds; ++round) {
    zlibTimes.push_back(InflateAlone(blocks, out));
    readTimes.push_back(ReadPictureRecords(folderName, file, pixels));
  }
  const double zlib = Median(zlibTimes), read = Median(readTimes), ratio = read / zlib;
  std::printf("%s pictures: %zu records, %.1f MB of pixels in %.1f MB of zlib streams\n", kind, blocks.size(),
              inflated / 1e6, packed / 1e6);
  std::printf("  zlib inflate alone       %8.1f ms\n", zlib);
  std::printf("  reading picture records  %8.1f ms\n", read);
  std::printf("  ratio                    %8.2f  (median of %d rounds)\n", ratio, kRounds);
  if (pixels * 4 != static_cast<int64_t>(inflated)) std::printf("  pixel count differs from the blocks!\n");
  return ratio;
}

}  // namespace

int main() {
  const fs::path folder = fs::temp_directory_path() / "orvandel-picture-bench";
  fs::create_directories(folder);
  const double photo = Run("photo-like", PhotoLike, folder);
  const double flat = Run("flat", FlatArtwork, folder);
  fs::remove_all(folder);
  std::printf("goal decode-photo: ratio %.2f (at most 1.30)\ngoal decode-flat: ratio %.2f (at most 1.15)\n", photo,
              flat);
  return 0;
}
