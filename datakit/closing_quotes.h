// The quotes of the closing screen, "game data/text/endquote1.txt" to
// "endquote100.txt" (numbers not padded): one line each, shown word-wrapped
// in the text viewer's format.
#pragma once

#include <vector>

#include "datakit/data_file.h"

constexpr int kClosingQuotes = 100;

std::vector<DataFile> ClosingQuoteFiles();
