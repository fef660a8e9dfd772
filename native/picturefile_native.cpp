// Picture files in the native build: the request is recorded and nothing is read, so that
// fuzzed names never reach the file system.
#include "NativeRecords.h"
#include "mdlfilebin.h"

std::vector<std::string> PictureFileRequests;

void LoadPictureFile(const std::string& path, TBitmap&) { PictureFileRequests.push_back(path); }
