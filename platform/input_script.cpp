/*
 * Turns script text into a list of actions and plays them against a running game. ParseInputScript
 * makes one action of a line, or one of each character for text, and sets aside lines it cannot
 * read as warnings. Next hands the actions out in order and deals with waits and awaits itself,
 * while Note records what the game reports and GameEnded settles what is left. An await is matched
 * against events noted since the previous command was played, so both sides share the kept lists,
 * the game state and the position in the script. While a failure is set, Next hands out nothing
 * more.
 */
#include "platform/input_script.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/window.h"

namespace {

// How many messages, texts and turns since the previous command are kept:
// a computer turn draws thousands of texts, of which an await needs the
// ones it names, which come last.
constexpr size_t kKeptEvents = 4096;
// Note cuts a text to this many bytes before it is stored or matched, so an await cannot find
// words that stand further along.
constexpr size_t kKeptTextLength = 200;

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// A key name as the script writes it: its key-down code and the character it
// types, or false when the name is unknown.
bool NamedKey(const std::string& name, int* key, int* character) {
  std::string n = Lower(name);
  struct Named {
    const char* name;
    int key;
    int character;
  };
  static const Named kNamed[] = {
      {"enter", kKeyEnter, 13}, {"return", kKeyEnter, 13}, {"esc", kKeyEsc, 27},     {"escape", kKeyEsc, 27},
      {"space", kKeySpace, 32}, {"backspace", kKeyBackspace, 8}, {"left", kKeyLeft, 0}, {"up", kKeyUp, 0},
      {"right", kKeyRight, 0},  {"down", kKeyDown, 0},
  };
  for (const Named& k : kNamed)
    if (n == k.name) {
      *key = k.key;
      *character = k.character;
      return true;
    }
  if (n.size() >= 2 && n[0] == 'f' && std::isdigit(static_cast<unsigned char>(n[1]))) {
    int f = std::atoi(n.c_str() + 1);
    // Writing the number out again refuses names that atoi reads too kindly: "f01" and "f1x" both
    // give 1, but neither equals "f1".
    if (f >= 1 && f <= 12 && n == "f" + std::to_string(f)) {
      *key = kKeyF1 + f - 1;
      *character = 0;
      return true;
    }
  }
  // The name as written is used here, not its lower-case copy: "a" and "A" share the key code 65,
  // but the character keeps its case.
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
    *key = std::toupper(static_cast<unsigned char>(name[0]));
    *character = static_cast<unsigned char>(name[0]);
    return true;
  }
  return false;
}

bool ParseInts(std::istringstream& in, int* a, int* b) {
  // Anything but white space after the second number refuses the line, so "10 20 5" is not taken
  // as 10 20.
  return static_cast<bool>(in >> *a >> *b) && (in >> std::ws).eof();
}

bool ContainsIgnoringCase(const std::string& haystack, const std::string& needle) {
  return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         }) != haystack.end();
}

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
  // With equal lengths the one can only be found in the other at its very start, which makes
  // containment the same as equality.
  return a.size() == b.size() && ContainsIgnoringCase(a, b);
}

