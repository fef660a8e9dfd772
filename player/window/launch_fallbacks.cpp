// The launcher's further lookups in their nothing-found forms.
#include "launch.h"

// Leaves the target where the button says: no search is made.
std::string FindMissingTarget(const std::string& path) { return path; }

// Names no browser: a web address goes to the shell as the file to open.
std::string FindDefaultBrowser(const std::string&) { return std::string(); }

// Names no program: the file goes to the shell as itself.
std::string FindAssociatedProgram(const std::string&) { return std::string(); }

// Every viewer will do, and the target stays as it is.
bool CheckViewer(int32_t, std::string&) { return true; }
