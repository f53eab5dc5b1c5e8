// The Weapons page and the Info page of the main window.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>
#include <array>

#include "dataeditor/weapon_page.h"

class WeaponPageForm : public QWidget {
  Q_OBJECT
 public:
  explicit WeaponPageForm(QWidget* parent);
  void Write(const WeaponPage& page);
  WeaponPage Read() const;
  // The field must lie within 0 to kWeaponFieldCount - 1, as the index is not checked.
  QLineEdit* Edit(int field) const { return edits_[static_cast<size_t>(field)]; }

  QListWidget* wpnlistbox;

 private slots:
  void WpnClassPickbtnClick();

 private:
  std::array<QLineEdit*, kWeaponFieldCount> edits_{};
  QLabel* WeaponNumberLabel;
  QLabel* WeaponClassLabel;
};

class InfoPageForm : public QWidget {
  Q_OBJECT
 public:
  explicit InfoPageForm(QWidget* parent);
  // Public because this class has no Write or Read: whoever fills or stores the page works on the
  // text of this edit directly.
  QLineEdit* TolCommentEdit;
};
