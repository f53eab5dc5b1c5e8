// The launcher's settings: its copy of the seventeen values, how it loads
// them from the shared settings file, the rule each change follows before
// it is written (at once, one key at a time), the captions the controls
// show, the reset to the factory values and the rule for displays 640
// pixels wide. Every function hands back what the user is to be told.
#pragma once

#include <cstdint>
#include <string>

#include "launcher/messages.h"
#include "launcher/setting_keys.h"

struct LauncherSettings {
  // Indexed by SettingId; booleans are 1 or 0. Zero until loaded, as the
  // form's fields are when it is created: the 640-pixel rule first runs
  // while the width is still 0.
  int32_t Value[kSettingCount] = {};
  // Width in pixels of the primary display.
  int32_t DisplayWidth = 0;
  // The game path of the shared settings file.
  std::string Path = "\\game data\\Varngame.ini";
};

// There is no Windows version to ask on Linux: the Windows class is 0, so
// "WindowsVistaOrHigher" and "Windows8" are written as 0 and no class-2 rule
// ever applies.
LauncherMessages WriteWindowsKeys(const LauncherSettings& s);

// Reads the seventeen keys with the launcher's defaults, in order, and
// applies each at once, so every loaded value is written back in range; the
// file is read once and rewritten once for all of them, and a rewrite that
// fails is told as the first of the writes would have been. The
// battle date is the exception: a stored month outside 1..12 or year
// outside 46..120 is kept within them for the picker and the caption, and
// neither key is written until a date is chosen or the settings are reset.
LauncherMessages LoadSettings(LauncherSettings& s);

// The apply action of a key: writes the field to its key; after the full
// screen and the width it runs the 640-pixel rule. A width that is not one
// of the seven becomes 640 first.
LauncherMessages ApplySetting(LauncherSettings& s, SettingId id);

// A click on a yes/no button: flips the field and applies it.
LauncherMessages ToggleSetting(LauncherSettings& s, SettingId id);
// The range button: 0 Yards, 1 Metres, 2 Hexes, then 0 again.
LauncherMessages CycleRangeCode(LauncherSettings& s);

// The apply action of a numeric edit box for the box's text: a whole
// decimal number that does not fit 32 bits gives the key's value after an
// error, any other text that is not a whole number keeps the previous
// value; then the value is kept within the key's range and written. The box
// is to show the field's decimal text afterwards.
LauncherMessages ApplyEditText(LauncherSettings& s, SettingId id, const std::string& text);

// The width the screen-size picker handed back.
LauncherMessages ChooseScreenWidth(LauncherSettings& s, int32_t width);
// The nation the nation picker closed with (for kQXVPlayer0 or
// kQXVPlayer1): taken only when it is above 0.
LauncherMessages ChoosePlayerNation(LauncherSettings& s, SettingId player, int32_t chosen);
// The date picker closed with OK: month = month entry + 1 and year (minus
// 1900) = year entry + 46 are set and written.
LauncherMessages SaveBattleDate(LauncherSettings& s, int32_t monthEntry, int32_t yearEntry);

// "Reset Default Settings": writes every key's reset value, then loads.
LauncherMessages ResetSettings(LauncherSettings& s);

// On a display 640 pixels wide only full screen at width 640 works: any
// other setting is told once and becomes full screen at 640, written.
LauncherMessages EnforceFullScreen640(LauncherSettings& s);

// The entries of the date picker's lists for the current date.
int32_t MonthEntry(const LauncherSettings& s);
int32_t YearEntry(const LauncherSettings& s);
constexpr int32_t kFirstYear = 46;  // 1946
constexpr int32_t kLastYear = 120;  // 2020
extern const char* const kMonthNames[12];

// The caption of the button that shows a key: the yes/no texts, the screen
// size, the range unit, a player's nation, the battle date; the decimal
// value for the keys of edit boxes.
std::string SettingCaption(const LauncherSettings& s, SettingId id);

// The seven widths the launcher offers, 9999 standing for the desktop, and
// their captions.
struct ScreenWidthRec {
  int32_t width;
  const char* caption;
};
extern const ScreenWidthRec kScreenWidths[7];

// Texts of the reset question and of the 640-pixel rule.
extern const char* const kResetQuestion;
extern const char* const kResetCaption;
extern const char* const kFullScreen640Text;