// The words of what follows "await": its kind, name or text, turn and side,
// and an optional last "within S". False when the line is not one of the
// forms.
bool ParseAwait(const std::string& rest, ScriptAction* a) {
  std::istringstream words(rest);
  std::vector<std::string> w;
  for (std::string word; words >> word;) w.push_back(word);
  if (w.empty()) return false;
  std::string body = rest;
  // Three words are the least that can carry a limit, as in "idle within 5". The pair is taken off
  // before the kind is looked at, so "message within 5" is left without a text and is refused.
  if (w.size() >= 3 && Lower(w[w.size() - 2]) == "within") {
    const std::string& s = w.back();
    // Six digits at most keep stoul within range. A limit of 0 is refused because 0 stands for
    // "none given" and is replaced by the default at the end.
    if (s.empty() || s.size() > 6 || !std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
      return false;
    a->withinS = static_cast<uint32_t>(std::stoul(s));
    if (a->withinS == 0) return false;
    // Only digits follow the keyword, so its last occurrence is the keyword itself, even when the
    // awaited text holds the same word earlier.
    body = body.substr(0, body.rfind(w[w.size() - 2]));
    w.resize(w.size() - 2);
  }
  const std::string kind = Lower(w[0]);
  // The name or text: the rest of the line after the kind, spaces inside
  // kept, the ends trimmed.
  auto Rest = [&]() {
    size_t at = body.find_first_not_of(" \t");
    at = body.find_first_of(" \t", at);
    if (at == std::string::npos) return std::string();
    const size_t from = body.find_first_not_of(" \t", at);
    const size_t to = body.find_last_not_of(" \t");
    return from == std::string::npos ? std::string() : body.substr(from, to - from + 1);
  };
  if (kind == "idle" || kind == "exit") {
    if (w.size() != 1) return false;
    a->awaits = kind == "idle" ? ScriptAction::Idle : ScriptAction::Exit;
  } else if (kind == "screen" || kind == "message" || kind == "text") {
    a->awaits = kind == "screen" ? ScriptAction::Screen : kind == "message" ? ScriptAction::Message : ScriptAction::DrawnText;
    a->text = Rest();
    if (a->text.empty()) return false;
  } else if (kind == "turn") {
    char* end = nullptr;
    if (w.size() != 2 && w.size() != 4) return false;
    const long n = std::strtol(w[1].c_str(), &end, 10);
    if (*end || n < 0 || n > 99) return false;
    a->awaits = ScriptAction::Turn;
    a->turn = static_cast<int>(n);
    if (w.size() == 4) {
      if (Lower(w[2]) != "side" || (w[3] != "0" && w[3] != "1")) return false;
      a->side = w[3][0] - '0';
    }
  } else {
    return false;
  }
  if (a->withinS == 0) a->withinS = DefaultAwaitSeconds(a->awaits);
  return true;
}

// A steady clock, so that setting the system time neither shortens nor stretches an await.
uint64_t SteadyMs() {
  using namespace std::chrono;
  return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace

uint32_t DefaultAwaitSeconds(ScriptAction::AwaitKind kind) { return kind == ScriptAction::Turn ? 120 : 60; }

// Letters and digits get the same codes as NamedKey gives them, with both cases of a letter on one
// key. Characters without a code here, such as punctuation, answer 0.
int ScriptKeyForCharacter(unsigned char c) {
  if (std::isalpha(c)) return std::toupper(c);
  if (std::isdigit(c)) return c;
  if (c == ' ') return kKeySpace;
  return 0;
}

// Actions and warnings are added to what the script already holds. A line that is not understood
// costs only itself: the answer is true even then, and callers have to look at the warnings. Line
// numbers count blank and comment lines too, so they agree with an editor's.
bool ParseInputScript(const std::string& text, InputScript* script) {
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    // LoadInputScript reads in binary mode, so the carriage return of a CRLF line end is still
    // there.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    std::istringstream in(line.substr(start));
    std::string command;
    in >> command;
    command = Lower(command);
    ScriptAction a;
    bool ok = true;
    if (command == "wait" || command == "clock") {
      long long ms = -1;
      // Reading into a wider type lets the range be checked before the cast: 4294967295 passes,
      // while -1 and 4294967296 are refused.
      ok = static_cast<bool>(in >> ms) && ms >= 0 && ms <= 0xFFFFFFFFLL && (in >> std::ws).eof();
      a.kind = command == "wait" ? ScriptAction::Wait : ScriptAction::Clock;
      a.ms = static_cast<uint32_t>(ms);
    } else if (command == "key") {
      std::string name;
      ok = static_cast<bool>(in >> name) && (in >> std::ws).eof() && NamedKey(name, &a.key, &a.character);
      a.kind = ScriptAction::Key;
    } else if (command == "text") {
      // One character a pass, as a person types: a screen that reads only
      // the last key sees every character.
      std::string rest = line.substr(start + 4);
      // Just one separator is dropped; further spaces are part of what is typed. Two spaces before
      // "hi" give three actions: a space, h and i.
      if (!rest.empty()) rest = rest.substr(1);
      for (char c : rest) {
        ScriptAction typed;
        typed.kind = ScriptAction::Text;
        typed.text = std::string(1, c);
        typed.line = number;
        script->actions.push_back(typed);
      }
      continue;
    } else if (command == "move" || command == "click" || command == "rclick") {
      ok = ParseInts(in, &a.x, &a.y);
      a.kind = command == "move" ? ScriptAction::Move : command == "click" ? ScriptAction::Click : ScriptAction::RightClick;
    } else if (command == "snapshot") {
      a.kind = ScriptAction::Snapshot;
      // The rest of the line is the name, so it may contain spaces.
      std::getline(in >> std::ws, a.text);
      ok = !a.text.empty();
    } else if (command == "quit") {
      a.kind = ScriptAction::Quit;
      ok = (in >> std::ws).eof();
    } else if (command == "await") {
      a.kind = ScriptAction::Await;
      std::string rest;
      std::getline(in >> std::ws, rest);
      ok = ParseAwait(rest, &a);
    } else {
      ok = false;
    }
    if (!ok) {
      script->warnings.push_back("line " + std::to_string(number) + " is not understood and is skipped: " + line);
      continue;
    }
    a.line = number;
    // Kept as written, for Describe to quote when an await fails.
    a.source = line.substr(start);
    script->actions.push_back(a);
  }
  return true;
}

bool LoadInputScript(const char* path, InputScript* script, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = std::string("cannot open the script \"") + path + "\"";
    return false;
  }
  std::ostringstream all;
  all << in.rdbuf();
  return ParseInputScript(all.str(), script);
}

