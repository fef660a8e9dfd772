// CHoverButton: the picture and frames that DrawItem chooses for each state, the repaints of
// hover, leave and the pushed state, the end of a hover however the pointer leaves, the
// right-click menu, and its run-time class.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "HoverButton.h"
#include "colour_near.h"
#include "picture_files.h"
#include "temp_folder.h"

namespace {

// Opens the button's protected state to the tests and counts its paints.
class ProbeButton : public CHoverButton {
 public:
  using CHoverButton::m_bHover;
  using CHoverButton::m_bitmap;
  using CHoverButton::m_bitmapDisabled;
  using CHoverButton::m_bitmapFocus;
  using CHoverButton::m_bitmapHover;
  using CHoverButton::m_bitmapPushed;
  using CHoverButton::m_bitmapSel;
  using CHoverButton::m_bPushed;
  using CHoverButton::m_bStretch;
  using CHoverButton::m_nMenuId;

  // Counts every paint before handing it to the base class, so a test can tell how many repaints
  // an action caused by reading paints.
  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override {
    ++paints;
    CHoverButton::DrawItem(lpDrawItemStruct);
  }
  // Reset to 0 by ButtonWindow::SetUp after the first paints, so a test counts only the repaints
  // that it causes.
  int paints = 0;
};

// A 32-bit DIB section: left columns in one colour, the rest in another.
HBITMAP MakeBitmap(int width, int height, COLORREF colour, int leftColumns = 0,
                   COLORREF leftColour = 0) {
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = width;
  // A negative height makes the DIB top-down, so row y of pixels is the y-th row from the top and
  // pixels[y * width + x] matches GetPixel(x, y).
  bi.bmiHeader.biHeight = -height;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  auto* pixels = static_cast<DWORD*>(bits);
  // A 32-bit DIB pixel is laid out 0x00RRGGBB, the reverse of a COLORREF's 0x00BBGGRR: RGB(10, 20,
  // 200) becomes 0x000A14C8.
  auto word = [](COLORREF c) -> DWORD {
    return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
  };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // With the default leftColumns of 0, no column takes leftColour and the whole picture is
      // colour.
      pixels[y * width + x] = word(x < leftColumns ? leftColour : colour);
    }
  }
  return bitmap;
}

