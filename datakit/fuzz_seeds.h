// The first inputs of the fuzz targets (fuzz/*_fuzz.cpp), made from the files
// of a starter game folder (the datakit's and the starter campaign's), so
// that each target starts from real fonts, shapes, pictures, orders of
// battle, texts, settings and game files instead of from nothing. Each seed
// is laid out as its target reads an input: the choice bytes a target takes
// first, then the file.
#pragma once

#include <string>
#include <vector>

// The targets seeds are made for: every fuzz target.
const std::vector<std::string>& FuzzSeedTargets();

// Writes the target's seeds into the corpus folder (made when missing), one
// file each, named "seed-" and what it was made from, so that writing them
// again replaces them. False, with a message, for a target without seeds, a
// starter folder that lacks a file a seed needs, or a file that cannot be
// written.
bool WriteFuzzSeeds(const std::string& target, const std::string& starterFolder, const std::string& corpus,
                    std::string* error);
