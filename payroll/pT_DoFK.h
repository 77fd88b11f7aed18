#pragma once
// TTransmisjaDokumentow_DoFK: the folder of the financial-accounting system's posting table
// (KONFIG PATH5, edited on the open configuration row) and the three exports of a payout
// period into it: single contract bills, payroll lists per unit, contract bills per unit.
#include <QPushButton>

#include "payroll/eksport_fk.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/edit_form.h"

class TTransmisjaDokumentow_DoFK : public ui::EditForm {
  Q_OBJECT
 public:
  // KONFIG is open (BazyKsiega->bKonfig); the opener posts or cancels its row.
  explicit TTransmisjaDokumentow_DoFK(QWidget* rodzic = nullptr);

  ui::DBEdit* DBEdit1 = nullptr;
  QPushButton* KlawUmowy = nullptr;
  QPushButton* KlawLista = nullptr;
  QPushButton* KlawKomorki = nullptr;

  void KlawUmowyClick();
  void KlawListaClick();
  void KlawKomorkiClick();

 protected:
  void formActivate() override;

 private:
  // The common start (period and question), the export, its report and the button's caption.
  void wykonaj(QPushButton* przycisk,
               WynikEksportuFK (*eksport)(const TabeleEksportuFK&, const ParametryEksportuFK&),
               const std::string& rodzaj);

  bool edycjaRozpoczeta_ = false;
};
