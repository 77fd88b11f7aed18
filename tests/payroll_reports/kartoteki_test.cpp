// The pay information by year (31, 32, 36), the yearly pay cards (33 to 39) and the pay
// analyses (61 to 68) of the payroll dispatcher, over two years of lists and bills of one
// person with a list of December paid in January, a lump-sum list, a list paid in the next
// year and bills of every block.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/xD_sData.h"
#include "firma_raportow_plac.h"
#include "payroll_reports/lL_dKaLp.h"
#include "payroll_reports/lSqlMenu.h"
#include "personnel/lP_sPrac.h"
#include "platform/core/text.h"

namespace kartoteki_test {

using namespace raporty_plac;
using T = std::vector<std::string>;

namespace {

Pola wiersz(const char* typ, const char* rok, const char* mc, int nr, const char* rokWyplaty,
            const char* mcWyplaty, const char* wyplata, Pola dalej) {
  Pola p = {{"LpTypListy", typ},
            {"LpRok", rok},
            {"LpMiesiac", mc},
            {"LpNrIndeks", std::string(rok) + mc + "000"},
            {"NrPracowni", std::to_string(nr)},
            {"Nazwisko", nr == 1   ? "Kowalski"
                         : nr == 2 ? "Nowak"
                         : nr == 3 ? "Zieliński"
                                   : "Wiśniewski"},
            {"LpRkWypla", rokWyplaty},
            {"LpMcWypla", mcWyplaty},
            {"DataWypla", wyplata}};
  p.insert(p.end(), dalej.begin(), dalej.end());
  return p;
}

struct FirmaKartotek : FirmaRaportow {
  std::vector<rep::Document> wydruki;

