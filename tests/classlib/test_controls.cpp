// Controls on a real form: names, labels' text sizes, stacking and painting, mouse routing,
// push-buttons and the dialog keys, and the locale's date and time texts.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "DateUtils.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "dialog_answerer.h"

namespace {

// The form every test builds on: no border, green where no control paints, and a 200 x 100 client
// area; the constructor ends with the window-creating call, so the tests use Window() at once
// after construction.
class TestForm : public TForm {
public:
  TestForm() : TForm(nullptr) {
    BorderStyle = bsNone;
    // 0x00FF00 reads as green both as a COLORREF and as a 32-bit pixel word, so it equals kGreen
    // whether the form's colour is read from the screen or through PaintedPixel.
    Color = 0x00FF00;  // green: the background where no control paints
    SetClientSize(200, 100);
    CreateWindowAndRunOnCreate("ClasslibControlsTestForm");
  }
  HWND Window() const { return static_cast<HWND>(Handle()); }
};

using FormPtr = TComponentPtr<TestForm>;

// A bitmap of one colour (a pixel word: blue in the low byte).
void FillBitmap(TBitmap& bitmap, int32_t width, int32_t height, uint32_t pixel) {
  // With pf32bit each scan line is one uint32_t per pixel, which is what the loop below writes.
  bitmap.SetPixelFormat(pf32bit);
  bitmap.SetSize(width, height);
  for (int32_t row = 0; row < height; ++row) {
    uint32_t* line = bitmap.ScanLine(row);
    for (int32_t x = 0; x < width; ++x) line[x] = pixel;
  }
}

// Adds a 40 x 30 picture of one pixel word at left, top, with the form as its owner, and returns
// the image.
TImage* SolidImage(TForm& form, int32_t left, int32_t top, uint32_t pixel) {
  auto* image = new TImage(&form);
  image->SetParent(&form);
  // The size is zero first and AutoSize is turned on before the picture is assigned, so the
  // assignment sizes the image to the bitmap: left..left+39 x top..top+29, the ranges the tests'
  // coordinate comments give.
  image->SetBounds(left, top, 0, 0);
  image->SetAutoSize(true);
  TBitmap bitmap;
  FillBitmap(bitmap, 40, 30, pixel);
  image->Picture.Assign(bitmap);
  return image;
}

// What the form paints at a client position, read from a WM_PRINTCLIENT into a memory bitmap.
COLORREF PaintedPixel(TestForm& form, int x, int y) {
  // Reads from a memory bitmap rather than the screen, so it sees what the form paints even on a
  // form that is not shown, as in the stacking test.
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, form.ClientWidth(), form.ClientHeight());
  // The screen DC is needed only to make the compatible DC and bitmap, so it is released before
  // any painting.
  ReleaseDC(nullptr, screen);
  HGDIOBJ old = SelectObject(dc, bitmap);
  // WM_PRINTCLIENT with PRF_CLIENT asks the form to paint its whole client area into the given DC,
  // apart from the window's update region.
  SendMessageA(form.Window(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
  const COLORREF pixel = GetPixel(dc, x, y);
  // The DC's first bitmap goes back in before the new one is deleted, because GDI does not delete
  // a bitmap still selected into a DC.
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return pixel;
}

// Pixel words and COLORREFs order their bytes oppositely: kRedPixel puts 0xFF in the byte a 32-bit
// bitmap keeps red in, while kRed as a COLORREF is 0x0000FF. The pixel words fill bitmaps; the
// COLORREFs compare what GetPixel reads.
const uint32_t kRedPixel = 0xFF0000, kBluePixel = 0x0000FF;
const COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kGreen = RGB(0, 255, 0);

// Names collide regardless of A-Z case within one owner's components only; a refused name is not
// kept.
TEST(ComponentNames, ATakenNameRaisesAmongOneOwnersComponentsOnly) {
  TComponent owner(nullptr), other(nullptr);
  auto* first = new TComponent(&owner);
  first->SetName("LblBtn007");
  auto* second = new TComponent(&owner);
  try {
    // "lblbtn007" differs from the first component's "LblBtn007" only in A-Z case, so the rename
    // raises.
    second->SetName("lblbtn007");
    FAIL() << "a name differing only in case was taken";
  } catch (const EComponentError& error) {
    EXPECT_STREQ(error.what(), "A component named lblbtn007 already exists");
  }
  // After the raise the component still has its earlier, empty name.
  EXPECT_EQ(second->Name(), "");
  // Names that differ in a byte outside A-Z count as distinct, so this name and the next one both
  // stand.
  EXPECT_NO_THROW(second->SetName("LblBtn\xE9"));
  auto* third = new TComponent(&owner);
  EXPECT_NO_THROW(third->SetName("LblBtn\xC9")) << "only A-Z compare without case";
  // Renaming a component to the name it already has raises nothing, so the search for a taken name
  // leaves out the component itself.
  EXPECT_NO_THROW(first->SetName("LblBtn007")) << "a component keeps its own name";
  auto* elsewhere = new TComponent(&other);
  // The check covers only one owner: a component of another owner may take the same name.
  EXPECT_NO_THROW(elsewhere->SetName("LblBtn007"));
  // Unnamed components never collide, and a freed component's name is free again.
  EXPECT_NO_THROW(second->SetName(""));
  EXPECT_NO_THROW(third->SetName(""));
  // Freeing first takes it out of owner, so its name can be taken again.
  TComponent::Free(first);
  EXPECT_NO_THROW(second->SetName("LblBtn007"));
}

// The width and height DrawText gives the text in the font.
SIZE TextSize(TFont& font, const std::string& text, UINT flags) {
  // The font is selected into a memory DC, so DrawText measures in that font's pixels without
  // drawing anywhere.
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, static_cast<HFONT>(font.Handle()));
  RECT area = {0, 0, 0, 0};
  // DT_CALCRECT only grows the zero rectangle to fit the text and draws nothing, so right and
  // bottom become width and height.
  DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &area, flags | DT_CALCRECT);
  // The DC's own font goes back in before the DC is deleted.
  SelectObject(dc, old);
  DeleteDC(dc);
  return {area.right, area.bottom};
}

// An autosized label takes exactly DrawText's size for its caption as shown and keeps its left
// edge; with AutoSize off it keeps the bounds it was given.
TEST(Label, AutoSizeMeasuresTheTextWithoutItsAcceleratorMarks) {
  FormPtr form(new TestForm);
  auto* label = new TLabel(form.get());
  label->SetParent(form.get());
  // Left 200 is the form's right edge at a client width of 200; the label keeps it even though it
  // lies wholly outside the client area.
  label->SetBounds(200, 60, 97, 25);
  label->Font.Name = "Arial";
  label->Font.SetSize(14);
  label->FontChanged();
  // The height reads back as a negative pixel size and the size in points as it was set.
  EXPECT_EQ(label->Font.Height, -19);
  EXPECT_EQ(label->Font.Size(), 14);
  struct Case {
    const char* caption;
    const char* shown;  // the same text as DrawText shows it without prefix handling
  } cases[] = {{"Button &7", "Button 7"}, {"A&&B", "A&B"}, {"", " "}};
  for (const Case& c : cases) {
    label->SetCaption(c.caption);
    // Measured with DT_NOPREFIX, the shown text is taken literally; the label must reach the same
    // size from the caption with its marks.
    const SIZE expected = TextSize(label->Font, c.shown, DT_NOPREFIX);
    EXPECT_EQ(label->Width(), expected.cx) << c.caption;
    EXPECT_EQ(label->Height(), expected.cy) << c.caption;
    EXPECT_EQ(label->Left(), 200);
  }
  // Off, the bounds stay as set; a right-aligned label grows to the left.
  label->SetCaption("Button 7");
  // The width of "Button 7" while autosized, compared after the alignment change below.
  const int32_t width = label->Width();
  label->SetAutoSize(false);
  label->SetBounds(10, 10, 120, 45);
  // With AutoSize off, a longer caption leaves the width at the 120 just set.
  label->SetCaption("Button 77777");
  EXPECT_EQ(label->Width(), 120);
  label->SetCaption("Button 7");
  label->SetAlignment(taRightJustify);
  label->SetAutoSize(true);
  // Turning AutoSize back on shrinks the label to the text's width; because it is right-justified,
  // the right edge 10 + 120 = 130 stays put and the left edge moves right.
  EXPECT_EQ(label->Width(), width);
  EXPECT_EQ(label->Left() + label->Width(), 130);
}

