#include "saves/pbem_store.h"

#include <cstdarg>
#include <cstdio>

#include "platform/gamepath.h"

void ClearTextFile(const char* name) {
  if (FILE* f = OpenGameFile(name, "w")) std::fclose(f);
}

// The record store starts empty; its records arrive with play by e-mail.
void CreatePbemStore() {
  if (FILE* f = OpenGameFile("DxVistas.dll", "wb")) std::fclose(f);
}

void ResetStoreTimestamp() {}

// The security check arrives with play by e-mail; nothing is counted yet.
void CountPbemEvent(int, int, int, int, int) {}

void AppendTextLine(const char* name, const char* format, ...) {
  FILE* f = OpenGameFile(name, "a");
  if (!f) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(f, format, args);
  va_end(args);
  std::fclose(f);
}
