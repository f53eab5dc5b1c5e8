// The work of the data editor's small dialogs: reclassify, renationalise,
// the transparency colour and the choice of the nation to delete.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Reclassify: every unit slot 1..999 (named or not) of class `from` (the
// edit's number kept within 0..255) gets class `to`; status gets
// "Reclassified : n Units" after each change. The count.
int ReclassifyUnits(const std::string& fromText, const std::string& toText,
                    const std::function<void(const std::string&)>& status);

// The renationalise dialog's "Current Kob : 07 - <nation>".
std::string RenationaliseHeading(int oob);
// Renumber: units, then formations, of nation `from` (0..99) get nation
// `to`; progress gets the label text after each change; the final text.
std::string RenumberNation(const std::string& fromText, const std::string& toText,
                           const std::function<void(const std::string&)>& progress);

// The transparency colour dialog: the colour when it opened (for Cancel)
// and the spin value it shows (0 the first time, then its last value).
struct ColourDialogState {
  int32_t openedWith = 240;
  int32_t spinValue = 0;
};
extern ColourDialogState ColourDialog;

// The delete dialog's choice, kept between openings.
struct DeleteDialogState {
  int32_t nation = 0;
  uint8_t deleteUnits = 1, deleteFormations = 1;
};
extern DeleteDialogState DeleteDialog;

// The splash and about texts.
inline constexpr char kAboutVersion[] = "Tolvane for WinQXZUV  Version 1.40 (12 March 2013)";
