// The launcher and the four programs it starts, all real and headless: the
// launcher's form (offscreen) changes the intro, the screen size, player 1's
// nation and the battle date through its widgets and presses the start
// buttons of the map editor, the scenario utility, the data editor and the
// game, whose starts are recorded; each recorded start is then carried out
// as the desktop would, with the program file and the working folder of the
// record, and each program shows what it read: the game opens at 1024 x 768
// straight on its start menu (no splash) and its set-up screen holds the
// launcher's nation and date, the map editor's menu the same, the scenario
// utility lists the slots of that game folder and the data editor names
// the nations from its own settings file beside it as the launcher did. The
// same two SDL programs run on an untouched copy of the starter folder give
// the pictures to compare with. Everything is kept in
// build/test/launcher-programs-check/.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "../../support/installed_programs.h"
#include "../../support/run_game.h"
#include "../../support/starter_copy.h"
#include "../../support/temp_folder.h"
#include "../form_driving.h"
#include "launcher/forms/dialogs.h"
#include "launcher/forms/main_form.h"
#include "launcher/forms/pickers.h"
#include "launcher/shell_open.h"
#include "platform/image_file.h"

namespace fs = std::filesystem;

namespace {

const fs::path kKeep = fs::path(VARN_BINARY_DIR) / "launcher-programs-check";

struct Picture {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
};

Picture Read(const fs::path& file) {
  Picture p;
  if (!ReadPngRgba(file.string(), &p.w, &p.h, &p.px)) qWarning("cannot read %s", file.c_str());
  return p;
}

// Pixels that differ in a block of the 640 by 480 page, which each picture
// shows centred.
int PageDifference(const Picture& a, const Picture& b, int x0, int y0, int w, int h) {
  if (a.px.empty() || b.px.empty()) return -1;
  const int ax = (a.w - 640) / 2, ay = (a.h - 480) / 2, bx = (b.w - 640) / 2, by = (b.h - 480) / 2;
  int n = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x)
      n += a.px[size_t((y + ay) * a.w + x + ax)] != b.px[size_t((y + by) * b.w + x + bx)];
  return n;
}

// A click at a point of the page of a window `width` pixels wide, the hover
// drawn first, the text it draws, and the screen it opens up and at rest.
std::string PageClick(int width, int x, int y, const std::string& draws, const std::string& opens) {
  const int height = width * 3 / 4;
  const std::string at = std::to_string(x + (width - 640) / 2) + " " + std::to_string(y + (height - 480) / 2);
  return "move " + at + "\nawait idle\nclick " + at + "\nawait text " + draws + "\nawait screen " + opens + "\n";
}

// The game's start menu, then BATTLE and the set-up screen with the battle
// date it shows; the intro, when on, is ended first. The programs run on the
// virtual clock.
std::string GameScript(int width, bool intro, const std::string& date) {
  return std::string(intro ? "key Esc\n" : "") + "await screen START MENU\nsnapshot game-start.png\n" +
         PageClick(width, 118, 392, date, "BATTLE SET-UP") + "snapshot game-setup.png\nquit\n";
}
// The map editor's menu with the battle date it shows.
std::string MapEditorScript(const std::string& date) {
  return "await text " + date + "\nawait screen MAIN MENU\nsnapshot mapedit-menu.png\nquit\n";
}
// The launcher's battle date as both programs write it, and the starter
// folder's.
const char kLauncherDate[] = "Oct 1985";
const char kStarterDate[] = "June 1967";

std::string Text(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Keep(const fs::path& from, const char* name, const std::string& as) {
  fs::create_directories(kKeep);
  if (fs::exists(from / name)) fs::copy_file(from / name, kKeep / as, fs::copy_options::overwrite_existing);
}

}  // namespace

class LauncherStartsPrograms : public QObject {
  Q_OBJECT

