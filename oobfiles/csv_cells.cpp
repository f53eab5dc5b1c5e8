/*
 * Writes and reads comma-separated text without quoting. Text ends each cell with a comma and
 * remembers the first one holding a comma or line break; WriteCsvFile then refuses the whole file,
 * and SplitCsvText turns such text back into rows of cells.
 */
#include "oobfiles/csv_cells.h"

#include "platform/gamepath.h"

void CsvWriter::Text(const std::string& text) {
  if (bad_.empty() && text.find_first_of(",\r\n") != std::string::npos) bad_ = text;
  out_ += text + ",";
}

bool WriteCsvFile(const std::string& path, const CsvWriter& csv, ObatMessage* message) {
  if (!csv.ok()) {
    if (message)
      *message = {"Warning", "\"" + csv.bad() + "\" holds a comma or a line break, which a .csv file cannot keep; " +
                                 path + " was not written"};
    return false;
  }
  if (!ReplaceGameFile(path, csv.text().data(), csv.text().size())) {
    if (message) *message = {"Warning", "Unable to open csv output file " + path};
    return false;
  }
  if (message) *message = {};
  return true;
}

std::vector<std::vector<std::string>> SplitCsvText(const std::string& text) {
  std::vector<std::vector<std::string>> lines;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    size_t stop = end;
    if (stop > pos && text[stop - 1] == '\r') --stop;
    std::vector<std::string> cells;
    size_t start = pos;
    for (size_t i = pos; i < stop; ++i)
      if (text[i] == ',') {
        cells.push_back(text.substr(start, i - start));
        start = i + 1;
      }
    // Text after the last comma becomes a cell only if there is some, so "a,b," gives two cells
    // and matches the comma Text puts after each one; an empty line gives a row with no cells.
    if (start < stop) cells.push_back(text.substr(start, stop - start));
    lines.push_back(std::move(cells));
    pos = end + 1;
  }
  return lines;
}
