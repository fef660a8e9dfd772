// The about box as its form resource describes it: properties and components, and the settings
// of the build that it shows.
#include <windows.h>

#include "Jpeg.h"
#include "frmabout.h"
#include "mdlfilebin.h"

TfrmAboutCls* frmAboutCls = nullptr;

const char ProductWebPage[] = ORV_WEB_PAGE;
const char ProductWebCaption[] = ORV_WEB_CAPTION;

namespace {
// The logo, a JPEG image among the program's resources. Whatever keeps it from loading, a missing
// resource or one that cannot be decoded, leaves the picture empty: the box opens all the same.
void LoadLogo(TImage& image) {
  TBitmap logo;
  try {
    int32_t size = 0;
    const void* data = LoadResourceBlock("ABOUTLOGO", "JPEG", size);
    LoadJpegImage(logo, data, static_cast<size_t>(size));
  } catch (const Exception&) {
    return;
  }
  image.Picture.Assign(logo);
}

TLabel* MakeLabel(TForm* form, const char* name, int32_t left, int32_t top) {
  auto* label = new TLabel(form);
  label->SetName(name);
  label->SetParent(form);
  label->SetBounds(left, top, 0, 0);
  label->SetTransparent(true);
  return label;
}

void SetFont(TControl& control, const char* name, int32_t height, TColor color, TFontStyles style) {
  control.Font.Name = name;
  control.Font.Height = height;
  control.Font.Color = color;
  control.Font.Style = style;
  control.FontChanged();
}
}  // namespace

TfrmAboutCls::TfrmAboutCls(TComponent* owner) : TForm(owner) {
  SetCaption("About");
  TControl::SetBounds(468, 187, 0, 0);
  SetClientSize(441, 289);
  Color = clBtnFace;
  Font.Name = "Tahoma";
  Font.Height = -11;

  Picture2 = new TImage(this);
  Picture2->SetName("Picture2");
  Picture2->SetParent(this);
  Picture2->SetBounds(9, 9, 422, 234);

  Bevel1 = new TBevel(this);
  Bevel1->SetName("Bevel1");
  Bevel1->SetParent(this);
  Bevel1->SetBounds(8, 8, 425, 237);
  Bevel1->SetShape(bsFrame);
  Bevel1->SetStyle(bsRaised);

  Picture3 = new TImage(this);
  Picture3->SetName("Picture3");
  Picture3->SetParent(this);
  Picture3->SetBounds(328, 11, 97, 45);
  Picture3->SetAutoSize(true);
  LoadLogo(*Picture3);

  Label2 = MakeLabel(this, "Label2", 60, 40);
  SetFont(*Label2, "Arial", -13, clWindowText, 0);
  Label2->SetCaption("Menu player for software discs");

  Label1 = MakeLabel(this, "Label1", 60, 16);
  SetFont(*Label1, "Arial", -21, clWindowText, 0);
  Label1->SetCaption("Orvandel");

  Image1 = new TImage(this);
  Image1->SetName("Image1");
  Image1->SetParent(this);
  Image1->SetBounds(14, 16, 32, 32);

  Bevel2 = new TBevel(this);
  Bevel2->SetName("Bevel2");
  Bevel2->SetParent(this);
  Bevel2->SetBounds(14, 66, 410, 3);
  Bevel2->SetShape(bsTopLine);

  Label3002 = MakeLabel(this, "Label3002", 20, 173);
  Label3002->SetAutoSize(false);
  Label3002->SetWordWrap(true);
  Label3002->SetBounds(20, 173, 404, 62);

  Label5 = MakeLabel(this, "Label5", 304, 222);
  Label5->SetBounds(304, 222, 122, 13);
  SetFont(*Label5, "Tahoma", -11, clBlue, fsUnderline);
  Label5->Cursor = crHandPoint;
  Label5->SetCaption(ProductWebCaption);
  Label5->OnClick = [this](TObject* sender) { Label5_Click(sender); };

  Command1 = new TButton(this);
  Command1->SetName("Command1");
  Command1->SetParent(this);
  Command1->SetBounds(352, 256, 81, 25);
  Command1->SetCaption("&Close");
  Command1->TabStop = true;
  Command1->OnClick = [this](TObject* sender) { Command1_Click(sender); };

  OnCreate = [this](TObject* sender) { Form_Load(sender); };
  CreateWindowAndRunOnCreate("TfrmAboutCls");
}
