/*
 * Draws the splash and about pictures and builds the small dialogs, whose slots read the boxes and
 * leave the real work to the core or to the opener. Results go out through shared records
 * (DeleteDialog, ColourDialog, TransparentColour), through public fields, or through callbacks
 * that are tested before use and so may stay unset. Numbers are picked through RunPickList, where
 * a negative answer leaves the boxes alone. Texts pass through FromLatin1 and ToLatin1 on their
 * way between the core's strings and the widgets.
 */
#include "dataeditor/forms/small_forms.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "dataeditor/forms/form_support.h"
#include "dataeditor/forms/pick_form.h"
#include "dataeditor/pick_list.h"
#include "dataeditor/small_dialogs.h"
#include "oobfiles/editor_lookups.h"

namespace {

// A field of hexagons over an olive dusk, the house motif of the tools.
void PaintHexField(QPainter& p, const QRect& area) {
  // The gradient runs straight down, since both its ends have the same x.
  QLinearGradient sky(area.topLeft(), area.bottomLeft());
  sky.setColorAt(0, QColor(28, 36, 24));
  sky.setColorAt(0.6, QColor(64, 74, 40));
  sky.setColorAt(1, QColor(120, 104, 56));
  p.fillRect(area, sky);
  // r is the distance from centre to corner. A hexagon standing on a corner is sqrt(3) * r wide,
  // about 38.1 here, and its rows lie 1.5 * r = 33 apart, so neighbours share their edges without
  // gaps.
  const double r = 22;
  const double w = std::sqrt(3.0) * r;
  // The pen is mostly transparent (60 of 255). An edge shared by two hexagons is drawn twice and
  // comes out a little stronger.
  p.setPen(QPen(QColor(200, 190, 140, 60), 1));
  // Both loops run past the far edges so that no bare strip is left. For 640 by 480 that gives
  // rows 0 to 15, the last centred at y 495, and columns 0 to 17, the last at about x 648 in even
  // rows.
  for (int row = 0; row * 1.5 * r < area.height() + r; ++row)
    for (int col = 0; col * w < area.width() + w; ++col) {
      // Odd rows move right by half a width, which fits their corners between those of the row
      // above.
      const double cx = area.left() + col * w + (row % 2 ? w / 2 : 0);
      const double cy = area.top() + row * 1.5 * r;
      QPainterPath hex;
      for (int k = 0; k < 6; ++k) {
        // Corners lie at -30, 30, 90, 150, 210 and 270 degrees, which puts one at the very top and
        // one at the very bottom.
        const double a = (60.0 * k - 30.0) * M_PI / 180.0;
        const QPointF v(cx + r * std::cos(a), cy + r * std::sin(a));
        if (k == 0) hex.moveTo(v);
        else hex.lineTo(v);
      }
      // Draws the sixth edge, from the last corner back to the first.
      hex.closeSubpath();
      p.drawPath(hex);
    }
}

// A tank seen from the side, in silhouette.
void PaintTank(QPainter& p, const QPointF& at, double s) {
  // The point "at" is the middle of the hull's lower edge, and negative y offsets go up. With s =
  // 1 the hull is 240 wide and 30 high; with the splash's 1.2 it is 288 by 36.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(18, 20, 14));
  QPainterPath hull;
  hull.moveTo(at + QPointF(-120 * s, 0));
  hull.lineTo(at + QPointF(120 * s, 0));
  hull.lineTo(at + QPointF(100 * s, -30 * s));
  hull.lineTo(at + QPointF(-105 * s, -30 * s));
  hull.closeSubpath();
  p.drawPath(hull);
  // The turret reaches from -62 to -28 and the hull's top is at -30, so they overlap by 2 and no
  // light line shows between them.
  p.drawRoundedRect(QRectF(at + QPointF(-55 * s, -62 * s), QSizeF(90 * s, 34 * s)), 8 * s, 8 * s);
  // The gun starts at 30, inside the turret's right edge at 35, and ends at 160, well beyond the
  // hull.
  p.drawRect(QRectF(at + QPointF(30 * s, -52 * s), QSizeF(130 * s, 8 * s)));
  // Six wheels with centres from -95 to 95 in steps of 38. They reach 22 * s below "at", which a
  // caller must leave room for.
  for (int i = 0; i < 6; ++i) p.drawEllipse(at + QPointF((-95 + 38 * i) * s, 8 * s), 14 * s, 14 * s);
}

}  // namespace

