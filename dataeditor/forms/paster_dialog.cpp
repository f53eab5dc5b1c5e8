/*
 * Lets the user choose a paste buffer slot and the options of a paste, while the work itself is
 * done by the functions of paste_dialog.h. The tick boxes and the shared PasteOptions record are
 * tied both ways: a toggled box writes its flag, and RefreshPasterList sets the boxes from the
 * flags. After a Prepare call RefreshPasterList has to run before the dialog is shown, or the
 * prompt and list are still those of the last use. Each button closes the dialog with a result
 * code of its own.
 */
#include "dataeditor/forms/paster_dialog.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "dataeditor/forms/form_support.h"
#include "dataeditor/paste_dialog.h"

namespace {
// Set by the constructor, so PasterDialog() gives null until a dialog has been made, and a second
// dialog would take the first one's place.
TPasterDlg* gPaster = nullptr;
}

TPasterDlg* PasterDialog() { return gPaster; }

TPasterDlg::TPasterDlg(QWidget* parent) : QDialog(parent) {
  gPaster = this;
  setObjectName("TPasterDlg");
  setWindowTitle("Copy/Paste Dialogue");
  LabelStatus = new QLabel(this);
  LabelStatus->setObjectName("LabelStatus");
  QFont bold = LabelStatus->font();
  bold.setBold(true);
  LabelStatus->setFont(bold);
  // Makes one option box and binds it to one flag. The member pointer is captured by value because
  // the handler runs long after the constructor's locals are gone. Ticking CheckBoxKeepdates, for
  // instance, sets PasteOptions.KeepTargetDates at once, without waiting for OK.
  auto box = [this](const char* name, const char* text, const char* hint, bool PasteOptionsRec::*flag) {
    auto* b = new QCheckBox(text, this);
    b->setObjectName(name);
    if (hint) b->setToolTip(hint);
    connect(b, &QCheckBox::toggled, this, [flag](bool on) { PasteOptions.*flag = on; });
    return b;
  };
  CheckBoxPasteArmour = box("CheckBoxPasteArmour", "Paste Armour Suite Only",
                            "For single pastes, paste only the armour to the target unit", &PasteOptionsRec::PasteArmourOnly);
  CheckBoxPasteAsnation = box("CheckBoxPasteAsnation", "Paste As Target Nation",
                              "Paste single units as the target nation, not the source nation ID",
                              &PasteOptionsRec::PasteAsTargetNation);
  CheckBoxKeepdates = box("CheckBoxKeepdates", "Keep Target Unit Dates", nullptr, &PasteOptionsRec::KeepTargetDates);
  CheckBoxKeepWeapons = box("CheckBoxKeepWeapons", "Keep Tgt Weapons", nullptr, &PasteOptionsRec::KeepTargetWeapons);
  CheckBoxKeepIcons = box("CheckBoxKeepIcons", "Keep Target Icons", nullptr, &PasteOptionsRec::KeepTargetIcons);
  CheckBoxKeepUnitClass = box("CheckBoxKeepUnitClass", "Keep Tgt Unitclass", nullptr, &PasteOptionsRec::KeepTargetUnitClass);
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName("ListBox1");
  ListBox1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  ListBox1->setMinimumSize(420, 300);

  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("OKbtn");
  ok->setDefault(true);
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("CancelBtn");
  auto* all = new QPushButton("All", this);
  all->setObjectName("CopyAllBtn");
  all->setToolTip("Copy all to paste buffer OR Paste all from paste buffer (overwrites)");
  auto* clear = new QPushButton("Clear", this);
  clear->setObjectName("BitBtnclrPaste");
  clear->setToolTip("Clear all Paste Buffers");

  auto* options = new QGridLayout;
  options->addWidget(CheckBoxPasteArmour, 0, 0);
  options->addWidget(CheckBoxPasteAsnation, 0, 1);
  options->addWidget(CheckBoxKeepdates, 1, 0);
  options->addWidget(CheckBoxKeepWeapons, 1, 1);
  options->addWidget(CheckBoxKeepIcons, 2, 0);
  options->addWidget(CheckBoxKeepUnitClass, 2, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(all);
  buttons->addWidget(clear);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(LabelStatus);
  layout->addLayout(options);
  layout->addWidget(ListBox1, 1);
  layout->addLayout(buttons);

  connect(ok, &QPushButton::clicked, this, &TPasterDlg::OKBtnClick);
  // The first press of a double click makes the line current, so OKBtnClick reads the row that was
  // clicked.
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TPasterDlg::OKBtnClick);
  connect(cancel, &QPushButton::clicked, this, [this] { done(kResultCancel); });
  connect(all, &QPushButton::clicked, this, &TPasterDlg::CopyAllBtnClick);
  connect(clear, &QPushButton::clicked, this, &TPasterDlg::BitBtnclrPasteClick);
}

void TPasterDlg::RefreshPasterList() {
  // The boxes show the options as they stand (a formation Prepare unticks
  // five of them).
  const std::pair<QCheckBox*, bool> boxes[] = {
      {CheckBoxPasteArmour, PasteOptions.PasteArmourOnly}, {CheckBoxPasteAsnation, PasteOptions.PasteAsTargetNation},
      {CheckBoxKeepdates, PasteOptions.KeepTargetDates},   {CheckBoxKeepWeapons, PasteOptions.KeepTargetWeapons},
      {CheckBoxKeepIcons, PasteOptions.KeepTargetIcons},   {CheckBoxKeepUnitClass, PasteOptions.KeepTargetUnitClass}};
  // The array holds copies of the flags. setChecked sends toggled where a state changes, and the
  // handler then writes the same value back, so the options end as they began.
  for (const auto& [b, on] : boxes) b->setChecked(on);
  LabelStatus->setText(FromLatin1(ShowPasterCaption()));
  ListBox1->clear();
  for (const std::string& line : FillPasterList()) ListBox1->addItem(FromLatin1(line));
  // Gives OK a row to work on at once. On an empty list nothing becomes current and currentRow()
  // stays -1.
  ListBox1->setCurrentRow(0);
}

void TPasterDlg::OKBtnClick() {
  // Rows count from 0. The answer is stored before done() so that the caller can ask
  // PastedSlotWasFilled once the dialog has closed.
  filled_ = PasterOk(ListBox1->currentRow());
  done(kResultOk);
}

void TPasterDlg::CopyAllBtnClick() {
  PasterAll();
  done(kResultAll);
}

void TPasterDlg::BitBtnclrPasteClick() {
  // Only Yes empties the buffers. The dialog closes after either answer, so the list never stays
  // open over emptied slots.
  if (ShowMessage(this, {MessageKind::Question, "Clear All?", "Clear all Paste Buffers?"}, MessageButtons::YesNo) ==
      kResultYes)
    InitPasteBuffers();
  done(kResultYes);
}
