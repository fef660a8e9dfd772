// The menu window as its form resource describes it: properties and design-time components.
#include "frmmenu.h"

// This stays null until the constructor below runs.
TfrmMenuCls* frmMenuCls = nullptr;

TfrmMenuCls::TfrmMenuCls(TComponent* owner) : TForm(owner) {
  // Code that runs during creation reaches the window through frmMenuCls already.
  frmMenuCls = this;
  SetName("frmMenuCls");
  BorderStyle = bsNone;
  BorderIcons = biSystemMenu;
  // The size is set again through SetClientSize, which gives a client area of 235 by 135.
  TControl::SetBounds(87, 95, 0, 0);
  SetClientSize(235, 135);
  Position = poDefault;
  Color = clBtnFace;
  Font.Name = "Tahoma";
  Font.Height = -11;
  Font.Charset = DEFAULT_CHARSET_VALUE;
  Font.Color = clWindowText;
  Font.Style = 0;

  // Each timer starts with interval 0 and so stays idle until code gives it an interval.
  auto makeTimer = [this](const char* name, void (TfrmMenuCls::*tick)(TObject*)) {
    auto* timer = new TTimer(this);
    timer->SetName(name);
    timer->SetInterval(0);
    timer->SetOnTimer(Handler(tick));
    return timer;
  };
  tmrARstr = makeTimer("tmrARstr", &TfrmMenuCls::tmrARstr_Timer);
  Timer1 = makeTimer("Timer1", &TfrmMenuCls::Timer1_Timer);
  Timer4 = makeTimer("Timer4", &TfrmMenuCls::Timer4_Timer);
  Timer3 = makeTimer("Timer3", &TfrmMenuCls::Timer3_Timer);

  imgAboutIcon = new TImage(this);
  imgAboutIcon->SetName("imgAboutIcon");
  imgAboutIcon->SetBounds(4, 36, 32, 32);
  imgAboutIcon->AutoSize = true;
  imgAboutIcon->SetVisible(false);
  imgAboutIcon->Picture.Icon.LoadFromResource("ABOUTICON", 32);

  PopupMenu1 = new TPopupMenu(this);
  PopupMenu1->SetName("PopupMenu1");
  About1 = new TMenuItem(this);
  About1->SetName("About1");
  About1->Caption = "About";
  // Index 0 is the ABOUTITEM bitmap, the first and only one that ImageList1 gets below.
  About1->ImageIndex = 0;
  About1->OnClick = Handler(&TfrmMenuCls::About1Click);
  PopupMenu1->Add(About1);

  Timer2 = makeTimer("Timer2", &TfrmMenuCls::Timer2Timer);
  ImageList1 = new TImageList(this, 16, 16);
  ImageList1->SetName("ImageList1");
  ImageList1->AddResourceBitmap("ABOUTITEM");
  Timer5 = makeTimer("Timer5", &TfrmMenuCls::Timer5Timer);
  PopupMenu1->Images = ImageList1;
  PopupMenu = PopupMenu1;
  OnMouseWheelDown = Handler(&TfrmMenuCls::FormMouseWheelDown);
  OnMouseWheelUp = Handler(&TfrmMenuCls::FormMouseWheelUp);

  // Every component and handler above is in place before the last call.
  SetVisible(true);
  OnCreate = Handler(&TfrmMenuCls::Form_Load);
  OnDestroy = Handler(&TfrmMenuCls::Form_Unload);
  // Controls of an earlier menu are freed when no event handler can still be running on them.
  Application->OnIdle = [this] { FreeRetiredControls(); };
  CreateWindowAndRunOnCreate("TfrmMenuCls");
}
