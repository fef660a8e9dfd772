#include "package_writer.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace pkgw {

ByteWriter& ByteWriter::U8(uint8_t v) { bytes_.push_back(v); return *this; }
ByteWriter& ByteWriter::U16(uint16_t v) { return U8(v & 0xFF).U8(v >> 8); }
ByteWriter& ByteWriter::U32(uint32_t v) { return U16(v & 0xFFFF).U16(v >> 16); }
ByteWriter& ByteWriter::I32(int32_t v) { return U32(static_cast<uint32_t>(v)); }
ByteWriter& ByteWriter::Raw(const Bytes& b) { bytes_.insert(bytes_.end(), b.begin(), b.end()); return *this; }
ByteWriter& ByteWriter::Raw(const std::string& b) { bytes_.insert(bytes_.end(), b.begin(), b.end()); return *this; }
ByteWriter& ByteWriter::TagByte(uint8_t v, uint32_t sizeWord) { return U8(1).U32(sizeWord).U8(v); }
ByteWriter& ByteWriter::TagInt(int32_t v, uint32_t sizeWord) { return U8(2).U32(sizeWord).I32(v); }
ByteWriter& ByteWriter::TagLong(int32_t v, uint32_t sizeWord) { return U8(3).U32(sizeWord).I32(v); }
ByteWriter& ByteWriter::TagText(const std::string& t) {
  return TagTextLength(static_cast<int32_t>(t.size()), t);
}
ByteWriter& ByteWriter::TagTextLength(int32_t length, const std::string& b) { return U8(4).I32(length).Raw(b); }

Bytes AppendPackage(const Bytes& program, const std::vector<PackageEntry>& entries,
                    const PackageOptions& options) {
  ByteWriter w;
  w.Raw(program);
  const uint32_t header = static_cast<uint32_t>(w.size());
  w.Raw(options.magic).U8(2).U8(0).U8(0);
  if (options.corruptHeaderTextTag)
    w.U8(9).I32(static_cast<int32_t>(options.headerText.size())).Raw(options.headerText);
  else
    w.TagText(options.headerText);
  w.TagByte(1);
  w.U8(static_cast<uint8_t>(options.countOverride >= 0 ? options.countOverride : entries.size()));
  size_t offset = w.size() + entries.size() * 260;
  for (const PackageEntry& e : entries) {
    std::string name = e.name.substr(0, 256);
    name.resize(256, ' ');
    w.Raw(name).U32(static_cast<uint32_t>(offset + 1));
    offset += e.data.size();
  }
  for (const PackageEntry& e : entries) w.Raw(e.data);
  w.U8(3).U32(header + 1);
  return w.bytes();
}

void SetTrailer(Bytes& file, uint32_t value) {
  if (file.size() < 4) file.resize(4, 0);
  for (int i = 0; i < 4; ++i) file[file.size() - 4 + i] = static_cast<uint8_t>(value >> (8 * i));
}

Bytes ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + path);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace pkgw
