/*
 * Builds the editor's main window and carries the user's commands between the page widgets and the
 * record tables. ActivePage names the page being worked on, and CurrentRecordOf gives the number
 * of its current record. Showing a record writes it to the page, after which NoteFilled reads the
 * page back as a snapshot. Opening, stepping, finding, saving and closing first call
 * SettlePageEdit, which holds the page against that snapshot and commits, stores or discards what
 * was typed. When it returns false, the caller must stop before it changes a number, a table or a
 * field.
 */
#include "dataeditor/forms/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMenuBar>
#include <QMouseEvent>
#include <QShortcut>
#include <QStatusBar>
#include <QVBoxLayout>

#include "dataeditor/editor_state.h"
#include "dataeditor/forms/editor_app.h"
#include "dataeditor/forms/form_search.h"
#include "dataeditor/forms/form_support.h"
#include "dataeditor/forms/formation_page_form.h"
#include "dataeditor/forms/paster_dialog.h"
#include "dataeditor/forms/pick_form.h"
#include "dataeditor/forms/small_forms.h"
#include "dataeditor/forms/unit_page_form.h"
#include "dataeditor/forms/weapon_page_form.h"
#include "dataeditor/paste_dialog.h"
#include "dataeditor/pick_list.h"
#include "dataeditor/record_commands.h"
#include "dataeditor/small_dialogs.h"
#include "platform/gamepath.h"

namespace {

// The button belongs to its parent through Qt's object tree, so callers keep the pointer but must
// not delete it. The same holds for FileButton.
QToolButton* RecordButton(QWidget* parent, const char* name, const char* text, const char* hint) {
  auto* b = new QToolButton(parent);
  b->setObjectName(name);
  b->setText(text);
  b->setToolTip(hint);
  b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  b->setMinimumWidth(64);
  return b;
}

QPushButton* FileButton(QWidget* parent, const char* name, const char* text) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  return b;
}

}  // namespace

// The order matters: the pages, buttons and menu actions must exist before SetButtons,
// SetFileCommands and EnableFind reach through their pointers, and the tab and list signals are
// connected last.
TSDIAppForm::TSDIAppForm(const std::string& currentFolder, const std::string& programFolder) {
  setObjectName("TSDIAppForm");
  Viewer = new QTabWidget(this);
  Viewer->setObjectName("Viewer");
  LoadSavePage = BuildLoadSavePage();
  Units = new UnitPageForm(this);
  Weapons = new WeaponPageForm(this);
  Formations = new FormationPageForm(this);
  Info = new InfoPageForm(this);
  Viewer->addTab(LoadSavePage, "Load/Save");
  Viewer->addTab(Units, "Units");
  Viewer->addTab(Weapons, "Weapons");
  Viewer->addTab(Formations, "Formations");
  Viewer->addTab(Info, "Info");
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->addWidget(BuildRecordButtons());
  layout->addWidget(Viewer, 1);
  setCentralWidget(central);
  BuildMenus();
  BuildKeys();
  statusBar();

  // FormCreate.
  TransparentColour = 240;
  // The find controls stay off until ViewerChange first reaches a record page, which turns them
  // on.
  EnableFind(false);
  Findform->setEnabled(false);
  HintDelayMs = 3000;
  ApplyHintSettings();
  setWindowTitle("Tolvane for winZUV : Initialising");
  InitPasteBuffers();
  Viewer->setCurrentWidget(LoadSavePage);
  setWindowTitle("Tolvane for winZUV : No File Loaded");
  ActivePage = kLoadSavePage;
  SetButtons(false);
  SetFileCommands(false);
  SetRecordTabsVisible(false);
  OobLoaded = false;
  CurrentWeapon = CurrentUnit = EditorCurrentFormation = 1;
  resize(1180, 800);
  // The opening size is also the smallest one: the window can grow from 1180 x 800 but not shrink
  // below it.
  setMinimumSize(size());
  CentreOnScreen(this);
  // The label and the file list are filled only after the folders are set and the ini file is
  // read, so they show OobFolder as those calls leave it.
  SetEditorFolders(EditorGameFolder(currentFolder), programFolder);
  readinifile();
  setWindowTitle("Tolvane for winZUV : No File Loaded ");
  FolderLabel->setText(FromLatin1(OobFolder));
  SetList();

  // Connected only now, so the addTab, setCurrentWidget and SetList calls above run no handler
  // while the window is half built. That is why ActivePage was set by hand.
  connect(Viewer, &QTabWidget::currentChanged, this, &TSDIAppForm::ViewerChange);
  for (uint8_t page : {kWeaponsPage, kUnitsPage, kFormationsPage}) {
    QListWidget* list = ListOf(page);
    // currentRowChanged also fires when code moves the row, not just on a click; listFilling_
    // tells ListBoxClick the two apart. The page number is captured by value because the loop
    // variable is gone when the signal comes.
    connect(list, &QListWidget::currentRowChanged, this, [this, page](int row) { ListBoxClick(page, row); });
  }
}

TSDIAppForm::~TSDIAppForm() = default;

