// The yearly working-time card in the page model: from the calendar with the leave and
// sickness entries, and from the time cards.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPixmap>
#include <memory>

#include "absences/karta_roczna.h"
#include "absences/karty_czasu.h"
#include "absences/lE_dCzas.h"
#include "absences/lE_gCzas.h"
#include "app/xD_sData.h"
#include "data/kalendarz.h"
#include "data/pomocnicze.h"
#include "firma_kart.h"
#include "kits/urzadzenia_wydruku.h"
#include "platform/forms/screenshot.h"
#include "platform/reports/printout.h"
#include "platform/reports/render.h"

namespace karty_test::karta_roczna_test {
namespace {

core::Date dzien(int m, int d) {
  return core::Date::fromYmd(2012, m, d);
}

// bUrlopy must already be open, and stays open. The "-" in CoWpisano marks a leave taken. platny
// and kod are stored unchecked, so a test must pass a pair that fits, such as "T" with "1" or "N"
// with "2".
void urlop(int numer, core::Date od, core::Date doDnia, const char* platny, const char* kod) {
  db::Table& u = BazyLista->bUrlopy;
  u.append();
  u.fieldByName("NrPracowni").setAsInteger(numer);
  u.fieldByName("CoWpisano").setAsString("-");
  u.fieldByName("DataOdDnia").setAsDate(od);
  u.fieldByName("DataDoDnia").setAsDate(doDnia);
  u.fieldByName("CzyPlatny").setAsString(platny);
  u.fieldByName("KodUrlopu").setAsString(kod);
  u.post();
}

void zasilek(int numer, core::Date od, core::Date doDnia, const char* kod) {
  db::Table& z = BazyLista->bZasilki;
  z.append();
  z.fieldByName("NrPracowni").setAsInteger(numer);
  z.fieldByName("DataOdDnia").setAsDate(od);
  z.fieldByName("DataDoDnia").setAsDate(doDnia);
  z.fieldByName("KodZasilku").setAsString(kod);
  z.post();
}

// One day of a time card, with hours as the texts zl parses. praca leaves out the night hours in
// nocne: 6 and 2 stand for 8 hours of work.
struct Karta {
  int dzien;
  const char *plan, *praca, *nocne, *symbol, *nieGd;
};
// Each call appends a card of its own, even when the person already has one for that month; Dane
// uses this to give person 2 two February cards. miesiac is two digits, since it is stored as text
// and also converted for the weekday.
void dodajKarte(int numer, const char* miesiac, std::initializer_list<Karta> dni) {
  db::Table& k = BazyLista->bCzasPracy;
  k.append();
  k.fieldByName("LpRok").setAsString("2012");
  k.fieldByName("LpMiesiac").setAsString(miesiac);
  k.fieldByName("NrPracowni").setAsInteger(numer);
  for (const Karta& d : dni) {
    const std::string dd = dzienKarty(d.dzien);
    k.fieldByName("Dzien_" + dd).setAsString(skrotDniaTygodnia(dzien(std::stoi(miesiac), d.dzien)));
    k.fieldByName("Plann_" + dd).setAsCurrency(zl(d.plan));
    k.fieldByName("Praca_" + dd).setAsCurrency(zl(d.praca));
    k.fieldByName("Nocne_" + dd).setAsCurrency(zl(d.nocne));
    k.fieldByName("NieSb_" + dd).setAsString(d.symbol);
    k.fieldByName("NieGd_" + dd).setAsCurrency(zl(d.nieGd));
  }
  k.post();
}

// Person 1 (calendar source, half time or full time) and person 2 (time cards).
struct Dane {
  // Needs a living FirmaKart, whose modules it fills. Person 1 gets czasPracy "N", so the yearly
  // card is built from the calendar, and c2 "2" against c1 "1" halves the 8-hour day to 4. The
  // five tables stay open for karta.
  explicit Dane(const std::string& c2 = "1") {
    TBazyLista& b = *BazyLista;
    b.bBiorca.open();
    Osoba a;
    a.czasPracy = "N";
    a.c2 = c2;
    FirmaKart::dodajOsobe(b.bBiorca, a);
    Osoba c;
    c.numer = 2;
    c.nazwisko = "NOWAK";
    FirmaKart::dodajOsobe(b.bBiorca, c);
    b.bUrlopy.open();
    urlop(1, dzien(3, 5), dzien(3, 11), "T", "1");  // Monday to Sunday
    urlop(1, dzien(3, 1), dzien(3, 31), "T", "4");  // starts earlier, so it decides in March
    b.bUrlopy.close();
    b.bUrlopy.open();
    b.bZasilki.open();
    zasilek(1, dzien(3, 8), dzien(3, 9), "0");
    zasilek(1, dzien(4, 2), dzien(4, 3), "7");
    b.bCzasPracy.open();
    dodajKarte(2, "02",
               {{1, "8", "6", "2", "", "0"},
                {2, "8", "0", "0", "Utr", "8"},
                {3, "8", "0", "0", "Utr", "8"}});
    dodajKarte(2, "02", {{1, "0", "1", "0", "", "0"}, {2, "0", "0", "0", "Utr", "0"}});
    b.bRobocze.open();
  }
  // Closes just what is still open, because a test may have closed the tables before running a
  // menu command. It has to run before ~FirmaKart, which frees the modules holding these tables.
  ~Dane() {
    TBazyLista& b = *BazyLista;
    for (db::Table* t : {&b.bBiorca, &b.bUrlopy, &b.bZasilki, &b.bCzasPracy, &b.bRobocze})
      if (t->active()) t->close();
  }
  // Reads the absences and cards anew on each call and returns the prepared pages. An empty okres
  // means the whole year; nocne goes both to the calculation and to the report, which must agree.
  rep::Document karta(int numer, bool nocne, const std::string& okres = {}) {
    TBazyLista& b = *BazyLista;
    // The search stops only on a match, so numer must be a person already added.
    for (b.bBiorca.first(); b.bBiorca.fieldByName("NrPracowni").asInteger() != numer;)
      b.bBiorca.next();
    const WpisyNieobecnosci wpisy(b.bUrlopy, b.bZasilki);
    const KartyRoku karty(b.bCzasPracy);
    const auto dni = kalendarzRoku(b.bRobocze, 2012);
    const KartaRoczna k = wypelnijKarteRoczna(b.bBiorca, dni, wpisy, karty, 2012, okres, nocne);
    TCzasPracy_WydrukRok w(b.bBiorca, k, 2012, "Przedsiębiorstwo Handlowe TOLMAR", "33-100 Tarnów",
                           nocne);
    return w.QuickRep1.prepare();
  }
};

// Looks on the first page only. "<brak>" for a missing item keeps a day that does not exist, such
// as 30 February, apart from a day whose text is empty.
std::string tekst(const rep::Document& d, const std::string& nazwa) {
  const rep::PageItem* i = d.pages.at(0).itemNamed(nazwa);
  return i ? i->text : std::string("<brak>");
}

// January 2012 has 22 weekdays, less Friday the 6th, a public holiday: 21 days of 4 hours give 84.
TEST_F(Karty, RocznaZKalendarzaPolEtatu) {
  Dane dane("2");
  const rep::Document d = dane.karta(1, false);
  ASSERT_EQ(d.pageCount(), 1);
  EXPECT_EQ(tekst(d, "Plan_1_2"), "4,0");  // Monday 2 January
  EXPECT_EQ(tekst(d, "Praca_1_2"), "4,0");
  EXPECT_EQ(tekst(d, "Plan_1_1"), "-  ");  // New Year's Day
  EXPECT_EQ(tekst(d, "Dzien_1_1"), "Nd");
  EXPECT_EQ(tekst(d, "Plan_1"), "84,0");  // 21 working days
  EXPECT_EQ(tekst(d, "Praca_1"), "84,0");
  EXPECT_EQ(tekst(d, "Plan_2_29"), "4,0");  // a leap year
  EXPECT_EQ(tekst(d, "Plan_2_30"), "<brak>");
}

// March has 22 working days; 22 x 8 = 176 hours fall under "Uok" and go to InneGodz, which leaves
// paid leave and work at 0. The two sick days do not lower the 176.
TEST_F(Karty, RocznaZKalendarzaUrlopyIZasilki) {
  Dane dane;
  const rep::Document d = dane.karta(1, false);
  // The March leave starting on the 1st decides over the one from the 5th: "Uok" all month.
  EXPECT_EQ(tekst(d, "Nieob_3_5"), "Uok");
  EXPECT_EQ(tekst(d, "Nieob_3_11"), "Uok");
  EXPECT_EQ(tekst(d, "Praca_3_5"), "");
  EXPECT_EQ(tekst(d, "Plan_3_5"), "8,0");
  // Sickness over leave: the code is the sickness's, both are counted.
  EXPECT_EQ(tekst(d, "Nieob_3_8"), "Wch");
  EXPECT_EQ(tekst(d, "Wch_3"), "2");
  EXPECT_EQ(tekst(d, "InneGodz_3"), "176,0");  // 22 working days of base-plan hours
  EXPECT_EQ(tekst(d, "UrPl_3"), "0,0");
  EXPECT_EQ(tekst(d, "Praca_3"), "0,0");
  // Another benefit code: "Zpo", counted among the other days.
  EXPECT_EQ(tekst(d, "Nieob_4_2"), "Zpo");
  EXPECT_EQ(tekst(d, "InneDni_4"), "2");
  EXPECT_EQ(tekst(d, "Wch_Rok"), "2");
  EXPECT_EQ(tekst(d, "InneDni_Rok"), "2");
}

// Sets the tables up without Dane, whose month-long leave would hide the one under test, and
// checks the calculated KartaRoczna instead of the printed page. Months and days count from 0:
// dni[2][4] is 5 March. In sumyMiesiecy the second index is the month, with 12 for the year.
TEST_F(Karty, RocznaZKalendarzaUrlopPoniedzialekNiedziela) {
  TBazyLista& b = *BazyLista;
  b.bBiorca.open();
  Osoba a;
  a.czasPracy = "N";
  FirmaKart::dodajOsobe(b.bBiorca, a);
  b.bUrlopy.open();
  urlop(1, dzien(3, 5), dzien(3, 11), "T", "1");
  urlop(1, dzien(5, 7), dzien(5, 7), "N", "2");
  b.bZasilki.open();
  b.bCzasPracy.open();
  b.bRobocze.open();
  const WpisyNieobecnosci wpisy(b.bUrlopy, b.bZasilki);
  const KartyRoku karty(b.bCzasPracy);
  const KartaRoczna k = wypelnijKarteRoczna(b.bBiorca, kalendarzRoku(b.bRobocze, 2012), wpisy,
                                            karty, 2012, {}, false);
  // The 10th and 11th are a weekend and still get "Utr", though the hours below count five working
  // days.
  for (int d = 5; d <= 11; ++d) {
    EXPECT_EQ(k.dni[2][d - 1].tekstNieobecnosci, "Utr") << d;
    EXPECT_EQ(k.dni[2][d - 1].tekstPracy, "") << d;
  }
  EXPECT_EQ(k.sumyMiesiecy[4][2], zl("40"));   // five base-plan days
  EXPECT_EQ(k.sumyMiesiecy[1][2], zl("136"));  // 176 - 40
  EXPECT_EQ(k.dni[4][6].tekstNieobecnosci, "Ubz");
  EXPECT_EQ(k.sumyMiesiecy[5][4], zl("0"));
  // A period from 1 March: nothing of January and February is counted.
  const KartaRoczna o = wypelnijKarteRoczna(b.bBiorca, kalendarzRoku(b.bRobocze, 2012), wpisy,
                                            karty, 2012, "01-03-201231-12-2012", false);
  EXPECT_EQ(o.sumyMiesiecy[0][0], zl("0"));
  EXPECT_EQ(o.dni[0][1].skrotDnia, "Pn");
  EXPECT_EQ(o.dni[0][1].tekstPlanu, "");
  for (db::Table* t : {&b.bBiorca, &b.bUrlopy, &b.bZasilki, &b.bCzasPracy, &b.bRobocze}) t->close();
  // The planned hours from 1 March on, as the calendar's own count gives them.
  EXPECT_EQ(o.sumyMiesiecy[0][12],
            policzDniRoboczeWgKalendarza(b.bRobocze, 0, "0", dzien(3, 1), dzien(12, 31)));
}

// On day 1 the two cards give 6 + 1 = 7 hours of work with nocne set, and 6 + 2 + 1 = 9 without
// it, when night hours are included. The night total is 2 either way.
TEST_F(Karty, RocznaZKartDwieKartyWMiesiacu) {
  Dane dane;
  struct {
    bool nocne;
    const char *praca1, *pracaLut;
  } przypadki[] = {{false, "9,0", "9,0"}, {true, "7,0", "7,0"}};
  for (const auto& p : przypadki) {
    const rep::Document d = dane.karta(2, p.nocne);
    EXPECT_EQ(tekst(d, "Plan_2_1"), "8,0");
    EXPECT_EQ(tekst(d, "Praca_2_1"), p.praca1) << p.nocne;
    EXPECT_EQ(tekst(d, "Praca_2"), p.pracaLut) << p.nocne;
    EXPECT_EQ(tekst(d, "Nocne_2"), "2,0");
    // Codes of both cards are joined; a joined code counts nowhere.
    EXPECT_EQ(tekst(d, "Nieob_2_2"), "UtrUtr");
    EXPECT_EQ(tekst(d, "Nieob_2_3"), "Utr");
    // Day 3 alone counts: day 2 has 8 hours as well, but under the joined code.
    EXPECT_EQ(tekst(d, "UrPl_2"), "8,0");
    // A month without a card.
    EXPECT_EQ(tekst(d, "Plan_3_1"), "-  ");
    EXPECT_EQ(tekst(d, "Plan_3"), "0,0");
    EXPECT_EQ(tekst(d, "Plan_Rok"), "24,0");
  }
}

// The company, data and label are on the heap because the widget is used after this function
// returns and they must live as long as it does.
std::shared_ptr<QWidget> stronaRoku() {
  auto firma = std::make_shared<FirmaKart>();
  auto dane = std::make_shared<Dane>();
  const rep::Document d = dane->karta(1, false);
  auto label = std::make_shared<QLabel>();
  label->setPixmap(QPixmap::fromImage(rep::renderPage(d.pages.front())));
  struct Razem {
    std::shared_ptr<FirmaKart> f;
    std::shared_ptr<Dane> d;
    std::shared_ptr<QLabel> l;
    // The order matters: the label goes first, then Dane closes its tables, and f, released after
    // this body, frees the modules last.
    ~Razem() {
      l.reset();
      d.reset();
    }
  };
  auto r = std::make_shared<Razem>(Razem{firma, dane, label});
  return std::shared_ptr<QWidget>(r, label.get());
}

const ui::ScreenshotRegistrar r1({"TCzasPracy_WydrukRok", stronaRoku, {1123, 794}});

}  // namespace
}  // namespace karty_test::karta_roczna_test

