// The scenario utility's forms driven through their widgets, headless
// (QT_QPA_PLATFORM=offscreen), on a copy of the starter game folder with a
// scenario the game's code wrote; the forms are grabbed as PNGs under
// build/test/scenutil-check/.
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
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
#include "oobfiles/obat_image.h"
#include "platform/gamepath.h"
#include "saves/save_container.h"
#include "saves/game_loading.h"
#include "scenutil/forms/main_form.h"
#include "scenutil/forms/scenario_dialogs.h"
#include "scenutil/forms/scenutil_app.h"
#include "scenutil/forms/scenutil_support.h"
#include "scenutil/slot_files.h"
#include "shell/tables.h"

#include "../form_driving.h"

namespace fs = std::filesystem;

namespace {

const fs::path kShots = fs::path(VARN_BINARY_DIR) / "scenutil-check";

void Shot(QWidget* w, const char* name) { ShotInto(kShots, w, name); }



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
  int type = -1;
  for (int s = 0; s < kObatUnitSlots && type < 0; ++s)
    if (!ObatName(image, ObatUnitColumns::kName, s).empty() && OobByte(ObatUnitColumns::kWeapons, s, kObatUnitSlots, 4, 0))
      type = s;
  QVERIFY(type >= 0);
  const char* names[] = {"Alpha Squad", "Bravo Team", "Delta Empty"};
  for (UnitRec& unit : gUnit) unit.inPlay = 0;
  for (int n = 0; n < 3; ++n) {
    UnitRec& unit = gUnit[n];
    std::memset(&unit, 0, sizeof unit);
    unit.inPlay = 1;
    unit.side = static_cast<uint8_t>(n == 1);
    unit.nation = 12;
    unit.oobSlot = static_cast<uint16_t>(type);
    for (int s = 0; s < 4; ++s) unit.weapons[s] = -1;
    unit.typeRow = unit.leader = unit.carrier = unit.crewLink = unit.nextPassenger = -1;
    unit.orderWord = unit.spotter = unit.computerLink = -1;
    QVERIFY(ApplyUnitType(n, true, true));
    std::strcpy(unit.name, names[n]);
    unit.morale = 70;
  }
  std::memset(gUnit[2].rounds, 0, sizeof gUnit[2].rounds);
  gScenario.Nation[0] = 12;
  gScenario.Nation[1] = 12;
  gScenario.Month = 6;
  gScenario.Year = 85;
  gScenario.TurnCount = 20;
  QVERIFY(WriteSaveFile(kSaveKindScenario, slot, 0, nullptr));
  WriteScenarioTitle(slot, title);
}

}  // namespace

class ScenutilFormsTest : public QObject {
  Q_OBJECT

  fs::path game_;
  std::deque<int> answers_;
  std::vector<QString> messages_;
  TFormScenutilMain* main_ = nullptr;

