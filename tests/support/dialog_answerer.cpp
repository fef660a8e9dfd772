#include "dialog_answerer.h"

#include <gtest/gtest.h>

#include "screen_input.h"

namespace {

// Deadlines for what the dialog's thread does, which a loaded machine may take seconds for.
constexpr DWORD kCloseAfterMs = 10000;  // an answered dialog still open this long gets closed
constexpr DWORD kSettleMs = 10000;      // for a dialog of another process to take the focus and paint
constexpr UINT kMessageTimeoutMs = 10000;

std::string ClassOf(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

// WM_GETTEXT works for the controls of other processes too (GetWindowText does not).
std::string TextOf(HWND window) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutA(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kMessageTimeoutMs, &length))
    return "";
  std::string text(length + 1, '\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutA(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(&text[0]),
                      SMTO_ABORTIFHUNG, kMessageTimeoutMs, &copied);
  text.resize(copied);
  return text;
}

const struct {
  LPCSTR id;
  DialogIcon kind;
} kStandardIcons[] = {{IDI_EXCLAMATION, DialogIcon::Warning},
                      {IDI_HAND, DialogIcon::Error},
                      {IDI_ASTERISK, DialogIcon::Information},
                      {IDI_QUESTION, DialogIcon::Question}};

// The 32-bit pixels of a width x height bitmap after draw has drawn into it.
template <typename Draw>
std::vector<DWORD> Render(int width, int height, Draw draw) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  std::vector<DWORD> pixels;
  if (bitmap) {
    HGDIOBJ old = SelectObject(dc, bitmap);
    draw(dc);
    GdiFlush();
    const DWORD* p = static_cast<const DWORD*>(bits);
    pixels.assign(p, p + width * height);
    SelectObject(dc, old);
    DeleteObject(bitmap);
  }
  DeleteDC(dc);
  return pixels;
}

// The dialog's icon: its first visible static control that shows one; nullptr when it has none.
HWND IconControl(HWND dialog) {
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    const LONG style = GetWindowLongA(child, GWL_STYLE);
    if ((style & WS_VISIBLE) && (style & SS_TYPEMASK) == SS_ICON && !lstrcmpiA(ClassOf(child).c_str(), "Static"))
      return child;
  }
  return nullptr;
}

// True when the whole window lies on the screen, where its pixels can be read back.
bool WhollyOnScreen(HWND window) {
  RECT r;
  GetWindowRect(window, &r);
  return r.left >= 0 && r.top >= 0 && r.right <= GetSystemMetrics(SM_CXSCREEN) &&
         r.bottom <= GetSystemMetrics(SM_CYSCREEN);
}

