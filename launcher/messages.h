// What the launcher's rules have to tell the user, handed back to the forms
// as values: the core never shows anything itself.
#pragma once

#include <string>
#include <vector>

enum class MessageKind { Information, Error };

struct LauncherMessage {
  MessageKind kind;
  std::string caption;
  std::string text;
  bool operator==(const LauncherMessage&) const = default;
};

using LauncherMessages = std::vector<LauncherMessage>;

// Adds the message unless the list already holds the same one: a settings
// file that cannot be written fails every write of a load in the same way,
// and one box says it.
void AddMessage(LauncherMessages& list, LauncherMessage message);
void AddMessages(LauncherMessages& list, const LauncherMessages& more);