  FirmaKartotek() {
    lista("LPMC2023.dBF",
          {
              wiersz("LP", "2023", "12", 1, "2024", "01", "10-01-2024",
                     {{"Lista001M4", "1000"},
                      {"Lista012M4", "1000"},
                      {"LpPodstawa", "1000"},
                      {"KomorkaOrg", "A1"}}),
              wiersz("LR", "2023", "12", 1, "2024", "01", "10-01-2024",
                     {{"Lista001M4", "70"}, {"Lista012M4", "70"}, {"LpPodstawa", "70"}}),
              wiersz("LP", "2023", "11", 1, "2023", "11", "10-11-2023", {{"Lista001M4", "5"}}),
          });
    lista("LPMC2024.dBF",
          {
              wiersz("LP", "2024", "01", 1, "2024", "01", "10-01-2024",
                     {{"Lista001M4", "200"},
                      {"Lista012M4", "200"},
                      {"LpPodstawa", "200"},
                      {"DatPodatek", "20-02-2024"},
                      {"KomorkaOrg", "A1"}}),
              wiersz("LP", "2024", "03", 1, "2024", "03", "10-03-2024",
                     {{"Lista001M4", "3000"},
                      {"Lista012M4", "3000"},
                      {"LpPodstawa", "2000"},
                      {"LpKoszty", "250"},
                      {"DatPodatek", "20-04-2024"},
                      {"KomorkaOrg", "a1"}}),
              wiersz("LP", "2024", "12", 1, "2025", "01", "10-01-2025", {{"Lista001M4", "9"}}),
              wiersz("LD", "2024", "03", 2, "2024", "03", "15-03-2024",
                     {{"Lista001M4", "400"}, {"Lista012M4", "400"}, {"KomorkaOrg", "A1"}}),
              wiersz("LP", "2024", "03", 3, "2024", "04", "05-04-2024", {{"Lista012M4", "100"}}),
          });
    umowy("UMMC2023.dBF",
          {
              wiersz("UZ", "2023", "12", 1, "2024", "01", "12-01-2024",
                     {{"Lista007M4", "500"},
                      {"LpPodstawa", "400"},
                      {"DatPodatek", "20-02-2024"},
                      {"Potro001M4", "50"}}),
              wiersz("R1", "2023", "12", 1, "2023", "12", "28-12-2023", {{"Lista007M4", "11"}}),
          });
    umowy("UMMC2024.dBF",
          {
              wiersz("R1", "2024", "03", 1, "2024", "03", "10-03-2024",
                     {{"Lista007M4", "300"},
                      {"LpPodstawa", "240"},
                      {"Potro001M4", "-50"},
                      {"Potro002M4", "10"}}),
              wiersz("UZ", "2024", "03", 1, "2024", "03", "11-03-2024", {{"Rozne005M4", "200"}}),
              wiersz("UA", "2024", "03", 1, "2024", "03", "12-03-2024",
                     {{"Rozne005M4", "1000"}, {"DatPodatek", "20-04-2024"}}),
              wiersz("UB", "2024", "03", 1, "2024", "03", "13-03-2024",
                     {{"Lista007M4", "777"}, {"DatPodatek", "01-04-2024"}}),
              wiersz("R5", "2024", "05", 1, "2024", "05", "10-05-2024", {{"Lista007M4", "60"}}),
              wiersz("UZ", "2024", "02", 4, "2024", "02", "10-02-2024", {{"Lista007M4", "100"}}),
              wiersz("UZ", "2024", "12", 1, "2025", "01", "10-01-2025", {{"Lista007M4", "13"}}),
          });
    firma.dodaj("LPBIORCA.dBF", [](db::Table& t) {
      t.fieldByName("NrPracowni").setAsInteger(4);
      t.fieldByName("Nazwisko").setAsString("Wiśniewski");
      t.fieldByName("PierwszeIm").setAsString("Adam");
      t.fieldByName("WidocznyUZ").setAsString("X");
      t.fieldByName("BiorcLokal").setAsString("7");
    });
    firma.zmien("LPBIORCA.dBF", [](db::Table& t) { t.fieldByName("WidocznyUZ").setAsString("X"); });
    firma.zmien("LPDAWCA.dBF", [](db::Table& t) {
      t.fieldByName("Potro002M1").setAsString("Zaliczka");
      t.fieldByName("Potro002M2").setAsString("");
    });
    urzadzeniaWydruku().print = [this](const rep::Document& d, const rep::PrintSettings&) {
      wydruki.push_back(d);
    };
  }

  // The person the picker stands on when OK is pressed.
  void osoba(long long nr, int grupa) {
    driver.onForm<TSzukaj_Pracownikow>([nr, grupa](TSzukaj_Pracownikow& p) {
      EXPECT_EQ(p.RadioGroup1Tag, grupa);
      BazyLista->bBiorca.locate("NrPracowni", {db::Value(nr)});
      p.setModalResult(ui::mrOk);
    });
  }

  void zakres(core::Date od, core::Date do_) {
    driver.onForm<TSzukaj_ZakresDaty>([od, do_](TSzukaj_ZakresDaty& p) {
      EXPECT_EQ(p.podajDateOd(), core::Date::fromYmd(2024, 1, 1));
      EXPECT_EQ(p.podajDateDo(), core::Date::fromYmd(2024, 12, 31));
      p.ustawDateOd(od);
      p.ustawDateDo(do_);
      p.setModalResult(ui::mrOk);
    });
  }