// A memory device context over a 32-bit DIB, filled with a sentinel colour.
class Canvas {
 public:
  // No picture or frame colour in these tests equals this value, so a pixel that still holds it
  // was never drawn on.
  static constexpr COLORREF kSentinel = RGB(1, 2, 3);
  Canvas(int width, int height) : dc_(CreateCompatibleDC(nullptr)) {
    bitmap_ = MakeBitmap(width, height, kSentinel);
    // The previous object is kept so that the destructor can select it back before the bitmap is
    // deleted; a bitmap still selected into a DC should not be deleted.
    old_ = SelectObject(dc_, bitmap_);
  }
  ~Canvas() {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  HDC dc() const { return dc_; }
  // GetPixel gives a COLORREF, so the result compares directly with the RGB constants below.
  COLORREF At(int x, int y) const { return GetPixel(dc_, x, y); }

 private:
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ old_;
};

// Draws the button into rect of a canvas with the item state given.
void Draw(ProbeButton& button, const Canvas& canvas, RECT rect, UINT itemState) {
  // Fills in only the fields that a full owner-draw paint of a button uses and calls DrawItem
  // directly, with no window or WM_DRAWITEM message.
  DRAWITEMSTRUCT dis{};
  dis.CtlType = ODT_BUTTON;
  dis.itemAction = ODA_DRAWENTIRE;
  dis.itemState = itemState;
  dis.hDC = canvas.dc();
  dis.rcItem = rect;
  button.DrawItem(&dis);
}

// kBlack, kOrange and kRed are never given to MakeBitmap; the cases expect the button to paint
// them itself when a picture is missing.
constexpr COLORREF kNormal = RGB(10, 20, 200), kSel = RGB(10, 200, 20),
                   kFocus = RGB(200, 200, 20), kDisabled = RGB(120, 120, 120),
                   kHover = RGB(20, 200, 200), kPushed = RGB(200, 20, 200),
                   kBlack = RGB(0, 0, 0), kOrange = RGB(255, 128, 0), kRed = RGB(255, 0, 0);

// One bit per picture slot; Case::pictures ORs together the slots that get a picture.
enum Pictures { N = 1, S = 2, F = 4, D = 8, H = 16, P = 32 };

TEST(HoverButtonDrawItem, ChoosesThePictureAndFramesOfEachState) {
  struct Case {
    const char* what;
    int pictures;
    UINT state;
    int hover, pushed;
    COLORREF inside, border;
  };
  // Read from the table: the pushed picture wins over the selected one, and the hover picture wins
  // over the pushed one unless the item is selected or disabled. A frame is added where the needed
  // picture is missing: red when pushed, otherwise orange when hovered. For example, "pushed
  // picture with orange frame" has hover and pushed set but no hover picture, so the inside shows
  // kPushed and the frame is orange.
  const Case cases[] = {
      {"no normal picture: black, no frame", S | H | P, ODS_SELECTED, 1, 1, kBlack, kBlack},
      {"no pictures at all", 0, 0, 0, 0, kBlack, kBlack},
      {"normal", N, 0, 0, 0, kNormal, kNormal},
      {"focused without focus picture", N, ODS_FOCUS, 0, 0, kNormal, kNormal},
      {"selected", N | S | F, ODS_SELECTED | ODS_FOCUS, 0, 0, kSel, kSel},
      {"focused when no selected picture", N | F, ODS_SELECTED | ODS_FOCUS, 0, 0, kFocus, kFocus},
      {"disabled", N | D, ODS_DISABLED, 0, 0, kDisabled, kDisabled},
      {"focus before disabled", N | F | D, ODS_FOCUS | ODS_DISABLED, 0, 0, kFocus, kFocus},
      {"pushed over selected", N | S | P, ODS_SELECTED, 0, 1, kPushed, kPushed},
      {"pushed", N | P, 0, 0, 1, kPushed, kPushed},
      {"hover", N | H, 0, 1, 0, kHover, kHover},
      {"hover over pushed", N | H | P, 0, 1, 1, kHover, kHover},
      {"hover while focused", N | H | F, ODS_FOCUS, 1, 0, kHover, kHover},
      {"no hover while selected", N | H, ODS_SELECTED, 1, 0, kNormal, kNormal},
      {"no hover while disabled", N | H | D, ODS_DISABLED, 1, 0, kDisabled, kDisabled},
      {"pushed while selected and hovered", N | H | P, ODS_SELECTED, 1, 1, kPushed, kPushed},
      {"hover without hover picture: orange frame", N, 0, 1, 0, kNormal, kOrange},
      {"orange frame whatever the state", N | S, ODS_SELECTED, 1, 0, kSel, kOrange},
      {"pushed without pushed picture: red frame", N, 0, 0, 1, kNormal, kRed},
      {"red over orange", N, 0, 1, 1, kNormal, kRed},
      {"hover picture with red frame", N | H, 0, 1, 1, kHover, kRed},
      {"pushed picture with orange frame", N | P, 0, 1, 1, kPushed, kOrange},
  };
  // The probes follow from this rect: (25, 14) is the centre, (5, 14) the first column, (25, 23)
  // the last row because bottom 24 is exclusive, (6, 14) the column inside the frame, and (4, 14)
  // and (45, 14) lie just outside, because right 45 is exclusive.
  const RECT rect = {5, 4, 45, 24};   // 40 x 20 inside a 50 x 30 canvas
  for (const Case& c : cases) {
    // A fresh button and canvas for each case, so no picture, flag or pixel carries over from the
    // previous case.
    ProbeButton button;
    const std::pair<int, CBitmap*> slots[] = {
        {N, &button.m_bitmap},       {S, &button.m_bitmapSel},   {F, &button.m_bitmapFocus},
        {D, &button.m_bitmapDisabled}, {H, &button.m_bitmapHover}, {P, &button.m_bitmapPushed}};
    // In the same order as slots, so index i pairs each flag with its own colour.
    const COLORREF colours[] = {kNormal, kSel, kFocus, kDisabled, kHover, kPushed};
    for (int i = 0; i < 6; ++i) {
      // Each picture is 40 x 20, the size of the item, so drawing it one to one or stretched gives
      // the same pixels.
      if (c.pictures & slots[i].first) slots[i].second->Attach(MakeBitmap(40, 20, colours[i]));
    }
    button.m_bHover = c.hover;
    button.m_bPushed = c.pushed;
    Canvas canvas(50, 30);
    Draw(button, canvas, rect, c.state);
    EXPECT_EQ(canvas.At(25, 14), c.inside) << c.what << ": inside";
    EXPECT_EQ(canvas.At(5, 14), c.border) << c.what << ": left border";
    EXPECT_EQ(canvas.At(25, 23), c.border) << c.what << ": bottom border";
    EXPECT_EQ(canvas.At(6, 14), c.inside) << c.what << ": the frame is one unit wide";
    EXPECT_EQ(canvas.At(4, 14), Canvas::kSentinel) << c.what << ": left of the item";
    EXPECT_EQ(canvas.At(45, 14), Canvas::kSentinel) << c.what << ": right of the item";
  }
}

TEST(HoverButtonDrawItem, DrawsOneToOneFromTheTopLeftOrStretched) {
  // A 60 x 10 picture, its first 10 columns in another colour, on a 40 x 20 item.
  ProbeButton button;
  // Drawn one to one, only the left 40 of the 60 columns and the top 10 of the 20 rows are
  // covered.
  button.m_bitmap.Attach(MakeBitmap(60, 10, kNormal, 10, kSel));
  Canvas plain(40, 20);
  Draw(button, plain, {0, 0, 40, 20}, 0);
  EXPECT_EQ(plain.At(5, 5), kSel);
  EXPECT_EQ(plain.At(30, 5), kNormal);
  // Only the stretched path is expected to switch the DC to HALFTONE.
  EXPECT_NE(GetStretchBltMode(plain.dc()), HALFTONE);

  button.m_bStretch = 1;
  Canvas stretched(40, 20);
  Draw(button, stretched, {0, 0, 40, 20}, 0);
  // The 10 of 60 columns become the first 6 or 7 of 40, on every row.
  EXPECT_TRUE(ColourNear(stretched.At(2, 2), kSel, 16)) << std::hex << stretched.At(2, 2);
  EXPECT_TRUE(ColourNear(stretched.At(2, 18), kSel, 16)) << std::hex << stretched.At(2, 18);
  EXPECT_TRUE(ColourNear(stretched.At(20, 10), kNormal, 16)) << std::hex << stretched.At(20, 10);
  EXPECT_TRUE(ColourNear(stretched.At(39, 19), kNormal, 16)) << std::hex << stretched.At(39, 19);
  EXPECT_EQ(GetStretchBltMode(stretched.dc()), HALFTONE);
}

TEST(HoverButtonPictures, LoadsBitmapFilesAndLeavesOthersEmpty) {
  TempFolder folder;
  const std::wstring dir = Widen(folder.Path());
  // The two files differ in size, so the width tells which one the button holds after a reload.
  WriteSolidBmp(dir + L"a.bmp", 30, 12, RGB(200, 100, 0));
  WriteSolidBmp(dir + L"b.bmp", 16, 8, RGB(0, 100, 200));
  // A 12-byte text file named as a bitmap, for the failed-load case.
  HANDLE text = CreateFileW((dir + L"text.bmp").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            0, nullptr);
  DWORD written = 0;
  WriteFile(text, "not a bitmap", 12, &written, nullptr);
  CloseHandle(text);

  ProbeButton button;
  BITMAP bm;
  button.LoadNormalBitmap((dir + L"a.bmp").c_str());
  ASSERT_TRUE(button.m_bitmap.GetBitmap(&bm));
  EXPECT_EQ(bm.bmWidth, 30);
  EXPECT_EQ(bm.bmHeight, 12);
  button.LoadNormalBitmap((dir + L"b.bmp").c_str());   // replaces a.bmp
  ASSERT_TRUE(button.m_bitmap.GetBitmap(&bm));
  EXPECT_EQ(bm.bmWidth, 16);
  button.LoadHoverBitmap((dir + L"a.bmp").c_str());
  EXPECT_NE(button.m_bitmapHover.GetSafeHandle(), nullptr);

  // Loading a file that is not a bitmap empties the slot, dropping b.bmp, rather than keeping the
  // old picture.
  button.LoadNormalBitmap((dir + L"text.bmp").c_str());
  EXPECT_EQ(button.m_bitmap.GetSafeHandle(), nullptr);
  // A missing file likewise leaves the hover slot empty, even though a.bmp was loaded into it
  // before.
  button.LoadHoverBitmap((dir + L"missing.bmp").c_str());
  EXPECT_EQ(button.m_bitmapHover.GetSafeHandle(), nullptr);
}

// Dispatches this thread's messages until done() or ms milliseconds have passed.
template <class Done>
bool PumpUntil(Done done, DWORD ms) {
  // GetTickCount() - start is unsigned, so the elapsed time stays right when the tick count wraps.
  const DWORD start = GetTickCount();
  for (;;) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    if (done()) return true;
    if (GetTickCount() - start >= ms) return false;
    Sleep(5);
  }
}

