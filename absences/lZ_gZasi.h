#pragma once
// TTabela_ZasilkowChorobowych: the sickness entries of one person (the sickness table filtered
// to the person's number, the person table at the person), with the days used per benefit code
// in the working year and the days of the current unbroken incapacity; entries are added,
// changed, shown and deleted here, the benefit card (ZUS Z-17) and the information on the
// base of the current entry printed. The same class carries the statement of all persons'
// entries by kind, which the print menu calls without showing the grid.
#include <array>
#include <string>

#include "platform/forms/grid_form_kit.h"

class QLabel;
class QPushButton;

class TTabela_ZasilkowChorobowych : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TTabela_ZasilkowChorobowych(QWidget* rodzic = nullptr);

  QLabel* NazwiskoOsoby = nullptr;
  QLabel* ImieOsoby = nullptr;
  QLabel* NaglowekRoku = nullptr;
  std::array<QLabel*, 10> NazwaKodu{};
  std::array<QLabel*, 10> DniKodu{};
  QLabel* DniNieprzerwane = nullptr;
  QLabel* Komunikat = nullptr;
  QPushButton* KlawNowy = nullptr;
  QPushButton* KlawPopraw = nullptr;
  QPushButton* KlawPokaz = nullptr;
  QPushButton* KlawUsun = nullptr;
  QPushButton* KlawDruk = nullptr;
  QPushButton* KlawInfo = nullptr;

  // Step 1 loads the code names, step 2 counts the days; false when the code table cannot be
  // read.
  bool obliczZasilkiWgKodow(int krok);
  void KlawNowyClick();
  void KlawPoprawClick();
  void KlawPokazClick();
  void KlawUsunClick();
  void KlawDrukClick();
  void KlawInfoClick();
  // The statement by the kind in `wartoscPrzekazana`.
  void KlawDrukujWgRodzaju();

 protected:
  void formShow() override;

 private:
  bool maWpisy();
  void edytuj(int tryb);
  std::array<std::string, 10> nazwy_{};
};

// The menu command "Kartoteka wynagrodzeń  i  zasiłków chorobowych" (and its tool button):
// the person picker, then the person's grid, until the picker is cancelled.
void mKartotekaZasilkowClick();
// The print menu's statements of the sickness file by kind.
void mWydrukKartotekiZasilkowClick(int rodzaj);