  void tabeleZamkniete() const {
    EXPECT_FALSE(BazyLista->bQueryPomoc.active());
    EXPECT_FALSE(BazyLista->bDawca.active());
    EXPECT_FALSE(BazyKsiega->bKonfig.active());
    EXPECT_FALSE(BazyLista->bBiorca.active());
    EXPECT_FALSE(BazyLista->bBazaPomoc.active());
    EXPECT_EQ(BazyLista->bBiorca.filter(), "");
  }
};

// The texts of a printable, without the blanks the amount mask leaves before small numbers.
T przyciete(const rep::Document& d, const std::string& nazwa) {
  T t = teksty(d, nazwa);
  for (std::string& s : t) s = core::trim(s);
  return t;
}

// One printable's text; captions ("_OPIS") as they are, with their blanks.
std::string tekst(const rep::Document& d, const std::string& nazwa) {
  const bool opis = nazwa.size() > 5 && nazwa.substr(nazwa.size() - 5) == "_OPIS";
  const T t = opis ? teksty(d, nazwa) : przyciete(d, nazwa);
  return t.size() == 1 ? t[0] : "(" + std::to_string(t.size()) + " razy)";
}

core::Date dzien(int r, int m, int d) {
  return core::Date::fromYmd(r, m, d);
}

}  // namespace

// The person's lists created in the year, lists paid in the year and bills paid in the year,
// across the year boundary; lump-sum lists never.
TEST(InformacjaRoczna, ListyIRachunkiOsobyWRokuUtworzeniaIWyplaty) {
  struct Przypadek {
    int kod;
    int grupa;
    const char* pytanie;
    const char* tytul;
    const char* zadanie;
    T rokIMiesiac;  // LpRok + LpMiesiac of the rows printed, in order
  } przypadki[] = {
      {31,
       0,
       "Czy wydrukować wszystkie \"Listy płac (podstawowe, dodatkowe)\" dla wybranego pracownika "
       "utworzone w  2024 roku ?",
       "Zestawienie wszystkich utworzonych List Płac (podstawowe, dodatkowe) w  2024 roku dla "
       "Kowalski .",
       "Lista płac",
       {"202401", "202403", "202412"}},
      {32,
       0,
       "Czy wydrukować wszystkie \"Listy płac (podstawowe, dodatkowe)\" dla wybranego pracownika "
       "wypłacone w  2024 roku ?",
       "Zestawienie wszystkich wypłaconych List Płac (podstawowe, dodatkowe) w  2024 roku dla "
       "Kowalski .",
       "Lista płac",
       {"202312", "202401", "202403"}},
      {36,
       4,
       "Czy wydrukować wszystkie umowy zlecenia, o dzieło, ... dla wybranego pracownika wypłacone "
       "w  2024 roku ?",
       "Zestawienie wszystkich wypłaconych Umów Zlecenia, o Dzieło, ... w  2024 roku dla "
       "Kowalski .",
       "Zestawienie umów",
       {"202312", "202403", "202403", "202403", "202403", "202405"}},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.kod);
    FirmaKartotek f;
    f.konfig("Wydruk_A4L", "L");
    f.osoba(1, c.grupa);
    f.driver.onMessage("Czy ", ui::mrYes, 1);
    T wiersze;
    f.wPodgladzie = [&] {
      db::DataSet& q = BazyLista->bQueryPomoc;
      for (q.first(); !q.eof(); q.next())
        wiersze.push_back(q.fieldByName("LpRok").asString() +
                          q.fieldByName("LpMiesiac").asString());
    };
    wykonajPolecenieSqlMenu(c.kod);
    ASSERT_EQ(f.podglady.size(), 1u);
    EXPECT_EQ(f.driver.messageTexts().at(0), c.pytanie);
    EXPECT_EQ(f.podglady[0].tytul, c.tytul);
    EXPECT_EQ(f.podglady[0].wariant, 1);
    EXPECT_EQ(f.podglady[0].zadanie, c.zadanie);
    EXPECT_EQ(f.podglady[0].orientacja, rep::Orientation::Portrait);
    EXPECT_EQ(wiersze, c.rokIMiesiac);
    f.tabeleZamkniete();
    EXPECT_TRUE(f.driver.failures().empty());
  }
}

