// Loading a menu of the package into the window: the entry and header tests, the fields and
// pictures, then placement, region, the buttons, the initial highlight and the expiry notice.
#include <windows.h>

#include <tuple>

#include "DateUtils.h"
#include "TarselUtils.h"
#include "frmmenu.h"
#include "mdlfilebin.h"
#include "mdlfilebin_region.h"

namespace {

// A picture record read from the stream, with the place it goes to.
struct LoadedPicture {
  int32_t Button, State, Frame;
  std::unique_ptr<TBitmap> Bitmap;
};

void ApplyFont(TFont& font, const MenuFontDescription& description) {
  font.Name = description.Name;
  font.SetSize(description.Size);
  font.Style = (description.Bold ? fsBold : 0) | (description.Italic ? fsItalic : 0) |
               (description.Underline ? fsUnderline : 0);
}

bool AlignmentFromStored(int32_t stored, TAlignment& alignment) {
  switch (stored) {
    case 0: alignment = taLeftJustify; return true;
    case 1: alignment = taRightJustify; return true;
    case 2: alignment = taCenter; return true;
    default: return false;
  }
}

// The menu has expired when today lies after its expiry date.
bool Expired(const TOVMenu& menu) {
  int32_t year = 0, month = 0, day = 0;
  CurrentDate(year, month, day);
  return std::make_tuple(year, month, day) > std::make_tuple(menu.ExpiryYear, menu.ExpiryMonth, menu.ExpiryDay);
}

}  // namespace

void TfrmMenuCls::AbandonLoad() {
  MessageDialog("Menu could not be read.", mtError, mbOKOnly, AppTitle, -1, 0);
  ClosePackage();
  if (!HasPicture(0, 0, 0)) {
    // No menu has been shown yet: the program ends, and the window's end runs the exit sequence.
    Application->Terminate();
    return;
  }
  SetVisible(true);
}

void TfrmMenuCls::LoadMenu(const std::string& menuName) {
  HighlightedButton = 0;
  pendingHighlight_.reset();  // a request that a running highlight holds names an old button
  CurrentMenuName = menuName;
  selectSounds_.fill(0);  // the candidates are named after CurrentMenuName
  SetVisible(false);

  MenuDescription menu;
  std::vector<LoadedPicture> pictures;
  try {
    OpenPackage(ProgramFileName, ProgramFolder);
    std::string entry = menuName;
    SeekToEntry(entry);
    if (ErrorFlag || !CheckMenuHeader()) {
      AbandonLoad();
      return;
    }
    menu = ReadMenuFields();
    // Every record passes through one work bitmap; a record that fails to read leaves the
    // bitmap and the place as the record before left them, so that picture is stored again.
    TBitmap work;
    for (int32_t k = 1; k <= MenuImageCount; ++k) {
      DebugTrace("Getting Image " + std::to_string(k), 0);
      ReadTaggedImage(work);
      int32_t frame = ImageFrame == -1 ? 0 : ImageFrame;  // a picture file is the still picture
      if (ImageButton < 0 || ImageButton > MaxButtons || ImageState < 0 || ImageState >= PictureStates ||
          frame < 0 || frame >= PictureFrames)
        continue;
      pictures.push_back({ImageButton, ImageState, frame, std::make_unique<TBitmap>()});
      pictures.back().Bitmap->Assign(work);
    }
    ClosePackage();
  } catch (const std::exception& error) {
    // The file could not be opened or a pixel block could not be read: nothing of the new menu
    // has been applied yet, so the previous one is shown again; without one the program ends.
    ClosePackage();
    if (HasPicture(0, 0, 0)) {
      SetVisible(true);
      throw;
    }
    Application->HandleException(error);
    Application->Terminate();
    return;
  }

  // "Error loading binary menu data." waits until the update has ended: the window's timers run
  // in the message's loop, and the animation must not step over a menu that is half applied.
  bool damaged = false;
  auto reportDamage = [&damaged] {
    if (damaged) MessageDialog("Error loading binary menu data.", mtWarning, mbOKOnly, "", -1, 0);
  };
  try {
    // Hundreds of controls change while the window is hidden: their redraws are marked at once.
    TFormUpdate update(*this);
    FreeButtons();
    MenuRecord.ButtonCount = MenuButtonCount > MaxButtons ? MaxButtons : MenuButtonCount;
    MenuRecord.AccText->Tag = -1;
    // Nothing highlights or presses a button of the new menu yet: each starts where state 0
    // leaves it, so no state of the old menu's button of that number animates in its place.
    ButtonStates.fill(0);
    CurrentFrames.fill(0);
    AnimDirections.fill(0);
    ApplyMenuFields(menu);
    for (int32_t n = 1; n <= MenuRecord.ButtonCount; ++n) {
      CreateButtonControls(n);
      ApplyButtonFields(n, menu.Buttons[static_cast<size_t>(n - 1)]);
    }
    for (const LoadedPicture& picture : pictures)
      StorePicture(picture.Button, picture.State, picture.Frame, *picture.Bitmap);
    pictures.clear();

    damaged = ErrorFlag;
    MenuRecord.lblClock->SetCaption(CurrentLongTimeText());
    MenuRecord.lblDate->SetCaption(CurrentShortDateText());

    if (HasPicture(0, 0, 0)) MenuRecord.MenBck->Picture.Assign(*MenuRecord.Buttons[0].Pictures[0][0]);
    else MenuRecord.MenBck->Picture.Assign(TBitmap());
    PlaceWindow(MenuRecord.PositionMode);
    ApplyRegion(1);

    for (int32_t n = 1; n <= MenuRecord.ButtonCount; ++n) {
      TOVButton& button = MenuRecord.Buttons[n];
      if (button.Kind == kindPicture) {
        if (HasPicture(n, 0, 0)) button.ImgBtn->Picture.Assign(*button.Pictures[0][0]);
        else button.ImgBtn->Picture.Assign(TBitmap());
        button.ImgBtn->SetVisible(true);
      } else if (button.Kind == kindWindowsButton) {
        button.WinBtn->SetVisible(true);
      } else {
        button.LblBtn->SetVisible(true);
      }
    }
    CountFrames();
  } catch (...) {
    // An error in applying the menu (a region string that is not one): the window shows what
    // was made of it, and the error reaches the caller's report.
    reportDamage();
    SetVisible(true);
    throw;
  }

  reportDamage();
  SetVisible(true);
  Timer3->SetInterval(static_cast<uint32_t>(MenuRecord.AnimInterval < 0 ? 0 : MenuRecord.AnimInterval));
  Timer4->SetInterval(MenuRecord.ScrollTitle ? 160 : 0);
  Application->ProcessMessages();
  MenuReady = true;
  Application->ProcessMessages();

  if (MenuRecord.InitialButton >= 1 && MenuRecord.InitialButton <= MenuRecord.ButtonCount)
    HighlightButton(MenuRecord.InitialButton);
  ShowDescription(-2);

  if (MenuRecord.ExpiryYear > 0 && !MenuRecord.ExpiryMessage.empty() && Expired(MenuRecord))
    MessageDialog(MenuRecord.ExpiryMessage, mtInformation, mbOKOnly, "Expiration Information", -1, 0);
}