// A label without its own font copies the parent's when it is parented; one whose font was set and
// marked changed before parenting keeps its own.
TEST(Label, TakesTheParentsFontUntilItsOwnIsChanged) {
  FormPtr form(new TestForm);
  form->Font.Name = "Courier New";
  form->Font.Height = -20;
  auto* plain = new TLabel(form.get());
  plain->SetParent(form.get());
  EXPECT_EQ(plain->Font.Name, "Courier New");
  EXPECT_EQ(plain->Font.Height, -20);
  auto* own = new TLabel(form.get());
  own->Font.Name = "Arial";
  own->FontChanged();
  own->SetParent(form.get());
  EXPECT_EQ(own->Font.Name, "Arial");
  // Equal fonts share one GDI font.
  EXPECT_EQ(plain->Font.Handle(), form->Font.Handle());
  EXPECT_NE(own->Font.Handle(), plain->Font.Handle());
  // Giving own's font the parent's values again gives it the parent's handle, without a
  // FontChanged call.
  own->Font.Name = "Courier New";
  own->Font.Height = -20;
  EXPECT_EQ(own->Font.Handle(), plain->Font.Handle());
}

// Stacking order decides which overlapping control paints on top; hiding or freeing the top one
// uncovers what lies under it.
TEST(Painting, LaterControlsPaintAboveEarlierOnesUntilRestacked) {
  FormPtr form(new TestForm);
  TImage* red = SolidImage(*form, 10, 10, kRedPixel);   // 10..50 x 10..40
  TImage* blue = SolidImage(*form, 30, 20, kBluePixel);  // 30..70 x 20..50
  EXPECT_EQ(red->Width(), 40);
  EXPECT_EQ(red->Height(), 30);
  // (40, 30) lies in both images: red covers 10..49 x 10..39 and blue 30..69 x 20..49.
  EXPECT_EQ(PaintedPixel(*form, 40, 30), kBlue) << "the overlap shows the later image";
  EXPECT_EQ(PaintedPixel(*form, 15, 15), kRed);
  EXPECT_EQ(PaintedPixel(*form, 150, 80), kGreen) << "the form's colour where nothing paints";
  // BringToFront moves red last in paint order, above blue; SendToBack then moves it first, under
  // blue again.
  red->BringToFront();
  EXPECT_EQ(PaintedPixel(*form, 40, 30), kRed);
  red->SendToBack();
  EXPECT_EQ(PaintedPixel(*form, 40, 30), kBlue);
  blue->SetVisible(false);
  EXPECT_EQ(PaintedPixel(*form, 40, 30), kRed) << "a hidden control paints nothing";
  // Shown again before it is freed, so the freed control is a visible one that was painting.
  blue->SetVisible(true);
  TComponent::Free(blue);
  // Only red is left among the form's controls.
  EXPECT_EQ(form->Controls().size(), 1u);
  EXPECT_EQ(PaintedPixel(*form, 40, 30), kRed) << "a freed control leaves its parent";

  // An image larger than its picture shows the form's colour beyond the picture.
  TImage* wide = SolidImage(*form, 100, 40, kBluePixel);
  wide->SetAutoSize(false);
  wide->SetBounds(100, 40, 60, 50);
  EXPECT_EQ(PaintedPixel(*form, 120, 50), kBlue);
  EXPECT_EQ(PaintedPixel(*form, 150, 80), kGreen);
  // One smaller than its picture shows the picture's top-left part and nothing beyond itself.
  TBitmap quarters;  // red in its top-left 20 x 15 pixels, blue elsewhere
  // The bitmap is blue throughout first, then its top-left 20 x 15 pixels are overwritten red row
  // by row.
  FillBitmap(quarters, 40, 30, kBluePixel);
  for (int32_t row = 0; row < 15; ++row)
    for (int32_t x = 0; x < 20; ++x) quarters.ScanLine(row)[x] = kRedPixel;
  wide->Picture.Assign(quarters);
  // The 20 x 10 bounds cover part of the red quarter only: (110, 45) and the last pixel (119, 49)
  // are red, while (130, 45) past the width and (110, 60) past the height show green, though the
  // picture is blue there.
  wide->SetBounds(100, 40, 20, 10);
  EXPECT_EQ(PaintedPixel(*form, 110, 45), kRed);
  EXPECT_EQ(PaintedPixel(*form, 119, 49), kRed);
  EXPECT_EQ(PaintedPixel(*form, 130, 45), kGreen);
  EXPECT_EQ(PaintedPixel(*form, 110, 60), kGreen);
  TComponent::Free(wide);

  // A transparent label lets the picture show around its text; an opaque one fills with the
  // form's colour.
  auto* label = new TLabel(form.get());
  label->SetParent(form.get());
  label->SetCaption(".");
  // Set once while autosized, so the caption may resize it, then set again after AutoSize is off,
  // so the 30 x 20 size stands.
  label->SetBounds(10, 10, 30, 20);
  label->SetAutoSize(false);
  label->SetBounds(10, 10, 30, 20);
  // An opaque label paints the form's colour over the picture beneath it.
  EXPECT_EQ(PaintedPixel(*form, 35, 25), kGreen);
  label->SetTransparent(true);
  EXPECT_EQ(PaintedPixel(*form, 35, 25), kRed);
}

TEST(Painting, ChangingAControlRedrawsOnlyItsRectangle) {
  FormPtr form(new TestForm);
  form->SetVisible(true);
  TImage* image = SolidImage(*form, 10, 10, kRedPixel);
  // Flushes the paints from showing the form and adding the image, so any update area left
  // afterwards comes from the picture change alone.
  UpdateWindow(form->Window());
  RECT pending;
  EXPECT_FALSE(GetUpdateRect(form->Window(), &pending, FALSE));
  TBitmap bitmap;
  FillBitmap(bitmap, 40, 30, kBluePixel);
  image->Picture.Assign(bitmap);
  // The marked rectangle is exactly the image's bounds, with the right and bottom edges exclusive:
  // 10..50 x 10..40.
  ASSERT_TRUE(GetUpdateRect(form->Window(), &pending, FALSE));
  EXPECT_EQ(pending.left, 10);
  EXPECT_EQ(pending.top, 10);
  EXPECT_EQ(pending.right, 50);
  EXPECT_EQ(pending.bottom, 40);
  UpdateWindow(form->Window());
  EXPECT_EQ(PaintedPixel(*form, 20, 20), kBlue);
  // The window shows what its paint drew.
  HDC window = GetDC(form->Window());
  EXPECT_EQ(GetPixel(window, 20, 20), kBlue);
  EXPECT_EQ(GetPixel(window, 100, 50), kGreen);
  ReleaseDC(form->Window(), window);
  // Clearing an autosized image's picture collapses the image to zero size.
  image->Picture.Clear();
  EXPECT_EQ(image->Width(), 0);
  EXPECT_EQ(image->Height(), 0);
}

