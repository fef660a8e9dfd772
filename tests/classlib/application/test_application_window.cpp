// The application's window state: Minimize and Restore act on the main form's window, and the
// secondary forms go and come back with it.
#include <gtest/gtest.h>

#include "app_forms.h"

namespace {

// closed is made but never shown, so it checks that Restore brings back no form that was hidden
// before.
TEST(ApplicationWindow, MinimizeAndRestoreTheMainFormWithItsSecondaryForms) {
  SecondaryPtr about(new SecondaryForm), closed(new SecondaryForm);
  about->Show();
  HWND main = appMainForm->Window();
  RECT before;
  GetWindowRect(main, &before);

  Application->Restore();
  RECT unchanged;
  GetWindowRect(main, &unchanged);
  EXPECT_TRUE(EqualRect(&before, &unchanged)) << "a window that is not minimised stays as it is";

  Application->Minimize();
  // Processing the messages lets the minimise take effect before the windows' state is read.
  Application->ProcessMessages();
  EXPECT_TRUE(IsIconic(main));
  EXPECT_FALSE(IsWindowVisible(about->Window())) << "a secondary form hides with the main form";
  // The repeat is checked without processing messages: a second Minimize must leave the window
  // iconic at once.
  Application->Minimize();
  EXPECT_TRUE(IsIconic(main));

  Application->Restore();
  Application->ProcessMessages();
  EXPECT_FALSE(IsIconic(main));
  EXPECT_TRUE(IsWindowVisible(about->Window()));
  EXPECT_FALSE(IsWindowVisible(closed->Window())) << "a form that was hidden before stays hidden";
  RECT after;
  GetWindowRect(main, &after);
  EXPECT_TRUE(EqualRect(&before, &after)) << "restored to where it was";
  EXPECT_EQ(GetActiveWindow(), main);
}

// The main form is shown again at the end, since the tests that follow go on using it.
TEST(ApplicationWindow, AHiddenMainFormIsNotShownByMinimize) {
  HWND main = appMainForm->Window();
  appMainForm->Hide();
  Application->Minimize();
  EXPECT_FALSE(IsWindowVisible(main));
  EXPECT_FALSE(IsIconic(main));
  appMainForm->Show();
  EXPECT_TRUE(IsWindowVisible(main));
}

}  // namespace
