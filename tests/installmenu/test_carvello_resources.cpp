// The resources of Carvello.exe as built: dialog 102, string 129, icon group 128, the manifest
// and the version block, each with its language.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

// Adjacent string literals take the L prefix, so the empty wide literal joined to the macro's
// literal makes the whole path a wide string.
const wchar_t kProgram[] = L"" CARVELLO_EXE;

class CarvelloResources : public ::testing::Test {
 protected:
  // Loads the executable once for the whole suite as a data and image-resource file, so its code
  // is never run; a failed load leaves module_ null and SetUp then stops every test.
  static void SetUpTestSuite() {
    module_ = LoadLibraryExW(kProgram, nullptr,
                             LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  }
  static void TearDownTestSuite() {
    if (module_) FreeLibrary(module_);
  }
  // Each test fails here instead of handing a null module to the resource functions below.
  void SetUp() override { ASSERT_NE(module_, nullptr) << "cannot load Carvello.exe"; }

  // Callback for EnumResourceLanguagesW: list carries the address of the caller's vector, and
  // returning TRUE lets the enumeration go on to the next language.
  static BOOL CALLBACK AddLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR list) {
    reinterpret_cast<std::vector<WORD>*>(list)->push_back(language);
    return TRUE;
  }
  // The languages that hold the resource.
  static std::vector<WORD> Languages(LPCWSTR type, LPCWSTR name) {
    // When the resource is absent nothing is added, so the vector stays empty and any comparison
    // with a one-language list fails.
    std::vector<WORD> list;
    EnumResourceLanguagesW(module_, type, name, &AddLanguage, reinterpret_cast<LONG_PTR>(&list));
    return list;
  }
  // Returns a copy of the resource's bytes, or an empty vector when FindResourceW finds nothing of
  // that name and type.
  static std::vector<BYTE> Data(LPCWSTR type, LPCWSTR name) {
    HRSRC found = FindResourceW(module_, name, type);
    if (!found) return {};
    const BYTE* p = static_cast<const BYTE*>(LockResource(LoadResource(module_, found)));
    return std::vector<BYTE>(p, p + SizeofResource(module_, found));
  }

  static HMODULE module_;
};
HMODULE CarvelloResources::module_ = nullptr;

// Reads a dialog template field by field.
class TemplateReader {
 public:
  // Keeps only a reference, so the vector must outlive the reader.
  explicit TemplateReader(const std::vector<BYTE>& data) : data_(data) {}
  // Past the end it returns 0 but still advances pos_, so a short template turns later fields into
  // zeros instead of reading out of range; with 5 bytes at pos_ 4, 4 + 2 > 5 gives 0 and pos_
  // becomes 6.
  WORD Word() {
    WORD w = 0;
    if (pos_ + 2 <= data_.size()) memcpy(&w, &data_[pos_], 2);
    pos_ += 2;
    return w;
  }
  DWORD Dword() {
    // Little-endian, low word first; the two reads are separate statements because inside one
    // expression the order of the two Word() calls would be unspecified.
    const DWORD low = Word();
    return low | (static_cast<DWORD>(Word()) << 16);
  }
  BYTE Byte() { return pos_ < data_.size() ? data_[pos_++] : 0; }
  std::wstring Text() {
    std::wstring s;
    // Consumes the terminating zero as well; the pos_ check ends the loop once reads have run past
    // the data.
    for (WORD c; (c = Word()) != 0 && pos_ <= data_.size();) s.push_back(static_cast<wchar_t>(c));
    return s;
  }
  // A name or an ordinal: "#n" for an ordinal, "" for none.
  std::wstring NameOrOrdinal() {
    // A first word of 0 means none and 0xFFFF means an ordinal follows, so FFFF 0080 gives "#128";
    // any other value is already the string's first character, so pos_ steps back two bytes before
    // Text() reads it.
    const WORD first = Word();
    if (first == 0) return L"";
    if (first == 0xFFFF) return L"#" + std::to_wstring(Word());
    pos_ -= 2;
    return Text();
  }
  // Rounds pos_ up to a multiple of four, so 42 becomes 44 and 44 stays 44; each item of an
  // extended template starts on such a boundary.
  void AlignDword() { pos_ = (pos_ + 3) & ~size_t{3}; }

 private:
  const std::vector<BYTE>& data_;
  size_t pos_ = 0;
};

