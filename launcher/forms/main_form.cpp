/*
 * Builds the launcher's main window from tables and turns clicks and edits into calls of the
 * launcher's core on one shared record, settings_. The core hands back messages; Report shows them
 * and then redraws the captions and edit boxes from settings_, so the widgets follow the record.
 * The constructor builds the four pages first and runs FormCreate last, because loading and
 * reporting need the widgets and pickers to exist. Closing the window passes through FormClose,
 * which applies one last rule to the settings.
 */
#include "launcher/forms/main_form.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QSysInfo>
#include <QTabWidget>
#include <QVBoxLayout>

#include "launcher/forms/dialogs.h"
#include "launcher/forms/directory_warning.h"
#include "launcher/forms/form_parts.h"
#include "launcher/forms/oob_manager.h"
#include "launcher/forms/pickers.h"
#include "launcher/game_folder.h"
#include "launcher/nation_table.h"
#include "platform/jpeg_image.h"
#include "platform/screensize.h"

namespace {

constexpr int kClientWidth = 607;
constexpr int kClientHeight = 423;

// Buttons are flat over the tab pictures, with a light wash so that their
// captions read on any part of a picture.
constexpr const char* kFormStyle =
    "QPushButton { background: rgba(255, 255, 255, 150); border: 1px solid rgba(40, 48, 40, 160);"
    " border-radius: 3px; padding: 2px 6px; color: #1b2418; }"
    "QPushButton:hover { background: rgba(255, 255, 255, 215); }"
    "QPushButton:pressed { background: rgba(210, 220, 200, 230); }"
    "QPushButton:disabled { color: rgba(40, 48, 40, 120); background: rgba(255, 255, 255, 80); }"
    "QLabel { color: #1b2418; }";

struct SettingButtonRec {
  SettingId id;
  const char* name;
  const char* label;  // nullptr beside the button of the row before
  const char* hint;
};

constexpr SettingButtonRec kMainTabButtons[] = {
    {kShowIntro, "SpeedButtonVideoOnOff", "Show Introduction", "Show the introductory screen"},
    {kLaunchInFullScreen, "SpeedButtonLaunchMode", "Game Mode", "Choose Full Screen or Windowed Mode"},
    {kUseDXInWindows, "SpeedButtonUseGDI", nullptr, "Use DirectX or GDI Graphics when in Windowed Mode"},
    {kScreenWidth, "SpeedButtonScreenWidth", "Screen/Window Size", "Choose  the Display size"},
    {kQXVPlayer0, "SpeedButtonPlayerOne", "Default Battle Pairing", "Select Player One"},
    {kQXVPlayer1, "SpeedButtonPlayerTwo", nullptr, "Select Player Two"},
    {kQXVScenarioMonth, "SpeedButtonYrMonth", "Battle Date", "Select the Battle Date"},
};

struct MiscRowRec {
  SettingId id;
  bool edit;  // an edit box, else a button
  const char* name;
  const char* labelName;
  const char* label;
  const char* hint;  // "" for none
  const char* unit;  // "" for none
};

// Rows lie 31 pixels apart from y 18, so the ninth starts at 266 and ends at 290. A tenth would
// run from 297 to 321 and overlap the reset button at 312.
constexpr MiscRowRec kMiscTabRows[] = {
    {kScrollSensitivity, true, "EditScrollSensitivity", "LabelScrollSensitivity", "Map Scroll Sensitivity Zone",
     "Mouse Map Scroll Sensitivity in pixels from map edge (0=no mouse scrolling)", "Pixels"},
    {kScrollSpeed, true, "EditScrollSpeed", "LabelScrollSpeed", "Scroll Speed",
     "Scroll speed delay (0 is fastest scroll)", "Milliseconds"},
    {kQXVShowIDNos, false, "SpeedButtonQXVShowIDNos", "LabelQXVShowIDNos", "Show ID Numbers",
     "This Game Debug Setting shows unit and formation IDs (Useful for error reporting)", ""},
    {kQXVRangeCode, false, "SpeedButtonQXVRangeCode", "LabelQXVRangeCode", "Show most ranges in ", "Press to cycle ",
     ""},
    {kQXVShotgunpercent, true, "EditShotgun", "LabelShotgun", "Shotgun V-Hex%",
     "Chance the Game uses the Shotgun V-hex pattern (0=none)", ""},
    {kQXVInterfaceClick, false, "SpeedButtonInterfaceClick", "LabelInterfaceClick", "Interface Mouse Click",
     "When game sound is ON, Allow mouse click sound", ""},
    {kGraphdelay, true, "EditGraphdelay", "LabelGraphdelay", "Graphics Delay",
     "Minimum wait between screen frames (o is fastest) In Milliseconds. use larger numbers to slow fast CPUS",
     "Milliseconds"},
    {kUnitMoveDelay, true, "EditUnitMoveDelay", "LabelUnitMoveDelay", "Unit Move Delay",
     "How much to wait per hex a unit moves (Milliseconds) in multi-hex moves", "Milliseconds"},
    {kAIAdjustPercent, true, "EditAIAdvantage", "LabelAiAdvantage", "AI Advantage (% of points)", "", ""},
};

// The tab pictures, in the order they are loaded.
struct TabPictureRec {
  const char* image;
  // The page's index in the order the constructor adds the tabs, so 3 is Help.
  int tab;
  const char* file;
};
// FormCreate finds each label again by its image name, so the names must stay different from those
// of other widgets in the form.
constexpr TabPictureRec kTabPictures[] = {
    {"Image1", 0, "ZCPPic.jpg"},
    {"Image2", 3, "ZCPPic2.jpg"},
    {"Image3", 1, "ZCPPic1.jpg"},
    {"Image4", 2, "ZCPPic3.jpg"},
};

// Labels lie over the tab pictures, and buttons are flat on them.
QLabel* MakeTabLabel(QWidget* parent, const char* name, const QString& text, QRect geometry, bool bold = true) {
  QLabel* l = MakeLabel(parent, name, text, geometry, bold);
  l->setAttribute(Qt::WA_TranslucentBackground);
  return l;
}

QPushButton* MakeTabButton(QWidget* parent, const char* name, const QString& caption, const QString& hint,
                           QRect geometry) {
  QPushButton* b = MakeButton(parent, name, caption, hint, geometry);
  b->setFlat(true);
  return b;
}

// A picture that is missing or cannot be read leaves its tab plain.
void LoadTabPicture(QLabel* image, const char* file) {
  RgbImage picture;
  if (!LoadJpegFile(std::string("game data/pictures/interface/") + file, &picture)) return;
  // The image borrows the pixel buffer instead of copying it. Four bytes a pixel make the row
  // length, so a picture 600 wide has rows of 2400 bytes.
  QImage shown(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width, picture.height, picture.width * 4,
               QImage::Format_RGB32);
  // The copy owns its pixels, so what is shown does not depend on the local picture, which is gone
  // when this function returns.
  image->setPixmap(QPixmap::fromImage(shown.copy()));
}

}  // namespace

