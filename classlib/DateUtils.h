// The current date and time, and their texts in the user's locale formats.
#pragma once
#include <cstdint>
#include <string>

// Now, in the locale's long time format.
std::string CurrentLongTimeText();
// Today, in the locale's short date format.
std::string CurrentShortDateText();
// Today's local date.
void CurrentDate(int32_t& year, int32_t& month, int32_t& day);
