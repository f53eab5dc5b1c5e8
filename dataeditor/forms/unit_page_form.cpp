/*
 * Builds the unit page from one edit per field and keeps its labels, colours and previews in step
 * with the texts. Write spreads a UnitPage over the widgets and Read gathers it again, so between
 * the two the edits hold the current texts. A changed text reaches EditChanged, which redoes the
 * marks and then the preview that belongs to the field. Write and ApplyPick fill many edits at
 * once, so they raise filling_ to silence that path and afterwards run the updates they need
 * themselves. The edits must exist before the Build functions place them.
 */
#include "dataeditor/forms/unit_page_form.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "dataeditor/editor_state.h"
#include "dataeditor/forms/lbm_browser.h"
#include "dataeditor/forms/pick_form.h"
#include "dataeditor/pick_list.h"
#include "dataeditor/picture_browser.h"

namespace {

// BuildArmour puts head c above field first + c, so this order must match the seven consecutive
// field numbers of each armour row.
const char* const kFaces[] = {"HF", "HS", "HR", "TF", "TS", "TR", "Top"};

// Setting the layout makes the widgets in it children of the box, although they were created with
// the page as their parent.
QGroupBox* Group(QWidget* parent, const char* title, QLayout* layout) {
  auto* box = new QGroupBox(title, parent);
  box->setLayout(layout);
  return box;
}

}  // namespace

// Each call makes a new label and keeps no pointer to it, so the caller must put it in a layout,
// and a caption that has to change later needs a member of its own.
QLabel* UnitPageForm::Caption(int field) { return new QLabel(UnitPageFields[static_cast<size_t>(field)].caption, this); }

UnitPageForm::UnitPageForm(QWidget* parent) : QWidget(parent) {
  setObjectName("UnitsPage");
  UnitListBox = new QListWidget(this);
  UnitListBox->setObjectName("UnitListBox");
  UnitListBox->setFixedWidth(190);
  for (int i = 0; i < kUnitFieldCount; ++i) {
    const PageField<OobUnitRec>& f = UnitPageFields[static_cast<size_t>(i)];
    QLineEdit* edit = MakeFieldEdit(this, f.control, f.chars, i == kUnitName);
    edits_[static_cast<size_t>(i)] = edit;
    // textChanged also fires for setText from code, which is why filling_ is needed. The index is
    // captured by value because the loop variable is gone by the time the signal comes.
    connect(edit, &QLineEdit::textChanged, this, [this, i] { EditChanged(i); });
  }
  // The three icon edits share one preview, so entering one of them must bring up its own icon
  // even though no text has changed.
  for (int field : {kUnitIcon, kUnitWinterIcon, kUnitDesertIcon}) Edit(field)->installEventFilter(this);

  UnitNumLabel = MakeLabel(this, "UnitNumLabel", "Unit 001", ColourRole::Navy);
  QFont big = UnitNumLabel->font();
  big.setBold(true);
  big.setPointSize(big.pointSize() + 2);
  UnitNumLabel->setFont(big);
  auto* header = new QHBoxLayout;
  header->addWidget(UnitNumLabel);
  header->addWidget(Edit(kUnitName));
  header->addStretch();

  auto* general = new QGridLayout;
  // The Build functions create the labels and buttons that the change handlers use, and those
  // pointers have no initial value. No edit may change its text until BuildPictures has returned.
  BuildGeneral(general);
  auto* weapons = new QGridLayout;
  BuildWeapons(weapons);
  auto* armour = new QGridLayout;
  BuildArmour(armour);
  auto* marks = new QGridLayout;
  BuildMarks(marks);

  auto* left = new QVBoxLayout;
  left->addWidget(Group(this, "Unit", general));
  left->addWidget(Group(this, "Weapons", weapons));
  left->addWidget(Group(this, "Armour", armour));
  auto* right = new QVBoxLayout;
  right->addWidget(Group(this, "Systems", marks));
  right->addWidget(BuildPictures());
  right->addStretch();
  auto* columns = new QHBoxLayout;
  columns->addLayout(left);
  columns->addLayout(right);
  columns->addStretch();

  auto* page = new QVBoxLayout;
  page->addLayout(header);
  page->addLayout(columns);
  page->addWidget(MakeLabel(this, nullptr, "NB - Year Fields index 0=>1900 50=>1950 100=>2000 120=>2020", ColourRole::Navy));
  page->addWidget(MakeLabel(this, nullptr, "ERA >10 is Advanced (deduct 10 for actual no of charges)", ColourRole::Navy));
  page->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(UnitListBox);
  // The page takes all the spare width, as the list has a fixed one.
  layout->addLayout(page, 1);
}

