// Exceptions and the string, path and conversion routines of the player's class library.
// Portable: nothing here needs a window, so the format code builds natively as well.
#pragma once
#include <cstdint>
#include <exception>
#include <string>

// Base of every error the class library and the player raise; Message is what the user sees.
class Exception : public std::exception {
public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const std::string& Message() const { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

private:
  std::string message_;
};

class EConvertError : public Exception { using Exception::Exception; };
class EStreamError : public Exception { using Exception::Exception; };
class EFOpenError : public EStreamError { using EStreamError::EStreamError; };
class EReadError : public EStreamError { using EStreamError::EStreamError; };
class EOutOfResources : public Exception { using Exception::Exception; };
class EInvalidGraphic : public Exception { using Exception::Exception; };

// An operating-system failure, carrying the system's error code.
class EOSError : public Exception {
public:
  EOSError(std::string message, uint32_t code) : Exception(std::move(message)), ErrorCode(code) {}
  uint32_t ErrorCode;
};

// Letters A to Z become a to z; every other byte stays as it is.
std::string LowerCase(const std::string& text);
// Removes every character with a code from 0 to 32 at both ends.
std::string Trim(const std::string& text);
// Everything up to and including the last "\" or ":" (empty when there is neither).
std::string ExtractFilePath(const std::string& path);
// Everything up to and including the last "\" or ":", less that "\" unless it is the first
// character or a "\" or ":" comes just before it: a drive root keeps its "\".
std::string ExtractFileDir(const std::string& path);
// Everything after the last "\" or ":".
std::string ExtractFileName(const std::string& path);
// The name with its extension (from the last "." of the file-name part on) replaced by ext.
std::string ChangeFileExt(const std::string& path, const std::string& ext);
std::string IntToStr(int32_t value);
// The run time's integer syntax: leading spaces, an optional sign, then decimal digits
// (-2147483648 to 2147483647) or hexadecimal after "$", "x" or "0x" (any 32-bit pattern);
// nothing after the digits. False, with value unchanged, for any other text.
bool TryStrToInt(const std::string& text, int32_t& value);
// As TryStrToInt; any other text raises EConvertError "'<text>' is not a valid integer value".
int32_t StrToInt(const std::string& text);
// "True"/"False" in any case, or a number (0 false, anything else true); else EConvertError.
bool StrToBool(const std::string& text);
// Parses a floating-point number in the run time's syntax with "." as the decimal point, whatever
// the locale; false when text is not one or is out of range.
bool TryStrToFloat(const std::string& text, double& value);
