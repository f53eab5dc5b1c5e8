/*
 * Gives the editor's forms their common Qt plumbing: dialogs reached through replaceable hooks,
 * conversions between the core's bytes, colours and images and their Qt forms, and makers for
 * small widgets. Messages go from ShowMessage through the table returned by Hooks, which is filled
 * with the Qt dialogs on first use, so replacing one entry redirects every later call through it.
 * The text conversions serve the message box and the up-down buttons as well as the forms.
 * ApplyHintSettings changes the whole application and needs the QApplication to exist; the delay
 * and the on-off switch are then read live from the editor state.
 */
#include "dataeditor/forms/form_support.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProxyStyle>
#include <QScreen>
#include <QStyle>
#include <QToolTip>
#include <QVBoxLayout>

#include "dataeditor/editor_state.h"
#include "platform/screensize.h"

namespace {

// Maps the core's message kind and button set onto a QMessageBox, then its outcome back to the
// core's result codes. Commit and Discard share the codes of Yes and No, so a caller must know
// which button set it asked for.
int QtMessage(QWidget* parent, const EditorMessage& m, MessageButtons buttons) {
  QMessageBox::Icon icon = QMessageBox::Information;
  switch (m.kind) {
    case MessageKind::Error: icon = QMessageBox::Critical; break;
    case MessageKind::Warning: icon = QMessageBox::Warning; break;
    case MessageKind::Question: icon = QMessageBox::Question; break;
    case MessageKind::Information: break;
  }
  QString text = FromLatin1(m.text);
  // Core texts may break lines with carriage return and line feed; Qt needs only the line feed.
  text.replace("\r\n", "\n");
  QMessageBox box(icon, FromLatin1(m.caption), text,
                  buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
  // These two sets carry their own captions, so the standard buttons set by the constructor are
  // cleared first. Otherwise an OK button would stand beside them.
  if (buttons == MessageButtons::CommitDiscardCancel || buttons == MessageButtons::DiscardCancel) {
    box.setStandardButtons(QMessageBox::NoButton);
    QPushButton* commit =
        buttons == MessageButtons::CommitDiscardCancel ? box.addButton("Commit", QMessageBox::AcceptRole) : nullptr;
    QPushButton* discard = box.addButton("Discard", QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    // Cancel is the default, so pressing Enter at once neither stores nor throws away the edit.
    box.setDefaultButton(cancel);
    box.exec();
    // Commit is null in the Discard and Cancel set. Testing it first keeps a null clicked button
    // from matching it and being reported as a commit. Anything that is neither Commit nor Discard
    // counts as Cancel.
    if (commit && box.clickedButton() == commit) return kAnswerCommit;
    return box.clickedButton() == discard ? kAnswerDiscard : kAnswerCancel;
  }
  const int answer = box.exec();
  if (buttons == MessageButtons::Ok) return kResultOk;
  // Closing a Yes-No box by any way other than Yes gives No, so the caller never gets a third
  // answer.
  return answer == QMessageBox::Yes ? kResultYes : kResultNo;
}

bool QtPrint(QWidget* parent, const QStringList& lines, const QFont& font) {
  QPrinter printer;
  QPrintDialog dialog(&printer, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  QPainter painter(&printer);
  // Rebuilding the font for the printer makes its metrics follow the printer's resolution. With
  // the screen's metrics the line spacing would not fit the page.
  painter.setFont(QFont(font, &printer));
  const int lineHeight = painter.fontMetrics().lineSpacing();
  const QRect page = painter.viewport();
  // drawText takes y as the baseline, so starting at 0 would put the first line above the page.
  // With a spacing of 30 and a height of 100, lines stand at 30, 60 and 90; the next, at 120,
  // starts a new page at 30.
  int y = lineHeight;
  for (const QString& line : lines) {
    if (y > page.height()) {
      printer.newPage();
      y = lineHeight;
    }
    painter.drawText(0, y, line);
    y += lineHeight;
  }
  return true;
}

// Fills every hook with its Qt dialog. The file and folder dialogs return an empty string when
// cancelled, so callers of those hooks must test for it.
FormHooks QtHooks() {
  FormHooks h;
  h.message = QtMessage;
  h.openFile = [](QWidget* p, const QString& caption, const QString& folder, const QString& filter) {
    return QFileDialog::getOpenFileName(p, caption, folder, filter);
  };
  h.saveFile = [](QWidget* p, const QString& caption, const QString& file, const QString& filter) {
    return QFileDialog::getSaveFileName(p, caption, file, filter);
  };
  h.existingFolder = [](QWidget* p, const QString& caption, const QString& folder) {
    return QFileDialog::getExistingDirectory(p, caption, folder);
  };
  h.openPage = [](const QUrl& page) { QDesktopServices::openUrl(page); };
  h.print = QtPrint;
  h.chooseFont = [](QWidget* p, const QFont& font) -> std::optional<QFont> {
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font, p);
    // getFont hands back the starting font on cancel, so only the flag tells a cancel from
    // choosing the same font again.
    if (!ok) return std::nullopt;
    return chosen;
  };
  return h;
}

// Tool tips wait as long as the settings file asks.
class HintDelayStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    // Read at each query, so a changed delay takes effect without installing the style again.
    if (hint == SH_ToolTip_WakeUpDelay) return HintDelayMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

// Swallows tool tips while hints are off.
class HintSwitch : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Returning true ends delivery, so the widget never sees the event and shows no tip. All other
    // events pass on.
    if (event->type() == QEvent::ToolTip && !HintsOn) return true;
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

// Returns a reference to one table built at the first call. A replaced hook stays in force until
// it is set back.
FormHooks& Hooks() {
  static FormHooks hooks = QtHooks();
  return hooks;
}

int ShowMessage(QWidget* parent, const EditorMessage& message, MessageButtons buttons) {
  return Hooks().message(parent, message, buttons);
}

// Shows one box after another with only an OK button; the answers are dropped, and an empty list
// shows nothing.
void ShowMessages(QWidget* parent, const std::vector<EditorMessage>& messages) {
  for (const EditorMessage& m : messages) ShowMessage(parent, m);
}

QString FromLatin1(const std::string& text) {
  // The size is passed explicitly so that a zero byte inside the text does not cut it short.
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToLatin1(const QString& text) {
  // A character above 0xFF has no Latin-1 byte and is lost here, which is why name edits carry
  // Latin1Validator.
  const QByteArray bytes = text.toLatin1();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

QValidator::State Latin1Validator::validate(QString& input, int&) const {
  // Never answers Intermediate: é (0xE9) passes, ł (0x142) is refused at once, and empty text is
  // acceptable.
  for (QChar c : input)
    if (c.unicode() > 0xFF) return Invalid;
  return Acceptable;
}

QColor ColourOf(ColourRole role) {
  switch (role) {
    case ColourRole::Navy: return QColor(0x00, 0x00, 0x80);
    case ColourRole::Blue: return QColor(0x00, 0x00, 0xFF);
    case ColourRole::Red: return QColor(0xFF, 0x00, 0x00);
    case ColourRole::Maroon: return QColor(0x80, 0x00, 0x00);
    case ColourRole::Fuchsia: return QColor(0xFF, 0x00, 0xFF);
    case ColourRole::WindowText: break;
  }
  return QApplication::palette().color(QPalette::WindowText);
}

void SetTextColour(QWidget* widget, ColourRole role) {
  QPalette p = widget->palette();
  const QColor colour = ColourOf(role);
  // Labels draw with WindowText and line edits with Text, so setting both lets one function serve
  // either.
  p.setColor(QPalette::WindowText, colour);
  p.setColor(QPalette::Text, colour);
  widget->setPalette(p);
}

QImage ToQImage(const EightBitImage& image, bool keyTransparent) {
  QImage out(image.width, image.height, QImage::Format_ARGB32);
  // Stops before the key lookup, which for an empty image would index outside the pixels.
  if (image.width <= 0 || image.height <= 0) return out;
  const int w = image.width;
  // Rows are stored top first, so the last row's first pixel is the bottom-left one: for a width
  // of 4 and height of 3 it is index 8.
  const uint8_t key = image.pixels[static_cast<size_t>(image.height - 1) * static_cast<size_t>(w)];
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < w; ++x) {
      const uint8_t c = image.pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
      // The palette holds three bytes per entry, so index 10 starts at byte 30.
      const uint8_t* rgb = &image.palette[c * 3u];
      // Transparency compares palette indexes, not colours; another index with the same colour
      // stays opaque.
      out.setPixel(x, y, keyTransparent && c == key ? qRgba(0, 0, 0, 0) : qRgb(rgb[0], rgb[1], rgb[2]));
    }
  return out;
}

QLineEdit* MakeFieldEdit(QWidget* parent, const char* control, int chars, bool name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(control);
  // Zero or less leaves Qt's own length limit in place. In the narrow case below, 1 to 3
  // characters get 46 pixels and any other count 64.
  if (chars > 0) edit->setMaxLength(chars);
  if (name) {
    edit->setValidator(new Latin1Validator(edit));
    edit->setMinimumWidth(150);
  } else {
    edit->setMaximumWidth(chars > 0 && chars <= 3 ? 46 : 64);
  }
  return edit;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, ColourRole colour) {
  auto* label = new QLabel(text, parent);
  if (name) label->setObjectName(name);
  // An ordinary label keeps its inherited palette and so still follows changes to it; setting the
  // colour would freeze it.
  if (colour != ColourRole::WindowText) SetTextColour(label, colour);
  return label;
}

QToolButton* MakePickButton(QWidget* parent, const char* name, const QString& hint) {
  auto* b = new QToolButton(parent);
  b->setObjectName(name);
  b->setText("...");
  if (!hint.isEmpty()) b->setToolTip(hint);
  return b;
}

void ClickablePicture::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit clicked();
  QLabel::mousePressEvent(event);
}

// The edit is borrowed, not owned, and must outlive the arrows' use, since each click reads and
// writes it.
UpDownButtons::UpDownButtons(QWidget* parent, const char* name, QLineEdit* edit, int low, int high)
    : QWidget(parent), edit_(edit), low_(low), high_(high) {
  setObjectName(name);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto* up = new QToolButton(this);
  up->setArrowType(Qt::UpArrow);
  up->setObjectName(QString(name) + "Up");
  auto* down = new QToolButton(this);
  down->setArrowType(Qt::DownArrow);
  down->setObjectName(QString(name) + "Down");
  for (QToolButton* b : {up, down}) {
    b->setFixedSize(16, 11);
    column->addWidget(b);
  }
  connect(up, &QToolButton::clicked, this, [this] { Step(1); });
  connect(down, &QToolButton::clicked, this, [this] { Step(-1); });
}

int UpDownButtons::Position() const {
  // Text from which EditNumber gets no value counts as the low end. With a range from 1, an up
  // click on such text then gives 2, and a down click does nothing.
  return EditNumber(low_, high_, ToLatin1(edit_->text())).value_or(low_);
}

void UpDownButtons::Step(int by) {
  const int next = Position() + by;
  // A step beyond either end is ignored, so the number stops there and does not wrap.
  if (next < low_ || next > high_) return;
  edit_->setText(QString::number(next));
}

void ApplyHintSettings() {
  static bool installed = false;
  // A repeated call must not wrap the style in another proxy or add a second event filter.
  if (!installed) {
    // The proxy gets the style's name and builds its own base from it, because setStyle may delete
    // the style it replaces.
    QApplication::setStyle(new HintDelayStyle(QApplication::style()->name()));
    qApp->installEventFilter(new HintSwitch(qApp));
    QPalette tips = QToolTip::palette();
    tips.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
    tips.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(tips);
    installed = true;
  }
}

