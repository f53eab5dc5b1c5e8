/*
 * Builds three small dialogs whose results are read from a member or a control after they close.
 * The nation picker takes its rows from UsedNations() and NationSlots when FillNationList is
 * called, and each row carries its nation's id, so sorting cannot mix up the choice. The
 * resolution picker pairs its buttons with the rows of kScreenWidths by index and expects
 * PresetResolution to set the starting choice. The date picker fills its months but leaves the
 * years empty for its user to add.
 */
#include "launcher/forms/pickers.h"

#include <QCollator>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <vector>

#include "launcher/forms/dialogs.h"
#include "launcher/forms/form_parts.h"
#include "launcher/nation_table.h"
#include "launcher/settings_rules.h"

TFormNationPick::TFormNationPick(QWidget* parent) : QDialog(parent) {
  setObjectName("FormNationPick");
  setWindowTitle("Pick Nation");
  setFixedSize(440, 387);
  // Nations have to be registered after this picker is built and before FillNationList is called.
  ClearNationTable();
  ListView1 = new QListWidget(this);
  ListView1->setObjectName("ListView1");
  ListView1->setGeometry(0, 0, 440, 345);
  // A list in columns, filled top to bottom, as a list view in list style.
  ListView1->setViewMode(QListView::ListMode);
  ListView1->setFlow(QListView::TopToBottom);
  ListView1->setWrapping(true);
  ListView1->setResizeMode(QListView::Adjust);
  ListView1->setSpacing(1);
  BitBtnOK = MakeButton(this, "BitBtnOK", "OK", "", {250, 353, 85, 26});
  BitBtnCancel = MakeButton(this, "BitBtnCancel", "Cancel", "", {345, 353, 85, 26});
  BitBtnOK->setDefault(true);
  connect(BitBtnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] { BitBtnCancelClick(); });
  connect(ListView1, &QListWidget::itemClicked, this, [this] { ListView1Click(); });
  connect(ListView1, &QListWidget::itemDoubleClicked, this, [this] { ListView1DblClick(); });
}

void TFormNationPick::FillNationList() {
  ListView1->clear();
  struct Entry {
    QString name;
    int32_t id;
  };
  std::vector<Entry> entries;
  for (int32_t id : UsedNations()) {
    // Taken before the push and the sort: the first nation gets 0, the next 1, so ListRow follows
    // the order of UsedNations(), not the row on screen.
    NationSlots[id].ListRow = static_cast<int32_t>(entries.size());
    entries.push_back({NameText(NationSlots[id].Name), id});
  }
  // The user reads the names in the language's order of texts.
  QCollator collator;
  // Stable, so nations whose names compare equal keep the order of UsedNations().
  std::stable_sort(entries.begin(), entries.end(),
                   [&](const Entry& a, const Entry& b) { return collator.compare(a.name, b.name) < 0; });
  for (const Entry& e : entries) {
    auto* item = new QListWidgetItem(e.name, ListView1);
    item->setData(Qt::UserRole, e.id);
  }
}

void TFormNationPick::showEvent(QShowEvent* event) {
  FormShow();
  QDialog::showEvent(event);
}

// Forgets the choice of an earlier showing. OK pressed without a click still accepts, so the
// caller must be ready for -1.
void TFormNationPick::FormShow() { chosenNation_ = -1; }

void TFormNationPick::ListView1Click() {
  // The current item can be unselected; the earlier choice then stays.
  if (QListWidgetItem* item = ListView1->currentItem(); item && item->isSelected())
    chosenNation_ = item->data(Qt::UserRole).toInt();
}

void TFormNationPick::ListView1DblClick() {
  // Stores the nation first, because the OK click closes the dialog and the caller reads the
  // choice after that.
  ListView1Click();
  BitBtnOK->click();
}

void TFormNationPick::BitBtnCancelClick() {
  // Drops a nation clicked before Cancel, so ChosenNation() gives -1 after this button.
  chosenNation_ = -1;
  reject();
}

TFormChooseResolution::TFormChooseResolution(QWidget* parent) : QDialog(parent, Qt::Tool) {
  setObjectName("FormChooseResolution");
  setWindowTitle("Choose Resolution");
  setFixedSize(219, 225);
  // kScreenWidths needs a row for each of the seven buttons. Their tops run from 12 to 12 + 6 * 24
  // = 156, so the last ends at 178, above the OK button at 188.
  for (size_t i = 0; i < RadioButtons.size(); ++i) {
    const ScreenWidthRec& size = kScreenWidths[i];
    QRadioButton* r = new QRadioButton(size.caption, this);
    r->setObjectName(QString("RadioButton%1").arg(i + 1));
    r->setGeometry(40, 12 + static_cast<int>(i) * 24, 150, 22);
    // The clicked signal comes from the user's click and not from setChecked, which is why
    // PresetResolution sets chosenWidth_ itself.
    connect(r, &QRadioButton::clicked, this, [this, width = size.width] { chosenWidth_ = width; });
    RadioButtons[i] = r;
  }
  ButtonOK = MakeButton(this, "ButtonOK", "OK", "", {67, 188, 85, 28});
  QFont bold = ButtonOK->font();
  bold.setBold(true);
  ButtonOK->setFont(bold);
  ButtonOK->setDefault(true);
  connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
}

void TFormChooseResolution::PresetResolution(int32_t width) {
  // A width that is not in the table falls back to the first row.
  size_t checked = 0;
  for (size_t i = 0; i < RadioButtons.size(); ++i) {
    RadioButtons[i]->setEnabled(true);
    if (kScreenWidths[i].width == width) checked = i;
  }
  RadioButtons[checked]->setChecked(true);
  // Taken from the table rather than the argument, so the stored width always matches the checked
  // button.
  chosenWidth_ = kScreenWidths[checked].width;
}

void TFormChooseResolution::ButtonOKClick() { accept(); }

TFormPickDate::TFormPickDate(QWidget* parent) : QDialog(parent, Qt::Tool) {
  setObjectName("FormPickDate");
  setWindowTitle("Select Battle Date");
  setFixedSize(214, 90);
  ComboBoxMonth = new QComboBox(this);
  ComboBoxMonth->setObjectName("ComboBoxMonth");
  ComboBoxMonth->setGeometry(8, 10, 110, 26);
  for (const char* month : kMonthNames) ComboBoxMonth->addItem(month);
  ComboBoxYear = new QComboBox(this);
  ComboBoxYear->setObjectName("ComboBoxYear");
  ComboBoxYear->setGeometry(126, 10, 80, 26);
  for (QComboBox* list : {ComboBoxMonth, ComboBoxYear}) list->setMaxVisibleItems(12);
  BitBtnOK = MakeButton(this, "BitBtnOK", "OK", "", {30, 54, 75, 26});
  BitBtnCancel = MakeButton(this, "BitBtnCancel", "Cancel", "", {112, 54, 75, 26});
  BitBtnOK->setDefault(true);
  connect(BitBtnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(BitBtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}
