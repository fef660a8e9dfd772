// The install menu's application framework: include this one header.
#pragma once

#include "button.h"
#include "cmdtarget.h"
#include "dialog.h"
#include "gdi.h"
#include "image.h"
#include "menu.h"
#include "object.h"
#include "winapp.h"
#include "wnd.h"
