#pragma once
// The grid of the year's civil contracts and bills, TUmowyZleceniaDzielo_Tabela: the documents
// of the working year's contracts table with the current row's details beside them, marking
// for printing, the orders of the table and the refresh of the composite sort key.
#include <QButtonGroup>
#include <string>

#include "contracts/dokumenty_umow.h"
#include "platform/forms/grid_form_kit.h"

namespace db {
class DataSet;
class Table;
}  // namespace db

namespace umowy {

// Toggles the print mark of the current row between "#" and a blank.
void przelaczZnak(db::DataSet& umowy);
// Clears every mark of the rows shown and returns to the first row; a row that cannot be
// written is skipped.
void odznaczWszystkie(db::DataSet& umowy);
// Writes the composite sort key of every row shown and returns to the first row; a row that
// cannot be written is skipped. Returns the number of rows written.
int odswiezIndeksOtawa(db::DataSet& umowy);
// The order after `indeks` in the cycle none, IDataUmowy, INazwisko, INowyOtawa.
std::string nastepnyIndeks(const std::string& indeks);

}  // namespace umowy

class TUmowyZleceniaDzielo_Tabela : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TUmowyZleceniaDzielo_Tabela(QWidget* rodzic = nullptr);

  // 1: all documents of the year or of a date range; 0: one contractor's.
  int Tag = 1;
  // The serial the document being started receives.
  long long nastepnyNumerReczny = 0;

  // "Rachunek do wskazanej Umowy": a new bill to the current contract for many bills.
  void KlawRachunekDoUmowyClick();
  // "pojedynczy rachunek" of a family (button KlawNowyU1R1 ... KlawNowyC1R7): a new bill to one
  // of the contractor's contracts of that family, newest first, as the user accepts it.
  void KlawNowyRachunekClick(const std::string& nazwaPrzycisku);
  // " rachunek do umowy kilkuletniej " of a family (button KlawKilkaLatU1R1 ...): a new bill to
  // one of the contractor's multi-year contracts of that kind, newest first, as the user accepts.
  void KlawKilkaLatClick(const std::string& nazwaPrzycisku);
  // "umowa dla wielu rachunków" of a family (button KlawNowaU1 ... KlawNowaC1): a new contract
  // of that kind for the contractor picked.
  void KlawNowaUmowaClick(const std::string& nazwaPrzycisku);
  // "umowa z rachunkiem" of a family (button KlawNowaUZ ... KlawNowaUC): a new contract with
  // its bill of that kind for the contractor picked.
  void KlawNowaZRachunkiemClick(const std::string& nazwaPrzycisku);
  // The contractor of a new document: at once for one contractor's grid, else picked.
  bool WybierzZleceniobiorce();
  // "-Popraw" (F5) and "Pokaż" (F3) of a bill.
  void KlawPoprawClick();
  void KlawPokazClick();
  // "Wydruk" of the current document, to the printer or (drukCzyGrafika "p.graficzny") as a
  // picture; " dla zaznaczonych" prints every marked document at once.
  void KlawWydrukClick();
  void KlawDlaZaznaczonychClick();
  QButtonGroup* drukCzyGrafika = nullptr;
  void KlawZaznaczClick();
  void KlawOdznaczClick();
  void KlawIndeksClick();
  void KlawSortujClick();

 private:
  QWidget* panelSzczegolow();
  QWidget* paskiRodzin();
  QWidget* ramkaWydruku(QWidget* rodzic);
  // The current row's contractor made the current person; the message when they are missing.
  bool znajdzZleceniobiorce();
  // The contractor and the year of the payment of the current bill, read before it is saved
  // away or deleted, for the check of the later bills' yearly limits.
  struct RachunekOsoby {
    int nrPracowni = 0;
    int rok = 0;
  };
  static RachunekOsoby rachunekOsoby(db::DataSet& t);
  static void sprawdzLimityRachunkow(const RachunekOsoby& r);
  RachunekOsoby usuwany_;
  // Walks `t` from its last row back to the contractor's contract of `rodzajUmowy` the user
  // accepts; its hand-over (class `klasa`) in `przekazanie`. False when none was accepted.
  bool wybierzUmoweDoRachunku(db::DataSet& t, const std::string& rodzajUmowy,
                              const std::string& klasa, umowy::PrzekazanieRachunku& przekazanie);
  // Shows the bill form in `tryb` (6 new, 7 edit, 9 view); on OK the row is numbered (new),
  // posted and the taken-over sickness stamped, otherwise it is cancelled.
  // Shows the contract form with the kind's template open, in `tryb` (6 new, 7 edit, 9 view);
  // on OK the row is numbered (new) and posted, then the template row; otherwise both are
  // cancelled. The template is closed in every case.
  // A contract with bill goes the same way with its own form and template.
  void pokazUmowe(const std::string& rodzaj, int tryb);
  template <class Okno>
  void pokazZWzorem(db::Table& wzor, int tryb, const char* bladNowego);
  void pokazRachunek(const std::string& rodzaj, int tryb,
                     const umowy::PrzekazanieRachunku& przekazanie = {});
};