QPixmap SplashArt() {
  // A QPixmap needs the application object to exist, and a new one has undefined pixels.
  // PaintHexField has to come first because its gradient covers them all.
  QPixmap art(640, 480);
  QPainter p(&art);
  p.setRenderHint(QPainter::Antialiasing);
  PaintHexField(p, art.rect());
  PaintTank(p, QPointF(330, 380), 1.2);
  // PaintTank leaves the painter with no pen, and text is drawn with the pen, so the colour must
  // be set after it.
  p.setPen(QColor(240, 226, 170));
  QFont title("Serif", 40, QFont::Bold);
  p.setFont(title);
  p.drawText(QRect(0, 60, 640, 70), Qt::AlignCenter, "Tolvane");
  p.setFont(QFont("Sans", 14));
  p.drawText(QRect(0, 130, 640, 30), Qt::AlignCenter, "Unit and weapon data editor for winQXZUV");
  p.setFont(QFont("Sans", 10));
  // The box is 630 wide on a picture of 640, which keeps the right-aligned text 10 from the edge.
  p.drawText(QRect(0, 440, 630, 30), Qt::AlignRight | Qt::AlignVCenter, "Loading...");
  return art;
}

QPixmap AboutArt(const QSize& size) {
  QPixmap art(size);
  QPainter p(&art);
  p.setRenderHint(QPainter::Antialiasing);
  PaintHexField(p, art.rect());
  // The scale follows the width: the about box's 532 gives 0.665, a hull about 160 wide.
  PaintTank(p, QPointF(size.width() * 0.5, size.height() * 0.8), size.width() / 800.0);
  return art;
}

// The picture is drawn while the base class is being constructed, so the application object must
// exist by then. The three seconds count from construction, not from the moment the splash is
// shown.
TSplash::TSplash() : QSplashScreen(SplashArt()) {
  setObjectName("TSplash");
  Timer1 = new QTimer(this);
  Timer1->setSingleShot(true);
  Timer1->setInterval(3000);
  connect(Timer1, &QTimer::timeout, this, &TSplash::Timer1Timer);
  Timer1->start();
}

// The timeout, a key and a click all do no more than stop Timer1; nothing here hides the window,
// so the end of the wait can be told from Timer1 no longer being active. The base class would hide
// the splash on a mouse press, and the override keeps it from doing so.
void TSplash::Timer1Timer() { Timer1->stop(); }
void TSplash::keyReleaseEvent(QKeyEvent*) { Timer1->stop(); }
void TSplash::mousePressEvent(QMouseEvent*) { Timer1->stop(); }

namespace {

// The stretch comes first and pushes the buttons to the right. The row has no parent until the
// caller adds it to a layout, which then owns it.
QHBoxLayout* Buttons(std::initializer_list<QPushButton*> buttons) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  for (QPushButton* b : buttons) row->addWidget(b);
  return row;
}

QPushButton* Button(QWidget* parent, const char* name, const char* text, const char* hint = nullptr) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  if (hint) b->setToolTip(hint);
  return b;
}

// A nation box: its number within 0..99 and the name beside it.
int NationOfBox(QLineEdit* edit) { return EditNumber(0, 99, ToLatin1(edit->text())).value_or(0); }

}  // namespace

// Only gathers the two texts and does no replacing. They stay readable in the public fields after
// OK.
TFormSandR::TFormSandR(QWidget* parent) : QDialog(parent) {
  setObjectName("TFormSandR");
  setWindowTitle("Search And Replace");
  EditsearchString = MakeFieldEdit(this, "EditsearchString", kObatNameBytes, true);
  EditReplace = MakeFieldEdit(this, "EditReplace", kObatNameBytes, true);
  QPushButton* ok = Button(this, "OKBtn", "OK");
  ok->setDefault(true);
  QPushButton* cancel = Button(this, "CancelBtn", "Cancel");
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* g = new QGridLayout(this);
  g->addWidget(new QLabel("Replace", this), 0, 0);
  g->addWidget(EditsearchString, 0, 1);
  g->addWidget(new QLabel("(Case Insensitive)", this), 0, 2);
  g->addWidget(new QLabel("With", this), 1, 0);
  g->addWidget(EditReplace, 1, 1);
  g->addLayout(Buttons({ok, cancel}), 2, 0, 1, 3);
  // Has to come last: the size hint is right only once all the rows are in the layout.
  setFixedSize(sizeHint());
}

