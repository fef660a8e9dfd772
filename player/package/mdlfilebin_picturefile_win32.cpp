// Picture-file records name a Windows bitmap file beside the program.
#include <windows.h>

#include "mdlfilebin.h"

void LoadPictureFile(const std::string& path, TBitmap& bitmap) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) return;
  bitmap.LoadFromFile(path);
}
