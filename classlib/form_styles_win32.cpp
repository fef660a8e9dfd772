/*
 * Maps a form's BorderStyle, BorderIcons and Enabled state to window styles, and for a form other
 * than the main form picks the main form's window as owner once that window exists.
 */
#include <windows.h>

#include "Forms.h"
#include "form_styles.h"

namespace {
// Dialog and tool windows have no minimise and maximise boxes; without the system menu no
// window shows them.
DWORD BorderIconStyles(const TForm& form) {
  if (!(form.BorderIcons & biSystemMenu)) return 0;
  DWORD style = WS_SYSMENU;
  if (form.BorderStyle == bsSingle || form.BorderStyle == bsSizeable) {
    if (form.BorderIcons & biMinimize) style |= WS_MINIMIZEBOX;
    if (form.BorderIcons & biMaximize) style |= WS_MAXIMIZEBOX;
  }
  return style;
}
}  // namespace

FormWindowParams FormWindowParamsOf(const TForm& form) {
  FormWindowParams params = {WS_POPUP | WS_CLIPCHILDREN, 0, nullptr};
  // A borderless form keeps the plain popup style: no caption, frame or system menu.
  if (form.BorderStyle != bsNone) {
    params.style = WS_CAPTION | WS_CLIPCHILDREN | BorderIconStyles(form);
    if (form.BorderStyle == bsSizeable || form.BorderStyle == bsSizeToolWin) params.style |= WS_THICKFRAME;
    if (form.BorderStyle == bsDialog) params.exStyle = WS_EX_DLGMODALFRAME;
    if (form.BorderStyle == bsToolWindow || form.BorderStyle == bsSizeToolWin) params.exStyle = WS_EX_TOOLWINDOW;
  }
  // A disabled form's window is created disabled.
  if (!form.Enabled()) params.style |= WS_DISABLED;
  const TForm* mainForm = Application ? Application->MainForm() : nullptr;
  // A form created before the main form has its window gets no owner.
  if (mainForm && mainForm != &form && mainForm->HandleAllocated()) params.owner = mainForm->Handle();
  return params;
}
