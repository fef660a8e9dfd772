// The file of pixel blocks that menu_bench writes for the player and the floor program: the
// zlib streams of the heavy menu's picture records in record order, each as its length + 4 (C),
// its inflated size (U) and its bytes.
#pragma once
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

// One zlib stream of the file: where it starts, its length and its inflated size.
struct PixelBlock {
  size_t at;
  uint32_t length, size;
};

// A little-endian word (this machine's order too).
inline uint32_t WordAt(const uint8_t* at) {
  uint32_t value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

inline std::vector<PixelBlock> ParsePixelBlocks(const std::vector<uint8_t>& file) {
  std::vector<PixelBlock> blocks;
  for (size_t at = 0; at + 8 <= file.size();) {
    const PixelBlock block{at + 8, WordAt(&file[at]) - 4, WordAt(&file[at + 4])};
    blocks.push_back(block);
    at = block.at + block.length;
  }
  return blocks;
}

// Inflates one block into out, which holds its inflated size; a block zlib cannot inflate ends
// the benchmark.
inline void InflatePixelBlock(const std::vector<uint8_t>& file, const PixelBlock& block, void* out) {
  uLongf size = block.size;
  if (uncompress(static_cast<Bytef*>(out), &size, &file[block.at], block.length) != Z_OK || size != block.size) {
    std::fprintf(stderr, "zlib could not inflate a block\n");
    std::exit(1);
  }
}
