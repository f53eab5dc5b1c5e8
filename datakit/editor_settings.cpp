#include "datakit/editor_settings.h"

#include <string>

#include "oobfiles/unit_names.h"

DataFile EditorSettingsFile() {
  std::string text = "[Tolvane]\r\nTransparentColour=240\r\nHints=1\r\nHintDelay=1\r\n[NationNames]\r\n";
  for (int n = 1; n <= 99; ++n) text += "obat" + std::to_string(n) + "=" + NationShortNames[n] + "\r\n";
  text += "[UnitClassNames]\r\n";
  for (int c = 0; c < 256; ++c) text += "UnitClass" + std::to_string(c) + "=" + UnitClassNameTable[c] + "\r\n";
  return {"tolvane/TLZUV.ini", std::vector<uint8_t>(text.begin(), text.end())};
}

const char* StarterNationName(int nation) { return nation >= 0 && nation < 100 ? NationShortNames[nation] : ""; }
