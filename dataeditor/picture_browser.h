// The numbers of the picture browser: the number box, the chosen picture,
// the grid of the nine pictures around the number and the picture files of
// the pictures folder.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "oobfiles/picture_readers.h"

constexpr int32_t kBrowserLast = 99999;  // the number box and the scroll bar

struct BrowserState {
  uint16_t chosen = 5;   // ChosenPictureId
  uint16_t initial = 0;  // set by the caller; 0 means none
};
extern BrowserState Browser;

// The number box read through the clamp (nullopt: no number).
std::optional<int32_t> BrowserBoxNumber(const std::string& text);
// A number as the 16-bit picture field holds it: 0..65535.
uint16_t PictureIdOf(int32_t n);
// The number FormShow puts in the box: the initial number, else 5.
int32_t BrowserStartNumber();
// The pictures of numbers n - 4 .. n + 4 in reading order; one that is
// missing, below 0 or refused is empty (its control hidden).
std::array<std::optional<EightBitImage>, 9> BrowserGrid(int32_t n);
// The names of the "*.lbm" files of PicturesFolder, sorted.
std::vector<std::string> PictureFileNames();
// The number a file name gives (its digits), or nullopt when its digits
// and minus signs form no number.
std::optional<int32_t> PictureNumberOfFile(const std::string& fileName);
