/*
 * Changes a class or nation across the in-memory unit and formation tables and reports each change
 * through an optional callback. Both bulk changes take their two numbers from box texts, then
 * visit slots 1 to 999 by number alone, so nameless records change too. The dialogs' remembered
 * choices live here as globals.
 */
#include "dataeditor/small_dialogs.h"

#include "dataeditor/page_fields.h"

ColourDialogState ColourDialog;
DeleteDialogState DeleteDialog;

namespace {

// A number box of these dialogs: no number counts as 0.
int BoxNumber(const std::string& text, int high) { return EditNumber(0, high, text).value_or(0); }

}  // namespace

int ReclassifyUnits(const std::string& fromText, const std::string& toText,
                    const std::function<void(const std::string&)>& status) {
  if (status) status("Reclassified : 0");
  // Text that is no number becomes 0, so a bad from box selects the records of class 0 rather than
  // stopping the run.
  const int from = BoxNumber(fromText, 255), to = BoxNumber(toText, 255);
  int count = 0;
  for (int n = 1; n <= 999; ++n) {
    OobUnitRec& u = OobUnits[static_cast<size_t>(n)];
    if (u.unitClass != from) continue;
    u.unitClass = static_cast<uint8_t>(to);
    ++count;
    if (status) status("Reclassified : " + std::to_string(count) + " Units");
  }
  return count;
}

std::string RenationaliseHeading(int oob) {
  return FormatText("Current Kob : %02d - ", oob) + NationName(static_cast<int16_t>(oob));
}

std::string RenumberNation(const std::string& fromText, const std::string& toText,
                           const std::function<void(const std::string&)>& progress) {
  auto tell = [&](const std::string& text) {
    if (progress) progress(text);
    return text;
  };
  tell("Processed : 0");
  const int from = BoxNumber(fromText, 99), to = BoxNumber(toText, 99);
  int units = 0, formations = 0;
  for (int n = 1; n <= 999; ++n) {
    OobUnitRec& u = OobUnits[static_cast<size_t>(n)];
    if (u.nation != from) continue;
    u.nation = static_cast<uint8_t>(to);
    tell("Processed : " + std::to_string(++units) + " Units");
  }
  // Built after the unit pass, when the unit total is final; with 3 units and no matching
  // formation the result stays "Processed : 3 Units, 0 Formations".
  const std::string head = "Processed : " + std::to_string(units) + " Units, ";
  std::string text = tell(head + "0 Formations");
  for (int n = 1; n <= 999; ++n) {
    OobFormationRec& f = OobFormations[static_cast<size_t>(n)];
    if (f.nation != from) continue;
    f.nation = static_cast<uint8_t>(to);
    text = tell(head + std::to_string(++formations) + " Formations");
  }
  return text;
}
