#include "platform/input_script.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/window.h"

namespace {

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
    if (f >= 1 && f <= 12 && n == "f" + std::to_string(f)) {
      *key = kKeyF1 + f - 1;
      *character = 0;
      return true;
    }
  }
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
    *key = std::toupper(static_cast<unsigned char>(name[0]));
    *character = static_cast<unsigned char>(name[0]);
    return true;
  }
  return false;
}

bool ParseInts(std::istringstream& in, int* a, int* b) {
  return static_cast<bool>(in >> *a >> *b) && (in >> std::ws).eof();
}

}  // namespace

int ScriptKeyForCharacter(unsigned char c) {
  if (std::isalpha(c)) return std::toupper(c);
  if (std::isdigit(c)) return c;
  if (c == ' ') return kKeySpace;
  return 0;
}

bool ParseInputScript(const std::string& text, InputScript* script) {
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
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
      if (!rest.empty()) rest = rest.substr(1);
      for (char c : rest) {
        ScriptAction typed;
        typed.kind = ScriptAction::Text;
        typed.text = std::string(1, c);
        script->actions.push_back(typed);
      }
      continue;
    } else if (command == "move" || command == "click" || command == "rclick") {
      ok = ParseInts(in, &a.x, &a.y);
      a.kind = command == "move" ? ScriptAction::Move : command == "click" ? ScriptAction::Click : ScriptAction::RightClick;
    } else if (command == "snapshot") {
      a.kind = ScriptAction::Snapshot;
      std::getline(in >> std::ws, a.text);
      ok = !a.text.empty();
    } else if (command == "quit") {
      a.kind = ScriptAction::Quit;
      ok = (in >> std::ws).eof();
    } else {
      ok = false;
    }
    if (!ok) {
      script->warnings.push_back("line " + std::to_string(number) + " is not understood and is skipped: " + line);
      continue;
    }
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

bool InputScript::Next(uint32_t now, ScriptAction* out) {
  for (;;) {
    if (waiting) {
      if (static_cast<int32_t>(now - resumeAt) < 0) return false;
      waiting = false;
    }
    if (next >= actions.size()) return false;
    const ScriptAction& a = actions[next++];
    if (a.kind == ScriptAction::Wait) {
      waiting = true;
      resumeAt = now + a.ms;
      continue;
    }
    *out = a;
    return true;
  }
}

uint32_t InputScript::MsUntilDue(uint32_t now) const {
  if (waiting) {
    const int32_t left = static_cast<int32_t>(resumeAt - now);
    return left <= 0 ? 0 : static_cast<uint32_t>(left);
  }
  return next < actions.size() ? 0 : UINT32_MAX;
}
