// The comma-separated text of the dumps and paste-buffer files: every cell
// is followed by a comma (the last of a line too), lines end in CR LF, and
// there is no quoting, so a text holding a comma or a line break cannot be
// written at all.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "oobfiles/obat_image.h"

class CsvWriter {
 public:
  void Text(const std::string& text);  // remembers the first text that cannot be written
  void Number(long long value) { out_ += std::to_string(value) + ","; }
  void Raw(const std::string& text) { out_ += text; }
  void EndLine() { out_ += "\r\n"; }
  void Repeat(const char* cell, int count) {
    for (int i = 0; i < count; ++i) Text(cell);
  }
  bool ok() const { return bad_.empty(); }
  const std::string& bad() const { return bad_; }
  const std::string& text() const { return out_; }

 private:
  std::string out_;
  std::string bad_;
};

// Writes the text as the whole file at the game path, never leaving a half
// written file. On failure or an unwritable cell: false and the message.
bool WriteCsvFile(const std::string& path, const CsvWriter& csv, ObatMessage* message);

// The lines of a file with their cells: the texts before each comma, and a
// last cell for the text after the final comma when there is any (a cell
// at the end of the file without its comma).
std::vector<std::vector<std::string>> SplitCsvText(const std::string& text);
