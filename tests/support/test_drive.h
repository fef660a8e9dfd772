// A drive of the test's own: a free drive letter in the Wine prefix's dosdevices folder that
// leads to a fresh temporary folder, so that a search over a whole drive walks only what the
// test put there (Wine's Z: is the whole Linux root). The letter and the folder go at the end.
#pragma once
#include <string>
#include <vector>

#include "temp_folder.h"

class TestDrive {
public:
  TestDrive();
  ~TestDrive();
  TestDrive(const TestDrive&) = delete;
  TestDrive& operator=(const TestDrive&) = delete;
  // "X:\", the root of the drive; empty when no drive could be made (the test then fails).
  const std::string& Root() const { return root_; }
  // Makes the folders of a "\"-separated path below the root, and gives root + path + "\".
  std::string MakeFolder(const std::string& path) const;
  // Writes an empty file root + path (its folders must exist), with the attributes given.
  void MakeFile(const std::string& path, unsigned attributes = 0) const;
  // Makes root + path a link (a Unix symbolic link, which Wine shows as a reparse point) to the
  // folder root + target.
  void MakeLink(const std::string& path, const std::string& target);
  // Removes everything below the root.
  void Clear();

private:
  TempFolder folder_;
  std::string root_;
  std::string link_;                // the Unix path of the dosdevices entry
  std::vector<std::string> links_;  // the Unix paths of the links made below the root
};