// The grid is four caption and edit pairs wide. Rows 0 to 2 hold the fields with a pick button,
// rows 3 and 4 the plain numbers, row 5 the dates and row 6 the sound.
void UnitPageForm::BuildGeneral(QGridLayout* g) {
  auto pickRow = [&](int row, int field, const char* button, QLabel* label, const QString& hint, auto slot) {
    g->addWidget(Caption(field), row, 0);
    g->addWidget(Edit(field), row, 1);
    QToolButton* b = MakePickButton(this, button, hint);
    connect(b, &QToolButton::clicked, this, slot);
    g->addWidget(b, row, 2);
    // The name spans columns 3 to 8, over the pairs of the rows below, so a long one need not fit
    // into a single narrow column.
    g->addWidget(label, row, 3, 1, 6);
  };
  UnitClassLabel = MakeLabel(this, "UnitClassLabel", "", ColourRole::Navy);
  UnitMCLabel = MakeLabel(this, "UnitMCLabel", "", ColourRole::Navy);
  UnitNationLabel = MakeLabel(this, "UnitNationLabel", "", ColourRole::Navy);
  pickRow(0, kUnitClass, "UnitPickUCBtn", UnitClassLabel, {}, &UnitPageForm::UnitPickUCBtnClick);
  pickRow(1, kUnitMoveClass, "UnitPickMCBtn", UnitMCLabel,
          "You can have a unit move other than its default for its class", &UnitPageForm::UnitPickMCBtnClick);
  pickRow(2, kUnitNation, "UnitGetNationBtn", UnitNationLabel, {}, &UnitPageForm::UnitGetNationBtnClick);
  const int rows[][4] = {{kUnitSize, kUnitCrew, kUnitSpeed, kUnitSwim}, {kUnitCost, kUnitRadio, kUnitCarry, kUnitWeight}};
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 4; ++c) {
      // Pair c takes columns 2c and 2c + 1. With r = 1 and c = 2, kUnitCarry gets its caption at
      // row 4, column 4 and its edit at column 5.
      g->addWidget(Caption(rows[r][c]), 3 + r, c * 2);
      g->addWidget(Edit(rows[r][c]), 3 + r, c * 2 + 1);
    }
  const int dates[] = {kUnitFirstYear, kUnitFirstMonth, kUnitLastYear, kUnitLastMonth};
  for (int c = 0; c < 4; ++c) {
    g->addWidget(Caption(dates[c]), 5, c * 2);
    g->addWidget(Edit(dates[c]), 5, c * 2 + 1);
  }
  g->addWidget(Caption(kUnitSound), 6, 0);
  g->addWidget(Edit(kUnitSound), 6, 1);
}

