// The about box's handlers: loading it (icon, warning, gradient), the link and Close.
#include <windows.h>
#include <shellapi.h>

#include "ShellOutput.h"
#include "TarselUtils.h"
#include "about_gradient.h"
#include "frmabout.h"
#include "frmmenu.h"
#include "mdlfilebin.h"

namespace {
// A memory DC with one bitmap selected, both given back at the end of the scope.
struct BitmapDC {
  explicit BitmapDC(HBITMAP bitmap) : dc(CreateCompatibleDC(nullptr)) {
    if (!dc || !bitmap) {
      if (dc) DeleteDC(dc);
      throw EOutOfResources("Out of system resources");
    }
    old = SelectObject(dc, bitmap);
  }
  ~BitmapDC() {
    SelectObject(dc, old);
    DeleteDC(dc);
  }
  BitmapDC(const BitmapDC&) = delete;
  BitmapDC& operator=(const BitmapDC&) = delete;
  HDC dc;
  HGDIOBJ old = nullptr;
};

const char kWarning[] =
    "Warning: this program is protected by copyright law and international treaties. Copying or "
    "distributing it, or any part of it, without its owner's licence may be punished by law.";
}  // namespace

void TfrmAboutCls::Form_Load(TObject* Sender) {
  Image1->Picture.Icon.Assign(frmMenuCls->imgAboutIcon->Picture.Icon);
  // Without an icon in the menu window's holder, the program's own icon shows.
  if (Image1->Picture.Icon.Empty()) Image1->Picture.Icon.LoadFromResource("MAINICON", 32);
  Label3002->SetCaption(kWarning);
  PaintGradient();
}

void TfrmAboutCls::PaintGradient() {
  const int32_t width = Picture2->Width(), height = Picture2->Height();
  TBitmap bitmap;
  bitmap.SetPixelFormat(pf32bit);
  bitmap.SetSize(width, height);
  // A new picture is white.
  for (int32_t row = 0; row < height; ++row) {
    uint32_t* line = bitmap.ScanLine(row);
    for (int32_t x = 0; x < width; ++x) line[x] = 0xFFFFFF;
  }
  {
    BitmapDC canvas(static_cast<HBITMAP>(bitmap.Handle()));
    SelectObject(canvas.dc, GetStockObject(DC_PEN));  // a solid pen one pixel wide
    // Line i runs from row i at the left edge to row i + 1 past the right edge, so a row
    // shows its own colour on its left part and the row above's on its right part; the lines
    // of i = height lie below the picture.
    for (int32_t i = 0; i <= height; ++i) {
      SetDCPenColor(canvas.dc, GradientLineColor(i, height));
      MoveToEx(canvas.dc, 0, i, nullptr);
      LineTo(canvas.dc, width + 1, i + 1);
    }
    GdiFlush();
  }
  Picture2->Picture.Assign(bitmap);
}

void TfrmAboutCls::Label5_Click(TObject* Sender) {
  const intptr_t answer = ShellExecuteOutput(Handle(), "", ProductWebPage, "", "", SW_SHOWMAXIMIZED);
  if (answer == SE_ERR_FNF || answer == SE_ERR_NOASSOC)
    MessageDialog(std::string("Could not launch Web Browser. Please start you web browser and point it to:") +
                      "\r\r" + ProductWebPage,
                  mtInformation, mbOKOnly, AppTitle, -1, 0);
}

void TfrmAboutCls::Command1_Click(TObject* Sender) { Close(); }