// CustomizeWindowHint drops the default title bar set, and the hints listed bring back all but the
// maximise button, which a form of fixed size has no use for.
TFormGCP::TFormGCP(const std::string& gameFolder, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
  setObjectName("FormGCP");
  setWindowTitle("WinQXZUV Game Options");
  setFixedSize(kClientWidth, kClientHeight);
  setStyleSheet(kFormStyle);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    // This is the width of the whole screen, not of the area left by task bars. It is set before
    // FormCreate, whose first core calls already receive settings_. Without a primary screen it
    // keeps its initial value.
    settings_.DisplayWidth = screen->geometry().width();
    // Centred on the available area, frame included, and shrunk to it on a
    // desktop smaller than the form.
    const QRect a = screen->availableGeometry();
    // The window has no real frame until it is shown, so the frame is estimated from the style's
    // title bar height.
    const WindowFrame frame = LikelyWindowFrame(style()->pixelMetric(QStyle::PM_TitleBarHeight));
    // QRect's right and bottom are the last pixels inside, while the area wants the edges just
    // past them: a screen from 0 with 1920 columns has right 1919, and 1920 is passed.
    const WindowPlace p = CentreWindowInArea(width(), height(), frame, {a.left(), a.top(), a.right() + 1, a.bottom() + 1});
    // The fixed size set above would hold the window at 607 by 423, so it has to be replaced
    // before a smaller place can take effect.
    setFixedSize(p.x1 - p.x0, p.y1 - p.y0);
    setGeometry(p.x0, p.y0, p.x1 - p.x0, p.y1 - p.y0);
  }
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName("PageControl1");
  PageControl1->setGeometry(0, 0, kClientWidth, kClientHeight);
  const char* const tabs[][2] = {{"TabSheetMain", "Main"},
                                 {"TabSheetDetail", "Misc"},
                                 {"TabSheetUtilities", "Utilities"},
                                 {"TabSheetHelp", "Help"}};
  // The order of this list gives the page indexes that kTabPictures and the four build calls below
  // rely on.
  for (const auto& [name, caption] : tabs) {
    auto* page = new QWidget;
    page->setObjectName(name);
    PageControl1->addTab(page, caption);
    // The picture goes in first, so that every control lies above it.
    for (const TabPictureRec& p : kTabPictures)
      if (p.tab == PageControl1->count() - 1) {
        auto* image = new QLabel(page);
        image->setObjectName(p.image);
        image->setAlignment(Qt::AlignCenter);
        // The picture covers the page and is cut to it, centred.
        image->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        // Only the picture goes into the layout. The other controls are children of the page at
        // fixed positions, which the layout leaves alone.
        auto* cover = new QVBoxLayout(page);
        cover->setContentsMargins(0, 0, 0, 0);
        cover->addWidget(image);
      }
  }
  BuildMainTab(PageControl1->widget(0));
  BuildMiscTab(PageControl1->widget(1));
  BuildUtilitiesTab(PageControl1->widget(2));
  BuildHelpTab(PageControl1->widget(3));
  // The folder is set before FormCreate, which begins to read files.
  SetLauncherGameFolder(gameFolder);
  FormCreate();
}

