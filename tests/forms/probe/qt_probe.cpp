// A probe that drives a form tool's real program headless, as VARN_SCRIPT
// drives the game: a Qt generic plugin, loaded into the program by
//   QT_PLUGIN_PATH=<build>/qt-probe QT_QPA_GENERIC_PLUGINS=varnprobe
// that plays the script named by VARN_QT_SCRIPT through the widgets, one
// command a step, and leaves pictures and text dumps of the windows. The
// program itself is not changed in any way.
//
// Commands, one a line (# starts a comment), widgets named by object name:
//   wait MS                  pause
//   show NAME                wait until the widget is shown
//   click NAME, rclick NAME  a mouse click in the middle of the widget
//   line NAME ROW            a click on a row of a list (dline: double click)
//   tick NAME ROW            check the row's box
//   type NAME TEXT           select the edit's text and type over it
//   key NAME KEY             a key (a letter, Enter, Esc, Delete, Tab, F1..F12)
//   tab NAME TITLE           the tab of that title of a tab widget
//   press TEXT               the button of that caption in the open dialog
//   snapshot FILE [NAME]     a PNG of the open dialog, else the main window
//                            (or of the window holding the widget named)
//   dump FILE                the texts of every visible window, appended
//   quit                     the program's event loop ends
// A step waits up to ten seconds for its widget to be shown; a script that
// cannot go on ends the program with exit code 90 and says why.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGenericPlugin>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTextStream>
#include <QTimer>
#include <QtTest>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

constexpr int kStepMs = 40;
constexpr int kPatienceMs = 10000;

QWidget* FindShown(const QString& name) {
  QWidget* modal = QApplication::activeModalWidget();
  QWidget* any = nullptr;
  for (QWidget* w : QApplication::allWidgets()) {
    if (w->objectName() != name || !w->isVisible()) continue;
    if (!modal || modal == w || modal->isAncestorOf(w)) return w;
    if (!any) any = w;
  }
  return modal ? nullptr : any;
}

// The window a picture is taken of: the open dialog, else the visible main
// window (or any visible window).
QWidget* FrontWindow() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  QWidget* any = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible()) continue;
    if (qobject_cast<QMainWindow*>(w)) return w;
    if (!any) any = w;
  }
  return any;
}

Qt::Key KeyOf(const QString& name) {
  static const struct {
    const char* name;
    Qt::Key key;
  } kKeys[] = {{"Enter", Qt::Key_Return}, {"Esc", Qt::Key_Escape}, {"Delete", Qt::Key_Delete},
               {"Tab", Qt::Key_Tab},      {"Space", Qt::Key_Space}, {"Backspace", Qt::Key_Backspace}};
  for (const auto& k : kKeys)
    if (name == k.name) return k.key;
  if (name.size() > 1 && name[0] == 'F') return static_cast<Qt::Key>(Qt::Key_F1 + name.mid(1).toInt() - 1);
  return static_cast<Qt::Key>(name.toUpper()[0].unicode());
}

QString WithoutMnemonic(QString text) { return text.remove('&'); }

void DumpWidget(QTextStream& out, QWidget* w) {
  const QString head = w->objectName() + " " + w->metaObject()->className() + ": ";
  if (auto* l = qobject_cast<QLabel*>(w)) out << head << l->text() << "\n";
  else if (auto* b = qobject_cast<QAbstractButton*>(w)) out << head << b->text() << "\n";
  else if (auto* e = qobject_cast<QLineEdit*>(w)) out << head << e->text() << "\n";
  else if (auto* c = qobject_cast<QComboBox*>(w)) out << head << c->currentText() << "\n";
  else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) out << head << p->toPlainText() << "\n";
  else if (auto* t = qobject_cast<QTextEdit*>(w)) out << head << t->toPlainText() << "\n";
  else if (auto* s = qobject_cast<QStatusBar*>(w)) out << head << s->currentMessage() << "\n";
  else if (auto* list = qobject_cast<QListWidget*>(w)) {
    out << head << list->count() << " rows, row " << list->currentRow() << " current\n";
    for (int r = 0; r < list->count(); ++r) out << "  [" << r << "] " << list->item(r)->text() << "\n";
  } else if (auto* table = qobject_cast<QTableWidget*>(w)) {
    out << head << table->rowCount() << " x " << table->columnCount() << "\n";
    for (int r = 0; r < table->rowCount(); ++r)
      for (int c = 0; c < table->columnCount(); ++c)
        if (QTableWidgetItem* item = table->item(r, c); item && !item->text().isEmpty())
          out << "  [" << r << "," << c << "] " << item->text() << "\n";
  }
}

