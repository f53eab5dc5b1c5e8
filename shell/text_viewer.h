// The text page viewer: help pages, briefings, campaign texts and similar
// plain text files shown a page at a time in a box, word-wrapped with the
// current font and centred line by line.
//
// In a text file every byte up to and including the space separates words
// (so the file's own line ends do not break lines), "*" ends the current
// line, "_" is a space that does not separate words, and a "." right after a
// shown "." is shown as a space. The text is drawn as it is: nothing in it is
// ever taken as a format.
#pragma once

#include <cstdint>

// What ShowTextFile gives once the whole file has been shown.
constexpr int32_t kTextFileEnd = 999999;
// Only this many bytes of a text file are read; the rest is left out. Page
// positions so stay below kTextFileEnd.
constexpr int32_t kTextFileLimit = 256 * 1024;
// Room for one line, its end included: a longer line is cut there.
constexpr int kTextLineBuffer = 3000;

// Lays out the file from byte `start` on in the box x0, y0 to x1, y1
// (inclusive screen coordinates, pane 6 is made into the box) with as many
// lines as fit, and returns the position where the next page starts (the
// first byte of the first word not shown), kTextFileEnd once the end was
// reached, or -1 when the file cannot be read (nothing is drawn then). With
// `update` the screen is brought up to date. The current pane is kept; the
// text colours and font are the ones of the text state.
int32_t ShowTextFile(const char* path, int x0, int y0, int x1, int y1, bool update, int32_t start);