TFormGCP::~TFormGCP() = default;

// The start-up of the form, in its fixed order.
void TFormGCP::FormCreate() {
  // Replaces the caption given when the tab was built with the name of the running system.
  LabelVista->setText(QSysInfo::prettyProductName());
  NationPicker = new TFormNationPick(this);
  DatePicker = new TFormPickDate(this);
  // Years count from 1900, so 43 is listed as 1943. The list must be filled before LoadSettings
  // picks an entry in it, because an empty combo box has no entry to select.
  for (int year = kFirstYear; year <= kLastYear; ++year)
    DatePicker->ComboBoxYear->addItem(QString::number(1900 + year));
  for (const TabPictureRec& p : kTabPictures) LoadTabPicture(findChild<QLabel*>(p.image), p.file);
  // The nation names are read before Report puts the nation captions on the player buttons.
  LoadNationNames(kEditorSettingsPath);
  // The messages of both steps are collected and shown together by Report below, once all the
  // dialogs exist. As this still runs inside the constructor, their boxes come up before the main
  // window is visible.
  LauncherMessages messages = WriteWindowsKeys(settings_);
  AddMessages(messages, LoadSettings());
  FormOOBManager = new TFormOOBManager(this);
  FormVistaDirectoryWarning = new TFormVistaDirectoryWarning(this);
  Report(messages);
  PageControl1->setCurrentIndex(0);
}

