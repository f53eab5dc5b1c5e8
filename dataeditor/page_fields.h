// The record pages of the data editor as plain data: a page is the set of
// texts of its edit boxes, one per field of its table. Showing a record
// fills the texts from it; storing parses every text first and writes the
// record only when all of them are numbers, so a text such as "-" alone is
// reported and leaves the record exactly as it was.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "oobfiles/editor_lookups.h"
#include "oobfiles/obat_image.h"

// The colours the pages draw captions and edits in (the forms map them to
// real colours).
enum class ColourRole : uint8_t { WindowText, Navy, Blue, Red, Maroon, Fuchsia };

// One record field of any width, reached through the record.
struct FieldRef {
  uint8_t* u8 = nullptr;
  uint16_t* u16 = nullptr;
  int8_t* i8 = nullptr;
  FieldRef(uint8_t* p) : u8(p) {}
  FieldRef(uint16_t* p) : u16(p) {}
  FieldRef(int8_t* p) : i8(p) {}
  int32_t Get() const { return u8 ? *u8 : u16 ? *u16 : *i8; }
  // Callers keep the value within the field's range.
  void Set(int32_t v) const {
    if (u8) *u8 = static_cast<uint8_t>(v);
    else if (u16) *u16 = static_cast<uint16_t>(v);
    else *i8 = static_cast<int8_t>(v);
  }
};

// One edit of a page: its control name, caption, the most characters it
// takes, and the range a commit keeps its number in. The name field has no
// reference; every page's first field is its name.
template <typename Rec>
struct PageField {
  const char* control;
  const char* caption;
  int chars;
  int32_t low, high;
  FieldRef (*ref)(Rec&);
};

// printf into a string, for the fixed-width numbers of the pages and lists.
std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

// "Unit 007", "Weapon 012", "Formation 100".
std::string NumberLabel(const char* word, int n);
// The conversion error of a numeric edit whose digits and minus signs are
// no number.
std::string ConversionErrorText(const std::string& text);

template <typename Rec, size_t N>
void ShowFields(const std::array<PageField<Rec>, N>& fields, const Rec& rec, std::array<std::string, N>* texts) {
  Rec copy = rec;
  (*texts)[0] = TrimName(rec.name);
  for (size_t i = 1; i < N; ++i) (*texts)[i] = std::to_string(fields[i].ref(copy).Get());
}

// The texts read as numbers within each field's range; the name trimmed
// and cut to 15 characters. On the first text that is no number: nullopt
// and that text's conversion error in *error.
template <typename Rec, size_t N>
std::optional<Rec> ParseFields(const std::array<PageField<Rec>, N>& fields, const std::array<std::string, N>& texts,
                               const Rec& base, std::string* error) {
  Rec rec = base;
  rec.name = TrimName(texts[0]);
  if (rec.name.size() > kObatNameBytes) rec.name.resize(kObatNameBytes);
  for (size_t i = 1; i < N; ++i) {
    std::optional<std::string> v = ClampEditValue(fields[i].low, fields[i].high, texts[i]);
    if (!v) {
      if (error) *error = ConversionErrorText(texts[i]);
      return std::nullopt;
    }
    fields[i].ref(rec).Set(std::stoi(*v));
  }
  return rec;
}

// The number an edit holds within low..high, or nullopt when it is none.
std::optional<int32_t> EditNumber(int32_t low, int32_t high, const std::string& text);
// The trimmed text as a plain decimal number ("12", "-3"), or nullopt: the
// reading the pages' change handlers use before they colour a field.
std::optional<int32_t> PlainNumber(const std::string& text);
