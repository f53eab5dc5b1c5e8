// What the three form tools do when they find no display. Qt cannot make its
// platform then and ends the program with an abort (exit 134) and a line
// about reinstalling the application, which is not the trouble. The tools say
// instead that no display could be opened, in the game's words, and end with
// the code the game gives for it (6). Each tool's main installs this before
// its application is made.
#pragma once

#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace form_tools {

constexpr int kNoDisplayExitCode = 6;

// The platform's own lines, held until the platform is up: with a display
// they are shown after all, without one only the first says why.
inline QStringList HeldPlatformLines;

inline void PrintLine(const QString& text) {
  std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
  std::fflush(stderr);
}

inline void ShowHeldLines() {
  for (const QString& line : HeldPlatformLines) PrintLine(line);
  HeldPlatformLines.clear();
}

inline void NoDisplayMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  // The platform's name is known once Qt has made its platform.
  const bool platformUp = !QGuiApplication::platformName().isEmpty();
  const QString category = context.category ? QString::fromLatin1(context.category) : QString();
  if (!platformUp && type == QtFatalMsg) {
    const QString why = HeldPlatformLines.isEmpty() ? QStringLiteral("no platform plugin of Qt could start")
                                                    : HeldPlatformLines.first().trimmed();
    PrintLine(QStringLiteral("No display could be opened (%1).").arg(why));
    PrintLine(QStringLiteral("To run without a display, set QT_QPA_PLATFORM=offscreen."));
    std::_Exit(kNoDisplayExitCode);
  }
  if (!platformUp && category.startsWith(QLatin1String("qt.qpa"))) {
    HeldPlatformLines.append(text);
    return;
  }
  ShowHeldLines();
  PrintLine(category.isEmpty() || category == QLatin1String("default") ? text : category + ": " + text);
  if (type == QtFatalMsg) std::abort();
}

inline void ExitWithoutADisplay() {
  qInstallMessageHandler(NoDisplayMessages);
  std::atexit(ShowHeldLines);
}

}  // namespace form_tools