// Changes made during an update are marked for redrawing together at its end, as exactly the
// changed controls' rectangles; the paint then leaves the rest of the window as it was.
TEST(Painting, AnUpdateMarksItsChangesTogetherAtItsEnd) {
  FormPtr form(new TestForm);
  form->SetVisible(true);
  TImage* first = SolidImage(*form, 10, 10, kRedPixel);
  TImage* second = SolidImage(*form, 120, 60, kRedPixel);
  // This image covers 70..109 x 45..74, between the two changed images and inside neither changed
  // rectangle.
  SolidImage(*form, 70, 45, kRedPixel);  // between the two, unchanged
  UpdateWindow(form->Window());
  TBitmap blue;
  FillBitmap(blue, 40, 30, kBluePixel);
  RECT pending;
  {
    TFormUpdate update(*form);
    first->Picture.Assign(blue);
    {
      TFormUpdate nested(*form);
      second->Picture.Assign(blue);
    }
    // Checked after the nested update has ended but while the outer one still lasts.
    EXPECT_FALSE(GetUpdateRect(form->Window(), &pending, FALSE)) << "marked before the outermost end";
  }
  // The expected area is 10..50 x 10..40 joined with 120..160 x 60..90; CombineRgn may write into
  // one of its own sources.
  HRGN marked = CreateRectRgn(0, 0, 0, 0), expected = CreateRectRgn(10, 10, 50, 40);
  HRGN other = CreateRectRgn(120, 60, 160, 90);
  CombineRgn(expected, expected, other, RGN_OR);
  // Two disjoint rectangles make a COMPLEXREGION; a single rectangle around both would be a
  // SIMPLEREGION and would take in the middle image.
  EXPECT_EQ(GetUpdateRgn(form->Window(), marked, FALSE), COMPLEXREGION);
  EXPECT_TRUE(EqualRgn(marked, expected)) << "the marked area is the two changed rectangles";
  DeleteObject(marked);
  DeleteObject(expected);
  DeleteObject(other);
  UpdateWindow(form->Window());
  HDC window = GetDC(form->Window());
  EXPECT_EQ(GetPixel(window, 20, 20), kBlue);
  EXPECT_EQ(GetPixel(window, 150, 85), kBlue);
  // The paint covered only the two rectangles, so the untouched middle image still shows red on
  // the window.
  EXPECT_EQ(GetPixel(window, 80, 50), kRed) << "the control between them still shows";
  EXPECT_EQ(GetPixel(window, 60, 20), kGreen);
  ReleaseDC(form->Window(), window);
  // It also still paints red when the form is asked to paint everything.
  EXPECT_EQ(PaintedPixel(*form, 80, 50), kRed);
}

// A control that cannot draw: its paint raises, as a picture without memory for its pixels does.
class FailingControl : public TGraphicControl {
public:
  explicit FailingControl(TComponent* owner) : TGraphicControl(owner) {}

protected:
  void Paint(void*) override { throw EOutOfResources("Out of system resources"); }
  bool Opaque() const override { return true; }
};

// Counted by CloseReport; each test resets it before setting its timer.
int reportsAnswered = 0;

// Closes the error report, which is a modal message box, from inside its own loop.
void CALLBACK CloseReport(HWND, UINT, UINT_PTR, DWORD) {
  // "#32770" is the system dialog class that message boxes use; the first such window found gets a
  // posted IDOK command, which closes it.
  if (HWND box = FindWindowA("#32770", nullptr)) {
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    // Counted once for each tick that finds a box; the tests expect one report.
    ++reportsAnswered;
  }
}

TEST(Painting, AControlThatFailsToDrawIsReportedAndThePaintStillEnds) {
  FormPtr form(new TestForm);
  form->SetVisible(true);
  SolidImage(*form, 10, 10, kRedPixel);
  UpdateWindow(form->Window());
  auto* failing = new FailingControl(form.get());
  failing->SetParent(form.get());
  failing->SetBounds(100, 40, 30, 20);
  reportsAnswered = 0;
  // A thread timer with no window runs its callback from whichever message loop is running, here
  // the report box's modal loop inside the paint, so UpdateWindow returns once the box is closed.
  const UINT_PTR answer = SetTimer(nullptr, 0, 50, CloseReport);
  UpdateWindow(form->Window());
  KillTimer(nullptr, answer);
  EXPECT_EQ(reportsAnswered, 1);
  RECT pending;
  // The failed paint still cleared the update region, so nothing is left marked and the window is
  // not painted over and over.
  EXPECT_FALSE(GetUpdateRect(form->Window(), &pending, FALSE)) << "the window is valid again, not painted forever";

  // Freeing the control marks its area; the next paint shows green there and makes no second
  // report.
  TComponent::Free(failing);
  UpdateWindow(form->Window());
  HDC window = GetDC(form->Window());
  EXPECT_EQ(GetPixel(window, 110, 50), kGreen) << "painting goes on once the control is gone";
  EXPECT_EQ(GetPixel(window, 20, 20), kRed);
  ReleaseDC(form->Window(), window);
  EXPECT_EQ(reportsAnswered, 1);
}

// An update that ends by drawing puts its changes on the window at once and marks nothing; an
// area it cannot draw is marked, and its paint reports the failure once.
TEST(Painting, AnUpdateThatDrawsShowsItsChangesAtOnceOrMarksWhatItCannotDraw) {
  FormPtr form(new TestForm);
  form->SetVisible(true);
  TImage* image = SolidImage(*form, 10, 10, kRedPixel);
  SolidImage(*form, 70, 45, kRedPixel);
  UpdateWindow(form->Window());
  TBitmap blue;
  FillBitmap(blue, 40, 30, kBluePixel);
  {
    // With TUpdateEnd::Draw, the update's end paints its changes straight onto the window instead
    // of marking them.
    TFormUpdate update(*form, TForm::TUpdateEnd::Draw);
    image->Picture.Assign(blue);
  }
  RECT pending;
  EXPECT_FALSE(GetUpdateRect(form->Window(), &pending, FALSE)) << "nothing is left for a paint";
  HDC window = GetDC(form->Window());
  EXPECT_EQ(GetPixel(window, 20, 20), kBlue);
  EXPECT_EQ(GetPixel(window, 80, 50), kRed);
  EXPECT_EQ(GetPixel(window, 60, 20), kGreen);
  ReleaseDC(form->Window(), window);

  // Made before the update but parented and placed inside it, so showing it is the update's only
  // change.
  auto* failing = new FailingControl(form.get());
  {
    TFormUpdate update(*form, TForm::TUpdateEnd::Draw);
    failing->SetParent(form.get());
    failing->SetBounds(100, 40, 30, 20);
  }
  // The area the failing control could not draw, from (100, 40), stays marked for a later paint.
  ASSERT_TRUE(GetUpdateRect(form->Window(), &pending, FALSE));
  EXPECT_EQ(pending.left, 100);
  EXPECT_EQ(pending.top, 40);
  reportsAnswered = 0;
  // As before, the timer closes the report from inside the paint that UpdateWindow runs.
  const UINT_PTR answer = SetTimer(nullptr, 0, 50, CloseReport);
  UpdateWindow(form->Window());
  KillTimer(nullptr, answer);
  EXPECT_EQ(reportsAnswered, 1);
  TComponent::Free(failing);
}

