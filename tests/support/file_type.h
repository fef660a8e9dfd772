// A file type registered for the length of a test: the extension's class under HKCR with a
// "shell\open\command" that starts program with the file, removed again at the end.
#pragma once
#include <string>

class RegisteredFileType {
public:
  // extension with its ".", e.g. ".orvdoc", a type the prefix does not have.
  RegisteredFileType(const std::string& extension, const std::string& program);
  ~RegisteredFileType();
  RegisteredFileType(const RegisteredFileType&) = delete;
  RegisteredFileType& operator=(const RegisteredFileType&) = delete;

private:
  std::string extension_, className_;
};
