// The data editor's forms driven through their widgets, headless
// (QT_QPA_PLATFORM=offscreen), on a copy of the starter game folder; every
// page and dialog is grabbed as a PNG under build/test/dataeditor-check/.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "dataeditor/editor_state.h"
#include "dataeditor/forms/editor_app.h"
#include "dataeditor/forms/form_search.h"
#include "dataeditor/forms/form_support.h"
#include "dataeditor/forms/formation_page_form.h"
#include "dataeditor/forms/lbm_browser.h"
#include "dataeditor/forms/main_window.h"
#include "dataeditor/forms/paster_dialog.h"
#include "dataeditor/forms/pick_form.h"
#include "dataeditor/forms/small_forms.h"
#include "dataeditor/forms/unit_page_form.h"
#include "dataeditor/forms/weapon_page_form.h"
#include "dataeditor/picture_browser.h"
#include "oobfiles/obat_image.h"

#include "../form_driving.h"

namespace fs = std::filesystem;

namespace {

const fs::path kShots = fs::path(VARN_BINARY_DIR) / "dataeditor-check";

// Binary mode matters here: the checks compare files byte by byte and index into them by offset. A
// file that cannot be opened gives an empty string, not an error.
std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Searches the whole tree under root for a child with both this name and this type. A miss ends
// the run through qFatal, so callers use the result without a null check.
template <typename T = QWidget>
T* Find(QObject* root, const char* name) {
  T* w = root->findChild<T*>(name);
  if (!w) qFatal("no widget %s", name);
  return w;
}


void Shot(QWidget* w, const char* name) { ShotInto(kShots, w, name); }



// The old text is selected first so that the typed keys replace it. Empty text needs the Delete
// key, because keyClicks with no characters sends nothing and would leave the old text standing.
void Type(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  if (text.isEmpty()) QTest::keyClick(edit, Qt::Key_Delete);
  else QTest::keyClicks(edit, text);
}

}  // namespace

// QtTest runs the private slots in the order they are declared, with initTestCase first and
// cleanupTestCase last. They share one main window, one game folder and the records in memory, so
// a slot can depend on what earlier ones left behind. Moving, removing or running one alone can
// change what the next one finds.
class EditorFormsTest : public QObject {
  Q_OBJECT

  fs::path game_;
  // Filled by the message hook in the order the editor reports. A step that counts messages clears
  // the list first.
  std::vector<EditorMessage> messages_;
  // Replies for the coming questions, taken from the front. With none queued a question is
  // answered Yes, so a check that needs another answer must queue it before the step that asks.
  std::deque<int> answers_;
  std::vector<QUrl> pagesOpened_;
  // Borrowed from EditorForms and not deleted here; DestroyEditorForms ends its use.
  TSDIAppForm* main_ = nullptr;

  fs::path Oob(int n) const { return game_ / "game data" / "oobs" / ObatFileName(n); }

  // Clicks the tab itself, so the editor gets its chance to commit or ask about an edit before the
  // page changes. The final check expects the change to go through, so a step that expects a
  // refusal has to click the tab without this helper. A failed check returns from the helper only;
  // the calling slot runs on.
  void ShowTab(QWidget* page) {
    QTabWidget* viewer = main_->Viewer;
    QTest::mouseClick(viewer->tabBar(), Qt::LeftButton, {}, viewer->tabBar()->tabRect(viewer->indexOf(page)).center());
    QCOMPARE(viewer->currentWidget(), page);
  }

  // List rows count from 0 and files from 1, so file 12 is row 11. Opening a file makes the editor
  // switch to the Units page, which callers rely on when they use the unit list straight away.
  void OpenFile(int n) {
    ShowTab(main_->LoadSavePage);
    ClickLine(main_->KobListBox, n - 1);
    Click(main_->OpenBtn);
    QCOMPARE(CurrentOob, n);
    QCOMPARE(main_->Viewer->currentWidget(), static_cast<QWidget*>(main_->Units));
  }