// Places a bevel on the form, setting its bounds before its shape and style.
TBevel* MakeBevel(TForm& form, int32_t left, int32_t top, int32_t width, int32_t height, TBevelShape shape,
                  TBevelStyle style) {
  auto* bevel = new TBevel(&form);
  bevel->SetParent(&form);
  bevel->SetBounds(left, top, width, height);
  bevel->SetShape(shape);
  bevel->SetStyle(style);
  return bevel;
}

TEST(Painting, BevelsDrawTheirLinesInShadowAndHighlightAndShowWhatLiesInside) {
  FormPtr form(new TestForm);
  form->SetVisible(true);
  MakeBevel(*form, 10, 10, 20, 10, bsBox, bsLowered);     // 10..29 x 10..19
  MakeBevel(*form, 40, 10, 20, 10, bsFrame, bsRaised);    // 40..59 x 10..19
  MakeBevel(*form, 10, 40, 50, 3, bsTopLine, bsLowered);  // 10..59 x 40..42
  MakeBevel(*form, 10, 50, 50, 3, bsTopLine, bsRaised);
  SolidImage(*form, 100, 10, kRedPixel);                  // 100..139 x 10..39
  MakeBevel(*form, 100, 10, 40, 30, bsFrame, bsLowered);
  // Read from the system at run time, so the expected colours follow the desktop's colour scheme;
  // they must differ, or the cases could not tell the lines apart.
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW), light = GetSysColor(COLOR_BTNHIGHLIGHT);
  ASSERT_NE(shadow, light);
  struct Case {
    int x, y;
    COLORREF expected;
    const char* where;
  } cases[] = {
      {10, 10, shadow, "box: top-left corner"},         {28, 10, shadow, "box: top line"},
      {10, 18, shadow, "box: left line"},               {29, 10, light, "box: top-right corner"},
      {10, 19, light, "box: bottom-left corner"},       {20, 19, light, "box: bottom line"},
      {29, 15, light, "box: right line"},               {20, 15, kGreen, "box: inside"},
      {40, 10, light, "raised frame: outer top-left"},  {58, 10, light, "raised frame: outer top"},
      {59, 10, kGreen, "raised frame: beside the outer line"}, {40, 18, light, "raised frame: outer left"},
      {40, 19, kGreen, "raised frame: below the outer line"},  {45, 18, light, "raised frame: outer bottom"},
      {58, 15, light, "raised frame: outer right"},     {45, 11, shadow, "raised frame: inner top"},
      {41, 15, shadow, "raised frame: inner left"},     {45, 19, shadow, "raised frame: inner bottom"},
      {59, 15, shadow, "raised frame: inner right"},    {50, 15, kGreen, "raised frame: inside"},
      {10, 40, shadow, "lowered top line: first row"},  {59, 40, shadow, "lowered top line: its end"},
      {30, 41, light, "lowered top line: second row"},  {30, 42, kGreen, "lowered top line: third row"},
      {10, 50, light, "raised top line: first row"},    {30, 51, shadow, "raised top line: second row"},
      {100, 10, shadow, "frame over a picture: outer line"}, {101, 11, light, "frame over a picture: inner line"},
      {120, 25, kRed, "frame over a picture: the picture inside"},
  };
  // A lowered box draws shadow along its top and left and highlight along its bottom and right,
  // with the corners (29, 10) and (10, 19) in highlight. A raised frame draws a highlight
  // rectangle that stops one pixel short of the right and bottom edges, so (59, 10) and (40, 19)
  // stay green, and a shadow rectangle offset by one pixel. A top line fills two rows: shadow over
  // highlight when lowered, and the reverse when raised.
  for (const Case& c : cases) EXPECT_EQ(PaintedPixel(*form, c.x, c.y), c.expected) << c.where;
}

// A transparent, underlined label over a picture paints its text in its own colour, lets the
// picture show between the letters, draws an underline row, shows the hand cursor and clicks.
TEST(Label, ALinkOverAPictureIsUnderlinedShowsTheHandAndClicks) {
  FormPtr form(new TestForm);
  form->SetVisible(true);
  SolidImage(*form, 0, 0, kRedPixel);  // 0..39 x 0..29
  auto* link = new TLabel(form.get());
  link->SetParent(form.get());
  link->SetTransparent(true);
  link->SetAutoSize(false);
  // The link covers 2..37 x 2..17, inside the red picture at 0..39 x 0..29.
  link->SetBounds(2, 2, 36, 16);
  link->SetCaption("www");
  link->Font.Color = 0xFF0000;  // blue
  link->Font.Style = fsUnderline;
  link->FontChanged();
  link->Cursor = crHandPoint;
  int clicks = 0;
  link->OnClick = [&](TObject* sender) {
    EXPECT_EQ(sender, link);
    ++clicks;
  };
  // Reads the LOGFONT back from the GDI handle, so the underline is checked on the font the label
  // paints with.
  LOGFONTA font = {};
  GetObjectA(static_cast<HFONT>(link->Font.Handle()), sizeof font, &font);
  EXPECT_TRUE(font.lfUnderline);

  // Scans the label's 36 x 16 pixels: blue counts the text, red counts the picture showing
  // through, and a row with at least 20 of its 36 pixels blue is taken as the underline, since
  // rows through the letters leave gaps.
  int blue = 0, red = 0, rowsAllBlue = 0;
  for (int y = 2; y < 18; ++y) {
    int rowBlue = 0;
    for (int x = 2; x < 38; ++x) {
      const COLORREF pixel = PaintedPixel(*form, x, y);
      blue += pixel == kBlue;
      red += pixel == kRed;
      rowBlue += pixel == kBlue;
    }
    rowsAllBlue += rowBlue >= 20;  // the underline runs under the whole text
  }
  EXPECT_GT(blue, 0) << "the text in the link's colour";
  EXPECT_GT(red, 0) << "the picture shows between the letters";
  EXPECT_GE(rowsAllBlue, 1) << "underlined";

  POINT inside = {10, 8};
  ClientToScreen(form->Window(), &inside);
  // The pointer is placed over the link first, so that when WM_SETCURSOR arrives the form can find
  // the control under it.
  SetCursorPos(inside.x, inside.y);
  // Sent by hand, as the system sends it when the pointer is over the client area; crHandPoint
  // gives the system's IDC_HAND.
  SendMessageA(form->Window(), WM_SETCURSOR, reinterpret_cast<WPARAM>(form->Window()), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_HAND));
  // (10, 8) lies on both the link and the picture; the link, made later, takes the press and the
  // release and clicks once.
  SendMessageA(form->Window(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 8));
  SendMessageA(form->Window(), WM_LBUTTONUP, 0, MAKELPARAM(10, 8));
  EXPECT_EQ(clicks, 1);
}