QWidget* TSDIAppForm::BuildLoadSavePage() {
  auto* page = new QWidget(this);
  page->setObjectName("LoadSavePage");
  KobListBox = new QListWidget(page);
  KobListBox->setObjectName("KobListBox");
  // Top-to-bottom flow with wrapping lays the file names out in columns 240 pixels wide, and
  // Adjust lays them out again when the window is resized.
  KobListBox->setFlow(QListView::TopToBottom);
  KobListBox->setWrapping(true);
  KobListBox->setResizeMode(QListView::Adjust);
  KobListBox->setUniformItemSizes(true);
  KobListBox->setGridSize(QSize(240, KobListBox->fontMetrics().height() + 4));
  connect(KobListBox, &QListWidget::itemDoubleClicked, this, &TSDIAppForm::KobListBoxDblClick);
  OpenBtn = FileButton(page, "OpenBtn", "Open");
  OpenBtn->setDefault(true);
  SaveBtn = FileButton(page, "SaveBtn", "Save");
  SaveAsBtn = FileButton(page, "SaveAsBtn", "Save As..");
  ExportBtn = FileButton(page, "ExportBtn", "Dump CSV");
  FolderBtn = FileButton(page, "FolderBtn", "Folder...");
  FolderBtn->setToolTip("Choose the folder of the order of battle files");
  HelpBtn = FileButton(page, "Button1", "Help");
  ExitButton = FileButton(page, "ExitButton", "Exit");
  connect(OpenBtn, &QPushButton::clicked, this, &TSDIAppForm::OpenBtnClick);
  connect(SaveBtn, &QPushButton::clicked, this, &TSDIAppForm::SaveBtnClick);
  connect(SaveAsBtn, &QPushButton::clicked, this, &TSDIAppForm::SaveAsBtnClick);
  connect(ExportBtn, &QPushButton::clicked, this, &TSDIAppForm::ExportBtnClick);
  connect(FolderBtn, &QPushButton::clicked, this, &TSDIAppForm::DirectoryListBox1Change);
  connect(HelpBtn, &QPushButton::clicked, this, &TSDIAppForm::Button1Click);
  connect(ExitButton, &QPushButton::clicked, this, &TSDIAppForm::ExitButtonClick);
  FolderLabel = new QLabel(page);
  FolderLabel->setObjectName("FolderLabel");
  FolderLabel->setWordWrap(true);
  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {OpenBtn, SaveBtn, SaveAsBtn, ExportBtn, FolderBtn, HelpBtn, ExitButton}) buttons->addWidget(b);
  buttons->addStretch();
  // Despite its name this column stands on the left: it is added to the row before the buttons.
  auto* right = new QVBoxLayout;
  right->addWidget(new QLabel("Order of battle files in:", page));
  right->addWidget(FolderLabel);
  right->addWidget(KobListBox, 1);
  auto* row = new QHBoxLayout(page);
  row->addLayout(right, 1);
  row->addLayout(buttons);
  return page;
}

// One bar above the tabs serves all record pages, so its handlers choose the page by ActivePage
// and not by the button pressed.
QWidget* TSDIAppForm::BuildRecordButtons() {
  auto* bar = new QWidget(this);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  Back1Btn = RecordButton(bar, "Back1Btn", "<< Back", "Previous record (right button: 10 back)");
  Fwd1Btn = RecordButton(bar, "Fwd1Btn", "Fwd >>", "Next record (right button: 10 on)");
  EraseButton = RecordButton(bar, "EraseButton", "Erase", "Clear this form");
  CopyButton = RecordButton(bar, "CopyButton", "Copy", "Copy to Paste Buffer");
  PasteButton = RecordButton(bar, "PasteButton", "Paste", "Paste from Buffer");
  RestoreButton = RecordButton(bar, "RestoreButton", "Restore", "Restore to last Commit action [F9]");
  CommitButton = RecordButton(bar, "CommitButton", "Commit", "Commit your changes [F12]");
  SpeedButton_Move = RecordButton(bar, "SpeedButton_Move", "Move", "Move this item to another slot number");
  EditFind = new QComboBox(bar);
  EditFind->setObjectName("EditFind");
  EditFind->setEditable(true);
  // NoInsert keeps the box from adding typed text by itself; its lines come from FindHistory,
  // refilled in SpeedButtonFindClick.
  EditFind->setInsertPolicy(QComboBox::NoInsert);
  EditFind->setMaxVisibleItems(24);
  EditFind->setMinimumWidth(180);
  EditFind->lineEdit()->setValidator(new Latin1Validator(EditFind));
  EditFind->lineEdit()->installEventFilter(this);
  SpeedButtonFind = RecordButton(bar, "SpeedButtonFind", "Find", "Find the next name containing the text [F3, F11]");
  // A single ampersand would mark a shortcut letter, so two are written to show one.
  SpeedButtonSandR = RecordButton(bar, "SpeedButtonSandR", "S && R", "Search and replace names");
  for (QToolButton* b : {Back1Btn, Fwd1Btn, EraseButton, CopyButton, PasteButton, RestoreButton, CommitButton,
                         SpeedButton_Move})
    row->addWidget(b);
  row->addSpacing(24);
  row->addWidget(EditFind);
  row->addWidget(SpeedButtonFind);
  row->addWidget(SpeedButtonSandR);
  row->addStretch();
  // clicked answers the left button only. The filter lets eventFilter see the right button's press
  // for the step of ten.
  Back1Btn->installEventFilter(this);
  Fwd1Btn->installEventFilter(this);
  connect(Back1Btn, &QToolButton::clicked, this, &TSDIAppForm::Back1BtnClick);
  connect(Fwd1Btn, &QToolButton::clicked, this, &TSDIAppForm::Fwd1BtnClick);
  connect(EraseButton, &QToolButton::clicked, this, &TSDIAppForm::EraseButtonClick);
  connect(CopyButton, &QToolButton::clicked, this, &TSDIAppForm::CopyButtonClick);
  connect(PasteButton, &QToolButton::clicked, this, &TSDIAppForm::PasteButtonClick);
  connect(RestoreButton, &QToolButton::clicked, this, &TSDIAppForm::RestoreButtonClick);
  connect(CommitButton, &QToolButton::clicked, this, &TSDIAppForm::CommitButtonClick);
  connect(SpeedButton_Move, &QToolButton::clicked, this, &TSDIAppForm::SpeedButton_MoveClick);
  connect(SpeedButtonFind, &QToolButton::clicked, this, &TSDIAppForm::SpeedButtonFindClick);
  connect(SpeedButtonSandR, &QToolButton::clicked, this, &TSDIAppForm::SpeedButtonSandRClick);
  return bar;
}

