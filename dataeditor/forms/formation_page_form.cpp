/*
 * Lays out the Formations page and carries its contents between the widgets and a FormationPage
 * value that the core's functions work on. An edit's signal or a pick button leads to Update,
 * which reads the page, lets one core handler change the copy and writes the result back. Write
 * raises FillingFormationPage while it sets the edits, so the signals this causes do not start
 * further handlers. Captions and colours travel only from the core to the screen, and the rules
 * about formations stay in the core's functions.
 */
#include "dataeditor/forms/formation_page_form.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "dataeditor/editor_state.h"
#include "dataeditor/forms/form_support.h"
#include "dataeditor/forms/pick_form.h"
#include "dataeditor/pick_list.h"

// Creates the edits first, because the tool tips, connections and layouts below all fetch them
// through Edit. The signals are connected while the page is still blank; the later fill through
// Write is shielded by its flag.
FormationPageForm::FormationPageForm(QWidget* parent) : QWidget(parent) {
  setObjectName("FormationsPage");
  FormationListBox = new QListWidget(this);
  FormationListBox->setObjectName("FormationListBox");
  FormationListBox->setFixedWidth(190);
  for (int i = 0; i < kFormFieldCount; ++i) {
    const PageField<OobFormationRec>& f = FormationPageFields[static_cast<size_t>(i)];
    // Only the name edit gets the Latin-1 validator and the wide field; the rest are made as short
    // fields.
    edits_[static_cast<size_t>(i)] = MakeFieldEdit(this, f.control, f.chars, i == kFormName);
  }
  Edit(kFormFirstYear)->setToolTip("(if there is a 100 before the number, the formation is made unavailable - to the AI)");
  Edit(kFormSlot1)->setToolTip("MUST be a unit");
  Edit(kFormSlot1 + 1)->setToolTip("Formation = 1000 + subformation number");
  // The type edit is handled both on every change and on leaving it, and both paths end in the
  // same core handler.
  connect(Edit(kFormType), &QLineEdit::editingFinished, this, &FormationPageForm::FormTypeEditExit);
  connect(Edit(kFormType), &QLineEdit::textChanged, this, &FormationPageForm::FormTypeEditChange);
  connect(Edit(kFormNation), &QLineEdit::textChanged, this, &FormationPageForm::FormNationEditChange);
  connect(Edit(kFormBuyPage), &QLineEdit::textChanged, this, &FormationPageForm::FormPageEditChange);
  // textEdited fires for typing only, not for setText. Slot 1 also gets the textChanged connection
  // made in the loop below, so typing there runs two handlers.
  connect(Edit(kFormSlot1), &QLineEdit::textEdited, this, &FormationPageForm::FormSlot1EditKeyUp);

  FormNamelabel = MakeLabel(this, "FormNamelabel", "Formation 001", ColourRole::Navy);
  QFont big = FormNamelabel->font();
  big.setBold(true);
  big.setPointSize(big.pointSize() + 2);
  FormNamelabel->setFont(big);
  FormNationLabel = MakeLabel(this, "FormNationLabel", "", ColourRole::Navy);
  FormCatLabel = MakeLabel(this, "FormCatLabel", "", ColourRole::Navy);
  FormTypeLabel = MakeLabel(this, "FormTypeLabel", "", ColourRole::Navy);
  LabelCo = MakeLabel(this, "LabelCo", "", ColourRole::Navy);
  TotalCount = MakeLabel(this, "TotalCount", "0", ColourRole::Navy);
  LabelTotalCrew = MakeLabel(this, "LabelTotalCrew", "0", ColourRole::Navy);

  auto* header = new QHBoxLayout;
  header->addWidget(FormNamelabel);
  header->addWidget(Edit(kFormName));
  header->addStretch();

  auto* g = new QGridLayout;
  // Builds one row of caption, edit, pick button and explanatory label. The generic slot parameter
  // takes a pointer to any of the click methods. Capturing by reference is fine because the lambda
  // is used only inside the constructor.
  auto pickRow = [&](int row, int field, const char* button, QLabel* label, const QString& hint, auto slot) {
    g->addWidget(new QLabel(FormationPageFields[static_cast<size_t>(field)].caption, this), row, 0);
    g->addWidget(Edit(field), row, 1);
    QToolButton* b = MakePickButton(this, button, hint);
    connect(b, &QToolButton::clicked, this, slot);
    g->addWidget(b, row, 2);
    g->addWidget(label, row, 3, 1, 3);
  };
  pickRow(0, kFormNation, "FormPickNationBtn", FormNationLabel, {}, &FormationPageForm::FormPickNationBtnClick);
  pickRow(1, kFormBuyPage, "FormCatPickBtn", FormCatLabel,
          "Select the buy page - default lets QX choose based on slot 1s type", &FormationPageForm::FormCatPickBtnClick);
  pickRow(2, kFormType, "FormTypePickBtn", FormTypeLabel, {}, &FormationPageForm::FormTypePickBtnClick);
  g->addWidget(new QLabel("Available from", this), 3, 0);
  g->addWidget(Edit(kFormFirstYear), 3, 1);
  g->addWidget(Edit(kFormFirstMonth), 3, 2);
  g->addWidget(new QLabel("Until", this), 3, 3);
  g->addWidget(Edit(kFormLastYear), 3, 4);
  g->addWidget(Edit(kFormLastMonth), 3, 5);
  g->addWidget(new QLabel("Experience Modifier", this), 4, 0);
  g->addWidget(Edit(kFormExperience), 4, 1);
  g->addWidget(new QLabel("Morale Modifier", this), 4, 3);
  g->addWidget(Edit(kFormMorale), 4, 4);
  g->addWidget(LabelCo, 5, 0, 1, 6);
  g->setColumnStretch(6, 1);

  auto* slotGrid = new QGridLayout;
  slotGrid->addWidget(new QLabel("Name", this), 0, 3);
  slotGrid->addWidget(new QLabel("Formation Type", this), 0, 4);
  slotGrid->addWidget(new QLabel("Availability", this), 0, 5);
  // Slots count from 1, as do the grid rows under the headings in row 0, while the arrays count
  // from 0. Slot 3 thus uses field kFormSlot1 + 2, row 3 and array index 2.
  for (int k = 1; k <= kObatSubUnits; ++k) {
    const size_t s = static_cast<size_t>(k - 1);
    slotGrid->addWidget(new QLabel(FormationPageFields[static_cast<size_t>(kFormSlot1 + k - 1)].caption, this), k, 0);
    slotGrid->addWidget(Edit(kFormSlot1 + k - 1), k, 1);
    // The sixth button's object name breaks the pattern of the others, so any lookup by name has
    // to allow for it.
    const QString button = k == 6 ? QString("FormSlot6Btn") : QString("FormSlot%1PickBtn").arg(k);
    QToolButton* b = MakePickButton(this, button.toLatin1().constData(),
                                    k == 1 ? "slot 1 MUST be a unit - NOT a formation" : "Right click to pick formation");
    slotButtons_[s] = b;
    // Slot 1 gets no filter, so a right click there never offers formations, in keeping with its
    // tool tip.
    if (k > 1) b->installEventFilter(this);
    // The clicked signal comes from the left button and always picks a unit; formations come
    // through eventFilter.
    connect(b, &QToolButton::clicked, this, [this, k] { SlotPick(k, false); });
    slotGrid->addWidget(b, k, 2);
    const char* names[] = {"Formslot%1Label", "Form%1TypeLabel", "Form%1DateLabel"};
    for (int c = 0; c < 3; ++c) {
      // Only the type and date names pad the number to two digits: slot 3 gives Formslot3Label,
      // Form03TypeLabel and Form03DateLabel.
      const QString name = c == 0 ? QString(names[c]).arg(k) : QString(names[c]).arg(k, 2, 10, QChar('0'));
      QLabel* label = MakeLabel(this, name.toLatin1().constData(), "", ColourRole::Navy);
      label->setMinimumWidth(c == 0 ? 130 : 150);
      slotLabels_[s][static_cast<size_t>(c)] = label;
      slotGrid->addWidget(label, k, 3 + c);
    }
    connect(Edit(kFormSlot1 + k - 1), &QLineEdit::textChanged, this, [this, k] { SlotEditChange(k); });
  }
  slotGrid->setColumnStretch(6, 1);

  auto* totals = new QHBoxLayout;
  totals->addWidget(new QLabel("Total units : ", this));
  totals->addWidget(TotalCount);
  totals->addSpacing(30);
  totals->addWidget(new QLabel("Template men : ", this));
  totals->addWidget(LabelTotalCrew);
  totals->addStretch();

  auto* page = new QVBoxLayout;
  page->addLayout(header);
  auto* details = new QGroupBox("Formation", this);
  details->setLayout(g);
  page->addWidget(details);
  auto* members = new QGroupBox("Units and sub-formations", this);
  members->setLayout(slotGrid);
  page->addWidget(members);
  page->addLayout(totals);
  page->addWidget(MakeLabel(this, nullptr, "NB - Year Fields index 0=>1900 50=>1950 100=>2000 120=>2020", ColourRole::Navy));
  page->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(FormationListBox);
  layout->addLayout(page, 1);
}