  void ShowTab(QWidget* page) {
    QTabWidget* tabs = main_->PageControl1;
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tabs->indexOf(page)).center());
    QCOMPARE(tabs->currentWidget(), page);
  }

 private slots:
  void initTestCase() {
    game_ = fs::temp_directory_path() / ("varn-scenutil-forms-" + std::to_string(QCoreApplication::applicationPid()));
    fs::remove_all(game_);
    fs::copy(VARN_STARTER_TEMPLATE, game_, fs::copy_options::recursive);
    QDir::setCurrent(QString::fromStdString(game_.string()));
    ScenHooks().message = [this](QWidget*, const QString& text, const QString&, ScenButtons buttons) {
      messages_.push_back(text);
      if (buttons == ScenButtons::Ok || answers_.empty()) return kScenResultOk;
      const int a = answers_.front();
      answers_.pop_front();
      return a;
    };
    main_ = CreateScenutilForms();
    WriteScenario(3, "Border Clash");
    main_->ListScenarioTitles();
    main_->ListScenarioSlots();
    main_->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_));
  }

  void cleanupTestCase() {
    delete main_;
    fs::remove_all(game_);
  }

  void startsOnTheFixerWithNothingLoaded() {
    QCOMPARE(main_->PageControl1->currentWidget(), main_->TabSheet2);
    QCOMPARE(main_->ListBoxScennames->count(), 1000);
    QCOMPARE(main_->ListBoxScennames->item(3)->text(), QString("Border Clash"));
    QCOMPARE(main_->ListBoxScennames->item(7)->text(), QString("7 - UNUSED - "));
    QVERIFY(!main_->ButtonTest->isEnabled());
    QVERIFY(!main_->SpeedButtonSave->isEnabled());
    ClickLine(main_->ListBoxScennames, 7);
    QVERIFY(!main_->ButtonTest->isEnabled());
    ClickLine(main_->ListBoxScennames, 3);
    QVERIFY(main_->ButtonTest->isEnabled());
    QCOMPARE(main_->LabelSelected->text(), QString("Border Clash"));
    Shot(main_, "main-fixer-empty.png");
  }

  void renumbersSlots() {
    ShowTab(main_->TabSheet1);
    Click(main_->SpeedButtonCopyScen);
    QCOMPARE(messages_.back(), QString("Please select a scenario to copy in the source scenario column!"));
    ClickItem(main_->ListViewMoveSource, 3);
    ClickItem(main_->ListViewMoveTarget, 7);
    QCOMPARE(main_->PanelSourceScenario->text(), QString("Border Clash"));
    Click(main_->SpeedButtonCopyScen);
    QVERIFY(GameFileExists(ScenarioDataName(7)));
    QCOMPARE(main_->ListViewMoveSource->topLevelItem(7)->text(0), QString("Border Clash"));
    QCOMPARE(main_->PanelSourceScenario->text(), QString("No source"));
    ClickItem(main_->ListViewMoveSource, 7);
    ClickItem(main_->ListViewMoveTarget, 8);
    Click(main_->SpeedButtonMoveScen);
    QVERIFY(!GameFileExists(ScenarioDataName(7)));
    QVERIFY(GameFileExists(ScenarioDataName(8)));
    Shot(main_, "main-renumber.png");
    ClickItem(main_->ListViewMoveSource, 8);
    answers_ = {kScenResultOk};
    Click(main_->SpeedButtonDeleteScenario);
    QCOMPARE(messages_.back(), QString("Delete Scenario 8 => Border Clash?"));
    QVERIFY(!GameFileExists(ScenarioDataName(8)));
    QCOMPARE(main_->ListBoxScennames->item(8)->text(), QString("8 - UNUSED - "));
    ShowTab(main_->TabSheet2);
  }

  void loadsEditsAndSaves() {
    ClickLine(main_->ListBoxScennames, 3);
    Click(main_->ButtonTest);
    QCOMPARE(main_->LabelLoaded->text(), QString("Border Clash"));
    QCOMPARE(main_->LabelBattleDate->text(), QString("06/1985"));
    QCOMPARE(main_->LabelLength->text(), QString("Length: 20"));
    QVERIFY(main_->SpeedButtonSave->isEnabled());
    QVERIFY(main_->LabelProblem->isVisible());
    QTableWidget* grid = main_->StringGridReport;
    QCOMPARE(grid->item(2, kColProblem)->text(), QString("Yes - Wpn "));
    Shot(main_, "main-fixer-loaded.png");

    main_->SpeedButtonproblemList->click();
    QVERIFY(main_->problemList->isVisible());
    QVERIFY(main_->problemList->MemoListProblem->toPlainText().contains("002 - Delta Empty"));
    Shot(main_->problemList, "problem-list.png");
    const QString listPath = QString::fromStdString((game_ / "problems.txt").string());
    ScenHooks().saveFile = [listPath](QWidget*, const QString&, const QString&, const QString&) { return listPath; };
    main_->problemList->BitBtn2->click();
    QFile list(listPath);
    QVERIFY(list.open(QIODevice::ReadOnly));
    QVERIFY(list.readAll().startsWith("Border Clash\r\n====="));
    main_->problemList->close();

    main_->EditNameSearch->setText("bravo");
    Click(main_->SpeedButton1);
    QCOMPARE(grid->currentRow(), 1);
    grid->item(0, kColName)->setText(QString::fromLatin1("Anvil \xe9quipe"));
    grid->item(0, kColMorale)->setText("300");
    grid->item(1, kColIcon)->setText("4321");
    main_->EditScenarioName->setText("Border Clash Mended");
    answers_ = {kScenResultOk};
    Click(main_->SpeedButtonSave);
    QCOMPARE(main_->ListBoxScennames->item(3)->text(), QString("Border Clash Mended"));

    // The game reads what the utility saved.
    ResetGameTables();
    QVERIFY(ReadSaveFile(kSaveKindScenario, 3, 0, nullptr));
    QCOMPARE(std::string(gUnit[0].name), std::string("Anvil \xe9quipe"));
    QCOMPARE(int(gUnit[0].morale), 255);
    QCOMPARE(int(gUnit[1].icon), 4321);
    QCOMPARE(int(gUnit[1].edited), 1);
    QCOMPARE(int(gUnit[2].morale), 70);
    QVERIFY(LoadScenarioForPlay(3));
  }

  void changesTheScenarioThroughItsDialogs() {
    ClickLine(main_->ListBoxScennames, 3);
    Click(main_->ButtonTest);
    QTableWidget* grid = main_->StringGridReport;
    WhenModal([this](QWidget* w) {
      auto* d = static_cast<TFormScenarioData*>(w);
      QCOMPARE(d->UpDownScenYear->value(), 85);
      QCOMPARE(d->EditEndTurn->text(), QString("20"));
      d->MemoScenText->setPlainText("Hold the bridge.\nAt all costs.");
      d->BitBtnsaveScenText->click();
      d->EditEndTurn->setText("300");
      d->EditScenLocName->setText("Rhine Crossing Point North");
      d->ButtonCancel->click();  // both map sides 0: refused
      QVERIFY(d->isVisible());
      QCOMPARE(messages_.back(), QString("Map sides are the same - cannot close!"));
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
    QCOMPARE(briefing.readAll(), QByteArray("Hold the bridge.\r\nAt all costs.\r\n"));

    WhenModal([](QWidget* w) {
      auto* d = static_cast<TFormRenationalise*>(w);
      d->UpDown2->setValue(12);
      d->UpDown1->setValue(13);
      d->CheckBoxChangeVictoryHexes->setChecked(false);
      Shot(d, "nation-change.png");
      d->ButtonOK->click();
    });
    Click(main_->SpeedButtonEdit);
    QCOMPARE(grid->item(0, kColOob)->text(), QString("13"));
    QCOMPARE(int(gScenario.Nation[0]), 12);

    WhenModal([](QWidget* w) {
      auto* d = static_cast<TFormScenRenameUnits*>(w);
      d->EditTargetName->setText("  bravo TEAM ");
      d->EditNewName->setText("Hammer");
      Shot(d, "rename-units.png");
      d->BitBtnOK->click();
    });
    Click(main_->SpeedButtonRename);
    QCOMPARE(grid->item(1, kColName)->text(), QString("Hammer"));
    QCOMPARE(main_->renameUnits->EditTargetName->text(), QString("bravo TEAM"));
  }

  void scansEverySlotOnAltT() {
    answers_ = {kScenResultOk};
    QKeyEvent press(QEvent::KeyPress, Qt::Key_T, Qt::AltModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_T, Qt::AltModifier);
    QApplication::sendEvent(main_->EditNameSearch, &press);
    QApplication::sendEvent(main_->EditNameSearch, &release);
    const QString text = main_->errorList->Memo1->toPlainText();
    QVERIFY(text.startsWith("Start Run\n===\n"));
    QVERIFY(text.contains("Problem Found in scenario 3  --- Border Clash Mended"));
    QVERIFY(text.endsWith("===\nRun Complete"));
    Shot(main_->errorList, "scan-errors.png");
  }
};

QTEST_MAIN(ScenutilFormsTest)
#include "scenutil_forms_test.moc"