// The card from lists of code 34: January holds the December list paid in January and the
// January list (the lump-sum list never), the list paid in the next year is missing; the
// cumulative income skips February; the contributions total is "0,00".
TEST(KartotekaListy, PolecenieZbieraRokWyplatyIDrukujeKarte) {
  FirmaKartotek f;
  f.osoba(1, 0);
  f.driver.onMessage("Czy ", ui::mrYes, 1);
  wykonajPolecenieSqlMenu(34);
  ASSERT_EQ(f.podglady.size(), 1u);
  const Podglad& p = f.podglady[0];
  EXPECT_EQ(p.tytul,
            "KARTOTEKA PRACOWNIKA ( wynagrodzenia z list płac )   Kowalski    z wypłat w  2024 "
            "roku.");
  EXPECT_EQ(p.zadanie, "Kartoteka LP");
  EXPECT_EQ(p.wariant, 1);
  EXPECT_EQ(p.orientacja, rep::Orientation::Landscape);
  ASSERT_EQ(p.strony.pages.size(), 1u);
  const rep::Document& d = p.strony;
  const std::pair<const char*, const char*> komorki[] = {
      {"POZ01_01", "1 200,00"},
      {"POZ01_02", "."},
      {"POZ01_03", "3 000,00"},
      {"POZ01_12", "."},
      {"POZ01_13", "4 200,00"},
      {"POZ27_01", "1 200,00"},
      {"POZ27_02", "."},
      {"POZ27_03", "2 000,00"},
      {"NARASTAJACO_01", "1 200,00"},
      {"NARASTAJACO_02", "."},
      {"NARASTAJACO_03", "3 200,00"},
      {"NARASTAJACO_04", "."},
      {"POZ13_13", "."},
      {"SKLADKI_RAZEM", "0,00"},
      {"POZ26_03", "250,00"},
      {"DATA_03", "20-04-2024"},
      {"DATA_02", ""},
      {"POZ13_OPIS", "Ubezpieczenie emerytalne "},
  };
  for (const auto& [nazwa, oczekiwany] : komorki) EXPECT_EQ(tekst(d, nazwa), oczekiwany) << nazwa;
  EXPECT_TRUE(teksty(d, "NARASTAJACO_13").empty());
  f.tabeleZamkniete();
  EXPECT_TRUE(f.driver.failures().empty());
}

// January's first row is December's list paid in January, without a tax payment date; the
// January list's date, met later, stands in for it. A month whose first row has a date keeps
// it against a later row without one.
TEST(KartotekaListy, DataPodatkuZPozniejszegoWierszaMiesiaca) {
  FirmaKartotek f;
  f.osoba(1, 0);
  f.driver.onMessage("Czy ", ui::mrYes, 1);
  wykonajPolecenieSqlMenu(34);
  ASSERT_EQ(f.podglady.size(), 1u);
  const rep::Document& d = f.podglady[0].strony;
  EXPECT_EQ(tekst(d, "POZ01_01"), "1 200,00");
  EXPECT_EQ(tekst(d, "DATA_01"), "20-02-2024");
  EXPECT_EQ(tekst(d, "DATA_03"), "20-04-2024");
  EXPECT_EQ(tekst(d, "DATA_04"), "");
  f.tabeleZamkniete();
}

