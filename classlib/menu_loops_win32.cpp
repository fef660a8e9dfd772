// The thread's menu loops, counted from the messages that their owner windows get.
#include "menu_loops.h"

#include <algorithm>
#include <vector>

#include "dialog_box.h"
#include "window_barrier.h"

namespace {

// One entry for each menu loop that runs now: the window that its start was sent to.
std::vector<HWND> menuLoopOwners;

// The box's own procedure, kept on the box while ours is in its place.
const char kBoxProcedure[] = "ClasslibBoxProcedure";

// In place of a system message box's procedure: notes the box's messages and passes them on.
// The box is a Unicode window, so the procedure is one too and nothing is converted.
LRESULT CALLBACK MenuLoopNotingBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto boxProcedure = reinterpret_cast<WNDPROC>(GetPropA(box, kBoxProcedure));
  if (!boxProcedure) return DefWindowProcW(box, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(boxProcedure));
    RemovePropA(box, kBoxProcedure);
  }
  return GuardedMessage(box, message, [&] {
    NoteMenuLoopMessage(box, message);
    return CallWindowProcW(boxProcedure, box, message, wParam, lParam);
  });
}

NextDialogBoxMenuLoopsNoted* waitingGuard = nullptr;  // the guard whose hook looks for its box

}  // namespace

void NoteMenuLoopMessage(HWND window, UINT message) {
  switch (message) {
    case WM_ENTERMENULOOP:
      menuLoopOwners.push_back(window);
      break;
    case WM_EXITMENULOOP: {
      // An end with no start noted (the window's loop was ended by its death) changes nothing.
      const auto found = std::find(menuLoopOwners.begin(), menuLoopOwners.end(), window);
      if (found != menuLoopOwners.end()) menuLoopOwners.erase(found);
      break;
    }
    case WM_NCDESTROY:
      menuLoopOwners.erase(std::remove(menuLoopOwners.begin(), menuLoopOwners.end(), window), menuLoopOwners.end());
      break;
    default:
      break;
  }
}

bool MenuLoopRuns() { return !menuLoopOwners.empty(); }

NextDialogBoxMenuLoopsNoted::NextDialogBoxMenuLoopsNoted()
    : hook_(SetWindowsHookExA(WH_CBT, WatchCreation, nullptr, GetCurrentThreadId())), outer_(waitingGuard) {
  waitingGuard = this;
}

NextDialogBoxMenuLoopsNoted::~NextDialogBoxMenuLoopsNoted() {
  Unhook();
  waitingGuard = outer_;
}

void NextDialogBoxMenuLoopsNoted::Unhook() {
  if (hook_) UnhookWindowsHookEx(hook_);
  hook_ = nullptr;
}

// The box is the first dialog box made; its procedure is replaced before its first message.
LRESULT CALLBACK NextDialogBoxMenuLoopsNoted::WatchCreation(int code, WPARAM wParam, LPARAM lParam) {
  NextDialogBoxMenuLoopsNoted* guard = waitingGuard;
  const HHOOK hook = guard ? guard->hook_ : nullptr;
  const auto window = reinterpret_cast<HWND>(wParam);
  if (code == HCBT_CREATEWND && guard && hook && IsDialogBox(window)) {
    const LONG_PTR boxProcedure = GetWindowLongPtrW(window, GWLP_WNDPROC);
    if (SetPropA(window, kBoxProcedure, reinterpret_cast<HANDLE>(boxProcedure)))
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(MenuLoopNotingBoxProc));
    guard->Unhook();
  }
  return CallNextHookEx(hook, code, wParam, lParam);
}
