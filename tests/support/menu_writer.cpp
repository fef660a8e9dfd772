#include "menu_writer.h"

#include <zlib.h>

#include <stdexcept>

namespace pkgw {

namespace {

// Writes tagged values and notes where each one begins.
class ValueWriter {
public:
  ValueWriter(ByteWriter& out, std::vector<size_t>& starts) : out_(out), starts_(starts) {}
  void Int(int32_t v) { Mark().TagInt(v); }
  void Long(int32_t v) { Mark().TagLong(v); }
  void Text(const std::string& t) { Mark().TagText(t); }
  void Colour(const Rgb& c) { Int(c.red), Int(c.green), Int(c.blue); }
  void Font(const MenuFont& f) { Text(f.name), Long(f.size), Int(f.bold), Int(f.italic), Int(f.underline); }

private:
  ByteWriter& Mark() {
    starts_.push_back(out_.size());
    return out_;
  }
  ByteWriter& out_;
  std::vector<size_t>& starts_;
};

void WriteMenuPart(const Menu& m, ValueWriter& v) {
  v.Text(m.title);
  v.Int(m.positionMode);
  v.Text(m.defaultDescription);
  v.Font(m.descriptionFont);
  v.Colour(m.descriptionColor);
  v.Int(m.descriptionLeft), v.Int(m.descriptionTop), v.Int(m.descriptionWidth), v.Int(m.descriptionHeight);
  v.Int(m.descriptionAlignment);
  v.Int(m.clockShown), v.Int(m.dateShown);
  v.Colour(m.clockColor);
  v.Int(m.clockLeft), v.Int(m.clockTop), v.Int(m.dateLeft), v.Int(m.dateTop);
  v.Int(m.initialButton);
  v.Int(m.transparentColorIndex);
  v.Int(m.descriptionPictureLeft), v.Int(m.descriptionPictureTop);
  v.Int(m.animInterval);
  v.Int(m.scrollTitle);
  v.Text(m.regionString);
  v.Font(m.clockFont);
  v.Font(m.dateFont);
  v.Int(m.shadowOffset);
  v.Colour(m.shadowColor);
  if (m.version == 6) return;
  v.Text(m.expiryYear), v.Text(m.expiryMonth), v.Text(m.expiryDay), v.Text(m.expiryMessage);
}

void WriteButtonPart(const MenuButton& b, int version, ValueWriter& v) {
  v.Text(b.action), v.Text(b.parameters), v.Text(b.description);
  v.Int(b.left), v.Int(b.top);
  v.Int(b.minimizeAfter), v.Int(b.closeAfter), v.Int(b.animMode);
  v.Text(b.shortcut);
  v.Int(b.showState), v.Int(b.waitRestore), v.Int(b.kind);
  v.Text(b.caption);
  v.Int(b.width), v.Int(b.height);
  if (version == 6) return;
  v.Text(b.fontName);
  v.Int(b.fontSize), v.Int(b.fontColor), v.Int(b.alignment);
  v.Int(b.bold), v.Int(b.italic), v.Int(b.underline);
  v.Int(b.viewerCheck);
  v.Text(b.viewerName), v.Text(b.viewerVersion);
  v.Int(b.compareMode);
}

Bytes PixelBytes(const Pixels& p) {
  ByteWriter w;
  for (uint32_t word : p.words) w.U32(word);
  return w.bytes();
}

Bytes Compress(const Bytes& data, int level) {
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  Bytes out(size);
  if (compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()), level) != Z_OK)
    throw std::runtime_error("compress2 failed");
  out.resize(size);
  return out;
}

}  // namespace

Pixels SolidPixels(int32_t width, int32_t height, uint32_t word) {
  return Pixels{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, word)};
}

Pixels PatternPixels(int32_t width, int32_t height, uint32_t seed) {
  Pixels p{width, height, {}};
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) p.words.push_back(seed + (static_cast<uint32_t>(y) << 16 | static_cast<uint32_t>(x)));
  return p;
}

MenuPicture Picture(uint8_t button, uint8_t state, int32_t frame, Pixels pixels) {
  MenuPicture picture;
  picture.button = button;
  picture.state = state;
  picture.frame = frame;
  picture.pixels = std::move(pixels);
  return picture;
}

MenuPicture PictureFile(uint8_t button, uint8_t state, const std::string& fileName) {
  MenuPicture picture;
  picture.button = button;
  picture.state = state;
  picture.frame = -1;
  picture.fileName = fileName;
  return picture;
}

Bytes PictureRecordBytes(const MenuPicture& p, int version) {
  ByteWriter w;
  w.U8(p.tag).U8(p.spare).U8(p.button).U8(p.state).I32(p.frame);
  if (p.frame == -1) {
    w.I32(p.fileValue1).I32(p.storedNameLength.value_or(static_cast<int32_t>(p.fileName.size())));
    w.I32(p.fileValue3).Raw(p.fileName);
    return w.bytes();
  }
  w.I32(p.storedWidth.value_or(p.pixels.width)).I32(p.storedHeight.value_or(p.pixels.height));
  const Bytes pixels = PixelBytes(p.pixels);
  const bool raw = p.encoding == BlockEncoding::Raw || (p.encoding == BlockEncoding::ForVersion && version == 6);
  if (raw) return w.Raw(pixels).bytes();
  const Bytes stream = p.zlibStream ? *p.zlibStream : Compress(pixels, p.zlibLevel);
  w.I32(p.storedLength.value_or(static_cast<int32_t>(4 + stream.size())));
  w.U32(p.storedSize.value_or(static_cast<uint32_t>(pixels.size())));
  return w.Raw(stream).bytes();
}

MenuStream WriteMenu(const Menu& menu) {
  MenuStream s;
  ByteWriter w;
  w.Raw(menu.signature.substr(0, 4)).U8(menu.kind).U8(menu.version).U8(menu.spare1).U8(menu.spare2);
  w.U8(menu.storedButtonCount.value_or(static_cast<uint8_t>(menu.buttons.size())));
  w.U16(static_cast<uint16_t>(menu.storedPictureCount.value_or(static_cast<int16_t>(menu.pictures.size()))));

  ValueWriter menuValues(w, s.menuValues);
  WriteMenuPart(menu, menuValues);
  for (const MenuButton& button : menu.buttons) {
    s.buttonValues.emplace_back();
    ValueWriter buttonValues(w, s.buttonValues.back());
    WriteButtonPart(button, menu.version, buttonValues);
  }
  for (const MenuPicture& picture : menu.pictures) {
    s.pictures.push_back(w.size());
    w.Raw(PictureRecordBytes(picture, menu.version));
  }
  s.bytes = std::move(w.bytes());
  return s;
}

Bytes MenuBytes(const Menu& menu) { return WriteMenu(menu).bytes; }

std::vector<PackageEntry> Package(const std::vector<std::pair<std::string, Menu>>& menus) {
  std::vector<PackageEntry> entries;
  for (const auto& [name, menu] : menus) entries.push_back({name, MenuBytes(menu)});
  return entries;
}

Bytes MenuPackageFile(const std::vector<std::pair<std::string, Menu>>& menus) {
  return AppendPackage(Bytes{'M', 'Z', 0x90, 0}, Package(menus));
}

}  // namespace pkgw