// Records each event of the bound controls as text: the control's name, the kind of event, for
// presses and releases the button number (0 left, 1 right, 2 middle, as the expected lists show),
// and the position relative to the control's top-left corner.
struct MouseRecord {
  std::vector<std::string> events;
  // The handlers capture this, so the record must neither move nor be destroyed while the bound
  // controls can still raise events.
  void Bind(TControl* control, const std::string& name) {
    control->OnMouseDown = [this, name](TObject*, TMouseButton button, TShiftState, int32_t x, int32_t y) {
      events.push_back(name + " down " + std::to_string(button) + " " + std::to_string(x) + "," + std::to_string(y));
    };
    control->OnMouseUp = [this, name](TObject*, TMouseButton button, TShiftState, int32_t x, int32_t y) {
      events.push_back(name + " up " + std::to_string(button) + " " + std::to_string(x) + "," + std::to_string(y));
    };
    control->OnMouseMove = [this, name](TObject*, TShiftState, int32_t x, int32_t y) {
      events.push_back(name + " move " + std::to_string(x) + "," + std::to_string(y));
    };
    control->OnClick = [this, name](TObject*) { events.push_back(name + " click"); };
  }
};

// Packs x into the low word and y into the high word, as mouse messages carry a client position.
LPARAM At(int x, int y) { return MAKELPARAM(x, y); }

// A shown form with two overlapping pictures whose mouse events are recorded: back covers
// 10..50 x 10..40, front above it 30..70 x 20..50.
struct TwoPictures {
  FormPtr form{new TestForm};
  TImage* back = nullptr;
  TImage* front = nullptr;
  MouseRecord record;
  TwoPictures() {
    form->SetVisible(true);
    back = SolidImage(*form, 10, 10, kRedPixel);
    front = SolidImage(*form, 30, 20, kBluePixel);
    record.Bind(back, "back");
    record.Bind(front, "front");
  }
};

// A mouse message with its key state, at a client position.
struct MouseStep {
  UINT message;
  WPARAM keys;
  int x, y;
};

// Sent, not posted, so the form has handled it by the time this returns.
void SendStep(HWND hwnd, const MouseStep& step) { SendMessageA(hwnd, step.message, step.keys, At(step.x, step.y)); }

// Positions are relative to each control: front starts at (30, 20), so a press at (35, 25) reads
// 5,5 for it; back starts at (10, 10), so (15, 15) reads 5,5.
TEST(MouseRouting, TheTopmostVisibleControlUnderThePointerGetsTheMouseAndKeepsIt) {
  TwoPictures pictures;
  FormPtr& form = pictures.form;
  MouseRecord& record = pictures.record;
  // The hidden label covers the whole client area; it receives none of the events, as the expected
  // list shows.
  auto* hidden = new TLabel(form.get());
  hidden->SetParent(form.get());
  hidden->SetAutoSize(false);
  hidden->SetBounds(0, 0, 200, 100);
  hidden->SetVisible(false);
  record.Bind(hidden, "hidden");
  HWND hwnd = form->Window();

  // (35, 25) lies on both images; front, which is later and so on top, takes the press, and the
  // form captures the mouse.
  SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, At(35, 25));
  EXPECT_EQ(GetCapture(), hwnd);
  // Released on front at (36, 26), which gives "front up 6,6" and then a click.
  SendMessageA(hwnd, WM_LBUTTONUP, 0, At(36, 26));
  EXPECT_EQ(GetCapture(), nullptr);
  // The pressed control keeps the mouse; a release away from it is no click.
  SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, At(15, 15));
  SendMessageA(hwnd, WM_MOUSEMOVE, MK_LBUTTON, At(60, 45));
  SendMessageA(hwnd, WM_LBUTTONUP, 0, At(60, 45));
  // With no button held, the same position goes to front again, as 30,25.
  SendMessageA(hwnd, WM_MOUSEMOVE, 0, At(60, 45));
  // The right button raises down and up but no click.
  SendMessageA(hwnd, WM_RBUTTONDOWN, MK_RBUTTON, At(12, 12));
  SendMessageA(hwnd, WM_RBUTTONUP, 0, At(12, 12));
  const std::vector<std::string> expected = {
      "front down 0 5,5", "front up 0 6,6",   "front click",      "back down 0 5,5", "back move 50,35",
      "back up 0 50,35",  "front move 30,25", "back down 1 2,2",  "back up 1 2,2"};
  EXPECT_EQ(record.events, expected);

  // Outside every control the form itself gets the mouse.
  int formEvents = 0;
  form->OnMouseDown = [&](TObject* sender, TMouseButton, TShiftState, int32_t x, int32_t y) {
    EXPECT_EQ(sender, form.get());
    EXPECT_EQ(x, 150);
    ++formEvents;
  };
  form->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int32_t, int32_t) { ++formEvents; };
  SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, At(150, 80));
  SendMessageA(hwnd, WM_LBUTTONUP, 0, At(150, 80));
  EXPECT_EQ(formEvents, 2);

  // A control freed while it holds the mouse takes the rest of the press with it.
  record.events.clear();
  SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, At(35, 25));
  TComponent::Free(pictures.front);
  SendMessageA(hwnd, WM_MOUSEMOVE, MK_LBUTTON, At(15, 15));
  SendMessageA(hwnd, WM_LBUTTONUP, 0, At(15, 15));
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(formEvents, 2);
  EXPECT_EQ(record.events, (std::vector<std::string>{"front down 0 5,5"}));
}

// A held button ends where the messages' own key state says it is up, or where the capture went
// elsewhere, also when its release never reached the form (a modal loop or a popup's loop took
// it); moves and presses then go by the pointer again, and a release the form saw no press for
// goes to no control.
TEST(MouseRouting, AHeldButtonEndsWhenTheMessagesSayItIsUp) {
  // Each case sends its steps, compares the recorded events, checks that the form has not kept the
  // capture, and releases the capture for the next case.
  TwoPictures pictures;
  FormPtr other(new TestForm);
  other->SetVisible(true);
  HWND hwnd = pictures.form->Window(), elsewhere = other->Window();
  struct Case {
    const char* name;
    std::vector<MouseStep> steps;  // message 0: another window takes the capture
    std::vector<std::string> events;
  } cases[] = {
      {"a move with no button held after a press whose release never came",
       {{WM_LBUTTONDOWN, MK_LBUTTON, 35, 25}, {WM_MOUSEMOVE, 0, 15, 15}},
       {"front down 0 5,5", "back move 5,5"}},
      {"the held button pressed again: its earlier release never came",
       {{WM_LBUTTONDOWN, MK_LBUTTON, 35, 25}, {WM_LBUTTONDOWN, MK_LBUTTON, 15, 15}, {WM_LBUTTONUP, 0, 15, 15}},
       {"front down 0 5,5", "back down 0 5,5", "back up 0 5,5", "back click"}},
      {"a press with only another button down",
       {{WM_LBUTTONDOWN, MK_LBUTTON, 35, 25}, {WM_RBUTTONDOWN, MK_RBUTTON, 15, 15}, {WM_RBUTTONUP, 0, 15, 15}},
       {"front down 0 5,5", "back down 1 5,5", "back up 1 5,5"}},
      {"the capture taken by another window",
       {{WM_LBUTTONDOWN, MK_LBUTTON, 35, 25}, {0, 0, 0, 0}, {WM_MOUSEMOVE, MK_LBUTTON, 15, 15}},
       {"front down 0 5,5", "back move 5,5"}},
      {"a release without a press", {{WM_LBUTTONUP, 0, 35, 25}, {WM_RBUTTONUP, 0, 15, 15}}, {}},
      {"the release of a button not held",
       {{WM_LBUTTONDOWN, MK_LBUTTON, 35, 25}, {WM_RBUTTONUP, MK_LBUTTON, 15, 15}, {WM_LBUTTONUP, 0, 15, 15}},
       {"front down 0 5,5", "front up 0 -15,-5"}},
      {"two buttons held, released one by one: the hold lasts to the last release",
       {{WM_LBUTTONDOWN, MK_LBUTTON, 35, 25},
        {WM_RBUTTONDOWN, MK_LBUTTON | MK_RBUTTON, 15, 15},
        {WM_LBUTTONUP, MK_RBUTTON, 15, 15},
        {WM_MOUSEMOVE, MK_RBUTTON, 12, 12},
        {WM_RBUTTONUP, 0, 12, 12}},
       {"front down 0 5,5", "front down 1 -15,-5", "front up 0 -15,-5", "front move -18,-8", "front up 1 -18,-8"}},
  };
  // In the two-button case every event goes to front, which took the first press, at positions
  // relative to front even outside it: 15 - 30 = -15 and 15 - 20 = -5. A right release while only
  // the left is held reaches nobody; the left release after it goes to front as an up but, being
  // outside front, is not a click.
  for (const Case& c : cases) {
    pictures.record.events.clear();
    for (const MouseStep& step : c.steps) {
      // A step with message 0 gives the capture to the other form's window instead of sending
      // anything.
      if (step.message) SendStep(hwnd, step);
      else SetCapture(elsewhere);
    }
    EXPECT_EQ(pictures.record.events, c.events) << c.name;
    EXPECT_NE(GetCapture(), hwnd) << c.name << ": the form keeps the capture";
    // ReleaseCapture is called even when the form never held the capture, so each case starts with
    // none.
    ReleaseCapture();
  }

  // While a button is held the form names the control it went down on.
  SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, At(35, 25));
  // While the button is held, MouseControl names the control the press went to; a move whose key
  // state shows no button ends the hold.
  EXPECT_EQ(pictures.form->MouseControl(), pictures.front);
  SendMessageA(hwnd, WM_MOUSEMOVE, 0, At(15, 15));
  EXPECT_EQ(pictures.form->MouseControl(), nullptr) << "after a move with no button held";
}

