// The players' passwords of e-mail and tournament games, and the screens that
// ask for them.
//
// A password never lies anywhere as it was typed. Its 10-byte field of gEmail
// (core/game_records.h) holds a token instead: the marker byte
// kPasswordTokenMarker, which the line editor cannot type, then the first
// eight characters of a slow salted hash of the upper-cased password
// (yescrypt through the system's libcrypt), then a zero. The salt is the
// side and the game's own salt, drawn with the game's first token and kept in
// the scenario record (ScenarioRec::PasswordSalt), which travels in every
// file that carries the passwords; a file from before games had their own
// salt has none there, and its tokens keep the fixed salt of their side. So a
// password is still checked without regard to case,
// a field that is not empty still makes a password game, and the opponent who
// receives the file learns nothing he could type. A field without the marker
// is the plain password of an older file: it is compared as it stands and
// becomes its token at the next write of the game.
#pragma once

#include <cstdint>
#include <string>

#include "core/game_records.h"

constexpr uint8_t kPasswordTokenMarker = 0xB7;

// Stores the side's password as typed (at most its first 9 characters count);
// an empty text clears it. Every place that sets a password goes through here.
// False, with the field cleared, when the hash could not be made.
bool SetPlayerPassword(int side, const char* typed);
// The same, but the game's salt is made from the seed text instead of drawn,
// so that a file built from the same sources comes out byte for byte the
// same (the starter tournament, whose initial password its list prints).
bool SetPlayerPasswordWithSalt(int side, const char* typed, const std::string& seed);
// Whether the typed text is the side's password, letters in any case. An
// empty field matches nothing.
bool PasswordMatches(int side, const char* typed);
// Turns any plain password of an older file into its token; the save
// container calls it before it writes a game.
void SealPlainPasswords();
// What "PASSWORD: %s" shows for the side: one "*" a character of the field.
void PasswordStars(int side, char (&out)[kPasswordField]);
// Shows the prompt in the password box (300 by 14 pixels at 170, 400 of the
// centred layout, cleared to colour 12, framed in colour 14 when asked) and
// takes the side's new password there from x editX, each typed character
// shown as "*"; only its token is kept. False when no pane was free (the
// password is then unchanged).
bool TypeNewPassword(int side, const char* prompt, bool framed, int editX);

// Asks the side's player (0 player 1, 1 player 2) for his password on the
// information line, the typed characters shown as "*", and compares it;
// after a wrong answer "%s player wrong password" shows for 2 seconds.
bool CheckPlayerPassword(int player);

// Mode 0: whoever prepares a tournament scenario sets player 2's initial
// password ("SETTING P2 INITIAL PASSWORD"); true once one was entered. Mode
// 1: player 2 proves that password ("PLAYER 2 INITIAL PASSWORD"); it is then
// cleared so that he sets his own, and the result is true. An empty answer
// (Esc) or a confirmed abort gives false, so nobody is held on the screen.
bool TournamentPasswordScreen(int mode);