void TfrmMenuCls::ApplyMenuFields(const MenuDescription& menu) {
  TOVMenu& record = MenuRecord;
  record.Title = menu.Title;
  SetCaption(menu.Title);
  Application->Title = menu.Title;
  MarqueeSource = menu.Title + "     ";
  MarqueeLength = static_cast<int32_t>(MarqueeSource.size());

  record.PositionMode = menu.PositionMode;
  record.DefaultDescription = menu.DefaultDescription;
  record.lblAccText->SetCaption(menu.DefaultDescription);
  record.lblAccTextShadow->SetCaption(menu.DefaultDescription);

  ApplyFont(record.lblAccText->Font, menu.DescriptionFont);
  record.lblAccTextShadow->Font.Name = record.lblAccText->Font.Name;
  record.lblAccTextShadow->Font.SetSize(menu.DescriptionFont.Size);
  record.lblAccTextShadow->Font.Style = record.lblAccText->Font.Style;
  record.lblAccText->Font.Color = menu.DescriptionColor;
  record.lblAccText->FontChanged();
  record.lblAccTextShadow->FontChanged();
  record.lblAccText->SetBounds(menu.DescriptionLeft, menu.DescriptionTop, menu.DescriptionWidth,
                               menu.DescriptionHeight);
  record.lblAccText->SetVisible(true);
  TAlignment alignment;
  if (AlignmentFromStored(menu.DescriptionAlignment, alignment)) record.lblAccText->SetAlignment(alignment);
  record.lblAccTextShadow->SetAlignment(record.lblAccText->Alignment);

  record.lblClock->SetVisible(menu.ClockShown);
  record.lblDate->SetVisible(menu.DateShown);
  record.lblClock->Font.Color = menu.ClockColor;
  record.lblDate->Font.Color = menu.ClockColor;
  record.lblClock->SetBounds(menu.ClockLeft, menu.ClockTop, record.lblClock->Width(), record.lblClock->Height());
  record.lblDate->SetBounds(menu.DateLeft, menu.DateTop, record.lblDate->Width(), record.lblDate->Height());

  record.InitialButton = menu.InitialButton;
  record.TransparentColor = menu.TransparentColorIndex >= 1
                                ? static_cast<int32_t>(QBColor(menu.TransparentColorIndex))
                                : -1;
  record.AccText->SetBounds(menu.DescriptionPictureLeft, menu.DescriptionPictureTop, record.AccText->Width(),
                            record.AccText->Height());
  record.AnimInterval = menu.AnimInterval;
  record.ScrollTitle = menu.ScrollTitle;
  RegionStrings[1] = menu.RegionString;
  ApplyFont(record.lblClock->Font, menu.ClockFont);
  record.lblClock->FontChanged();
  ApplyFont(record.lblDate->Font, menu.DateFont);
  record.lblDate->FontChanged();

  record.ShadowOffset = menu.ShadowOffset;
  record.lblAccTextShadow->SetBounds(record.lblAccText->Left() + menu.ShadowOffset,
                                     record.lblAccText->Top() + menu.ShadowOffset, record.lblAccText->Width(),
                                     record.lblAccText->Height());
  record.lblAccTextShadow->SetVisible(menu.ShadowOffset >= 1);
  record.lblAccTextShadow->Font.Color = menu.ShadowColor;
  record.lblAccTextShadow->FontChanged();

  record.ExpiryYear = menu.ExpiryYear;
  record.ExpiryMonth = menu.ExpiryMonth;
  record.ExpiryDay = menu.ExpiryDay;
  record.ExpiryMessage = menu.ExpiryMessage;
}