// Limits of awaits run on this clock, or on wallClock when one is set. Waits run on the time the
// caller passes to Next, and the two need not agree.
uint64_t InputScript::WallMs() const { return wallClock ? wallClock() : SteadyMs(); }

// Messages, texts and turns count from the command played last.
void InputScript::CommandPlayed() {
  messages_.clear();
  texts_.clear();
  turns_.clear();
}

// A text await is also met by a message, but a message await is not met by a drawn text. Idle,
// Screen and Exit answer false here because AwaitMet judges them by the game's present state. A
// negative side in the action accepts either side.
bool InputScript::Matches(const ScriptAction& a, GameEvent kind, const std::string& text, int turn, int side) const {
  switch (a.awaits) {
    case ScriptAction::Message: return kind == GameEvent::Message && ContainsIgnoringCase(text, a.text);
    case ScriptAction::DrawnText:
      return (kind == GameEvent::Text || kind == GameEvent::Message) && ContainsIgnoringCase(text, a.text);
    case ScriptAction::Turn: return kind == GameEvent::Turn && turn == a.turn && (a.side < 0 || side == a.side);
    default: return false;
  }
}

// An await that becomes the current command looks first at what came since
// the previous one.
void InputScript::BeginAwait() {
  // Needs next to be the index of an await. The time limit starts here, when the await's turn
  // comes, and not when the script is loaded.
  awaiting_ = true;
  awaitSince_ = WallMs();
  const ScriptAction& a = actions[next];
  awaitMet_ = false;
  for (const std::string& m : messages_) awaitMet_ = awaitMet_ || Matches(a, GameEvent::Message, m, 0, 0);
  for (const std::string& t : texts_) awaitMet_ = awaitMet_ || Matches(a, GameEvent::Text, t, 0, 0);
  for (const auto& [turn, side] : turns_) awaitMet_ = awaitMet_ || Matches(a, GameEvent::Turn, "", turn, side);
}

// Idle, Screen and Exit are read from the state as it is now and can stop being met again.
// Messages and texts rest on awaitMet_, which stays set once an event has matched.
bool InputScript::AwaitMet() const {
  const ScriptAction& a = actions[next];
  switch (a.awaits) {
    case ScriptAction::Idle: return game.idle;
    case ScriptAction::Screen: return game.idle && EqualIgnoringCase(game.screen, a.text);
    case ScriptAction::Exit: return game.ending;
    case ScriptAction::Turn:
      // A turn that began before the previous command counts while it lasts.
      return awaitMet_ || (game.turn == a.turn && (a.side < 0 || game.side == a.side));
    default: return awaitMet_;
  }
}

std::string InputScript::Describe(const ScriptAction& a, const std::string& why) const {
  std::string s = "line " + std::to_string(a.line) + ": \"" + a.source + "\" " + why + "; the game shows ";
  s += game.screen.empty() ? std::string("no named screen") : "\"" + game.screen + "\"";
  s += game.idle ? ", idle" : ", busy";
  if (a.awaits == ScriptAction::Turn)
    s += game.turn < 0 ? std::string(", no turn begun") : ", turn " + std::to_string(game.turn) + " side " + std::to_string(game.side);
  s += game.lastMessage.empty() ? std::string("; no message yet") : "; last message \"" + game.lastMessage + "\"";
  return s;
}

