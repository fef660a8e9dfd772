// The window styles of a form and the window that owns it; Windows only.
#pragma once
#include <cstdint>

class TForm;

struct FormWindowParams {
  uint32_t style;
  uint32_t exStyle;
  void* owner;  // the window that owns the form's window; nullptr for none
};

// The styles that the form's BorderStyle and BorderIcons give. A form other than the main form
// is owned by the main form's window: it stays above that window, hides while it is minimised,
// and has no taskbar button of its own.
FormWindowParams FormWindowParamsOf(const TForm& form);
