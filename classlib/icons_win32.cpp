/*
 * TIcon owns one system icon handle. Each load or copy obtains its new handle first and releases
 * the old one only after that succeeds, so a failed load or copy leaves the icon as it was. The
 * destructor releases whatever handle is still held.
 */
#include <windows.h>

#include "Icons.h"
#include "SysUtils.h"

TIcon::~TIcon() { Release(); }

void TIcon::Release() {
  if (handle_) DestroyIcon(static_cast<HICON>(handle_));
  handle_ = nullptr;
}

void TIcon::LoadFromFile(const std::string& fileName) {
  HANDLE icon = LoadImageA(nullptr, fileName.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE | LR_DEFAULTSIZE);
  if (!icon) throw EInvalidGraphic("Invalid icon: \"" + fileName + "\" cannot be read as an icon");
  Release();
  handle_ = icon;
}

bool TIcon::LoadFromResource(const std::string& name, int size) {
  HANDLE icon = LoadImageA(GetModuleHandleA(nullptr), name.c_str(), IMAGE_ICON, size, size, 0);
  if (!icon) return false;
  Release();
  handle_ = icon;
  return true;
}

void TIcon::Assign(const TIcon& source) {
  if (&source == this) return;
  HICON copy = nullptr;
  // An empty source copies as empty; a failed copy throws before the held icon is released.
  if (source.handle_ && !(copy = CopyIcon(static_cast<HICON>(source.handle_))))
    throw EOutOfResources("Out of system resources");
  Release();
  handle_ = copy;
}