// Loops until it has an action for the caller or must hold back. Waits and awaits are used up
// inside and are not handed out; false means that nothing is due now, whether the script is
// waiting, finished or failed.
bool InputScript::Next(uint32_t now, ScriptAction* out) {
  if (Failed()) return false;
  for (;;) {
    if (waiting) {
      // The signed difference copes with a clock that wraps: a wait of 32 ms begun at 0xFFFFFFF0
      // ends at 0x10, and at its start the difference is -32, not a huge positive number.
      if (static_cast<int32_t>(now - resumeAt) < 0) return false;
      waiting = false;
    }
    if (awaiting_) {
      const ScriptAction& a = actions[next];
      // The condition is looked at before the clock, so an await that is met by the time of this
      // call passes even if its limit has run out.
      if (!AwaitMet()) {
        const uint64_t spent = WallMs() - awaitSince_;
        if (spent >= uint64_t{a.withinS} * 1000)
          failure = Describe(a, std::string("not met in ") + std::to_string(a.withinS) + " s");
        return false;
      }
      awaiting_ = false;
      ++next;
      // The events that met this await are dropped with the rest, so a second await for the same
      // message needs it to come again.
      CommandPlayed();
      continue;
    }
    if (next >= actions.size()) return false;
    const ScriptAction& a = actions[next];
    if (a.kind == ScriptAction::Await) {
      BeginAwait();
      continue;
    }
    ++next;
    // The lists are emptied before the caller carries the command out, so whatever the command
    // brings about is there for the next await.
    CommandPlayed();
    if (a.kind == ScriptAction::Wait) {
      waiting = true;
      resumeAt = now + a.ms;
      continue;
    }
    *out = a;
    return true;
  }
}

// Answers 0 when Next has something to do at once, and UINT32_MAX when no passing of time alone
// brings an action: after a failure, at the end of the script, or during an unmet await. The
// await's own limit is not part of this number; Next checks it.
uint32_t InputScript::MsUntilDue(uint32_t now) const {
  if (Failed()) return UINT32_MAX;
  if (waiting) {
    const int32_t left = static_cast<int32_t>(resumeAt - now);
    return left <= 0 ? 0 : static_cast<uint32_t>(left);
  }
  if (awaiting_) return AwaitMet() ? 0 : UINT32_MAX;
  // A command, or an await that has yet to look at the game.
  return next < actions.size() ? 0 : UINT32_MAX;
}

// For a turn, a is its number and b its side. Idle, Screen and Exit only change the state and
// return, since AwaitMet reads that directly; the other kinds are also kept for awaits still to
// come. A null text counts as empty.
void InputScript::Note(GameEvent kind, const char* text, int a, int b) {
  const std::string t = text ? std::string(text).substr(0, kKeptTextLength) : std::string();
  switch (kind) {
    case GameEvent::Idle: game.idle = true; return;
    case GameEvent::Screen:
      // A screen that has just named itself has not come to rest yet: the
      // game at rest before it (a loop that led to it) says nothing of it.
      game.screen = t;
      game.idle = false;
      return;
    case GameEvent::Exit: game.ending = true; return;
    case GameEvent::Turn:
      game.turn = a;
      game.side = b;
      turns_.emplace_back(a, b);
      if (turns_.size() > kKeptEvents) turns_.pop_front();
      break;
    case GameEvent::Message:
      game.lastMessage = t;
      messages_.push_back(t);
      if (messages_.size() > kKeptEvents) messages_.pop_front();
      break;
    case GameEvent::Text:
      texts_.push_back(t);
      if (texts_.size() > kKeptEvents) texts_.pop_front();
      break;
  }
  // An event is matched as it arrives, so the await under way does not depend on how long the
  // lists keep it.
  if (awaiting_ && !awaitMet_) awaitMet_ = Matches(actions[next], kind, t, a, b);
}

void InputScript::GameEnded() {
  // Set before AwaitMet is asked, so that an exit await under way counts as met.
  game.ending = true;
  if (Failed()) return;
  // The await under way, or the first still to come.
  size_t at = next;
  // An unmet await under way is the one to report. Otherwise the search goes on to the first await
  // that the end of the game cannot meet, passing over commands and exit awaits. If only those are
  // left, the script ends without a failure.
  if (!awaiting_ || AwaitMet()) {
    at = awaiting_ ? next + 1 : next;
    while (at < actions.size() && (actions[at].kind != ScriptAction::Await || actions[at].awaits == ScriptAction::Exit))
      ++at;
  }
  if (at >= actions.size()) return;
  failure = Describe(actions[at], "not met: the game ended");
}
