// Inputs of the fuzz targets that take several texts: the texts follow each other, separated by
// NUL bytes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The first count texts of the bytes; a text the bytes do not reach is empty.
inline std::vector<std::string> SplitFields(const uint8_t* data, size_t size, size_t count) {
  std::vector<std::string> fields(count);
  size_t field = 0;
  for (size_t i = 0; i < size && field < count; ++i) {
    if (data[i] == 0)
      ++field;
    else
      fields[field] += static_cast<char>(data[i]);
  }
  return fields;
}

// The bytes of head followed by the texts, NUL-separated: the inverse of SplitFields.
inline std::vector<uint8_t> JoinFields(std::vector<uint8_t> head, const std::vector<std::string>& texts) {
  for (size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) head.push_back(0);
    head.insert(head.end(), texts[i].begin(), texts[i].end());
  }
  return head;
}
