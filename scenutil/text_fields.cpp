/*
 * Converts between fixed-size, zero-padded name fields and strings, and reads typed cells as whole
 * numbers, reporting bad text as no value instead of as zero.
 */
#include "scenutil/text_fields.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>

std::string LatinName(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

void StoreLatinName(const std::string& text, char* field, size_t size) {
  // Clearing the whole field first supplies the closing zero, as the copy leaves at least the last
  // byte alone; size must be 1 or more.
  std::memset(field, 0, size);
  std::memcpy(field, text.data(), std::min(text.size(), size - 1));
}

std::string TrimSpaces(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

std::optional<int> CellInteger(const std::string& text) {
  const std::string trimmed = TrimSpaces(text);
  if (trimmed.empty()) return std::nullopt;
  const char* begin = trimmed.data();
  const char* end = begin + trimmed.size();
  // from_chars takes a minus sign but no plus, so "+5" needs this step.
  if (*begin == '+') ++begin;
  int value = 0;
  const auto [stop, error] = std::from_chars(begin, end, value);
  // Text left over, as in "12a", counts as failure.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::string LowerLatin(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}
