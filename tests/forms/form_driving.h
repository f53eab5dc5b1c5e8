// Driving a form tool's widgets in its QtTest checks: clicks, list lines,
// the modal dialog the next step opens, and pictures of the forms.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <functional>

// Runs `act` on the modal dialog as soon as one is open.
inline void WhenModal(std::function<void(QWidget*)> act) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) return;
    timer->stop();
    timer->deleteLater();
    act(w);
    // A check that failed inside `act` returns early: the dialog is closed
    // so the test reports the failure instead of waiting for ever.
    if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible()) dialog->reject();
  });
  timer->start();
}

// The form as a PNG in the folder.
inline void ShotInto(const std::filesystem::path& folder, QWidget* w, const char* name) {
  std::filesystem::create_directories(folder);
  // Layouts follow changed texts only once events are processed.
  QApplication::processEvents();
  QVERIFY(w->grab().save(QString::fromStdString((folder / name).string())));
}

inline void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

inline void ClickLine(QListWidget* list, int row) {
  QListWidgetItem* item = list->item(row);
  QVERIFY(item);
  list->scrollToItem(item);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// A click first: a double click counts on the line already pressed.
inline void DoubleClickLine(QListWidget* list, int row) {
  ClickLine(list, row);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}