 private slots:
  void theLauncherSetsAndStartsTheOtherFour() {
    TempGameFolder game;
    TempGameFolder reference;
    std::string error;
    QVERIFY2(CopyStarterFolder(game.path(), &error), error.c_str());
    QVERIFY2(CopyStarterFolder(reference.path(), &error), error.c_str());
    InstallPrograms(game.path());
    // A scenario slot title for the scenario utility to list.
    game.Write("scenarios/qxscn003.cmt", "Launcher Check" + std::string(186, '\0'));

    std::vector<ShellRequest> started;
    SetShellOpener([&](const ShellRequest& r) {
      started.push_back(r);
      return true;
    });
    std::vector<QString> messages;
    SetMessageBoxHandler([&](QWidget*, QMessageBox::Icon, const QString&, const QString& text,
                             QMessageBox::StandardButtons) {
      messages.push_back(text);
      return QMessageBox::Ok;
    });

    QString nationShown;
    {
      TFormGCP form(game.path().string());
      form.show();
      QVERIFY(QTest::qWaitForWindowExposed(&form));
      Click(form.SettingButtons.at(kShowIntro));
      WhenModal([](QWidget* modal) {
        auto* picker = qobject_cast<TFormChooseResolution*>(modal);
        QVERIFY(picker);
        Click(picker->RadioButtons[2]);  // 1024 x 768
        Click(picker->ButtonOK);
      });
      Click(form.SettingButtons.at(kScreenWidth));
      WhenModal([](QWidget* modal) {
        auto* picker = qobject_cast<TFormNationPick*>(modal);
        QVERIFY(picker);
        for (int i = 0; i < picker->ListView1->count(); ++i)
          if (picker->ListView1->item(i)->data(Qt::UserRole).toInt() == 44) DoubleClickLine(picker->ListView1, i);
      });
      Click(form.SettingButtons.at(kQXVPlayer0));
      WhenModal([](QWidget* modal) {
        auto* picker = qobject_cast<TFormPickDate*>(modal);
        QVERIFY(picker);
        picker->ComboBoxMonth->setCurrentIndex(9);
        picker->ComboBoxYear->setCurrentText("1985");
        Click(picker->BitBtnOK);
      });
      Click(form.SettingButtons.at(kQXVScenarioMonth));
      QCOMPARE(form.SettingButtons.at(kShowIntro)->text(), QString("No"));
      QCOMPARE(form.SettingButtons.at(kScreenWidth)->text(), QString("1024 x 768"));
      QCOMPARE(form.SettingButtons.at(kQXVScenarioMonth)->text(), QString("October 1985"));
      nationShown = form.SettingButtons.at(kQXVPlayer0)->text();
      ShotInto(kKeep, &form, "launcher.png");

      // The game last: starting it closes the launcher.
      for (StartId id : {kStartMapEditor, kStartPlotwick, kStartTolvane, kStartPlay})
        Click(form.StartButtons.at(id));
      QVERIFY(!form.isVisible());
    }
    SetShellOpener(nullptr);
    SetMessageBoxHandler(nullptr);
    QVERIFY2(messages.empty(), messages.empty() ? "" : qPrintable(messages[0]));
    const std::string root = game.path().string();
    const std::vector<ShellRequest> expected = {
        {"open", ShellTarget::Program, root + "/VarnMapEdit", root},
        {"open", ShellTarget::Program, root + "/PlotwickZUV", root},
        {"open", ShellTarget::Program, root + "/tolvane/tolvanezuv", root},
        {"open", ShellTarget::Program, root + "/winQXZUV", root},
    };
    QCOMPARE(started.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) QVERIFY2(started[i] == expected[i], expected[i].path.c_str());

    // Each start carried out as recorded.
    const fs::path mapEditor = started[0].workingFolder, plotwick = started[1].workingFolder,
                   tolvane = started[2].workingFolder, winqxzuv = started[3].workingFolder;
    RunResult r = RunScripted(mapEditor, started[0].path, MapEditorScript(kLauncherDate), RunDevices::Dummy, 120,
                              RunClock::Virtual);
    QVERIFY2(r.exitCode == 0, RunFailure(r).c_str());
    Keep(mapEditor, "mapedit-menu.png", "mapedit-menu.png");
    r = RunFormTool(plotwick, started[1].path, "dump plotwick.txt\nsnapshot plotwick.png\nquit\n");
    QVERIFY2(r.exitCode == 0, r.stderrText.c_str());
    Keep(plotwick, "plotwick.png", "plotwick.png");
    Keep(plotwick, "plotwick.txt", "plotwick.txt");
    r = RunFormTool(tolvane, started[2].path, "show TSDIAppForm\ndump tolvane.txt\nsnapshot tolvane.png\nquit\n");
    QVERIFY2(r.exitCode == 0, r.stderrText.c_str());
    Keep(tolvane, "tolvane.png", "tolvane.png");
    Keep(tolvane, "tolvane.txt", "tolvane.txt");
    r = RunScripted(winqxzuv, started[3].path, GameScript(1024, false, kLauncherDate), RunDevices::Dummy, 120,
                    RunClock::Virtual);
    QVERIFY2(r.exitCode == 0, RunFailure(r).c_str());
    Keep(winqxzuv, "game-start.png", "game-start.png");
    Keep(winqxzuv, "game-setup.png", "game-setup.png");

    // The untouched folder: the starter settings.
    r = RunGameAwaiting(reference.path(), GameScript(800, true, kStarterDate));
    QVERIFY2(r.exitCode == 0, RunFailure(r).c_str());
    r = RunGameAwaiting(reference.path(), MapEditorScript(kStarterDate), 120, "VarnMapEdit");
    QVERIFY2(r.exitCode == 0, RunFailure(r).c_str());
    for (const char* name : {"game-start.png", "game-setup.png", "mapedit-menu.png"})
      Keep(reference.path(), name, std::string("starter-") + name);

    // The game: the launcher's screen size, no splash, its nation and date.
    const Picture start = Read(winqxzuv / "game-start.png"), setup = Read(winqxzuv / "game-setup.png"),
                  starterStart = Read(reference.path() / "game-start.png"),
                  starterSetup = Read(reference.path() / "game-setup.png");
    QCOMPARE(start.w, 1024);
    QCOMPARE(start.h, 768);
    QCOMPARE(starterStart.w, 800);
    QVERIFY2(PageDifference(start, starterStart, 0, 0, 640, 480) < 640 * 48, "the start menu, not the splash");
    QCOMPARE(PageDifference(setup, starterSetup, 440, 385, 120, 57), 0);  // EXIT and CONTINUE
    QVERIFY2(PageDifference(setup, starterSetup, 233, 311, 38, 23) > 300, "player 1's flag");
    QCOMPARE(PageDifference(setup, starterSetup, 363, 311, 38, 23), 0);  // player 2's, unchanged
    // The launcher's battle date is awaited by the script.

    // The map editor's menu with the launcher's nation (its date awaited).
    const Picture menu = Read(mapEditor / "mapedit-menu.png"),
                  starterMenu = Read(reference.path() / "mapedit-menu.png");
    QCOMPARE(menu.w, 1024);
    QCOMPARE(PageDifference(menu, starterMenu, 270, 330, 80, 18), 0);  // EXIT
    QVERIFY2(PageDifference(menu, starterMenu, 270, 80, 40, 25) > 300, "player 1's flag");
    QCOMPARE(PageDifference(menu, starterMenu, 325, 80, 40, 25), 0);

    // The scenario utility in this game folder; the data editor with the
    // nation names of its own settings file, as the launcher showed them.
    const std::string plotwickShown = Text(plotwick / "plotwick.txt");
    QVERIFY2(plotwickShown.find("[3] Launcher Check") != std::string::npos, plotwickShown.substr(0, 2000).c_str());
    const std::string tolvaneShown = Text(tolvane / "tolvane.txt");
    QVERIFY2(tolvaneShown.find("FolderLabel QLabel: " + root + "/game data/oobs") != std::string::npos,
             tolvaneShown.substr(0, 2000).c_str());
    QVERIFY2(tolvaneShown.find("obat44 - " + nationShown.toStdString()) != std::string::npos,
             qPrintable(nationShown));
  }
};

QTEST_MAIN(LauncherStartsPrograms)
#include "launcher_starts_programs_test.moc"