// One row per weapon slot, found by field arithmetic, so the weapon, rounds and sound fields must
// each stay consecutive. The sabot and HEAT rounds exist once per unit and stand in the row of the
// first weapon.
void UnitPageForm::BuildWeapons(QGridLayout* g) {
  const char* heads[] = {"HE", "AP", "Sound"};
  for (int c = 0; c < 3; ++c) g->addWidget(new QLabel(heads[c], this), 0, 4 + c);
  g->addWidget(Caption(kUnitSabotRounds), 0, 7);
  g->addWidget(Caption(kUnitHeatRounds), 0, 8);
  for (int k = 0; k < 4; ++k) {
    const int row = k + 1;
    g->addWidget(Caption(kUnitWeapon1 + k), row, 0);
    g->addWidget(Edit(kUnitWeapon1 + k), row, 1);
    const QString button = QString("UnitWpn%1PickBtn").arg(k + 1);
    // The character pointer is valid only until the end of this statement, so the name has to be
    // used up within the call.
    QToolButton* b = MakePickButton(this, button.toLatin1().constData());
    // The slot number is added to Weapon1, so the enum needs four consecutive weapon values. k = 3
    // gives the pick for the fourth slot.
    connect(b, &QToolButton::clicked, this, [this, k] { ApplyPick(static_cast<UnitPick>(static_cast<int>(UnitPick::Weapon1) + k), kPickWeapon); });
    g->addWidget(b, row, 2);
    weaponNames_[static_cast<size_t>(k)] =
        MakeLabel(this, QString("UnitWpn%1NameLbl").arg(k + 1).toLatin1().constData(), "", ColourRole::Navy);
    // An empty name would let the column shrink, and the rounds edits would shift whenever a
    // weapon is picked or cleared.
    weaponNames_[static_cast<size_t>(k)]->setMinimumWidth(120);
    g->addWidget(weaponNames_[static_cast<size_t>(k)], row, 3);
    // The rounds fields alternate HE and AP for each weapon. For the third weapon, k = 2, they are
    // kUnitRounds1 + 4 and kUnitRounds1 + 5.
    g->addWidget(Edit(kUnitRounds1 + 2 * k), row, 4);
    g->addWidget(Edit(kUnitRounds1 + 2 * k + 1), row, 5);
    g->addWidget(Edit(kUnitWeaponSound1 + k), row, 6);
  }
  g->addWidget(Edit(kUnitSabotRounds), 1, 7);
  g->addWidget(Edit(kUnitHeatRounds), 1, 8);
}

// Each row starts at its own first field and runs over seven consecutive ones. HEAT for the top
// face is kUnitHeat1 + 6, at row 2, column 7.
void UnitPageForm::BuildArmour(QGridLayout* g) {
  for (int c = 0; c < 7; ++c) g->addWidget(new QLabel(kFaces[c], this), 0, c + 1);
  const char* rows[] = {"Steel", "HEAT", "Reactive"};
  const int first[] = {kUnitSteel1, kUnitHeat1, kUnitEra1};
  for (int r = 0; r < 3; ++r) {
    g->addWidget(new QLabel(rows[r], this), r + 1, 0);
    for (int c = 0; c < 7; ++c) g->addWidget(Edit(first[r] + c), r + 1, c + 1);
  }
}

// Labels that ApplyMarks recolours or renames are members. The rows with a null label get a plain
// caption, because only their edit, if anything, is marked.
void UnitPageForm::BuildMarks(QGridLayout* g) {
  Label61 = MakeLabel(this, "Label61", "Fire control", ColourRole::Navy);
  Label58 = MakeLabel(this, "Label58", "Vision", ColourRole::Navy);
  Label62 = MakeLabel(this, "Label62", "Smoke Dischargers", ColourRole::Navy);
  Label63 = MakeLabel(this, "Label63", "ROF", ColourRole::Navy);
  Label42 = MakeLabel(this, "Label42", "EW", ColourRole::Navy);
  Label60 = MakeLabel(this, "Label60", "Range Finder", ColourRole::Navy);
  LabelEW = MakeLabel(this, "LabelEW", "", ColourRole::Blue);
  // ApplyMarks decides whether the note shows, so it stays hidden until the first page has been
  // examined.
  LabelEW->hide();
  const std::pair<int, QLabel*> rows[] = {
      {kUnitFireControl, Label61}, {kUnitStabiliser, nullptr},     {kUnitSurvivability, nullptr},
      {kUnitVision, Label58},      {kUnitSmokeDischargers, Label62}, {kUnitRateOfFire, Label63},
      {kUnitEw, Label42},          {kUnitRangeFinder, Label60}};
  int row = 0;
  for (const auto& [field, label] : rows) {
    g->addWidget(label ? label : Caption(field), row, 0);
    g->addWidget(Edit(field), row, 1);
    // The note goes into whichever row the EW field gets, here row 6, so reordering the table
    // moves both together.
    if (field == kUnitEw) g->addWidget(LabelEW, row, 2);
    ++row;
  }
  // Keeps the space of the EW note reserved, so the column does not jump when the note appears or
  // goes.
  g->setColumnMinimumWidth(2, 110);
}

