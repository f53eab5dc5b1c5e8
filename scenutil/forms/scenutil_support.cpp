/*
 * Makes the named controls the forms are built from and wraps the message box, the save dialog and
 * the set-up of lists and tables. Messages go from ScenMessage through the shared hooks to a Qt
 * box, so replacing the hook changes what its callers get. The controls belong to the Qt parent
 * passed in, which deletes them.
 */
#include "scenutil/forms/scenutil_support.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "platform/screensize.h"

// One set of hooks, made at the first call and returned by reference, so an assignment to a member
// stays in force for the rest of the run.
ScenutilHooks& ScenHooks() {
  static ScenutilHooks hooks{
      [](QWidget* parent, const QString& text, const QString& title, ScenButtons buttons) {
        QMessageBox box(parent);
        box.setText(text);
        box.setWindowTitle(title);
        box.setStandardButtons(buttons == ScenButtons::Ok ? QMessageBox::Ok : QMessageBox::Ok | QMessageBox::Cancel);
        // Any answer other than Ok comes back as kScenResultCancel.
        return box.exec() == QMessageBox::Ok ? kScenResultOk : kScenResultCancel;
      },
      [](QWidget* parent, const QString& caption, const QString& file, const QString& filter) {
        QFileDialog dialog(parent, caption, file, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // A name typed without a suffix gets this one: "units" comes back as "units.txt".
        dialog.setDefaultSuffix("txt");
        dialog.selectFile(file);
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                    : QString();
      }};
  return hooks;
}

int ScenMessage(QWidget* parent, const QString& text, const QString& title, ScenButtons buttons) {
  return ScenHooks().message(parent, text, title, buttons);
}

QPushButton* NamedButton(QWidget* parent, const char* name, const QString& caption, const QString& hint) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  if (!hint.isEmpty()) b->setToolTip(hint);
  return b;
}

QLabel* NamedLabel(QWidget* parent, const char* name, const QString& text) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  return l;
}

QLineEdit* NamedEdit(QWidget* parent, const char* name, int chars) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  if (chars > 0) e->setMaxLength(chars);
  return e;
}

QSpinBox* NamedCounter(QWidget* parent, const char* name, int low, int high) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(name);
  box->setRange(low, high);
  return box;
}

QCheckBox* NamedCheck(QWidget* parent, const char* name, const QString& caption, bool checked, const QString& hint) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  box->setChecked(checked);
  if (!hint.isEmpty()) box->setToolTip(hint);
  return box;
}

void ShowOrRaise(QWidget* window) {
  if (!window->isVisible()) {
    window->show();
    return;
  }
  window->raise();
  window->activateWindow();
}

void FillCheckList(QListWidget* list, const std::vector<std::string>& lines) {
  list->setUpdatesEnabled(false);
  list->clear();
  for (const std::string& line : lines) {
    // Giving the list as parent also appends the item, so row n holds lines[n] and CheckedLines
    // can answer with row numbers.
    auto* item = new QListWidgetItem(Latin(line), list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  list->setUpdatesEnabled(true);
}

std::vector<int> CheckedLines(const QListWidget* list) {
  std::vector<int> rows;
  for (int r = 0; r < list->count(); ++r)
    if (list->item(r)->checkState() == Qt::Checked) rows.push_back(r);
  return rows;
}

void PlainRows(QTableWidget* table) {
  table->verticalHeader()->hide();
  table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
}

void ColumnWidths(QTableWidget* table, const char* const titles[], const int widths[], int columns) {
  const QFontMetrics metrics = table->horizontalHeader()->fontMetrics();
  // A title 50 pixels wide needs 50 + 14 = 64, so a width of 40 grows to 64 and one of 80 stays.
  for (int c = 0; c < columns; ++c)
    table->setColumnWidth(c, std::max(widths[c], metrics.horizontalAdvance(QString::fromLatin1(titles[c])) + 14));
}

