/*
 * Runs the database checks from a tabbed window and shows their results as text, with a scratchpad
 * that can be loaded, saved and printed. The constructor builds the tabs and then connects their
 * change signals. A list click, a button or a tab change calls a check function from outside the
 * class, and the lines it returns go into the memo of that tab. The lists are filled when the
 * window is shown, and some again when their tab is chosen; list rows stand for class or record
 * numbers, so their order matters. Strings are Latin-1 on the side of the checks and QString in
 * the widgets.
 */
#include "dataeditor/forms/form_search.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

#include "dataeditor/editor_state.h"
#include "dataeditor/forms/form_support.h"
#include "dataeditor/unit_checks.h"

namespace {

// Set by the constructor and null before it; FormSearch() hands it out.
TFormFormSearch* gFormSearch = nullptr;

// The object name is the one the member carries. The parent given here is only the first one:
// adding the memo to a page's layout moves it to that page.
QPlainTextEdit* ResultMemo(QWidget* parent, const char* name) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setObjectName(name);
  memo->setReadOnly(true);
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QPalette grey = memo->palette();
  grey.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
  memo->setPalette(grey);
  return memo;
}

QListWidget* List(QWidget* parent, const char* name) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  list->setMinimumWidth(260);
  return list;
}

QString Joined(const CheckLines& lines) {
  QStringList out;
  for (const std::string& line : lines) out << FromLatin1(line);
  return out.join('\n');
}

// Replaces the whole text, so an empty result leaves an empty memo and not the previous answer.
void SetLines(QPlainTextEdit* memo, const CheckLines& lines) { memo->setPlainText(Joined(lines)); }

// Clearing drops the current row and adding items does not bring it back, so a caller that needs a
// selected row must set it afterwards, as FillCheckLists does.
void FillList(QListWidget* list, const CheckLines& lines) {
  list->clear();
  for (const std::string& line : lines) list->addItem(FromLatin1(line));
}

// Turns the displayed text back into Latin-1, in row order, so an index into the result is also a
// row of the list.
std::vector<std::string> ListLines(const QListWidget* list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list->count(); ++i) lines.push_back(ToLatin1(list->item(i)->text()));
  return lines;
}

// An inner page: its widgets side by side, the last one taking the room.
QWidget* Row(std::initializer_list<QWidget*> left, QWidget* main) {
  auto* page = new QWidget;
  auto* layout = new QHBoxLayout(page);
  // Without left widgets the main one fills the page alone. Otherwise they are stacked in a column
  // that takes only the width it needs, since the stretch of 1 goes to the main widget.
  if (left.size() > 0) {
    auto* column = new QVBoxLayout;
    for (QWidget* w : left) column->addWidget(w);
    layout->addLayout(column);
  }
  layout->addWidget(main, 1);
  return page;
}

// Stacks the widgets from top to bottom. Only a memo gets stretch 1, so labels and buttons keep
// their height and the memo takes the rest.
QWidget* Column(std::initializer_list<QWidget*> widgets) {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  for (QWidget* w : widgets) layout->addWidget(w, qobject_cast<QPlainTextEdit*>(w) ? 1 : 0);
  return page;
}

QPushButton* Button(QWidget* parent, const char* name, const char* text) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  // Column() would otherwise stretch the button across the full page width.
  b->setMaximumWidth(180);
  return b;
}

QLineEdit* FindEdit(QWidget* parent, const char* name) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  // The text is converted with ToLatin1 before it is matched against the list, so input is
  // restricted to that character set. The edit owns the validator.
  e->setValidator(new Latin1Validator(e));
  return e;
}

}  // namespace

TFormFormSearch* FormSearch() { return gFormSearch; }

