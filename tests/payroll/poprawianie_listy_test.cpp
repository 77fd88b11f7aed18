// The grid's work on the month's basic list: refetch, posting with the sickness stamp, new
// dates of the whole list, the accident contribution of a payout month.
#include <gtest/gtest.h>

#include "data/otwarta_tabela.h"
#include "firma_plac.h"
#include "payroll/poprawianie_listy.h"
#include "payroll/tabele_listy_plac.h"
#include "payroll/tworzenie_listy.h"
#include "seedy.h"

namespace poprawianie_listy_test {

using core::Currency;
using core::Date;
using namespace place_test;

namespace {

// Copies the whole table into Rekord values, in the table's own order, so assertions can index
// rows after the scan. The scan moves the table's cursor, so a caller that needs a current row
// must position it again.
std::vector<Rekord> wiersze(db::Table& t) {
  std::vector<Rekord> w;
  OtwartaTabela o(t);
  for (t.first(); !t.eof(); t.next()) w.push_back(Rekord::zBiezacego(t));
  return w;
}

}  // namespace

TEST(PoprawianieListy, PobierzPonownieZKartotek) {
  FirmaPlac f;
  f.dodajPracownika(1, "Kowalski", "3000");
  // Stops the test unless one row was made, because front() below is undefined on an empty vector.
  ASSERT_EQ(UtworzNowaListePlac(tabeleListyPlac(), maj2015()).utworzonych, 1);
  // The person's fixed pay changes after the list exists. The stored row therefore still has 3000,
  // and 3200 and 50 can come only from the refetch.
  f.zmien("LPBIORCA.dBF", [](db::Table& t) {
    t.fieldByName("Lista001M4").setAsCurrency(zl("3200"));
    t.fieldByName("Lista007M4").setAsCurrency(zl("50"));
  });
  // An April list row for the same person and payout year. Its key 201504000 sorts below the May
  // row's 201505000, so its 3000 of gross and 2477,45 of tax base count as earlier in the year.
  f.dodaj("LPMC2015.dBF", [](db::Table& t) {
    t.fieldByName("LpTypListy").setAsString("LP");
    t.fieldByName("LpNrIndeks").setAsString("201504000");
    t.fieldByName("LpRkWypla").setAsString("2015");
    t.fieldByName("NrPracowni").setAsInteger(1);
    t.fieldByName("Lista012M4").setAsCurrency(zl("3000"));
    t.fieldByName("LpPodstawa").setAsCurrency(zl("2477,45"));
  });
  // A copy of the row. The refetch fills this record, and the assertions read it rather than the
  // table.
  Rekord w = wiersze(BazyLista->bListaPlac).front();
  std::vector<std::string> komunikaty;
  pobierzPonownieWierszListy(tabeleListyPlac(), w, komunikaty);
  EXPECT_TRUE(komunikaty.empty());
  EXPECT_EQ(w.kwota("Lista001M4"), zl("3200"));
  EXPECT_EQ(w.kwota("Lista007M4"), zl("50"));
  // Only the April row lies below the row's own key.
  EXPECT_EQ(w.kwota("LpKwBrutto"), zl("3000"));
  EXPECT_EQ(w.kwota("LpKwDochod"), zl("2477,45"));
  // May 2015 has 21 weekdays, and the 1st, a Friday, is a public holiday, which leaves 20.
  EXPECT_EQ(w.calkowite("DniRobocze"), 20);
}

TEST(PoprawianieListy, ZapisWierszaStemplujeZasilkiDopieroPrzyZapisie) {
  FirmaPlac f;
  f.dodajPracownika(1, "Kowalski", "3000");
  ASSERT_EQ(UtworzNowaListePlac(tabeleListyPlac(), maj2015()).utworzonych, 1);
  // A sickness entry not yet paid: no payout month and a null date.
  f.dodajZasilek(1, "", {});
  db::Table& lista = BazyLista->bListaPlac;
  OtwartaTabela l(lista);
  lista.first();
  lista.edit();
  lista.fieldByName("DniZasilek").setAsInteger(2);
  lista.fieldByName("DataWypla").setAsDate(Date::fromYmd(2015, 6, 5));
  lista.fieldByName("LpMcWypla").setAsString("06");
  // Cancelled: nothing stamped.
  lista.cancel();
  EXPECT_EQ(wiersze(BazyLista->bZasilki).back().tekst("LpMcWypla"), "");
  // The cancel dropped the pending values, so the edit starts again and sets the same three
  // fields.
  lista.edit();
  lista.fieldByName("DniZasilek").setAsInteger(2);
  lista.fieldByName("DataWypla").setAsDate(Date::fromYmd(2015, 6, 5));
  lista.fieldByName("LpMcWypla").setAsString("06");
  // Posts the edited row and copies its payout month and date to the person's sickness entry,
  // which is why the row must still be in edit when this is called.
  zapiszWierszListy(lista, BazyLista->bZasilki);
  EXPECT_EQ(lista.fieldByName("LpMcWypla").asString(), "06");
  const Rekord z = wiersze(BazyLista->bZasilki).back();
  EXPECT_EQ(z.tekst("LpMcWypla"), "06");
  EXPECT_EQ(z.data("DataWypla"), Date::fromYmd(2015, 6, 5));
}

TEST(PoprawianieListy, ZmianaDatTylkoZasilkiTejListy) {
  FirmaPlac f;
  f.dodajPracownika(1, "Kowalski", "3000");
  f.dodajPracownika(2, "Nowak", "3000");
  ASSERT_EQ(UtworzNowaListePlac(tabeleListyPlac(), maj2015()).utworzonych, 2);
  // This entry carries the payout date the list was created with, 31-05-2015, which ties it to the
  // list.
  f.dodajZasilek(1, "05", Date::fromYmd(2015, 5, 31));
  // Paid by another list (an additional one, on another date).
  f.dodajZasilek(2, "06", Date::fromYmd(2015, 6, 15));
  db::Table& lista = BazyLista->bListaPlac;
  OtwartaTabela l(lista);
  // Gives the whole list a new payout date and a new tax date. The result counts the sickness
  // entries moved, not the list rows: two rows change here, but the count is 1.
  const int ile = zmienDatyListy(lista, BazyLista->bZasilki, Date::fromYmd(2015, 6, 10),
                                 Date::fromYmd(2015, 7, 20));
  EXPECT_EQ(ile, 1);
  for (lista.first(); !lista.eof(); lista.next()) {
    EXPECT_EQ(lista.fieldByName("DataWypla").asDate(), Date::fromYmd(2015, 6, 10));
    EXPECT_EQ(lista.fieldByName("DatPodatek").asDate(), Date::fromYmd(2015, 7, 20));
    // No month is passed in. It follows from the payout date, so 10-06-2015 gives "06".
    EXPECT_EQ(lista.fieldByName("LpMcWypla").asString(), "06");
  }
  const auto z = wiersze(BazyLista->bZasilki);
  EXPECT_EQ(z[0].data("DataWypla"), Date::fromYmd(2015, 6, 10));
  EXPECT_EQ(z[1].data("DataWypla"), Date::fromYmd(2015, 6, 15));
}

// Recomputes the contribution at a new rate. The fixture's 54 is 1,80 % of 3000, and at 1,93 % it
// becomes 57,90, so changed and untouched rows are easy to tell apart.
TEST(PoprawianieListy, PrzeliczenieWypadkowegoWgMiesiacaWyplaty) {
  FirmaPlac f;
  auto wiersz = [&](const char* typ, const char* mc, const char* wypadkowe,
                    const char* rok = "2015") {
    f.dodaj("LPMC2015.dBF", [=](db::Table& t) {
      t.fieldByName("LpTypListy").setAsString(typ);
      t.fieldByName("LpRkWypla").setAsString(rok);
      t.fieldByName("LpMcWypla").setAsString(mc);
      t.fieldByName("Lista012M4").setAsCurrency(zl("3000"));
      t.fieldByName("PlatWypadk").setAsCurrency(zl(wypadkowe));
    });
  };
  wiersz("LP", "05", "54");
  wiersz("LD", "05", "54");
  wiersz("LS", "05", "54");
  wiersz("LP", "04", "54");
  wiersz("LP", "05", "0");
  wiersz("LP", "05", "54", "2016");  // paid in May of the next year
  wiersz("LP", "05", "54", "");      // payout year never written: the month alone
  db::Table& lista = BazyLista->bListaPlac;
  OtwartaTabela l(lista);
  // Three rows qualify: the first two (LP and LD of May 2015) and the last, with its empty year.
  // The LS row, the April row, the row with a zero contribution and the 2016 row are passed over.
  EXPECT_EQ(przeliczWypadkowe(lista, core::Period::month(2015, 5), zl("1,93")), 3);
  std::vector<Currency> w;
  for (lista.first(); !lista.eof(); lista.next())
    w.push_back(lista.fieldByName("PlatWypadk").asCurrency());
  // Compared by position, in the order the rows were added above, so a new row there needs its
  // value at the same place here.
  EXPECT_EQ(w, (std::vector<Currency>{zl("57,90"), zl("57,90"), zl("54"), zl("54"), zl("0"),
                                      zl("54"), zl("57,90")}));
}

}  // namespace poprawianie_listy_test
