// The 11-byte menu stream header: kind 1, version 6 or more, button count, picture count.
#include "LittleEndian.h"
#include "TarselUtils.h"
#include "mdlfilebin.h"

int32_t MenuVersion = 0;
uint8_t MenuButtonCount = 0;
int32_t MenuImageCount = 0;

namespace {

constexpr uint8_t kMenuKind = 1;
constexpr uint8_t kFirstMenuVersion = 6;

void RejectMenu() {
  MessageDialog("This is not an Orvandel Version 6 or above file. If you have created the menu in a previous "
                "version of Orvandel, you can use the Quillbridge available from Tarsel Software's site to "
                "convert the file to Version 6 format.",
                mtInformation, mbOKOnly, AppTitle, -1, 0);
  ErrorFlag = true;
}

}  // namespace

bool CheckMenuHeader() {
  uint8_t start[5] = {};  // the signature, which is not tested, and the kind
  ReadPackageBytes(start, sizeof start);
  if (start[4] != kMenuKind) {
    RejectMenu();
    return false;
  }
  uint8_t version = 0;
  ReadPackageBytes(&version, 1);
  MenuVersion = version;
  if (version < kFirstMenuVersion) {
    RejectMenu();
    return false;
  }
  uint8_t rest[5] = {};  // two bytes not used, the button count, the signed 16-bit picture count
  ReadPackageBytes(rest, sizeof rest);
  MenuButtonCount = rest[2];
  MenuImageCount = LittleInt16(rest + 3);
  return true;
}
