// Writes the seed inputs of the fuzz targets, made with the test-side package and menu
// writers: seed_corpus <folder> fills <folder>/<target> for each target.
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz_fields.h"
#include "menu_writer.h"
#include "package_writer.h"

using namespace pkgw;
namespace fs = std::filesystem;

namespace {

void Save(const fs::path& folder, const std::string& name, const Bytes& bytes) {
  WriteFileBytes((folder / name).string(), bytes);
}

const Bytes kProgram = {'M', 'Z', 0x90, 0, 3, 0, 0, 0};

Menu SmallMenu(uint8_t version) {
  Menu menu;
  menu.version = version;
  menu.title = "Main";
  menu.expiryYear = "2010";
  menu.expiryMonth = "6";
  menu.expiryDay = "$F";
  MenuButton button;
  button.action = "setup.exe";
  button.caption = "&Install";
  button.kind = 2;
  menu.buttons = {button, button};
  menu.pictures = {Picture(0, 0, 0, PatternPixels(4, 3)), Picture(1, 1, 2, SolidPixels(2, 2, 0x00FF0000)),
                   PictureFile(2, 0, "pictures\\button.bmp")};
  return menu;
}

void PackageSeeds(const fs::path& folder) {
  const Bytes menu = MenuBytes(SmallMenu(7));
  Save(folder, "one-entry", AppendPackage(kProgram, {{"MAIN.MNU", menu}}));
  Save(folder, "no-entries", AppendPackage(kProgram, {}));
  Save(folder, "three-entries", AppendPackage(kProgram, {{"Main.mnu", menu}, {"sub.mnu  ", menu}, {"main.mnu", {}}}));
  std::vector<PackageEntry> many;
  for (int i = 0; i < 101; ++i) many.push_back({"m" + std::to_string(i) + ".mnu", {static_cast<uint8_t>(i)}});
  Save(folder, "count-101", AppendPackage(kProgram, many));
  PackageOptions overCount;
  overCount.countOverride = 255;
  Save(folder, "count-255-short", AppendPackage(kProgram, {{"main.mnu", menu}}, overCount));
  PackageOptions badMagic;
  badMagic.magic = "FPAX";
  Save(folder, "bad-magic", AppendPackage(kProgram, {{"main.mnu", menu}}, badMagic));
  PackageOptions badTag;
  badTag.corruptHeaderTextTag = true;
  Save(folder, "bad-header-tag", AppendPackage(kProgram, {{"main.mnu", menu}}, badTag));
  std::string nulName = "nul.mnu";
  nulName += std::string(3, '\0');
  Save(folder, "nul-padded-name", AppendPackage(kProgram, {{nulName, menu}}));
  for (uint32_t trailer : {0u, 1u, 0x80000001u}) {
    Bytes file = AppendPackage(kProgram, {{"main.mnu", menu}});
    SetTrailer(file, trailer);
    Save(folder, "trailer-" + std::to_string(trailer), file);
  }
  Bytes atTrailer = AppendPackage(kProgram, {{"main.mnu", menu}});
  SetTrailer(atTrailer, static_cast<uint32_t>(atTrailer.size() - 4 + 1));
  Save(folder, "header-at-trailer", atTrailer);
  Save(folder, "tiny", Bytes{1, 2});
}

// Each malformed pixel block of a version-7 menu, behind one good picture.
std::vector<std::pair<std::string, MenuPicture>> MalformedBlocks() {
  const MenuPicture good = Picture(1, 0, 0, PatternPixels(3, 2));
  std::vector<std::pair<std::string, MenuPicture>> cases;
  auto add = [&](const std::string& name, auto change) {
    MenuPicture p = good;
    change(p);
    cases.emplace_back(name, p);
  };
  add("width-0", [](MenuPicture& p) { p.storedWidth = 0; });
  add("height-negative", [](MenuPicture& p) { p.storedHeight = -2; });
  add("length-3", [](MenuPicture& p) { p.storedLength = 3; });
  add("size-below-pixels", [](MenuPicture& p) { p.storedSize = 20; });
  add("size-above-pixels", [](MenuPicture& p) { p.storedSize = 30; });
  add("size-beyond-stream", [](MenuPicture& p) { p.storedSize = 1000000; });
  add("huge-picture", [](MenuPicture& p) { p.storedWidth = 30000, p.storedHeight = 30000; });
  add("damaged-zlib", [](MenuPicture& p) { p.zlibStream = Bytes{0x78, 0x9C, 0xFF, 0xFF, 0x00, 0x01}; });
  add("short-zlib", [](MenuPicture& p) {
    Bytes half(12, 0);
    uLongf n = 64;
    Bytes packed(n);
    compress2(packed.data(), &n, half.data(), half.size(), 6);
    packed.resize(n);
    p.zlibStream = packed;  // inflates to 12 of the 24 bytes
  });
  add("length-beyond-stream", [](MenuPicture& p) { p.storedLength = 5000; });
  add("wrong-tag", [](MenuPicture& p) { p.tag = 4; });
  return cases;
}

void MenuSeeds(const fs::path& folder) {
  for (uint8_t version : {6, 7, 8, 255}) Save(folder, "menu-v" + std::to_string(version), MenuBytes(SmallMenu(version)));
  Menu kind2 = SmallMenu(7);
  kind2.kind = 2;
  Save(folder, "kind-2", MenuBytes(kind2));
  Menu v5 = SmallMenu(7);
  v5.version = 5;
  Save(folder, "version-5", MenuBytes(v5));
  Menu noButtons = SmallMenu(7);
  noButtons.buttons.clear();
  noButtons.storedPictureCount = -1;
  Save(folder, "no-buttons-count-minus-1", MenuBytes(noButtons));
  Menu many = SmallMenu(7);
  many.storedButtonCount = 255;
  many.storedPictureCount = 32767;
  Save(folder, "counts-beyond-stream", MenuBytes(many));

  Menu rawV6 = SmallMenu(6);
  rawV6.pictures = {Picture(0, 0, 0, PatternPixels(5, 4)), Picture(3, 2, 101, SolidPixels(1, 1, 0x0000FF00))};
  Save(folder, "raw-v6", MenuBytes(rawV6));
  Menu rawWidth0 = rawV6;
  rawWidth0.pictures[1].storedWidth = 0;
  Save(folder, "raw-width-0", MenuBytes(rawWidth0));
  Menu rawTooBig = rawV6;
  rawTooBig.pictures[1].storedWidth = 1000;
  Save(folder, "raw-beyond-stream", MenuBytes(rawTooBig));

  for (const auto& [name, block] : MalformedBlocks()) {
    Menu m = SmallMenu(7);
    m.pictures = {Picture(0, 0, 0, PatternPixels(4, 4)), block, Picture(2, 3, 1, SolidPixels(2, 1, 7))};
    Save(folder, "block-" + name, MenuBytes(m));
  }
  Menu cut = SmallMenu(7);
  Bytes cutBytes = MenuBytes(cut);
  cutBytes.resize(cutBytes.size() - 10);
  Save(folder, "cut-short", cutBytes);

  Menu longText = SmallMenu(7);
  MenuStream s = WriteMenu(longText);
  s.bytes[s.menuValues[0] + 4] = 0x7F;  // the title's length becomes 0x7F000004
  Save(folder, "text-length-beyond-stream", s.bytes);
  MenuStream wrongTag = WriteMenu(SmallMenu(7));
  wrongTag.bytes[wrongTag.menuValues[4]] = 2;  // the description font size as a tag-2 value
  Save(folder, "font-size-tag-2", wrongTag.bytes);
}

void Save(const fs::path& folder, const std::string& name, const std::string& text) {
  Save(folder, name, Bytes(text.begin(), text.end()));
}

void RegionSeeds(const fs::path& folder) {
  Save(folder, "worked-example", std::string("0200" "0150" "0000" "0010" "Y" "0002" "0000" "0008" "0190" "0200"));
  Save(folder, "whole-rectangle", std::string("02000150"));
  Save(folder, "one-character-tail", std::string("020001500"));
  Save(folder, "short-tail", std::string("0200015000120"));
  Save(folder, "rows-out-of-order", std::string("00100010Y00050001000300050009Y000200000010Y000500020006"));
  Save(folder, "run-time-syntax", std::string("$0C8 150+001x00AY-0010x0A0002"));
  Save(folder, "negative-start", std::string("-010-005Y-0020000-003"));
  Save(folder, "reversed-and-outside-runs", std::string("00200010Y000500150003Y000900300025Y00110000000500050005"));
  Save(folder, "no-shape", std::string("NULL"));
  Save(folder, "lower-case-y", std::string("02000150y00020000"));
}

// One input of the action fuzzer: the flags and ShowState bytes, then the NUL-separated texts.
Bytes LaunchInput(uint8_t flags, int8_t showState, const std::vector<std::string>& texts) {
  return JoinFields({flags, static_cast<uint8_t>(showState)}, texts);
}

void LaunchActionSeeds(const fs::path& folder) {
  const std::string disc = "E:\\Disc\\";
  const std::vector<std::string> actions = {
      "%NOPROC%%CD%:\\tools\\go.exe -q", "%NOPROC%", "%NOPROC%%CD%", "%noproc%x.exe", "*", "$", "$One\xB6Two",
      "Sub.MNU", ".mnu", "menus/sub.mnu", "", "%", "\\", "%CD%", "%docs/read me.txt", "\\tools/go.exe", "%docs\\",
      "http://example.com/a/b", "WWW.example.com", "ftp://host/f.pdx", "mailto:a@b.c", "%doc.pdx", "\"quoted.exe\"",
      "%\xC4rger\xFF.exe", std::string(300, 'a') + ".exe"};
  int i = 0;
  for (const std::string& action : actions)
    Save(folder, "action-" + std::to_string(i++), LaunchInput(2, 0, {action, "-x", disc}));
  Save(folder, "missing-found", LaunchInput(0, 1, {"%gone.exe", "%CD%:\\data", disc, "F:\\found\\gone.exe"}));
  Save(folder, "viewer-fails", LaunchInput(3, 0, {"%movie.avi", "", disc}));
  Save(folder, "viewer-moves", LaunchInput(7, -1, {"%movie.avi", "", disc, "", "G:\\m.pdx", "", "C:\\v.exe"}));
  Save(folder, "browser", LaunchInput(2, 2, {"http://x/d.pdx", "", disc, "", "", "C:\\b.exe", "C:\\v.exe"}));
  Save(folder, "marker-cascade", LaunchInput(2, 0, {"%NOPROC%%%CD%D%", "%C%CD%%", "C:\\"}));
}

// One input of the search-rules fuzzer: the start byte, then the NUL-separated texts.
Bytes SearchInput(int8_t start, const std::vector<std::string>& texts) {
  return JoinFields({static_cast<uint8_t>(start)}, texts);
}

void SearchRuleSeeds(const fs::path& folder) {
  Save(folder, "worked-example", SearchInput(-1, {"D:\\Setup\\Docs\\Guide.pdf", "E:\\Menu\\", "Adobe Reader 9.0", "7.0"}));
  Save(folder, "drive-root", SearchInput(5, {"X:\\Guide.pdf", "E:\\", "Photo Reader", "6.10"}));
  Save(folder, "bare-name", SearchInput(0, {"Guide.pdf", "E:\\Menu\\", "Image Viewer Version 2", ""}));
  Save(folder, "network", SearchInput(3, {"\\\\server\\share\\x.txt", "\\\\server\\share\\menu\\", "Some Tool Ver 3.1", "6.0.1"}));
  Save(folder, "runs-and-wildcards", SearchInput(-7, {"D:\\a\\\\b\\*.t?t", ":", "Some Tool Ver", " 7 "}));
  Save(folder, "long", SearchInput(100, {"D:\\" + std::string(300, 'd') + "\\x.pdf", "E:\\", "N/A", "0"}));
  // A button's action is bounded only by the menu stream: a deep one of 60 KB.
  std::string deep = "%";
  for (int i = 0; i < 30000; ++i) deep += "a\\";
  Save(folder, "deep-action", SearchInput(9, {deep + "x.exe", "E:\\Menu\\", "", ""}));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: seed_corpus <folder>\n");
    return 2;
  }
  const fs::path root = argv[1];
  for (const char* target : {"package_directory", "menu_stream", "region_string", "launch_action", "search_rules"}) fs::create_directories(root / target);
  PackageSeeds(root / "package_directory");
  MenuSeeds(root / "menu_stream");
  RegionSeeds(root / "region_string");
  LaunchActionSeeds(root / "launch_action");
  SearchRuleSeeds(root / "search_rules");
  return 0;
}
