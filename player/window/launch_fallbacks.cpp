// The launcher's further lookups in their nothing-found forms.
#include "launch.h"

// Leaves the target where the button says: no search is made.
std::string FindMissingTarget(const std::string& path) { return path; }