void TfrmMenuCls::ApplyButtonFields(int32_t n, const MenuButtonDescription& stored) {
  TOVButton& button = MenuRecord.Buttons[n];
  button.Action = stored.Action;
  button.Parameters = stored.Parameters;
  button.Description = stored.Description;

  button.ImgBtn->SetLeft(stored.Left);
  button.WinBtn->SetLeft(button.ImgBtn->Left());
  button.LblBtn->SetLeft(button.ImgBtn->Left());
  button.ImgBtn->SetTop(stored.Top);
  button.WinBtn->SetTop(button.ImgBtn->Top());
  button.LblBtn->SetTop(button.ImgBtn->Top());

  button.MinimizeAfter = stored.MinimizeAfter;
  button.CloseAfter = stored.CloseAfter;
  button.AnimMode = stored.AnimMode;
  button.Shortcut = stored.Shortcut;
  button.KeyBtn->SetCaption("&" + stored.Shortcut);
  button.ShowState = stored.ShowState;
  button.WaitRestore = stored.WaitRestore;
  button.Kind = stored.Kind;
  if (button.Kind == kindWindowsButton) button.KeyBtn->SetVisible(false);

  button.Caption = stored.Caption;
  button.WinBtn->SetCaption(stored.Caption);
  if (button.Kind == kindText) button.KeyBtn->SetCaption(stored.Caption);
  button.WinBtn->SetWidth(stored.Width);
  button.LblBtn->SetWidth(button.WinBtn->Width());
  button.WinBtn->SetHeight(stored.Height);
  button.LblBtn->SetHeight(button.WinBtn->Height());

  button.FontName = stored.FontName;
  button.FontSize = stored.FontSize;
  button.FontColor = stored.FontColor;
  // A version-6 button is left-aligned; a later one keeps its alignment for a value outside 0 to 2.
  if (MenuVersion == 6) button.Alignment = 0;
  else if (stored.Alignment >= 0 && stored.Alignment <= 2) button.Alignment = static_cast<uint8_t>(stored.Alignment);
  button.FontStyle = static_cast<uint8_t>((stored.Bold ? fontBold : 0) | (stored.Italic ? fontItalic : 0) |
                                          (stored.Underline ? fontUnderline : 0));
  button.ViewerCheck = stored.ViewerCheck;
  button.ViewerName = stored.ViewerName;
  button.ViewerVersion = stored.ViewerVersion;
  button.CompareMode = stored.CompareMode;
  if (MenuVersion != 6) {
    const TFontStyles style = ((button.FontStyle & fontBold) ? fsBold : 0) |
                              ((button.FontStyle & fontItalic) ? fsItalic : 0) |
                              ((button.FontStyle & fontUnderline) ? fsUnderline : 0);
    for (TControl* control : {static_cast<TControl*>(button.WinBtn), static_cast<TControl*>(button.LblBtn)}) {
      control->Font.Name = button.FontName;
      control->Font.SetSize(button.FontSize);
      control->Font.Style = style;
    }
    button.LblBtn->Font.Color = button.FontColor;
    TAlignment alignment;
    if (AlignmentFromStored(button.Alignment, alignment)) button.LblBtn->SetAlignment(alignment);
    button.WinBtn->FontChanged();
    button.LblBtn->FontChanged();
  }
  button.LblBtn->SetCaption(button.Caption + ((button.FontStyle & fontItalic) ? " " : ""));
}

void TfrmMenuCls::CountFrames() {
  for (int32_t n = 1; n <= MenuRecord.ButtonCount; ++n) {
    FrameCounts[n].fill(0);
    for (int32_t j = 1; j < PictureFrames; ++j) {
      bool any = false;
      for (int32_t s = 0; s < PictureStates; ++s)
        if (HasPicture(n, s, j)) {
          FrameCounts[n][s] = j;
          any = true;
        }
      if (!any) break;
    }
  }
}
