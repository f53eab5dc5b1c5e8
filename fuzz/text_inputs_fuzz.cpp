// Settings files and input scripts come from users: any text must parse
// without fault, in the game's reader and in the launcher's.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "no_disk_waits.h"
#include "process_folder.h"
#include "launcher/ini_file.h"
#include "launcher/settings_rules.h"
#include "platform/gamepath.h"
#include "platform/input_script.h"
#include "platform/profile.h"

// Runs each input as text through the script and integer parsers, and as f.ini through the profile
// calls and the launcher's loader. The folder is set up once, on the first input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path root = [] {
    auto p = ProcessFuzzFolder("varn-fuzz-profile");
    std::filesystem::create_directories(p);
    SetGameFolderRoot(p.string());
    return p;
  }();
  // The explicit length keeps zero bytes inside the text instead of ending it there.
  std::string text(reinterpret_cast<const char*>(data), size);
  InputScript script;
  ParseInputScript(text, &script);
  if (FILE* f = std::fopen((root / "f.ini").c_str(), "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  char out[300];
  GetPrivateProfileInt("game", "QXVPlayer0", 7, "f.ini");
  GetPrivateProfileString("Screen", "ScreenWidth", "", out, sizeof out, "f.ini");
  ParseIniInteger(text);
  LauncherSettings launcher;
  launcher.Path = "f.ini";
  LoadSettings(launcher);
  // Comes last so that the reads above meet the input's own bytes; the next input's "wb" open
  // empties the file again.
  WritePrivateProfileString("graphics", "Graphdelay", "40", "f.ini");
  return 0;
}