void TSDIAppForm::BuildMenus() {
  QMenu* file = menuBar()->addMenu("&File");
  // Adds one menu line, joins it to a slot and returns the action for the caller to keep. Without
  // keys the sequence is empty and the line has no shortcut. A shortcut set here belongs to its
  // action, so Ctrl+S is dead while SetFileCommands holds SaveAs1 disabled.
  auto item = [this](QMenu* menu, const char* text, void (TSDIAppForm::*slot)(), const QKeySequence& keys = {}) {
    QAction* a = menu->addAction(text);
    a->setShortcut(keys);
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  SaveAs1 = item(file, "&Save Current File", &TSDIAppForm::SaveAs1Click, QKeySequence("Ctrl+S"));
  WriteCsvFiles1 = item(file, "Write CSV Files", &TSDIAppForm::ExportBtnClick);
  Reclassify1 = item(file, "Reclassify", &TSDIAppForm::Reclassify1Click);
  Renationalise1 = item(file, "Renationalise (Renumber units, formations to another nation's ID)",
                        &TSDIAppForm::Renationalise1Click);
  ResetAllIcons1 = item(file, "Reset All Icons", &TSDIAppForm::ResetAllIcons1Click);
  SaveFileAs1 = item(file, "Save File As..", &TSDIAppForm::SaveAsBtnClick);
  ChangeTransparentColour1 = item(file, "Change Transparent Colour", &TSDIAppForm::ChangeTransparentColour1Click);
  Findform = item(file, "Database Check Utilities", &TSDIAppForm::FindformClick);
  DeleteAllMarked1 = item(file, "Delete All Marked", &TSDIAppForm::DeleteAllMarked1Click);
  DumpIconBitmapsF51 = item(file, "Dump Icon Bitmaps [F5]", &TSDIAppForm::DumpIconBitmapsF51Click, QKeySequence(Qt::Key_F5));
  file->addSeparator();
  ExitItem = item(file, "E&xit", &TSDIAppForm::ExitButtonClick, QKeySequence("Alt+X"));
  QMenu* help = menuBar()->addMenu("&Help");
  HelpItem = item(help, "Help", &TSDIAppForm::Button1Click, QKeySequence(Qt::Key_F1));
  About1 = item(help, "&About...", &TSDIAppForm::About1Click);
}

void TSDIAppForm::BuildKeys() {
  // FormKeyDown: the window sees these keys before its controls.
  auto key = [this](Qt::Key k, auto action) {
    // These shortcuts hang on the window and not on a button or action, so disabling a button does
    // not stop its key. The handlers must cope: on the Load/Save page F12 ends in "Unknown Page!"
    // and F9 in "Wrong Page".
    auto* s = new QShortcut(QKeySequence(k), this);
    s->setContext(Qt::WindowShortcut);
    connect(s, &QShortcut::activated, this, action);
  };
  key(Qt::Key_F12, [this] { CommitButtonClick(); });
  key(Qt::Key_F9, [this] { RestoreButtonClick(); });
  for (Qt::Key k : {Qt::Key_F11, Qt::Key_F3})
    key(k, [this] {
      // The find handler does not test whether finding is enabled, so the key does it here.
      if (EditFind->isEnabled()) SpeedButtonFindClick();
    });
}

void TSDIAppForm::SetButtons(bool on) {
  for (QToolButton* b : {Back1Btn, Fwd1Btn, EraseButton, CopyButton, PasteButton, RestoreButton, CommitButton,
                         SpeedButton_Move})
    b->setEnabled(on);
}

// Findform is left out because KobListBoxDblClick sets it by whether the search form is open.
void TSDIAppForm::SetFileCommands(bool on) {
  for (QAction* a : {SaveAs1, WriteCsvFiles1, Reclassify1, Renationalise1, SaveFileAs1, ChangeTransparentColour1})
    a->setEnabled(on);
  for (QPushButton* b : {SaveBtn, SaveAsBtn, ExportBtn}) b->setEnabled(on);
}

void TSDIAppForm::SetRecordTabsVisible(bool visible) {
  // The list type is spelled out because the four pages are pointers to different classes, from
  // which the compiler could not deduce one element type. Hiding a tab does not remove it, so
  // indexOf still finds the page when it is to be shown again.
  for (QWidget* page : std::initializer_list<QWidget*>{Units, Weapons, Formations, Info})
    Viewer->setTabVisible(Viewer->indexOf(page), visible);
}

void TSDIAppForm::EnableFind(bool on) {
  EditFind->setEnabled(on);
  SpeedButtonFind->setEnabled(on);
  SpeedButtonSandR->setEnabled(on);
}

void TSDIAppForm::Status(const std::string& text) { statusBar()->showMessage(FromLatin1(text)); }

void TSDIAppForm::SetList() {
  KobListBox->clear();
  // ObatListLines sets this to the row to select. If it stays at -1, no row is chosen here.
  int selected = -1;
  for (const std::string& line : ObatListLines(&selected)) KobListBox->addItem(FromLatin1(line));
  if (selected >= 0) KobListBox->setCurrentRow(selected);
}

void TSDIAppForm::OpenBtnClick() { KobListBoxDblClick(); }

// Serves both the double click and the Open button, so it works from the current row and not from
// the item clicked. If the open fails, its messages are shown and the caption, commands and tabs
// stay as they were.
void TSDIAppForm::KobListBoxDblClick() {
  const int index = KobListBox->currentRow();
  if (index < 0) return;
  // Settled before the tables are compared, so an edit committed at this point counts among the
  // unsaved changes asked about next.
  if (!SettlePageEdit()) return;
  // Opening a file replaces the tables: changes not saved are not let go
  // without a word.
  if (TablesChangedSinceSaved() &&
      ShowMessage(this,
                  {MessageKind::Question, "Open File",
                   "The changes to " + ObatFileName(CurrentOob) + " are not saved.\r\n\r\nOpen another file all the same?"},
                  MessageButtons::YesNo) != kResultYes)
    return;
  const OpenOutcome out = OpenObatLine(index, ToLatin1(KobListBox->item(index)->text()));
  ShowMessages(this, out.messages);
  if (!out.opened) return;
  setWindowTitle(FromLatin1(out.caption));
  Status(out.status);
  SetFileCommands(true);
  Findform->setEnabled(!FormSearch() || !FormSearch()->isVisible());
  SetRecordTabsVisible(true);
  // setCurrentWidget signals only when the tab really changes. With Units already in view nothing
  // would refill the page from the new file, so the handler is called directly.
  if (Viewer->currentWidget() == Units) ViewerChange();
  else Viewer->setCurrentWidget(Units);
}

void TSDIAppForm::DirectoryListBox1Change() {
  const QString folder = Hooks().existingFolder(this, "Order of battle folder", FromLatin1(OobFolder));
  // An empty name means no folder was chosen, and everything stays as it was. Otherwise only the
  // folder and the list change; the loaded tables are not touched here.
  if (folder.isEmpty()) return;
  OobFolder = ToLatin1(folder);
  AllowChosenFolder(OobFolder);
  FolderLabel->setText(folder);
  SetList();
  Status("Searching in " + OobFolder);
}

// An unknown page number gives the Load/Save page, so callers get a widget in every case.
QWidget* TSDIAppForm::PageWidgetOf(uint8_t page) const {
  switch (page) {
    case kWeaponsPage: return Weapons;
    case kUnitsPage: return Units;
    case kFormationsPage: return Formations;
    case kInfoPage: return Info;
    default: return LoadSavePage;
  }
}

// When this runs the tab has already changed, but ActivePage still names the page left. Going from
// Weapons to Units, the current widget is Units while ActivePage is kWeaponsPage, so
// SettlePageEdit deals with the weapon. ActivePage may move on only after that.
void TSDIAppForm::ViewerChange() {
  if (switchingBack_) return;
  QWidget* page = Viewer->currentWidget();
  // The page left keeps no edit it would lose when it is filled again.
  if (page != PageWidgetOf(ActivePage) && !SettlePageEdit()) {
    // setCurrentWidget calls this handler again before it returns. Without the flag that inner
    // call would refill the page from the tables and wipe out the very edit the user chose to
    // keep.
    switchingBack_ = true;
    Viewer->setCurrentWidget(PageWidgetOf(ActivePage));
    switchingBack_ = false;
    return;
  }
  if (page == Info) {
    ActivePage = kInfoPage;
    Info->TolCommentEdit->setText(FromLatin1(ShowInfo()));
    NoteFilled(kInfoPage);
    return;
  }
  if (page == LoadSavePage) {
    ActivePage = kLoadSavePage;
    SetButtons(false);
    return;
  }
  ActivePage = page == Units ? kUnitsPage : page == Weapons ? kWeaponsPage : kFormationsPage;
  if (OobLoaded) {
    // Each record page has its own current number, so coming back to a tab shows the record it was
    // left on.
    const int n = *CurrentRecordOf(ActivePage);
    if (ActivePage == kUnitsPage) UnitlistboxInit(n);
    else if (ActivePage == kWeaponsPage) wpnlistboxInit(n);
    else FormationlistboxInit(n);
    SetButtons(true);
    ListOf(ActivePage)->setFocus();
  }
  ShowActivePage();
  EnableFind(true);
}

// Gives null for the Load/Save and Info pages, which have no record list. SelectListLine and
// ListBoxUpdate allow for that; RecordListInit does not and must be given a record page.
QListWidget* TSDIAppForm::ListOf(uint8_t page) const {
  if (page == kWeaponsPage) return Weapons->wpnlistbox;
  if (page == kUnitsPage) return Units->UnitListBox;
  if (page == kFormationsPage) return Formations->FormationListBox;
  return nullptr;
}

// Record numbers start at 1 and rows at 0, so record 5 is row 4. The flag keeps ListBoxClick from
// taking this move for the user's and settling or refilling the page in the middle of a command.
void TSDIAppForm::SelectListLine(uint8_t page, int n) {
  QListWidget* list = ListOf(page);
  if (!list) return;
  listFilling_ = true;
  list->setCurrentRow(n - 1);
  listFilling_ = false;
}

// Rebuilds the list only; the page's fields are left alone, so callers that changed the records
// also call ShowActivePage.
void TSDIAppForm::RecordListInit(uint8_t page, int n) {
  QListWidget* list = ListOf(page);
  listFilling_ = true;
  list->clear();
  for (const std::string& line : RecordListLines(page)) list->addItem(FromLatin1(line));
  // Cleared before SelectListLine, which sets and clears the same flag itself. The flag does not
  // nest: calling SelectListLine inside the guarded stretch would end the guard early.
  listFilling_ = false;
  SelectListLine(page, n);
  list->setFocus();
}

void TSDIAppForm::wpnlistboxInit(int n) { RecordListInit(kWeaponsPage, n); }
void TSDIAppForm::UnitlistboxInit(int n) { RecordListInit(kUnitsPage, n); }
void TSDIAppForm::FormationlistboxInit(int n) { RecordListInit(kFormationsPage, n); }

// Changes one line in place, which keeps the selection and the scroll position that a full
// RecordListInit would reset. A number outside 1 to the line count is ignored.
void TSDIAppForm::ListBoxUpdate(int n, uint8_t page) {
  QListWidget* list = ListOf(page);
  if (list && n >= 1 && n <= list->count()) list->item(n - 1)->setText(FromLatin1(RecordListLine(page, n)));
}

void TSDIAppForm::ListBoxClick(uint8_t page, int row) {
  // Row -1 means the list has no current line, so there is no record to go to.
  if (listFilling_ || row < 0) return;
  // The list has already moved, but the current number must wait: SettlePageEdit labels the edit
  // and updates its list line by that number. With record 3 on the page, a click on row 6 settles
  // record 3 and then makes 7 current. On a cancel the list goes back to row 2.
  if (page == ActivePage && row + 1 != *CurrentRecordOf(page) && !SettlePageEdit()) {
    SelectListLine(page, *CurrentRecordOf(page));
    return;
  }
  *CurrentRecordOf(page) = static_cast<uint16_t>(row + 1);
  if (page == ActivePage) ShowActivePage();
}

// Overwrites the fields with the stored record and takes a new snapshot, so whatever was typed is
// lost. Callers settle the page first unless losing it is the point, as in Restore and Discard. It
// is meant for record pages only: on the Info page it would refill nothing, yet mark the typed
// text as filled.
void TSDIAppForm::ShowActivePage() {
  switch (ActivePage) {
    case kWeaponsPage: Weapons->Write(ShowWeapon(CurrentWeapon)); break;
    case kUnitsPage: Units->Write(ShowUnit(CurrentUnit)); break;
    case kFormationsPage: {
      std::vector<EditorMessage> messages;
      Formations->Write(ShowFormation(EditorCurrentFormation, &messages));
      ShowMessages(this, messages);
      break;
    }
    default: break;
  }
  NoteFilled(ActivePage);
}

// Fills the Units page whichever page is active, with a snapshot so that the new values do not
// count as typed.
void TSDIAppForm::RefreshUnitPage() {
  Units->Write(ShowUnit(CurrentUnit));
  NoteFilled(kUnitsPage);
}

// The snapshot is read back from the controls, not taken from the record, so a value that a
// control shows in its own form does not look like an edit. Call it after writing stored data. Do
// not call it after writing an uncommitted change, as Erase and Paste do, or SettlePageEdit would
// miss that change.
void TSDIAppForm::NoteFilled(uint8_t page) {
  switch (page) {
    case kWeaponsPage: weaponFilled_ = Weapons->Read().edits; break;
    case kUnitsPage: unitFilled_ = Units->Read().edits; break;
    case kFormationsPage: formationFilled_ = Formations->Read().edits; break;
    case kInfoPage: commentFilled_ = ToLatin1(Info->TolCommentEdit->text()); break;
    default: break;
  }
}

// Settles before the number changes, because a commit belongs to the record still on the page.
// Does nothing on a page without records. SelectListLine moves the list silently, so the page is
// filled here once.
void TSDIAppForm::StepRecord(int step, bool forward) {
  uint16_t* current = CurrentRecordOf(ActivePage);
  if (!current || !SettlePageEdit()) return;
  *current = static_cast<uint16_t>(forward ? StepForward(*current, LastRecordOf(ActivePage), step) : StepBack(*current, step));
  SelectListLine(ActivePage, *current);
  ShowActivePage();
  update();
}

void TSDIAppForm::Fwd1BtnClick() { StepRecord(1, true); }
void TSDIAppForm::Back1BtnClick() { StepRecord(1, false); }

bool TSDIAppForm::eventFilter(QObject* watched, QEvent* event) {
  // Fwd1BtnMouseDown, Back1BtnMouseDown: the right button steps by ten.
  if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton &&
      (watched == Fwd1Btn || watched == Back1Btn)) {
    // An event filter sees a press even when the button is disabled, so that is tested by hand.
    // The press is swallowed either way.
    if (static_cast<QWidget*>(watched)->isEnabled()) StepRecord(10, watched == Fwd1Btn);
    return true;
  }
  // EditFindKeyUp: Enter released in the find box finds.
  if (watched == EditFind->lineEdit() && event->type() == QEvent::KeyRelease) {
    const int k = static_cast<QKeyEvent*>(event)->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) SpeedButtonFindClick();
  }
  return QMainWindow::eventFilter(watched, event);
}