void TFormGCP::BuildMainTab(QWidget* page) {
  int y = 28;
  int x = 250;
  for (const SettingButtonRec& b : kMainTabButtons) {
    const bool beside = b.label == nullptr;
    if (!beside) {
      x = 250;
      y += 40;
      MakeTabLabel(page, "", b.label, {60, y, 185, 26});
    }
    // The widths keep paired buttons on one line: the 150 wide mode button at 250 is followed at
    // 410 by the 90 wide one, which ends at 500.
    const int width = b.id == kUseDXInWindows ? 90 : b.id == kQXVPlayer0 || b.id == kQXVPlayer1 ? 130 : 150;
    QPushButton* button = MakeTabButton(page, b.name, "", b.hint, {x, y, width, 26});
    connect(button, &QPushButton::clicked, this, [this, id = b.id] {
      switch (id) {
        case kScreenWidth:
          SpeedButtonScreenWidthClick();
          break;
        case kQXVPlayer0:
        case kQXVPlayer1:
          SpeedButtonPlayerClick(id);
          break;
        case kQXVScenarioMonth:
          SpeedButtonYrMonthClick();
          break;
        default:
          SpeedButtonToggleClick(id);
      }
    });
    // The button was made without a caption; being in this map is what lets ShowSettings fill it
    // in.
    SettingButtons[b.id] = button;
    x += width + 10;
    // The first player's button ends at 380, so x is 390 here. The V takes 388 to 402, and the
    // second player's button starts at 404 and ends at 534.
    if (b.id == kQXVPlayer0) {
      MakeTabLabel(page, "LabelV", "V", {x - 2, y, 14, 26});
      x += 14;
    }
  }
  // The play button gets a handler of its own, since a successful start also closes the launcher.
  QPushButton* play = AddStartButton(page, kStartPlay, {150, 290, 140, 36});
  connect(play, &QPushButton::clicked, this, [this] { ActionPlayAGameExecute(); });
  SpeedButtonExit = MakeTabButton(page, "SpeedButtonExit", "Exit", "", {310, 290, 140, 36});
  connect(SpeedButtonExit, &QPushButton::clicked, this, [this] { ActionExitExecute(); });
  LabelVista = MakeTabLabel(page, "LabelVista", "Windows XP or earlier", {12, 365, 580, 20}, false);
}

void TFormGCP::BuildMiscTab(QWidget* page) {
  int y = 18;
  for (const MiscRowRec& r : kMiscTabRows) {
    MakeTabLabel(page, r.labelName, r.label, {40, y, 225, 24});
    if (r.edit) {
      auto* edit = new QLineEdit(page);
      edit->setObjectName(r.name);
      edit->setToolTip(r.hint);
      edit->setGeometry(275, y, 80, 24);
      // textChanged fires at every keystroke, not at the end of the entry, so a half-typed number
      // is already applied to the settings.
      connect(edit, &QLineEdit::textChanged, this, [this, id = r.id] { EditBoxChange(id); });
      EditBoxes[r.id] = edit;
    } else {
      QPushButton* button = MakeTabButton(page, r.name, "", r.hint, {275, y, 80, 24});
      connect(button, &QPushButton::clicked, this, [this, id = r.id] {
        // The range code steps through its values by CycleRangeCode; the other buttons of this tab
        // go through ToggleSetting.
        if (id == kQXVRangeCode)
          SpeedButtonQXVRangeCodeClick();
        else
          SpeedButtonToggleClick(id);
      });
      SettingButtons[r.id] = button;
    }
    if (*r.unit) MakeTabLabel(page, "", r.unit, {365, y, 120, 24}, false);
    y += 31;
  }
  SpeedButtonReset = MakeTabButton(page, "SpeedButtonReset", "Reset Default Settings", "Rset to the default Settings",
                                   {200, 312, 200, 32});
  connect(SpeedButtonReset, &QPushButton::clicked, this, [this] { ActionSetDefaultsExecute(); });
}

// The button comes back without a click handler, which the caller must connect. A start marked
// NotInstalled still gets its button, but disabled and with the hint that says so.
QPushButton* TFormGCP::AddStartButton(QWidget* page, StartId id, QRect geometry) {
  const ProgramStartRec& start = kProgramStarts[id];
  const bool installed = start.kind != StartKind::NotInstalled;
  QPushButton* button =
      MakeTabButton(page, start.button, start.caption, installed ? start.hint : kNotInstalledHint, geometry);
  button->setEnabled(installed);
  StartButtons[id] = button;
  return button;
}

