// What the scenario utility's forms share: the one message box function
// (tests replace it), the save dialog of the problem list, and names as
// Latin-1 text.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <string>

enum class ScenButtons { Ok, OkCancel };
constexpr int kScenResultOk = 1;
constexpr int kScenResultCancel = 2;

struct ScenutilHooks {
  // A message box with an optional title; returns kScenResultOk or kScenResultCancel.
  std::function<int(QWidget* parent, const QString& text, const QString& title, ScenButtons buttons)> message;
  std::function<QString(QWidget* parent, const QString& caption, const QString& file, const QString& filter)> saveFile;
};
ScenutilHooks& ScenHooks();
int ScenMessage(QWidget* parent, const QString& text, const QString& title = {}, ScenButtons buttons = ScenButtons::Ok);

inline QString Latin(const std::string& text) { return QString::fromLatin1(text.data(), static_cast<int>(text.size())); }
inline std::string ToLatin(const QString& text) { return text.toLatin1().toStdString(); }
