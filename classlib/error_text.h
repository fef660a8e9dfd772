// The system's message text for an error code, as the class library reports it.
#pragma once
#include <cstdint>
#include <string>

// At most 255 characters, without trailing blanks, control characters and full stops.
std::string SystemErrorMessage(uint32_t code);
