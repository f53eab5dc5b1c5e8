#include "saves/pbem_store.h"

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
