/*
 * Runs a modal list and turns the chosen line into a number. The free RunPickList passes the kind
 * to the one form, whose method refills the list, waits for the user and gives PickResult the
 * outcome, the row and the same lines that were shown, so row and line agree.
 */
#include "dataeditor/forms/pick_form.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "dataeditor/forms/form_support.h"
#include "dataeditor/pick_list.h"

namespace {
TPickForm* gPickForm = nullptr;
}

// CustomizeWindowHint with the title hint alone leaves a title bar without a close button.
TPickForm::TPickForm(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("TPickForm");
  setWindowTitle("Pick List");
  gPickForm = this;
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName("ListBox1");
  ListBox1->setMinimumSize(320, 360);
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("OKBtn");
  ok->setDefault(true);
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("BitBtn1");
  auto* status = new QStatusBar(this);
  status->setSizeGripEnabled(false);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addStretch();
  auto* row = new QHBoxLayout;
  row->addWidget(ListBox1, 1);
  row->addLayout(buttons);
  auto* column = new QVBoxLayout(this);
  column->addLayout(row, 1);
  column->addWidget(status);
  connect(ok, &QPushButton::clicked, this, &TPickForm::OKBtnClick);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TPickForm::ListBox1DblClick);
}

void TPickForm::FillPickList() {
  ListBox1->clear();
  setWindowTitle(FromLatin1(PickListCaption(PickListKind)));
  lines_ = PickListLines(PickListKind);
  for (const std::string& line : lines_) ListBox1->addItem(FromLatin1(line));
  ListBox1->setCurrentRow(0);
}

int32_t TPickForm::RunPickList(uint8_t kind) {
  // The kind has to be set before FillPickList, which takes both caption and lines from it.
  PickListKind = kind;
  FillPickList();
  const bool accepted = exec() == QDialog::Accepted;
  return PickResult(accepted, ListBox1->currentRow(), lines_);
}

void TPickForm::OKBtnClick() { accept(); }
void TPickForm::ListBox1DblClick() { accept(); }

TPickForm* PickForm() { return gPickForm; }

// With no form made yet the answer is that of a Cancel.
int32_t RunPickList(uint8_t kind) { return gPickForm ? gPickForm->RunPickList(kind) : kPickCancelled; }