namespace karty_test::karta_roczna_test {
namespace {

// The menu commands with the printouts recorded instead of previewed.
class Polecenia : public Karty {
 protected:
  std::vector<rep::Document> wydruki;
  rep::PrintDevices poprzednie = urzadzeniaWydruku();
  // With podgladWydruku on, the printouts go to preview, which here prepares the report and keeps
  // its pages instead of showing them.
  void SetUp() override {
    MKsiega().podgladWydruku = true;
    urzadzeniaWydruku().preview = [this](rep::Report& r, int&, QWidget*) {
      wydruki.push_back(r.prepare());
    };
  }
  // The preview captures this fixture, so it must not outlive the test.
  void TearDown() override { urzadzeniaWydruku() = poprzednie; }
};

// Person 3 has "_" in WidocznyLP and so gets no card, which leaves KOWALSKI and NOWAK.
TEST_F(Polecenia, RocznaDlaWszystkichTylkoZListPlac) {
  Dane dane;
  TBazyLista& b = *BazyLista;
  Osoba zleceniobiorca;
  zleceniobiorca.numer = 3;
  zleceniobiorca.nazwisko = "WIŚNIEWSKI";
  zleceniobiorca.lp = "_";
  FirmaKart::dodajOsobe(b.bBiorca, zleceniobiorca);
  for (db::Table* t : {&b.bBiorca, &b.bUrlopy, &b.bZasilki, &b.bCzasPracy, &b.bRobocze}) t->close();
  // The date dialog is answered with OK and no change, so its proposed period is used; it ends on
  // 29 February, which is why March is blank below.
  driver.onForm<TSzukaj_ZakresDaty>(ui::mrOk);
  mCzasPracyClick(true);
  ASSERT_EQ(wydruki.size(), 2u);
  EXPECT_EQ(wydruki[0].pages[0].itemNamed("Nazwisko")->text, "KOWALSKI");
  EXPECT_EQ(wydruki[1].pages[0].itemNamed("Nazwisko")->text, "NOWAK");
  // The period proposed: 1 January to the end of the working month (February).
  EXPECT_EQ(MKsiega().parametrOkna, "01-01-201229-02-2012");
  EXPECT_EQ(wydruki[0].pages[0].itemNamed("Plan_3_1")->text, "");
  EXPECT_FALSE(b.bBiorca.active());
  EXPECT_FALSE(b.bBiorca.filtered());
}

TEST_F(Polecenia, KartyMiesiacaZMenuIWydruk) {
  TBazyLista& b = *BazyLista;
  b.bBiorca.open();
  FirmaKart::dodajOsobe(b.bBiorca, Osoba{});
  b.bBiorca.close();
  b.bCzasPracy.open();
  dodajKarte(1, "02", {{6, "8", "0", "0", "Utr", "8"}});
  dodajKarte(1, "03", {{1, "8", "8", "0", "", "0"}});
  b.bCzasPracy.close();
  int widoczne = -1;
  // Registered before the command, since the grid is modal and closes when the handler sets the
  // result. The printout is made while the grid is still open.
  driver.onForm<TCzasPracy_Tabela>([&](TCzasPracy_Tabela& t) {
    widoczne = t.dataSet().recordCount();
    t.drukuj(1);
    t.setModalResult(ui::mrCancel);
  });
  mEdycjaCzasuPracyClick();
  EXPECT_EQ(widoczne, 1);  // only the working month's card
  ASSERT_EQ(wydruki.size(), 1u);
  const rep::PageItem* symbol = wydruki[0].pages[0].itemNamed("NieSb_06");
  ASSERT_NE(symbol, nullptr);
  EXPECT_EQ(symbol->text, "Utr");
  // The month filter must be gone from the shared table, text included, or the next user of
  // bCzasPracy would see one month.
  EXPECT_FALSE(b.bCzasPracy.active());
  EXPECT_FALSE(b.bCzasPracy.filtered());
  EXPECT_EQ(b.bCzasPracy.filter(), "");
}

}  // namespace
}  // namespace karty_test::karta_roczna_test
