// The launcher's forms driven through their widgets on a copy of the starter
// folder, headless on the offscreen platform. Message boxes, the file dialog
// and the desktop's starts are replaced by recorders; every tab, picker and
// the set manager are grabbed under build/test/launcher-check/.
#include <QApplication>
#include <QCollator>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "../../support/starter_copy.h"
#include "../../support/temp_folder.h"
#include "launcher/forms/dialogs.h"
#include "launcher/forms/directory_warning.h"
#include "launcher/forms/main_form.h"
#include "launcher/forms/oob_manager.h"
#include "launcher/forms/pickers.h"
#include "launcher/shell_open.h"
#include "platform/profile.h"

namespace fs = std::filesystem;

namespace {

// What a box showed, as far as the checks compare it; its icon and buttons are not kept.
struct ShownMessage {
  QString caption, text;
};

const fs::path kSnapshots = fs::path(VARN_BINARY_DIR) / "launcher-check";

// The folder is created on demand, so a picture can be the first thing written. A picture that
// cannot be saved marks the test as failed, but only this helper returns early.
void Snapshot(QWidget* w, const char* name) {
  fs::create_directories(kSnapshots);
  QVERIFY(w->grab().save(QString::fromStdString((kSnapshots / name).string())));
}

// Runs `act` on the next modal dialog once it is up; the dialog's own
// buttons are then pressed by `act` to close it. The timer is handed back
// for a caller that expects no dialog to delete it.
QTimer* WhenModal(std::function<void(QWidget*)> act) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    QWidget* modal = QApplication::activeModalWidget();
    // A dialog can be the active modal one before it is on the screen. Waiting for it to be
    // visible means act can grab and click it.
    if (!modal || !modal->isVisible()) return;
    // Stopped before act runs, because act may process events and the timer would otherwise fire
    // again on the same dialog. It is deleted later, not here, since this code is running from the
    // timer's own signal.
    timer->stop();
    timer->deleteLater();
    act(modal);
  });
  timer->start();
  // The pointer dangles once the watcher has fired and deleted itself. A caller that wants to
  // delete it must hold it in a QPointer.
  return timer;
}

}  // namespace

