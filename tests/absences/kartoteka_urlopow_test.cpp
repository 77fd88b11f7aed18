// The leave file: the totals per code, the sums of the printouts and of the yearly leave
// usage, the kinds of the printouts by kind, the sickness check, and the grid with its editor,
// printouts and spreadsheet through the forms test driver.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <filesystem>
#include <memory>
#include <tuple>

#include "absences/kartoteka_urlopow.h"
#include "absences/karty_czasu.h"
#include "absences/lU_eUrlo.h"
#include "absences/lU_gUrlo.h"
#include "absences/polecenia_urlopow.h"
#include "absences/wpisy_urlopu.h"
#include "app/xD_sData.h"
#include "data/GBazyZus.h"
#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "data/tworzenie_place.h"
#include "firma_kart.h"
#include "fixtures/arkusz_xlrd.h"
#include "kits/urzadzenia_wydruku.h"
#include "personnel/lP_sPrac.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/forms/gtest_screenshots.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/test_driver.h"
#include "platform/reports/printout.h"

namespace karty_test::kartoteka_urlopow_test {
namespace {

using core::Date;

Date d(int r, int m, int dz) {
  return Date::fromYmd(r, m, dz);
}

// An entry held in memory for the pure calculations, with no table behind it. The person is fixed
// at 1; plus makes it an entitlement, otherwise a leave taken. Days and hours take a decimal
// comma, as in "2,5".
WpisUrlopuSuma wpis(const char* kod, bool plus, Date od, const char* dni, const char* godz = "0") {
  WpisUrlopuSuma w;
  w.nrPracowni = 1;
  w.kod = kod;
  w.plus = plus;
  w.od = od;
  w.dni = zl(dni);
  w.godziny = zl(godz);
  return w;
}

// The index is the digit of the code. An entry carries the paid mark and the name; indexes left
// out stay empty, which the calculations treat as a code not to count.
KodyUrlopow kodySeed() {
  KodyUrlopow k{};
  k[1] = {"T", "urlop wypoczynkowy"};
  k[3] = {"T", "urlop na żądanie pracownika"};
  k[4] = {"T", "urlop okolicznościowy"};
  k[5] = {"T", "urlop, opieka nad dzieckiem"};
  return k;  // "2" urlop bezpłatny is unpaid: no entry
}

// Entitlements add and leaves taken subtract, per code. In the first case code 1 gives 26 - 5 for
// 2012 and 26 - 20 for 2011, together 27 days. The total joins codes 1 and 3, so it is 26 - 1 = 25
// in the second case, while 6,5 days of code 4 leave it at 0.
TEST(KartotekaUrlopow, PozostaleDniWgKodow) {
  struct {
    const char* opis;
    std::vector<WpisUrlopuSuma> wpisy;
    const char* dni1;
    const char* dni3;
    const char* dni4;
    const char* razem;
  } przypadki[] = {
      {"entitlement and leave of this year, the balance of the previous one",
       {wpis("1", true, d(2012, 1, 1), "26", "208"), wpis("1", false, d(2012, 3, 5), "5", "40"),
        wpis("1", true, d(2011, 1, 1), "26", "208"), wpis("1", false, d(2011, 7, 1), "20", "160")},
       "27 dni",
       "0 dni",
       "0 dni",
       "27 dni"},
      {"on demand lowers razem, not code 1",
       {wpis("1", true, d(2012, 1, 1), "26"), wpis("3", false, d(2012, 4, 2), "1")},
       "26 dni",
       "-1 dni",
       "0 dni",
       "25 dni"},
      {"code 4 has no year boundary",
       {wpis("4", true, d(2010, 1, 1), "2"), wpis("4", true, d(2011, 1, 1), "2"),
        wpis("4", true, d(2012, 1, 1), "2,5")},
       "0 dni",
       "0 dni",
       "6,5 dni",
       "0 dni"},
      {"an entry of the next year counts",
       {wpis("1", true, d(2012, 1, 1), "26"), wpis("1", false, d(2013, 1, 7), "3")},
       "23 dni",
       "0 dni",
       "0 dni",
       "23 dni"},
      {"unpaid leave is left out",
       {wpis("2", false, d(2012, 2, 1), "10")},
       "0 dni",
       "0 dni",
       "0 dni",
       "0 dni"},
  };
  const KodyUrlopow kody = kodySeed();
  for (const auto& p : przypadki) {
    const PanelUrlopowWgKodow panel =
        panelUrlopowWgKodow(obliczUrlopyWgKodow(p.wpisy, kody, 2012), kody);
    // The rows start with code 1, so wiersze[0] is code 1, wiersze[3] is code 4, and code 0 comes
    // last as wiersze[9].
    EXPECT_EQ(panel.wiersze[0].dni, p.dni1) << p.opis;
    EXPECT_EQ(panel.wiersze[2].dni, p.dni3) << p.opis;
    EXPECT_EQ(panel.wiersze[3].dni, p.dni4) << p.opis;
    EXPECT_EQ(panel.dniRazem, p.razem) << p.opis;
    // Code 2 is unpaid: its row has neither a name nor values; code 0 is missing.
    EXPECT_EQ(panel.wiersze[1].nazwa, "") << p.opis;
    EXPECT_EQ(panel.wiersze[1].dni, "") << p.opis;
    EXPECT_EQ(panel.wiersze[9].dni, "") << p.opis;
  }
  const PanelUrlopowWgKodow godziny =
      panelUrlopowWgKodow(obliczUrlopyWgKodow(przypadki[0].wpisy, kody, 2012), kody);
  EXPECT_EQ(godziny.wiersze[0].godziny, "216,0 godz.");
  EXPECT_EQ(godziny.wiersze[0].nazwa, "urlop wypoczynkowy");
}

// This printout stops at the end of the year, unlike the panel: the leave of 2013 is left out.
// Carried over is 26 - 20 = 6 days, the year gives 26 - 1 = 25 with the code 3 day, together 31;
// the hours are 48 + 208 - 8 = 248. Code 4 stays out.
TEST(KartotekaUrlopow, SumyWydrukuKartotekiBezNastepnegoRoku) {
  const std::vector<WpisUrlopuSuma> w = {
      wpis("1", true, d(2012, 1, 1), "26", "208"), wpis("3", false, d(2012, 5, 2), "1", "8"),
      wpis("1", true, d(2011, 1, 1), "26", "208"), wpis("1", false, d(2011, 8, 1), "20", "160"),
      wpis("1", false, d(2013, 1, 7), "3", "24"),  wpis("4", true, d(2012, 1, 1), "2", "16")};
  const SumyKartotekiUrlopow s = sumyKartotekiUrlopow(w, 2012);
  EXPECT_EQ(s.dniZalegle, zl("6"));
  EXPECT_EQ(s.godzinZalegle, zl("48"));
  EXPECT_EQ(s.dniRoku, zl("25"));
  EXPECT_EQ(s.dniDoWykorzystania(), zl("31"));
  EXPECT_EQ(s.godzinDoWykorzystania(), zl("248"));
}

// Remaining is carried over plus new less taken: in the third case 4 + 26 - 1 = 29 days and 32,5 +
// 208 - 8 = 232,5 hours. It goes below zero when leave is taken without an entitlement, as in the
// second case.
TEST(KartotekaUrlopow, WykorzystanieRoku) {
  // Index 1..12 months, 13 taken, 14 remaining, 15 carried over, 16 new.
  struct {
    const char* opis;
    std::vector<WpisUrlopuSuma> wpisy;
    // Pairs of a cell's index and its expected text; cells not listed are not checked.
    std::vector<std::pair<std::size_t, const char*>> komorki;
  } przypadki[] = {
      {"no rows",
       {},
       {{1, "0  (0)"}, {13, "0  (0)"}, {14, "0  (0)"}, {15, "0 (0)"}, {16, "0 (0)"}}},
      {"code 3 counts like code 1; 2, 4, 5 never",
       {wpis("3", false, d(2012, 5, 7), "1", "8"), wpis("1", false, d(2012, 5, 14), "2", "16"),
        wpis("2", false, d(2012, 5, 21), "5", "40"), wpis("4", false, d(2012, 6, 1), "1", "8"),
        wpis("5", true, d(2012, 1, 1), "2", "16")},
       {{5, "3  (24)"}, {6, "0  (0)"}, {13, "3  (24)"}, {14, "-3  (-24)"}, {16, "0 (0)"}}},
      {"entitlement of 1 January is new, of December before carried over",
       {wpis("1", true, d(2012, 1, 1), "26", "208"), wpis("1", true, d(2011, 12, 31), "4", "32,5"),
        wpis("1", false, d(2012, 12, 27), "1", "8")},
       {{12, "1  (8)"}, {14, "29  (232,5)"}, {15, "4 (32,5)"}, {16, "26 (208)"}}},
      {"entries after 31 December are ignored",
       {wpis("1", true, d(2013, 1, 1), "26", "208"), wpis("1", false, d(2013, 1, 2), "1", "8")},
       {{1, "0  (0)"}, {14, "0  (0)"}, {16, "0 (0)"}}},
  };
  for (const auto& p : przypadki) {
    const auto k = komorkiWykorzystaniaUrlopu(policzWykorzystanieUrlopu(p.wpisy, 2012));
    for (const auto& [i, tekst] : p.komorki) EXPECT_EQ(k[i], tekst) << p.opis << " [" << i << "]";
  }
}

// A spreadsheet kind is the printout's kind plus 5: 2 prints code 2 and 7 saves it. An empty code
// stands for all codes, with -1 for the printout and 5 for the spreadsheet.
TEST(KartotekaUrlopow, RodzajeZestawien) {
  struct {
    int rodzaj;
    bool arkusz;
    const char* kod;
  } przypadki[] = {{-1, false, ""}, {1, false, "1"}, {2, false, "2"}, {4, false, "4"},
                   {5, true, ""},   {6, true, "1"},  {7, true, "2"},  {9, true, "4"}};
  for (const auto& p : przypadki) {
    const RodzajZestawieniaUrlopow r = rodzajZestawieniaUrlopow(p.rodzaj);
    EXPECT_EQ(r.arkusz, p.arkusz) << p.rodzaj;
    EXPECT_EQ(r.kod, p.kod) << p.rodzaj;
  }
}

// Both have to hold: the person has a time card ("T") and the payer keeps full cards ("P").
TEST(KartotekaUrlopow, KartaCzasuTylkoPelna) {
  EXPECT_TRUE(kartaCzasuZUrlopami("T", "P"));
  EXPECT_FALSE(kartaCzasuZUrlopami("T", "U"));
  EXPECT_FALSE(kartaCzasuZUrlopami("N", "P"));
}

// --- The grid, its editor and printouts over the fixture company (February 2012) ---

struct Wpis {
  const char* znak = "-";
  const char* kod = "1";
  // An empty doDnia means no end date, as in an entitlement; dodajWpis then leaves the field
  // unset.
  Date od, doDnia;
  const char* dni = "0";
  const char* godziny = "0";
  const char* platny = "T";
  int numer = 1;
  const char* nazwisko = "KOWALSKI";
};

// Writes to the open file without the editor, so it fills in itself what the editor would: the key
// in Nazwisko_0, such as KOWALSKI_1, and the year and month of the start date. Pay is 20 an hour,
// so 8 hours come to 160. The time card is not touched.
void dodajWpis(db::Table& u, const Wpis& w) {
  u.append();
  u.fieldByName("NrPracowni").setAsInteger(w.numer);
  u.fieldByName("Nazwisko").setAsString(w.nazwisko);
  u.fieldByName("PierwszeIm").setAsString("Jan");
  u.fieldByName("Nazwisko_0").setAsString(kluczNazwiskaUrlopu(w.nazwisko, w.numer));
  u.fieldByName("CoWpisano").setAsString(w.znak);
  u.fieldByName("KodUrlopu").setAsString(w.kod);
  u.fieldByName("CzyPlatny").setAsString(w.platny);
  u.fieldByName("DataOdDnia").setAsDate(w.od);
  if (w.doDnia != Date{}) u.fieldByName("DataDoDnia").setAsDate(w.doDnia);
  u.fieldByName("LpRok").setAsString(std::to_string(w.od.year()));
  u.fieldByName("LpMiesiac").setAsString(dzienKarty(w.od.month()));
  u.fieldByName("Lista006M8").setAsCurrency(zl(w.dni));
  u.fieldByName("Lista006MG").setAsCurrency(zl(w.godziny));
  u.fieldByName("Lista006M4").setAsCurrency(zl(w.godziny) * 20);
  u.post();
}

// Puts the leave file on the entry starting on `od`.
void naWpisie(const Date& od) {
  db::Table& u = BazyLista->bUrlopy;
  // Takes the first match and stops at the end if there is none. After przygotuj the filter on
  // person 1 hides person 2's entitlement, which has the same date as person 1's.
  for (u.first(); !u.eof() && u.fieldByName("DataOdDnia").asDate() != od;) u.next();
}

// A test calls przygotuj with the kind of time card and its entries, then drives the grid, the
// editor or a menu command, and finds what was printed in wydruki. TearDown runs even when a check
// has failed.
class Kartoteka : public Karty {
 protected:
  std::vector<rep::Document> wydruki;
  rep::PrintDevices urzadzenia = urzadzeniaWydruku();

