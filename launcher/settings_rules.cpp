/*
 * Changes settings along one path: the function for a control sets the field in LauncherSettings,
 * then ApplySetting writes it to the file and, for full screen and width, runs
 * EnforceFullScreen640. That rule calls ApplySetting again, but the inner run finds nothing to
 * correct and ends at once. LoadSettings reads the keys in enum order and sends all but the battle
 * date down the same path; ResetSettings writes first and then loads. Messages from the steps are
 * merged with AddMessages, so a repeated failure stays one entry.
 */
#include "launcher/settings_rules.h"

#include <algorithm>

#include "launcher/ini_file.h"
#include "launcher/nation_table.h"
#include "platform/profile.h"

const char* const kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};

// SettingCaption falls back to the first row, so 640 has to stay there.
const ScreenWidthRec kScreenWidths[7] = {
    {640, "640 x 480"},
    {800, "800 x 600"},
    {1024, "1024 x 768"},
    {1152, "1152 x 864"},
    {1280, "1280 x 1024"},
    // The game opens 1600 wide at 1200 lines, the 4:3 height of every size.
    {1600, "1600 x 1200"},
    {9999, "Desktop"},
};

const char* const kResetQuestion = "Do you want to apply the Factory Default Settings?";
const char* const kResetCaption = "Reset";
const char* const kFullScreen640Text = "640 screen can only be set to \n 640 wide full-screen mode";