TEST_F(CarvelloResources, Dialog102IsTheInstallMenuTemplate) {
  EXPECT_EQ(Languages(RT_DIALOG, MAKEINTRESOURCEW(102)), std::vector<WORD>{0x0411});
  const std::vector<BYTE> data = Data(RT_DIALOG, MAKEINTRESOURCEW(102));
  ASSERT_FALSE(data.empty());
  TemplateReader t(data);
  EXPECT_EQ(t.Word(), 1);        // extended template
  EXPECT_EQ(t.Word(), 0xFFFF);
  EXPECT_EQ(t.Dword(), 0u);      // help id
  EXPECT_EQ(t.Dword(), 0x00040000u) << "WS_EX_APPWINDOW";
  EXPECT_EQ(t.Dword(), 0x90CA00C0u) << "style";
  // The read count bounds the item loop below, so a wrong count is reported both here and there.
  const WORD items = t.Word();
  EXPECT_EQ(items, 4);
  // Coordinates and sizes are in dialog units; x and y are read as signed shorts.
  EXPECT_EQ(static_cast<short>(t.Word()), 0);
  EXPECT_EQ(static_cast<short>(t.Word()), 0);
  EXPECT_EQ(t.Word(), 327);
  EXPECT_EQ(t.Word(), 307);
  EXPECT_EQ(t.NameOrOrdinal(), L"") << "menu";
  EXPECT_EQ(t.NameOrOrdinal(), L"") << "class";
  EXPECT_EQ(t.Text(), L"Install Menu");
  EXPECT_EQ(t.Word(), 9);        // points
  EXPECT_EQ(t.Word(), 400);      // weight
  EXPECT_EQ(t.Byte(), 0);        // italic
  EXPECT_EQ(t.Byte(), 1);        // character set
  EXPECT_EQ(t.Text(), L"MS UI Gothic");

  struct Item {
    DWORD id;
    const wchar_t* text;
    short x, y;
    DWORD style;
  };
  const Item expected[] = {{IDOK, L"OK", 207, 286, 0x40010001},
                           {IDCANCEL, L"Exit", 105, 234, 0x5001000B},
                           {1000, L"Install", 105, 90, 0x5001000B},
                           {1001, L"Manual", 105, 162, 0x5001000B}};
  // Stops at the smaller of the read count and the four expected entries, so a longer template
  // never indexes past expected.
  for (int i = 0; i < items && i < 4; ++i) {
    const Item& e = expected[i];
    t.AlignDword();
    EXPECT_EQ(t.Dword(), 0u) << "help id of " << e.id;
    EXPECT_EQ(t.Dword(), 0u) << "extended style of " << e.id;
    EXPECT_EQ(t.Dword(), e.style) << "style of " << e.id;
    EXPECT_EQ(static_cast<short>(t.Word()), e.x) << e.id;
    EXPECT_EQ(static_cast<short>(t.Word()), e.y) << e.id;
    EXPECT_EQ(t.Word(), 50) << e.id;
    EXPECT_EQ(t.Word(), 14) << e.id;
    EXPECT_EQ(t.Dword(), e.id);
    EXPECT_EQ(t.NameOrOrdinal(), L"#128") << "the button class, for " << e.id;
    EXPECT_EQ(t.NameOrOrdinal(), e.text);
    // This word is the size of the item's creation data; 0 means the next item follows after
    // alignment.
    EXPECT_EQ(t.Word(), 0) << "no creation data for " << e.id;
  }
}

TEST_F(CarvelloResources, String129NamesTheSetupProgram) {
  // Strings are stored sixteen to a block: 129 is in block 9.
  EXPECT_EQ(Languages(RT_STRING, MAKEINTRESOURCEW(129 / 16 + 1)), std::vector<WORD>{0x0404});
  wchar_t text[64] = {};
  // LoadStringW returns the length without the terminator: "Lensora Setup.exe" has 17 characters.
  EXPECT_EQ(LoadStringW(module_, 129, text, 64), 17);
  EXPECT_STREQ(text, L"Lensora Setup.exe");
}

TEST_F(CarvelloResources, IconGroup128HoldsTwelveUncompressedImages) {
  EXPECT_EQ(Languages(RT_GROUP_ICON, MAKEINTRESOURCEW(128)), std::vector<WORD>{0x0404});
  const std::vector<BYTE> group = Data(RT_GROUP_ICON, MAKEINTRESOURCEW(128));
  ASSERT_GE(group.size(), 6u);
  // The group header is three WORDs, reserved, type and count, so the count sits at offset 4; each
  // entry then takes 14 bytes, 6 + 14 * 12 = 174 in all.
  const WORD count = *reinterpret_cast<const WORD*>(&group[4]);
  ASSERT_EQ(count, 12);
  ASSERT_EQ(group.size(), 6u + 14u * count);
  struct Image {
    int size, bits;
  };
  const Image expected[12] = {{48, 4},  {32, 4},  {24, 4},  {16, 4},  {48, 8},  {32, 8},
                              {24, 8},  {16, 8},  {16, 24}, {32, 24}, {48, 24}, {256, 24}};
  for (int i = 0; i < 12; ++i) {
    const BYTE* e = &group[6 + 14 * i];
    // Width and height are single bytes, where 0 stands for 256.
    const int width = e[0] ? e[0] : 256, height = e[1] ? e[1] : 256;
    // Within an entry the bit count is at offset 6 and the RT_ICON resource id at offset 12.
    const WORD bits = *reinterpret_cast<const WORD*>(e + 6);
    const WORD id = *reinterpret_cast<const WORD*>(e + 12);
    EXPECT_EQ(width, expected[i].size) << "image " << i;
    EXPECT_EQ(height, expected[i].size) << "image " << i;
    EXPECT_EQ(bits, expected[i].bits) << "image " << i;
    EXPECT_EQ(Languages(RT_ICON, MAKEINTRESOURCEW(id)), std::vector<WORD>{0x0404}) << i;
    const std::vector<BYTE> image = Data(RT_ICON, MAKEINTRESOURCEW(id));
    ASSERT_GE(image.size(), sizeof(BITMAPINFOHEADER)) << "image " << i;
    const auto* header = reinterpret_cast<const BITMAPINFOHEADER*>(image.data());
    // Each image must begin with a BITMAPINFOHEADER and use BI_RGB, so a compressed image fails
    // here.
    EXPECT_EQ(header->biSize, sizeof(BITMAPINFOHEADER)) << "image " << i << " is a bitmap";
    EXPECT_EQ(header->biWidth, expected[i].size) << "image " << i;
    // An icon bitmap stores the colour and mask images one above the other, so its height is
    // doubled: 96 for a 48-pixel image.
    EXPECT_EQ(header->biHeight, 2 * expected[i].size) << "image " << i;
    EXPECT_EQ(header->biBitCount, expected[i].bits) << "image " << i;
    EXPECT_EQ(header->biCompression, static_cast<DWORD>(BI_RGB)) << "image " << i;
  }
}