// The window has no frame and no layout, so the children are placed by hand within the fixed 540
// by 300.
TmyAboutBox::TmyAboutBox(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName("TmyAboutBox");
  setWindowTitle("About Tolvane For winQXZUV");
  setFixedSize(540, 300);
  // Children made later lie above earlier ones, so the picture must be made before the version
  // text and the buttons or it would cover them.
  auto* picture = new QLabel(this);
  picture->setObjectName("ProgramIcon");
  // A margin of 4 on each side leaves 532 by 292, the size the art is drawn at.
  picture->setGeometry(4, 4, 532, 292);
  picture->setPixmap(AboutArt(QSize(532, 292)));
  picture->setFrameStyle(QFrame::Panel | QFrame::Raised);
  auto* version = new QLabel(kAboutVersion, this);
  version->setObjectName("Version");
  version->setGeometry(20, 24, 500, 30);
  QFont arial("Arial", 12, QFont::Bold);
  version->setFont(arial);
  QPalette white = version->palette();
  white.setColor(QPalette::WindowText, Qt::white);
  version->setPalette(white);
  auto* ok = new QToolButton(this);
  ok->setObjectName("SpeedButton1");
  ok->setText("OK");
  ok->setAutoRaise(true);
  ok->setGeometry(20, 250, 80, 28);
  auto* help = new QToolButton(this);
  help->setObjectName("SpeedButton2");
  // The doubled ampersand shows as one; a single one would mark a shortcut key.
  help->setText("Help && discussion area for WinQXZUV");
  help->setAutoRaise(true);
  help->setGeometry(200, 250, 320, 28);
  for (QToolButton* b : {ok, help}) b->setPalette(white);
  connect(ok, &QToolButton::clicked, this, &QDialog::accept);
  connect(help, &QToolButton::clicked, this, [this] {
    // Looked up at the click, so it can be set after construction. While it is unset the button
    // does nothing.
    if (openHelp) openHelp();
  });
}

TFormReclassify::TFormReclassify(QWidget* parent) : QDialog(parent) {
  setObjectName("TFormReclassify");
  setWindowTitle("Reclassify All");
  EditFrom = new QLineEdit("0", this);
  EditFrom->setObjectName("EditFrom");
  EditTo = new QLineEdit("0", this);
  EditTo->setObjectName("EditTo");
  EditFromdesc = new QLineEdit("Fort", this);
  EditFromdesc->setObjectName("EditFromdesc");
  EditToDesc = new QLineEdit("Fort", this);
  EditToDesc->setObjectName("EditToDesc");
  for (QLineEdit* e : {EditFromdesc, EditToDesc}) {
    // The descriptions are for show; a run reads the number boxes alone.
    e->setReadOnly(true);
    e->setMinimumWidth(200);
  }
  for (QLineEdit* e : {EditFrom, EditTo}) e->setMaximumWidth(50);
  QToolButton* pickFrom = MakePickButton(this, "UnitWpn1PickBtn");
  QToolButton* pickTo = MakePickButton(this, "SpeedButton1");
  QPushButton* run = Button(this, "BitBtn1", "Reclassify");
  run->setDefault(true);
  QPushButton* close = Button(this, "BitBtn2", "&Close", "Finished Reclassifying");
  StatusBar1 = new QStatusBar(this);
  StatusBar1->setSizeGripEnabled(false);
  connect(pickFrom, &QToolButton::clicked, this, &TFormReclassify::UnitWpn1PickBtnClick);
  connect(pickTo, &QToolButton::clicked, this, &TFormReclassify::SpeedButton1Click);
  connect(run, &QPushButton::clicked, this, &TFormReclassify::BitBtn1Click);
  // Close has nothing left to apply, since each press of Reclassify does its work at once and
  // leaves the form open for another.
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  auto* g = new QGridLayout(this);
  g->addWidget(new QLabel("Reclassify all instances of target class to a new class", this), 0, 0, 1, 4);
  g->addWidget(new QLabel("From Class Number", this), 1, 0);
  g->addWidget(EditFrom, 1, 1);
  g->addWidget(pickFrom, 1, 2);
  g->addWidget(EditFromdesc, 1, 3);
  g->addWidget(new QLabel("To New Class Number", this), 2, 0);
  g->addWidget(EditTo, 2, 1);
  g->addWidget(pickTo, 2, 2);
  g->addWidget(EditToDesc, 2, 3);
  g->addLayout(Buttons({run, close}), 3, 0, 1, 4);
  g->addWidget(StatusBar1, 4, 0, 1, 4);
  setFixedSize(sizeHint());
}