namespace {

struct ToggleCaptionRec {
  SettingId id;
  const char* on;
  const char* off;
};
constexpr ToggleCaptionRec kToggleCaptions[] = {
    {kShowIntro, "Yes", "No"},           {kLaunchInFullScreen, "Full Screen", "Windowed"},
    {kUseDXInWindows, "DirectX", "GDI"}, {kQXVShowIDNos, "Yes", "No"},
    {kQXVInterfaceClick, "On", "Off"},
};

const ScreenWidthRec* FindScreenWidth(int32_t width) {
  for (const ScreenWidthRec& w : kScreenWidths)
    if (w.width == width) return &w;
  return nullptr;
}

void Write(const LauncherSettings& s, SettingId id, LauncherMessages& messages) {
  const SettingKeyRec& k = kSettingKeys[id];
  if (k.form == SettingForm::Boolean)
    WriteIniBool(k.section, k.key, s.Value[id] != 0, s.Path.c_str(), messages);
  else
    WriteIniInteger(k.section, k.key, s.Value[id], s.Path.c_str(), messages);
}

int32_t Read(const LauncherSettings& s, SettingId id) {
  const SettingKeyRec& k = kSettingKeys[id];
  if (k.form == SettingForm::Boolean) return ReadIniBool(k.section, k.key, k.launcherDefault != 0, s.Path.c_str());
  return ReadIniInteger(k.section, k.key, k.launcherDefault, s.Path.c_str());
}

// An optional sign and at least one digit, nothing else.
bool IsWholeNumber(const std::string& text) {
  size_t i = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  // Turns away an empty text and a lone sign.
  if (i == text.size()) return false;
  for (; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

bool IsEditBox(SettingId id) { return kSettingKeys[id].high > 0; }

}  // namespace

LauncherMessages WriteWindowsKeys(const LauncherSettings& s) {
  LauncherMessages messages;
  for (const char* key : kWindowsKeys) WriteIniBool("Screen", key, false, s.Path.c_str(), messages);
  return messages;
}

LauncherMessages ApplySetting(LauncherSettings& s, SettingId id) {
  LauncherMessages messages;
  // A width of 1000 is in no row, so 640 is stored and written in its place.
  if (id == kScreenWidth && !FindScreenWidth(s.Value[id])) s.Value[id] = 640;
  Write(s, id, messages);
  // The rule comes after the write, so its own writes land last: on a 640-pixel display a click to
  // windowed writes 0, then 1 again.
  if (id == kLaunchInFullScreen || id == kScreenWidth) AddMessages(messages, EnforceFullScreen640(s));
  return messages;
}

LauncherMessages ToggleSetting(LauncherSettings& s, SettingId id) {
  s.Value[id] = s.Value[id] ? 0 : 1;
  return ApplySetting(s, id);
}

LauncherMessages CycleRangeCode(LauncherSettings& s) {
  int32_t& code = s.Value[kQXVRangeCode];
  code = code >= 2 ? 0 : code + 1;  // the sum above 2 wraps, without overflowing
  return ApplySetting(s, kQXVRangeCode);
}

// For AIAdjustPercent "600" gives 500, "0" gives 1, "99999999999" gives 100 and "abc" keeps the
// old value. Call it just for edit-box keys: the others have the range 0..0, which would clear
// their value.
LauncherMessages ApplyEditText(LauncherSettings& s, SettingId id, const std::string& text) {
  const SettingKeyRec& k = kSettingKeys[id];
  if (IsWholeNumber(text)) {
    // ParseIniInteger takes the same decimal text and refuses what does
    // not fit 32 bits.
    const std::optional<int32_t> typed = ParseIniInteger(text);
    s.Value[id] = typed.value_or(k.afterError);
  }
  s.Value[id] = std::clamp(s.Value[id], k.low, k.high);
  return ApplySetting(s, id);
}

LauncherMessages ChooseScreenWidth(LauncherSettings& s, int32_t width) {
  s.Value[kScreenWidth] = width;
  return ApplySetting(s, kScreenWidth);
}

LauncherMessages ChoosePlayerNation(LauncherSettings& s, SettingId player, int32_t chosen) {
  if (chosen <= 0) return {};
  s.Value[player] = chosen;
  return ApplySetting(s, player);
}

// Entries count from 0: month entry 5 and year entry 21 are stored as 6 and 67, June 1967.
LauncherMessages SaveBattleDate(LauncherSettings& s, int32_t monthEntry, int32_t yearEntry) {
  s.Value[kQXVScenarioMonth] = monthEntry + 1;
  LauncherMessages messages = ApplySetting(s, kQXVScenarioMonth);
  s.Value[kQXVScenarioYear] = yearEntry + kFirstYear;
  AddMessages(messages, ApplySetting(s, kQXVScenarioYear));
  return messages;
}

LauncherMessages LoadSettings(LauncherSettings& s) {
  LauncherMessages messages;
  // The file is read once and written back once for the seventeen keys.
  ProfileBatch batch(s.Path.c_str());
  // Order matters: the full-screen key is applied before the width is read, so the 640-pixel rule
  // then sees the width that s held before the load.
  for (int i = 0; i < kSettingCount; ++i) {
    const SettingId id = static_cast<SettingId>(i);
    s.Value[id] = Read(s, id);
    if (id == kQXVScenarioMonth) {
      s.Value[id] = std::clamp(s.Value[id], 1, 12);
    } else if (id == kQXVScenarioYear) {
      s.Value[id] = std::clamp(s.Value[id], kFirstYear, kLastYear);
    } else if (IsEditBox(id)) {
      // Passing the number as text reuses the edit box's clamp and write: a stored
      // ScrollSensitivity of 150 becomes 100.
      AddMessages(messages, ApplyEditText(s, id, std::to_string(s.Value[id])));
    } else {
      if (id == kScreenWidth) s.Value[id] = std::max(s.Value[id], 640);
      AddMessages(messages, ApplySetting(s, id));
    }
  }
  // Had the keys been written one by one, the first write, made before
  // anything else is said, would have failed.
  if (!batch.Commit()) {
    LauncherMessages failed;
    AddWriteFailure(s.Path.c_str(), failed);
    AddMessages(failed, messages);
    messages = failed;
  }
  return messages;
}

LauncherMessages ResetSettings(LauncherSettings& s) {
  LauncherMessages messages;
  for (int i = 0; i < kSettingCount; ++i) {
    s.Value[i] = kSettingKeys[i].reset;
    // Write is used instead of ApplySetting, so the 640-pixel rule waits for the load below, when
    // every field has its reset value.
    Write(s, static_cast<SettingId>(i), messages);
  }
  // Reading back also means that after failed writes s holds the file's values, not the reset
  // ones.
  AddMessages(messages, LoadSettings(s));
  return messages;
}

LauncherMessages EnforceFullScreen640(LauncherSettings& s) {
  if (s.DisplayWidth != 640) return {};
  if (s.Value[kLaunchInFullScreen] && s.Value[kScreenWidth] == 640) return {};
  LauncherMessages messages{{MessageKind::Information, "Information", kFullScreen640Text}};
  // Both are set before either is written, so the rule finds itself kept
  // when the two apply actions run it again.
  s.Value[kLaunchInFullScreen] = 1;
  s.Value[kScreenWidth] = 640;
  AddMessages(messages, ApplySetting(s, kLaunchInFullScreen));
  AddMessages(messages, ApplySetting(s, kScreenWidth));
  return messages;
}

// Clamping gives entry 0 while the field is still 0 before a load, and keeps the index into
// kMonthNames within 0..11.
int32_t MonthEntry(const LauncherSettings& s) { return std::clamp(s.Value[kQXVScenarioMonth], 1, 12) - 1; }

int32_t YearEntry(const LauncherSettings& s) {
  return std::clamp(s.Value[kQXVScenarioYear], kFirstYear, kLastYear) - kFirstYear;
}

std::string SettingCaption(const LauncherSettings& s, SettingId id) {
  for (const ToggleCaptionRec& t : kToggleCaptions)
    if (t.id == id) return s.Value[id] ? t.on : t.off;
  switch (id) {
    case kScreenWidth: {
      const ScreenWidthRec* w = FindScreenWidth(s.Value[id]);
      // A width not in the table, such as the 0 before loading, shows as "640 x 480".
      return w ? w->caption : kScreenWidths[0].caption;
    }
    case kQXVRangeCode:
      // A stored 7 reads as Hexes just like 2, and CycleRangeCode likewise takes either to 0.
      return s.Value[id] == 0 ? "Yards" : s.Value[id] == 1 ? "Metres" : "Hexes";
    case kQXVPlayer0:
    case kQXVPlayer1:
      return PlayerNationCaption(s.Value[id]);
    case kQXVScenarioMonth:
    case kQXVScenarioYear:
      return std::string(kMonthNames[MonthEntry(s)]) + " " + std::to_string(YearEntry(s) + kFirstYear + 1900);
    default:
      return std::to_string(s.Value[id]);
  }
}
