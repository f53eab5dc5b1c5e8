// The scenario utility's forms driven through their widgets, headless
// (QT_QPA_PLATFORM=offscreen), on a copy of the starter game folder with a
// scenario the game's code wrote; the forms are grabbed as PNGs under
// build/test/scenutil-check/.
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QScreen>
#include <QTabBar>
#include <QTimer>
#include <functional>
#include <QtTest>
#include <cstring>
#include <deque>
#include <filesystem>
#include <string>

#include "flow/tables.h"
#include "forces/oob_loading.h"
#include "forces/tables.h"
#include "forces/unit_creation.h"
#include "game/game_tables.h"
#include "oobfiles/obat_image.h"
#include "oobfiles/unit_names.h"
#include "platform/gamepath.h"
#include "saves/save_container.h"
#include "saves/game_loading.h"
#include "scenutil/formation_editor.h"
#include "scenutil/forms/formation_editor_form.h"
#include "scenutil/forms/main_form.h"
#include "scenutil/forms/scenario_dialogs.h"
#include "scenutil/forms/scenutil_app.h"
#include "scenutil/forms/scenutil_support.h"
#include "scenutil/forms/unit_change_forms.h"
#include "scenutil/slot_files.h"
#include "shell/tables.h"

#include "../form_driving.h"

namespace fs = std::filesystem;

namespace {

const fs::path kShots = fs::path(VARN_BINARY_DIR) / "scenutil-check";

void Shot(QWidget* w, const char* name) { ShotInto(kShots, w, name); }

// Scrolls first, because the click lands at the centre of the item's visible rectangle and a row
// out of view would have none inside the viewport. A failed QVERIFY returns from this helper only;
// the calling test goes on.
void ClickItem(QTreeWidget* list, int row) {
  QTreeWidgetItem* item = list->topLevelItem(row);
  QVERIFY(item);
  list->scrollToItem(item);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// A scenario of three units of nation 12's first armed type, one of them
// without rounds (a problem unit), written by the game's own code.
void WriteScenario(int slot, const char* title) {
  const uint8_t* image = LoadOobFile(12);
  QVERIFY(image);
  // Takes the lowest slot that has both a name and a nonzero weapon byte; the loop ends as soon as
  // type leaves -1, and a file without such a slot fails at the check below.
  int type = -1;
  for (int s = 0; s < kObatUnitSlots && type < 0; ++s)
    if (!ObatName(image, ObatUnitColumns::kName, s).empty() && OobByte(ObatUnitColumns::kWeapons, s, kObatUnitSlots, 4, 0))
      type = s;
  QVERIFY(type >= 0);
  const char* names[] = {"Alpha Squad", "Bravo Team", "Delta Empty"};
  // Units left from earlier use of the table go out of play, so that the saved scenario holds just
  // the three filled in below.
  for (UnitRec& unit : gUnit) unit.inPlay = 0;
  for (int n = 0; n < 3; ++n) {
    UnitRec& unit = gUnit[n];
    std::memset(&unit, 0, sizeof unit);
    unit.inPlay = 1;
    // Unit 1 alone is on side 1; units 0 and 2 are on side 0.
    unit.side = static_cast<uint8_t>(n == 1);
    unit.nation = 12;
    unit.oobSlot = static_cast<uint16_t>(type);
    // After the memset these indexes would be 0, which is a real row, so each one without a target
    // has to be set to -1.
    for (int s = 0; s < 4; ++s) unit.weapons[s] = -1;
    unit.typeRow = unit.leader = unit.carrier = unit.crewLink = unit.nextPassenger = -1;
    unit.orderWord = unit.spotter = unit.computerLink = -1;
    // Nation and oobSlot must be set before the type is applied. Name and morale are written after
    // it, so they are the values that get saved.
    QVERIFY(ApplyUnitType(n, true, true));
    std::strcpy(unit.name, names[n]);
    unit.morale = 70;
  }
  // Cleared after the types are applied, so no rounds given there survive. This is what later
  // makes the report show "Yes - Wpn " in row 2.
  std::memset(gUnit[2].rounds, 0, sizeof gUnit[2].rounds);
  // Formation 0 holds units 0 and 2 under leader row 0; formation 1 holds
  // unit 1, whose leader is of another nation.
  const char* formNames[] = {"First Platoon", "Enemy Platoon"};
  const char* leaderNames[] = {"Sgt Miller", "Kpt Wolf"};
  for (int n = 0; n < 3; ++n) gUnit[n].formation = static_cast<uint16_t>(n == 1);
  for (int f = 0; f < 2; ++f) {
    FormationRec& form = gForm[f];
    std::memset(&form, 0, sizeof form);
    std::strcpy(form.name, formNames[f]);
    form.inUse = 1;
    form.head = form.commander = form.side = static_cast<int16_t>(f);
    LeaderRec& leader = gLeader[f];
    std::memset(&leader, 0, sizeof leader);
    std::strcpy(leader.name, leaderNames[f]);
    leader.unit = static_cast<int16_t>(f);
    // Leader 0 gets nation 12 and leader 1 nation 13, although unit 1 is of nation 12. Later tests
    // change nation 12 or 14 and expect leader 1 to stay as it is.
    leader.nation = static_cast<uint8_t>(12 + f);
    leader.rank = static_cast<uint8_t>(3 + f);
    leader.rally = 40;
    leader.command[0] = 30;
    leader.command[1] = 31;
    leader.command[2] = 32;
    leader.kills = 5;
    leader.inUse = 1;
    // Closes the link from the unit's end, matching leader.unit above. Unit 2 keeps leader -1.
    gUnit[f].leader = static_cast<int16_t>(f);
  }
  gScenario.Nation[0] = 12;
  gScenario.Nation[1] = 12;
  gScenario.Month = 6;
  gScenario.Year = 85;
  gScenario.TurnCount = 20;
  // The data and the title are written by separate calls; if the save fails, QVERIFY returns and
  // no title is written.
  QVERIFY(WriteSaveFile(kSaveKindScenario, slot, 0, nullptr));
  WriteScenarioTitle(slot, title);
}

}  // namespace

// Drives one main form through a whole session. Qt Test runs the private slots in the order they
// are declared, and later ones build on what earlier ones left on disk, in the game tables and in
// the open dialogs. The Alt+T scan, for instance, expects the title "Border Clash Mended" that
// loadsEditsAndSaves stored in slot 3. Moving, removing or running a slot alone can therefore
// break those after it.
class ScenutilFormsTest : public QObject {
  Q_OBJECT