void TFormGCP::BuildUtilitiesTab(QWidget* page) {
  for (const auto& [id, geometry] : {std::pair{kStartPbemFolder, QRect(30, 24, 200, 32)},
                                     std::pair{kStartTournamentFolder, QRect(370, 24, 200, 32)}}) {
    QPushButton* b = AddStartButton(page, id, geometry);
    // The id is copied into the handler, because the list that the loop variable refers to is gone
    // long before a click.
    connect(b, &QPushButton::clicked, this, [this, id = id] { ActionStartExecute(id); });
  }
  SpeedButton7 = MakeTabButton(page, "SpeedButton7", "Manage OOB Sets",
                               "Use to load custom OOBS or to restore the defaults", {180, 86, 240, 32});
  connect(SpeedButton7, &QPushButton::clicked, this, [this] { ActionManageCustomOOBSetsExecute(); });
  int y = 128;
  // Five buttons 42 pixels apart from y 128 put the last one at 296 to 328.
  for (StartId id : {kStartTolvane, kStartCostCalculator, kStartMapEditor, kStartPlotwick, kStartMarchwick}) {
    QPushButton* b = AddStartButton(page, id, {180, y, 240, 32});
    connect(b, &QPushButton::clicked, this, [this, id] { ActionStartExecute(id); });
    y += 42;
  }
}

void TFormGCP::BuildHelpTab(QWidget* page) {
  MakeTabLabel(page, "LabelVersion", "Version : 13th March 2013", {420, 8, 175, 18}, false)
      ->setAlignment(Qt::AlignRight);
  MakeTabLabel(page, "LabelDocumentation", "Game Documentation:", {60, 46, 300, 24});
  MakeTabLabel(page, "LabelLinks", "Links to Web Sites:", {60, 190, 300, 24});
  const std::pair<StartId, QRect> buttons[] = {
      {kStartGameGuide, {60, 76, 260, 32}},
      {kStartTolvaneHelp, {60, 118, 260, 32}},
      {kStartBrackleHome, {60, 220, 260, 32}},
      {kStartDiscussionGroup, {60, 262, 260, 32}},
  };
  for (const auto& [id, geometry] : buttons) {
    QPushButton* b = AddStartButton(page, id, geometry);
    connect(b, &QPushButton::clicked, this, [this, id = id] { ActionStartExecute(id); });
  }
}

// A handler that changes settings_ ends here, even with no messages, because this is what brings
// the captions up to date. The boxes come first, so the old captions stay visible behind an open
// message.
void TFormGCP::Report(const LauncherMessages& messages) {
  ShowMessages(this, messages);
  ShowSettings();
}

// The two players and the battle date are left out of the loop and drawn by their own methods. A
// player's caption is a nation name in single bytes, which NameText decodes, while the loop's
// captions are read as UTF-8.
void TFormGCP::ShowSettings() {
  for (const auto& [id, button] : SettingButtons)
    if (id != kQXVPlayer0 && id != kQXVPlayer1 && id != kQXVScenarioMonth)
      button->setText(QString::fromStdString(SettingCaption(settings_, id)));
  ShowPlayerNation(kQXVPlayer0);
  ShowPlayerNation(kQXVPlayer1);
  ShowBattleDate();
  // The value put back into a box is in range, so applying it once more
  // would write the same again: the boxes are set without their change
  // handlers.
  for (const auto& [id, edit] : EditBoxes) {
    const QString text = QString::number(settings_.Value[id]);
    // An unchanged box is left alone because setText would move the cursor to the end while the
    // user types. With 7 stored, a box reading 7 is skipped and one reading 07 is rewritten as 7.
    if (edit->text() == text) continue;
    QSignalBlocker quiet(edit);
    edit->setText(text);
  }
}

LauncherMessages TFormGCP::LoadSettings() {
  // The leading colons pick the core's function, which the member of the same name hides.
  LauncherMessages messages = ::LoadSettings(settings_);
  SetDatePickerEntries();
  return messages;
}

// ShowSettings does not touch the date picker, so this has to be called whenever the stored date
// is replaced as a whole, after a load or a reset.
void TFormGCP::SetDatePickerEntries() {
  DatePicker->ComboBoxMonth->setCurrentIndex(MonthEntry(settings_));
  DatePicker->ComboBoxYear->setCurrentIndex(YearEntry(settings_));
}

