/*
 * Registers an extension and its class under HKCR while a RegisteredFileType lives, and deletes
 * both when it ends. An extension that already has a key is left alone, neither written nor
 * removed.
 */
#include "file_type.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace {
void SetDefaultValue(const std::string& key, const std::string& value) {
  HKEY handle = nullptr;
  LONG result = RegCreateKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &handle, nullptr);
  // ASSERT_EQ returns from this function on failure, so the value is then not set.
  ASSERT_EQ(result, ERROR_SUCCESS) << "creating HKCR\\" << key;
  result = RegSetValueExA(handle, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                          static_cast<DWORD>(value.size() + 1));
  RegCloseKey(handle);
  ASSERT_EQ(result, ERROR_SUCCESS) << "setting HKCR\\" << key;
}
}  // namespace

RegisteredFileType::RegisteredFileType(const std::string& extension, const std::string& program)
    : extension_(extension), className_("orvtest" + extension.substr(1) + "file") {
  HKEY existing = nullptr;
  if (RegOpenKeyExA(HKEY_CLASSES_ROOT, extension_.c_str(), 0, KEY_READ, &existing) == ERROR_SUCCESS) {
    RegCloseKey(existing);
    // An empty extension_ tells the destructor to leave the registry alone.
    extension_.clear();  // the prefix's own type stays as it is
    ADD_FAILURE() << "the prefix already has a file type " << extension;
    return;
  }
  SetDefaultValue(extension_, className_);
  SetDefaultValue(className_ + "\\shell\\open\\command", "\"" + program + "\" \"%1\"");
}

RegisteredFileType::~RegisteredFileType() {
  if (extension_.empty()) return;
  // The class key goes as a whole tree because it holds shell\open\command beneath it.
  RegDeleteTreeA(HKEY_CLASSES_ROOT, className_.c_str());
  RegDeleteKeyA(HKEY_CLASSES_ROOT, extension_.c_str());
}
