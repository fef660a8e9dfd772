/*
 * Binary mode keeps line ends unchanged; a file that fails to open gives empty text.
 */
#include "file_text.h"

#include <fstream>
#include <iterator>

std::string ReadFileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