void TFormGCP::ShowPlayerNation(SettingId player) {
  SettingButtons[player]->setText(NameText(PlayerNationCaption(settings_.Value[player])));
}

void TFormGCP::ShowBattleDate() {
  SettingButtons[kQXVScenarioMonth]->setText(QString::fromStdString(SettingCaption(settings_, kQXVScenarioMonth)));
}

void TFormGCP::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FormShow();
}

// Qt also sends a show event when a minimised window is restored, so this can run many times. The
// nation list is filled again each time.
void TFormGCP::FormShow() {
  NationPicker->FillNationList();
  // The warning comes once, when the window is first shown.
  if (warned_) return;
  // Set before exec, whose nested event loop could deliver another show event and open the warning
  // twice.
  warned_ = true;
  if (!GameFolderWritable()) FormVistaDirectoryWarning->exec();
}

// The close is never refused. Messages from FormClose are shown before the window goes, as Report
// waits for their boxes.
void TFormGCP::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

void TFormGCP::FormClose() { EnforceFullScreen640(); }

void TFormGCP::EnforceFullScreen640() { Report(::EnforceFullScreen640(settings_)); }

void TFormGCP::SpeedButtonToggleClick(SettingId id) { Report(ToggleSetting(settings_, id)); }

void TFormGCP::SpeedButtonQXVRangeCodeClick() { Report(CycleRangeCode(settings_)); }

// Report writes the value now stored back into the box, so text that differs from it is replaced
// at once.
void TFormGCP::EditBoxChange(SettingId id) {
  Report(ApplyEditText(settings_, id, EditBoxes[id]->text().toStdString()));
}

void TFormGCP::SpeedButtonScreenWidthClick() {
  TFormChooseResolution picker(this);
  picker.PresetResolution(settings_.Value[kScreenWidth]);
  picker.exec();
  // The width is taken from ChosenWidth whichever way the dialog was closed, unlike the nation and
  // date pickers, which act only on Accepted.
  Report(ChooseScreenWidth(settings_, picker.ChosenWidth()));
}

// Both players share one picker; the id alone tells whose nation is set.
void TFormGCP::SpeedButtonPlayerClick(SettingId player) {
  if (NationPicker->exec() == QDialog::Accepted)
    Report(ChoosePlayerNation(settings_, player, NationPicker->ChosenNation()));
}

void TFormGCP::SpeedButtonYrMonthClick() {
  if (DatePicker->exec() == QDialog::Accepted) SaveBattleDate();
}

// The core gets list positions, not a month and a year: year entry 0 stands for kFirstYear.
void TFormGCP::SaveBattleDate() {
  Report(
      ::SaveBattleDate(settings_, DatePicker->ComboBoxMonth->currentIndex(), DatePicker->ComboBoxYear->currentIndex()));
}

void TFormGCP::ActionSetDefaultsExecute() {
  if (ShowMessageBox(this, QMessageBox::Question, kResetCaption, kResetQuestion,
                     QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
    return;
  LauncherMessages messages = ResetSettings(settings_);
  // The picker is set before Report, so it already holds the reset date while messages are open.
  SetDatePickerEntries();
  Report(messages);
}

void TFormGCP::ActionExitExecute() {
  // close leads to FormClose, which applies the same rule once more.
  EnforceFullScreen640();
  close();
}

void TFormGCP::ActionPlayAGameExecute() {
  LauncherMessages messages;
  // On success the window closes and any messages collected are dropped; they are shown only when
  // the start fails.
  if (StartTarget(kStartPlay, messages)) {
    close();
    return;
  }
  // A game that could not be started leaves the launcher open to say so.
  Report(messages);
}

void TFormGCP::ActionStartExecute(StartId id) {
  LauncherMessages messages;
  // The result is not needed here: the launcher stays open either way, and a failure is told by
  // the messages.
  StartTarget(id, messages);
  Report(messages);
}

void TFormGCP::ActionManageCustomOOBSetsExecute() { FormOOBManager->exec(); }