  // Only messages of the Error kind fail the check; others are dropped when the list is cleared.
  // After an error the check returns before the clear, so the messages stay in the list.
  void ExpectNoErrors() {
    for (const EditorMessage& m : messages_)
      QVERIFY2(m.kind != MessageKind::Error, (m.caption + ": " + m.text).c_str());
    messages_.clear();
  }

 private slots:
  void initTestCase() {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folders. Leftovers under the same name are removed first, since copying onto existing files
    // would fail.
    game_ = fs::temp_directory_path() / ("varn-editor-forms-" + std::to_string(QCoreApplication::applicationPid()));
    fs::remove_all(game_);
    fs::copy(VARN_STARTER_TEMPLATE, game_, fs::copy_options::recursive);
    // Both hooks are set before the forms are created, so a message raised while they start is
    // recorded too. The casts to int give each return the same type, which a lambda with a deduced
    // return type needs.
    Hooks().message = [this](QWidget*, const EditorMessage& m, MessageButtons buttons) {
      messages_.push_back(m);
      // A box with only OK uses up no queued answer, so an information message in between does not
      // shift the replies meant for questions.
      if (buttons == MessageButtons::Ok) return int(kResultOk);
      if (answers_.empty()) return int(kResultYes);
      const int a = answers_.front();
      answers_.pop_front();
      return a;
    };
    Hooks().openPage = [this](const QUrl& url) { pagesOpened_.push_back(url); };
    // This path lies inside the copy, which is why the oobs folder and the help page checked later
    // are found under game_ and the starter template stays untouched.
    const std::string program = (game_ / "tolvane").string();
    CreateEditorForms(program, program);
    main_ = EditorForms.main;
    main_->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_));
    fs::create_directories(kShots);
  }

  void cleanupTestCase() {
    // The forms are destroyed while the folder they were working on still exists; only then is it
    // removed.
    DestroyEditorForms();
    fs::remove_all(game_);
  }

  // The main window, 1180 by 800 and no smaller by its own minimum, opens
  // wholly inside the available area of a smaller screen (the offscreen
  // platform's), frame included.
  void opensInsideTheAvailableScreenArea() {
    const QRect area = main_->screen()->availableGeometry();
    // On a screen larger than the window the next check would pass without proving anything, so a
    // smaller screen is demanded first.
    QVERIFY2(area.width() < 1180 || area.height() < 800, "the screen is no smaller than the window");
    QVERIFY(area.contains(main_->frameGeometry()));
  }

  void startsWithTheFileListOnly() {
    QCOMPARE(main_->windowTitle(), QString("Tolvane for winZUV : No File Loaded "));
    QCOMPARE(main_->KobListBox->count(), 99);
    QCOMPARE(main_->KobListBox->currentRow(), 0);  // obat001, the first file there is
    QVERIFY(main_->KobListBox->item(11)->text().startsWith("obat12 - "));
    QVERIFY(main_->KobListBox->item(0)->text().startsWith("obat01 - "));
    QVERIFY(main_->KobListBox->item(1)->text().startsWith(" ? obat02"));
    QVERIFY(!main_->Viewer->isTabVisible(main_->Viewer->indexOf(main_->Units)));
    QVERIFY(!main_->SaveBtn->isEnabled());
    QVERIFY(!main_->CommitButton->isEnabled());
    QCOMPARE(main_->FolderLabel->text(), QString::fromStdString((game_ / "game data" / "oobs").string()));
    Shot(main_, "main-load-save.png");
    // F1 opens our own help page beside the program.
    QTest::keyClick(main_, Qt::Key_F1);
    // The count runs from the start of the test program, so no earlier step may open a page.
    QCOMPARE(pagesOpened_.size(), size_t(1));
    QVERIFY(pagesOpened_[0].toLocalFile().endsWith("tolvane/TLZUVHelp.htm"));
    QVERIFY(QFile::exists(pagesOpened_[0].toLocalFile()));
  }

  // A unit, a weapon and a formation edited and committed through the
  // widgets, saved, reloaded: those values changed, every other byte the same.
  void editCommitSaveAndReload() {
    // Read before the file is opened in the editor, as the base for the byte comparison after the
    // save.
    const std::string before = ReadBytes(Oob(12));
    OpenFile(12);
    ExpectNoErrors();
    UnitPageForm* units = main_->Units;
    QCOMPARE(units->UnitListBox->count(), 999);
    // The 999 rows stand for units 1 to 999, while OobUnits is indexed by the unit number itself:
    // row 34 is OobUnits[35].
    ClickLine(units->UnitListBox, 34);  // unit 35, a tank
    QCOMPARE(CurrentUnit, 35);
    const QString name = units->Edit(kUnitName)->text();
    QVERIFY(!name.isEmpty());
    Type(units->Edit(kUnitCost), "77");
    Shot(main_, "main-units.png");
    // F5 writes the icons shown (a tank's hull and turret) into the oobs folder.
    QTest::keyClick(main_, Qt::Key_F5);
    const fs::path oobs = game_ / "game data" / "oobs";
    QVERIFY(fs::exists(oobs / "hullimage.bmp"));
    QVERIFY(fs::exists(oobs / "TurretImage.bmp"));
    QVERIFY(!fs::exists(oobs / "BigImage.bmp"));
    // BMP files begin with the two letters BM, so this tells a written picture from an empty or
    // foreign file.
    QCOMPARE(ReadBytes(oobs / "hullimage.bmp").substr(0, 2), std::string("BM"));
    // F12 commits the page. The 77 typed above reaches OobUnits only through this step.
    QTest::keyClick(main_, Qt::Key_F12);
    ExpectNoErrors();
    QCOMPARE(OobUnits[35].cost, 77);

    ShowTab(main_->Weapons);
    WeaponPageForm* weapons = main_->Weapons;
    ClickLine(weapons->wpnlistbox, 1);  // weapon 2
    // Accuracy takes one byte in the file. The page must cap 300 at 255; merely cutting it to a
    // byte would give 44.
    Type(weapons->Edit(kWeaponAccuracy), "300");
    Click(main_->CommitButton);
    QCOMPARE(weapons->Edit(kWeaponAccuracy)->text(), QString("255"));
    Shot(main_, "main-weapons.png");

    ShowTab(main_->Formations);
    FormationPageForm* forms = main_->Formations;
    ClickLine(forms->FormationListBox, 1);  // formation 2, a platoon
    QCOMPARE(EditorCurrentFormation, 2);
    // Morale is a signed byte, so -7 must survive as it is. In the file it is the byte 249, which
    // the last comparison reads back through int8_t.
    Type(forms->Edit(kFormMorale), "-7");
    Click(main_->CommitButton);
    ExpectNoErrors();
    QCOMPARE(OobFormations[2].morale, -7);
    Shot(main_, "main-formations.png");

    // A formation in a platoon's slot is refused, and nothing is stored.
    Type(forms->Edit(kFormSlot1 + 3), "1003");
    QCOMPARE(Find<QLabel>(forms, "Form04TypeLabel")->text(), QString("ERROR - form in plt!"));
    Shot(main_, "main-formation-refused.png");
    Click(main_->CommitButton);
    QCOMPARE(messages_.size(), size_t(2));
    QCOMPARE(QString::fromStdString(messages_[0].text), QString("Error(s) in formation data\r\n\r\nThe item in slot 4 is not a UNIT\r\n"));
    messages_.clear();
    QCOMPARE(OobFormations[2].subUnits[3] == 1003, false);
    // Puts the stored formation back on the page. Otherwise the refused 1003 would still be there
    // and leaving the page would raise a question.
    Click(main_->RestoreButton);

    ShowTab(main_->Info);
    Shot(main_, "main-info.png");
    ShowTab(main_->LoadSavePage);
    Click(main_->SaveBtn);
    ExpectNoErrors();
    QVERIFY(main_->statusBar()->currentMessage().endsWith("obat012.obf"));

    const std::string after = ReadBytes(Oob(12));
    // Must hold before the loop below, which uses offsets of the new file to index the old one.
    QCOMPARE(after.size(), before.size());
    // The file keeps each value as a column over all records, indexed by record number. Unit cost
    // has two bytes per unit, so unit 35 lies 70 bytes into its column. Accuracy and morale have
    // one byte per record, so weapon 2 and formation 2 lie 2 bytes into theirs.
    const size_t cost = ObatUnitColumns::kCost + 35 * 2, accuracy = ObatWeaponColumns::kAccuracy + 2,
                 morale = ObatFormationColumns::kMorale + 2;
    for (size_t i = 0; i < after.size(); ++i) {
      // Both bytes of the cost may change, since the old cost may have used the high byte. The
      // other two values own a single byte each.
      if (i == cost || i == cost + 1 || i == accuracy || i == morale) continue;
      if (after[i] != before[i]) QFAIL(qPrintable(QString("byte %1 changed").arg(i)));
    }
    QCOMPARE(uint8_t(after[cost]), uint8_t(77));
    QCOMPARE(uint8_t(after[accuracy]), uint8_t(255));
    QCOMPARE(int8_t(after[morale]), int8_t(-7));

    // Reloaded from the file, the page shows what was saved.
    OobUnits[35].cost = 0;
    // The cost in memory was just set to 0, so the 77 on the page can only have come from the
    // file.
    OpenFile(12);
    ClickLine(units->UnitListBox, 34);
    QCOMPARE(units->Edit(kUnitCost)->text(), QString("77"));
    QCOMPARE(units->Edit(kUnitName)->text(), name);
  }

  // An edit typed and left (Tab) is no edit lost: File > Save Current File
  // commits it first and writes it, and so does a change of record.
  void saveWritesTheEditTyped() {
    const std::string before = ReadBytes(Oob(44));
    OpenFile(44);
    UnitPageForm* units = main_->Units;
    ClickLine(units->UnitListBox, 4);  // unit 5
    // Drops what opening the file reported, so the check after the save looks at the save alone.
    messages_.clear();
    Type(units->Edit(kUnitCost), "123");
    // Tab moves the focus out of the box without committing. The edit is now only on the page,
    // which is the state the save has to cope with.
    QTest::keyClick(units->Edit(kUnitCost), Qt::Key_Tab);
    main_->SaveAs1->trigger();
    ExpectNoErrors();
    QVERIFY(main_->statusBar()->currentMessage().endsWith("obat044.obf"));
    const std::string after = ReadBytes(Oob(44));
    const size_t cost = ObatUnitColumns::kCost + 5 * 2;
    QCOMPARE(uint8_t(after[cost]), uint8_t(123));
    // The low byte comes first: 123 fits into it, so the high byte must be 0.
    QCOMPARE(uint8_t(after[cost + 1]), uint8_t(0));
    // Besides the cost only the seasonal icons may change: the unit page
    // fills in those that are 0, as at every commit.
    const size_t winter = ObatUnitColumns::kWinterIcon + 5 * 2, desert = ObatUnitColumns::kDesertIcon + 5 * 2;
    for (size_t i = 0; i < after.size(); ++i) {
      // Unit 5 has two bytes in each of three columns, 10 bytes in, so six offsets may differ and
      // a change anywhere else fails.
      const bool allowed = i == cost || i == cost + 1 || i == winter || i == winter + 1 || i == desert || i == desert + 1;
      if (!allowed && after[i] != before[i]) QFAIL(qPrintable(QString("byte %1 changed").arg(i)));
    }

    Type(units->Edit(kUnitCost), "124");
    ClickLine(units->UnitListBox, 5);  // unit 6
    QCOMPARE(CurrentUnit, 6);
    // Clicking unit 6 had to commit unit 5 first. CurrentUnit has already moved on, so the cost is
    // looked up under the old number.
    QCOMPARE(OobUnits[5].cost, 124);
    ExpectNoErrors();
  }

  // An edit its page refuses to commit is asked about before a save: Cancel
  // keeps it on the page and writes nothing; Commit stores it as typed and
  // saves; a change of page asked about the same way and cancelled stays on
  // the page, and Discard shows the record again.
  void aRefusedEditIsAskedAboutAndKept() {
    OpenFile(12);
    ShowTab(main_->Formations);
    FormationPageForm* forms = main_->Formations;
    ClickLine(forms->FormationListBox, 1);  // formation 2, a platoon
    // Kept so the slot can type it back at the end and leave file 12 byte for byte as it found it.
    // It may be empty, which Type handles.
    const QString stored = forms->Edit(kFormSlot1 + 3)->text();
    const std::string before = ReadBytes(Oob(12));
    messages_.clear();
    Type(forms->Edit(kFormSlot1 + 3), "1003");

    answers_ = {kAnswerCancel};
    main_->SaveAs1->trigger();
    QCOMPARE(messages_.size(), size_t(1));
    QCOMPARE(QString::fromStdString(messages_[0].caption), QString("Edit Not Committed"));
    // The question carries the page's own reason for refusing, so the user sees what is wrong
    // before choosing.
    QVERIFY(QString::fromStdString(messages_[0].text).contains("is not a UNIT"));
    QCOMPARE(forms->Edit(kFormSlot1 + 3)->text(), QString("1003"));
    QVERIFY(ReadBytes(Oob(12)) == before);
    QVERIFY(OobFormations[2].subUnits[3] != 1003);

    answers_ = {kAnswerCancel};
    // The tab is clicked directly because ShowTab would fail here: Cancel must leave the
    // Formations page in front.
    QTest::mouseClick(main_->Viewer->tabBar(), Qt::LeftButton, {},
                      main_->Viewer->tabBar()->tabRect(main_->Viewer->indexOf(main_->Units)).center());
    QCOMPARE(main_->Viewer->currentWidget(), static_cast<QWidget*>(forms));
    QCOMPARE(forms->Edit(kFormSlot1 + 3)->text(), QString("1003"));

    // Commit overrides the page's refusal. The formation number goes into the record and into the
    // file although the same value was refused by the commit button.
    answers_ = {kAnswerCommit};
    messages_.clear();
    main_->SaveAs1->trigger();
    QCOMPARE(OobFormations[2].subUnits[3], uint16_t(1003));
    // Each formation has kObatSubUnits entries of two bytes. Formation 2 starts 2 * kObatSubUnits
    // entries into the column, and slot 4 is index 3, another 6 bytes on.
    const size_t slot = ObatFormationColumns::kSubUnits + 2 * (2 * kObatSubUnits) + 2 * 3;
    const std::string after = ReadBytes(Oob(12));
    // The low byte is stored first: 1003 is 235 + 3 * 256. The shift binds tighter than the or, so
    // no brackets are needed.
    QCOMPARE(uint8_t(after[slot]) | uint8_t(after[slot + 1]) << 8, 1003);

    // Put back as it was, through Discard of another refused edit.
    Type(forms->Edit(kFormSlot1 + 3), "1004");
    // Used up by the question raised when ShowTab leaves the page. Coming back must then show the
    // stored 1003 and not the discarded 1004.
    answers_ = {kAnswerDiscard};
    ShowTab(main_->Info);
    ShowTab(main_->Formations);
    QCOMPARE(forms->Edit(kFormSlot1 + 3)->text(), QString("1003"));
    Type(forms->Edit(kFormSlot1 + 3), stored);
    QTest::keyClick(main_, Qt::Key_F12);
    main_->SaveAs1->trigger();
    QVERIFY(ReadBytes(Oob(12)) == before);
    messages_.clear();
  }

  void copyAUnitToAnotherFile() {
    OpenFile(12);
    UnitPageForm* units = main_->Units;
    ClickLine(units->UnitListBox, 3);
    // A copy of the record, not a reference: opening file 7 refills OobUnits, and the source must
    // still be there to compare with.
    const OobUnitRec source = OobUnits[4];
    // The watcher has to be armed before the click that opens the dialog. That click returns only
    // when the dialog has closed, and the watcher's timer runs inside the dialog's own event loop.
    WhenModal([](QWidget* dialog) {
      auto* paster = qobject_cast<TPasterDlg*>(dialog);
      QVERIFY(paster);
      QCOMPARE(paster->LabelStatus->text(), QString("Select unit buffer to COPY to"));
      ClickLine(paster->ListBox1, 2);
      Click(Find<QPushButton>(paster, "OKbtn"));
    });
    Click(main_->CopyButton);
    QVERIFY(main_->isEnabled());

    OpenFile(7);
    ClickLine(units->UnitListBox, 899);  // unit 900, empty
    QVERIFY(units->Edit(kUnitName)->text().isEmpty());
    WhenModal([](QWidget* dialog) {
      auto* paster = qobject_cast<TPasterDlg*>(dialog);
      // Row 2 is the third buffer, the one filled above. Its line also names the file the unit
      // came from, here 12.
      QVERIFY(paster->ListBox1->item(2)->text().startsWith("003: "));
      QVERIFY(paster->ListBox1->item(2)->text().contains("[12]"));
      Shot(paster, "paster-dialog.png");
      ClickLine(paster->ListBox1, 2);
      Click(Find<QPushButton>(paster, "OKbtn"));
    });
    Click(main_->PasteButton);
    QCOMPARE(ToLatin1(units->Edit(kUnitName)->text()), source.name);
    QVERIFY2(OobUnits[900].name.empty(), "nothing is stored before the commit");
    Click(main_->CommitButton);
    ExpectNoErrors();
    ShowTab(main_->LoadSavePage);
    Click(main_->SaveBtn);
    // Wipes the unit in memory so the values compared below must come from the saved file.
    OobUnits[900] = {};
    OpenFile(7);
    QCOMPARE(OobUnits[900].name, source.name);
    QCOMPARE(OobUnits[900].cost, source.cost);
    QCOMPARE(OobUnits[900].weapons, source.weapons);
    QCOMPARE(OobUnits[900].steel, source.steel);
    QCOMPARE(OobUnits[900].nation, source.nation);
  }

  void pickListByClicks() {
    OpenFile(12);
    UnitPageForm* units = main_->Units;
    ClickLine(units->UnitListBox, 3);
    WhenModal([](QWidget* dialog) {
      auto* pick = qobject_cast<TPickForm*>(dialog);
      QVERIFY(pick);
      QCOMPARE(pick->windowTitle(), QString("Pick List : Unit Class"));
      QCOMPARE(pick->ListBox1->count(), 256);
      Shot(pick, "pick-list.png");
      // This list starts at class 0, so the row is the class number itself, unlike the record
      // lists where row 11 would be number 12.
      DoubleClickLine(pick->ListBox1, 11);
    });
    Click(Find<QToolButton>(units, "UnitPickUCBtn"));
    QCOMPARE(units->Edit(kUnitClass)->text(), QString("11"));
    QCOMPARE(ToLatin1(Find<QLabel>(units, "UnitClassLabel")->text()), UnitClassName(11));

    // Cancel changes nothing.
    WhenModal([](QWidget* dialog) { Click(Find<QPushButton>(dialog, "BitBtn1")); });
    Click(Find<QToolButton>(units, "UnitWpn1PickBtn"));
    QCOMPARE(units->Edit(kUnitClass)->text(), QString("11"));

    // The right button on a slot's pick button of a company picks a formation.
    ShowTab(main_->Formations);
    FormationPageForm* forms = main_->Formations;
    ClickLine(forms->FormationListBox, 0);  // the Bn HQ may hold sub-formations
    WhenModal([](QWidget* dialog) {
      auto* pick = qobject_cast<TPickForm*>(dialog);
      QCOMPARE(pick->windowTitle(), QString("Pick List : Formation"));
      DoubleClickLine(pick->ListBox1, 2);
    });
    QTest::mouseClick(forms->SlotButton(9), Qt::RightButton);
    // A slot names a formation by its number plus 1000, so formation 2 becomes 1002. Slot 9 is the
    // edit at kFormSlot1 + 8.
    QCOMPARE(forms->Edit(kFormSlot1 + 8)->text(), QString("1002"));
    QCOMPARE(ToLatin1(Find<QLabel>(forms, "Formslot9Label")->text()), OobFormations[2].name);
    // Takes the picked formation off the page again, so leaving it stores nothing.
    Click(main_->RestoreButton);

    // Fwd and Back, with the right button by ten.
    ShowTab(main_->Units);
    // Unit 4 is still current from the start of this slot: ten forward gives 14, and one back with
    // the left button gives 13, which is row 12.
    QTest::mouseClick(main_->Fwd1Btn, Qt::RightButton);
    QCOMPARE(CurrentUnit, 14);
    Click(main_->Back1Btn);
    QCOMPARE(CurrentUnit, 13);
    QCOMPARE(units->UnitListBox->currentRow(), 12);
  }

  // Opens no file of its own. It works on the file and the unit that pickListByClicks left
  // current.
  void browserByClicks() {
    UnitPageForm* units = main_->Units;
    ShowTab(units);
    // The photos of the first turreted pictures: pm02100.lbm on, none below.
    Type(units->Edit(kUnitPicture), "2100");
    QVERIFY(Find<QLabel>(units, "LBMImage")->isVisibleTo(units));
    WhenModal([](QWidget* dialog) {
      auto* browser = qobject_cast<TLBMBrowseForm*>(dialog);
      QVERIFY(browser);
      QCOMPARE(browser->LBMIDEdit->text(), QString("2100"));
      QCOMPARE(browser->ScrollBar1->value(), 2100);
      // Picture takes an offset from the scroll position: with the bar at 2100, Picture(1) is
      // number 2101 and Picture(-4) is 2096.
      QVERIFY(browser->Picture(0)->isVisibleTo(browser));   // pm02100.lbm
      QVERIFY(!browser->Picture(-4)->isVisibleTo(browser)); // there is no pm02096.lbm
      QVERIFY(browser->FileListBox1->currentItem());
      QCOMPARE(browser->FileListBox1->currentItem()->text(), QString("pm02100.lbm"));
      Shot(browser, "picture-browser.png");
      Click(browser->Picture(1));
      QCOMPARE(browser->LBMIDEdit->text(), QString("2101"));
      QCOMPARE(Browser.chosen, 2101);
      Click(Find<QPushButton>(browser, "OKButton"));
    });
    Click(Find<QToolButton>(units, "LBMPickButton"));
    QCOMPARE(units->Edit(kUnitPicture)->text(), QString("2101"));

    WhenModal([](QWidget* dialog) {
      auto* browser = qobject_cast<TLBMBrowseForm*>(dialog);
      Type(browser->LBMIDEdit, "150000");
      // The scroll bar stops at 99999 however large the number typed. Cancel afterwards must leave
      // the page at 2101.
      QCOMPARE(browser->ScrollBar1->value(), 99999);
      Click(Find<QPushButton>(browser, "CancelButton"));
    });
    Click(Find<QToolButton>(units, "LBMPickButton"));
    QCOMPARE(units->Edit(kUnitPicture)->text(), QString("2101"));
    Click(main_->RestoreButton);
  }

  void grabEveryDialog() {
    // Arms the watcher, then calls open, which returns only after the dialog is gone. close must
    // therefore really end the dialog.
    auto grabModal = [](const char* file, std::function<void()> open, std::function<void(QWidget*)> close) {
      WhenModal([file, close](QWidget* dialog) {
        Shot(dialog, file);
        close(dialog);
      });
      open();
    };
    auto cancel = [](QWidget* d) { qobject_cast<QDialog*>(d)->reject(); };
    grabModal("search-and-replace.png", [this] { Click(main_->SpeedButtonSandR); }, cancel);
    grabModal("about-box.png", [this] { main_->About1->trigger(); }, cancel);
    grabModal("reclassify.png", [this] { main_->Reclassify1->trigger(); }, cancel);
    grabModal("transparency-colour.png", [this] { main_->ChangeTransparentColour1->trigger(); },
              [](QWidget* d) { Click(Find<QPushButton>(d, "Button2")); });
    grabModal("delete-nation.png", [this] { main_->DeleteAllMarked1->trigger(); }, cancel);
    grabModal("renationalise.png", [this] { main_->Renationalise1->trigger(); }, cancel);
    TSplash splash;
    Shot(&splash, "splash.png");

    // This window is not modal, so the trigger returns at once and the steps below drive it
    // directly. Its menu action stays disabled until the window is closed, which the last line of
    // the slot checks.
    main_->Findform->trigger();
    TFormFormSearch* search = EditorForms.formSearch;
    QVERIFY(search->isVisible());
    QVERIFY(!main_->Findform->isEnabled());
    ClickLine(search->ListBox1, 1);
    Shot(search, "checks-unit-class.png");
    // The first name is not used by the loop, which starts at 1 because page 0 was grabbed above.
    // It keeps the index equal to the page number.
    const char* formationPages[] = {"checks-unit-class.png", "checks-broken-links.png", "checks-template-units.png",
                                    "checks-platoons.png",   "checks-companies.png",    "checks-x3-dates.png",
                                    "checks-formation-dates.png", "checks-platoon-in-platoon.png"};
    for (int i = 1; i < 8; ++i) {
      search->PageControl1->setCurrentIndex(i);
      // Pages 1, 6 and 7 are run with a button and page 4 shows its result for a chosen line. The
      // remaining pages are grabbed as they come up.
      if (i == 1) Click(Find<QPushButton>(search, "BitBtn1"));
      if (i == 4) ClickLine(search->ListBoxCompanies, 5);
      if (i == 6) Click(Find<QPushButton>(search, "Button2"));
      if (i == 7) Click(Find<QPushButton>(search, "ButtonPlCheck"));
      Shot(search, formationPages[i]);
    }
    QVERIFY(search->Memo10->toPlainText().contains("============ run complete ========="));
    // Row 5 of the company list is company 6.
    QVERIFY(search->Memo5->toPlainText().startsWith("Company 6 "));
    search->PageControlMain->setCurrentIndex(1);
    const char* unitPages[] = {"checks-find-units.png", "checks-foreign-units.png", "checks-orphans.png",
                               "checks-bad-ammo.png"};
    for (int i = 0; i < 4; ++i) {
      search->PageControlUnits->setCurrentIndex(i);
      if (i == 0) ClickLine(search->ListBoxIndUnitFind, 1);
      Shot(search, unitPages[i]);
    }
    QVERIFY(search->Memo12->toPlainText().contains("**** Run Complete ****"));
    search->PageControlMain->setCurrentIndex(2);
    const char* weaponPages[] = {"checks-weapon-users.png", "checks-weapons-by-class.png", "checks-unused-weapons.png"};
    for (int i = 0; i < 3; ++i) {
      search->PageControlwpns->setCurrentIndex(i);
      if (i == 0) ClickLine(search->ListBoxWpns1, 0);
      if (i == 1) ClickLine(search->ListBoxWpnsClasses, 0);
      Shot(search, weaponPages[i]);
    }
    search->PageControlMain->setCurrentIndex(3);
    search->MemoScratch->setPlainText("To do:\nCheck the winter icons");
    Shot(search, "checks-scratchpad.png");
    search->close();
    QVERIFY(main_->Findform->isEnabled());
  }

  // The exit question comes only when a change would be lost.
  void exitAsksOnlyWhenSomethingIsNotSaved() {
    // This slot has to stay last, because it ends with the main window closed.
    ShowTab(main_->Units);
    Type(main_->Units->Edit(kUnitCost), "55");
    // F12 commits the cost to memory but does not write the file, so leaving now would lose it and
    // the question is due.
    QTest::keyClick(main_, Qt::Key_F12);
    messages_.clear();
    // Without this queued No the hook would answer Yes and the window would close here.
    answers_ = {kResultNo};
    main_->ExitItem->trigger();
    QVERIFY(main_->isVisible());
    QCOMPARE(messages_.size(), size_t(1));
    QCOMPARE(QString::fromStdString(messages_.back().caption), QString("Program Exit"));

    main_->SaveAs1->trigger();
    messages_.clear();
    main_->ExitItem->trigger();
    QVERIFY(!main_->isVisible());
    QVERIFY(messages_.empty());
  }
};

int main(int argc, char** argv) {
  // The platform is read when QApplication is constructed, so the variable must be set before
  // that. This is why the file has its own main; the setting also replaces a value already in the
  // environment.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  EditorFormsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "editor_forms_test.moc"
