// The menu benchmarks measure the player itself: the parent writes a copy of its own program
// with a package appended and runs it; the copy sees the variable, measures from inside and
// writes its figures to a results file, which the parent prints.
#pragma once
#include <string>
#include <vector>

#include "package_writer.h"

// The benchmark's folder under the temporary folder, ending in "\"; made when missing.
std::string BenchFolder(const std::string& name);
// Writes folder\player.exe (this program with the package), runs it with the environment
// variable `variable` set to argument + "|" + the results file, waits for its end (20 minutes
// at most), prints the results, and removes the player, the results, the other files named and
// the folder. 0 when the player ended in time.
int RunBenchPlayer(const std::string& folder, const std::vector<pkgw::PackageEntry>& package,
                   const std::string& variable, const std::string& argument,
                   const std::vector<std::string>& otherFiles = {});
