// The window's timers other than the animation: clock and date, the end of the program, the
// title marquee, the deferred launch and the return of the menu after an awaited program.
#include <windows.h>

#include "DateUtils.h"
#include "flag_set.h"
#include "frmmenu.h"
#include "launch.h"
#include "timer_rules.h"

void TfrmMenuCls::RunTick(bool& inTick, const std::function<void()>& work) {
  // A tick of the same timer that comes in the messages processed below (a message box opened
  // there runs its own loop) does its work but processes no messages of its own: ticks nest
  // one level at most, and the timer goes on while the box is open.
  if (inTick) {
    work();
    return;
  }
  FlagSet ticking(inTick);
  work();
  Application->ProcessMessages();
}

void TfrmMenuCls::Timer1_Timer(TObject* Sender) {
  MenuRecord.lblClock->SetCaption(CurrentLongTimeText());
  MenuRecord.lblDate->SetCaption(CurrentShortDateText());
}

void TfrmMenuCls::Timer2Timer(TObject* Sender) {
  // The launcher asked for the end already; this asks again, after the pending messages, should
  // the program still run.
  RunTick(inEndTick_, [] {});
  Application->Terminate();
}

void TfrmMenuCls::Timer4_Timer(TObject* Sender) {
  RunTick(inMarqueeTick_, [this] {
    MarqueeText = NextMarqueeText(MarqueeSource, MarqueeLength, MarqueePos);
    // The window has no border: the title scrolls on its taskbar button and in the task switcher.
    SetCaption(MarqueeText);
    Application->Title = MarqueeText;
    Update();
  });
}

void TfrmMenuCls::Timer5Timer(TObject* Sender) {
  // One launch per deferral: a tick that comes in the launch's own messages launches nothing
  // (the launch processes messages before it marks itself busy, and after a menu switch).
  if (inDeferredLaunch_) return;
  FlagSet launching(inDeferredLaunch_);
  // The timer stops after the launch, also when the launch raises.
  try {
    LaunchButton(PendingLaunch, this);
  } catch (...) {
    Timer5->SetInterval(0);
    throw;
  }
  Timer5->SetInterval(0);
}

void TfrmMenuCls::tmrARstr_Timer(TObject* Sender) {
  if (!AwaitedProgramEnded(WaitForSingleObject(static_cast<HANDLE>(LaunchedProcess.Get()), 0))) return;
  Application->Restore();
  tmrARstr->SetInterval(0);
  LaunchedProcess.Close();
  SetFocus();
}
