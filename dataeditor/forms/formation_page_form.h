// The Formations page of the main window: its edits, the slot rows with
// their three captions, the totals and the pick buttons (the right button
// on slots 2..10 picks a formation).
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QWidget>
#include <array>

#include "dataeditor/formation_page.h"

class FormationPageForm : public QWidget {
  Q_OBJECT
 public:
  explicit FormationPageForm(QWidget* parent);
  void Write(const FormationPage& page);
  FormationPage Read() const;
  QLineEdit* Edit(int field) const { return edits_[static_cast<size_t>(field)]; }
  QToolButton* SlotButton(int k) const { return slotButtons_[static_cast<size_t>(k - 1)]; }

  QListWidget* FormationListBox;

 private slots:
  void FormTypeEditExit();
  void FormTypeEditChange();
  void FormNationEditChange();
  void FormPageEditChange();
  void FormSlot1EditKeyUp();
  void FormPickNationBtnClick();
  void FormCatPickBtnClick();
  void FormTypePickBtnClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Runs a core handler on the page as it stands and shows the result.
  template <typename Handler>
  void Update(Handler handler);
  void SlotEditChange(int k);
  void SlotPick(int k, bool formation);

  std::array<QLineEdit*, kFormFieldCount> edits_{};
  std::array<QToolButton*, kObatSubUnits> slotButtons_{};
  std::array<std::array<QLabel*, 3>, kObatSubUnits> slotLabels_{};  // name, kind, availability
  QLabel *FormNamelabel, *FormNationLabel, *FormCatLabel, *FormTypeLabel, *LabelCo, *TotalCount, *LabelTotalCrew;
  bool FillingFormationPage = false;
  FormationPage shown_;
};