// The grid belongs to the box, so the edits placed in it become children of the box. The caller
// only has to place the returned box, which already has the page as its parent.
QWidget* UnitPageForm::BuildPictures() {
  auto* box = new QGroupBox("Pictures", this);
  auto* g = new QGridLayout(box);
  UpDown1 = new UpDownButtons(box, "UpDown1", Edit(kUnitIcon), 0, 32000);
  UpDown2 = new UpDownButtons(box, "UpDown2", Edit(kUnitWinterIcon), 0, 32000);
  UpDown3 = new UpDownButtons(box, "UpDown3", Edit(kUnitDesertIcon), 0, 32000);
  const std::pair<int, UpDownButtons*> icons[] = {
      {kUnitIcon, UpDown1}, {kUnitWinterIcon, UpDown2}, {kUnitDesertIcon, UpDown3}};
  int row = 0;
  for (const auto& [field, updown] : icons) {
    g->addWidget(Caption(field), row, 0);
    g->addWidget(Edit(field), row, 1);
    g->addWidget(updown, row, 2);
    ++row;
  }
  g->addWidget(Caption(kUnitPicture), row, 0);
  g->addWidget(Edit(kUnitPicture), row, 1);
  QToolButton* browse = MakePickButton(box, "LBMPickButton");
  connect(browse, &QToolButton::clicked, this, &UnitPageForm::LBMPickButtonClick);
  g->addWidget(browse, row, 2);

  // Hull and turret are drawn over each other in one 90 by 90 box.
  auto* stack = new QWidget(box);
  stack->setFixedSize(90, 90);
  HullImage = new QLabel(stack);
  HullImage->setObjectName("HullImage");
  // Created after HullImage, so Qt stacks it above the hull. In the other order the hull would
  // cover the turret.
  TurretImage = new QLabel(stack);
  TurretImage->setObjectName("TurretImage");
  for (QLabel* l : {HullImage, TurretImage}) {
    // The stack has no layout, so both labels keep exactly the same rectangle. A layout would set
    // them side by side.
    l->setGeometry(0, 0, 90, 90);
    l->setAlignment(Qt::AlignCenter);
    l->hide();
  }
  BigImage = new QLabel(box);
  BigImage->setObjectName("BigImage");
  BigImage->setFixedSize(120, 120);
  BigImage->setAlignment(Qt::AlignCenter);
  BigImage->hide();
  LBMImage = new QLabel(box);
  LBMImage->setObjectName("LBMImage");
  LBMImage->setFixedSize(160, 80);
  LBMImage->hide();
  auto* images = new QHBoxLayout;
  images->addWidget(stack);
  images->addWidget(BigImage);
  g->addLayout(images, 0, 3, 3, 1);
  g->addWidget(LBMImage, 3, 3, 2, 1);
  // Row 4 has no edit of its own. Its height, together with row 3, makes room for the 80 pixels of
  // LBMImage, which spans both.
  g->setRowMinimumHeight(4, 60);
  return box;
}

