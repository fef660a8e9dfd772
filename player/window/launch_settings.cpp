/*
 * The cannot-find and no-viewer message switches of the launcher; both start on.
 */
#include "launch.h"

bool ShowCannotFindMessage = true;
bool ShowNoViewerMessage = true;
