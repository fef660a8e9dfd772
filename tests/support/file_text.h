// A whole file read as text, for tests that look at what a program or a command wrote.
#pragma once
#include <string>

// The whole content of a file, byte for byte; empty when it cannot be read.
std::string ReadFileText(const std::string& path);