// Qt::Window makes this a separate window although it has a parent; the parent still owns and
// deletes it. The page functions must run before the connects below, because they create the inner
// tab controls.
TFormFormSearch::TFormFormSearch(QWidget* parent) : QWidget(parent, Qt::Window) {
  gFormSearch = this;
  setObjectName("TFormFormSearch");
  setWindowTitle("Database Checking Utilities");
  auto* close = new QPushButton("Close", this);
  close->setObjectName("Button1");
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  auto* top = new QHBoxLayout;
  top->addWidget(close);
  top->addWidget(new QLabel("Grey list panels are read-only memo components - right click for actions", this));
  top->addStretch();
  PageControlMain = new QTabWidget(this);
  PageControlMain->setObjectName("PageControlMain");
  PageControlMain->addTab(FormationChecksPage(), "Formation Checks");
  PageControlMain->addTab(UnitChecksPage(), "Unit Checks");
  PageControlMain->addTab(WeaponChecksPage(), "Weapons Check");
  PageControlMain->addTab(ScratchPage(), "Scratchpad");
  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName("StatusBar1");
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(PageControlMain, 1);
  layout->addWidget(StatusBar1);

  // Connected only now because adding the first tab already emits currentChanged(0).
  // PageControl1Change would then write to StatusBar1, which is made after the pages.
  connect(PageControlMain, &QTabWidget::currentChanged, this, &TFormFormSearch::PageControlMainChange);
  connect(PageControl1, &QTabWidget::currentChanged, this, &TFormFormSearch::PageControl1Change);
  connect(PageControlUnits, &QTabWidget::currentChanged, this, &TFormFormSearch::PageControlUnitsChange);
  connect(PageControlwpns, &QTabWidget::currentChanged, this, &TFormFormSearch::PageControlwpnsChange);

  // FormCreate: the first page of each control, the window at 16,16, every
  // result box and the scratchpad empty.
  for (QTabWidget* t : {PageControlMain, PageControl1, PageControlUnits, PageControlwpns}) t->setCurrentIndex(0);
  move(16, 16);
  resize(1120, 640);
  // The printer font starts as the scratchpad's own font. The caption is set here because
  // ScratchPage makes the font button with an empty text.
  printerFont_ = MemoScratch->font();
  SetPrinterFontCaption();
}

// Builds the formation tabs. PageControl1Change works by tab index, so the order here is part of
// its logic: 2, 3 and 4 are the template unit, platoon and company finders and 5 is the X3 check.
// A tab inserted before them shifts both the status texts and the refills.
QWidget* TFormFormSearch::FormationChecksPage() {
  PageControl1 = new QTabWidget;
  PageControl1->setObjectName("PageControl1");
  ListBox1 = List(this, "ListBox1");
  EditFindUnitClass = FindEdit(this, "EditFindUnitClass");
  QPushButton* findUc = Button(this, "BitBtnFindUC", "Find UC");
  Memo2 = ResultMemo(this, "Memo2");
  PageControl1->addTab(Row({ListBox1, EditFindUnitClass, findUc}, Memo2), "Check Unit Class");
  QPushButton* links = Button(this, "BitBtn1", "Run Search");
  Memo3 = ResultMemo(this, "Memo3");
  PageControl1->addTab(Column({links, Memo3}), "Broken Links");
  ListBoxUnits = List(this, "ListBoxUnits");
  Memo4 = ResultMemo(this, "Memo4");
  PageControl1->addTab(Row({ListBoxUnits}, Memo4), "Template Unit Finder");
  ListBoxPlatoons = List(this, "ListBoxPlatoons");
  Memo1 = ResultMemo(this, "Memo1");
  PageControl1->addTab(Row({ListBoxPlatoons}, Memo1), "Platoon Finder");
  ListBoxCompanies = List(this, "ListBoxCompanies");
  Memo5 = ResultMemo(this, "Memo5");
  PageControl1->addTab(Row({ListBoxCompanies}, Memo5), "Company Finder");
  QPushButton* x3 = Button(this, "BitBtn2", "Run Search");
  Memo7 = ResultMemo(this, "Memo7");
  PageControl1->addTab(
      Column({new QLabel("Any formation which uses a template unit with an X3 radio code where that tempalte unit is "
                         "not available ",
                         this),
              new QLabel("100% of the formation's lifespan will cause severe problems - any formation listed here has "
                         "such a problem",
                         this),
              x3, Memo7}),
      "X3 Dates Check");
  // This check and the platoon one after it are tabs 6 and 7. PageControl1Change has no case for
  // them, so they run only from their buttons.
  QPushButton* dates = Button(this, "Button2", "Run Check");
  Memo10 = ResultMemo(this, "Memo10");
  PageControl1->addTab(
      Column({new QLabel("Check all formations for gaps (no unit available at date)", this),
              new QLabel("This reports only highlight possible problems  -  eg a formation may be designed to only use "
                         "infantry SAM when available",
                         this),
              dates, Memo10}),
      "Formation Date Check");
  QPushButton* plInPl = Button(this, "ButtonPlCheck", "Run Check");
  Memo11 = ResultMemo(this, "Memo11");
  PageControl1->addTab(
      Column({new QLabel("Check for any platoons containing platoons (which should be Companies)", this), plInPl, Memo11}),
      "Platoon In Platoon");
  // itemClicked comes from the mouse and not from setCurrentRow, so filling a list or selecting a
  // row in code starts no search.
  connect(ListBox1, &QListWidget::itemClicked, this, &TFormFormSearch::ListBox1Click);
  connect(findUc, &QPushButton::clicked, this, &TFormFormSearch::BitBtnFindUCClick);
  connect(links, &QPushButton::clicked, this, &TFormFormSearch::BitBtn1Click);
  connect(ListBoxUnits, &QListWidget::itemClicked, this, &TFormFormSearch::ListBoxUnitsClick);
  connect(ListBoxPlatoons, &QListWidget::itemClicked, this, &TFormFormSearch::ListBoxPlatoonsClick);
  connect(ListBoxCompanies, &QListWidget::itemClicked, this, &TFormFormSearch::ListBoxCompaniesClick);
  connect(x3, &QPushButton::clicked, this, &TFormFormSearch::RunX3DatesCheck);
  connect(dates, &QPushButton::clicked, this, &TFormFormSearch::Button2Click);
  connect(plInPl, &QPushButton::clicked, this, &TFormFormSearch::ButtonPlCheckClick);
  return PageControl1;
}

