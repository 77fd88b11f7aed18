#pragma once
// The register of tax on civil-law transactions (RPCC + year): TPodatekCC_Tabela with the
// transfer of the month's documents into the ledger and the ledger numbers copied back, and
// TPodatekCC_Edycja, the edit form of one document.
#include <memory>

#include "ledger/dokument_rejestru_formularz.h"
#include "platform/forms/grid_form_kit.h"

class TPodatekCC_Edycja;

class TPodatekCC_Tabela : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TPodatekCC_Tabela(QWidget* rodzic = nullptr);
  ~TPodatekCC_Tabela() override;

  void KlawNowyClick();
  void KlawDrukujClick();
  void KlawWpiszDekretClick();
  void KlawUzupelnijClick();

  std::string podpowiadanaDataKsiegowania;
  bool pamietajDateKsiegowania = false;

 protected:
  void formActivate() override;
};

// Edits the current RPCC row (the grid puts it into insert or edit state and posts on 1 or 4).
class TPodatekCC_Edycja : public EdycjaDokumentuRejestru {
  Q_OBJECT
 public:
  explicit TPodatekCC_Edycja(QWidget* rodzic = nullptr);

  ui::DBDateEdit *DataWpisu = nullptr, *DataWystawienia = nullptr;
  ui::DBEdit *EditKwota = nullptr, *EditStawka = nullptr, *EditPodatek = nullptr;
  QPushButton* KlawDzien = nullptr;

  // Leaving the rate box: the rate rounded to 0.01, then the tax of the amount at that rate.
  void EditStawkaExit();

 protected:
  void formActivate() override;
};
