// Writes the demo player: a copy of the player with the demo package appended.
// Usage: make_demo_package <player.exe> <output.exe>
#include <cstdio>
#include <exception>

#include "demo_menu.h"
#include "package_writer.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_demo_package <player.exe> <output.exe>\n");
    return 2;
  }
  try {
    pkgw::WriteFileBytes(argv[2], pkgw::AppendPackage(pkgw::ReadFileBytes(argv[1]), DemoPackageEntries()));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_demo_package: %s\n", error.what());
    return 1;
  }
  return 0;
}