  // parametr6 is "P" for full time cards, which leaves are written into, or "U" for simplified
  // ones, which they are not. The order matters: persons first, then person 1's February card,
  // then the leave entries, and the filter last. Persons, codes and the leave file stay open, so a
  // test of a menu command calls zamknijTabele before it.
  void przygotuj(const std::string& parametr6, const std::vector<Wpis>& wpisy) {
    firma.ustawDawce("N", parametr6, "N");
    TBazyLista& b = *BazyLista;
    b.bBiorca.open();
    FirmaKart::dodajOsobe(b.bBiorca, Osoba{});
    Osoba druga;
    druga.numer = 2;
    druga.nazwisko = "NOWAK";
    druga.imie = "Anna";
    FirmaKart::dodajOsobe(b.bBiorca, druga);
    // Adding left NOWAK current; the card below is made for the current person, so the table goes
    // back to KOWALSKI.
    b.bBiorca.first();
    // The person's card of February 2012 built from the calendar (8 hours a working day).
    b.bRobocze.open();
    b.bDawca.open();
    db::Table& k = b.bCzasPracy;
    k.open();
    k.append();
    // February 2012 has 21 working days, so the card's month total starts at 21 x 8 = 168 hours.
    // With "U" the days themselves stay at 0 and the total is still 168.
    przygotujKarteCzasuPracy(k, b.bBiorca, b.bRobocze, b.bDawca, zl("23"), zl("1500"),
                             core::Period::month(2012, 2));
    k.post();
    k.close();
    b.bDawca.close();
    b.bRobocze.close();
    db::Table& u = b.bUrlopy;
    u.open();
    for (const Wpis& w : wpisy) dodajWpis(u, w);
    // As the menu command leaves them: codes and persons open, the file restricted to person 1.
    b.bUrlopKod.open();
    // Set after the entries are stored, so an entry of person 2 is in the file but hidden from the
    // grid.
    u.setFilter("NrPracowni=1");
    u.setFiltered(true);
    MKsiega().podgladWydruku = true;
    urzadzeniaWydruku().preview = [this](rep::Report& r, int&, QWidget*) {
      wydruki.push_back(r.prepare());
    };
  }
  // The preview captures the fixture, and the tables belong to modules that ~FirmaKart frees, so
  // both are dealt with before the members go.
  void TearDown() override {
    urzadzeniaWydruku() = urzadzenia;
    zamknijTabele();
  }
  static void zamknijTabele() {
    TBazyLista& b = *BazyLista;
    for (db::Table* t : {&b.bUrlopy, &b.bUrlopKod, &b.bBiorca, &b.bCzasPracy}) {
      if (t->active() && t->state() != db::DataSetState::Browse) t->cancel();
      t->close();
      t->setFiltered(false);
    }
  }
  // Day dd of person 1's card: worked hours, absence hours and symbol.
  static std::string dzien(int dd) {
    db::Table& k = BazyLista->bCzasPracy;
    OtwartaTabela t(k);
    k.first();
    const std::string n = dzienKarty(dd);
    // The number after the space is Praca_00, the hours worked in the month: "0/8/Utr 128" is a
    // leave day in a month of 128 hours. Having both in one text shows a change that reached the
    // day but not the total.
    return core::formatFloat("#0.##", k.fieldByName("Praca_" + n).asCurrency()) + "/" +
           core::formatFloat("#0.##", k.fieldByName("NieGd_" + n).asCurrency()) + "/" +
           core::trim(k.fieldByName("NieSb_" + n).asString()) + " " +
           core::formatFloat("#0.##", k.fieldByName("Praca_00").asCurrency());
  }
};

// For person 1 paid leave comes to 26 - 5 + 26 - 20 = 27 days at the end of 2012, and 26 once the
// day in 2013 is taken off. The unpaid day of 20 February touches neither. Person 2 has one
// entitlement of 26 days and no leave. Several tests rest on these numbers, so a change here moves
// their expected values.
const std::vector<Wpis> kWpisy27 = {
    {"+", "1", d(2012, 1, 1), {}, "26", "208"},
    {"-", "1", d(2012, 2, 6), d(2012, 2, 10), "5", "40"},
    {"+", "1", d(2011, 1, 1), {}, "26", "208"},
    {"-", "1", d(2011, 7, 4), d(2011, 7, 29), "20", "160"},
    {"-", "1", d(2013, 1, 7), d(2013, 1, 7), "1", "8"},
    {"-", "2", d(2012, 2, 20), d(2012, 2, 20), "1", "8", "N"},
    {"+", "1", d(2012, 1, 1), {}, "26", "208", "T", 2, "NOWAK"},
};

TEST_F(Kartoteka, SumyTabeliPoOtwarciu) {
  przygotuj("P", kWpisy27);
  // The handler is in place before showModal, which returns after the handler has set the result.
  // The hours are 27 x 8 - 8 = 208.
  driver.onForm<TTabela_UrlopowaKartoteka>([](TTabela_UrlopowaKartoteka& t) {
    // 27 days less the leave of the next year, which the grid counts.
    EXPECT_EQ(ui::ss(t.dniKodow[0]->text()), "26 dni");
    EXPECT_EQ(ui::ss(t.dniRazem->text()), "26 dni");
    EXPECT_EQ(ui::ss(t.godzinRazem->text()), "208,0 godz.");
    EXPECT_EQ(ui::ss(t.nazwyKodow[0]->text()), "urlop wypoczynkowy");
    EXPECT_EQ(ui::ss(t.nazwyKodow[1]->text()), "");  // unpaid
    EXPECT_NE(t.caption().find("KOWALSKI Jan   Tabela z informacjami"), std::string::npos);
    t.setModalResult(ui::mrCancel);
  });
  TTabela_UrlopowaKartoteka okno;
  okno.showModal();
  EXPECT_TRUE(driver.failures().empty());
}

struct PrzypadekUsuniecia {
  const char* parametr6;
  const char* dzien6Przed;
  const char* dzien6Po;
};
class UsuniecieWpisu : public Kartoteka,
                       public ::testing::WithParamInterface<PrzypadekUsuniecia> {};

// Deleting a leave gives a full card its days back and leaves a simplified card (month totals
// only, no day plans) as it is: removing the days there would set its month to 0 hours.
TEST_P(UsuniecieWpisu, ZmieniaTylkoPelnaKarte) {
  const bool pelna = std::string(GetParam().parametr6) == "P";
  przygotuj(GetParam().parametr6, {{"-", "1", d(2012, 2, 6), d(2012, 2, 10), "5", "40"}});
  // The card as the writers left it when the leave was entered (only a full card takes it).
  BazyLista->bUrlopy.first();
  // With true the leave is written into the card: five days of 8 hours go from work to absence,
  // 168 - 40 = 128.
  if (pelna) zmienKarteCzasuUrlopu(BazyLista->bUrlopy, true, d(2012, 2, 6), d(2012, 2, 10));
  EXPECT_EQ(dzien(6), GetParam().dzien6Przed);
  TTabela_UrlopowaKartoteka okno;
  driver.onMessage("Czy usunąć bieżący rekord?", ui::mrYes);
  BazyLista->bUrlopy.first();
  okno.KlawUsunClick();
  EXPECT_TRUE(BazyLista->bUrlopy.isEmpty());
  EXPECT_EQ(dzien(6), GetParam().dzien6Po);
  EXPECT_TRUE(driver.failures().empty());
}
// The full card gets its 40 hours back, from 128 to 168; the simplified one reads the same before
// and after.
INSTANTIATE_TEST_SUITE_P(Karty, UsuniecieWpisu,
                         ::testing::Values(PrzypadekUsuniecia{"P", "0/8/Utr 128", "8/0/ 168"},
                                           PrzypadekUsuniecia{"U", "0/0/ 168", "0/0/ 168"}));

TEST_F(Kartoteka, NowyUrlopWKarcieIPoprawaZRezygnacja) {
  przygotuj("P", {});
  TTabela_UrlopowaKartoteka okno;
  okno.obliczUrlopyWgKodow(1);
  // A new leave of 13-14 February: days and hours from the card, then confirmed.
  driver.onForm<TEdycja_UrlopowaKartoteka>(
      [](TEdycja_UrlopowaKartoteka& e) {
        db::Table& u = BazyLista->bUrlopy;
        EXPECT_EQ(u.fieldByName("CoWpisano").asString(), "-");
        u.fieldByName("DataOdDnia").setAsDate(d(2012, 2, 13));
        u.fieldByName("DataDoDnia").setAsDate(d(2012, 2, 14));
        // Called directly in place of leaving the field. 13 and 14 February are working days of 8
        // hours in the card, hence 2 days and 16 hours.
        e.DataDoDniaExit();
        EXPECT_EQ(u.fieldByName("Lista006M8").asInteger(), 2);
        EXPECT_EQ(u.fieldByName("Lista006MG").asCurrency(), zl("16"));
        e.confirm();
      },
      1);
  okno.KlawNowyClick();
  db::Table& u = BazyLista->bUrlopy;
  ASSERT_EQ(u.recordCount(), 1);
  u.first();
  EXPECT_EQ(core::trim(u.fieldByName("LpRok").asString()), "2012");
  EXPECT_EQ(core::trim(u.fieldByName("LpMiesiac").asString()), "02");
  EXPECT_EQ(core::trim(u.fieldByName("Nazwisko_0").asString()), "KOWALSKI_1");
  // Confirming wrote the leave into the card: the day's 8 hours are absence now, and the month has
  // 168 - 16 = 152 left.
  EXPECT_EQ(dzien(13), "0/8/Utr 152");
  // Editing it to other dates and cancelling: the card shows the stored days again.
  driver.onForm<TEdycja_UrlopowaKartoteka>(
      [](TEdycja_UrlopowaKartoteka& e) {
        EXPECT_EQ(dzien(13), "8/0/ 168");  // out of the card while edited
        db::Table& u = BazyLista->bUrlopy;
        u.fieldByName("DataOdDnia").setAsDate(d(2012, 2, 20));
        u.fieldByName("DataDoDnia").setAsDate(d(2012, 2, 20));
        ui::press(*e.KlawRezygnuj);
      },
      1);
  okno.KlawPoprawClick();
  u.first();
  EXPECT_EQ(u.fieldByName("DataOdDnia").asDate(), d(2012, 2, 13));
  EXPECT_EQ(dzien(13), "0/8/Utr 152");
  // The day tried and given up stays a working day, and the total is 152 again, so the leave is
  // neither lost nor counted twice.
  EXPECT_EQ(dzien(20), "8/0/ 152");
  EXPECT_TRUE(driver.failures().empty());
}

// " &Oblicz" over the stored lists: December 2009 to February 2010 for a leave of 16 hours in
// March 2010 (9000,00 over 480 hours); an unpaid leave gets nothing.
TEST_F(Kartoteka, ObliczWynagrodzeniaWEdytorze) {
  przygotuj("U", {});
  db::Table& dw = BazyLista->bDawca;
  dw.open();
  // ustawDawce left the payer's row behind, so edit has one to work on. The settings must be
  // stored before the editor calculates.
  dw.edit();
  dw.fieldByName("MceUrlop").setAsInteger(3);
  dw.fieldByName("KiedyLista").setAsString("A");
  dw.fieldByName("Lista001U1").setAsString("T");
  dw.post();
  dw.close();
  // The lists go into the folder bListaPlac uses. dodajListe keeps one file a year, so the three
  // months cross from the 2009 file into the 2010 one.
  const std::string listy = dodajUkosnik(BazyLista->bListaPlac.folder());
  dodajListe(listy, 2009, 12, "LP", 1, "3000", "168");
  dodajListe(listy, 2010, 1, "LP", 1, "3100", "152");
  dodajListe(listy, 2010, 2, "LP", 1, "2900", "160");
  TTabela_UrlopowaKartoteka okno;
  okno.obliczUrlopyWgKodow(1);
  for (const char* platny : {"T", "N"}) {
    driver.onForm<TEdycja_UrlopowaKartoteka>(
        [platny](TEdycja_UrlopowaKartoteka& e) {
          db::Table& u = BazyLista->bUrlopy;
          u.fieldByName("DataOdDnia").setAsDate(d(2010, 3, 10));
          u.fieldByName("DataDoDnia").setAsDate(d(2010, 3, 11));
          u.fieldByName("Lista006M8").setAsInteger(2);
          u.fieldByName("Lista006MG").setAsCurrency(zl("16"));
          u.fieldByName("CzyPlatny").setAsString(platny);
          e.KlawObliczClick();
          e.confirm();
        },
        1);
    okno.KlawNowyClick();
  }
  db::Table& u = BazyLista->bUrlopy;
  ASSERT_EQ(u.recordCount(), 2);
  u.first();
  // 3000 + 3100 + 2900 = 9000 over 168 + 152 + 160 = 480 hours gives 18,75 an hour, and 16 hours
  // of it are 300.
  EXPECT_EQ(u.fieldByName("LpSuma3Mce").asCurrency(), zl("9000"));
  EXPECT_EQ(u.fieldByName("LpGodz3Mce").asInteger(), 480);
  EXPECT_EQ(core::trim(u.fieldByName("Url1_McUtw").asString()), "12");
  EXPECT_EQ(u.fieldByName("JednaGodzi").asCurrency(), zl("18,75"));
  EXPECT_EQ(u.fieldByName("Lista006M4").asCurrency(), zl("300"));
  u.next();
  EXPECT_EQ(u.fieldByName("JednaGodzi").asCurrency(), zl("0"));
  EXPECT_EQ(u.fieldByName("Lista006M4").asCurrency(), zl("0"));
  EXPECT_TRUE(driver.failures().empty());
}

// A new entitlement: dated 1 January of the working year, no end date nor pay, paid codes only.
TEST_F(Kartoteka, NowyWymiar) {
  przygotuj("P", {});
  TTabela_UrlopowaKartoteka okno;
  okno.obliczUrlopyWgKodow(1);
  driver.onForm<TEdycja_UrlopowaKartoteka>([](TEdycja_UrlopowaKartoteka& e) {
    // isVisibleTo asks whether the field would show if the form did, so the check does not depend
    // on the form being on the screen.
    EXPECT_FALSE(e.DataDoDnia->isVisibleTo(&e));
    EXPECT_FALSE(e.KlawOblicz->isVisibleTo(&e));
    EXPECT_EQ(e.KodUrlopu->count(), 4);  // not "2" urlop bezpłatny
    EXPECT_EQ(ui::ss(e.etykietaDni->text()), "Wymiar urlopu ( liczba dni wolnych w roku )");
    db::Table& u = BazyLista->bUrlopy;
    EXPECT_EQ(u.fieldByName("CoWpisano").asString(), "+");
    u.fieldByName("Lista006M8").setAsInteger(26);
    e.confirm();
  });
  okno.KlawWymiarClick();
  db::Table& u = BazyLista->bUrlopy;
  ASSERT_EQ(u.recordCount(), 1);
  u.first();
  EXPECT_EQ(u.fieldByName("DataOdDnia").asDate(), d(2012, 1, 1));
  EXPECT_EQ(ui::ss(okno.dniKodow[0]->text()), "26 dni");
  EXPECT_EQ(dzien(2), "8/0/ 168");  // an entitlement writes nothing into the card
  EXPECT_FALSE(BazyLista->bUrlopKod.filtered());
}

TEST_F(Kartoteka, NowyUrlopWOkresieZasilku) {
  // With "U" the card holds no day plans, so the days are counted from the calendar: 13 to 16
  // February is Monday to Thursday, 4 days.
  przygotuj("U", {});
  db::Table& z = BazyLista->bZasilki;
  z.open();
  z.append();
  z.fieldByName("NrPracowni").setAsInteger(1);
  z.fieldByName("DataOdDnia").setAsDate(d(2012, 2, 15));
  z.fieldByName("DataDoDnia").setAsDate(d(2012, 2, 24));
  z.post();
  z.close();
  TTabela_UrlopowaKartoteka okno;
  okno.obliczUrlopyWgKodow(1);
  driver.onForm<TEdycja_UrlopowaKartoteka>([](TEdycja_UrlopowaKartoteka& e) {
    db::Table& u = BazyLista->bUrlopy;
    u.fieldByName("DataOdDnia").setAsDate(d(2012, 2, 13));
    u.fieldByName("DataDoDnia").setAsDate(d(2012, 2, 16));
    e.DataDoDniaExit();  // from the calendar: the payer keeps simplified cards
    EXPECT_EQ(u.fieldByName("Lista006M8").asInteger(), 4);
    e.confirm();
  });
  okno.KlawNowyClick();
  // The first day the leave (13 .. 16) shares with the sickness (15 .. 24).
  EXPECT_EQ(ui::ss(okno.cKomunikat->text()),
            "W \"Tabeli zasiłków\" jest data 15-02-2012. Sprawdź ...");
  EXPECT_EQ(BazyLista->bUrlopy.recordCount(), 1);  // stored all the same
  EXPECT_EQ(dzien(13), "0/0/ 168");                // a simplified card is not written
}

// A sickness 02 .. 20 March around a new leave 09 .. 13 March: neither end of the leave is a
// sickness boundary, yet the overlap is told; and the other way round.
TEST_F(Kartoteka, NakladanieUrlopuIZasilkuWewnatrz) {
  db::Table& z = BazyLista->bZasilki;
  const struct {
    Date zasilekOd, zasilekDo, urlopOd, urlopDo;
    const char* komunikat;
  } przypadki[] = {
      {d(2012, 3, 2), d(2012, 3, 20), d(2012, 3, 9), d(2012, 3, 13),
       "W \"Tabeli zasiłków\" jest data 09-03-2012. Sprawdź ..."},
      {d(2012, 3, 9), d(2012, 3, 13), d(2012, 3, 2), d(2012, 3, 20),
       "W \"Tabeli zasiłków\" jest data 09-03-2012. Sprawdź ..."},
      {d(2012, 3, 21), d(2012, 3, 30), d(2012, 3, 2), d(2012, 3, 20), ""},
  };
  // Each case clears the file and stores one sickness, so a message can come only from this pair
  // of periods. The day told is the later of the two start dates, 9 March in both overlaps; in the
  // last case the sickness starts a day after the leave ends and nothing is told.
  for (const auto& p : przypadki) {
    z.open();
    while (!z.isEmpty()) {
      z.first();
      z.remove();
    }
    z.append();
    z.fieldByName("NrPracowni").setAsInteger(1);
    z.fieldByName("DataOdDnia").setAsDate(p.zasilekOd);
    z.fieldByName("DataDoDnia").setAsDate(p.zasilekDo);
    z.post();
    EXPECT_EQ(sprawdzZasilkiUrlopu(z, 1, p.urlopOd, p.urlopDo), p.komunikat)
        << p.urlopOd.toString();
    z.close();
  }
}

TEST_F(Kartoteka, WydrukiKartotekiKartyIWniosku) {
  przygotuj("P", kWpisy27);
  TTabela_UrlopowaKartoteka okno;
  okno.obliczUrlopyWgKodow(1);
  naWpisie(d(2012, 1, 1));
  okno.drukujKarteLubWniosek(true);  // an entitlement: nothing
  EXPECT_TRUE(wydruki.empty());
  okno.KlawWydrukClick();
  ASSERT_EQ(wydruki.size(), 1u);
  {
    const rep::Page& p = wydruki[0].pages.at(0);
    EXPECT_TRUE(p.hasText("Zestawienie urlopów za okres od dnia 01-01-2012 do dnia 31-12-2012."));
    // Carried over from 2011: 26 - 20 days and 208 - 160 hours. The entries of 2011 go into this
    // balance and get no line of their own, which is why the texts below are found once.
    EXPECT_EQ(p.itemNamed("DNIZALEGLE")->text, "6");
    EXPECT_EQ(p.itemNamed("GODZZALEGLE")->text, "48");
    EXPECT_EQ(p.itemNamed("NAZWISKO")->text, "KOWALSKI Jan");
    EXPECT_EQ(p.findTexts("wymiar urlopu,  urlop wypoczynkowy, (+)").size(), 1u);
    EXPECT_EQ(p.findTexts("karta urlopowa,  urlop wypoczynkowy, (-)").size(), 1u);
    EXPECT_EQ(p.findTexts("karta urlopowa,  urlop bezpłatny, (-)").size(), 1u);
    EXPECT_FALSE(p.hasText("07-01-2013"));  // the next year's leave
    const rep::Page& ostatnia = wydruki[0].pages.back();
    EXPECT_EQ(ostatnia.itemNamed("DNIDOWYKORZYSTANIA")->text, "27");
  }
  // The grid's selection is the person's again.
  EXPECT_EQ(BazyLista->bUrlopy.recordCount(), 6);
  // The current entry decides what is printed, so the file is put on a leave taken before both
  // calls: true gives the leave card, false the request.
  naWpisie(d(2012, 2, 6));
  okno.drukujKarteLubWniosek(true);
  okno.drukujKarteLubWniosek(false);
  ASSERT_EQ(wydruki.size(), 3u);
  const rep::Page& karta = wydruki[1].pages.at(0);
  EXPECT_TRUE(karta.hasText("KARTA URLOPOWA"));
  EXPECT_EQ(karta.itemNamed("OKRES")->text,
            "korzysta z : urlop wypoczynkowy  od dnia  06-02-2012  do dnia  10-02-2012  włącznie,");
  EXPECT_EQ(karta.itemNamed("WYMIAR")->text, "w wymiarze : 5  dni roboczych,  40  godzin.");
  EXPECT_EQ(karta.itemNamed("NADOKKPKW1")->text, "Przedsiębiorstwo Handlowe TOLMAR");
  const rep::Page& wniosek = wydruki[2].pages.at(0);
  EXPECT_TRUE(wniosek.hasText("WNIOSEK URLOPOWY"));
  EXPECT_EQ(wniosek.itemNamed("OKRES")->text,
            "Proszę o udzielnie : urlop wypoczynkowy  od dnia  06-02-2012  do dnia  10-02-2012  "
            "włącznie,");
  EXPECT_EQ(wniosek.itemNamed("UDZIELAM")->text,
            "Udzielam urlopu w wymiarze : 5  dni roboczych,  40  godzin.");
}

TEST_F(Kartoteka, WykorzystanieUrlopowWydruk) {
  przygotuj("P", kWpisy27);
  zamknijTabele();
  driver.onMessage("Czy wydrukować \"Informację o wykorzystaniu", ui::mrYes);
  mInformacjaWykorzystanieUrlopowClick();
  ASSERT_EQ(wydruki.size(), 1u);
  const rep::Page& p = wydruki[0].pages.at(0);
  EXPECT_TRUE(p.hasText(
      "Kartoteka wykorzystania przez pracowników urlopu wypocznkowego (dni, godziny) w  2012 "
      "roku."));
  // The row of each person repeats the same item names, so the index in these lists is the
  // person's place: 0 for KOWALSKI, 1 for NOWAK.
  const auto nazwiska = p.itemsNamed("QRLabel3");
  ASSERT_EQ(nazwiska.size(), 2u);
  EXPECT_EQ(nazwiska[0]->text, "KOWALSKI Jan");  // name order
  EXPECT_EQ(nazwiska[1]->text, "NOWAK Anna");
  const auto luty = p.itemsNamed("Wartosc2");
  const auto pozostalo = p.itemsNamed("Wartosc14");
  const auto zalegle = p.itemsNamed("Wartosc15");
  ASSERT_EQ(luty.size(), 2u);
  // February has 5 days without the unpaid one. Remaining is 6 + 26 - 5 = 27 days and 48 + 208 -
  // 40 = 216 hours; the leave of 2013 does not lower it.
  EXPECT_EQ(luty[0]->text, "5  (40)");
  EXPECT_EQ(zalegle[0]->text, "6 (48)");
  EXPECT_EQ(pozostalo[0]->text, "27  (216)");
  EXPECT_EQ(pozostalo[1]->text, "26  (208)");
  EXPECT_FALSE(BazyLista->bBiorca.filtered());
}

// Choosing an unpaid code gives the row its break code; a paid one clears it again.
TEST_F(Kartoteka, WyborKoduUrlopuWEdytorze) {
  przygotuj("U", {});
  TTabela_UrlopowaKartoteka okno;
  okno.obliczUrlopyWgKodow(1);
  driver.onForm<TEdycja_UrlopowaKartoteka>([](TEdycja_UrlopowaKartoteka& e) {
    db::Table& u = BazyLista->bUrlopy;
    EXPECT_FALSE(e.KodPrzerwy->isVisibleTo(&e));
    // The unpaid code comes first so that the paid one has a break code to clear.
    for (const auto& [kod, platny, przerwa] :
         {std::tuple{"2", "N", "111"}, std::tuple{"1", "T", ""}}) {
      u.fieldByName("KodUrlopu").setAsString(kod);
      e.KodUrlopuCloseUp();
      EXPECT_EQ(core::trim(u.fieldByName("CzyPlatny").asString()), platny) << kod;
      EXPECT_EQ(core::trim(u.fieldByName("KodPrzerwy").asString()), przerwa) << kod;
      EXPECT_EQ(e.KodPrzerwy->isVisibleTo(&e), std::string(platny) == "N") << kod;
    }
    ui::press(*e.KlawRezygnuj);
  });
  okno.KlawNowyClick();
  EXPECT_TRUE(BazyLista->bUrlopy.isEmpty());
}

// The menu command: the picker, the grid over the chosen person's entries, again until the
// picker is cancelled; the tables closed and unfiltered afterwards.
TEST_F(Kartoteka, KartotekaWPetliWyboru) {
  przygotuj("P", kWpisy27);
  zamknijTabele();
  int pokazan = 0;
  driver.onForm<TSzukaj_Pracownikow>(
      [&pokazan](TSzukaj_Pracownikow& p) {
        EXPECT_EQ(p.RadioGroup1Tag, 3);
        db::Table& b = BazyLista->bBiorca;
        // 2 - pokazan picks person 2 on the first showing and person 1 on the second.
        for (b.first(); !b.eof() && b.fieldByName("NrPracowni").asInteger() != 2 - pokazan;)
          b.next();
        ++pokazan;
        p.setModalResult(ui::mrOk);
      },
      2);
  // Takes over once the handler above has answered twice; the cancel is what ends the command's
  // loop.
  driver.onForm<TSzukaj_Pracownikow>(ui::mrCancel, 1);
  std::vector<std::string> sumy;
  driver.onForm<TTabela_UrlopowaKartoteka>([&sumy](TTabela_UrlopowaKartoteka& t) {
    sumy.push_back(ui::ss(t.dniRazem->text()) + " / " +
                   std::to_string(BazyLista->bUrlopy.recordCount()));
    t.setModalResult(ui::mrCancel);
  });
  mKartotekaUrlopowClick();
  // Person 2 has one entry and 26 days. Person 1 has six, and 27 less the day in 2013 is 26 as
  // well, so the record count is what tells the two apart.
  EXPECT_EQ(sumy, (std::vector<std::string>{"26 dni / 1", "26 dni / 6"}));
  for (db::Table* t : {&BazyLista->bUrlopy, &BazyLista->bBiorca, &BazyLista->bUrlopKod}) {
    EXPECT_FALSE(t->active()) << t->name;
    EXPECT_FALSE(t->filtered()) << t->name;
  }
  EXPECT_TRUE(driver.failures().empty());
}

class ZestawienieUrlopow : public Kartoteka {
 protected:
  std::string eksport;
  // These tests start with kWpisy27 stored and an export folder of their own, named in Path4 of
  // the configuration, so that plikow counts just what the test saved.
  void SetUp() override {
    eksport = firma.katalog.subfolder("eksport") + "/";
    przygotuj("P", kWpisy27);
    db::Table& k = BazyKsiega->bKonfig;
    k.open();
    k.edit();
    k.fieldByName("Path4").setAsString(eksport);
    k.post();
    k.close();
    // The printouts by kind open their own tables.
    zamknijTabele();
  }
  // Answers one date dialog, so it is called again before each command that asks for a range.
  void zakres(Date od, Date doDnia) {
    driver.onForm<TSzukaj_ZakresDaty>(
        [od, doDnia](TSzukaj_ZakresDaty& z) {
          z.ustawDateOd(od);
          z.ustawDateDo(doDnia);
          z.setModalResult(ui::mrOk);
        },
        1);
  }
  int plikow() const {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(eksport)) n += e.is_regular_file();
    return n;
  }
};

TEST_F(ZestawienieUrlopow, WydrukWszystkichWgNazwiska) {
  driver.onMessage("Wybierz sposób uporządkowania", ui::mrNo);
  zakres(d(2011, 1, 1), d(2012, 2, 20));
  // Kind -1 prints all codes. Three leaves of person 1 start within the range, on 4 July 2011 and
  // on 6 and 20 February 2012, the unpaid one among them.
  mWydrukUrlopowWszystkieClick(-1);
  ASSERT_EQ(wydruki.size(), 1u);
  const rep::Page& p = wydruki[0].pages.at(0);
  EXPECT_TRUE(p.hasText("Zestawienie urlopów za okres od dnia 01-01-2011 do dnia 20-02-2012."));
  // Leaves taken only, the one starting on the range's last day included.
  EXPECT_EQ(p.findTexts("KOWALSKI").size(), 3u);
  EXPECT_FALSE(p.hasText("07-01-2013"));
  EXPECT_TRUE(p.hasText("20-02-2012"));
  EXPECT_EQ(p.findTexts("Razem").size(), 1u);
  EXPECT_EQ(p.findTexts("4 160,00").size(), 1u);  // (40 + 160 + 8) x 20
}

TEST_F(ZestawienieUrlopow, ArkuszUrlopowBezplatnych) {
  // The spreadsheet is read back with Python's xlrd; without it there is nothing to compare, and
  // the test is skipped rather than failed.
  if (!fixtures::pythonHasModule("xlrd")) GTEST_SKIP() << "python3-xlrd is not installed";
  driver.onMessage("Wybierz sposób uporządkowania", ui::mrYes);
  driver.onMessage("\"Kartoteka urlopów\" została zapisana w pliku:", ui::mrOk);
  zakres(d(2011, 1, 1), d(2012, 12, 31));
  mWydrukUrlopowWszystkieClick(7);
  ASSERT_EQ(plikow(), 1);
  // The file's full name is not known in advance; the count above makes sure that the folder's
  // first entry is the one just saved.
  const std::string plik = std::filesystem::directory_iterator(eksport)->path().string();
  EXPECT_NE(plik.find("KartotekaUrlopow_"), std::string::npos);
  // Cells are looked up by "row,column". xlrd gives numbers as floats, hence "8.0", while the
  // dates and codes come back as plain text.
  const auto c = fixtures::komorkiArkusza(plik);
  EXPECT_EQ(c.at("2,2"), "Zestawienie urlopów za okres od dnia 01-01-2011 do dnia 31-12-2012.");
  EXPECT_EQ(c.at("4,9"), "Wynagrodzenie");
  EXPECT_EQ(c.at("5,9"), "za urlop");
  EXPECT_EQ(c.at("7,1"), "1");
  EXPECT_EQ(c.at("7,2"), "KOWALSKI");
  EXPECT_EQ(c.at("7,4"), "02/2012");
  EXPECT_EQ(c.at("7,5"), "20-02-2012");
  EXPECT_EQ(c.at("7,7"), "1.0");
  EXPECT_EQ(c.at("7,8"), "8.0");
  EXPECT_EQ(c.at("7,9"), "160.0");
  EXPECT_EQ(c.at("7,10"), "2");
  EXPECT_EQ(c.count("8,2"), 0u);  // only the code "2" leave
  EXPECT_EQ(c.at("8,1").substr(0, 3), "===");
  // A range without leaves taken: no file, no message.
  driver.clearRecords();
  driver.onMessage("Wybierz sposób uporządkowania", ui::mrYes);
  zakres(d(2010, 1, 1), d(2010, 12, 31));
  mWydrukUrlopowWszystkieClick(5);
  EXPECT_EQ(plikow(), 1);
  // The records were cleared before this run, so the one message is the question about the order;
  // none about a saved file came.
  EXPECT_EQ(driver.messageTexts().size(), 1u);
}

TEST_F(ZestawienieUrlopow, ZrzutWykorzystaniaUrlopow) {
  if (!fixtures::pythonHasModule("xlrd")) GTEST_SKIP() << "python3-xlrd is not installed";
  driver.onMessage("Czy wykonać zrzut do arkusza Excel \"Informacji o wykorzystaniu", ui::mrYes);
  driver.onMessage("\"Wykorzystanie urlopów\" została zapisana w pliku:", ui::mrOk);
  mInformacjaWykorzystanieUrlopowExcelClick();
  ASSERT_EQ(plikow(), 1);
  const std::string plik = std::filesystem::directory_iterator(eksport)->path().string();
  EXPECT_NE(plik.find("WykorzystanieUrlopow_"), std::string::npos);
  const auto c = fixtures::komorkiArkusza(plik);
  EXPECT_EQ(c.at("7,2"), "KOWALSKI Jan");
  EXPECT_EQ(c.at("7,3"), "6.0");    // carried over
  EXPECT_EQ(c.at("7,9"), "5.0");    // February
  EXPECT_EQ(c.at("7,33"), "27.0");  // remaining
  EXPECT_FALSE(BazyLista->bBiorca.filtered());
}

// Screenshots of the grid and the editor in its two kinds of row.
struct Probka {
  // Declared first and so destroyed last: the form must be gone and its tables out of editing
  // before the modules are freed.
  FirmaKart firma;
  std::shared_ptr<QWidget> formularz;
  Probka() {
    TBazyLista& b = *BazyLista;
    b.bBiorca.open();
    Osoba bezKarty;  // no time card to keep in step while the form is drawn
    bezKarty.czasPracy = "N";
    FirmaKart::dodajOsobe(b.bBiorca, bezKarty);
    b.bUrlopy.open();
    for (const Wpis& w : kWpisy27)
      if (w.numer == 1) dodajWpis(b.bUrlopy, w);
    b.bUrlopKod.open();
    b.bDawca.open();
    BazyZus->bZusKod06.open();
  }
  ~Probka() {
    // The form goes first because it works on the tables; a row the editor left unfinished is then
    // dropped before the modules go.
    formularz.reset();
    db::Table& u = BazyLista->bUrlopy;
    if (u.active() && u.state() != db::DataSetState::Browse) u.cancel();
  }
};

// Gives a factory rather than a widget, so the company is built when the factory is called, not
// when it is registered. Probka comes before the form, which needs the modules and the open
// tables. po may be empty; otherwise it brings the form into the state to be drawn.
template <class F>
std::function<std::shared_ptr<QWidget>()> zrzut(std::function<void(F&)> po = {}) {
  return [po] {
    auto p = std::make_shared<Probka>();
    auto f = std::make_shared<F>();
    if (po) po(*f);
    p->formularz = f;
    // Points to the form but shares ownership of Probka, so the company lives as long as the
    // widget is held.
    return std::shared_ptr<QWidget>(p, f.get());
  };
}

const ui::ScreenshotRegistrar r1(
    {"TTabela_UrlopowaKartoteka",
     zrzut<TTabela_UrlopowaKartoteka>([](TTabela_UrlopowaKartoteka& t) {
       t.obliczUrlopyWgKodow(1);
       t.obliczUrlopyWgKodow(2);
     }),
     {1024, 768}});
const ui::ScreenshotRegistrar r2(
    {"TEdycja_UrlopowaKartoteka",
     zrzut<TEdycja_UrlopowaKartoteka>([](TEdycja_UrlopowaKartoteka& e) {
       // The entry and the mode are set before otworzWpis, which opens the editor on them: here an
       // existing leave.
       naWpisie(d(2012, 2, 6));
       e.trybWpisu = TEdycja_UrlopowaKartoteka::Tryb::Edycja;
       e.otworzWpis();
     }),
     QSize()});
const ui::ScreenshotRegistrar r3(
    {"TEdycja_UrlopowaKartoteka-wymiar",
     zrzut<TEdycja_UrlopowaKartoteka>([](TEdycja_UrlopowaKartoteka& e) {
       e.trybWpisu = TEdycja_UrlopowaKartoteka::Tryb::NowyWymiar;
       e.otworzWpis();
     }),
     QSize()});

}  // namespace
}  // namespace karty_test::kartoteka_urlopow_test
