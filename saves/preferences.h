// The player's preferences file, "\game data\Game Preferences.ini" (section
// "PREFERENCES", one decimal key per entry of gPref), read with each key's
// default and reading rule and written back in a fixed key order.
#pragma once

// The words of gPref that the game's screens and rules read by name.
enum PrefWord : int {
  PREF_MUSIC = 0,
  PREF_OBJ_FLAGS = 1,
  PREF_SOUND = 2,
  PREF_ID_TAG = 3,
  PREF_ANIMATION = 6,
  PREF_DELAY = 19,  // battle speed, 0 fastest .. 4 slowest
  PREF_MAP_WIDTH = 33,
  PREF_FAST_ART = 34,
  PREF_MAP_HEIGHT = 41,
  PREF_POINT0 = 80,  // battle points of player 1, read unsigned
  PREF_POINT1 = 81,  // of player 2
};

// Fills the file's entries of gPref (0..35, 38..41, 80, 81; the others are
// left alone). A missing file or key gives the key's default. Does nothing in
// a password game, so that a PBEM game keeps the preferences it was saved
// with.
void ReadPreferences();

// Writes every key from gPref, in every game, password games included; the
// file and its section are created when missing and other lines are kept.
// The two point entries are written unsigned (0..65535), the rest signed.
void WritePreferences();