class Probe : public QObject {
 public:
  explicit Probe(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) Fail("cannot read the script " + path);
    for (const QString& raw : QString::fromUtf8(file.readAll()).split('\n')) {
      const QString line = raw.trimmed();
      lines_.push_back(line.startsWith('#') ? QString() : line);
    }
    QTimer::singleShot(kStepMs, this, [this] { Step(); });
  }

 private:
  QStringList lines_;
  int next_ = 0;
  int waitedMs_ = 0;

  [[noreturn]] void Fail(const QString& why) {
    std::fprintf(stderr, "varnprobe: line %d: %s\n", next_ + 1, qPrintable(why));
    // What stands in the way, when a dialog is open.
    if (QWidget* modal = QApplication::activeModalWidget()) {
      QString texts;
      QTextStream out(&texts);
      out << "the open dialog " << modal->windowTitle() << ":\n";
      for (QWidget* w : modal->findChildren<QWidget*>())
        if (w->isVisible()) DumpWidget(out, w);
      std::fprintf(stderr, "%s", qPrintable(texts));
    }
    std::fflush(stderr);
    ::_exit(90);
  }

  void Later(int ms) { QTimer::singleShot(ms, this, [this] { Step(); }); }

  // The next step is set going before a command runs: a command that opens
  // a dialog runs that dialog's loop inside it, and the script goes on there.
  void Step() {
    while (next_ < lines_.size() && lines_[next_].isEmpty()) ++next_;
    if (next_ >= lines_.size()) return;
    const QString line = lines_[next_];
    const QString command = line.section(' ', 0, 0);
    const QString name = line.section(' ', 1, 1);
    const QString rest = line.section(' ', 2);
    if (command == "wait") {
      ++next_;
      Later(name.toInt());
      return;
    }
    if (command == "quit") {
      ++next_;
      QCoreApplication::exit(0);
      return;
    }
    if (command == "press" || command == "snapshot" || command == "dump") {
      if (!Window(command, line.section(' ', 1))) return Retry("no window for " + line);
      return;
    }
    QWidget* w = FindShown(name);
    if (!w) return Retry("no widget " + name + " shown");
    waitedMs_ = 0;
    ++next_;
    Later(kStepMs);
    Act(command, w, rest);
  }

  void Retry(const QString& why) {
    waitedMs_ += kStepMs;
    if (waitedMs_ > kPatienceMs) Fail(why);
    Later(kStepMs);
  }

  bool Window(const QString& command, const QString& argument) {
    QWidget* front = FrontWindow();
    if (!front) return false;
    QAbstractButton* button = nullptr;
    if (command == "press") {
      for (QAbstractButton* b : front->findChildren<QAbstractButton*>())
        if (b->isVisible() && WithoutMnemonic(b->text()) == argument) button = b;
      if (!button) return false;
    }
    const QString file = argument.section(' ', 0, 0);
    const QString owner = command == "snapshot" ? argument.section(' ', 1, 1) : QString();
    QWidget* shown = owner.isEmpty() ? front : FindShown(owner);
    if (!shown) return false;
    waitedMs_ = 0;
    ++next_;
    Later(kStepMs);
    if (button) QTest::mouseClick(button, Qt::LeftButton);
    if (command == "snapshot" && !shown->window()->grab().save(file)) Fail("cannot write " + file);
    if (command == "dump") Dump(file);
    return true;
  }

  void Dump(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::Append | QIODevice::Text)) Fail("cannot write " + path);
    QTextStream out(&file);
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (!top->isVisible()) continue;
      out << "== " << top->objectName() << " " << top->metaObject()->className() << ": " << top->windowTitle() << "\n";
      for (QWidget* w : top->findChildren<QWidget*>())
        if (w->isVisible()) DumpWidget(out, w);
    }
  }

  void Act(const QString& command, QWidget* w, const QString& rest) {
    if (command == "show") return;
    if (command == "click") return QTest::mouseClick(w, Qt::LeftButton);
    if (command == "rclick") return QTest::mouseClick(w, Qt::RightButton);
    if (command == "type") {
      auto* edit = qobject_cast<QLineEdit*>(w);
      if (!edit) Fail(w->objectName() + " is no line edit");
      edit->setFocus();
      edit->selectAll();
      QTest::keyClick(edit, Qt::Key_Delete);
      return QTest::keyClicks(edit, rest);
    }
    if (command == "key") return QTest::keyClick(w, KeyOf(rest));
    if (command == "tab") {
      auto* tabs = qobject_cast<QTabWidget*>(w);
      if (!tabs) Fail(w->objectName() + " is no tab widget");
      for (int i = 0; i < tabs->count(); ++i)
        if (WithoutMnemonic(tabs->tabText(i)) == rest)
          return QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(i).center());
      Fail("no tab " + rest);
    }
    auto* list = qobject_cast<QListWidget*>(w);
    if (!list) Fail("unknown command " + command + " or " + w->objectName() + " is no list");
    QListWidgetItem* item = list->item(rest.toInt());
    if (!item) Fail("no row " + rest + " in " + w->objectName());
    if (command == "tick") return item->setCheckState(Qt::Checked);
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    if (command == "dline") QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
  }
};

}  // namespace

class VarnProbePlugin : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "qt_probe.json")

 public:
  QObject* create(const QString& key, const QString&) override {
    const QByteArray script = qgetenv("VARN_QT_SCRIPT");
    if (key.compare("varnprobe", Qt::CaseInsensitive) != 0 || script.isEmpty()) return nullptr;
    return new Probe(QString::fromLocal8Bit(script));
  }
};

#include "qt_probe.moc"