// Each branch reads the page, lets the commit function change that copy, and writes it back so the
// fields show what the commit made of them.
void TSDIAppForm::CommitButtonClick() {
  CommandOutcome out;
  switch (ActivePage) {
    case kWeaponsPage: {
      WeaponPage page = Weapons->Read();
      out = CommitWeapon(&page);
      // After a refusal the typed fields and the old snapshot both stay, so the edit still counts
      // as pending.
      if (out.done) {
        Weapons->Write(page);
        NoteFilled(kWeaponsPage);
      }
      ListBoxUpdate(CurrentWeapon, kWeaponsPage);
      break;
    }
    case kUnitsPage: {
      UnitPage page = Units->Read();
      out = CommitUnit(&page);
      ShowMessages(this, out.messages);
      // These messages are shown before the page is rewritten. The list is emptied so that the
      // call at the end does not show them twice.
      out.messages.clear();
      Units->Write(page);
      NoteFilled(kUnitsPage);
      ListBoxUpdate(CurrentUnit, kUnitsPage);
      break;
    }
    case kFormationsPage: {
      FormationPage page = Formations->Read();
      out = CommitFormation(&page);
      Formations->Write(page);
      // The page is written back either way, but the snapshot moves only on success; a refused
      // edit is still seen as typed.
      if (out.done) {
        NoteFilled(kFormationsPage);
        ListBoxUpdate(EditorCurrentFormation, kFormationsPage);
      }
      break;
    }
    case kInfoPage: {
      std::string comment = ToLatin1(Info->TolCommentEdit->text());
      CommitInfo(&comment);
      Info->TolCommentEdit->setText(FromLatin1(comment));
      NoteFilled(kInfoPage);
      Info->TolCommentEdit->setFocus();
      break;
    }
    default: Status("Unknown Page!"); break;
  }
  ShowMessages(this, out.messages);
}

