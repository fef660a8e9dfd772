// The menu loops that run now on this thread, known from the messages that the system sends to
// a menu's owner window as its loop starts and ends; Windows only.
#pragma once
#include <windows.h>

// Notes a message that a window of this thread got: WM_ENTERMENULOOP and WM_EXITMENULOOP start
// and end a menu loop of that window (a popup menu's or its system menu's), and WM_NCDESTROY
// ends the loops of a window that dies inside its menu; other messages pass unnoted. The
// procedure of every window of the library that can own a menu (a form, a message dialog, the
// error report's box) hands its messages here, so every menu loop of the thread is known,
// whichever window owns it. Only a start can fail: no memory for its note.
void NoteMenuLoopMessage(HWND window, UINT message);

// True while a menu's own loop runs below the code that runs now: that loop takes the pointer's
// and the keyboard's messages from the queue itself. Asks nothing of the window system.
bool MenuLoopRuns();

// While it lives, the next dialog box that this thread makes, a system message box whose window
// procedure is the system's own, hands its messages to NoteMenuLoopMessage for the rest of its
// life. The thread hook that finds the box ends as the box is made, or with the guard: a hook
// left in place costs each of its events a round trip to the window server under Wine.
class NextDialogBoxMenuLoopsNoted {
public:
  NextDialogBoxMenuLoopsNoted();
  ~NextDialogBoxMenuLoopsNoted();
  NextDialogBoxMenuLoopsNoted(const NextDialogBoxMenuLoopsNoted&) = delete;
  NextDialogBoxMenuLoopsNoted& operator=(const NextDialogBoxMenuLoopsNoted&) = delete;

private:
  static LRESULT CALLBACK WatchCreation(int code, WPARAM wParam, LPARAM lParam);
  void Unhook();
  HHOOK hook_;
  NextDialogBoxMenuLoopsNoted* outer_;  // the guard that waited before this one
};