// QtTest calls init before and cleanup after each test function, so the tests share no folder,
// recorded message or queued answer. Each test builds its form as a local object, which is gone
// before cleanup removes the folder.
class LauncherForms : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TempGameFolder> folder_;
  std::vector<ShownMessage> messages_;
  std::deque<QMessageBox::StandardButton> answers_;  // for questions; Yes or OK when empty
  // Starts that reached the desktop opener, in order. A start the launcher gives up on beforehand
  // leaves no entry.
  std::vector<ShellRequest> started_;
  // What the file dialog hands back each time it is asked, until changed. Empty stands for a
  // cancelled pick.
  QString pickedFile_;

  // Reads the settings file itself and not the form, so it proves that a change was written. A
  // missing key reads as "<absent>", which keeps it apart from an empty value.
  std::string Stored(const char* section, const char* key) {
    char value[300];
    GetPrivateProfileString(section, key, "<absent>", value, sizeof value, "\\game data\\Varngame.ini");
    return value;
  }
  std::string Stored(SettingId id) { return Stored(kSettingKeys[id].section, kSettingKeys[id].key); }
  std::string Read(const char* relative) { return folder_->Read(relative); }
  QString Caption(TFormGCP& form, SettingId id) { return form.SettingButtons.at(id)->text(); }
  // Selecting the old text makes the first key replace it. No Enter or change of focus follows, so
  // what is checked afterwards must have happened while typing.
  void Type(QLineEdit* edit, const char* text) {
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }

 private slots:
  void init() {
    folder_ = std::make_unique<TempGameFolder>();
    std::string error;
    // Without a complete copy of the starter folder nothing below means anything, so the copy's
    // own error text is shown when it fails.
    QVERIFY2(CopyStarterFolder(folder_->path(), &error), error.c_str());
    messages_.clear();
    answers_.clear();
    started_.clear();
    // The three recorders stand in for the real boxes, file dialog and desktop. They are set
    // before a test builds its form, since boxes can already come up during construction.
    SetMessageBoxHandler([this](QWidget*, QMessageBox::Icon, const QString& caption, const QString& text,
                                QMessageBox::StandardButtons buttons) {
      messages_.push_back({caption, text});
      // A queued answer goes to the next box whatever buttons it has, so a test must queue in the
      // order the boxes appear.
      if (!answers_.empty()) {
        const QMessageBox::StandardButton a = answers_.front();
        answers_.pop_front();
        return a;
      }
      return buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
    });
    SetOpenFileHandler([this](QWidget*, const QString&, const QString&, const QString&) { return pickedFile_; });
    // Returning true tells the launcher that the start succeeded, although nothing is run.
    SetShellOpener([this](const ShellRequest& r) {
      started_.push_back(r);
      return true;
    });
  }

  void cleanup() {
    // The recorders use members of this object and are taken out before the folder goes.
    SetMessageBoxHandler(nullptr);
    SetOpenFileHandler(nullptr);
    SetShellOpener(nullptr);
    folder_.reset();
  }

  // The form opens centred in the available screen area, whole.
  void opensCentredInsideTheAvailableScreenArea() {
    TFormGCP form(folder_->path().string());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect area = form.screen()->availableGeometry();
    QVERIFY(area.contains(form.frameGeometry()));
    // Only the horizontal centre is compared, with 8 pixels of tolerance. The vertical position is
    // covered just by the check that the whole frame fits the area.
    QVERIFY(std::abs(form.frameGeometry().center().x() - area.center().x()) <= 8);
  }

  void everyControlWritesAtOnce() {
    TFormGCP form(folder_->path().string());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(messages_.empty());
    QCOMPARE(form.PageControl1->currentIndex(), 0);
    QCOMPARE(form.windowTitle(), QString("WinQXZUV Game Options"));
    // The starter folder holds the reset values; the two Windows keys are
    // written at every start.
    QCOMPARE(Stored("Screen", "WindowsVistaOrHigher"), std::string("0"));
    // The captions come from stored numbers: width 800 is shown as the full size, and month and
    // year appear together on one button.
    QCOMPARE(Caption(form, kScreenWidth), QString("800 x 600"));
    QCOMPARE(Caption(form, kQXVScenarioMonth), QString("June 1967"));
    QCOMPARE(form.SettingButtons.at(kScreenWidth)->toolTip(), QString("Choose  the Display size"));
    // Each tab with its own picture.
    const char* const tabs[][2] = {{"Image1", "main-tab.png"},
                                   {"Image3", "misc-tab.png"},
                                   {"Image4", "utilities-tab.png"},
                                   {"Image2", "help-tab.png"}};
    for (int tab = 0; tab < 4; ++tab) {
      form.PageControl1->setCurrentIndex(tab);
      QVERIFY(!form.PageControl1->widget(tab)->findChild<QLabel*>(tabs[tab][0])->pixmap().isNull());
      Snapshot(&form, tabs[tab][1]);
    }

    // The captions expected before and after one click on a setting with two states.
    struct Toggle {
      SettingId id;
      const char* before;
      const char* after;
    };
    const Toggle toggles[] = {
        {kShowIntro, "Yes", "No"},           {kLaunchInFullScreen, "Full Screen", "Windowed"},
        {kUseDXInWindows, "DirectX", "GDI"}, {kQXVShowIDNos, "No", "Yes"},
        {kQXVInterfaceClick, "On", "Off"},
    };
    for (const Toggle& t : toggles) {
      QCOMPARE(Caption(form, t.id), QString(t.before));
      // Which caption stands for 1 differs from key to key, so the test does not assume it. It
      // reads the old value and expects the click to have turned 1 into 0, or anything else into
      // 1.
      const std::string was = Stored(t.id);
      form.SettingButtons.at(t.id)->click();
      QCOMPARE(Caption(form, t.id), QString(t.after));
      QCOMPARE(Stored(t.id), std::string(was == "1" ? "0" : "1"));
    }
    // The caption is read after each click, so this is the order in which the button steps on. The
    // stored number is not the position in this list: Metres comes third and is stored as 1.
    const char* const ranges[] = {"Hexes", "Yards", "Metres"};
    for (const char* range : ranges) {
      form.SettingButtons.at(kQXVRangeCode)->click();
      QCOMPARE(Caption(form, kQXVRangeCode), QString(range));
    }
    QCOMPARE(Stored(kQXVRangeCode), std::string("1"));

    struct Typed {
      SettingId id;
      const char* text;
      const char* shown;
    };
    // Values out of range are pulled to the nearest limit as they are typed: 150 becomes 100,
    // 99999 becomes 32000. The lower limit depends on the setting: 0 stays 0 for kUnitMoveDelay
    // but becomes 1 for kAIAdjustPercent.
    const Typed typed[] = {
        {kScrollSensitivity, "150", "100"}, {kScrollSpeed, "1234", "1234"}, {kQXVShotgunpercent, "75", "75"},
        {kGraphdelay, "99999", "32000"},    {kUnitMoveDelay, "0", "0"},     {kAIAdjustPercent, "0", "1"},
    };
    for (const Typed& t : typed) {
      Type(form.EditBoxes.at(t.id), t.text);
      QCOMPARE(form.EditBoxes.at(t.id)->text(), QString(t.shown));
      // The file must hold the corrected number, not the one typed.
      QCOMPARE(Stored(t.id), std::string(t.shown));
    }
    // An emptied box takes its value back at once.
    QLineEdit* speed = form.EditBoxes.at(kScrollSpeed);
    speed->selectAll();
    // Backspace on the selected text would leave the box empty. The box puts 1234 back by itself,
    // so there is no moment in which an empty value could be stored.
    QTest::keyClick(speed, Qt::Key_Backspace);
    QCOMPARE(speed->text(), QString("1234"));
    QTest::keyClicks(speed, "x");
    QCOMPARE(speed->text(), QString("1234"));
    QVERIFY(messages_.empty());

    // Closing applies the 640-pixel rule, which a wider screen keeps.
    form.close();
    QVERIFY(messages_.empty());
  }

  void pickersChooseSizeNationAndDate() {
    // A name is the settings file's bytes, shown as Latin-1.
    std::string ini = Read("tolvane/TLZUV.ini");
    // The name begins right after the equals sign, so the insertion puts the new letters in front
    // of it. Byte E9 is é in Latin-1. The form is built only after the file is written, so it
    // reads the changed name.
    const std::string from = "obat44=";
    ini.insert(ini.find(from) + from.size(), "Caf\xe9 ");
    folder_->Write("tolvane/TLZUV.ini", ini);

    TFormGCP form(folder_->path().string());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // Armed before the click that opens the picker. The click does not return until the picker has
    // closed, so act runs inside it and may use this function's locals by reference.
    WhenModal([&](QWidget* modal) {
      auto* picker = qobject_cast<TFormChooseResolution*>(modal);
      QVERIFY(picker);
      // The buttons are checked by position: 1 is 800, 2 is 1024 and 6 is the desktop size.
      QVERIFY(picker->RadioButtons[1]->isChecked());  // preset with 800
      Snapshot(picker, "resolution-picker.png");
      picker->RadioButtons[2]->click();
      picker->ButtonOK->click();
    });
    form.SettingButtons.at(kScreenWidth)->click();
    QCOMPARE(Caption(form, kScreenWidth), QString("1024 x 768"));
    QCOMPARE(Stored(kScreenWidth), std::string("1024"));
    // The close box hands over the last size clicked too.
    WhenModal([&](QWidget* modal) {
      auto* picker = qobject_cast<TFormChooseResolution*>(modal);
      QVERIFY(picker);
      picker->RadioButtons[6]->click();
      picker->reject();
    });
    form.SettingButtons.at(kScreenWidth)->click();
    QCOMPARE(Caption(form, kScreenWidth), QString("Desktop"));
    // The desktop size has no width of its own; 9999 is stored in its place.
    QCOMPARE(Stored(kScreenWidth), std::string("9999"));

    WhenModal([&](QWidget* modal) {
      auto* picker = qobject_cast<TFormNationPick*>(modal);
      QVERIFY(picker);
      QListWidget* list = picker->ListView1;
      QCOMPARE(list->count(), 92);
      QCollator collator;
      // Each line is compared with the one above under the collator's rules. Equal names are
      // allowed, hence the test for no more than 0.
      for (int i = 1; i < list->count(); ++i)
        QVERIFY2(collator.compare(list->item(i - 1)->text(), list->item(i)->text()) <= 0,
                 qPrintable(list->item(i)->text()));
      Snapshot(picker, "nation-picker.png");
      QListWidgetItem* chosen = nullptr;
      // The list is sorted by name, so a row says nothing about the nation. The number is kept in
      // the item's user data and is searched for there.
      for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->data(Qt::UserRole).toInt() == 44) chosen = list->item(i);
      QVERIFY(chosen);
      QCOMPARE(chosen->text().left(5), QString::fromUtf8("Café "));
      list->scrollToItem(chosen);
      // Taken after the scroll, because the rectangle of a line depends on the scroll position.
      // The double click alone closes the picker; OK is not pressed.
      const QPoint at = list->visualItemRect(chosen).center();
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
      QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    });
    form.SettingButtons.at(kQXVPlayer1)->click();
    QCOMPARE(Stored(kQXVPlayer1), std::string("44"));
    QVERIFY(Caption(form, kQXVPlayer1).startsWith(QString::fromUtf8("Café ")));
    // OK without a nation clicked changes nothing.
    WhenModal([&](QWidget* modal) { qobject_cast<TFormNationPick*>(modal)->BitBtnOK->click(); });
    form.SettingButtons.at(kQXVPlayer0)->click();
    QCOMPARE(Stored(kQXVPlayer0), std::string("12"));

    // Cancel writes nothing; OK writes month and year.
    WhenModal([&](QWidget* modal) {
      auto* picker = qobject_cast<TFormPickDate*>(modal);
      QVERIFY(picker);
      // The last of the 75 entries, index 74, is 2020. The file holds years counted from 1900, so
      // picking it stores 120.
      QCOMPARE(picker->ComboBoxYear->count(), 75);
      QCOMPARE(picker->ComboBoxMonth->currentText(), QString("June"));
      QCOMPARE(picker->ComboBoxYear->currentText(), QString("1967"));
      // Index 10 is November. Cancel must leave month 6 in the file, yet the picker still shows
      // November when it opens again, and the OK there stores 11.
      picker->ComboBoxMonth->setCurrentIndex(10);
      picker->BitBtnCancel->click();
    });
    form.SettingButtons.at(kQXVScenarioMonth)->click();
    QCOMPARE(Stored(kQXVScenarioMonth), std::string("6"));
    WhenModal([&](QWidget* modal) {
      auto* picker = qobject_cast<TFormPickDate*>(modal);
      QCOMPARE(picker->ComboBoxMonth->currentText(), QString("November"));  // kept after Cancel
      picker->ComboBoxYear->setCurrentIndex(74);
      Snapshot(picker, "date-picker.png");
      picker->BitBtnOK->click();
    });
    form.SettingButtons.at(kQXVScenarioMonth)->click();
    QCOMPARE(Stored(kQXVScenarioMonth), std::string("11"));
    QCOMPARE(Stored(kQXVScenarioYear), std::string("120"));
    QCOMPARE(Caption(form, kQXVScenarioMonth), QString("November 2020"));
    QVERIFY(messages_.empty());
  }

  void resetAsksFirst() {
    TFormGCP form(folder_->path().string());
    form.show();
    form.SettingButtons.at(kShowIntro)->click();
    Type(form.EditBoxes.at(kScrollSpeed), "5");
    // The whole file is kept, not single values, so that Cancel is shown to leave it untouched
    // down to the last byte.
    const std::string changed = Read("game data/Varngame.ini");
    answers_.push_back(QMessageBox::Cancel);
    form.SpeedButtonReset->click();
    QCOMPARE(messages_.size(), size_t(1));
    QCOMPARE(messages_[0].caption, QString("Reset"));
    QCOMPARE(messages_[0].text, QString("Do you want to apply the Factory Default Settings?"));
    QCOMPARE(Read("game data/Varngame.ini"), changed);
    // No answer is queued this time, so the recorder says Yes or OK and the reset goes ahead.
    form.SpeedButtonReset->click();
    QCOMPARE(Caption(form, kShowIntro), QString("Yes"));
    QCOMPARE(form.EditBoxes.at(kScrollSpeed)->text(), QString("250"));
    // Goes through the full table of keys, so a setting that the reset leaves out is noticed even
    // though only two were changed here.
    for (const SettingKeyRec& k : kSettingKeys) QCOMPARE(Stored(k.section, k.key), std::to_string(k.reset));
  }

  void startsAreRecordedAndAFailedStartIsTold() {
    folder_->Write("winqxzuv", "#!/bin/sh\n");
    fs::permissions(folder_->path() / "winqxzuv", fs::perms::owner_all);
    TFormGCP form(folder_->path().string());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // These two starts are disabled in the starter folder. The tooltip is what tells the user why.
    for (StartId id : {kStartCostCalculator, kStartMarchwick}) {
      QVERIFY(!form.StartButtons.at(id)->isEnabled());
      QCOMPARE(form.StartButtons.at(id)->toolTip(), QString("Not part of this installation"));
    }
    // The map editor is not in the starter folder: told, the launcher stays.
    form.StartButtons.at(kStartMapEditor)->click();
    QCOMPARE(messages_.size(), size_t(1));
    QVERIFY(messages_[0].text.startsWith("Could not start "));
    // The map editor start ends before the opener is called: a message is shown and nothing is
    // recorded.
    QVERIFY(started_.empty());
    form.StartButtons.at(kStartGameGuide)->click();
    form.StartButtons.at(kStartTolvaneHelp)->click();
    form.StartButtons.at(kStartBrackleHome)->click();
    form.StartButtons.at(kStartTournamentFolder)->click();
    QCOMPARE(messages_.size(), size_t(1));
    // The entries follow the clicks: index 1 is the Tolvane help and index 3 the tournament
    // folder, which is opened with the verb "explore". The message count is still 1, so these four
    // raised no box.
    QCOMPARE(started_.size(), size_t(4));
    const std::string root = folder_->path().string();
    QCOMPARE(started_[1].path, root + "/tolvane/TLZUVHelp.htm");
    QCOMPARE(started_[3].verb, std::string("explore"));
    QVERIFY(form.isVisible());

    form.StartButtons.at(kStartPlay)->click();
    QCOMPARE(started_.size(), size_t(5));
    QCOMPARE(started_[4].path, root + "/winqxzuv");
    // The game is started with its own folder as the working folder.
    QCOMPARE(started_[4].workingFolder, root);
    QCOMPARE(started_[4].kind, ShellTarget::Program);
    // Starting the game hides the launcher, while the four starts before it left the window open.
    QVERIFY(!form.isVisible());
  }

  void theGameStaysUnstartedWhenTheDesktopRefuses() {
    folder_->Write("winQXZUV", "program");
    // Replaces the recorder from init with one that refuses, as if the desktop could not start the
    // program. cleanup takes it out again.
    SetShellOpener([](const ShellRequest&) { return false; });
    TFormGCP form(folder_->path().string());
    form.show();
    form.StartButtons.at(kStartPlay)->click();
    QCOMPARE(messages_.size(), size_t(1));
    // The message gives the full path with the spelling found in the folder, here winQXZUV.
    QCOMPARE(messages_[0].text, "Could not start " + QString::fromStdString(folder_->path().string()) + "/winQXZUV");
    QVERIFY(form.isVisible());
  }

  void theSetManagerRestoresAndInstalls() {
    folder_->Write("game data/oobs/custom oobs/desert/obat012.obf", "custom twelve");
    // Upper case on purpose: the set must accept the file and install it under the lower-case
    // name. notes.txt in the same folder must be left out.
    folder_->Write("game data/oobs/custom oobs/desert/OBAT044.OBF", "custom forty-four");
    folder_->Write("game data/oobs/custom oobs/desert/notes.txt", "not a set file");
    // Makes the game's file differ from the factory one, so that Restore has something to undo.
    folder_->Write("game data/oobs/obat012.obf", "changed by the editor");
    // A factory set of all 99 nations fills the list's columns.
    for (int n = 1; n <= 99; ++n) {
      char name[64];
      std::snprintf(name, sizeof name, "game data/oobs/default oobs/obat%03d.obf", n);
      // Files the starter folder already has are kept; only the gaps up to 99 are filled. The
      // numbers are padded to three digits, so 7 becomes obat007.obf.
      if (!fs::exists(folder_->path() / name)) folder_->Write(name, "nation " + std::to_string(n));
    }
    // File 7 is not part of the custom set. It is read before the restore and compared at the end,
    // so neither the restore nor the install may alter its contents.
    const std::string seven = Read("game data/oobs/obat007.obf");
    TFormGCP form(folder_->path().string());
    form.show();

    // Restore: the factory set over the game's files.
    WhenModal([&](QWidget* modal) {
      auto* manager = qobject_cast<TFormOOBManager*>(modal);
      QVERIFY(manager);
      QCOMPARE(manager->ListBoxFiles->count(), 99);
      // The factory set can only be restored. Install stays disabled until a custom set is listed.
      QVERIFY(!manager->BitBtnInstall->isEnabled());
      QVERIFY(manager->EditSource->text().startsWith("Source Dir: "));
      QVERIFY(manager->EditSource->text().endsWith("default oobs"));
      Snapshot(manager, "oob-manager.png");
      manager->BitBtnRestore->click();
    });
    form.SpeedButton7->click();
    // One question, answered Yes or OK by the recorder, and then one report with the number of
    // files copied.
    QCOMPARE(messages_.size(), size_t(2));
    QCOMPARE(messages_[0].caption, QString("Restore"));
    QCOMPARE(messages_[1].caption, QString("Files Copied"));
    QVERIFY(messages_[1].text.startsWith("99 Files copied to "));
    QCOMPARE(Read("game data/oobs/obat012.obf"), Read("game data/oobs/default oobs/obat012.obf"));
    QCOMPARE(Read("game data/oobs/obat099.obf"), std::string("nation 99"));

    // A cancelled pick keeps the list; a picked set lists its folder.
    messages_.clear();
    WhenModal([&](QWidget* modal) {
      auto* manager = qobject_cast<TFormOOBManager*>(modal);
      // The file dialog recorder reads this at the moment of the click, so it can be changed
      // between two clicks while the manager is open.
      pickedFile_.clear();
      manager->BitBtn1->click();
      QCOMPARE(manager->ListBoxFiles->count(), 99);
      QVERIFY(!manager->BitBtnInstall->isEnabled());
      // The picked file only points to its folder. Of the three files there two are listed,
      // because notes.txt is skipped.
      pickedFile_ =
          QString::fromStdString((folder_->path() / "game data/oobs/custom oobs/desert/obat012.obf").string());
      manager->BitBtn1->click();
      QCOMPARE(manager->ListBoxFiles->count(), 2);
      QVERIFY(manager->BitBtnInstall->isEnabled());
      Snapshot(manager, "oob-manager-custom.png");
      manager->BitBtnInstall->click();
    });
    form.SpeedButton7->click();
    QCOMPARE(messages_.size(), size_t(2));
    QCOMPARE(messages_[0].text, QString("Install these Custom OOBs?"));
    QVERIFY(messages_[1].text.startsWith("2 Files copied to "));
    QCOMPARE(Read("game data/oobs/obat012.obf"), std::string("custom twelve"));
    QCOMPARE(Read("game data/oobs/obat044.obf"), std::string("custom forty-four"));
    QCOMPARE(Read("game data/oobs/obat007.obf"), seven);
    // Where file names are case-sensitive, copying under the original spelling would leave a
    // second file beside obat044.obf, and the game's own file would keep its old contents.
    QVERIFY(!fs::exists(folder_->path() / "game data/oobs/OBAT044.OBF"));

    // Each showing starts from the factory set again; Cancel copies nothing.
    messages_.clear();
    WhenModal([&](QWidget* modal) {
      auto* manager = qobject_cast<TFormOOBManager*>(modal);
      QVERIFY(manager->EditSource->text().endsWith("default oobs"));
      QVERIFY(!manager->BitBtnInstall->isEnabled());
      manager->BitBtnCancel->click();
    });
    form.SpeedButton7->click();
    QVERIFY(messages_.empty());
    QCOMPARE(Read("game data/oobs/obat012.obf"), std::string("custom twelve"));
  }

  void aMissingPictureLeavesItsTabPlain() {
    // One picture is missing and another cannot be decoded. Both must end as an empty pixmap
    // without a message.
    fs::remove(folder_->path() / "game data/pictures/interface/ZCPPic1.jpg");
    folder_->Write("game data/pictures/interface/ZCPPic3.jpg", "not a picture");
    fs::remove(folder_->path() / "game data/Varngame.ini");
    TFormGCP form(folder_->path().string());
    form.show();
    QVERIFY(messages_.empty());
    QVERIFY(form.findChild<QLabel*>("Image3")->pixmap().isNull());
    QVERIFY(form.findChild<QLabel*>("Image4")->pixmap().isNull());
    QVERIFY(!form.findChild<QLabel*>("Image2")->pixmap().isNull());
    // The start went on: the nations, the settings and the Main tab.
    QVERIFY(!Caption(form, kQXVPlayer0).isEmpty());
    // The settings file was removed above, so the launcher has to write it anew. The starter's
    // file holds 800; 640 shows that the value came from the default for an absent key.
    QCOMPARE(Stored(kScreenWidth), std::string("640"));
    QCOMPARE(Stored(kAIAdjustPercent), std::string("100"));
    QCOMPARE(form.PageControl1->currentIndex(), 0);
    form.PageControl1->setCurrentIndex(1);
    Snapshot(&form, "misc-tab-without-picture.png");
  }

  void aFolderThatCannotBeWrittenIsWarnedAbout() {
    // With the folder gone, the settings file cannot be created. The box appears while the form is
    // being constructed, before it is shown.
    fs::remove_all(folder_->path() / "game data");
    TFormGCP form(folder_->path().string());
    // Every write of the start failed the same way: one box says so.
    QCOMPARE(messages_.size(), size_t(1));
    QVERIFY(messages_[0].text.startsWith("Unable to write to "));
    bool warned = false;
    WhenModal([&](QWidget* modal) {
      auto* warning = qobject_cast<TFormVistaDirectoryWarning*>(modal);
      QVERIFY(warning);
      QCOMPARE(warning->windowTitle(), QString("Directory Warning"));
      QVERIFY(warning->Memo1->toPlainText().contains(QString::fromStdString(folder_->path().string())));
      Snapshot(warning, "directory-warning.png");
      // Set only after the checks on the warning have passed, and read once show() has returned.
      // The warning therefore has to appear during show() itself.
      warned = true;
      warning->Button1->click();
    });
    form.show();
    QVERIFY(warned);
    // Only at the first showing.
    bool warnedAgain = false;
    // Held in a QPointer because the watcher deletes itself if a dialog does come up; the pointer
    // then becomes null and the delete below does nothing.
    QPointer<QTimer> watch = WhenModal([&](QWidget* modal) {
      warnedAgain = true;
      modal->close();
    });
    // Hiding the form first makes the next show() a real second showing and not a call on a window
    // that is already visible.
    form.hide();
    // The warning is modal and shown while the form is shown: had it come
    // again, the watch would have closed it before show() returned.
    form.show();
    QVERIFY(!warnedAgain);
    QVERIFY(!QApplication::activeModalWidget());
    // The watcher is expected to be still running. Left alive it would refer to a local that is
    // gone and would act on the next modal dialog.
    delete watch.data();
  }
};

// The generated main creates the application on the platform the environment names, so the run
// without a display depends on QT_QPA_PLATFORM being set by the caller.
QTEST_MAIN(LauncherForms)
#include "launcher_forms_test.moc"