  fs::path game_;
  // Results for coming questions, taken from the front by the message hook. A message with just an
  // Ok button takes none, and an empty queue answers Ok.
  std::deque<int> answers_;
  // Text of each message passed to the hook, oldest first; tests look at back() for the latest.
  std::vector<QString> messages_;
  TFormScenutilMain* main_ = nullptr;

  void ShowTab(QWidget* page) { ShowTabOf(main_->PageControl1, page); }
  // Clicks the middle of the page's tab instead of setting the page by call, so the switch goes
  // through the same input path as a user's click.
  static void ShowTabOf(QTabWidget* tabs, QWidget* page) {
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tabs->indexOf(page)).center());
    QCOMPARE(tabs->currentWidget(), page);
  }

 private slots:
  void initTestCase() {
    // The process id keeps runs going on at the same time apart; the removal below clears a folder
    // left by an earlier process with the same id.
    game_ = fs::temp_directory_path() / ("varn-scenutil-forms-" + std::to_string(QCoreApplication::applicationPid()));
    fs::remove_all(game_);
    fs::copy(VARN_STARTER_TEMPLATE, game_, fs::copy_options::recursive);
    QDir::setCurrent(QString::fromStdString(game_.string()));
    // Stands in for the message boxes, recording the text and answering at once so that no test
    // waits for a user. It is installed before the forms are created.
    ScenHooks().message = [this](QWidget*, const QString& text, const QString&, ScenButtons buttons) {
      messages_.push_back(text);
      if (buttons == ScenButtons::Ok || answers_.empty()) return kScenResultOk;
      const int a = answers_.front();
      answers_.pop_front();
      return a;
    };
    main_ = CreateScenutilForms();
    WriteScenario(3, "Border Clash");
    // The scenario was written after the forms were created, so both lists are read again to show
    // slot 3.
    main_->ListScenarioTitles();
    main_->ListScenarioSlots();
    main_->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_));
  }

  void cleanupTestCase() {
    // The form goes before the folder it works in is deleted.
    delete main_;
    fs::remove_all(game_);
  }

  // The main form, 1180 by 720 and with contents wider than the offscreen
  // platform's screen, opens wholly inside its available area, frame
  // included, and centred on it.
  void opensInsideTheAvailableScreenArea() {
    const QRect area = main_->screen()->availableGeometry();
    // Guards the test's own premise: on a screen as large as the form, fitting inside it would
    // prove little.
    QVERIFY2(area.width() < 1180 || area.height() < 720, "the screen is no smaller than the form");
    QVERIFY(area.contains(main_->frameGeometry()));
    // Only the vertical centre is compared, with 16 pixels of tolerance.
    QVERIFY(std::abs(main_->frameGeometry().center().y() - area.center().y()) <= 16);
  }

  void startsOnTheFixerWithNothingLoaded() {
    QCOMPARE(main_->PageControl1->currentWidget(), main_->TabSheet2);
    // Row and slot number are the same, 0 to 999. A used slot shows its title, an unused one its
    // number with the UNUSED mark.
    QCOMPARE(main_->ListBoxScennames->count(), 1000);
    QCOMPARE(main_->ListBoxScennames->item(3)->text(), QString("Border Clash"));
    QCOMPARE(main_->ListBoxScennames->item(7)->text(), QString("7 - UNUSED - "));
    QVERIFY(!main_->ButtonTest->isEnabled());
    QVERIFY(!main_->SpeedButtonSave->isEnabled());
    // Choosing an unused slot must not enable loading; choosing slot 3 must.
    ClickLine(main_->ListBoxScennames, 7);
    QVERIFY(!main_->ButtonTest->isEnabled());
    ClickLine(main_->ListBoxScennames, 3);
    QVERIFY(main_->ButtonTest->isEnabled());
    QCOMPARE(main_->LabelSelected->text(), QString("Border Clash"));
    Shot(main_, "main-fixer-empty.png");
  }

  void renumbersSlots() {
    ShowTab(main_->TabSheet1);
    // Nothing is chosen yet, so the copy ends in a message. Slot 3 is then copied, not moved,
    // because the later tests still load it.
    Click(main_->SpeedButtonCopyScen);
    QCOMPARE(messages_.back(), QString("Please select a scenario to copy in the source scenario column!"));
    ClickItem(main_->ListViewMoveSource, 3);
    ClickItem(main_->ListViewMoveTarget, 7);
    QCOMPARE(main_->PanelSourceScenario->text(), QString("Border Clash"));
    Click(main_->SpeedButtonCopyScen);
    QVERIFY(GameFileExists(ScenarioDataName(7)));
    QCOMPARE(main_->ListViewMoveSource->topLevelItem(7)->text(0), QString("Border Clash"));
    QCOMPARE(main_->PanelSourceScenario->text(), QString("No source"));
    // The copy cleared the source choice, so both ends are picked again. The move from 7 to 8 must
    // leave slot 7 without its data file.
    ClickItem(main_->ListViewMoveSource, 7);
    ClickItem(main_->ListViewMoveTarget, 8);
    Click(main_->SpeedButtonMoveScen);
    QVERIFY(!GameFileExists(ScenarioDataName(7)));
    QVERIFY(GameFileExists(ScenarioDataName(8)));
    Shot(main_, "main-renumber.png");
    ClickItem(main_->ListViewMoveSource, 8);
    answers_ = {kScenResultOk};
    Click(main_->SpeedButtonDeleteScenario);
    // The question carries the title along with the number, which shows that the title followed
    // the data from 3 to 7 to 8.
    QCOMPARE(messages_.back(), QString("Delete Scenario 8 => Border Clash?"));
    QVERIFY(!GameFileExists(ScenarioDataName(8)));
    QCOMPARE(main_->ListBoxScennames->item(8)->text(), QString("8 - UNUSED - "));
    // The next tests click controls on the fixer page, so it is put back in front.
    ShowTab(main_->TabSheet2);
  }

  void loadsEditsAndSaves() {
    ClickLine(main_->ListBoxScennames, 3);
    Click(main_->ButtonTest);
    QCOMPARE(main_->LabelLoaded->text(), QString("Border Clash"));
    // Built from the stored month 6 and the two-digit year 85.
    QCOMPARE(main_->LabelBattleDate->text(), QString("06/1985"));
    QCOMPARE(main_->LabelLength->text(), QString("Length: 20"));
    QVERIFY(main_->SpeedButtonSave->isEnabled());
    QVERIFY(main_->LabelProblem->isVisible());
    QTableWidget* grid = main_->StringGridReport;
    // Grid rows follow unit numbers, so row 2 is Delta Empty, the unit whose rounds were cleared.
    QCOMPARE(grid->item(2, kColProblem)->text(), QString("Yes - Wpn "));
    Shot(main_, "main-fixer-loaded.png");

    main_->SpeedButtonproblemList->click();
    QVERIFY(main_->problemList->isVisible());
    QVERIFY(main_->problemList->MemoListProblem->toPlainText().contains("002 - Delta Empty"));
    Shot(main_->problemList, "problem-list.png");
    const QString listPath = QString::fromStdString((game_ / "problems.txt").string());
    // Gives the path that a save dialog would return. The lambda holds its own copy of listPath
    // because the hook stays installed after this test ends.
    ScenHooks().saveFile = [listPath](QWidget*, const QString&, const QString&, const QString&) { return listPath; };
    main_->problemList->BitBtn2->click();
    QFile list(listPath);
    QVERIFY(list.open(QIODevice::ReadOnly));
    QVERIFY(list.readAll().startsWith("Border Clash\r\n====="));
    main_->problemList->close();

    // The search ignores case and accepts part of a name: "bravo" lands on Bravo Team in row 1.
    main_->EditNameSearch->setText("bravo");
    Click(main_->SpeedButton1);
    QCOMPARE(grid->currentRow(), 1);
    // The \xe9 is a single Latin-1 byte. The check after reloading expects that same byte, so a
    // save in UTF-8, which needs two bytes for it, would fail.
    grid->item(0, kColName)->setText(QString::fromLatin1("Anvil \xe9quipe"));
    // More than the field takes: 300 is stored as 255.
    grid->item(0, kColMorale)->setText("300");
    grid->item(1, kColIcon)->setText("4321");
    main_->EditScenarioName->setText("Border Clash Mended");
    answers_ = {kScenResultOk};
    Click(main_->SpeedButtonSave);
    QCOMPARE(main_->ListBoxScennames->item(3)->text(), QString("Border Clash Mended"));

    // The game reads what the utility saved.
    ResetGameTables();
    // The tables were reset just before, so the values checked below come from the file and not
    // from what the form left in memory. Unit 2, which was not edited, must still have morale 70.
    QVERIFY(ReadSaveFile(kSaveKindScenario, 3, 0, nullptr));
    QCOMPARE(std::string(gUnit[0].name), std::string("Anvil \xe9quipe"));
    QCOMPARE(int(gUnit[0].morale), 255);
    QCOMPARE(int(gUnit[1].icon), 4321);
    // Unit 1 had just its icon changed, and it must come back with the edited mark set.
    QCOMPARE(int(gUnit[1].edited), 1);
    QCOMPARE(int(gUnit[2].morale), 70);
    QVERIFY(LoadScenarioForPlay(3));
  }

  void changesTheScenarioThroughItsDialogs() {
    ClickLine(main_->ListBoxScennames, 3);
    Click(main_->ButtonTest);
    QTableWidget* grid = main_->StringGridReport;
    // Set up before the click that opens the dialog, since a modal dialog keeps that click from
    // returning until it is closed.
    WhenModal([this](QWidget* w) {
      auto* d = static_cast<TFormScenarioData*>(w);
      QCOMPARE(d->UpDownScenYear->value(), 85);
      QCOMPARE(d->EditEndTurn->text(), QString("20"));
      d->MemoScenText->setPlainText("Hold the bridge.\nAt all costs.");
      d->BitBtnsaveScenText->click();
      // Both entries are cut down when stored, as the checks after the dialog show: 300 turns
      // become 90, and the location keeps its first 15 characters, "Rhine Crossing " with the
      // trailing space.
      d->EditEndTurn->setText("300");
      d->EditScenLocName->setText("Rhine Crossing Point North");
      d->ButtonCancel->click();  // both map sides 0: refused
      QVERIFY(d->isVisible());
      QCOMPARE(messages_.back(), QString("Map sides are the same - cannot close!"));
      // Side 0 against side 1 now differs, so the same button closes the dialog. The entries are
      // kept, not dropped, despite its name.
      d->UpDownp2mapSide->setValue(1);
      Shot(d, "scenario-data.png");
      d->ButtonCancel->click();
    });
    Click(main_->SpeedButtonScenariodata);
    QCOMPARE(int(gScenario.TurnCount), 90);
    QCOMPARE(std::string(gScenario.LocationName), std::string("Rhine Crossing "));
    QCOMPARE(int(gScenario.HomeEdge[1]), 1);
    QFile briefing(QString::fromStdString((game_ / "scenarios/qxscn003.txt").string()));
    QVERIFY(briefing.open(QIODevice::ReadOnly));
    // Each line of the briefing ends in CR LF, the last one too, though the typed text had a bare
    // newline and none at its end.
    QCOMPARE(briefing.readAll(), QByteArray("Hold the bridge.\r\nAt all costs.\r\n"));

    WhenModal([](QWidget* w) {
      auto* d = static_cast<TFormRenationalise*>(w);
      // UpDown2 takes the nation to be replaced and UpDown1 the new one, so units of nation 12
      // become 13.
      d->UpDown2->setValue(12);
      d->UpDown1->setValue(13);
      d->CheckBoxChangeVictoryHexes->setChecked(false);
      Shot(d, "nation-change.png");
      d->ButtonOK->click();
    });
    Click(main_->SpeedButtonEdit);
    QCOMPARE(grid->item(0, kColOob)->text(), QString("13"));
    // The units changed nation, but the scenario's own nation entry stays 12.
    QCOMPARE(int(gScenario.Nation[0]), 12);

    WhenModal([](QWidget* w) {
      auto* d = static_cast<TFormScenRenameUnits*>(w);
      // Blanks at the ends and letter case do not count: this matches "Bravo Team". The box holds
      // the trimmed text afterwards.
      d->EditTargetName->setText("  bravo TEAM ");
      d->EditNewName->setText("Hammer");
      Shot(d, "rename-units.png");
      d->BitBtnOK->click();
    });
    // Neither this rename nor the nation change is saved. The next load of slot 3 brings back
    // Bravo Team and nation 12, and later tests count on that.
    Click(main_->SpeedButtonRename);
    QCOMPARE(grid->item(1, kColName)->text(), QString("Hammer"));
    QCOMPARE(main_->renameUnits->EditTargetName->text(), QString("bravo TEAM"));
  }

  void scansEverySlotOnAltT() {
    answers_ = {kScenResultOk};
    QKeyEvent press(QEvent::KeyPress, Qt::Key_T, Qt::AltModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_T, Qt::AltModifier);
    // The keys go to an edit box, not to the form, so the shortcut has to work while a child
    // control receives the input.
    QApplication::sendEvent(main_->EditNameSearch, &press);
    QApplication::sendEvent(main_->EditNameSearch, &release);
    const QString text = main_->errorList->Memo1->toPlainText();
    QVERIFY(text.startsWith("Start Run\n===\n"));
    // Slot 3 is reported because Delta Empty was saved still without rounds.
    QVERIFY(text.contains("Problem Found in scenario 3  --- Border Clash Mended"));
    QVERIFY(text.endsWith("===\nRun Complete"));
    Shot(main_->errorList, "scan-errors.png");
    main_->errorList->close();
  }

  void editsFormationsAndLeaders() {
    ClickLine(main_->ListBoxScennames, 3);
    Click(main_->ButtonTest);
    QVERIFY(main_->SpeedButtonScenFormationEdit->isEnabled());
    // The callbacks set up inside this one serve dialogs opened on top of the formation editor, so
    // they run nested while it is still open.
    WhenModal([this](QWidget* w) {
      auto* d = static_cast<TFormFormeditor*>(w);
      QCOMPARE(d->PageControl1->currentWidget(), d->TabSheetLeaders);
      QTableWidget* leaders = d->StringGridLeaders;
      QCOMPARE(leaders->item(0, kLdName)->text(), QString("Sgt Miller"));
      QCOMPARE(leaders->item(0, kLdUnitName)->text(), QString::fromLatin1("Anvil \xe9quipe"));
      QCOMPARE(leaders->item(1, kLdNation)->text(), QString(NationShortNames[13]));
      QCOMPARE(leaders->item(999, kLdActive)->text(), QString("No"));
      leaders->item(0, kLdName)->setText("Lt Baker");
      // Rank 12 is stored as 10, while the 300 kills below are kept in full;
      // savedChangesReachTheGame checks both after a reload.
      leaders->item(0, kLdRank)->setText("12");
      leaders->item(0, kLdKills)->setText("300");
      leaders->item(1, kLdRally)->setText("many");  // not a number: the rally stays
      Click(d->SpeedButtonSaveLeader);
      // The search starts after row 0, so the first one misses it and the
      // second, wrapping, finds it.
      d->EditLeaderFind->setText("BAKER");
      Click(d->SpeedButtonLeaderSearch);
      QCOMPARE(leaders->currentRow(), -1);
      Click(d->SpeedButtonLeaderSearch);
      QCOMPARE(leaders->currentRow(), 0);
      QCOMPARE(leaders->currentColumn(), int(kLdName));
      Shot(d, "formations-leaders.png");

      ShowTabOf(d->PageControl1, d->TabSheetFormations);
      QCOMPARE(d->CheckListBoxforms->count(), 400);
      QCOMPARE(d->CheckListBoxforms->item(2)->text(), QString("2 - INACTIVE - "));
      ClickLine(d->CheckListBoxforms, 0);
      // Units 0 and 2 make up formation 0, hence two. The leader shown is already Lt Baker,
      // because the grid was saved before the page changed.
      QVERIFY(d->PanelFormname->text().endsWith("First Platoon Units= 2"));
      QCOMPARE(d->ListBoxSubUnits->count(), 2);
      QCOMPARE(d->EditShowleadername->text(), QString("Lt Baker"));
      QCOMPARE(d->EditShowleaderrankString->text(), QString("Brigader"));
      d->EditFormName->setText("Iron Platoon");
      d->ComboBoxFormLevel->setCurrentIndex(2);  // "2 = UNUSED!" stores 1
      Click(d->SpeedButtonSetFormationname);
      QVERIFY(d->CheckListBoxforms->item(0)->text().endsWith("Iron Platoon level = 1 Company"));
      QCOMPARE(d->CheckListBoxforms->currentRow(), 0);
      // The level goes to ticked formations, not to the current row: formation 1 gets level 3
      // while formation 0, still selected, stays at 1. The tick is cleared once the level is
      // applied.
      d->CheckListBoxforms->item(1)->setCheckState(Qt::Checked);
      d->ComboBoxFormLevel->setCurrentIndex(3);
      Click(d->BitBtnChecked);
      QVERIFY(d->CheckListBoxforms->item(1)->text().endsWith("level = 3 Force HQ"));
      QVERIFY(d->CheckListBoxforms->item(0)->text().endsWith("level = 1 Company"));
      QCOMPARE(d->CheckListBoxforms->item(1)->checkState(), Qt::Unchecked);
      Shot(d, "formations.png");

      // A sub-unit's leader is found in the leader grid.
      DoubleClickLine(d->ListBoxSubUnits, 0);
      QCOMPARE(d->PageControl1->currentWidget(), d->TabSheetLeaders);
      QCOMPARE(leaders->currentRow(), 0);
      QCOMPARE(leaders->currentColumn(), int(kLdActive));

      // Leaders of nation 12 become 14; the units keep their nations.
      WhenModal([](QWidget* r) {
        auto* n = static_cast<TFormRenationalise*>(r);
        // These two options are off while the dialog works on leaders. The main form shares the
        // same dialog, so they must be enabled again after it closes, as checked below.
        QVERIFY(!n->CheckBoxIDTag->isEnabled());
        QVERIFY(!n->CheckBoxChangeVictoryHexes->isEnabled());
        n->UpDown2->setValue(12);
        n->UpDown1->setValue(14);
        n->ButtonOK->click();
      });
      Click(d->SpeedButtonRenat);
      QCOMPARE(leaders->item(0, kLdNatId)->text(), QString("14"));
      QCOMPARE(leaders->item(1, kLdNatId)->text(), QString("13"));
      QVERIFY(main_->renationalise->CheckBoxIDTag->isEnabled());

      // Nation 14's leaders get a rally fixed at 90: a high not above its
      // low turns the range off.
      WhenModal([](QWidget* r) {
        auto* ratings = static_cast<TFormLeaderRandom*>(r);
        ratings->EditNatOne->setValue(14);
        // With the other groups off, the rally is the one rating that changes.
        for (int k : {kRateMorale, kRateExperience, kRateInfantry, kRateArmour, kRateArtillery})
          ratings->groupBox[k]->setChecked(false);
        ratings->lowEdit[kRateRally]->setValue(90);
        ratings->highEdit[kRateRally]->setValue(50);
        ratings->ButtonOK->click();
      });
      Click(d->SpeedButtonRandomLeaders);
      QCOMPARE(leaders->item(0, kLdRally)->text(), QString("90"));
      // Leader 1 is of nation 13, so the 40 it was created with stays; the "many" typed earlier
      // did not change it either.
      QCOMPARE(leaders->item(1, kLdRally)->text(), QString("40"));
      d->ButtonOK->click();
    });
    Click(main_->SpeedButtonScenFormationEdit);
    QCOMPARE(main_->StringGridReport->item(0, kColOob)->text(), QString("12"));
    QVERIFY(!main_->leaderRandom->rangeBox[kRateRally]->isChecked());
    // The high value was pulled up from 50 to match the low one.
    QCOMPARE(main_->leaderRandom->highEdit[kRateRally]->value(), 90);
  }

  void setsUnitRatings() {
    QTableWidget* grid = main_->StringGridReport;
    // Kept to show that a rating whose group is off is left alone; the experience group was
    // switched off in the previous test and the dialog remembers it.
    const QString experience = grid->item(1, kColExperience)->text();
    WhenModal([](QWidget* w) {
      auto* d = static_cast<TFormLeaderRandom*>(w);
      QCOMPARE(d->EditNatOne->value(), 14);  // the dialog keeps its settings
      d->EditNatOne->setValue(12);
      d->groupBox[kRateMorale]->setChecked(true);
      d->rangeBox[kRateMorale]->setChecked(false);
      d->lowEdit[kRateMorale]->setValue(80);
      Shot(d, "ratings.png");
      d->ButtonOK->click();
    });
    Click(main_->SpeedButtonRandomLeaders);
    for (int row = 0; row < 3; ++row) QCOMPARE(grid->item(row, kColMorale)->text(), QString("80"));
    QCOMPARE(grid->item(1, kColExperience)->text(), experience);
    // The rally group is still on at 90 from the previous test, so a leader of nation 12 would
    // have been changed here.
    QCOMPARE(int(gLeader[1].rally), 40);  // no leader of nation 12 is left
  }

  void searchesAndReplacesIcons() {
    Click(main_->SpeedButtonIconSearch);
    TFormSearchIcon* s = main_->searchIcon;
    QVERIFY(s->isVisible());
    QVERIFY(s->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(s->EditFindIcon->text(), QString("0"));
    s->EditFindIcon->setText("4321");
    Click(s->BitBtnGo);
    QVERIFY(s->Memo1->toPlainText().startsWith("001 - Bravo Team  - i4321 d"));
    // Text that is not a number is turned into 0.
    s->EditFindIcon->setText("x");
    Click(s->BitBtnGo);
    QCOMPARE(s->EditFindIcon->text(), QString("0"));

    ShowTabOf(s->PageControl1, s->PageControl1->widget(1));
    s->EditTargetIcon->setText("4321");
    s->EditNewIcon->setText("77");
    s->CheckBoxDesert->setChecked(false);
    s->CheckBoxWinter->setChecked(false);
    // Cancel must leave the icon as it was; the same click answered with Ok then changes the one
    // match.
    answers_ = {kScenResultCancel};
    Click(s->BitBtnReplace);
    QCOMPARE(messages_.back(), QString("Replace instances of 4321\nwith 77 ?"));
    QCOMPARE(int(gUnit[1].icon), 4321);
    answers_ = {kScenResultOk};
    Click(s->BitBtnReplace);
    QCOMPARE(main_->StringGridReport->item(1, kColIcon)->text(), QString("77"));
    QVERIFY(s->Memo1->toPlainText().endsWith("Changed 1"));
    Shot(s, "icon-search.png");
    s->close();
  }

  void rebuildsAProblemUnit() {
    Click(main_->SpeedButtonCUD);
    TFormCUD* c = main_->cud;
    QVERIFY(c->isVisible());
    QCOMPARE(c->ComboBoxNatSel->currentText(), QString("Player 1"));
    QCOMPARE(c->CheckListBoxUnit->count(), 1000);
    // Player 1 is chosen, so unit 1 of the other side is masked as an enemy. Row 3 has no unit in
    // play.
    QCOMPARE(c->CheckListBoxUnit->item(1)->text(), QString("001 -Enemy Unit-"));
    QCOMPARE(c->CheckListBoxUnit->item(3)->text(), QString("003 ---"));
    // Now units without a problem are masked instead, which leaves unit 2 readable.
    Click(c->CheckBoxShowProblemUnits);
    QCOMPARE(c->CheckListBoxUnit->item(0)->text(), QString("000 -Non Problem Unit-"));
    QVERIFY(c->CheckListBoxUnit->item(2)->text().contains("Delta Empty - OOB index: "));
    QVERIFY(c->ListBoxTargetTypes->count() > 0);
    ClickLine(c->ListBoxTargetTypes, c->ListBoxTargetTypes->count() - 1);
    QVERIFY(c->LabelOOBSlot->text().startsWith("OOB Slot: "));
    // Skips the 10 characters of "OOB Slot: " to get the number, which the rebuilt unit must then
    // have as its oobSlot.
    const int slot = c->LabelOOBSlot->text().mid(10).toInt();
    ClickLine(c->CheckListBoxUnit, 2);
    QCOMPARE(c->LabelName1->text(), QString("Delta Empty"));
    QVERIFY(c->LabelCost1->text().startsWith("Cost @70: "));
    c->CheckListBoxUnit->item(2)->setCheckState(Qt::Checked);
    // With this set, the rebuilt unit is still called Delta Empty after taking on the new type.
    Click(c->CheckBoxKeepUnitNames);
    Shot(c, "change-unit-data.png");
    const int32_t spent = gSpent;
    Click(c->BitBtnOK);
    QCOMPARE(int(gUnit[2].oobSlot), slot);
    // The full cost of the new type is added to gSpent, with nothing taken off for the old one.
    QCOMPARE(gSpent, spent + gUnit[2].cost);
    QCOMPARE(int(gUnit[2].morale), 80);
    QCOMPARE(main_->StringGridReport->item(2, kColName)->text(), QString("Delta Empty"));
    QCOMPARE(main_->StringGridReport->item(2, kColOobIndex)->text(), QString::number(slot));
    // The list is refreshed after the rebuild, yet the current row stays while the tick is
    // cleared.
    QCOMPARE(c->CheckListBoxUnit->currentRow(), 2);
    QCOMPARE(c->CheckListBoxUnit->item(2)->checkState(), Qt::Unchecked);
    Shot(c, "change-unit-data-rebuilt.png");
  }

  void savedChangesReachTheGame() {
    // Copies taken before the tables are reset, to compare with what comes back from the file.
    const UnitRec unit0 = gUnit[0];
    const LeaderRec leader1 = gLeader[1];
    const int slot = gUnit[2].oobSlot;
    main_->EditScenarioName->setText("Border Clash Rebuilt");
    answers_ = {kScenResultOk};
    Click(main_->SpeedButtonSave);
    QCOMPARE(main_->ListBoxScennames->item(3)->text(), QString("Border Clash Rebuilt"));

    ResetGameTables();
    QVERIFY(ReadSaveFile(kSaveKindScenario, 3, 0, nullptr));
    QCOMPARE(std::string(gLeader[0].name), std::string("Lt Baker"));
    QCOMPARE(int(gLeader[0].rank), 10);
    QCOMPARE(int(gLeader[0].kills), 300);
    QCOMPARE(int(gLeader[0].nation), 14);
    QCOMPARE(int(gLeader[0].rally), 90);
    // Compares the whole record, so a change to any of its fields between the copy and the reload
    // would show.
    QCOMPARE(std::memcmp(&gLeader[1], &leader1, sizeof leader1), 0);
    QCOMPARE(std::string(gForm[0].name), std::string("Iron Platoon"));
    QCOMPARE(int(gForm[0].kind), 1);
    // List index 3 is stored as 3, whereas index 2 was stored as 1 for formation 0.
    QCOMPARE(int(gForm[1].kind), 3);
    QCOMPARE(std::string(gForm[1].name), std::string("Enemy Platoon"));
    QCOMPARE(int(gUnit[1].icon), 77);
    QCOMPARE(int(gUnit[2].oobSlot), slot);
    QCOMPARE(std::string(gUnit[2].name), std::string("Delta Empty"));
    for (int n = 0; n < 3; ++n) QCOMPARE(int(gUnit[n].morale), 80);
    QCOMPARE(std::string(gUnit[0].name), std::string(unit0.name));
    QCOMPARE(int(gUnit[0].experience), int(unit0.experience));
    QCOMPARE(int(gUnit[0].oobSlot), int(unit0.oobSlot));
    QVERIFY(LoadScenarioForPlay(3));
  }

  void closeShutsTheChangeDialogFirst() {
    // The dialog is still open from rebuildsAProblemUnit; one click on the main form's close
    // button must hide both.
    QVERIFY(main_->cud->isVisible());
    Click(main_->BitBtnClose);
    QVERIFY(!main_->cud->isVisible());
    QVERIFY(!main_->isVisible());
  }
};

QTEST_MAIN(ScenutilFormsTest)
#include "scenutil_forms_test.moc"
