// The pieces every launcher form is put together from, placed at fixed
// positions as the forms' designs give them.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QString>

// A button with its object name, caption and hint.
inline QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, const QString& hint,
                               QRect geometry) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setToolTip(hint);
  b->setGeometry(geometry);
  return b;
}

inline QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry, bool bold) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setGeometry(geometry);
  QFont f = l->font();
  f.setBold(bold);
  l->setFont(f);
  return l;
}