void FormationPageForm::Write(const FormationPage& page) {
  // Must be raised before the first setText, since textChanged fires inside that call and would
  // otherwise reach Update with the page half filled.
  FillingFormationPage = true;
  // Kept because Read starts from this copy; without it the captions and colours would be lost on
  // the next round.
  shown_ = page;
  for (int i = 0; i < kFormFieldCount; ++i) {
    const QString text = FromLatin1(page.edits[static_cast<size_t>(i)]);
    // An unchanged edit is left alone, because setText moves the cursor to the end and clears the
    // undo history. This matters while the user is typing in the middle of a field.
    if (Edit(i)->text() != text) Edit(i)->setText(text);
  }
  FormNamelabel->setText(FromLatin1(page.numberLabel));
  FormNationLabel->setText(FromLatin1(page.nationLabel));
  SetTextColour(Edit(kFormNation), page.nationEditColour);
  SetTextColour(FormNationLabel, page.nationLabelColour);
  FormCatLabel->setText(FromLatin1(page.buyPageLabel));
  FormTypeLabel->setText(FromLatin1(page.typeLabel));
  LabelCo->setText(FromLatin1(page.ruleCaption));
  // Runs over the page's captions and indexes the label rows by the same number, so the page must
  // not hold more slots than kObatSubUnits.
  for (size_t s = 0; s < page.slotCaptions.size(); ++s) {
    const SlotCaptions& c = page.slotCaptions[s];
    slotLabels_[s][0]->setText(FromLatin1(c.name));
    slotLabels_[s][1]->setText(FromLatin1(c.kind));
    SetTextColour(slotLabels_[s][1], c.kindColour);
    slotLabels_[s][2]->setText(FromLatin1(c.availability));
    SetTextColour(slotLabels_[s][2], c.availabilityColour);
  }
  TotalCount->setText(FromLatin1(page.totalCount));
  LabelTotalCrew->setText(FromLatin1(page.totalCrew));
  // A plain flag, not a counter: it falls at the end of any Write, so one Write must not run
  // inside another. The early return in Update keeps that from happening through signals.
  FillingFormationPage = false;
}