// Does not settle the page, since dropping what was typed is the purpose of the command.
void TSDIAppForm::RestoreButtonClick() {
  if (!CurrentRecordOf(ActivePage)) {
    Status("Wrong Page");
    return;
  }
  ShowActivePage();
}

// Clears the fields only. The table keeps the record until a commit, and as no snapshot is taken,
// the cleared page counts as an edit that Restore can undo.
void TSDIAppForm::EraseButtonClick() {
  if (ActivePage == kWeaponsPage) {
    WeaponPage page = Weapons->Read();
    ClearWeaponPage(&page);
    Weapons->Write(page);
  } else if (ActivePage == kUnitsPage) {
    UnitPage page = Units->Read();
    ClearUnitPage(&page);
    Units->Write(page);
  } else if (ActivePage == kFormationsPage) {
    FormationPage page = Formations->Read();
    ClearFormationPage(&page);
    Formations->Write(page);
  }
}

void TSDIAppForm::SpeedButton_MoveClick() {
  uint16_t* current = CurrentRecordOf(ActivePage);
  if (!current) return;
  // Keeps the old number for the list updates below, whatever the move does to the current one.
  const int c = *current;
  const uint8_t kind = ActivePage == kWeaponsPage ? kPickWeapon : ActivePage == kUnitsPage ? kPickUnit : kPickFormation;
  const int32_t t = RunPickList(kind);
  // A result below 1 names no record, and moving a record onto its own number would change
  // nothing.
  if (t == c || t < 1) return;
  CommandOutcome out;
  if (ActivePage == kWeaponsPage) out = MoveWeapon(Weapons->Read(), t);
  else if (ActivePage == kUnitsPage) out = MoveUnit(Units->Read(), t);
  else out = MoveFormation(Formations->Read(), t);
  ShowMessages(this, out.messages);
  if (!out.done) return;
  // Two lines can differ after a move, the old slot and the new one, so the list is not rebuilt.
  ListBoxUpdate(c, ActivePage);
  ListBoxUpdate(t, ActivePage);
  SelectListLine(ActivePage, t);
  ShowActivePage();
}