// Tabs 1 to 3 have no button: choosing the tab runs the check through PageControlUnitsChange. The
// tab order must therefore match the indexes there.
QWidget* TFormFormSearch::UnitChecksPage() {
  PageControlUnits = new QTabWidget;
  PageControlUnits->setObjectName("PageControlUnits");
  ListBoxIndUnitFind = List(this, "ListBoxIndUnitFind");
  EditFindUCInUC = FindEdit(this, "EditFindUCInUC");
  QPushButton* find = Button(this, "BitBtn3", "Find UC");
  MemoFoundUnits = ResultMemo(this, "MemoFoundUnits");
  PageControlUnits->addTab(Row({ListBoxIndUnitFind, EditFindUCInUC, find}, MemoFoundUnits), "Find Units");
  Memo6 = ResultMemo(this, "Memo6");
  PageControlUnits->addTab(Column({Memo6}), "Find Foreign Units");
  Memo12 = ResultMemo(this, "Memo12");
  PageControlUnits->addTab(
      Column({new QLabel("NB - Crew and assault boat are always \"orphans\" - these 2 must never be in a formation. "
                         "Barge may be (if only present as a generated unit from a barge carrier)",
                         this),
              Memo12}),
      "Find Orphan Unit Classes");
  Memo14 = ResultMemo(this, "Memo14");
  PageControlUnits->addTab(
      Column({new QLabel("Find Units with bad ammo loads (AP ammo with no effect etc)", this), Memo14}), "Bad Ammo");
  connect(ListBoxIndUnitFind, &QListWidget::itemClicked, this, &TFormFormSearch::ListBoxIndUnitFindClick);
  connect(find, &QPushButton::clicked, this, &TFormFormSearch::BitBtn3Click);
  return PageControlUnits;
}

