/*
 * Reads the current local time and date, either as text in the user's locale formats or as year,
 * month and day numbers.
 */
#include <windows.h>

#include "DateUtils.h"

std::string CurrentLongTimeText() {
  char text[128] = {0};
  // A failed format, such as text longer than the buffer, gives an empty string.
  if (!GetTimeFormatA(LOCALE_USER_DEFAULT, 0, nullptr, nullptr, text, sizeof text)) return std::string();
  return text;
}

std::string CurrentShortDateText() {
  char text[128] = {0};
  if (!GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, text, sizeof text))
    return std::string();
  return text;
}

void CurrentDate(int32_t& year, int32_t& month, int32_t& day) {
  SYSTEMTIME now;
  GetLocalTime(&now);
  year = now.wYear;
  month = now.wMonth;
  day = now.wDay;
}