void TSDIAppForm::SpeedButtonFindClick() {
  // With blank text or on a page without records the search does not lead to a refill, so a
  // pending edit is left alone.
  if (CurrentRecordOf(ActivePage) && !TrimName(ToLatin1(EditFind->currentText())).empty() && !SettlePageEdit())
    return;
  const CommandOutcome out = FindNextRecord(ActivePage, ToLatin1(EditFind->currentText()));
  // Clearing and refilling the box also changes its edit text, so what the user typed is kept and
  // put back afterwards.
  const QString typed = EditFind->currentText();
  EditFind->clear();
  for (const std::string& line : FindHistory) EditFind->addItem(FromLatin1(line));
  EditFind->setEditText(typed);
  if (!CurrentRecordOf(ActivePage) || TrimName(ToLatin1(typed)).empty()) return;
  if (out.done) SelectListLine(ActivePage, *CurrentRecordOf(ActivePage));
  ShowActivePage();
  ShowMessages(this, out.messages);
}

void TSDIAppForm::SpeedButtonSandRClick() {
  TFormSandR* dialog = EditorForms.sandR;
  if (!dialog || dialog->exec() != QDialog::Accepted) return;
  uint16_t* current = CurrentRecordOf(ActivePage);
  // Settled before the replacement, which works on the tables; the page and the list are refilled
  // from them afterwards. The whole list is rebuilt because any number of names may have changed.
  if (!current || !SettlePageEdit()) return;
  SearchAndReplaceNames(ActivePage, ToLatin1(dialog->EditsearchString->text()), ToLatin1(dialog->EditReplace->text()));
  if (ActivePage == kUnitsPage) UnitlistboxInit(*current);
  else if (ActivePage == kWeaponsPage) wpnlistboxInit(*current);
  else FormationlistboxInit(*current);
  ShowActivePage();
  update();
}