// The order of the tabs matches the indexes in PageControlwpnsChange; choosing the last one lists
// the unused weapons, and its button only deletes.
QWidget* TFormFormSearch::WeaponChecksPage() {
  PageControlwpns = new QTabWidget;
  PageControlwpns->setObjectName("PageControlwpns");
  ListBoxWpns1 = List(this, "ListBoxWpns1");
  EditWpnName = FindEdit(this, "EditWpnName");
  QPushButton* find = Button(this, "BitBtn4", "Find Wpn");
  Memo8 = ResultMemo(this, "Memo8");
  PageControlwpns->addTab(Row({ListBoxWpns1, EditWpnName, find}, Memo8), "Find Weapon Users");
  ListBoxWpnsClasses = List(this, "ListBoxWpnsClasses");
  Memo9 = ResultMemo(this, "Memo9");
  PageControlwpns->addTab(Row({ListBoxWpnsClasses}, Memo9), "Weapons by Class");
  QPushButton* del = Button(this, "BitBtnUnusedWeponDelete", "Clear Unused Weapons?");
  Memo13 = ResultMemo(this, "Memo13");
  PageControlwpns->addTab(Column({del, Memo13}), "Find Unused Weapons");
  connect(ListBoxWpns1, &QListWidget::itemClicked, this, &TFormFormSearch::ListBoxWpns1Click);
  connect(find, &QPushButton::clicked, this, &TFormFormSearch::BitBtn4Click);
  connect(ListBoxWpnsClasses, &QListWidget::itemClicked, this, &TFormFormSearch::ListBoxWpnsClassesClick);
  connect(del, &QPushButton::clicked, this, &TFormFormSearch::BitBtnUnusedWeponDeleteClick);
  return PageControlwpns;
}

QWidget* TFormFormSearch::ScratchPage() {
  MemoScratch = new QPlainTextEdit(this);
  MemoScratch->setObjectName("MemoScratch");
  MemoScratch->setLineWrapMode(QPlainTextEdit::NoWrap);
  // The buttons get their final parent when the button row joins the page's layout.
  auto button = [this](const char* name, const char* text) {
    auto* b = new QToolButton(this);
    b->setObjectName(name);
    b->setText(text);
    return b;
  };
  QToolButton* load = button("SpeedButtonload", "Load");
  QToolButton* save = button("SpeedButtonSave", "Save");
  QToolButton* print = button("SpeedButtonPrint", "Print");
  SpeedButtonprinterfont = button("SpeedButtonprinterfont", "");
  connect(load, &QToolButton::clicked, this, &TFormFormSearch::SpeedButtonloadClick);
  connect(save, &QToolButton::clicked, this, &TFormFormSearch::SpeedButtonSaveClick);
  connect(print, &QToolButton::clicked, this, &TFormFormSearch::SpeedButtonPrintClick);
  connect(SpeedButtonprinterfont, &QToolButton::clicked, this, &TFormFormSearch::SpeedButtonprinterfontClick);
  auto* page = new QWidget;
  auto* buttons = new QHBoxLayout;
  for (QToolButton* b : {load, save, print, SpeedButtonprinterfont}) buttons->addWidget(b);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(buttons);
  layout->addWidget(MemoScratch, 1);
  return page;
}

// Refills the lists at each showing, so they follow the tables as they are then. openChanged is
// tested because it is assigned from outside, after the constructor.
void TFormFormSearch::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (openChanged) openChanged(true);
  FillCheckLists();
}

// Nothing here asks for deletion on close, so the window is only hidden and the scratchpad text is
// still there at the next showing.
void TFormFormSearch::closeEvent(QCloseEvent* event) {
  if (openChanged) openChanged(false);
  QWidget::closeEvent(event);
}

// Handed to the longer checks as a callback. They run inside an event handler, so without
// processEvents the status bar would not repaint until they end. Other waiting events are
// delivered here as well.
void TFormFormSearch::Progress(const std::string& text) {
  StatusBar1->showMessage(FromLatin1(text));
  QApplication::processEvents();
}

