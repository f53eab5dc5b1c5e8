// The computer purchase's pick lists of the starter nations 7, 11, 12 and
// 44, made from the readable sources in datakit/picklists/nationNNN/:
//   selectors.csv  "Opponent,Selector": the selector of each opponent named
//                  (every other opponent gets selector 0);
//   eras.csv       "Selector,First Month,First Year,Last Month,Last Year,Plan":
//                  for each selector used, the plan of each period (years in
//                  full, 1946 and on);
//   planNNNN.csv   "Index,Value,Meaning": the 146 values of plan NNNN in
//                  order, one row each.
// Each plan may name only formation slots of datakit/oobs/formations.csv
// that the nation can buy in some year of every period it serves.
#pragma once

#include <string>
#include <vector>

#include "datakit/data_file.h"

// The nations that ship pick lists.
extern const int kPickListNations[4];

// Builds the selector, index and plan files of every pick-list nation
// ("game data/picklists/PK2nnn00.dat", "PKnnnsss.dat", "Pnnnpppp.dat", CRLF
// lines). `oobFolder` holds the order-of-battle sources the slots are
// checked against. False with a message naming the file and line of the
// first fault: an unknown slot, a slot the nation lacks in a period, a plan
// without 146 values, a selector without periods.
bool MakeStarterPickLists(const std::string& pickFolder, const std::string& oobFolder, std::vector<DataFile>* files,
                          std::string* error);
