// The five outcome texts the battle report shows after a single battle,
// "scenarios/scendd.txt" (decisive defeat) to "scenarios/scendv.txt"
// (decisive victory): plain text where "*" ends a line. The decisive victory
// runs over more than one page of the text screen. Beside them the campaign
// interludes "scenarios/spec01.txt" (player 1 must hold an enemy advance),
// "spec02.txt" (player 1 may strike at once) and "spec99.txt" (the force
// commander is lost).
#pragma once

#include <vector>

#include "datakit/data_file.h"

std::vector<DataFile> OutcomeTextFiles();
