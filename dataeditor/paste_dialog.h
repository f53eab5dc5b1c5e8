// Copy and paste of records between the pages and the three paste buffers
// of oobfiles (UnitPasteBuffer, WeaponPasteBuffer, FormationPasteBuffer),
// which outlive the open file: the transfer records, the paste options, the
// copy/paste dialog's list and its OK, All and Clear actions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dataeditor/formation_page.h"
#include "dataeditor/unit_page.h"
#include "dataeditor/weapon_page.h"
#include "oobfiles/paste_files.h"

template <typename Rec>
struct XferRec {
  Rec record;
  int32_t sourceOob = 0;
};
// One transfer record of each kind, for the whole run.
extern XferRec<OobUnitRec> UnitXferRecord;
extern XferRec<OobWeaponRec> WeaponXferRecord;
extern XferRec<OobFormationRec> FormationXferRecord;

// The six options of the dialog's tick boxes, all off at start.
struct PasteOptionsRec {
  bool PasteArmourOnly = false;
  bool PasteAsTargetNation = false;
  bool KeepTargetDates = false;
  bool KeepTargetWeapons = false;
  bool KeepTargetIcons = false;
  bool KeepTargetUnitClass = false;
};
extern PasteOptionsRec PasteOptions;

enum PasterKindCode : uint8_t { kWeaponBuffer = 0, kUnitBuffer = 1, kFormationBuffer = 2 };
enum PasterModeCode : uint8_t { kPasteMode = 1, kCopyMode = 2 };
extern uint8_t PasterKind;  // kWeaponBuffer
extern uint8_t PasterMode;  // kPasteMode

// InitPasteBuffers: every slot of the three buffers unused with source 100;
// the records themselves stay (the Clear button's work too).
void InitPasteBuffers();

// The Prepare calls: mode and kind; the formation one unticks the five
// options that do not apply to formations.
void PrepareWeaponPaste(uint8_t mode);
void PrepareUnitPaste(uint8_t mode);
void PrepareFormationPaste(uint8_t mode);
// LabelStatus's prompt and the 999 lines of the list.
std::string ShowPasterCaption();
std::vector<std::string> FillPasterList();
// OK on line i (slot i + 1): copy fills the slot from the transfer record;
// paste fills the transfer record from the slot and is false when the slot
// was empty (the page then keeps its values).
bool PasterOk(int line);
// All: the whole table into the buffer (copy) or the buffer into the table
// (paste).
void PasterAll();

// The page into its transfer record; false with the conversion error when
// an edit is no number (the transfer record then stays as it was).
bool FillXferBufferUnit(const UnitPage& page, std::string* error);
bool FillXferBufferWpn(const WeaponPage& page, std::string* error);
bool FillXferBufferFormation(const FormationPage& page, std::string* error);
// The transfer record onto the page of the current record, the options
// applying; nothing reaches a table until the page is committed.
void PasteToUnit(UnitPage* page);
void PasteToWeapon(WeaponPage* page);
void PasteToFormation(FormationPage* page);
