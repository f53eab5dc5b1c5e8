// What the scenario utility's forms share: the one message box function
// (tests replace it), the save dialog of the problem list, names as Latin-1
// text, the named controls every form is made of, and grids of texts shown
// in and read back from table widgets.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QString>
#include <QTableWidget>
#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "programs/form_tools/centre_on_screen.h"

enum class ScenButtons { Ok, OkCancel };
constexpr int kScenResultOk = 1;
constexpr int kScenResultCancel = 2;

struct ScenutilHooks {
  // A message box with an optional title; returns kScenResultOk or kScenResultCancel.
  std::function<int(QWidget* parent, const QString& text, const QString& title, ScenButtons buttons)> message;
  std::function<QString(QWidget* parent, const QString& caption, const QString& file, const QString& filter)> saveFile;
};
ScenutilHooks& ScenHooks();
int ScenMessage(QWidget* parent, const QString& text, const QString& title = {}, ScenButtons buttons = ScenButtons::Ok);

inline QString Latin(const std::string& text) { return QString::fromLatin1(text.data(), static_cast<int>(text.size())); }
inline std::string ToLatin(const QString& text) { return text.toLatin1().toStdString(); }

// Controls named as the forms name them; a hint shows as the tool tip.
QPushButton* NamedButton(QWidget* parent, const char* name, const QString& caption, const QString& hint = {});
QLabel* NamedLabel(QWidget* parent, const char* name, const QString& text);
// An edit of at most `chars` characters (0: no limit of its own).
QLineEdit* NamedEdit(QWidget* parent, const char* name, int chars = 0);
QSpinBox* NamedCounter(QWidget* parent, const char* name, int low, int high);
QCheckBox* NamedCheck(QWidget* parent, const char* name, const QString& caption, bool checked,
                      const QString& hint = {});

// A window beside the main form: shown, or brought to the front when it is
// already open.
void ShowOrRaise(QWidget* window);
// Lines with check boxes, all unchecked.
void FillCheckList(QListWidget* list, const std::vector<std::string>& lines);
std::vector<int> CheckedLines(const QListWidget* list);

// A table of a thousand records shown as a list: no row numbers of its own
// (the first column holds them) and rows as tall as a line of text.
void PlainRows(QTableWidget* table);
// Each column at least `widths[c]` wide and wide enough for its title.
void ColumnWidths(QTableWidget* table, const char* const titles[], const int widths[], int columns);

// A grid of texts whose row 0 holds the titles: the titles as the table's
// header, rows 1.. as its rows; and the table's texts read back the same way.
template <size_t N>
void ShowTextGrid(QTableWidget* table, const std::vector<std::array<std::string, N>>& grid) {
  table->setUpdatesEnabled(false);
  QStringList titles;
  for (const std::string& title : grid[0]) titles << Latin(title);
  table->setHorizontalHeaderLabels(titles);
  for (size_t r = 1; r < grid.size(); ++r)
    for (size_t c = 0; c < N; ++c) {
      QTableWidgetItem* item = table->item(static_cast<int>(r - 1), static_cast<int>(c));
      if (!item) table->setItem(static_cast<int>(r - 1), static_cast<int>(c), item = new QTableWidgetItem);
      item->setText(Latin(grid[r][c]));
    }
  table->setUpdatesEnabled(true);
}

template <size_t N>
void ReadTextGrid(const QTableWidget* table, std::vector<std::array<std::string, N>>* grid) {
  for (size_t r = 1; r < grid->size(); ++r)
    for (size_t c = 0; c < N; ++c)
      if (QTableWidgetItem* item = table->item(static_cast<int>(r - 1), static_cast<int>(c)))
        (*grid)[r][c] = ToLatin(item->text());
}

// Centres a window on the available area of its screen, shrunk to it when
// larger; called once its contents are built, so their least size gives way.
using form_tools::CentreOnScreen;