// A release's handlers may process messages (a sub-menu's load): a press handled there holds its
// button until its own release, whatever the outer release ends when its handlers return.
TEST(MouseRouting, APressHandledInAReleasesHandlersHoldsUntilItsOwnRelease) {
  TwoPictures pictures;
  HWND hwnd = pictures.form->Window();
  // The press posted and handled inside the first release's handler.
  const MouseStep* pressDuringRelease = nullptr;
  // The recording handler is kept and called first, so the release is recorded before the press
  // handled inside it.
  const TMouseEvent recordUp = pictures.front->OnMouseUp;
  pictures.front->OnMouseUp = [&](TObject* sender, TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
    recordUp(sender, button, shift, x, y);
    // Cleared before the press is dispatched, so the later releases of the case post nothing.
    if (!pressDuringRelease) return;
    const MouseStep press = *pressDuringRelease;
    pressDuringRelease = nullptr;
    // Only the posted press: the messages' key states are the test's own, and the system's
    // moves carry the real one, with no button down.
    PostMessageA(hwnd, press.message, press.keys, At(press.x, press.y));
    MSG msg;
    while (PeekMessageA(&msg, hwnd, press.message, press.message, PM_REMOVE)) DispatchMessageA(&msg);
  };
  struct Case {
    const char* name;
    std::vector<MouseStep> before;  // ending with the release whose handler processes messages
    MouseStep during;
    std::vector<MouseStep> after;
    std::vector<std::string> events;
  } cases[] = {
      {"the left released alone, the middle pressed meanwhile",
       {{WM_LBUTTONDOWN, MK_LBUTTON, 35, 25}, {WM_LBUTTONUP, 0, 35, 25}},
       {WM_MBUTTONDOWN, MK_MBUTTON, 36, 26},
       {{WM_MBUTTONUP, 0, 37, 27}},
       {"front down 0 5,5", "front up 0 5,5", "front down 2 6,6", "front click", "front up 2 7,7"}},
      {"the left released with the right held, the middle pressed meanwhile",
       {{WM_LBUTTONDOWN, MK_LBUTTON, 35, 25}, {WM_RBUTTONDOWN, MK_LBUTTON | MK_RBUTTON, 36, 26},
        {WM_LBUTTONUP, MK_RBUTTON, 36, 26}},
       {WM_MBUTTONDOWN, MK_RBUTTON | MK_MBUTTON, 15, 15},
       {{WM_MBUTTONUP, MK_RBUTTON, 15, 15}, {WM_RBUTTONUP, 0, 15, 15}},
       {"front down 0 5,5", "front down 1 6,6", "front up 0 6,6", "front down 2 -15,-5", "front click",
        "front up 2 -15,-5", "front up 1 -15,-5"}},
      {"the left released with the right held, the left pressed again meanwhile",
       {{WM_LBUTTONDOWN, MK_LBUTTON, 35, 25}, {WM_RBUTTONDOWN, MK_LBUTTON | MK_RBUTTON, 36, 26},
        {WM_LBUTTONUP, MK_RBUTTON, 36, 26}},
       {WM_LBUTTONDBLCLK, MK_LBUTTON | MK_RBUTTON, 37, 27},
       {{WM_LBUTTONUP, MK_RBUTTON, 37, 27}, {WM_RBUTTONUP, 0, 37, 27}},
       {"front down 0 5,5", "front down 1 6,6", "front up 0 6,6", "front down 0 7,7", "front click",
        "front up 0 7,7", "front click", "front up 1 7,7"}},
  };
  // In the first case front records the middle press at 6,6 before the left release's click,
  // because the click comes after OnMouseUp returns. In the third case the double-click message
  // counts as a press: the outer release still clicks, the inner left release clicks again, and
  // the right release clicks nothing.
  for (const Case& c : cases) {
    pictures.record.events.clear();
    for (size_t i = 0; i < c.before.size(); ++i) {
      // Set just before the last step of before, the release whose handler processes the press.
      if (i + 1 == c.before.size()) pressDuringRelease = &c.during;
      SendStep(hwnd, c.before[i]);
    }
    for (const MouseStep& step : c.after) SendStep(hwnd, step);
    EXPECT_EQ(pictures.record.events, c.events) << c.name;
    // Once every release is in, the form names no control as holding the mouse.
    EXPECT_EQ(pictures.form->MouseControl(), nullptr) << c.name << ": a button still counts as held";
    EXPECT_NE(GetCapture(), hwnd) << c.name << ": the form keeps the capture";
    ReleaseCapture();
  }
}

TEST(MouseRouting, ControlCursorAndWheel) {
  FormPtr form(new TestForm);
  form->SetVisible(true);
  TImage* image = SolidImage(*form, 10, 10, kRedPixel);
  image->Cursor = crHandPoint;
  POINT inside = {20, 20};
  ClientToScreen(form->Window(), &inside);
  SetCursorPos(inside.x, inside.y);
  // Sent by hand over the image, which shows the hand cursor, as the link above does.
  SendMessageA(form->Window(), WM_SETCURSOR, reinterpret_cast<WPARAM>(form->Window()), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_HAND));

  std::vector<int> steps;
  form->OnMouseWheelDown = [&](TObject*, TShiftState, int32_t, int32_t, bool& handled) {
    steps.push_back(-1);
    handled = true;
  };
  // The down handler sets handled and the up handler leaves it unset; both are recorded, in order.
  form->OnMouseWheelUp = [&](TObject*, TShiftState, int32_t, int32_t, bool&) { steps.push_back(1); };
  // The wheel distance is the signed high word of wParam; -WHEEL_DELTA is cast to WORD to fit
  // there and reads back as one step down.
  SendMessageA(form->Window(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), At(0, 0));
  SendMessageA(form->Window(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), At(0, 0));
  // The wheel goes to the focused push-button first, which hands it to the form.
  auto* button = new TButton(form.get());
  button->SetParent(form.get());
  SendMessageA(static_cast<HWND>(button->Handle()), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)),
               At(0, 0));
  // Two steps from the form's own messages, then the down step the button passed on.
  EXPECT_EQ(steps, (std::vector<int>{-1, 1, -1}));
}