void UnitPageForm::Write(const UnitPage& page) {
  filling_ = true;
  for (int i = 0; i < kUnitFieldCount; ++i) {
    const QString text = FromLatin1(page.edits[static_cast<size_t>(i)]);
    // setText would move the cursor to the end and drop the undo history, so edits whose text is
    // already right are left alone.
    if (Edit(i)->text() != text) Edit(i)->setText(text);
  }
  UnitNumLabel->setText(FromLatin1(page.numberLabel));
  // Read has to give the colour back, so the role is kept here rather than worked out from the
  // label.
  numberColour_ = page.numberColour;
  SetTextColour(UnitNumLabel, numberColour_);
  nameUsed_ = page.nameUsedInFormations;
  QFont f = Edit(kUnitName)->font();
  f.setBold(nameUsed_);
  f.setUnderline(nameUsed_);
  Edit(kUnitName)->setFont(f);
  UnitNationLabel->setText(FromLatin1(page.nationLabel));
  UnitClassLabel->setText(FromLatin1(page.classLabel));
  UnitMCLabel->setText(FromLatin1(page.moveClassLabel));
  for (int k = 0; k < 4; ++k) weaponNames_[static_cast<size_t>(k)]->setText(FromLatin1(page.weaponNameLabels[static_cast<size_t>(k)]));
  // Cleared before the handlers run, because they may set other edits themselves and those changes
  // must pass through EditChanged. The nation comes first, as it may replace a bad text that
  // ApplyMarks would otherwise read.
  filling_ = false;
  UnitNationEditChange();
  ApplyMarks();
  UnitIconEditChange();
  UnitLBMEditChange();
}

// Labels are gathered along with the edits, so a caller can change a few entries of the page and
// put the whole of it back without losing the rest.
UnitPage UnitPageForm::Read() const {
  UnitPage page;
  for (int i = 0; i < kUnitFieldCount; ++i) page.edits[static_cast<size_t>(i)] = ToLatin1(Edit(i)->text());
  page.numberLabel = ToLatin1(UnitNumLabel->text());
  page.numberColour = numberColour_;
  page.nameUsedInFormations = nameUsed_;
  page.nationLabel = ToLatin1(UnitNationLabel->text());
  page.classLabel = ToLatin1(UnitClassLabel->text());
  page.moveClassLabel = ToLatin1(UnitMCLabel->text());
  for (int k = 0; k < 4; ++k) page.weaponNameLabels[static_cast<size_t>(k)] = ToLatin1(weaponNames_[static_cast<size_t>(k)]->text());
  return page;
}

void UnitPageForm::EditChanged(int field) {
  if (filling_) return;
  // Must come before the marks, which depend on the nation text. A text such as "x" is replaced by
  // "0", which enters this function once more. "0" is a number, so the nesting ends there.
  if (field == kUnitNation) UnitNationEditChange();
  ApplyMarks();
  if (field == kUnitIcon) UnitIconEditChange();
  else if (field == kUnitWinterIcon) UnitWinterIconEditChange();
  else if (field == kUnitDesertIcon) UnitDesertIconEditChange();
  else if (field == kUnitPicture) UnitLBMEditChange();
}

bool UnitPageForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    if (watched == Edit(kUnitIcon)) UnitIconEditChange();
    else if (watched == Edit(kUnitWinterIcon)) UnitWinterIconEditChange();
    else if (watched == Edit(kUnitDesertIcon)) UnitDesertIconEditChange();
  }
  // The event is only observed. The base class does not consume it, so the edit still receives its
  // focus.
  return QWidget::eventFilter(watched, event);
}

void UnitPageForm::UnitNationEditChange() {
  // An emptied edit or a lone "-" is no number either, so both turn into "0" at once, while the
  // user is still typing.
  if (!PlainNumber(ToLatin1(Edit(kUnitNation)->text()))) Edit(kUnitNation)->setText("0");
}

