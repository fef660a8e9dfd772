// Test-side writer of player packages: tagged values and the package appended to a program file.
// Portable C++ (used by the Windows tests and by the native fuzz-corpus builder).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace pkgw {

using Bytes = std::vector<uint8_t>;

// Appends little-endian values and tagged values (tags 1 to 4) to a byte buffer.
class ByteWriter {
public:
  ByteWriter& U8(uint8_t v);
  ByteWriter& U16(uint16_t v);
  ByteWriter& I32(int32_t v);
  ByteWriter& U32(uint32_t v);
  ByteWriter& Raw(const Bytes& bytes);
  ByteWriter& Raw(const std::string& bytes);
  ByteWriter& TagByte(uint8_t v, uint32_t sizeWord = 1);  // tag 1
  ByteWriter& TagInt(int32_t v, uint32_t sizeWord = 2);   // tag 2
  ByteWriter& TagLong(int32_t v, uint32_t sizeWord = 4);  // tag 3
  ByteWriter& TagText(const std::string& text);           // tag 4 with its length
  ByteWriter& TagTextLength(int32_t length, const std::string& bytes);  // tag 4, any length field
  const Bytes& bytes() const { return bytes_; }
  Bytes& bytes() { return bytes_; }
  size_t size() const { return bytes_.size(); }

private:
  Bytes bytes_;
};

struct PackageEntry {
  std::string name;  // stored space-padded to 256 bytes (truncated beyond)
  Bytes data;
};

// How the package header is written; the defaults are what the design tool writes.
struct PackageOptions {
  std::string magic = "FPAK";
  std::string headerText = "Orvandel package";
  bool corruptHeaderTextTag = false;  // writes tag 9 in place of the text's tag 4
  int countOverride = -1;             // entry count byte written in place of entries.size()
};

// The program bytes followed by the package: header, directory, entry data, one byte 3, trailer.
Bytes AppendPackage(const Bytes& program, const std::vector<PackageEntry>& entries,
                    const PackageOptions& options = {});

// Replaces the 4-byte trailer (the header offset + 1) at the end of a file image.
void SetTrailer(Bytes& file, uint32_t value);

Bytes ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const Bytes& bytes);

}  // namespace pkgw
