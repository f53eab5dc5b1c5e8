#include "saves/pbem_passwords.h"

#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <random>
#include <string>

#include "flow/tables.h"
#include "core/scenario_record.h"
#include "oobfiles/unit_names.h"
#include "platform/window.h"
#include "core/data_files.h"
#include "saves/slow_hash.h"
#include "shell/decor_pictures.h"
#include "shell/info_line.h"
#include "shell/menus.h"
#include "shell/palette.h"
#include "core/random.h"
#include "shell/screen.h"
#include "shell/input_state.h"
#include "shell/screen_resources.h"
#include "shell/text.h"
#include "shell/waits.h"

namespace {

constexpr int kTokenHashChars = kPasswordField - 2;  // between the marker and the zero
// The tournament words while player 2's initial password is being set.
constexpr int16_t kTournamentSetting = 9788;
constexpr int kEnteredFlag = 25;  // byte of gEmail: player 2's tournament password entered

bool FieldIsToken(int side) { return static_cast<uint8_t>(PasswordField(side)[0]) == kPasswordTokenMarker; }

// The first 9 characters of the text, upper-cased.
std::string UpperPassword(const char* typed) {
  std::string upper(typed, strnlen(typed, kPasswordChars));
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

constexpr char kSaltAlphabet[] = "./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr size_t kGameSaltChars = sizeof gScenario.PasswordSalt;
static_assert((kGameSaltChars + 4) % 4 == 0, "crypt's salt is read in groups of four characters");

bool GameSaltIsSet() { return gScenario.PasswordSalt[0] != 0; }

// A new salt for the game from the system's own randomness, never from the
// game's generator, whose draws belong to the battle.
void DrawGameSalt() {
  uint32_t bits = 0;
  int held = 0;
  try {
    std::random_device device;
    for (size_t i = 0; i < kGameSaltChars; ++i) {
      if (held < 6) {
        bits = device();
        held = 32;
      }
      gScenario.PasswordSalt[i] = kSaltAlphabet[bits & 63];
      bits >>= 6;
      held -= 6;
    }
  } catch (const std::exception&) {
    // No system randomness: the clock's nanoseconds, mixed, still differ
    // from one game to the next.
    uint64_t x = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                 static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    for (size_t i = 0; i < kGameSaltChars; ++i) {
      x = x * 6364136223846793005ull + 1442695040888963407ull;
      gScenario.PasswordSalt[i] = kSaltAlphabet[(x >> 58) & 63];
    }
  }
}

// The salt of the side's token: the game's own salt and the side. A game
// from before games had their own salt keeps the fixed salt of the side, so
// its tokens still match.
std::string TokenSalt(int side) {
  if (!GameSaltIsSet()) return side == 1 ? "VarnPbemPlayer02" : "VarnPbemPlayer01";
  return std::string(gScenario.PasswordSalt, kGameSaltChars) + (side == 1 ? "Pl02" : "Pl01");
}

// The hash characters of the side's token for the text, salted with the
// game's salt and the side (TokenSalt), so that no one table of guesses
// serves every game. They come from crypt's alphabet "./0-9A-Za-z", so the
// token holds no zero and nothing above 122.
bool TokenHash(int side, const std::string& upper, char (&out)[kTokenHashChars]) {
  const std::string hash = SlowHash(upper, TokenSalt(side));
  if (hash.size() < static_cast<size_t>(kTokenHashChars)) return false;
  std::memcpy(out, hash.data(), kTokenHashChars);
  return true;
}

const char* PlayerNation(int player) { return NationNameOrEmpty(gScenario.Nation[player == 1 ? 1 : 0]); }

enum class Answer { Right, Wrong, Empty };

Answer AskPlayerPassword(int player) {
  int dx = 0, dy = 0;
  ScreenOffsets(&dx, &dy);
  const int oldPane = TextState.pane;
  const int pane = AllocPane(dx + 190, dy + 41, dx + 450, dy + 55);
  if (pane >= 0) {
    FillPane(PaneTable[pane].pane, 15);
    FramePane(pane, 14);
    SetCurrentPane(pane);
    PrintCentred(0, 0, 260, 14, "%s player enter your password", PlayerNation(player));
    UpdateScreen();
  }
  char typed[kPasswordField] = {};
  FillPane(PaneTable[kPaneInfoLine].pane, 0);
  EditTextMaskChar = '*';
  EditText(kPaneInfoLine, typed, true, kPasswordField, 3, 3, nullptr);
  EditTextMaskChar = 0;
  const Answer answer = typed[0] == 0 ? Answer::Empty : PasswordMatches(player, typed) ? Answer::Right : Answer::Wrong;
  std::memset(typed, 0, sizeof typed);
  if (answer != Answer::Right && pane >= 0) {
    FillPane(PaneTable[pane].pane, 15);
    SetCurrentPane(pane);
    PrintAt(3, 1, "%s player wrong password", PlayerNation(player));
    UpdateScreen();
    WaitMs(2000);
  }
  if (pane >= 0) FreePane(pane);
  SetCurrentPane(oldPane);
  return answer;
}

// --- The tournament password screen ------------------------------------------

enum TournamentPasswordId : int {
  kTournamentContinue = 2,
  kTournamentProve = 3,  // not a button: every poll while the entry is closed
  kTournamentPassword = 4,
  kTournamentAbort = 5,  // Esc
};

struct TournamentScreenState {
  int mode;
  bool entryOpen;
  int pictureRows[2];
};

void DrawTournamentPasswordScreen(const TournamentScreenState& st) {
  ClearActiveMenus();
  ClearHelpTexts();
  SetScreenName(st.mode == 1 ? "PLAYER 2 INITIAL PASSWORD" : "SETTING P2 INITIAL PASSWORD");
  int dx = 0, dy = 0;
  DefineCentredPanes(&dx, &dy);
  DrawTiledBackground(0);
  DrawBackdropShape("BIGLCD2.Shp");
  UseShapeFile("BATTLE.SHP");
  SetInfoLinePane(dx + 66, dy + 4, dx + 572, dy + 20);
  SetCurrentPane(kPaneWholeScreen);
  SetFont(GameFonts[kFontLarge]);
  TextState.background = -1;
  ButtonStyle = ButtonStyleRec{};
  // The whole-screen pane is the centred page now: its texts take page
  // points, as the buttons and pictures do.
  PrintCentred(170, 60, 470, 60, "%s", st.mode == 1 ? "PLAYER 2 INITIAL PASSWORD" : "SETTING P2 INITIAL PASSWORD");
  SetFont(GameFonts[kFontSmall]);
  PrintCentred(170, 86, 470, 86, "%s Player", PlayerNation(1));
  OpenMenu(&ScreenMenu, 0, 0, -1, "");
  if (st.entryOpen) {
    AddPictureButton(&ScreenMenu, kTournamentContinue, 260, 288, CurrentShapeSet(), 8, "Continue");
    AddPictureButton(&ScreenMenu, kTournamentPassword, 260, 178, CurrentShapeSet(), 8, "Password");
    char stars[kPasswordField];
    PasswordStars(1, stars);
    PrintAt(250, 404, "PASSWORD: %s", stars);
  }
  AddHelpText(kTournamentContinue, "continue to next stage");
  AddHelpText(kTournamentPassword,
              "Enter a Security Password (+ENTER) THEN press Continue for a SECURE PBEM game\n");
  AddHelpText(kTournamentAbort, "Exit this battle and go to the Start Menu\n");
  ShowPictureColumn(st.pictureRows[0], 50, 100);
  ShowPictureColumn(st.pictureRows[1], 430, 100);
  AddActiveMenu(&ScreenMenu);
  FlipScreen();
}

void EnterTournamentPassword() {
  if (TypeNewPassword(1, "Enter Tournament P2 Password Now", true, 230)) gEmail[kEnteredFlag] = 1;
}

bool ConfirmAbort() {
  FillPane(PaneTable[kPaneInfoLine].pane, 12);
  const int oldPane = TextState.pane;
  SetCurrentPane(kPaneInfoLine);
  PrintAt(3, 1, "Abort setting password ? [Y/N]");
  UpdateScreen();
  InputState.lastKey = 0;
  WaitForKey();
  const int key = InputState.lastKey;
  InputState.lastKey = 0;
  SetCurrentPane(oldPane);
  return key == 'y' || key == 'Y';
}

bool StoreToken(int side, const char* typed) {
  char hash[kTokenHashChars];
  if (!TokenHash(side, UpperPassword(typed), hash)) return false;
  char* field = PasswordField(side);
  field[0] = static_cast<char>(kPasswordTokenMarker);
  std::memcpy(field + 1, hash, kTokenHashChars);
  return true;
}

}  // namespace

bool SetPlayerPassword(int side, const char* typed) {
  std::memset(PasswordField(side), 0, kPasswordField);
  if (!typed || typed[0] == 0) return true;
  // The first token of a game draws the game's salt; the other side's token,
  // once there, was made with the salt in place, which then stays.
  if (!FieldIsToken(side == 1 ? 0 : 1)) DrawGameSalt();
  return StoreToken(side, typed);
}

bool SetPlayerPasswordWithSalt(int side, const char* typed, const std::string& seed) {
  std::memset(PasswordField(side), 0, kPasswordField);
  if (!typed || typed[0] == 0) return true;
  // FNV-1a of the seed spread over the salt's characters.
  uint64_t x = 14695981039346656037ull;
  for (const char c : seed) x = (x ^ static_cast<uint8_t>(c)) * 1099511628211ull;
  for (size_t i = 0; i < kGameSaltChars; ++i) {
    x = x * 6364136223846793005ull + 1442695040888963407ull;
    gScenario.PasswordSalt[i] = kSaltAlphabet[(x >> 58) & 63];
  }
  return StoreToken(side, typed);
}

bool PasswordMatches(int side, const char* typed) {
  if (!PlayerHasPassword(side) || !typed) return false;
  const std::string upper = UpperPassword(typed);
  if (!FieldIsToken(side)) return upper == UpperPassword(PasswordField(side));
  char hash[kTokenHashChars];
  return TokenHash(side, upper, hash) && std::memcmp(hash, PasswordField(side) + 1, kTokenHashChars) == 0;
}

void SealPlainPasswords() {
  for (int side = 0; side < 2; ++side) {
    if (!PlayerHasPassword(side) || FieldIsToken(side)) continue;
    char plain[kPasswordField] = {};
    std::memcpy(plain, PasswordField(side), static_cast<size_t>(PasswordLength(side)));
    SetPlayerPassword(side, plain);
    std::memset(plain, 0, sizeof plain);
  }
}

bool TypeNewPassword(int side, const char* prompt, bool framed, int editX) {
  int dx = 0, dy = 0;
  ScreenOffsets(&dx, &dy);
  const int pane = AllocPane(dx + 170, dy + 400, dx + 470, dy + 414);
  if (pane < 0) return false;
  FillPane(PaneTable[pane].pane, 12);
  if (framed) FramePane(pane, 14);
  SetCurrentPane(pane);
  PrintAt(3, 1, "%s", prompt);
  UpdateScreen();
  char typed[kPasswordField] = {};
  EditTextMaskChar = '*';
  EditText(pane, typed, true, kPasswordField, editX, 1, nullptr);
  EditTextMaskChar = 0;
  SetPlayerPassword(side, typed);
  std::memset(typed, 0, sizeof typed);
  FreePane(pane);
  SetCurrentPane(kPaneWholeScreen);
  return true;
}

void PasswordStars(int side, char (&out)[kPasswordField]) {
  std::memset(out, 0, sizeof out);
  std::memset(out, '*', static_cast<size_t>(PasswordLength(side)));
}

bool CheckPlayerPassword(int player) { return AskPlayerPassword(player) == Answer::Right; }

bool TournamentPasswordScreen(int mode) {
  PlayerControl = 2;
  TournamentScreenState st{mode, false, {0, 0}};
  if (mode == 1) {
    gScenario.TournamentWordA = RandomBelow(200);
    gScenario.TournamentWordB = RandomBelow(127);
  } else {
    SetPlayerPassword(1, "");
    gEmail[kEnteredFlag] = 0;
    gScenario.TournamentWordA = gScenario.TournamentWordB = kTournamentSetting;
    st.entryOpen = true;
  }
  st.pictureRows[0] = PickPictureRow();
  st.pictureRows[1] = PickOtherPictureRow(st.pictureRows[0]);
  ResetInput();
  DrawTournamentPasswordScreen(st);
  int hover = -1;
  for (;;) {
    int id = PollScreen(&hover);
    if (!st.entryOpen) id = kTournamentProve;
    if (id == kEscapeId) id = kTournamentAbort;
    switch (id) {
      case kTournamentContinue:
        if (PlayerHasPassword(1)) return mode == 1 || gEmail[kEnteredFlag] != 0;
        break;
      case kTournamentProve: {
        Answer answer = AskPlayerPassword(1);
        while (answer == Answer::Wrong) answer = AskPlayerPassword(1);
        if (answer == Answer::Empty) return false;
        SetPlayerPassword(1, "");
        gEmail[kEnteredFlag] = 0;
        return true;
      }
      case kTournamentPassword:
        if (!gEmail[kEnteredFlag]) EnterTournamentPassword();
        break;
      case kTournamentAbort:
        if (ConfirmAbort()) return false;
        break;
      default:
        continue;
    }
    DrawTournamentPasswordScreen(st);
  }
}