// The card itself over a work table made by hand: rows of one month add up, the first
// non-empty tax date of the month is shown, the payer's switch chooses the caption.
TEST(KartotekaListy, DataPodatkuIPodpisyUstawien) {
  FirmaKartotek f;
  f.firma.zmien("LPDAWCA.dBF", [](db::Table& t) {
    t.fieldByName("Lista002M1").setAsString("Nadgodziny");
    t.fieldByName("Lista002M2").setAsString("50%");
    t.fieldByName("Lista002M3").setAsString("T");
    t.fieldByName("Lista003M1").setAsString("Nadgodziny");
    t.fieldByName("Lista003M3").setAsString("t");
    t.fieldByName("Lista004M1").setAsString("Premia");
    t.fieldByName("Lista004M2").setAsString("");
    t.fieldByName("Lista004M3").setAsString("T");
  });
  db::Table pomoc;
  pomoc.setFolder(f.firma.program);
  utworzListePlac(pomoc, "LP_POMOC.DBF");
  pomoc.open();
  const std::vector<Pola> wiersze = {
      {{"LpMcWypla", "02"}, {"Lista003M4", "10"}},
      {{"LpMcWypla", "02"}, {"Lista003M4", "-2,5"}, {"DatPodatek", "20-03-2024"}},
      {{"LpMcWypla", "02"}, {"DatPodatek", "21-03-2024"}},
  };
  for (const Pola& w : wiersze) {
    pomoc.append();
    for (const auto& [k, v] : w) pomoc.fieldByName(k).setAsString(v);
    pomoc.post();
  }
  db::Table& dawca = BazyLista->bDawca;
  dawca.open();
  TWydrukKartotekiPracownikaListy karta(pomoc, BazyLista->bBiorca, BazyKsiega->bKonfig, dawca,
                                        "Tytuł", "-");
  for (int przebieg = 0; przebieg < 2; ++przebieg) {
    const rep::Document d = karta.QuickRep1.prepare();
    EXPECT_EQ(tekst(d, "POZ03_02"), "7,50");
    EXPECT_EQ(tekst(d, "POZ03_13"), "7,50");
    EXPECT_EQ(tekst(d, "POZ03_01"), "-");
    EXPECT_EQ(tekst(d, "DATA_02"), "20-03-2024");
    EXPECT_EQ(tekst(d, "POZ02_OPIS"), "Nadgodziny 50%");
    EXPECT_EQ(tekst(d, "POZ03_OPIS"), "");
    EXPECT_EQ(tekst(d, "POZ04_OPIS"), "Premia ");
    EXPECT_EQ(tekst(d, "SKLADKI_RAZEM"), "0,00");
    EXPECT_EQ(tekst(d, "QRLabel1"), "Tytuł");
  }
  dawca.close();
}

// The card from bills of code 35: blocks by kind, flat-rate bills left out, the previous
// year's bill paid in January counted, the gross of a tax-only bill outside the contribution
// base, the deduction with a zero year total without its caption.
TEST(KartotekaUmow, BlokiWgRodzajuIDatyPodatku) {
  FirmaKartotek f;
  f.osoba(1, 4);
  f.driver.onMessage("Czy ", ui::mrYes, 1);
  wykonajPolecenieSqlMenu(35);
  ASSERT_EQ(f.podglady.size(), 1u);
  const Podglad& p = f.podglady[0];
  EXPECT_EQ(p.zadanie, "Kartoteka UM");
  EXPECT_EQ(p.tytul,
            "KARTOTEKA PRACOWNIKA ( wynagrodzenia z tytułu umów )   Kowalski    z wypłat w  2024 "
            "roku.");
  const rep::Document& d = p.strony;
  ASSERT_EQ(d.pages.size(), 1u);
  const std::pair<const char*, const char*> komorki[] = {
      {"LIN01_01", "500,00"},
      {"LIN01_03", "500,00"},
      {"LIN02_03", "300,00"},
      {"LIN02_13", "800,00"},
      {"LIN01_13", "1 000,00"},
      {"LIN16_03", "1 000,00"},
      {"LIN26_05", "60,00"},
      {"LIN26_13", "60,00"},
      {"LIN01_12", "."},
      {"LIN12_01", "50,00"},
      {"LIN12_03", "-50,00"},
      {"LIN12_13", "."},
      {"LIN12_OPIS", ""},
      {"LIN13_OPIS", "Zaliczka "},
      {"LIN13_03", "10,00"},
      {"LIN08_01", "400,00"},
      {"DATA_01", "20-02-2024"},
      {"DATA_03", "20-04-2024"},
      {"DATA_05", ""},
      {"LIN25_OPIS", "Do wypłaty "},
      {"LIN11_OPIS", "Do wypłaty"},
      {"BLOK2", "Umowy autorskie"},
  };
  for (const auto& [nazwa, oczekiwany] : komorki) EXPECT_EQ(tekst(d, nazwa), oczekiwany) << nazwa;
  EXPECT_FALSE(BazyLista->bDawca.active());
  f.tabeleZamkniete();
  EXPECT_TRUE(f.driver.failures().empty());
}