// done() is never true, so this always pumps for the full ms.
void Pump(DWORD ms) { PumpUntil([] { return false; }, ms); }

// A top-level window with an owner-drawn button in it, both bound to objects; the button has
// its normal and hover pictures.
class ButtonWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // Topmost, visible and placed at 300, 300 on the screen, so that SetCursorPos can put the
    // pointer over it and Shown can read its pixels from the screen.
    HWND parent = CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"hover test", WS_POPUP | WS_VISIBLE,
                                  300, 300, 200, 100, nullptr, nullptr, nullptr, nullptr);
    // Both windows are bound to CWnd objects, so the parent's WM_DRAWITEM can be reflected to
    // button_.DrawItem and counted.
    ASSERT_TRUE(parent_.SubclassWindow(parent));
    HWND hwnd = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 20, 20,
                                80, 30, parent, reinterpret_cast<HMENU>(1000), nullptr, nullptr);
    ASSERT_TRUE(button_.SubclassWindow(hwnd));
    // Both pictures are 80 x 30, the size of the button, so any client point shows the picture's
    // colour. There is no pushed picture, so SetPushed shows a red frame.
    button_.m_bitmap.Attach(MakeBitmap(80, 30, kNormal));
    button_.m_bitmapHover.Attach(MakeBitmap(80, 30, kHover));
    // Screen point (0, 0) is outside the window at 300, 300, so each test starts with no hover.
    SetCursorPos(0, 0);
    // Lets the first paints of both windows happen before the counter is cleared.
    Pump(200);
    button_.paints = 0;
  }
  void TearDown() override {
    // Destroying the parent also destroys the child button.
    if (parent_.m_hWnd) DestroyWindow(parent_.m_hWnd);
  }

  // The colour that the button shows on screen at (x, y) of its client area.
  COLORREF Shown(int x, int y) {
    // Reads what is on screen, which is why the window is kept topmost and visible.
    HDC dc = GetDC(button_.m_hWnd);
    const COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(button_.m_hWnd, dc);
    return c;
  }

  CWnd parent_;
  ProbeButton button_;
};