// Works from the texts as they stand, not from a stored record, so the marks follow unsaved
// typing. It sets label texts but no edit text, and so does not start another change.
void UnitPageForm::ApplyMarks() {
  const UnitIndicators m = UnitIndicatorsFor(Read().edits);
  SetTextColour(Edit(kUnitNation), m.nationEdit);
  SetTextColour(UnitNationLabel, m.nationLabel);
  // The seven colours are in the order of the reactive armour edits, the same as the heads in
  // kFaces.
  for (int i = 0; i < 7; ++i) SetTextColour(Edit(kUnitEra1 + i), m.eraEdits[static_cast<size_t>(i)]);
  SetTextColour(Edit(kUnitVision), m.visionEdit);
  SetTextColour(Label58, m.visionLabel);
  // This caption, like those of fire control and range finder, comes from the indicators, so the
  // wording given in BuildMarks lasts only until the first run.
  Label58->setText(FromLatin1(m.visionCaption));
  SetTextColour(Edit(kUnitSurvivability), m.survivabilityEdit);
  SetTextColour(Edit(kUnitFireControl), m.fireControlEdit);
  SetTextColour(Label61, m.fireControlLabel);
  Label61->setText(FromLatin1(m.fireControlCaption));
  SetTextColour(Edit(kUnitEw), m.ewEdit);
  SetTextColour(Label42, m.ewLabel);
  SetTextColour(LabelEW, m.ewNoteColour);
  LabelEW->setText(FromLatin1(m.ewNote));
  LabelEW->setVisible(m.ewNoteVisible);
  SetTextColour(Edit(kUnitSmokeDischargers), m.smokeEdit);
  SetTextColour(Label62, m.smokeLabel);
  SetTextColour(Edit(kUnitRateOfFire), m.rateOfFireEdit);
  SetTextColour(Label63, m.rateOfFireLabel);
  SetTextColour(Edit(kUnitRangeFinder), m.rangeFinderEdit);
  SetTextColour(Label60, m.rangeFinderLabel);
  Label60->setText(FromLatin1(m.rangeFinderCaption));
}

namespace {

// Icons are small beside their boxes, so they are drawn enlarged by a
// whole factor (hull and turret by the same one, so they stay in place).
int IconScale(std::initializer_list<const std::optional<EightBitImage>*> images, int box) {
  // Starting at 1 avoids a division by zero when none of the images is present.
  int largest = 1;
  for (const std::optional<EightBitImage>* image : images)
    if (*image) largest = std::max({largest, (*image)->width, (*image)->height});
  // In a box of 90, a hull 40 wide and a turret 30 high give 90 / 40 = 2. An image of 100 would
  // give 0, so the factor is held at 1 and it is drawn at its own size.
  return std::max(1, box / largest);
}

void ShowIcon(QLabel* label, const std::optional<EightBitImage>& image, int scale) {
  if (image) {
    const QImage picture = ToQImage(*image, true);
    // The default scaling mode does no smoothing, so each pixel becomes a plain square of scale by
    // scale.
    label->setPixmap(QPixmap::fromImage(picture.scaled(picture.size() * scale)));
  }
  // Without an image the old pixmap stays on the label but is hidden, and the label only comes
  // back together with a new pixmap.
  label->setVisible(image.has_value());
}

}  // namespace

// Copies are kept at their original size, because DumpIconBitmaps needs the images and not the
// enlarged pixmaps.
void UnitPageForm::ShowPreview(const IconPreview& p) {
  hull_ = p.hull;
  turret_ = p.turret;
  big_ = p.big;
  const int scale = IconScale({&hull_, &turret_}, 90);
  ShowIcon(HullImage, hull_, scale);
  ShowIcon(TurretImage, turret_, scale);
  ShowIcon(BigImage, big_, IconScale({&big_}, 120));
}

void UnitPageForm::UnitIconEditChange() {
  const IconPreview p = PreviewIcon(ToLatin1(Edit(kUnitIcon)->text()), Read().edits);
  ShowPreview(p);
  // An empty extrasEnabled means there is nothing to decide about the seasonal edits, so they stay
  // as they are. That differs from false, which disables them and overwrites their numbers.
  if (!p.extrasEnabled) return;
  for (QWidget* w : std::initializer_list<QWidget*>{Edit(kUnitWinterIcon), Edit(kUnitDesertIcon), UpDown2, UpDown3})
    w->setEnabled(*p.extrasEnabled);
  if (!*p.extrasEnabled) {
    // Without seasonal icons both seasonal edits follow the icon.
    const QString icon = QString::number(UpDown1->Position());
    // A text that differs re-enters EditChanged and redraws the preview through SeasonPreview.
    // That path does not set the icon edit, so it cannot loop back here.
    Edit(kUnitWinterIcon)->setText(icon);
    Edit(kUnitDesertIcon)->setText(icon);
  }
}

