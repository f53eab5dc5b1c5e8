/*
 * Formats numbers for the pages and reads texts back, with an empty optional for a text that is no
 * number.
 */
#include "dataeditor/page_fields.h"

#include <cstdarg>
#include <cstdio>

std::string FormatText(const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  // Longer results are cut to 511 characters and the closing null.
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

std::string NumberLabel(const char* word, int n) { return FormatText("%s %03d", word, n); }

std::string ConversionErrorText(const std::string& text) {
  return "'" + DigitsOnly(text) + "' is not a valid integer value";
}

std::optional<int32_t> EditNumber(int32_t low, int32_t high, const std::string& text) {
  std::optional<std::string> v = ClampEditValue(low, high, text);
  if (!v) return std::nullopt;
  return std::stoi(*v);
}

std::optional<int32_t> PlainNumber(const std::string& text) {
  const std::string t = TrimName(text);
  size_t i = 0;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
  if (i == t.size()) return std::nullopt;
  long long v = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9') return std::nullopt;
    v = v * 10 + (t[i] - '0');
    // The bound is one above the largest int32_t so that "-2147483648" gets through; the check
    // after the sign turns away "2147483648". Stopping here also keeps v from overflowing.
    if (v > 2147483648LL) return std::nullopt;
  }
  if (t[0] == '-') v = -v;
  if (v > 2147483647LL) return std::nullopt;
  return static_cast<int32_t>(v);
}
