// TempFolder of the native build (tests/support/temp_folder.h): a fresh folder under $TMPDIR
// or /tmp; Path() ends in "/".
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "temp_folder.h"

TempFolder::TempFolder() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/orvtest-XXXXXX";
  if (!mkdtemp(&pattern[0])) throw std::runtime_error("cannot create a folder under " + pattern);
  path_ = pattern + "/";
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}
