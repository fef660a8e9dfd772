// TIcon: an owned icon handle, loaded from the program's resources or from an .ico file.
#pragma once
#include <string>

class TIcon {
public:
  TIcon() = default;
  ~TIcon();
  TIcon(const TIcon&) = delete;
  TIcon& operator=(const TIcon&) = delete;

  // Raises EInvalidGraphic when the file is not an icon the system can read.
  void LoadFromFile(const std::string& fileName);
  // Loads an icon resource of the program at the given size; false when there is none.
  bool LoadFromResource(const std::string& name, int size);
  // Takes a copy of the source's icon, or becomes empty with an empty source; raises
  // EOutOfResources when the system cannot copy it.
  void Assign(const TIcon& source);
  void* Handle() const { return handle_; }
  bool Empty() const { return handle_ == nullptr; }

private:
  void Release();
  void* handle_ = nullptr;
};
