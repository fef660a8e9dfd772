/*
 * Asks the system for the code's text with inserts ignored, keeping the buffer's last byte back,
 * then trims the end.
 */
#include <windows.h>

#include "error_text.h"

std::string SystemErrorMessage(uint32_t code) {
  char text[256] = {0};
  DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                           text, sizeof text - 1, nullptr);
  // n is the count written; zero on failure gives an empty message.
  std::string message(text, n);
  while (!message.empty() &&
         (static_cast<unsigned char>(message.back()) <= 32 || message.back() == '.'))
    message.pop_back();
  return message;
}