// Another process's icon handle means nothing here, so its pixels on the screen are compared
// with each standard icon drawn here: only the pixels that come out the same on two backgrounds
// (the icon's opaque ones) count. An icon off the screen (a dialog wider than the screen) is Other.
DialogIcon ScreenIconOf(HWND iconStatic) {
  if (!WhollyOnScreen(iconStatic)) return DialogIcon::Other;
  RECT r;
  GetWindowRect(iconStatic, &r);
  const int size = GetSystemMetrics(SM_CXICON);
  std::vector<DWORD> screen = Render(size, size, [&](HDC dc) {
    HDC screenDc = GetDC(nullptr);
    BitBlt(dc, 0, 0, size, size, screenDc, r.left, r.top, SRCCOPY);
    ReleaseDC(nullptr, screenDc);
  });
  if (screen.empty()) return DialogIcon::Other;
  for (const auto& standard : kStandardIcons) {
    HICON icon = LoadIconA(nullptr, standard.id);
    auto onBackground = [&](COLORREF colour) {
      return Render(size, size, [&](HDC dc) {
        HBRUSH brush = CreateSolidBrush(colour);
        RECT all = {0, 0, size, size};
        FillRect(dc, &all, brush);
        DeleteObject(brush);
        DrawIconEx(dc, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
      });
    };
    std::vector<DWORD> black = onBackground(RGB(0, 0, 0)), white = onBackground(RGB(255, 255, 255));
    size_t opaque = 0, same = 0;
    for (size_t i = 0; i < screen.size() && i < black.size() && i < white.size(); ++i) {
      if (black[i] != white[i]) continue;
      ++opaque;
      if ((black[i] & 0xFFFFFF) == (screen[i] & 0xFFFFFF)) ++same;
    }
    if (opaque > 0 && same * 100 >= opaque * 98) return standard.kind;
  }
  return DialogIcon::Other;
}

// The shared system icons have the same handle for every caller in one process.
DialogIcon IconOf(HWND iconStatic) {
  DWORD_PTR icon = 0;
  SendMessageTimeoutA(iconStatic, STM_GETICON, 0, 0, SMTO_ABORTIFHUNG, kMessageTimeoutMs, &icon);
  if (!icon) return DialogIcon::None;
  for (const auto& standard : kStandardIcons)
    if (reinterpret_cast<DWORD_PTR>(LoadIconA(nullptr, standard.id)) == icon) return standard.kind;
  DWORD processId = 0;
  GetWindowThreadProcessId(iconStatic, &processId);
  return processId == GetCurrentProcessId() ? DialogIcon::Other : ScreenIconOf(iconStatic);
}

struct Finder {
  DWORD processId;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectDialog(HWND window, LPARAM finder) {
  auto* f = reinterpret_cast<Finder*>(finder);
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  if ((!f->processId || processId == f->processId) && IsWindowVisible(window) && ClassOf(window) == "#32770")
    f->found.push_back(window);
  return TRUE;
}

HWND ProcessDialog(DWORD processId) {
  Finder finder{processId, {}};
  EnumWindows(CollectDialog, reinterpret_cast<LPARAM>(&finder));
  return finder.found.empty() ? nullptr : finder.found.front();
}

int ChooseButton(const DialogRecord& record, int answer) {
  if (answer != PressDefault) return answer;
  for (const DialogButton& button : record.Buttons)
    if (button.Default) return button.Id;
  for (const DialogButton& button : record.Buttons)
    if (button.Id == IDOK) return IDOK;
  return record.Buttons.empty() ? PressNothing : record.Buttons.front().Id;
}

// Clicks the button as the mouse would; true when the dialog has such a button.
bool Press(HWND dialog, int id) {
  HWND button = GetDlgItem(dialog, id);
  if (!button) return false;
  DWORD_PTR ignored;
  SendMessageTimeoutA(button, BM_CLICK, 0, 0, SMTO_ABORTIFHUNG, kMessageTimeoutMs, &ignored);
  return true;
}

std::string Describe(const DialogRecord& record) {
  return "dialog \"" + record.Caption + "\" (\"" + record.Text + "\")";
}

}  // namespace

std::vector<HWND> ThreadDialogs() {
  Finder finder{0, {}};
  EnumThreadWindows(GetCurrentThreadId(), CollectDialog, reinterpret_cast<LPARAM>(&finder));
  return finder.found;
}

std::ostream& operator<<(std::ostream& out, DialogIcon icon) {
  const char* const kNames[] = {"None", "Warning", "Error", "Information", "Question", "Other"};
  return out << kNames[static_cast<int>(icon)];
}

DialogRecord ReadDialog(HWND dialog) {
  DialogRecord record;
  record.Caption = TextOf(dialog);
  if (HWND owner = GetWindow(dialog, GW_OWNER)) record.OwnerClass = ClassOf(owner);
  const HWND focus = ThreadFocus(dialog);
  if (HWND icon = IconControl(dialog)) record.Icon = IconOf(icon);
  bool haveText = false;
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    LONG style = GetWindowLongA(child, GWL_STYLE);
    if (!(style & WS_VISIBLE)) continue;
    std::string kind = ClassOf(child);
    if (!lstrcmpiA(kind.c_str(), "Static")) {
      if ((style & SS_TYPEMASK) == SS_ICON) continue;
      if (!haveText) {
        record.Text = TextOf(child);
        haveText = true;
      }
    } else if (!lstrcmpiA(kind.c_str(), "Button")) {
      LONG type = style & BS_TYPEMASK;
      if (type != BS_PUSHBUTTON && type != BS_DEFPUSHBUTTON) continue;
      record.Buttons.push_back({TextOf(child), GetDlgCtrlID(child), type == BS_DEFPUSHBUTTON,
                                child == focus});
    }
  }
  return record;
}

namespace {
DialogAnswerer* current = nullptr;  // the answerer whose timer runs; one at a time
}

