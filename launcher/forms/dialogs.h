// The launcher's only ways of asking or telling the user: message boxes and
// the set picker's file dialog. Tests replace both.
#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>
#include <string>

#include "launcher/messages.h"

class QWidget;

using MessageBoxHandler =
    std::function<QMessageBox::StandardButton(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                              const QString& text, QMessageBox::StandardButtons buttons)>;
using OpenFileHandler =
    std::function<QString(QWidget* parent, const QString& title, const QString& folder, const QString& filter)>;

// An empty handler puts back the desktop's own dialog.
void SetMessageBoxHandler(MessageBoxHandler handler);
void SetOpenFileHandler(OpenFileHandler handler);

QMessageBox::StandardButton ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                           const QString& text, QMessageBox::StandardButtons buttons);
// The chosen file, empty when the dialog was cancelled.
QString OpenFileName(QWidget* parent, const QString& title, const QString& folder, const QString& filter);

// Each message of the core in a box of its own, information or error, OK.
void ShowMessages(QWidget* parent, const LauncherMessages& messages);

// Paths are the system's UTF-8; names from the data editor's settings file
// are single bytes (Latin-1), so every byte shows as one character.
inline QString PathText(const std::string& path) { return QString::fromStdString(path); }
inline QString NameText(const std::string& name) { return QString::fromLatin1(name.data(), qsizetype(name.size())); }
