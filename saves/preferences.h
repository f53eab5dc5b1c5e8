// The player's preferences file, "\game data\Game Preferences.ini" (section
// "PREFERENCES", one decimal key per entry of gPref), read with each key's
// default and reading rule and written back in a fixed key order.
#pragma once

// Fills the file's entries of gPref (0..35, 38..41, 80, 81; the others are
// left alone). A missing file or key gives the key's default. Does nothing in
// a password game, so that a PBEM game keeps the preferences it was saved
// with.
void ReadPreferences();
// The same entries at the values a missing file gives: what every new player
// starts with.
void DefaultPreferences();

// Writes every key from gPref, in every game, password games included; the
// file and its section are created when missing and other lines are kept.
// The two point entries are written unsigned (0..65535), the rest signed.
void WritePreferences();
