#pragma once
// TTabela_UrlopowaKartoteka: one person's leave file (the leave table already restricted to the
// person by the menu command): the entries, the days and hours still to use per leave code,
// new leaves and entitlements, changes and deletions, the person's leave-file printout, the
// leave card and the leave request of one leave taken; and the printouts and spreadsheets of
// all persons' leaves by kind, which need no open grid.
#include <array>
#include <string>

#include "absences/kartoteka_urlopow.h"
#include "absences/lU_eUrlo.h"
#include "platform/forms/grid_form_kit.h"

class QLabel;

class TTabela_UrlopowaKartoteka : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TTabela_UrlopowaKartoteka(QWidget* rodzic = nullptr);

  QPushButton* KlawNowy = nullptr;
  QPushButton* KlawWymiar = nullptr;
  QPushButton* KlawPopraw = nullptr;
  QPushButton* KlawUsun = nullptr;
  QPushButton* KlawWydruk = nullptr;
  QPushButton* KlawKarta = nullptr;
  QPushButton* KlawWniosek = nullptr;
  QLabel* cKomunikat = nullptr;
  QLabel* nazwiskoOsoby = nullptr;
  // The totals panel: per row (codes 1..9, then 0) the name, days and hours; then "razem".
  std::array<QLabel*, 10> nazwyKodow{}, dniKodow{}, godzinKodow{};
  QLabel* dniRazem = nullptr;
  QLabel* godzinRazem = nullptr;

  KodyUrlopow kodyUrlopow{};

  // Step 1 reads the code dictionary, step 2 computes and shows the totals.
  void obliczUrlopyWgKodow(int krok);

  void KlawNowyClick();
  void KlawWymiarClick();
  void KlawPoprawClick();
  void KlawUsunClick();
  void KlawWydrukClick();
  // "  Karta urlopowa" (karta) and "Wniosek urlopowy".
  void drukujKarteLubWniosek(bool karta);

  // The printouts and spreadsheets of all persons' leaves by kind (`wartoscPrzekazana`).
  static void KlawDrukujWgRodzaju();

 protected:
  // Each showing for a person: the caption, the totals, the last entry current.
  void formShow() override;

 private:
  void edytuj(TEdycja_UrlopowaKartoteka::Tryb tryb);
};

// The grid's caption for the person on which the person table stands.
std::string podpisKartotekiUrlopow(const std::string& nazwisko, const std::string& imie);