FormationPage FormationPageForm::Read() const {
  // Captions change only through Write, so the page last written holds
  // them with their colours; the edits are read as typed.
  FormationPage page = shown_;
  for (int i = 0; i < kFormFieldCount; ++i) page.edits[static_cast<size_t>(i)] = ToLatin1(Edit(i)->text());
  return page;
}

template <typename Handler>
void FormationPageForm::Update(Handler handler) {
  // Signals raised by Write end here. A handler that changes a second field therefore does not
  // trigger that field's own handler, and must fill in whatever depends on it itself.
  if (FillingFormationPage) return;
  // The handler works on a local copy, so nothing on screen moves until it has finished and Write
  // shows the outcome at once.
  FormationPage page = Read();
  handler(&page);
  Write(page);
}

// Called for every change of slot k's text, typed or set, except while Write is filling the page.
void FormationPageForm::SlotEditChange(int k) {
  Update([k](FormationPage* p) { ShowFormationSlot(p, k); });
}

void FormationPageForm::FormTypeEditExit() {
  // The leading :: reaches the core's function; without it the name would mean this class's own
  // method, which takes no arguments.
  Update([](FormationPage* p) { ::FormTypeEditExit(p, EditorCurrentFormation); });
}

// Handles each keystroke as if the field had been left, so the type's caption keeps up with the
// typing.
void FormationPageForm::FormTypeEditChange() { FormTypeEditExit(); }