// Both class lists share one reading of the class lines. Row 0 is selected without running a
// search, so Memo2 is emptied and chosenClass_ set to 0 to agree with that selection.
void TFormFormSearch::FillCheckLists() {
  const CheckLines classes = UnitClassLines();
  FillList(ListBox1, classes);
  FillList(ListBoxIndUnitFind, classes);
  ListBox1->setCurrentRow(0);
  ListBoxIndUnitFind->setCurrentRow(0);
  Memo2->clear();
  chosenClass_ = 0;
  FillTemplateUnitList();
  FillPlatoonList();
  FillCompanyList();
  SetLines(Memo6, FindForeignUnits());
  FillWeaponList();
  FillWeaponClassList();
}

void TFormFormSearch::PageControl1Change(int index) {
  static const char* const kStatus[] = {
      "Find formations using a particular unit class",
      "Find Formations with broken links (unit or sub-formation)",
      "Find any Formations which use the specified unit as a template unit",
      "Find any Coy type Formations which use the specified platoon as a subordinate formation",
      "Find All Coys and list subordinate platoons",
      "Find all formations with an X3 template unit where dates conflict"};
  // There are six texts for eight tabs. On tabs 6 and 7 the bar keeps its last message; the test
  // also stops -1, which Qt sends when no tab is left.
  if (index >= 0 && index < 6) StatusBar1->showMessage(kStatus[index]);
  // Refilling also clears the selection, so after a change of tab the user has to click a row
  // again.
  if (index == 2) FillTemplateUnitList();
  if (index == 3) FillPlatoonList();
  if (index == 4) FillCompanyList();
  if (index == 5) RunX3DatesCheck();
}

void TFormFormSearch::PageControlUnitsChange(int index) {
  static const char* const kStatus[] = {"Find all units of this class in the Unit database",
                                        "list all units which are not assigned to the current nationality",
                                        "list all unit classes which are not assigned to any formation (orphans)",
                                        "list all units with bad ammo loads (innefective HEAT etc)"};
  // Guards the text table: its four entries match indexes 0 to 3.
  if (index < 0 || index > 3) return;
  StatusBar1->showMessage(kStatus[index]);
  if (index == 1) SetLines(Memo6, FindForeignUnits());
  // The orphan search reports through Progress, which writes over the status text set just before.
  if (index == 2) SetLines(Memo12, FindOrphanClasses([this](const std::string& s) { Progress(s); }));
  if (index == 3) SetLines(Memo14, FindBadAmmo());
}

void TFormFormSearch::PageControlwpnsChange(int index) {
  static const char* const kStatus[] = {"Find all users of a particular weapon ID",
                                        "Find all Weapons of a specified Weapon Class in the weapons D/B",
                                        "Find all Weapons which are unused"};
  // Three tabs, so 0 to 2 are the valid indexes into the texts.
  if (index < 0 || index > 2) return;
  StatusBar1->showMessage(kStatus[index]);
  if (index == 0) FillWeaponList();
  if (index == 1) FillWeaponClassList();
  if (index == 2) ListSpareWeapons();
}

void TFormFormSearch::PageControlMainChange(int index) {
  // Only the scratchpad has a text of its own; on the other main tabs the status bar keeps what it
  // showed.
  if (index == 3) StatusBar1->showMessage("Use as you like - e.g. for a to-do list");
}

// The row is the class number itself: row 0 is class 0. With nothing selected currentRow() is -1,
// which is taken as class 0 too.
void TFormFormSearch::ListBox1Click() {
  chosenClass_ = ListBox1->currentRow() < 0 ? 0 : ListBox1->currentRow();
  SetLines(Memo2, FindFormationsUsingClass(chosenClass_));
}

// Passes the typed text, all rows and the current row to SelectNextMatch and selects the row it
// returns. An empty list has no row to select, so nothing happens. The selection alone shows no
// result, so the callers run the click handler themselves.
void TFormFormSearch::FindNext(QLineEdit* edit, QListWidget* list) {
  const std::vector<std::string> lines = ListLines(list);
  if (lines.empty()) return;
  list->setCurrentRow(SelectNextMatch(ToLatin1(edit->text()), lines, list->currentRow()));
}

void TFormFormSearch::BitBtnFindUCClick() {
  FindNext(EditFindUnitClass, ListBox1);
  ListBox1Click();
}

