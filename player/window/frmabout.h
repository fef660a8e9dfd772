// The about box: the product's name and subtitle with the program icon over a soft gradient,
// the logo, a warning, the link to the product's web page, and a Close button.
#pragma once
#include <cstdint>

#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"

class TfrmAboutCls : public TForm {
public:
  explicit TfrmAboutCls(TComponent* owner);

  // Design-time components, in creation order, which is also their stacking order.
  TImage* Picture2;
  TBevel* Bevel1;
  TImage* Picture3;
  TLabel* Label2;
  TLabel* Label1;
  TImage* Image1;
  TBevel* Bevel2;
  TLabel* Label3002;
  TLabel* Label5;
  TButton* Command1;

  void Form_Load(TObject* Sender);
  // Paints Picture2's gradient, one line a row, each ending a row below where it starts.
  void PaintGradient();
  // Opens the product's web page in the browser.
  void Label5_Click(TObject* Sender);
  // Closes the box, which hides it.
  void Command1_Click(TObject* Sender);
};

// The newest about box.
extern TfrmAboutCls* frmAboutCls;

// The product's web page and the link's caption, settings of the build.
extern const char ProductWebPage[];
extern const char ProductWebCaption[];
