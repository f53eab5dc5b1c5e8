/*
 * Lets the user browse numbered pictures in a grid of nine, the current one in the middle with
 * four neighbours on either side, and choose one. The number edit is the hub: the scroll bar, the
 * file list and clicks on pictures all write to it, and its textChanged signal redraws the grid
 * and brings the scroll bar and list into line. The choice is kept in the shared Browser state,
 * which the dialog also reads for its starting number. Typing alone redraws but does not update
 * the choice; OK takes the number over.
 */
#include "dataeditor/forms/lbm_browser.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "dataeditor/picture_browser.h"
#include "oobfiles/icon_choice.h"
#include "platform/gamepath.h"

namespace {
// Null until a dialog has been constructed; each construction puts the newest one here.
TLBMBrowseForm* gBrowser = nullptr;
// Listed in grid order, so entry i belongs to the picture i - 4 away from the current number; the
// middle entry is number 4.
const char* const kPictureNames[] = {"LBMImageMinus4", "LBMImageMinus3", "LBMImageMinus2",
                                     "LBMImageMinus1", "TheLBMImage",    "LBMImagePlus1",
                                     "LBMImagePlus2",  "LBMImagePlus3",  "LBMImagePlus4"};
}  // namespace

TLBMBrowseForm* LbmBrowser() { return gBrowser; }

