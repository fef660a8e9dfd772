// Launch settings that "err.txt" switches.
#pragma once

extern bool ShowCannotFindMessage;  // tell the user when a button's target cannot be found
extern bool ShowNoViewerMessage;    // tell the user when no suitable viewer opens a target