void TFormReclassify::UnitWpn1PickBtnClick() {
  const int32_t c = RunPickList(kPickUnitClass);
  // The test comes before the cast to a byte, which would turn the -2 of a Cancel into class 254.
  if (c < 0) return;
  EditFrom->setText(QString::number(c));
  EditFromdesc->setText(FromLatin1(UnitClassName(static_cast<uint8_t>(c))));
}

void TFormReclassify::SpeedButton1Click() {
  const int32_t c = RunPickList(kPickUnitClass);
  if (c < 0) return;
  EditTo->setText(QString::number(c));
  EditToDesc->setText(FromLatin1(UnitClassName(static_cast<uint8_t>(c))));
}

void TFormReclassify::BitBtn1Click() {
  // The texts go over as typed, so making numbers of them is left to ReclassifyUnits. The messages
  // it sends through the callback appear in the form's own status bar.
  ReclassifyUnits(ToLatin1(EditFrom->text()), ToLatin1(EditTo->text()),
                  [this](const std::string& s) { StatusBar1->showMessage(FromLatin1(s)); });
}

TFormColour::TFormColour(QWidget* parent) : QDialog(parent) {
  setObjectName("TFormColour");
  setWindowTitle("16 Bit Monitor Transparency Colour setup");
  SpinEdit1 = new QSpinBox(this);
  SpinEdit1->setObjectName("SpinEdit1");
  // Matches the byte that TransparentColour is stored in, so the casts from the box lose nothing.
  SpinEdit1->setRange(0, 255);
  SpinEdit1->setMaximumWidth(90);
  QPushButton* ok = Button(this, "Button1", "OK");
  QPushButton* cancel = Button(this, "Button2", "Cancel");
  connect(SpinEdit1, &QSpinBox::valueChanged, this, &TFormColour::SpinEdit1Change);
  connect(ok, &QPushButton::clicked, this, &TFormColour::Button1Click);
  connect(cancel, &QPushButton::clicked, this, &TFormColour::Button2Click);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("(For 32 bit True Colour and 256 Colour, 240 is best)", this));
  layout->addWidget(new QLabel("If you run in 16 bit High colour - you may need to change the value", this));
  layout->addWidget(new QLabel("use this utility to find a colour value your 16 bit colour display likes, then change "
                               "the value in the ini file manually",
                               this));
  layout->addWidget(SpinEdit1);
  layout->addLayout(Buttons({ok, cancel}));
  setFixedSize(sizeHint());
}

void TFormColour::showEvent(QShowEvent* event) {
  // Taken at showing rather than at construction, so that one form can be opened again and Cancel
  // goes back to the colour of this opening.
  ColourDialog.openedWith = TransparentColour;
  QDialog::showEvent(event);
}

void TFormColour::SpinEdit1Change(int value) {
  ColourDialog.spinValue = value;
  // Every change of the box takes effect at once as a preview. The colour is set before the
  // refresh because the icons are redrawn from it.
  TransparentColour = static_cast<uint8_t>(value);
  if (refreshUnitPage) refreshUnitPage();
}

void TFormColour::Button1Click() {
  TransparentColour = static_cast<uint8_t>(SpinEdit1->value());
  accept();
}

