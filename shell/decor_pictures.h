// The decorative unit photos that many screens show in columns of three: a
// static table of 93 rows of three picture numbers ("pm%5.5d.lbm" of the
// pictures folder), of which a screen draws one or two random rows.
#pragma once

#include <array>
#include <cstdint>

constexpr int kSortScreenPictureRows = 93;
extern const std::array<std::array<int16_t, 3>, kSortScreenPictureRows> SortScreenPictures;

// A random row, and a second one drawn again until it differs from the
// first: two RandomBelow(93) draws or more.
int PickPictureRow();
int PickOtherPictureRow(int first);
// The row's three pictures one above the other, their top-left corners at
// (x, y), (x, y + 100) and (x, y + 200) of the centred 640 by 480 layout.
void ShowPictureColumn(int row, int x, int y);
