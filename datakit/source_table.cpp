/*
 * Splits comma-separated text into a header and data rows, then serves cells by column name.
 * ReadSource fills the table, KnownColumns can then reject unexpected headers, and Row searches
 * the header on each lookup. Row reports bad cells only through the shared error string, so
 * callers must check it.
 */
#include "datakit/source_table.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "oobfiles/csv_cells.h"

bool ReadSource(const std::string& path, SourceTable* table, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = "cannot read " + path;
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  const std::vector<std::vector<std::string>> lines = SplitCsvText(text.str());
  table->path = path;
  table->header.clear();
  table->rows.clear();
  table->lines.clear();
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::vector<std::string>& cells = lines[i];
    // The emptiness test comes first because cells[0] needs a cell to exist; a line whose first
    // cell is empty but present is kept.
    if (cells.empty() || (!cells[0].empty() && cells[0][0] == '#')) continue;
    if (table->header.empty()) {
      table->header = cells;
    } else {
      table->rows.push_back(cells);
      table->lines.push_back(static_cast<int>(i + 1));
    }
  }
  if (table->header.empty()) {
    *error = path + " is empty";
    return false;
  }
  return true;
}

bool KnownColumns(const SourceTable& t, const std::vector<std::string>& known, std::string* error) {
  for (const std::string& h : t.header) {
    bool found = false;
    for (const std::string& k : known) found = found || k == h;
    if (!found) {
      *error = t.path + ": unknown column \"" + h + "\"";
      return false;
    }
  }
  return true;
}

bool Row::Has(const std::string& column) const {
  const int c = Column(column);
  // A row may be shorter than the header, so a known column can still lack a cell here.
  return c >= 0 && static_cast<size_t>(c) < cells().size() && !cells()[c].empty();
}

std::string Row::Text(const std::string& column) const {
  const int c = Column(column);
  return c >= 0 && static_cast<size_t>(c) < cells().size() ? cells()[c] : "";
}

long Row::Number(const std::string& column, long low, long high, long fallback) {
  if (!Has(column)) return fallback;
  const std::string text = Text(column);
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 10);
  // For "12x" strtol stops at the x, so *end is not zero and the cell fails, yet 12 is still
  // returned.
  if (*end != 0 || v < low || v > high)
    Fail(column, "\"" + text + "\" is not a number from " + std::to_string(low) + " to " + std::to_string(high));
  return v;
}

void Row::Fail(const std::string& column, const std::string& what) {
  if (error_->empty()) *error_ = t_.path + ", line " + std::to_string(t_.lines[index_]) + ", " + column + ": " + what;
}

int Row::Column(const std::string& name) const {
  for (size_t i = 0; i < t_.header.size(); ++i)
    if (t_.header[i] == name) return static_cast<int>(i);
  return -1;
}