void TFormColour::Button2Click() {
  // Undoes the preview: opened with 240 and turned to 200, the Cancel button stores 240 again. The
  // second refresh is needed because the icons were last drawn with 200.
  TransparentColour = static_cast<uint8_t>(ColourDialog.openedWith);
  if (refreshUnitPage) refreshUnitPage();
  reject();
}

TFormDeleteAll::TFormDeleteAll(QWidget* parent) : QDialog(parent) {
  setObjectName("TFormDeleteAll");
  setWindowTitle("Choose nation to Delete");
  RenatFromEdit = new QLineEdit("0", this);
  RenatFromEdit->setObjectName("RenatFromEdit");
  // Two characters are enough for the range 0 to 99 that NationOfBox accepts.
  RenatFromEdit->setMaxLength(2);
  RenatFromEdit->setMaximumWidth(40);
  // Names nation 0, to agree with the "0" the box starts with.
  Label4 = new QLabel(FromLatin1(NationName(0)), this);
  Label4->setObjectName("Label4");
  Label4->setMinimumWidth(160);
  QToolButton* pick = MakePickButton(this, "UnitWpn1PickBtn");
  CheckBoxDelUnits = new QCheckBox("Delete Units", this);
  CheckBoxDelUnits->setObjectName("CheckBoxDelUnits");
  CheckBoxDelFormations = new QCheckBox("Delete Formations", this);
  CheckBoxDelFormations->setObjectName("CheckBoxDelFormations");
  CheckBoxDelUnits->setChecked(true);
  CheckBoxDelFormations->setChecked(true);
  QPushButton* del = Button(this, "BitBtn1", "Delete");
  del->setDefault(true);
  QPushButton* quit = Button(this, "BitBtn2", "Quit", "Quit without deleting");
  connect(pick, &QToolButton::clicked, this, &TFormDeleteAll::UnitWpn1PickBtnClick);
  // textEdited is sent for typing but not for setText, which is why the pick button's slot calls
  // RenatFromEditChange itself.
  connect(RenatFromEdit, &QLineEdit::textEdited, this, &TFormDeleteAll::RenatFromEditChange);
  connect(del, &QPushButton::clicked, this, &TFormDeleteAll::BitBtn1Click);
  connect(quit, &QPushButton::clicked, this, &QDialog::reject);
  auto* g = new QGridLayout(this);
  g->addWidget(new QLabel("Delete any", this), 0, 0);
  g->addWidget(RenatFromEdit, 0, 1);
  g->addWidget(pick, 0, 2);
  g->addWidget(Label4, 0, 3);
  g->addWidget(CheckBoxDelUnits, 1, 0, 1, 2);
  g->addWidget(CheckBoxDelFormations, 1, 2, 1, 2);
  g->addLayout(Buttons({del, quit}), 2, 0, 1, 4);
  setFixedSize(sizeHint());
}

void TFormDeleteAll::UnitWpn1PickBtnClick() {
  const int32_t n = RunPickList(kPickNationality);
  if (n < 0) return;
  RenatFromEdit->setText(QString::number(n));
  RenatFromEditChange();
}

// A number typed into the box chooses the nation as the pick does.
void TFormDeleteAll::RenatFromEditChange() {
  // Where EditNumber gives no value, NationOfBox answers 0, so the record and the label both go to
  // nation 0. The label is named from the stored number and so shows what will be used, whatever
  // the box says.
  DeleteDialog.nation = NationOfBox(RenatFromEdit);
  Label4->setText(FromLatin1(NationName(static_cast<int16_t>(DeleteDialog.nation))));
}

void TFormDeleteAll::BitBtn1Click() {
  // Any answer but Yes returns with the form still open and both delete flags untouched.
  if (ShowMessage(this, {MessageKind::Question, "Confirm Delete", "Really delete these items?"},
                  MessageButtons::YesNo) != kResultYes)
    return;
  // Nothing is deleted here: the ticks are put beside the nation already in DeleteDialog, and
  // accept() tells the opener to go on.
  DeleteDialog.deleteUnits = CheckBoxDelUnits->isChecked();
  DeleteDialog.deleteFormations = CheckBoxDelFormations->isChecked();
  accept();
}

