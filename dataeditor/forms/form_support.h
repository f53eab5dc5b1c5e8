// What every form of the data editor shares: the one function that shows
// the core's messages and the other outside dialogs (files, folders,
// printing, fonts, the help page), each replaceable by tests; names as
// 8-bit Latin-1 text; the page colours; 8-bit pictures as Qt images; and
// two small widgets (a clickable picture, an up-down button pair).
#pragma once

#include <QFont>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QToolButton>
#include <QUrl>
#include <QValidator>
#include <functional>
#include <optional>
#include <string>

#include "dataeditor/editor_messages.h"
#include "dataeditor/page_fields.h"
#include "oobfiles/picture_readers.h"
#include "programs/form_tools/centre_on_screen.h"

// The buttons of a message box. An edit not yet committed is asked about
// with Commit, Discard and Cancel, or with Discard and Cancel when it cannot
// be stored at all.
enum class MessageButtons { Ok, YesNo, CommitDiscardCancel, DiscardCancel };
constexpr int kAnswerCommit = kResultYes, kAnswerDiscard = kResultNo, kAnswerCancel = kResultCancel;

// The outside dialogs, each a function tests replace.
struct FormHooks {
  // A message box; returns kResultOk, kResultYes or kResultNo, or one of
  // the answers above.
  std::function<int(QWidget* parent, const EditorMessage& message, MessageButtons buttons)> message;
  std::function<QString(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)> openFile;
  std::function<QString(QWidget* parent, const QString& caption, const QString& file, const QString& filter)> saveFile;
  std::function<QString(QWidget* parent, const QString& caption, const QString& folder)> existingFolder;
  // Opens a local page in the desktop's browser.
  std::function<void(const QUrl& page)> openPage;
  // Prints the lines in the font after the print dialog; false when cancelled.
  std::function<bool(QWidget* parent, const QStringList& lines, const QFont& font)> print;
  std::function<std::optional<QFont>(QWidget* parent, const QFont& font)> chooseFont;
};
// The hooks in force; the Qt dialogs until a test replaces them.
FormHooks& Hooks();

int ShowMessage(QWidget* parent, const EditorMessage& message, MessageButtons buttons = MessageButtons::Ok);
// Each message in turn.
void ShowMessages(QWidget* parent, const std::vector<EditorMessage>& messages);

// Names are 8-bit bytes: Latin-1 both ways, so every byte comes back.
QString FromLatin1(const std::string& text);
std::string ToLatin1(const QString& text);
// Refuses a typed character that Latin-1 cannot hold.
class Latin1Validator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;
};

QColor ColourOf(ColourRole role);
// The text colour of a label or an edit.
void SetTextColour(QWidget* widget, ColourRole role);

// The 8-bit image in its palette; with `keyTransparent` the colour of its
// bottom-left pixel is left out, as the icon previews draw.
QImage ToQImage(const EightBitImage& image, bool keyTransparent);

// An edit of a page field: named for its control, holding at most its
// characters (Latin-1 only for names).
QLineEdit* MakeFieldEdit(QWidget* parent, const char* control, int chars, bool name);
// A label with a name, text and colour.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, ColourRole colour = ColourRole::WindowText);
// A small "..." button.
QToolButton* MakePickButton(QWidget* parent, const char* name, const QString& hint = {});

// A picture that can be clicked.
class ClickablePicture : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

// The up-down arrows beside a number edit: each click moves the edit's
// number by one within low..high.
class UpDownButtons : public QWidget {
  Q_OBJECT
 public:
  UpDownButtons(QWidget* parent, const char* name, QLineEdit* edit, int low, int high);
  // The position the arrows stand at: the edit's number within the range.
  int Position() const;

 private:
  void Step(int by);
  QLineEdit* edit_;
  int low_, high_;
};

// Tool tips follow the settings file: shown only while hints are on, after
// the delay it asks for.
void ApplyHintSettings();

// Centres a window on the available area of its screen, shrunk to it when
// larger; called once its contents are built, so their least size gives way.
using form_tools::CentreOnScreen;
