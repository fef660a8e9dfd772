#include "demo_menu.h"

std::vector<pkgw::PackageEntry> DemoPackageEntries() {
  pkgw::ByteWriter menu;
  menu.Raw(std::string("MENU")).U8(1).U8(7).U8(1).U8(1).U8(0).U16(0);
  return {{"main.mnu", menu.bytes()}};
}