void TSDIAppForm::SaveBtnClick() {
  // Puts a typed edit into the tables first, so that it reaches the file. On a cancel nothing is
  // written.
  if (!SettlePageEdit()) return;
  const CommandOutcome out = SaveCurrentObat();
  ShowMessages(this, out.messages);
  if (out.done) Status(out.status);
}

void TSDIAppForm::SaveAs1Click() { SaveBtnClick(); }

void TSDIAppForm::SaveAsBtnClick() {
  if (!SettlePageEdit()) return;
  const QString path = Hooks().saveFile(this, "Save File As..", FromLatin1(OobFolder + "/" + ObatFileName(CurrentOob)),
                                        "obat Files (obat*.obf);;All Files (*)");
  if (path.isEmpty()) return;
  const CommandOutcome out = SaveObatAsPath(ToLatin1(path));
  ShowMessages(this, out.messages);
  if (out.done) Status(out.status);
  // The list is read again because the new file may lie in the folder shown.
  SetList();
  update();
}

void TSDIAppForm::ExportBtnClick() {
  if (!SettlePageEdit()) return;
  const int answer =
      ShowMessage(this, {MessageKind::Question, "Dump All?", "Dump all OOB CSV files?"}, MessageButtons::YesNo);
  // Yes dumps everything and any other answer dumps the current data only, so the question offers
  // no way to dump nothing. During the full dump each progress text goes to the status bar, and
  // processEvents keeps the window painting while the loop holds the thread.
  const CommandOutcome out = answer == kResultYes ? DumpAllCsv([this](const std::string& s) {
    Status(s);
    QApplication::processEvents();
  })
                                                  : DumpCurrentCsv();
  ShowMessages(this, out.messages);
  Status(out.status);
}

void TSDIAppForm::Renationalise1Click() {
  // The Units page is refilled at the end, which would overwrite an edit still in its fields.
  if (!SettlePageEdit()) return;
  EditorForms.renat->init(CurrentOob);
  EditorForms.renat->exec();
  update();
  RefreshUnitPage();
}

void TSDIAppForm::Reclassify1Click() {
  TFormReclassify dialog(this);
  dialog.exec();
}

void TSDIAppForm::ChangeTransparentColour1Click() { EditorForms.colour->exec(); }

void TSDIAppForm::FindformClick() {
  if (!EditorForms.formSearch->isVisible()) EditorForms.formSearch->show();
}

void TSDIAppForm::DeleteAllMarked1Click() {
  if (EditorForms.deleteAll->exec() != QDialog::Accepted) return;
  // The dialog leaves its choices in the shared DeleteDialog, which is read only after it was
  // accepted.
  DeleteNationRecords(DeleteDialog.nation, DeleteDialog.deleteUnits, DeleteDialog.deleteFormations);
}

void TSDIAppForm::ResetAllIcons1Click() {
  if (ShowMessage(this, {MessageKind::Question, "Icon Initialise", "Do you really want to set all Icons to Summer?"},
                  MessageButtons::YesNo) != kResultYes)
    return;
  ResetAllIcons();
  update();
}

void TSDIAppForm::DumpIconBitmapsF51Click() { Units->DumpIconBitmaps(); }

// Copies the fields as they stand, typed but uncommitted values included, and so does not settle
// the page. If the buffer cannot be filled, the error is shown and the paste dialog stays closed.
void TSDIAppForm::CopyButtonClick() {
  std::string error;
  bool filled = true;
  if (ActivePage == kWeaponsPage) {
    filled = FillXferBufferWpn(Weapons->Read(), &error);
    PrepareWeaponPaste(kCopyMode);
  } else if (ActivePage == kUnitsPage) {
    filled = FillXferBufferUnit(Units->Read(), &error);
    PrepareUnitPaste(kCopyMode);
  } else if (ActivePage == kFormationsPage) {
    filled = FillXferBufferFormation(Formations->Read(), &error);
    PrepareFormationPaste(kCopyMode);
  } else {
    return;
  }
  if (!filled) {
    ShowMessage(this, {MessageKind::Error, "Error", error});
    return;
  }
  EditorForms.paster->RefreshPasterList();
  EditorForms.paster->exec();
}

void TSDIAppForm::PasteButtonClick() {
  if (!SettlePageEdit()) return;
  if (ActivePage == kWeaponsPage) PrepareWeaponPaste(kPasteMode);
  else if (ActivePage == kUnitsPage) PrepareUnitPaste(kPasteMode);
  else if (ActivePage == kFormationsPage) PrepareFormationPaste(kPasteMode);
  else return;
  TPasterDlg* dialog = EditorForms.paster;
  // The dialog object is kept between uses, so its list is refreshed before each showing.
  dialog->RefreshPasterList();
  const int result = dialog->exec();
  // The pasted values go into the fields only. No snapshot is taken, so they count as a typed edit
  // until they are committed or restored. An empty slot leaves the page as it is.
  if (result == kResultOk && dialog->PastedSlotWasFilled()) {
    if (ActivePage == kWeaponsPage) {
      WeaponPage page = Weapons->Read();
      PasteToWeapon(&page);
      Weapons->Write(page);
    } else if (ActivePage == kUnitsPage) {
      UnitPage page = Units->Read();
      PasteToUnit(&page);
      Units->Write(page);
    } else {
      FormationPage page = Formations->Read();
      PasteToFormation(&page);
      Formations->Write(page);
    }
  } else if (result == kResultAll) {
    // This result refills both page and list from the tables. The pointer cannot be null, since
    // other pages returned above.
    const int n = *CurrentRecordOf(ActivePage);
    ShowActivePage();
    if (ActivePage == kWeaponsPage) wpnlistboxInit(n);
    else if (ActivePage == kUnitsPage) UnitlistboxInit(n);
    else FormationlistboxInit(n);
  }
}