DialogAnswerer::DialogAnswerer(std::vector<int> answers, DWORD waitMs)
    : answers_(std::move(answers)), waitMs_(waitMs), lastActivity_(GetTickCount()) {
  EXPECT_EQ(current, nullptr) << "only one DialogAnswerer at a time";
  current = this;
  timer_ = SetTimer(nullptr, 0, 20, Tick);
}

DialogAnswerer::~DialogAnswerer() {
  KillTimer(nullptr, timer_);
  current = nullptr;
  if (!timedOut_ && nextAnswer_ < answers_.size())
    ADD_FAILURE() << "expected " << answers_.size() << " dialog(s), " << dialogs_.size() << " appeared";
}

void CALLBACK DialogAnswerer::Tick(HWND, UINT, UINT_PTR, DWORD) {
  if (current) current->Poll();
}

void DialogAnswerer::Poll() {
  DWORD now = GetTickCount();
  std::vector<HWND> shown = ThreadDialogs();
  for (HWND dialog : shown) {
    if (!IsWindowVisible(dialog)) continue;  // closed by a nested answer meanwhile
    bool known = false;
    for (Handled& handled : handled_) {
      if (handled.dialog != dialog) continue;
      known = true;
      if (now - handled.answeredAt > kCloseAfterMs && !dialogs_[handled.record].ForcedClose) {
        dialogs_[handled.record].ForcedClose = true;
        ADD_FAILURE() << Describe(dialogs_[handled.record]) << " stayed open after its answer; closed it";
        EndDialog(dialog, 0);
      }
    }
    if (known) continue;
    // Recorded before it is answered: pressing may show the next dialog in a nested loop.
    dialogs_.push_back(ReadDialog(dialog));
    size_t index = dialogs_.size() - 1;
    handled_.push_back({dialog, now, index});
    lastActivity_ = now;
    int answer = nextAnswer_ < answers_.size() ? answers_[nextAnswer_++] : PressDefault;
    if (OnDialog) OnDialog(dialog);
    int id = ChooseButton(dialogs_[index], answer);
    if (id == PressNothing) continue;
    if (Press(dialog, id)) {
      dialogs_[index].Pressed = id;
    } else {
      ADD_FAILURE() << Describe(dialogs_[index]) << " has no button " << id;
    }
  }
  if (shown.empty() && nextAnswer_ < answers_.size() && !timedOut_ && now - lastActivity_ > waitMs_) {
    timedOut_ = true;
    ADD_FAILURE() << "no dialog appeared within " << waitMs_ << " ms; expected "
                  << answers_.size() - nextAnswer_ << " more";
  }
}

std::optional<DialogRecord> AnswerProcessDialog(DWORD processId, int answer, DWORD waitMs, DWORD holdMs) {
  HWND dialog = nullptr;
  if (!WaitFor([&] { return (dialog = ProcessDialog(processId)) != nullptr; }, waitMs)) return std::nullopt;
  // Read once the dialog's activation has put the focus where it settles, and once its icon has
  // reached the screen, when the icon lies on it: its pixels tell it only then. A dialog that does
  // neither within kSettleMs (a custom icon never matches) is recorded as it is then.
  WaitFor(
      [&] {
        const GUITHREADINFO thread = WindowThreadInfo(dialog);
        return thread.hwndActive == dialog && thread.hwndFocus;
      },
      kSettleMs);
  const DWORD found = GetTickCount();
  const HWND icon = IconControl(dialog);
  const bool iconReadable = icon && WhollyOnScreen(icon);
  DialogRecord record;
  WaitFor(
      [&] {
        record = ReadDialog(dialog);
        return !iconReadable || record.Icon != DialogIcon::Other;
      },
      kSettleMs);
  // The hold ends early when the dialog's process says that what it waited for has come.
  const DWORD held = GetTickCount() - found;
  WaitFor([&] { return !IsWindow(dialog) || GetPropA(dialog, kAnswerNowProperty) != nullptr; },
          holdMs > held ? holdMs - held : 0);
  int id = ChooseButton(record, answer);
  if (id != PressNothing && Press(dialog, id)) record.Pressed = id;
  if (!WaitFor([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, kCloseAfterMs)) {
    record.ForcedClose = true;
    PostMessageA(dialog, WM_CLOSE, 0, 0);
  }
  return record;
}
