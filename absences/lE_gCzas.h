#pragma once
// TCzasPracy_Tabela: the individual time cards of the working month (the card table opened and
// filtered to the month by the menu command), where cards are built for one person or for
// everyone who keeps them, edited, viewed, marked verified, deleted and printed.
#include <string>
#include <vector>

#include "platform/core/period.h"
#include "platform/forms/grid_form_kit.h"

class QPushButton;

class TCzasPracy_Tabela : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TCzasPracy_Tabela(QWidget* rodzic = nullptr);

  QPushButton* KlawNowy = nullptr;
  QPushButton* KlawDodajNowych = nullptr;
  QPushButton* KlawPopraw = nullptr;
  QPushButton* KlawPokaz = nullptr;
  QPushButton* KlawUsun = nullptr;
  QPushButton* KlawZatwierdz = nullptr;
  QPushButton* KlawDrukuj = nullptr;
  QPushButton* KlawWykonanie = nullptr;

  // "- Nowy" (jednaOsoba) or "Dodaj nowe \"karty pracy\"".
  void KlawDodajNowychClick(bool jednaOsoba);
  void KlawPoprawClick();
  void KlawPokazClick();
  void KlawUsunClick();
  void KlawZatwierdzClick();
  // "druk plan" (0) and "Wydruk" (1).
  void drukuj(int rodzaj);

 protected:
  void formActivate() override;

 private:
  void edytuj(bool podglad);
};

// The grid's caption for the working month.
std::string podpisTabeliKart(core::Period okres);

// The menu command "Indywidualna  \" karta czasu pracy \"  pracownika".
void mEdycjaCzasuPracyClick();
