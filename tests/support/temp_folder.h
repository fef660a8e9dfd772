// A fresh folder under the system's temporary folder, removed with everything in it at the end.
#pragma once
#include <string>

class TempFolder {
public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& Path() const { return path_; }  // ends in "\"

private:
  std::string path_;
};
