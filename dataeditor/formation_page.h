// The Formations page: one formation of the open file, the rules on which
// formation types may hold which sub-formations, the slot captions with
// their error texts, the totals, the Bn HQ rule of formation 1, the slot
// check before a commit, the erase defaults and the pick buttons.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "dataeditor/editor_messages.h"
#include "dataeditor/page_fields.h"

enum FormationField {
  kFormName,
  kFormNation,
  kFormFirstYear,
  kFormFirstMonth,
  kFormLastYear,
  kFormLastMonth,
  kFormBuyPage,
  kFormType,
  kFormSlot1,  // .. kFormSlot1 + 9
  kFormExperience = kFormSlot1 + kObatSubUnits,
  kFormMorale,
  kFormFieldCount
};
using FormationTexts = std::array<std::string, kFormFieldCount>;
extern const std::array<PageField<OobFormationRec>, kFormFieldCount> FormationPageFields;

// Page state the rules read (the formation pick list too).
extern int32_t PageFormationType;   // the type the rules use
extern bool AllowSubFormations;     // types 2, 3 and 5
extern bool SectionsOnly;           // type 3

struct SlotCaptions {
  std::string name, kind, availability;
  ColourRole kindColour = ColourRole::Navy, availabilityColour = ColourRole::Navy;
};

struct FormationPage {
  FormationTexts edits;
  std::string numberLabel;  // FormNamelabel
  std::string nationLabel, buyPageLabel, typeLabel;
  ColourRole nationEditColour = ColourRole::WindowText, nationLabelColour = ColourRole::Navy;
  std::string ruleCaption;  // LabelCo
  std::array<SlotCaptions, kObatSubUnits> slotCaptions;
  std::string totalCount, totalCrew;  // TotalCount, LabelTotalCrew
};

// Names that read "Unknown" outside a byte as well.
std::string FormationTypeText(int32_t type);
std::string BuyPageText(int32_t page);

// SetFormationTypeRules for formation n: the two flags from
// PageFormationType, and the rule caption.
std::string SetFormationTypeRules(int n);
// ShowFormation: the page of formation n (1..999). Formation n above 1 of
// type 5 becomes type 2 in the table at once, with an error message.
FormationPage ShowFormation(int n, std::vector<EditorMessage>* messages);
// ShowFormationSlot: slot k's (1..10) captions from its edit; an edit that
// is no number becomes "0".
void ShowFormationSlot(FormationPage* page, int k);
// FormTypeEditExit: the type edit into PageFormationType, and the slot
// captions again when the type changed.
void FormTypeEditExit(FormationPage* page, int n);
// CheckFormationSlots: true when the page may be committed; else the
// error message.
bool CheckFormationSlots(FormationPage* page, int n, std::vector<EditorMessage>* messages);
// SaveFormation: stores the page into formation n. False, with the
// conversion error and the formation untouched, when an edit is no number.
bool SaveFormation(const FormationPage& page, int n, std::string* error);
void ClearFormationPage(FormationPage* page);

// The change handlers of the nation and purchase page edits, and the
// clamp of slot 1 after each key.
void FormNationEditChange(FormationPage* page);
void FormPageEditChange(FormationPage* page);
void FormSlot1EditKeyUp(FormationPage* page);

// Totalise and SlotCrewTotal of one slot value, and the two totals of a
// formation record.
int Totalise(int value);
int SlotCrewTotal(int value);
void FormationTotals(const OobFormationRec& f, int* units, int* men);

enum class FormationPick { Nation, BuyPage, Type, Slot };
// A pick's result on the page (slot k for FormationPick::Slot; a formation
// pick puts 1000 + n). The type pick on formation 1 is answered by the
// rule without a pick list (TypePickNeedsList).
void ApplyFormationPick(FormationPage* page, int n, FormationPick pick, int result, int k = 0, bool formation = false);
// Formation 1's type button sets type 5 with this information message
// instead of opening the pick list.
bool TypePickNeedsList(int n, EditorMessage* message);