// Ignores extrasEnabled, so looking at a seasonal icon neither enables nor disables the seasonal
// edits. Only the main icon does that.
void UnitPageForm::SeasonPreview(int field) { ShowPreview(PreviewIcon(ToLatin1(Edit(field)->text()), Read().edits)); }
void UnitPageForm::UnitWinterIconEditChange() { SeasonPreview(kUnitWinterIcon); }
void UnitPageForm::UnitDesertIconEditChange() { SeasonPreview(kUnitDesertIcon); }

void UnitPageForm::UnitLBMEditChange() {
  // Two levels of optional: an empty outer one leaves the shown picture alone, while an empty
  // inner one hides it.
  const std::optional<std::optional<EightBitImage>> picture = PreviewPicture(ToLatin1(Edit(kUnitPicture)->text()));
  if (!picture) return;
  // The picture is fitted into the label without distortion. One of 320 by 200 is limited by its
  // height and becomes 128 by 80.
  if (*picture) LBMImage->setPixmap(QPixmap::fromImage(ToQImage(**picture, false)).scaled(160, 80, Qt::KeepAspectRatio));
  LBMImage->setVisible(picture->has_value());
}

// The page is read after the list has closed, and the result is applied to that copy. One pick may
// alter several fields and labels, so all are put back. The previews are not refreshed here.
void UnitPageForm::ApplyPick(UnitPick pick, uint8_t kind) {
  const int32_t result = RunPickList(kind);
  UnitPage page = Read();
  ApplyUnitPick(&page, pick, result);
  // Without this each changed edit would run the handlers while the others still hold their old
  // texts.
  filling_ = true;
  for (int i = 0; i < kUnitFieldCount; ++i) Edit(i)->setText(FromLatin1(page.edits[static_cast<size_t>(i)]));
  filling_ = false;
  UnitNationLabel->setText(FromLatin1(page.nationLabel));
  UnitClassLabel->setText(FromLatin1(page.classLabel));
  UnitMCLabel->setText(FromLatin1(page.moveClassLabel));
  for (int k = 0; k < 4; ++k) weaponNames_[static_cast<size_t>(k)]->setText(FromLatin1(page.weaponNameLabels[static_cast<size_t>(k)]));
  ApplyMarks();
}

void UnitPageForm::UnitGetNationBtnClick() { ApplyPick(UnitPick::Nation, kPickNationality); }
void UnitPageForm::UnitPickMCBtnClick() { ApplyPick(UnitPick::MoveClass, kPickMoveClass); }
// The preview is worked out from all the texts, the class among them, and ApplyPick does not
// redraw it, so it is redone here.
void UnitPageForm::UnitPickUCBtnClick() {
  ApplyPick(UnitPick::UnitClass, kPickUnitClass);
  UnitIconEditChange();
}

void UnitPageForm::LBMPickButtonClick() {
  const std::string text = ToLatin1(Edit(kUnitPicture)->text());
  const std::optional<int32_t> n = EditNumber(0, 65535, text);
  // A text that is no number is reported and the browser is not opened.
  if (!n) {
    ShowMessage(this, {MessageKind::Error, "Error", ConversionErrorText(text)});
    return;
  }
  // EditNumber keeps the number within 0 to 65535, so the cast loses nothing. Browser carries the
  // starting picture in and the chosen one out.
  Browser.initial = static_cast<uint16_t>(*n);
  // Setting the text goes through EditChanged, so the picture preview follows by itself. A
  // cancelled dialog leaves the edit untouched.
  if (LbmBrowser()->exec() == QDialog::Accepted) Edit(kUnitPicture)->setText(QString::number(Browser.chosen));
}

void UnitPageForm::DumpIconBitmaps() {
  std::vector<EditorMessage> messages;
  // isVisibleTo asks only whether the label itself is hidden within its parent, so the icons still
  // count when the whole page is out of sight. A null pointer stands for a preview that is not
  // shown.
  auto shown = [](const QLabel* label, const std::optional<EightBitImage>& image) {
    return label->isVisibleTo(label->parentWidget()) && image ? &*image : nullptr;
  };
  ::DumpIconBitmaps(shown(HullImage, hull_), shown(TurretImage, turret_), shown(BigImage, big_), &messages);
  ShowMessages(this, messages);
}