void FormationPageForm::FormNationEditChange() { Update([](FormationPage* p) { ::FormNationEditChange(p); }); }

void FormationPageForm::FormPageEditChange() { Update([](FormationPage* p) { ::FormPageEditChange(p); }); }

void FormationPageForm::FormSlot1EditKeyUp() { Update([](FormationPage* p) { ::FormSlot1EditKeyUp(p); }); }

void FormationPageForm::FormPickNationBtnClick() {
  // The list runs before Update, so the page is read only after it has closed. Whatever value it
  // returns goes to ApplyFormationPick unfiltered, and the core decides what to do with it.
  const int32_t result = RunPickList(kPickNationality);
  Update([result](FormationPage* p) { ApplyFormationPick(p, EditorCurrentFormation, FormationPick::Nation, result); });
}

void FormationPageForm::FormCatPickBtnClick() {
  const int32_t result = RunPickList(kPickPurchasePage);
  Update([result](FormationPage* p) { ApplyFormationPick(p, EditorCurrentFormation, FormationPick::BuyPage, result); });
}

void FormationPageForm::FormTypePickBtnClick() {
  EditorMessage message;
  // This value is applied when TypePickNeedsList says no list is needed. In that case the message
  // it filled in is shown, and the pick still goes through ApplyFormationPick.
  int32_t result = 5;
  if (TypePickNeedsList(EditorCurrentFormation, &message)) result = RunPickList(kPickFormationType);
  else ShowMessage(this, message);
  Update([result](FormationPage* p) { ApplyFormationPick(p, EditorCurrentFormation, FormationPick::Type, result); });
}

void FormationPageForm::SlotPick(int k, bool formation) {
  // While sub-formations are not allowed, a request for one ends before any list opens and the
  // slot keeps its text.
  if (formation && !AllowSubFormations) return;
  const int32_t result = RunPickList(formation ? kPickFormation : kPickUnit);
  // The trailing arguments tell the core which slot to fill and whether the result numbers a
  // formation or a unit.
  Update([=](FormationPage* p) { ApplyFormationPick(p, EditorCurrentFormation, FormationPick::Slot, result, k, formation); });
}

bool FormationPageForm::eventFilter(QObject* watched, QEvent* event) {
  // The type is tested first because only then is the cast to QMouseEvent valid. Slot 1 is left
  // out of the search, matching the filters installed in the constructor.
  if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
    for (int k = 2; k <= kObatSubUnits; ++k)
      if (watched == SlotButton(k)) {
        SlotPick(k, true);
        // The press is swallowed even when SlotPick turned it down, so the button does not handle
        // it as well.
        return true;
      }
  return QWidget::eventFilter(watched, event);
}
