// The one slow password hash of the game: yescrypt at its default cost
// through the system's libcrypt, for the players' password tokens and the
// folder fingerprints of PBEM games. Each call takes a few hundredths of a
// second, which makes guessing a password or a folder from a game file slow.
#pragma once

#include <string>

// The hash characters (crypt's alphabet "./0-9A-Za-z", 43 of them) of the
// text under the salt; empty when the system could not make the hash. The
// salt is read as crypt's base64, strictly: characters of that alphabet
// only, and 4n of them, so that no bits are left over.
std::string SlowHash(const std::string& text, const std::string& salt);
