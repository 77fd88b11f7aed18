#pragma once
// TDefinicjaPrzelewu_ListyPlacUmowy: wage transfers gathered from the year's payroll lists
// and contract bills into LPRZELEW.DBF for a range of payout dates, corrected or dropped one
// by one, and written as one bank file for the company account chosen on the form.
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <memory>

#include "platform/core/date.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/field_link.h"
#include "platform/forms/grid_form_kit.h"

class TDefinicjaPrzelewu_ListyPlacUmowy : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TDefinicjaPrzelewu_ListyPlacUmowy(QWidget* parent = nullptr);
  ~TDefinicjaPrzelewu_ListyPlacUmowy() override;

  core::Date dataOd, dataDo, dataRealizacji;

  QLabel* PanelKwota = nullptr;
  QLabel* PanelPracownik = nullptr;
  ui::DBEdit* EditKwota = nullptr;
  ui::DBLookupComboBox* DBLookupComboBox1 = nullptr;
  QLabel* LabelKonto = nullptr;
  QLabel* LabelOd = nullptr;
  QLabel* LabelDo = nullptr;
  QLabel* LabelRealizacja = nullptr;
  QProgressBar* ProgressBar1 = nullptr;

  // A gathering button's work for its kind ("LP", "LD", "UZ", ...), after the question.
  void wypelnijBazeInformacjamiOPrzelewach(const std::string& rodzaj);
  void ObliczSumeKwotNaPrzelewach();
  void KlawPoprawClick();
  void KlawPrzelewElektronicznyClick();
  // The bank file of every gathered transfer for the current account.
  void zakladaniePlikuNaPrzelewElektroniczny();

 protected:
  void formActivate() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void pokazDaty();
  void pokazPracownika();
  void pokazKonto();
  void zablokujKwote(bool zablokuj);
  void wybierzDate(core::Date& data);
  std::unique_ptr<ui::FieldLink> link_, linkKonta_;
};