TEST_F(CarvelloResources, ManifestAsksForTheInvokersRightsAndCommonControls6) {
  EXPECT_EQ(Languages(RT_MANIFEST, MAKEINTRESOURCEW(1)), std::vector<WORD>{0x0409});
  const std::vector<BYTE> data = Data(RT_MANIFEST, MAKEINTRESOURCEW(1));
  const std::string manifest(data.begin(), data.end());
  // Only the presence of each fragment is checked, not their order; the architecture sought
  // follows this test's own pointer size, x86 for 4 bytes and amd64 otherwise.
  for (const char* part :
       {"level=\"asInvoker\"", "uiAccess=\"false\"", "type=\"win32\"",
        "name=\"Microsoft.Windows.Common-Controls\"", "version=\"6.0.0.0\"",
        sizeof(void*) == 4 ? "processorArchitecture=\"x86\"" : "processorArchitecture=\"amd64\"",
        "publicKeyToken=\"6595b64144ccf1df\"",
        "language=\"*\""}) {
    EXPECT_NE(manifest.find(part), std::string::npos) << part;
  }
}

TEST_F(CarvelloResources, VersionBlockHoldsItsFixedPartAndJapaneseStrings) {
  EXPECT_EQ(Languages(RT_VERSION, MAKEINTRESOURCEW(1)), std::vector<WORD>{0x0411});
  DWORD ignored = 0;
  // The version block is read from the file by path, not through module_.
  const DWORD size = GetFileVersionInfoSizeW(kProgram, &ignored);
  ASSERT_GT(size, 0u);
  std::vector<BYTE> block(size);
  ASSERT_TRUE(GetFileVersionInfoW(kProgram, 0, size, block.data()));
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  // The path "\\" asks VerQueryValueW for the root block, the VS_FIXEDFILEINFO.
  ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
  EXPECT_EQ(fixed->dwFileVersionLS, 0x00000001u);
  EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
  EXPECT_EQ(fixed->dwProductVersionLS, 0x00000001u);
  EXPECT_EQ(fixed->dwFileFlagsMask, 0x3Fu);
  EXPECT_EQ(fixed->dwFileFlags, 0u);
  EXPECT_EQ(fixed->dwFileOS, 4u);
  EXPECT_EQ(fixed->dwFileType, 1u);
  EXPECT_EQ(fixed->dwFileSubtype, 0u);
  // The OR is zero only when both halves of the date are zero.
  EXPECT_EQ(fixed->dwFileDateMS | fixed->dwFileDateLS, 0u);

  WORD* translation = nullptr;
  ASSERT_TRUE(VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation",
                             reinterpret_cast<void**>(&translation), &length));
  // The translation holds pairs of WORDs, language then code page; 4 bytes means exactly one pair.
  ASSERT_EQ(length, 4u);
  EXPECT_EQ(translation[0], 0x0411);
  EXPECT_EQ(translation[1], 932);

  const std::pair<const wchar_t*, const wchar_t*> strings[] = {
      {L"FileVersion", L"3.0.0.2"},        {L"ProductVersion", L"3.1.1.2"},
      {L"InternalName", L"Carvello.exe"},  {L"OriginalFilename", L"Carvello.exe"},
      {L"FileDescription", L"Lensora AutoRun"}, {L"ProductName", L"LensoraAutoRun"}};
  for (const auto& [key, value] : strings) {
    // The string table key is language and code page in hex: 0411 and 03a4, which is 932, matching
    // the pair checked above.
    const std::wstring path = std::wstring(L"\\StringFileInfo\\041103a4\\") + key;
    wchar_t* text = nullptr;
    ASSERT_TRUE(VerQueryValueW(block.data(), path.c_str(), reinterpret_cast<void**>(&text),
                               &length))
        << "no " << std::string(key, key + wcslen(key));
    EXPECT_STREQ(text, value);
  }
}

}  // namespace
