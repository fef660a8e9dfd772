/*
 * Builds a version resource as a tree of Nodes and writes it out depth first. For each node, Write
 * pads to four bytes, then writes a header of total length, value length and type, then the
 * NUL-ended 16-bit key, pads again, and writes the value and each child. It patches the length
 * last. VersionResource fills in the fixed file info, one string table and an optional Translation
 * block, and SetVersionResource puts the bytes into a program file.
 */
#include "version_resource.h"

#include <windows.h>

#include <cstring>

namespace {
// One node of the resource: its key, its value (text or bytes) and its children.
struct Node {
  std::string Key;
  bool Text = true;
  std::vector<uint8_t> Value;
  uint16_t ValueLength = 0;  // characters for text, bytes otherwise
  std::vector<Node> Children;
};

void PutWord(std::vector<uint8_t>& out, uint16_t word) {
  out.push_back(static_cast<uint8_t>(word));
  out.push_back(static_cast<uint8_t>(word >> 8));
}

void Align(std::vector<uint8_t>& out) {
  while (out.size() % 4) out.push_back(0);
}

// The text as 16-bit characters (ASCII), with its NUL when withNul.
std::vector<uint8_t> Wide(const std::string& text, bool withNul) {
  std::vector<uint8_t> out;
  for (char c : text) PutWord(out, static_cast<uint8_t>(c));
  if (withNul) PutWord(out, 0);
  return out;
}

// The length runs from the header to the end of the last child, excluding padding that the next
// node's Align adds. For example, key "A" with no value gives a 6-byte header, 4 key bytes and 2
// padding bytes, so the length is 12.
void Write(const Node& node, std::vector<uint8_t>& out) {
  Align(out);
  const size_t start = out.size();
  PutWord(out, 0);  // the length, filled in below
  PutWord(out, node.ValueLength);
  PutWord(out, node.Text ? 1 : 0);
  const std::vector<uint8_t> key = Wide(node.Key, true);
  out.insert(out.end(), key.begin(), key.end());
  Align(out);
  out.insert(out.end(), node.Value.begin(), node.Value.end());
  for (const Node& child : node.Children) Write(child, out);
  const size_t length = out.size() - start;
  // The length is stored little-endian, in the same byte order PutWord uses.
  out[start] = static_cast<uint8_t>(length);
  out[start + 1] = static_cast<uint8_t>(length >> 8);
}
}  // namespace

std::vector<uint8_t> VersionResource(const VersionResourceSpec& spec) {
  // The root holds binary data, and its value length is the size of the fixed info in bytes.
  Node root{"VS_VERSION_INFO", false, {}, sizeof(VS_FIXEDFILEINFO), {}};
  VS_FIXEDFILEINFO info{};
  info.dwSignature = 0xFEEF04BD;
  info.dwStrucVersion = 0x00010000;
  // FileVersion {1,2,3,4} gives 0x00010002 here and 0x00030004 in the low half.
  info.dwFileVersionMS = static_cast<DWORD>(spec.FileVersion[0]) << 16 | spec.FileVersion[1];
  info.dwFileVersionLS = static_cast<DWORD>(spec.FileVersion[2]) << 16 | spec.FileVersion[3];
  info.dwProductVersionMS = info.dwFileVersionMS;
  info.dwProductVersionLS = info.dwFileVersionLS;
  info.dwFileOS = VOS_NT_WINDOWS32;
  info.dwFileType = VFT_APP;
  root.Value.resize(sizeof info);
  std::memcpy(root.Value.data(), &info, sizeof info);

  Node table{spec.StringTable, true, {}, 0, {}};
  for (const auto& [key, text] : spec.Strings) {
    Node string{key, true, Wide(text, !spec.StringsWithoutNul), 0, {}};
    // The length counts 16-bit characters, so "abc" with its NUL is 8 bytes and 4 characters.
    string.ValueLength = static_cast<uint16_t>(string.Value.size() / 2);
    table.Children.push_back(string);
  }
  root.Children.push_back(Node{"StringFileInfo", true, {}, 0, {table}});

  if (spec.HasTranslationTable) {
    Node var{"Translation", false, {}, 0, {}};
    for (uint32_t entry : spec.Translations) {
      // The low word goes first, so 0x04E40409 is written as 0x0409 and then 0x04E4; each entry
      // adds 4 bytes.
      PutWord(var.Value, static_cast<uint16_t>(entry));
      PutWord(var.Value, static_cast<uint16_t>(entry >> 16));
    }
    var.ValueLength = static_cast<uint16_t>(var.Value.size());
    root.Children.push_back(Node{"VarFileInfo", true, {}, 0, {var}});
  }

  std::vector<uint8_t> out;
  Write(root, out);
  return out;
}

bool SetVersionResource(const std::string& program, const std::vector<uint8_t>& bytes) {
  // FALSE keeps the file's other resources and replaces only what is updated.
  HANDLE update = BeginUpdateResourceA(program.c_str(), FALSE);
  if (!update) return false;
  const BOOL updated = UpdateResourceA(
      update, MAKEINTRESOURCEA(16), MAKEINTRESOURCEA(1), MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US),
      const_cast<uint8_t*>(bytes.data()), static_cast<DWORD>(bytes.size()));
  // The update is discarded when UpdateResourceA failed, so the result is true only when both
  // calls succeeded.
  return EndUpdateResourceA(update, !updated) && updated;
}