// The short card of code 33: one line per payout month with the lists and bills of the month
// together, in the order the months first appeared; the running income under the last line
// equals the income total.
TEST(KartotekaSkrocona, MiesiaceListIRachunkowINarastajacyDochod) {
  FirmaKartotek f;
  f.osoba(1, 0);
  f.driver.onMessage("Czy ", ui::mrYes, 1);
  wykonajPolecenieSqlMenu(33);
  ASSERT_EQ(f.podglady.size(), 1u);
  const Podglad& p = f.podglady[0];
  EXPECT_EQ(p.zadanie, "Kartoteka");
  EXPECT_EQ(p.tytul, "KARTOTEKA PRACOWNIKA  z wypłat w  2024 roku.");
  const rep::Document& d = p.strony;
  EXPECT_EQ(przyciete(d, "QRLabel4"), T({"STYCZEŃ 2024", "MARZEC 2024", "MAJ 2024"}));
  EXPECT_EQ(przyciete(d, "QRLabel105"), T({"1 200,00", "4 200,00", "0,00"}));
  EXPECT_EQ(przyciete(d, "QRLabel108"), T({"1 200,00", "3 950,00", "0,00"}));
  EXPECT_EQ(przyciete(d, "QRLabel29_2"), T({"1 200,00", "5 150,00", "5 150,00"}));
  EXPECT_EQ(przyciete(d, "QRLabel29"), T({"5 150,00"}));
  EXPECT_EQ(przyciete(d, "QRLabel44"), T({"0,00", "0,00", "0,00"}));
  EXPECT_EQ(teksty(d, "Nazwisko"), T({"Kowalski"}));
  f.tabeleZamkniete();
  EXPECT_TRUE(f.driver.failures().empty());
}

// The short card's lines follow the order in which the months' first rows were gathered, not
// the order of the list numbers: a list of October paid in February, written after the list
// of December paid in January, comes after January.
TEST(KartotekaSkrocona, MiesiaceWKolejnosciZbierania) {
  FirmaKartotek f;
  f.firma.dodaj("LPMC2023.dBF", [](db::Table& t) {
    for (const auto& [p, v] : wiersz("LP", "2023", "10", 1, "2024", "02", "10-02-2024",
                                     {{"Lista001M4", "30"}, {"Lista012M4", "30"}}))
      t.fieldByName(p).setAsString(v);
  });
  f.osoba(1, 0);
  f.driver.onMessage("Czy ", ui::mrYes, 1);
  wykonajPolecenieSqlMenu(33);
  ASSERT_EQ(f.podglady.size(), 1u);
  const rep::Document& d = f.podglady[0].strony;
  EXPECT_EQ(przyciete(d, "QRLabel4"), T({"STYCZEŃ 2024", "LUTY 2024", "MARZEC 2024", "MAJ 2024"}));
  EXPECT_EQ(przyciete(d, "QRLabel105"), T({"1 200,00", "30,00", "4 200,00", "0,00"}));
  f.tabeleZamkniete();
  EXPECT_TRUE(f.driver.failures().empty());
}

