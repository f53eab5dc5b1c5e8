// The readable source tables of datakit/oobs: comma-separated cells under a
// header line of column names. A line whose first cell starts with "#" is a
// comment (each nation's tables name there the sources they follow); blank
// lines are skipped. Messages name the file, the line and the column.
#pragma once

#include <string>
#include <vector>

struct SourceTable {
  std::string path;
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
  std::vector<int> lines;  // the file line of each row, from 1
};

bool ReadSource(const std::string& path, SourceTable* table, std::string* error);

// False with a message naming the first header cell that is not known.
bool KnownColumns(const SourceTable& t, const std::vector<std::string>& known, std::string* error);

// Reads the cells of one row by column name; the first bad cell leaves its
// message in the error text and later ones add nothing.
class Row {
 public:
  Row(const SourceTable& t, size_t index, std::string* error) : t_(t), index_(index), error_(error) {}
  bool Has(const std::string& column) const;
  std::string Text(const std::string& column) const;
  // The number in the cell, or `fallback` when the cell is empty; a cell
  // that is no number within low..high fails the whole build.
  long Number(const std::string& column, long low, long high, long fallback = 0);
  void Fail(const std::string& column, const std::string& what);

 private:
  const std::vector<std::string>& cells() const { return t_.rows[index_]; }
  int Column(const std::string& name) const;
  const SourceTable& t_;
  size_t index_;
  std::string* error_;
};