TEST_F(ButtonWindow, PointerEnteringAndLeavingRepaintsOnceEach) {
  RECT r;
  GetWindowRect(button_.m_hWnd, &r);
  // 10, 10 from the button's top-left corner on screen, inside its 80 x 30 area.
  SetCursorPos(r.left + 10, r.top + 10);
  ASSERT_TRUE(PumpUntil([&] { return button_.m_bHover != 0; }, 10000)) << "no hover";
  EXPECT_EQ(button_.paints, 1);
  // (40, 15) is the centre of the 80 x 30 button.
  EXPECT_EQ(Shown(40, 15), kHover);

  // Further moves over the button change nothing.
  SetCursorPos(r.left + 30, r.top + 12);
  Pump(150);
  // A move sent straight to the button while it is already hovered must neither repaint it nor
  // change the flag.
  SendMessageW(button_.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(50, 20));
  EXPECT_EQ(button_.paints, 1);
  EXPECT_EQ(button_.m_bHover, 1);

  SetCursorPos(r.left - 50, r.top - 50);
  ASSERT_TRUE(PumpUntil([&] { return button_.m_bHover == 0; }, 10000)) << "no leave";
  // One paint for the enter and one for the leave.
  EXPECT_EQ(button_.paints, 2);
  EXPECT_EQ(Shown(40, 15), kNormal);
}

