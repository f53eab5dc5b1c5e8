// The data editor's core on an empty order of battle of nation 12 in a
// fresh game folder, with plain nation and class names.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../support/temp_folder.h"
#include "dataeditor/editor_state.h"
#include "dataeditor/paste_dialog.h"
#include "oobfiles/editor_lookups.h"
#include "oobfiles/obat_image.h"
#include "oobfiles/paste_files.h"

// Gives each test the same starting point in the editor's global tables: state and paste buffers
// are reset before a new file for nation 12 is made, and the lookup names are filled in after it.
// The accessors return references into those tables, so a test edits a record in place and the
// page functions see the change at once.
struct EditorTest : ::testing::Test {
  TempGameFolder folder;

  void SetUp() override {
    ResetEditorState();
    ClearPasteBuffers();
    InitPasteBuffers();
    NewObat(12);
    for (int n = 1; n <= 99; ++n) NationNames[static_cast<size_t>(n)] = "Nation " + std::to_string(n);
    for (int c = 0; c < 256; ++c) UnitClassArray[static_cast<size_t>(c)] = "Class " + std::to_string(c);
    TransparentColour = 240;
    SetEditorFolders(folder.path().string(), (folder.path() / "tolvane").string());
  }

  static OobUnitRec& Unit(int n) { return OobUnits[static_cast<size_t>(n)]; }
  static OobWeaponRec& Weapon(int n) { return OobWeapons[static_cast<size_t>(n)]; }
  static OobFormationRec& Formation(int n) { return OobFormations[static_cast<size_t>(n)]; }

  // The dates run from 1/50 to 12/100, so captions built from them can be predicted. Fields not
  // set here keep what the slot held.
  static OobUnitRec& NamedUnit(int n, const char* name, int unitClass, int nation = 12) {
    OobUnitRec& u = Unit(n);
    u.name = name;
    u.unitClass = static_cast<uint8_t>(unitClass);
    u.nation = static_cast<uint8_t>(nation);
    u.firstYear = 50;
    u.lastYear = 100;
    u.firstMonth = 1;
    u.lastMonth = 12;
    return u;
  }
  static OobFormationRec& NamedFormation(int n, const char* name, int type, std::initializer_list<int> members,
                                         int nation = 12) {
    OobFormationRec& f = Formation(n);
    f.name = name;
    f.formationType = static_cast<uint8_t>(type);
    f.nation = static_cast<uint8_t>(nation);
    f.firstYear = 50;
    f.lastYear = 100;
    f.firstMonth = 1;
    f.lastMonth = 12;
    int i = 0;
    // Members fill the slots from the first one on; a list shorter than the table leaves the later
    // slots untouched.
    for (int m : members) f.subUnits[static_cast<size_t>(i++)] = static_cast<uint16_t>(m);
    return f;
  }
};