// The cards of every person print without a preview, one per marked person with rows; a short
// card that fails to print is reported and the next person's card follows.
TEST(KartotekiWszystkich, OznaczeniPracownicyIBladJednejKarty) {
  struct Przypadek {
    int kod;
    T osoby;  // the title or the surname of each card printed
    const char* nazwa;
  } przypadki[] = {
      {38, {"Kowalski", "Nowak", "Zieliński"}, "Przyjecie_OPIS"},
      {39, {"Kowalski", "Wiśniewski"}, "Przyjecie_OPIS"},
      {37, {"Kowalski", "Nowak", "Zieliński", "Wiśniewski"}, "Nazwisko"},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.kod);
    FirmaKartotek f;
    f.driver.onMessage("Czy ", ui::mrYes, 1);
    f.driver.onMessage("U W A G A", ui::mrYes, 1);
    T osoby;
    urzadzeniaWydruku().print = [&](const rep::Document& d, const rep::PrintSettings&) {
      const std::string t = c.kod == 37 ? tekst(d, "Nazwisko") : tekst(d, "QRLabel1");
      for (const std::string& o : c.osoby)
        if (t.find(o) != std::string::npos) osoby.push_back(o);
    };
    wykonajPolecenieSqlMenu(c.kod);
    EXPECT_TRUE(f.podglady.empty());
    EXPECT_EQ(osoby, c.osoby);
    f.tabeleZamkniete();
    EXPECT_TRUE(f.driver.failures().empty());
  }
  FirmaKartotek f;
  f.driver.onMessage("Czy ", ui::mrYes, 1);
  f.driver.onMessage("U W A G A", ui::mrYes, 1);
  f.driver.onMessage("Błąd wydruku:  skrócona kartoteka pracownika Kowalski.", ui::mrOk, 1);
  int wydrukow = 0;
  urzadzeniaWydruku().print = [&](const rep::Document&, const rep::PrintSettings&) {
    if (++wydrukow == 1) throw std::runtime_error("drukarka");
  };
  wykonajPolecenieSqlMenu(37);
  EXPECT_EQ(wydrukow, 4);
  f.tabeleZamkniete();
  EXPECT_TRUE(f.driver.failures().empty());
}

// The cards of every person from the lists each show their own person: what the first card
// showed of its person is not left on the cards after it.
TEST(KartotekiWszystkich, KazdaKartaZDanymiSwojejOsoby) {
  FirmaKartotek f;
  f.firma.zmien("LPBIORCA.dBF", [](db::Table& t) {
    t.fieldByName("BiorcPESEL").setAsString("80010112345");
    t.fieldByName("ImieOjca").setAsString("Jan");
    t.fieldByName("BiorMiejsc").setAsString("Opole");
  });
  f.driver.onMessage("Czy ", ui::mrYes, 1);
  f.driver.onMessage("U W A G A", ui::mrYes, 1);
  wykonajPolecenieSqlMenu(38);
  ASSERT_EQ(f.wydruki.size(), 3u);
  const char* nazwiska[] = {"Kowalski", "Nowak", "Zieliński"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(nazwiska[i]);
    const rep::Document& d = f.wydruki[i];
    EXPECT_NE(tekst(d, "QRLabel1").find(nazwiska[i]), std::string::npos);
    EXPECT_EQ(tekst(d, "BiorcPESEL"), i == 0 ? "80010112345" : "");
    EXPECT_EQ(tekst(d, "ImieOjca"), i == 0 ? "Jan" : "");
    EXPECT_EQ(tekst(d, "QRLabel21").find("Opole") != std::string::npos, i == 0);
  }
  f.tabeleZamkniete();
  EXPECT_TRUE(f.driver.failures().empty());
}

// A cancelled picker or a No prints nothing and leaves every table closed.
TEST(KartotekiWszystkich, RezygnacjaNicNieDrukuje) {
  for (int kod : {31, 33, 34, 35, 36, 38}) {
    SCOPED_TRACE(kod);
    FirmaKartotek f;
    f.driver.onForm<TSzukaj_Pracownikow>(ui::mrCancel);
    f.driver.onMessage("Czy ", ui::mrYes, 1);
    f.driver.onMessage("U W A G A", ui::mrNo, 1);
    wykonajPolecenieSqlMenu(kod);
    EXPECT_TRUE(f.podglady.empty());
    EXPECT_TRUE(f.wydruki.empty());
    f.tabeleZamkniete();
    EXPECT_TRUE(f.driver.failures().empty());
  }
}

