// The small text rules of the utility's fields: names as Latin-1 bytes,
// cells read as integers the way the forms' number fields are.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

// A zero-terminated name field of `size` bytes as text (at most size - 1).
std::string LatinName(const char* field, size_t size);
// The text's first size - 1 bytes into the field, zeros behind.
void StoreLatinName(const std::string& text, char* field, size_t size);
// The cell's integer (blanks around it allowed); nothing for any other text
// or a value past 32 bits.
std::optional<int> CellInteger(const std::string& text);
std::string TrimSpaces(const std::string& text);
// ASCII letters lower-cased, other bytes kept.
std::string LowerLatin(std::string text);