// GetClassNameA writes at most 63 characters and a terminator; the zero fill keeps the result
// terminated even if the call fails.
std::string ClassOf(HWND hwnd) {
  char name[64] = {0};
  GetClassNameA(hwnd, name, sizeof name);
  return name;
}

// A TButton is a real child window of the form of class "Button", made only once it has both a
// parent and visibility, and kept while it is hidden.
TEST(Button, IsAPushButtonWindowOfItsForm) {
  FormPtr form(new TestForm);
  form->SetVisible(true);
  auto* button = new TButton(form.get());
  button->TabStop = true;
  button->SetVisible(false);
  EXPECT_FALSE(button->HandleAllocated()) << "no window before it has a parent";
  button->SetParent(form.get());
  // The negative bounds place the button partly outside the client area; the window gets them
  // unchanged.
  button->SetBounds(-40, -40, 20, 20);
  button->SetCaption("&5");
  EXPECT_FALSE(button->HandleAllocated()) << "no window while it is hidden";
  button->SetVisible(true);
  ASSERT_TRUE(button->HandleAllocated());
  HWND hwnd = static_cast<HWND>(button->Handle());
  EXPECT_STRCASEEQ(ClassOf(hwnd).c_str(), "Button");
  EXPECT_EQ(GetParent(hwnd), form->Window());
  EXPECT_TRUE(GetWindowLongA(hwnd, GWL_STYLE) & WS_TABSTOP);
  // BS_TYPEMASK isolates the button-type bits, which show a plain push-button and not a default
  // one.
  EXPECT_EQ(GetWindowLongA(hwnd, GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
  EXPECT_TRUE(IsWindowVisible(hwnd));
  button->SetVisible(false);
  EXPECT_FALSE(IsWindowVisible(hwnd));
  EXPECT_EQ(button->Handle(), hwnd) << "hiding keeps the window";
  button->SetVisible(true);
  RECT placed;
  GetWindowRect(hwnd, &placed);
  // The window rectangle in screen coordinates, turned into form client coordinates so it can be
  // compared with the bounds.
  MapWindowPoints(nullptr, form->Window(), reinterpret_cast<POINT*>(&placed), 2);
  EXPECT_EQ(placed.left, -40);
  EXPECT_EQ(placed.top, -40);
  EXPECT_EQ(placed.right - placed.left, 20);
  char text[16] = {0};
  GetWindowTextA(hwnd, text, sizeof text);
  // The window text keeps the accelerator mark as it was set.
  EXPECT_STREQ(text, "&5");
  EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(hwnd, WM_GETFONT, 0, 0)), button->Font.Handle());

  int clicks = 0;
  button->OnClick = [&](TObject* sender) {
    EXPECT_EQ(sender, button);
    ++clicks;
  };
  // The command a push-button sends its parent when clicked, sent here by hand; the form finds the
  // button by its control ID and calls OnClick.
  SendMessageA(form->Window(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), BN_CLICKED), reinterpret_cast<LPARAM>(hwnd));
  EXPECT_EQ(clicks, 1);
  TComponent::Free(button);
  // Freeing the button destroys its window and removes it from the form's controls.
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_TRUE(form->Controls().empty());
}

// Tab and the arrows follow creation order rather than stacking order; accelerators, Return and
// Shift+Return act on the named or focused button.
TEST(Button, ADialogManagerDrivesTheKeysInCreationOrder) {
  FormPtr form(new TestForm);
  form->SetVisible(true);
  std::vector<std::string> events;
  std::vector<TButton*> buttons;
  for (const char* caption : {"&a", "&b", "&5"}) {
    auto* button = new TButton(form.get());
    button->TabStop = true;
    button->SetParent(form.get());
    button->SetBounds(10 + 40 * static_cast<int>(buttons.size()), 10, 30, 20);
    button->SetCaption(caption);
    // caption + 1 skips the leading '&', so the names are "a", "b" and "5".
    const std::string name = caption + 1;
    button->OnClick = [&events, name](TObject*) { events.push_back(name + " click"); };
    button->OnEnter = [&events, name](TObject*) { events.push_back(name + " enter"); };
    button->OnKeyPress = [&events, name](TObject*, char& key) { events.push_back(name + " char " + key); };
    buttons.push_back(button);
  }
  // Brought to the front they stay in creation order for the focus; the hidden one is skipped.
  for (TButton* button : buttons) button->BringToFront();
  buttons[1]->SetVisible(false);
  // One made hidden and shown later, and two made inside an update, keep their creation order.
  auto* late = new TButton(form.get());
  late->SetVisible(false);
  late->TabStop = true;
  late->SetParent(form.get());
  late->SetCaption("&c");
  late->OnEnter = [&events](TObject*) { events.push_back("c enter"); };
  std::vector<TButton*> batched;
  form->BeginUpdate();
  for (const char* caption : {"&d", "&e"}) {
    auto* button = new TButton(form.get());
    button->TabStop = true;
    button->SetParent(form.get());
    button->SetBounds(10, 40, 30, 20);
    button->SetCaption(caption);
    const std::string name = caption + 1;
    button->OnEnter = [&events, name](TObject*) { events.push_back(name + " enter"); };
    batched.push_back(button);
  }
  // Inside BeginUpdate the windows are not made yet; EndUpdate makes them with their captions.
  EXPECT_FALSE(batched[0]->HandleAllocated()) << "the windows wait for the update's end";
  form->EndUpdate();
  ASSERT_TRUE(batched[0]->HandleAllocated() && batched[1]->HandleAllocated());
  char text[8] = {0};
  GetWindowTextA(static_cast<HWND>(batched[1]->Handle()), text, sizeof text);
  EXPECT_STREQ(text, "&e");
  late->SetVisible(true);
  buttons[0]->SetFocus();
  events.clear();
  // Posted to the focused window and then processed, so the key passes through the application's
  // message loop the way a typed key does, instead of going straight into the button.
  auto tab = [&] {
    PostMessageA(GetFocus(), WM_KEYDOWN, VK_TAB, 0);
    Application->ProcessMessages();
  };
  // From a, b is hidden and skipped, so the four Tabs reach 5, then the late-shown c, then d and
  // e.
  for (int i = 0; i < 4; ++i) tab();
  const std::vector<std::string> order = {"5 enter", "c enter", "d enter", "e enter"};
  EXPECT_EQ(events, order);
  // After these are freed only a, the hidden b and 5 are left, so Tab goes from a to 5 and the
  // arrows cycle between a and 5.
  for (TButton* button : {late, batched[0], batched[1]}) TComponent::Free(button);
  buttons[0]->SetFocus();
  events.clear();
  auto key = [&](UINT message, WPARAM code) {
    PostMessageA(GetFocus(), message, code, 0);
    Application->ProcessMessages();
  };
  key(WM_KEYDOWN, VK_TAB);
  EXPECT_TRUE(buttons[2]->Focused());
  key(WM_KEYDOWN, VK_RIGHT);
  EXPECT_TRUE(buttons[0]->Focused()) << "the arrows wrap around";
  key(WM_KEYDOWN, VK_LEFT);
  EXPECT_TRUE(buttons[2]->Focused());
  // How the expected list arises: Down moves to a, Return clicks the focused a, '5' enters and
  // clicks 5, 'A' enters and clicks a, and 'x' matches no accelerator and reaches a's OnKeyPress.
  key(WM_KEYDOWN, VK_DOWN);
  key(WM_KEYDOWN, VK_RETURN);
  key(WM_CHAR, '5');
  key(WM_CHAR, 'A');  // accelerators in either case
  key(WM_CHAR, 'x');
  // Shift+Enter is a key of the focused button, not the dialog manager's Enter.
  BYTE keys[256];
  GetKeyboardState(keys);
  keys[VK_SHIFT] = 0x80;
  SetKeyboardState(keys);
  key(WM_KEYDOWN, VK_RETURN);
  keys[VK_SHIFT] = 0;
  SetKeyboardState(keys);
  const std::vector<std::string> expected = {"5 enter", "a enter", "5 enter", "a enter", "a click", "5 enter", "5 click",
                                             "a enter", "a click", "a char x", "a char \r"};
  EXPECT_EQ(events, expected);
}