// The start time goes along as text in the system's short format; the search does not get it from
// anywhere else in this class.
void TFormFormSearch::BitBtn1Click() {
  const QString now = QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
  SetLines(Memo3, RunBrokenLinkSearch(ToLatin1(now)));
}

void TFormFormSearch::FillTemplateUnitList() { FillList(ListBoxUnits, TemplateUnitLines()); }
void TFormFormSearch::FillPlatoonList() { FillList(ListBoxPlatoons, PlatoonLines()); }
void TFormFormSearch::FillCompanyList() { FillList(ListBoxCompanies, CompanyLines()); }

// Records count from 1 and rows from 0, so row 0 asks for unit 1 and no selection asks for 0. When
// the check returns no value, Memo4 keeps its old text.
void TFormFormSearch::ListBoxUnitsClick() {
  if (const std::optional<CheckLines> lines = ShowTemplateUnitUse(ListBoxUnits->currentRow() + 1)) SetLines(Memo4, *lines);
}

// The check takes both the number, row + 1, and the row's text. Reading the text needs an item, so
// no selection ends here.
void TFormFormSearch::ListBoxPlatoonsClick() {
  QListWidgetItem* item = ListBoxPlatoons->currentItem();
  if (!item) return;
  if (const std::optional<CheckLines> lines = ShowPlatoonUse(ListBoxPlatoons->currentRow() + 1, ToLatin1(item->text())))
    SetLines(Memo1, *lines);
}

// Works like the platoon click: company number from the row, text from the item, and Memo5
// unchanged when no value comes back.
void TFormFormSearch::ListBoxCompaniesClick() {
  QListWidgetItem* item = ListBoxCompanies->currentItem();
  if (!item) return;
  if (const std::optional<CheckLines> lines =
          ShowCompanyMembers(ListBoxCompanies->currentRow() + 1, ToLatin1(item->text())))
    SetLines(Memo5, *lines);
}

// The :: picks the free check function; without it the name would mean this member, which returns
// nothing.
void TFormFormSearch::RunX3DatesCheck() { SetLines(Memo7, ::RunX3DatesCheck()); }

// Memo10 is filled in one go when the check has ended; until then only the status bar shows
// progress.
void TFormFormSearch::Button2Click() {
  SetLines(Memo10, RunFormationDateCheck([this](const std::string& s) { Progress(s); }));
}

void TFormFormSearch::ButtonPlCheckClick() {
  SetLines(Memo11, RunPlatoonInPlatoonCheck([this](const std::string& s) { Progress(s); }));
}

// Class numbers start at 0 here as in ListBox1Click, but chosenClass_ is left alone: it belongs to
// the formation search.
void TFormFormSearch::ListBoxIndUnitFindClick() {
  SetLines(MemoFoundUnits, FindUnitsOfClass(std::max(0, ListBoxIndUnitFind->currentRow())));
}

void TFormFormSearch::BitBtn3Click() {
  FindNext(EditFindUCInUC, ListBoxIndUnitFind);
  ListBoxIndUnitFindClick();
}

void TFormFormSearch::FillWeaponList() { FillList(ListBoxWpns1, WeaponUserLines()); }
void TFormFormSearch::FillWeaponClassList() { FillList(ListBoxWpnsClasses, WeaponClassLines()); }

// Weapon numbers start at 1: row 4 asks for weapon 5. Memo8 keeps its text when no value is
// returned.
void TFormFormSearch::ListBoxWpns1Click() {
  if (const std::optional<CheckLines> lines = FindWeaponUsers(ListBoxWpns1->currentRow() + 1)) SetLines(Memo8, *lines);
}

void TFormFormSearch::BitBtn4Click() {
  FindNext(EditWpnName, ListBoxWpns1);
  ListBoxWpns1Click();
}

void TFormFormSearch::ListBoxWpnsClassesClick() {
  // Unlike the unit classes, these are passed as row + 1, so the first line stands for class 1.
  SetLines(Memo9, FindWeaponsOfClass(ListBoxWpnsClasses->currentRow() + 1));
}

