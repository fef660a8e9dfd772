// IPushButton: reads and sets the latched "pushed" state of a button.
#pragma once

#include <windows.h>

class IPushButton {
 public:
  virtual BOOL GetPushed() const = 0;
  virtual void SetPushed(BOOL bPushed) = 0;
};