// The analyses group the payouts of the range by their key, without regard to letter case,
// the rows without a code in one row of their own, ordered by code.
TEST(AnalizyWynagrodzen, GrupowanieWgKlucza) {
  struct Przypadek {
    int kod;
    core::Date od, do_;
    const char* tytul;
    T pierwsza;  // first column
    T przychod;  // column 1
  } przypadki[] = {
      {65,
       dzien(2024, 1, 1),
       dzien(2024, 12, 31),
       "ZESTAWIENIE wypłat za okres od  01-01-2024  do  31-12-2024  z list płac ( wg komórek "
       "organizacyjnych ).",
       {"", "A1"},
       {"100,00", "4 600,00"}},
      {61,
       dzien(2024, 1, 1),
       dzien(2024, 3, 31),
       "ZESTAWIENIE wypłat za okres od  01-01-2024  do  31-03-2024  z list płac ( wg miesiąca "
       "wypłaty ).",
       {"STYCZEŃ 2024", "MARZEC 2024"},
       {"1 200,00", "3 400,00"}},
      {64,
       dzien(2024, 1, 1),
       dzien(2024, 12, 31),
       "ZESTAWIENIE wypłat za okres od  01-01-2024  do  31-12-2024  z umów zlecenia ( wg "
       "pracowników ).",
       {"Kowalski", "Wiśniewski"},
       {"1 200,00", "0,00"}},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.kod);
    FirmaKartotek f;
    f.zakres(c.od, c.do_);
    f.driver.onMessage("Czy ", ui::mrYes, 1);
    MKsiega().wartoscPrzekazana = core::Currency::fromUnits(5);
    wykonajPolecenieSqlMenu(c.kod);
    ASSERT_EQ(f.podglady.size(), 1u);
    const Podglad& p = f.podglady[0];
    EXPECT_EQ(f.driver.messageTexts().at(0),
              "Czy wydrukować zestawienie wszystkich wynagrodzeń wypłaconych  w okresie od  " +
                  c.od.toString() + "  do  " + c.do_.toString() + " ?");
    EXPECT_EQ(p.tytul, c.tytul);
    EXPECT_EQ(p.wariant, 5);
    EXPECT_EQ(przyciete(p.strony, "QRLabel4"), c.pierwsza);
    EXPECT_EQ(przyciete(p.strony, "QRLabel105"), c.przychod);
    EXPECT_TRUE(teksty(p.strony, "Nazwisko").empty());
    f.tabeleZamkniete();
    EXPECT_TRUE(f.driver.failures().empty());
  }
}

// A range over two years is refused; a source table that cannot be read stops the analysis
// after its message, so that no incomplete statement is printed.
TEST(AnalizyWynagrodzen, OdmowaDwochLatIBladTabeliZrodlowej) {
  {
    FirmaKartotek f;
    f.zakres(dzien(2023, 12, 15), dzien(2024, 1, 15));
    f.driver.onMessage("Uwaga!  Wprowdzone daty muszą należeć do jednego roku.", ui::mrOk, 1);
    wykonajPolecenieSqlMenu(63);
    EXPECT_TRUE(f.podglady.empty());
    EXPECT_EQ(f.driver.messageTexts().size(), 1u);
    EXPECT_TRUE(f.driver.failures().empty());
  }
  FirmaKartotek f;
  {
    std::ofstream zepsuty(f.firma.program + "LPMC2023.dBF", std::ios::binary | std::ios::trunc);
    zepsuty << "to nie jest tabela";
  }
  f.zakres(dzien(2024, 1, 1), dzien(2024, 12, 31));
  f.driver.onMessage("Czy ", ui::mrYes, 1);
  f.driver.onMessage(
      "Plik  LPMC2023.dBF  jest uszkodzony i nie może być odczytany.\nOdtwórz go z kopii "
      "bezpieczeństwa.",
      ui::mrOk, 1);
  wykonajPolecenieSqlMenu(61);
  EXPECT_TRUE(f.podglady.empty());
  f.tabeleZamkniete();
  EXPECT_TRUE(f.driver.failures().empty());
}

}  // namespace kartoteki_test