// The hover ends however the pointer leaves the button: also during a press, whose capture
// sends the button every move, and when the capture goes with the pointer elsewhere.
TEST_F(ButtonWindow, HoverLastsOnlyWhileThePointerIsOverTheButton) {
  RECT r;
  GetWindowRect(button_.m_hWnd, &r);
  // background lies 10 above and to the left of the button, still over the parent, since the
  // button sits at 20, 20 in it. offTheWindow lies 100 away, outside the whole window.
  const POINT inside = {r.left + 10, r.top + 10}, elsewhereInside = {r.left + 40, r.top + 20},
              background = {r.left - 10, r.top - 10}, offTheWindow = {r.left - 100, r.top - 100};
  auto moveTo = [](POINT p) { SetCursorPos(p.x, p.y); };
  auto hovered = [&] { return button_.m_bHover != 0; };
  auto left = [&] { return button_.m_bHover == 0; };
  // A system that answers a request for a pointer already gone with a leave at once, instead
  // of arming nothing, repaints more often: those repaints are not counted.
  constexpr int kPaintsNotCounted = -1;
  struct Case {
    const char* what;
    std::function<void()> steps;
    int hover;
    COLORREF shown;
    int paints;
  };
  const Case cases[] = {
      {"a press dragged over the background and off the window, released there",
       [&] {
         // With the capture, the button gets every move even off its area; the hover must still
         // end once the pointer is over the background.
         SetCapture(button_.m_hWnd);
         moveTo(background);
         PumpUntil(left, 10000);
         moveTo(offTheWindow);
         Pump(100);
         ReleaseCapture();
         // Pumps for 600 ms back over the background after the release, to show that no late hover
         // returns.
         moveTo(background);
         Pump(600);
       },
       0, kNormal, 1},
      {"the capture goes with the pointer off the button",
       [&] {
         // The capture is taken and released with no pumping in between, so the button may never
         // see a move outside itself.
         SetCapture(button_.m_hWnd);
         moveTo(offTheWindow);
         ReleaseCapture();
       },
       0, kNormal, 1},
      {"a press released over the button",
       [&] {
         // A press that stays over the button keeps the hover and causes no repaint.
         SetCapture(button_.m_hWnd);
         moveTo(elsewhereInside);
         Pump(100);
         ReleaseCapture();
         Pump(100);
       },
       1, kHover, 0},
      {"a move over the button that the pointer has left behind",
       [&] {
         moveTo(offTheWindow);
         PumpUntil(left, 10000);
         // A move sent with client coordinates inside the button while the pointer is really off
         // the window must not leave the hover on.
         SendMessageW(button_.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
         PumpUntil(left, 10000);
       },
       0, kNormal, kPaintsNotCounted},
      {"leave tracking lost, then a move over the button and away",
       [&] {
         // Drops the button's leave tracking, so the later leave has to be noticed through the
         // move over the button that comes before it.
         TRACKMOUSEEVENT cancel{sizeof cancel, TME_CANCEL | TME_LEAVE, button_.m_hWnd, 0};
         TrackMouseEvent(&cancel);
         moveTo(elsewhereInside);
         Pump(100);
         moveTo(offTheWindow);
         PumpUntil(left, 10000);
       },
       0, kNormal, 1},
  };
  for (const Case& c : cases) {
    // Each case starts outside with no tracking, whatever the case before left behind.
    moveTo(offTheWindow);
    Pump(100);
    // Cancels any leave tracking that the previous case armed and clears the flag, so each entry
    // starts from the same state.
    TRACKMOUSEEVENT cancel{sizeof cancel, TME_CANCEL | TME_LEAVE, button_.m_hWnd, 0};
    TrackMouseEvent(&cancel);
    button_.m_bHover = 0;
    moveTo(inside);
    ASSERT_TRUE(PumpUntil(hovered, 10000)) << c.what << ": no hover before the case";
    // Zeroed after the entry's own repaint, so only the case's repaints are counted.
    button_.paints = 0;
    c.steps();
    EXPECT_EQ(button_.m_bHover, c.hover) << c.what;
    EXPECT_EQ(Shown(40, 15), c.shown) << c.what << ": " << std::hex << Shown(40, 15);
    if (c.paints != kPaintsNotCounted) {
      EXPECT_EQ(button_.paints, c.paints) << c.what;
    }
  }
  // Back over the button after all of them, the hover shows again.
  moveTo(inside);
  EXPECT_TRUE(PumpUntil(hovered, 10000));
  EXPECT_EQ(Shown(40, 15), kHover);
}

TEST_F(ButtonWindow, SetPushedRepaintsOnlyOnAChange) {
  EXPECT_FALSE(button_.GetPushed());
  button_.SetPushed(TRUE);
  EXPECT_TRUE(button_.GetPushed());
  EXPECT_EQ(button_.paints, 1);
  // Column 0 is the frame. The fixture has no pushed picture, so the frame is red.
  EXPECT_EQ(Shown(0, 15), kRed) << "no pushed picture: red frame";
  // Setting the same value again causes no repaint.
  button_.SetPushed(TRUE);
  EXPECT_EQ(button_.paints, 1);
  button_.SetPushed(FALSE);
  EXPECT_EQ(button_.paints, 2);

  // While hidden, the state still changes but no paint is made.
  ShowWindow(button_.m_hWnd, SW_HIDE);
  button_.SetPushed(TRUE);
  EXPECT_TRUE(button_.GetPushed());
  EXPECT_EQ(button_.paints, 2) << "a hidden button is not repainted";
}

TEST_F(ButtonWindow, RightClickPostsAndShowsOnlyAMenuThatExists) {
  struct Case {
    int menuId;
    bool posts;
  };
  // Menu 300 is in the test program's resources; only the low 16 bits of the id count.
  const Case cases[] = {{0, false}, {299, false}, {300, true}, {0x10000 | 300, true}};
  for (const Case& c : cases) {
    button_.m_nMenuId = c.menuId;
    // The point (340, 330) on the screen lies inside the button, which occupies 320 to 400 by 320
    // to 350.
    SendMessageW(button_.m_hWnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(button_.m_hWnd),
                 MAKELPARAM(340, 330));
    MSG msg;
    // PM_REMOVE takes the message off the queue, so a post from one case cannot be seen by the
    // next.
    const bool posted =
        PeekMessageW(&msg, parent_.m_hWnd, WM_USER + 40, WM_USER + 40, PM_REMOVE) != 0;
    EXPECT_EQ(posted, c.posts) << "menu id " << c.menuId;
    if (posted) {
      EXPECT_EQ(msg.wParam, 0u);
      EXPECT_EQ(msg.lParam, reinterpret_cast<LPARAM>(static_cast<CHoverButton*>(&button_)));
    }
  }
}

TEST(HoverButtonClass, RunTimeClassNamesItsBase) {
  const CRuntimeClass* rc = RUNTIME_CLASS(CHoverButton);
  EXPECT_STREQ(rc->m_lpszClassName, "CHoverButton");
  // A schema of 0xFFFF and no creation function are what IMPLEMENT_DYNAMIC, not
  // IMPLEMENT_DYNCREATE or IMPLEMENT_SERIAL, records.
  EXPECT_EQ(rc->m_wSchema, 0xFFFFu);
  EXPECT_EQ(rc->m_pfnCreateObject, nullptr);
  EXPECT_EQ(rc->m_pBaseClass, RUNTIME_CLASS(CBitmapButton));
  CHoverButton button;
  EXPECT_EQ(button.GetRuntimeClass(), rc);
  // IsKindOf follows the chain of base classes, from CBitmapButton up to CWnd; CDialog is not on
  // that chain.
  EXPECT_TRUE(button.IsKindOf(RUNTIME_CLASS(CWnd)));
  EXPECT_FALSE(button.IsKindOf(RUNTIME_CLASS(CDialog)));
}

}  // namespace