// The number boxes and nation labels are made empty, so init() has to be called before the form is
// shown.
TRenatDlg::TRenatDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("TRenatDlg");
  setWindowTitle("Renationalise Dialogue");
  Label1 = new QLabel("Current OOB :", this);
  Label1->setObjectName("Label1");
  RenatFromEdit = new QLineEdit(this);
  RenatFromEdit->setObjectName("RenatFromEdit");
  RenatToEdit = new QLineEdit(this);
  RenatToEdit->setObjectName("RenatToEdit");
  for (QLineEdit* e : {RenatFromEdit, RenatToEdit}) {
    e->setMaxLength(2);
    e->setMaximumWidth(40);
  }
  Label4 = new QLabel(this);
  Label4->setObjectName("Label4");
  Label5 = new QLabel(this);
  Label5->setObjectName("Label5");
  Label6 = new QLabel(this);
  Label6->setObjectName("Label6");
  for (QLabel* l : {Label4, Label5}) l->setMinimumWidth(160);
  QToolButton* pickFrom = MakePickButton(this, "UnitWpn1PickBtn");
  QToolButton* pickTo = MakePickButton(this, "SpeedButton1");
  QPushButton* run = Button(this, "BitBtn1", "Renumber");
  run->setDefault(true);
  QPushButton* close = Button(this, "BitBtn2", "&Close", "Finished Renaionalising");
  connect(pickFrom, &QToolButton::clicked, this, &TRenatDlg::UnitWpn1PickBtnClick);
  connect(pickTo, &QToolButton::clicked, this, &TRenatDlg::SpeedButton1Click);
  connect(run, &QPushButton::clicked, this, &TRenatDlg::BitBtn1Click);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  auto* g = new QGridLayout(this);
  g->addWidget(Label1, 0, 0, 1, 4);
  g->addWidget(new QLabel("Change any", this), 1, 0);
  g->addWidget(RenatFromEdit, 1, 1);
  g->addWidget(pickFrom, 1, 2);
  g->addWidget(Label4, 1, 3);
  g->addWidget(new QLabel("To", this), 2, 0);
  g->addWidget(RenatToEdit, 2, 1);
  g->addWidget(pickTo, 2, 2);
  g->addWidget(Label5, 2, 3);
  g->addWidget(Label6, 3, 0, 1, 4);
  g->addLayout(Buttons({run, close}), 4, 0, 1, 4);
  setFixedSize(sizeHint());
}

// Starts both ends at the nation of the current OOB: init(12) puts 12 in both boxes and the same
// name beside each. The user then changes whichever end differs.
void TRenatDlg::init(int oob) {
  Label1->setText(FromLatin1(RenationaliseHeading(oob)));
  RenatFromEdit->setText(QString::number(oob));
  RenatToEdit->setText(QString::number(oob));
  Label4->setText(FromLatin1(NationName(static_cast<int16_t>(oob))));
  // Copies the text just set in Label4, so it must follow that line.
  Label5->setText(Label4->text());
}

void TRenatDlg::UnitWpn1PickBtnClick() {
  const int32_t n = RunPickList(kPickNationality);
  // A cancelled pick keeps both the old number and its name, so the two still belong together.
  if (n < 0) return;
  RenatFromEdit->setText(QString::number(n));
  Label4->setText(FromLatin1(NationName(static_cast<int16_t>(n))));
}

void TRenatDlg::SpeedButton1Click() {
  const int32_t n = RunPickList(kPickNationality);
  if (n < 0) return;
  // Same steps as for the "from" side, but on RenatToEdit and Label5.
  RenatToEdit->setText(QString::number(n));
  Label5->setText(FromLatin1(NationName(static_cast<int16_t>(n))));
}

void TRenatDlg::BitBtn1Click() {
  // RenumberNation gets the texts as typed. What it reports on the way goes to Label6, while the
  // text it returns goes to showStatus, or nowhere if that is unset. The form stays open, so
  // further nations can be renumbered before Close.
  const std::string text = RenumberNation(ToLatin1(RenatFromEdit->text()), ToLatin1(RenatToEdit->text()),
                                          [this](const std::string& s) { Label6->setText(FromLatin1(s)); });
  if (showStatus) showStatus(FromLatin1(text));
}
