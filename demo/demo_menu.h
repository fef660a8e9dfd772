// The entries of the demo package.
#pragma once
#include <vector>

#include "package_writer.h"

std::vector<pkgw::PackageEntry> DemoPackageEntries();
