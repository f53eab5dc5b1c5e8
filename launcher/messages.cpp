/*
 * Appends messages in the order they come, skipping one that equals an entry already listed in
 * kind, caption and text.
 */
#include "launcher/messages.h"

#include <algorithm>

void AddMessage(LauncherMessages& list, LauncherMessage message) {
  if (std::find(list.begin(), list.end(), message) == list.end()) list.push_back(std::move(message));
}

void AddMessages(LauncherMessages& list, const LauncherMessages& more) {
  for (const LauncherMessage& m : more) AddMessage(list, m);
}