// close() sends a close event, so this button, Alt+X and the window's own close control all meet
// the questions in closeEvent.
void TSDIAppForm::ExitButtonClick() { close(); }

void TSDIAppForm::closeEvent(QCloseEvent* event) {
  // The question comes only when something would be lost: an edit on the
  // page is settled first, then the tables are held against the file.
  if (!SettlePageEdit()) {
    event->ignore();
    return;
  }
  if (TablesChangedSinceSaved() &&
      ShowMessage(this,
                  {MessageKind::Question, "Program Exit",
                   "Do you really want to quit?\r\n\r\n - Have you saved all your edits?"},
                  MessageButtons::YesNo) != kResultYes) {
    event->ignore();
    return;
  }
  if (EditorForms.formSearch) EditorForms.formSearch->hide();
  event->accept();
}

// Returns true when the caller may go on and false only when the user cancels. Nothing typed
// passes at once, and an edit that passes its checks is committed without a question. A refused
// edit is put to the user with the reasons. ActivePage and the current number must still name the
// edited record when this is called.
bool TSDIAppForm::SettlePageEdit() {
  if (!OobLoaded) return true;
  PendingEdit pending;
  std::string what;
  switch (ActivePage) {
    case kWeaponsPage:
      pending = PendingWeaponEdit(Weapons->Read(), weaponFilled_);
      what = NumberLabel("Weapon", CurrentWeapon);
      break;
    case kUnitsPage:
      pending = PendingUnitEdit(Units->Read(), unitFilled_);
      what = NumberLabel("Unit", CurrentUnit);
      break;
    case kFormationsPage:
      pending = PendingFormationEdit(Formations->Read(), formationFilled_);
      what = NumberLabel("Formation", EditorCurrentFormation);
      break;
    case kInfoPage:
      pending = PendingInfoEdit(ToLatin1(Info->TolCommentEdit->text()), commentFilled_);
      what = "The comment";
      break;
    default: return true;
  }
  if (!pending.typed) return true;
  if (pending.passes) {
    CommitButtonClick();
    return true;
  }
  std::string text = what + " holds an edit that is not committed, and its commit is refused:\r\n";
  for (const EditorMessage& m : pending.reasons) text += "\r\n" + m.text;
  // The wording and the buttons both follow storable, so Commit is offered only for an edit that
  // can be stored despite the refusal.
  text += pending.storable ? "\r\n\r\nCommit it as it stands, discard it, or cancel?" : "\r\n\r\nDiscard it, or cancel?";
  const int answer = ShowMessage(this, {MessageKind::Question, "Edit Not Committed", text},
                                 pending.storable ? MessageButtons::CommitDiscardCancel : MessageButtons::DiscardCancel);
  if (answer == kAnswerCommit && pending.storable) {
    // An ordinary commit would be refused again for the same reasons, so this goes through the
    // functions that store despite the checks.
    StoreRefusedEdit();
    return true;
  }
  // Any answer other than Discard counts as a cancel, so an unexpected one keeps the edit.
  if (answer != kAnswerDiscard) return false;
  // Discarding puts the stored values back with a new snapshot, so a second call finds nothing
  // typed and does not ask again. The comment has its own branch because ShowActivePage does not
  // fill the Info page.
  if (ActivePage == kInfoPage) {
    Info->TolCommentEdit->setText(FromLatin1(ShowInfo()));
    NoteFilled(kInfoPage);
  } else {
    ShowActivePage();
  }
  return true;
}

// Only units and formations can be stored past their checks; on another page this stores nothing.
// The snapshot is taken after the write, so the stored edit is no longer pending.
void TSDIAppForm::StoreRefusedEdit() {
  CommandOutcome out;
  if (ActivePage == kUnitsPage) {
    UnitPage page = Units->Read();
    out = StoreUnitDespiteChecks(&page);
    Units->Write(page);
    NoteFilled(kUnitsPage);
    ListBoxUpdate(CurrentUnit, kUnitsPage);
  } else if (ActivePage == kFormationsPage) {
    FormationPage page = Formations->Read();
    out = StoreFormationDespiteChecks(&page);
    Formations->Write(page);
    NoteFilled(kFormationsPage);
    ListBoxUpdate(EditorCurrentFormation, kFormationsPage);
  }
  ShowMessages(this, out.messages);
}

void TSDIAppForm::About1Click() { EditorForms.about->exec(); }

void TSDIAppForm::Button1Click() {
  // The help page is our own file beside the program, never an address
  // read from a file.
  const std::string page = ProgramFolder + "TLZUVHelp.htm";
  const std::optional<std::string> real = ResolveGamePath(page);
  // If the path cannot be resolved, the plain one is used, so openPage gets a local file address
  // in both cases.
  Hooks().openPage(QUrl::fromLocalFile(FromLatin1(real.value_or(page))));
}
