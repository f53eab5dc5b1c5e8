/*
 * Builds the weapon page and the single-edit info page. The weapon page has no change handlers:
 * Write and Read carry a whole WeaponPage to and from the widgets, and the class pick is a round
 * trip through both. The info page only lays out its comment edit, which its owner reaches
 * directly.
 */
#include "dataeditor/forms/weapon_page_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "dataeditor/forms/form_support.h"
#include "dataeditor/forms/pick_form.h"
#include "dataeditor/pick_list.h"

namespace {

QLabel* Note(QWidget* parent, const char* text) {
  auto* label = MakeLabel(parent, nullptr, text, ColourRole::Navy);
  // Lets a long note break over several lines instead of forcing the window wider.
  label->setWordWrap(true);
  return label;
}

}  // namespace

WeaponPageForm::WeaponPageForm(QWidget* parent) : QWidget(parent) {
  setObjectName("WeaponsPage");
  wpnlistbox = new QListWidget(this);
  wpnlistbox->setObjectName("wpnlistbox");
  wpnlistbox->setFixedWidth(190);
  // Runs before anything calls Edit, which returns null for a field whose edit has not been made
  // yet.
  for (int i = 0; i < kWeaponFieldCount; ++i) {
    const PageField<OobWeaponRec>& f = WeaponPageFields[static_cast<size_t>(i)];
    edits_[static_cast<size_t>(i)] = MakeFieldEdit(this, f.control, f.chars, i == kWeaponName);
  }
  WeaponNumberLabel = MakeLabel(this, "WeaponNumberLabel", "Weapon 001", ColourRole::Navy);
  QFont bold = WeaponNumberLabel->font();
  bold.setBold(true);
  bold.setPointSize(bold.pointSize() + 2);
  WeaponNumberLabel->setFont(bold);
  WeaponClassLabel = MakeLabel(this, "WeaponClassLabel", "", ColourRole::Navy);
  QToolButton* pick = MakePickButton(this, "WpnClassPickbtn");
  connect(pick, &QToolButton::clicked, this, &WeaponPageForm::WpnClassPickbtnClick);
  Edit(kWeaponApPenetration)->setToolTip("222 is a special code for HEAT weapons used other than in slot 1 (eg LAW, ATGMs)");

  auto* header = new QHBoxLayout;
  header->addWidget(WeaponNumberLabel);
  header->addWidget(Edit(kWeaponName));
  header->addStretch();

  // Field rows: the caption, the edit, and what stands beside it.
  auto* grid = new QGridLayout;
  int row = 0;
  // The row counter is captured by reference and moves on with each call, so the order of the
  // calls below is the order on screen, whatever the field numbers are. Rows without a companion
  // leave column 2 empty.
  auto addRow = [&](int field, QWidget* beside = nullptr) {
    grid->addWidget(new QLabel(WeaponPageFields[static_cast<size_t>(field)].caption, this), row, 0);
    grid->addWidget(Edit(field), row, 1);
    if (beside) grid->addWidget(beside, row, 2);
    ++row;
  };
  // A grid cell given to addRow takes one widget, so the pick button and the class name share this
  // holder.
  auto* classRow = new QWidget(this);
  auto* classLayout = new QHBoxLayout(classRow);
  // The default margins would make this row taller than the others.
  classLayout->setContentsMargins(0, 0, 0, 0);
  classLayout->addWidget(pick);
  classLayout->addWidget(WeaponClassLabel, 1);
  addRow(kWeaponClass, classRow);
  addRow(kWeaponSize);
  addRow(kWeaponWarhead);
  addRow(kWeaponHePenetration);
  addRow(kWeaponHeKill);
  addRow(kWeaponApPenetration, Note(this, "222 here is used to signify HEAT ammo when AP used"));
  addRow(kWeaponApKill);
  addRow(kWeaponAccuracy);
  addRow(kWeaponRange, Note(this, "Ranges > 199 are used for off map weapons range abstraction inc. LR-SAM\n"
                                  "and stand off air missiles - a 202 is longer ranged than a 201"));
  addRow(kWeaponSabotRange, Note(this, "Also min range for some weapons - eg ATGM"));
  addRow(kWeaponSabotPenetration);
  addRow(kWeaponHeatPenetration, Note(this, "HEAT also covers HESH ammo"));
  // Spare width goes to the notes, so the captions and edits keep their natural size.
  grid->setColumnStretch(2, 1);

  auto* page = new QVBoxLayout;
  page->addLayout(header);
  page->addLayout(grid);
  page->addWidget(Note(this, "Only use class 11 aircraft weapons on planes - except for rocket pods used on helicopters"));
  page->addWidget(Note(this, "Sabot is a second AP ammunition type with its own range and penetration."));
  page->addWidget(Note(this, "Warhead size, HE kill and weapon class together choose the sounds, blast pictures and "
                             "terminal effects of a weapon."));
  page->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(wpnlistbox);
  layout->addLayout(page, 1);
}

// The class name is taken from the page and not worked out from the class edit. Typing another
// class number therefore leaves the label as it was until a pick or the next Write.
void WeaponPageForm::Write(const WeaponPage& page) {
  for (int i = 0; i < kWeaponFieldCount; ++i) Edit(i)->setText(FromLatin1(page.edits[static_cast<size_t>(i)]));
  WeaponNumberLabel->setText(FromLatin1(page.numberLabel));
  WeaponClassLabel->setText(FromLatin1(page.classLabel));
}

WeaponPage WeaponPageForm::Read() const {
  WeaponPage page;
  for (int i = 0; i < kWeaponFieldCount; ++i) page.edits[static_cast<size_t>(i)] = ToLatin1(Edit(i)->text());
  page.numberLabel = ToLatin1(WeaponNumberLabel->text());
  page.classLabel = ToLatin1(WeaponClassLabel->text());
  return page;
}

void WeaponPageForm::WpnClassPickbtnClick() {
  // Starts from the widgets and not from a stored record, so whatever was typed before the pick
  // survives the Write below. A class edit typed by hand is read the same way as a picked one.
  WeaponPage page = Read();
  // RunPickList returns before the page is changed, and its result goes on as it is, so the
  // meaning of each result is left to ApplyWeaponClassPick.
  ApplyWeaponClassPick(&page, RunPickList(kPickWeaponClass));
  Write(page);
}

InfoPageForm::InfoPageForm(QWidget* parent) : QWidget(parent) {
  setObjectName("InfoPage");
  // The limit comes from kObatCommentBytes, while the caption below states it in words, so the two
  // must be changed together.
  TolCommentEdit = MakeFieldEdit(this, "TolCommentEdit", kObatCommentBytes, true);
  TolCommentEdit->setMinimumWidth(600);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Order of battle file comment (80 characters at most):", this));
  layout->addWidget(TolCommentEdit);
  layout->addWidget(new QLabel("Use it for version notes: the game shows it at the foot of the encyclopaedia page of "
                               "this order of battle.",
                               this));
  layout->addStretch();
}