TEST(Button, ADisabledButtonTakesNoClickFromTheKeysAndIsSkippedByTab) {
  FormPtr form(new TestForm);
  form->SetVisible(true);
  std::vector<std::string> events;
  auto make = [&](const char* caption, bool enabled) {
    auto* button = new TButton(form.get());
    button->TabStop = true;
    // Enabled is set before the button is parented, so its window is made already disabled.
    button->SetEnabled(enabled);
    button->SetParent(form.get());
    button->SetBounds(10, 10, 60, 20);
    button->SetCaption(caption);
    const std::string name = caption + 1;
    button->OnEnter = [&events, name](TObject*) { events.push_back(name + " enter"); };
    return button;
  };
  TButton* first = make("&a", true);
  TButton* made = make("&b", false);
  TButton* cancel = make("&Cancel", true);
  EXPECT_FALSE(IsWindowEnabled(static_cast<HWND>(made->Handle()))) << "made disabled";
  // The click handler disables its own button and changes its caption, as a Cancel button does.
  int clicks = 0;
  // The handler disables its own button during its click.
  cancel->OnClick = [&](TObject*) {
    ++clicks;
    cancel->SetEnabled(false);
    cancel->SetCaption("Wait...");
  };
  HWND cancelWindow = static_cast<HWND>(cancel->Handle());
  first->SetFocus();
  auto key = [&](UINT message, WPARAM code) {
    PostMessageA(GetFocus(), message, code, 0);
    Application->ProcessMessages();
  };
  // The first 'c' clicks Cancel, which disables itself; the second finds it disabled and clicks
  // nothing.
  key(WM_CHAR, 'c');
  key(WM_CHAR, 'c');
  EXPECT_EQ(clicks, 1) << "the accelerator of a disabled button clicks nothing";
  EXPECT_FALSE(IsWindowEnabled(cancelWindow));
  char text[16] = {0};
  GetWindowTextA(cancelWindow, text, sizeof text);
  EXPECT_STREQ(text, "Wait...");
  events.clear();
  first->SetFocus();
  // b and Cancel are both disabled, so Tab wraps back to a and records no entry.
  key(WM_KEYDOWN, VK_TAB);
  EXPECT_TRUE(first->Focused()) << "Tab skips the disabled buttons";
  made->SetEnabled(true);
  key(WM_KEYDOWN, VK_TAB);
  EXPECT_TRUE(made->Focused());
  EXPECT_EQ(events, (std::vector<std::string>{"a enter", "b enter"}));

  // Disabling the form disables its window, and enabling it enables the window again.
  form->SetEnabled(false);
  EXPECT_FALSE(IsWindowEnabled(form->Window()));
  form->SetEnabled(true);
  EXPECT_TRUE(IsWindowEnabled(form->Window()));
}

TEST(Button, TheFocusComesBackToItAfterAModalDialogOrWhenTheFormIsFocusedWithoutEnteringItAgainUnlessItWasHidden) {
  FormPtr form(new TestForm);
  form->SetVisible(true);
  std::vector<TButton*> buttons;
  for (const char* caption : {"&a", "&b"}) {
    auto* button = new TButton(form.get());
    button->TabStop = true;
    button->SetParent(form.get());
    button->SetBounds(10, 10, 60, 20);
    button->SetCaption(caption);
    buttons.push_back(button);
  }
  int entered = 0;
  buttons[1]->OnEnter = [&entered](TObject*) { ++entered; };
  // The answerer exists for the whole ShowModal call, which returns only once the dialog has
  // closed.
  auto showDialog = [] {
    DialogAnswerer answerer;
    CreateMessageDialog("Text", mtInformation, mbOKOnly)->ShowModal();
  };
  buttons[1]->SetFocus();
  showDialog();
  EXPECT_TRUE(buttons[1]->Focused()) << "focus on " << GetFocus();
  // The count of 1 comes from SetFocus alone; giving the focus back after the dialog does not call
  // OnEnter.
  EXPECT_EQ(entered, 1) << "the focus came back; it did not enter the button anew";
  buttons[0]->SetFocus();
  buttons[1]->SetFocus();
  EXPECT_EQ(entered, 2) << "the focus came from another button";
  // The focus given to the form itself, as a restored window takes it, goes on to the button.
  form->SetFocus();
  EXPECT_TRUE(buttons[1]->Focused()) << "focus on " << GetFocus();
  EXPECT_EQ(entered, 2);
  // A hidden button gives the focus to the form, which keeps it.
  buttons[1]->SetVisible(false);
  showDialog();
  EXPECT_EQ(GetFocus(), form->Window());
  buttons[1]->SetVisible(true);
  showDialog();
  // Shown again, the button still does not get the focus back after the next dialog.
  EXPECT_EQ(GetFocus(), form->Window());
}

TEST(DateTexts, AreTheLocalesFormatsOfNow) {
  auto timeText = [] {
    char text[128] = {0};
    GetTimeFormatA(LOCALE_USER_DEFAULT, 0, nullptr, nullptr, text, sizeof text);
    return std::string(text);
  };
  auto dateText = [] {
    char text[128] = {0};
    GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, text, sizeof text);
    return std::string(text);
  };
  // The time is taken between two system readings, so a change of second during the calls still
  // matches one of them.
  const std::string before = timeText(), date = CurrentShortDateText(), time = CurrentLongTimeText(),
                    after = timeText();
  EXPECT_FALSE(time.empty());
  EXPECT_TRUE(time == before || time == after) << time;
  EXPECT_FALSE(date.empty());
  EXPECT_EQ(date, dateText());
  // CurrentDate gives the year, month and day as numbers comparable with SYSTEMTIME's fields, the
  // month counting from 1.
  int32_t year = 0, month = 0, day = 0;
  CurrentDate(year, month, day);
  SYSTEMTIME now;
  GetLocalTime(&now);
  EXPECT_EQ(year, now.wYear);
  EXPECT_EQ(month, now.wMonth);
  EXPECT_EQ(day, now.wDay);
}

}  // namespace