// Replaces Memo13 with a new listing, dropping any delete report appended there. The :: again
// selects the free function of the same name.
void TFormFormSearch::ListSpareWeapons() {
  SetLines(Memo13, ::ListSpareWeapons([this](const std::string& s) { Progress(s); }));
}

void TFormFormSearch::BitBtnUnusedWeponDeleteClick() {
  // Any answer other than Yes leaves the weapons as they are.
  if (ShowMessage(this, {MessageKind::Question, "Confirm Delete", "Delete ALL Unused Weapons?"}, MessageButtons::YesNo) !=
      kResultYes)
    return;
  // Appended and not set, so the list of unused weapons stays readable above the report.
  Memo13->appendPlainText(Joined(DeleteSpareWeapons()));
}

void TFormFormSearch::SpeedButtonloadClick() {
  const QString path = Hooks().openFile(this, "Load text File", FromLatin1(ProgramFolder), "Text Files (*.txt)");
  // An empty path means the dialog was cancelled.
  if (path.isEmpty()) return;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    ShowMessage(this, {MessageKind::Error, "Error", "Cannot open file \"" + ToLatin1(path) + "\""});
    return;
  }
  const QByteArray bytes = file.readAll();
  // Latin-1 maps each byte to one character, so no byte sequence is rejected. The previous
  // scratchpad text is replaced.
  MemoScratch->setPlainText(QString::fromLatin1(bytes));
  // Kept only once the file could be opened; the next save proposes this path instead of the
  // program folder.
  lastOpened_ = path;
}

void TFormFormSearch::SpeedButtonSaveClick() {
  const QString proposed = lastOpened_.isEmpty() ? FromLatin1(ProgramFolder) : lastOpened_;
  QString path = Hooks().saveFile(this, "SaveText File", proposed, "Text Files (*.txt)");
  if (path.isEmpty()) return;
  // A name without an extension gets one: "notes" becomes "notes.txt", while "notes.lst" stays as
  // typed.
  if (QFileInfo(path).suffix().isEmpty()) path += ".txt";
  // The old file stays whole until the new one is written.
  QSaveFile file(path);
  const QByteArray bytes = MemoScratch->toPlainText().toLatin1();
  // The steps run in order and stop at the first failure. A short write counts as one, and without
  // commit() the QSaveFile drops its temporary file and leaves the target alone.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    ShowMessage(this, {MessageKind::Error, "Error", "Cannot create file \"" + ToLatin1(path) + "\""});
    return;
  }
  StatusBar1->showMessage("Text file saved");
}

void TFormFormSearch::SpeedButtonPrintClick() {
  QString text = MemoScratch->toPlainText();
  // The question appears only when something is selected; No prints the whole text. selectedText()
  // separates lines with U+2029 and not a newline, so it is replaced, or the split below would
  // give one long line.
  const QTextCursor cursor = MemoScratch->textCursor();
  if (cursor.hasSelection() &&
      ShowMessage(this, {MessageKind::Question, "Print Selection", "Print Selected text Only?"}, MessageButtons::YesNo) ==
          kResultYes)
    text = cursor.selectedText().replace(QChar::ParagraphSeparator, '\n');
  Hooks().print(this, text.split('\n'), printerFont_);
}

// Builds, for example, "Printer Font Sans 10 pt Bold" from a bold 10 point font. Must be called
// after each change of printerFont_, as the button does not follow it by itself.
void TFormFormSearch::SetPrinterFontCaption() {
  QString caption = "Printer Font " + printerFont_.family() + " " + QString::number(printerFont_.pointSize()) + " pt";
  if (printerFont_.bold()) caption += " Bold";
  if (printerFont_.italic()) caption += " Italic";
  SpeedButtonprinterfont->setText(caption);
}

void TFormFormSearch::SpeedButtonprinterfontClick() {
  // No value means the dialog was cancelled, and font and caption stay as they were.
  if (const std::optional<QFont> font = Hooks().chooseFont(this, printerFont_)) {
    printerFont_ = *font;
    SetPrinterFontCaption();
  }
}