TLBMBrowseForm::TLBMBrowseForm(QWidget* parent) : QDialog(parent) {
  gBrowser = this;
  setObjectName("TLBMBrowseForm");
  setWindowTitle("LBM Browser");
  setFixedSize(680, 348);
  auto* grid = new QGridLayout;
  grid->setSpacing(4);
  for (int i = 0; i < 9; ++i) {
    auto* cell = new QFrame(this);
    cell->setFixedSize(166, 86);
    if (i == 4) cell->setFrameStyle(QFrame::Box | QFrame::Raised);
    auto* picture = new ClickablePicture(cell);
    picture->setObjectName(kPictureNames[i]);
    // The 160 by 80 picture leaves 3 pixels on each side of its 166 by 86 cell, where the middle
    // cell's frame shows.
    picture->setGeometry(3, 3, 160, 80);
    picture->hide();
    pictures_[static_cast<size_t>(i)] = picture;
    // The third row of pictures goes to grid row 3, because row 2 is kept for the scroll bar:
    // picture 7 lands in row 3, column 1.
    grid->addWidget(cell, i / 3 < 1 ? 0 : i / 3 == 1 ? 1 : 3, i % 3);
    // Offset from the current number: picture 0 gives -4, picture 8 gives 4. It is captured by
    // value, since each click needs its own cell's offset.
    const int k = i - 4;
    if (k == 0) connect(picture, &ClickablePicture::clicked, this, &TLBMBrowseForm::TheLBMImageClick);
    else connect(picture, &ClickablePicture::clicked, this, [this, k] { NeighbourClick(k); });
  }
  ScrollBar1 = new QScrollBar(Qt::Horizontal, this);
  ScrollBar1->setObjectName("ScrollBar1");
  ScrollBar1->setRange(0, kBrowserLast);
  ScrollBar1->setSingleStep(5);
  ScrollBar1->setValue(5);
  grid->addWidget(ScrollBar1, 2, 0, 1, 3);

  LBMIDEdit = new QLineEdit("5", this);
  LBMIDEdit->setObjectName("LBMIDEdit");
  LBMIDEdit->setMaximumWidth(70);
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("OKButton");
  ok->setToolTip("Click to select the current LBM");
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("CancelButton");
  cancel->setToolTip("Ignore Changes");
  folderLabel_ = new QLabel(this);
  folderLabel_->setWordWrap(true);
  FileListBox1 = new QListWidget(this);
  FileListBox1->setObjectName("FileListBox1");

  auto* side = new QVBoxLayout;
  auto* id = new QHBoxLayout;
  id->addWidget(new QLabel("LBM ID : ", this));
  id->addWidget(LBMIDEdit);
  side->addLayout(id);
  side->addWidget(new QLabel("(Click on an LBM to select)", this));
  side->addWidget(folderLabel_);
  side->addWidget(FileListBox1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  side->addLayout(buttons);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(side, 1);

  // Connected after the starting values are set, so building the dialog loads no pictures; that
  // waits for FormShow.
  connect(LBMIDEdit, &QLineEdit::textChanged, this, &TLBMBrowseForm::LBMIDEditChange);
  connect(ScrollBar1, &QScrollBar::valueChanged, this, &TLBMBrowseForm::ScrollBar1Change);
  connect(FileListBox1, &QListWidget::itemClicked, this, &TLBMBrowseForm::FileListBox1Click);
  connect(ok, &QPushButton::clicked, this, &TLBMBrowseForm::OKButtonClick);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  Browser.chosen = 5;
}

// Each showing refreshes the file list and goes back to the browser's starting number, so one
// dialog object can be used again.
void TLBMBrowseForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

// Text without a usable number counts as 0 here, whereas LBMIDEditChange ignores such text and
// leaves the grid as it was.
int32_t TLBMBrowseForm::BoxNumber() const { return BrowserBoxNumber(ToLatin1(LBMIDEdit->text())).value_or(0); }

void TLBMBrowseForm::FormShow() {
  // The file list first, so the refresh can select the picture's file.
  FileListBox1->clear();
  const std::optional<std::string> folder = ResolveGamePath(PicturesFolder);
  folderLabel_->setText(FromLatin1(folder.value_or(PicturesFolder)));
  for (const std::string& name : PictureFileNames()) FileListBox1->addItem(FromLatin1(name));
  const int32_t start = BrowserStartNumber();
  Browser.chosen = PictureIdOf(start);
  // setText emits textChanged only when the text differs. If the box already shows the starting
  // number, say 5, the refresh has to be called directly or the grid would keep its old contents.
  if (LBMIDEdit->text() == QString::number(start)) LBMIDEditChange();
  else LBMIDEdit->setText(QString::number(start));
}

void TLBMBrowseForm::LBMIDEditChange() {
  const std::optional<int32_t> n = BrowserBoxNumber(ToLatin1(LBMIDEdit->text()));
  if (!n) return;
  // Setting the scroll bar calls ScrollBar1Change at once. Without this flag it would write the
  // bar's position, which Qt clamps to the bar's range, back over the number and change the
  // choice.
  refreshing_ = true;
  ScrollBar1->setValue(*n);
  refreshing_ = false;
  // A picture that is missing or that the reader refuses is hidden and the
  // refresh goes on, so no old picture stands beside a new number.
  const std::array<std::optional<EightBitImage>, 9> grid = BrowserGrid(*n);
  for (int i = 0; i < 9; ++i) {
    ClickablePicture* p = pictures_[static_cast<size_t>(i)];
    const std::optional<EightBitImage>& image = grid[static_cast<size_t>(i)];
    // Keeps the picture's proportions: one of 320 by 100 is drawn as 160 by 50. All pixels stay
    // opaque, as no key colour is asked for.
    if (image) p->setPixmap(QPixmap::fromImage(ToQImage(*image, false)).scaled(160, 80, Qt::KeepAspectRatio));
    p->setVisible(image.has_value());
  }
  // Without a middle picture the list keeps its previous selection. The number is padded to five
  // digits, so 42 looks for pm00042.lbm, and MatchFixedString ignores case. Selecting by code
  // emits no itemClicked, so FileListBox1Click does not run.
  if (grid[4]) {
    const QList<QListWidgetItem*> items =
        FileListBox1->findItems(QString::asprintf("pm%05d.lbm", *n), Qt::MatchFixedString);
    if (!items.isEmpty()) FileListBox1->setCurrentItem(items.front());
  }
}

void TLBMBrowseForm::TheLBMImageClick() {
  Browser.chosen = PictureIdOf(BoxNumber());
  // Writes back the id from PictureIdOf, not the number typed; if that changes the text, the grid
  // is redrawn around it.
  LBMIDEdit->setText(QString::number(Browser.chosen));
}

void TLBMBrowseForm::NeighbourClick(int k) {
  // Moves the grid to the clicked neighbour without closing the dialog: with 5 in the box, the
  // picture two places before gives 3.
  const int32_t n = BoxNumber() + k;
  Browser.chosen = PictureIdOf(n);
  LBMIDEdit->setText(QString::number(n));
}

void TLBMBrowseForm::ScrollBar1Change(int position) {
  if (refreshing_) return;
  // The box is set first because the next line reads the number back from it. The refresh this
  // starts sets the bar to the value it already has, so no loop arises.
  LBMIDEdit->setText(QString::number(position));
  Browser.chosen = PictureIdOf(BoxNumber());
}

void TLBMBrowseForm::FileListBox1Click() {
  QListWidgetItem* item = FileListBox1->currentItem();
  if (!item) return;
  const std::string text = ToLatin1(item->text());
  const std::optional<int32_t> n = PictureNumberOfFile(text);
  // A name that yields no number shows an error and leaves both the box and the choice as they
  // were.
  if (!n) {
    ShowMessage(this, {MessageKind::Error, "Error", ConversionErrorText(text)});
    return;
  }
  Browser.chosen = PictureIdOf(*n);
  LBMIDEdit->setText(QString::number(*n));
}

void TLBMBrowseForm::OKButtonClick() {
  // Read again from the box because typing a number does not update the choice by itself.
  Browser.chosen = PictureIdOf(BoxNumber());
  accept();
}
