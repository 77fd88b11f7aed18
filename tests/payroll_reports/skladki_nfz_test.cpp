// The reduced health contributions: which payroll rows are listed, the .sko file byte for
// byte, its name and refusals, the overwrite question and the printout.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/tworzenie_place.h"
#include "kits/urzadzenia_wydruku.h"
#include "payroll/firma_plac.h"
#include "payroll_reports/lSqlMenu.h"
#include "payroll_reports/plik_nfz.h"
#include "platform/core/codepage.h"
#include "platform/core/files.h"
#include "platform/forms/gtest_driver.h"
#include "platform/reports/printout.h"
#include "platform/reports/report.h"
#include "tabele_plac.h"

namespace {

using Pola = std::vector<std::pair<const char*, std::string>>;

// Sets up one company for March 2012 with a payer and one person, Nowak, so a test only adds
// payroll rows through lista and runs a command by its code. The driver answers the message boxes,
// command 72 leaves its result at plik(), and command 71 hands its report to podglady. The payer
// fields and the text built by plik() must agree, because the tests look for the file under that
// exact name.
struct FirmaNfz {
  place_test::FirmaPlac firma{"2012", "03"};
  ui::GTestDriver driver;
  std::string katalogNfz;
  // Copies the global print devices before the constructor body replaces the preview, so the
  // destructor can put them back.
  rep::PrintDevices urzadzenia = urzadzeniaWydruku();
  std::vector<rep::Document> podglady;

  FirmaNfz() {
    // The payer line of the expected file carries this same date, as 2012-04-02.
    MKsiega().dataPodpowiadana = core::Date::fromYmd(2012, 4, 2);
    MKsiega().podgladWydruku = true;
    // Prepares the report and keeps the pages instead of showing a window. The lambda holds this,
    // so it must not outlive the fixture.
    urzadzeniaWydruku().preview = [this](rep::Report& r, int&, QWidget*) {
      podglady.push_back(r.prepare());
    };
    katalogNfz = firma.program + "nfz";
    std::filesystem::create_directories(katalogNfz);
    dawca({{"KodKasyNfz", "07R"},
           {"NazKasyNfz", "Opolski OW NFZ"},
           {"CzyPlikNFZ", "P"},
           {"SciezkaNFZ", katalogNfz},
           {"NazwaPelna", "Jantar s.c."},
           {"DawcaNIP", "123-456-78-90"},
           {"DawcaREGON", "123456785"},
           {"DawcaKodPo", "45-001"},
           {"DawcMiejsc", "Opole"},
           {"KodGminy", "1661011"},
           {"DawcaUlica", "Ozimska"},
           {"DawcNrDomu", "19"},
           {"DawcaLokal", ""}});
    // No birth date is set, which is why the expected lines hold only blanks and dashes there. The
    // document type and number are filled in, yet they stay out of the lines because a PESEL is
    // present.
    firma.dodaj("LPBIORCA.dBF", [](db::Table& t) {
      for (const auto& [p, v] : Pola{{"NrPracowni", "1"},
                                     {"Nazwisko", "Nowak"},
                                     {"PierwszeIm", "Anna"},
                                     {"BiorcPESEL", "80010112345"},
                                     {"RodzajDoku", "1"},
                                     {"SeriaNumer", "ABC123456"},
                                     {"BiorcaPlec", "K"},
                                     {"BiorKodPoc", "45-100"},
                                     {"BiorMiejsc", "Opole"},
                                     {"KodGminy", "1661011"},
                                     {"BiorcGmina", "Opole"},
                                     {"BiorcUlica", "Długa"},
                                     {"BiorNrDomu", "5"},
                                     {"BiorcLokal", "2"}})
        t.fieldByName(p).setAsString(v);
    });
  }
  // Without this, later tests would call a preview that writes into a destroyed fixture.
  ~FirmaNfz() { urzadzeniaWydruku() = urzadzenia; }

  // Overwrites only the named payer fields, so a test can change one setting after the
  // constructor; an empty list leaves the payer as it was.
  void dawca(const Pola& pola) const {
    firma.zmien("LPDAWCA.dBF", [&](db::Table& t) {
      for (const auto& [p, v] : pola) t.fieldByName(p).setAsString(v);
    });
  }
  void lista(const std::string& plik, const std::vector<Pola>& wiersze) const {
    raporty_plac::utworzTabelePlac(firma.program, plik, wiersze);
  }
  // The list month is fixed at 02 while the payout year and month are arguments, because rows are
  // picked by payout. The order of the pairs matters: another test replaces the person's number
  // and surname by position.
  static Pola wiersz(const char* rok, const char* rkWyp, const char* mcWyp, const char* obliczona,
                     const char* pobrana) {
    return {{"LpTypListy", "LP"},   {"LpRok", rok},
            {"LpMiesiac", "02"},    {"NrPracowni", "1"},
            {"Nazwisko", "Nowak"},  {"LpRkWypla", rkWyp},
            {"LpMcWypla", mcWyp},   {"PracZdrZus", obliczona},
            {"Rozne007M4", pobrana}};
  }
  std::string plik() const { return katalogNfz + "/1_123-456-78-90_2012_03_1.sko"; }
};

TEST(SkladkiNfz, PlikBajtPoBajcie) {
  FirmaNfz f;
  // Listed: the previous year's list paid in March, a difference of one grosz; not listed: equal
  // amounts, another payout month.
  f.lista("LpMc2011.dbf", {FirmaNfz::wiersz("2011", "2012", "03", "300", "250")});
  // The middle row has more withheld than computed, 100,01 against 100, and is still listed with
  // -0,01: any difference counts, not just a reduction.
  f.lista("LpMc2012.dbf", {FirmaNfz::wiersz("2012", "2012", "03", "100", "100"),
                           FirmaNfz::wiersz("2012", "2012", "03", "100", "100,01"),
                           FirmaNfz::wiersz("2012", "2012", "04", "300", "250")});
  f.driver.onMessage("Czy ", ui::mrYes);
  f.driver.onMessage("", ui::mrOk);
  wykonajPolecenieSqlMenu(72);
  ASSERT_TRUE(core::fileExists(f.plik())) << testing::PrintToString(f.driver.messageTexts());
  // The payer line totals the two persons: 250,00 + 100,01 = 350,01 and 50,00 - 0,01 = 49,99.
  // Postal codes lose their dash, so 45-001 becomes 45001, while the NIP keeps its dashes.
  const std::string oczekiwany =
      "#1;1\r\n"
      "#2;7;123-456-78-90;123456785;Jantar s.c.;Ozimska;19;;45001;Opole;1661011;2012;3;1;"
      "2012-04-02;2;350,01;49,99\r\n"
      "#3;80010112345;;0;;Nowak;Anna;    -  -  ;K;Długa;5;2;45100;Opole;1661011;250,00;50,00\r\n"
      "#3;80010112345;;0;;Nowak;Anna;    -  -  ;K;Długa;5;2;45100;Opole;1661011;100,01;-0,01\r\n";
  // The literal is UTF-8 and the file is Windows-1250, so the expected text is converted before
  // the bytes are compared.
  EXPECT_EQ(core::readFile(f.plik()), core::fromUtf8(oczekiwany, core::CodePage::Windows1250));
  EXPECT_EQ(f.driver.messageTexts().back(),
            "Przygotowanie pliku elektronicznego z \"Zestawieniem obniżonych składek "
            "zdrowotnych\" zostało zakończone !");

  // An existing file: No leaves it untouched and closes nothing with the closing message.
  { std::ofstream(f.plik(), std::ios::binary) << "stary"; }
  f.driver.clearRecords();
  ui::GTestDriver drugi;
  drugi.onMessage("Czy wydrukować", ui::mrYes);
  drugi.onMessage("Czy przygotować", ui::mrYes);
  drugi.onMessage("Na dysku istnieje plik", ui::mrNo);
  wykonajPolecenieSqlMenu(72);
  EXPECT_EQ(core::readFile(f.plik()), "stary");
  // One opening question and the overwrite question; a third text would mean the closing message
  // appeared despite the No.
  EXPECT_EQ(drugi.messageTexts().size(), 2u);

  // The printout lists the same two rows.
  ui::GTestDriver trzeci;
  trzeci.onMessage("Czy ", ui::mrYes);
  wykonajPolecenieSqlMenu(71);
  // Only command 71 previews; the two runs of command 72 added nothing here.
  ASSERT_EQ(f.podglady.size(), 1u);
  std::vector<std::string> obliczone, stopka;
  for (const rep::Page& p : f.podglady[0].pages) {
    for (const rep::PageItem* i : p.itemsNamed("QRLabel31")) obliczone.push_back(i->text);
    for (const rep::PageItem* i : p.itemsNamed("QRLabel6")) stopka.push_back(i->text);
  }
  // The footer is the sum of the computed column, 300,00 + 100,00 = 400,00.
  EXPECT_EQ(obliczone, (std::vector<std::string>{"300,00", "100,00"}));
  EXPECT_EQ(stopka, (std::vector<std::string>{"400,00"}));
}

// A long municipality name prints whole in its cell, in a smaller type; a short one keeps
// the type of the row.
TEST(SkladkiNfz, DlugaNazwaGminyCala) {
  FirmaNfz f;
  // Nowak is still the only person at this point, so the change can reach no other row; Lis is
  // added afterwards.
  f.firma.zmien("LPBIORCA.dBF",
                [](db::Table& t) { t.fieldByName("BiorcGmina").setAsString("Łódź-Śródmieście"); });
  f.firma.dodaj("LPBIORCA.dBF", [](db::Table& t) {
    t.fieldByName("NrPracowni").setAsInteger(2);
    t.fieldByName("Nazwisko").setAsString("Lis");
    t.fieldByName("BiorcGmina").setAsString("Opole");
  });
  Pola drugi = FirmaNfz::wiersz("2012", "2012", "03", "90", "80");
  // Positions 3 and 4 of wiersz are NrPracowni and Nazwisko; they must match the person added
  // above.
  drugi[3].second = "2";
  drugi[4].second = "Lis";
  f.lista("LpMc2012.dbf", {FirmaNfz::wiersz("2012", "2012", "03", "100", "90"), drugi});
  f.driver.onMessage("Czy ", ui::mrYes);
  wykonajPolecenieSqlMenu(71);
  ASSERT_EQ(f.podglady.size(), 1u);
  std::vector<const rep::PageItem*> gminy = f.podglady[0].pages.at(0).itemsNamed("BiorcGmina");
  ASSERT_EQ(gminy.size(), 2u);
  // Sorting by text makes the checks independent of the printed order. "Opole" comes first because
  // the UTF-8 bytes of "Ł" sort after ASCII letters.
  std::sort(gminy.begin(), gminy.end(),
            [](const rep::PageItem* a, const rep::PageItem* b) { return a->text < b->text; });
  EXPECT_EQ(gminy[0]->text, "Opole");
  EXPECT_EQ(gminy[0]->font.size, 8);
  EXPECT_EQ(gminy[1]->text, "Łódź-Śródmieście");
  EXPECT_LT(gminy[1]->font.size, 8);
  EXPECT_LE(rep::textWidth(gminy[1]->font, gminy[1]->text), gminy[1]->box.width);
}

TEST(SkladkiNfz, OdmowyIBrakDanych) {
  struct Przypadek {
    const char* opis;
    Pola dawca;
    std::vector<Pola> wiersze;
    std::string komunikat;
  };
  const std::string nip =
      "Sprawdź numer NIP lub ustawienia pliku elektronicznego w funkcji \"Informacja o firmie, "
      "Konfiguracja NFZ\" !";
  // The first four cases use unequal amounts, 3 and 2, so there is a row to list and the refusal
  // comes from the payer data. The last keeps the payer intact and uses 3 and 3, which leaves
  // nothing to list.
  const std::vector<Przypadek> przypadki = {
      {"NIP bez kresek",
       {{"DawcaNIP", "1234567890"}},
       {FirmaNfz::wiersz("2012", "2012", "03", "3", "2")},
       nip},
      {"inne ustawienie pliku",
       {{"CzyPlikNFZ", "N"}},
       {FirmaNfz::wiersz("2012", "2012", "03", "3", "2")},
       nip},
      {"pusty katalog",
       {{"SciezkaNFZ", ""}},
       {FirmaNfz::wiersz("2012", "2012", "03", "3", "2")},
       "Nie podano katalogu pliku elektronicznego!  Wpisz go w funkcji \"Informacja o firmie, "
       "Konfiguracja NFZ\" ..."},
      {"średnik w nazwie płatnika",
       {{"NazwaPelna", "Jantar; s.c."}},
       {FirmaNfz::wiersz("2012", "2012", "03", "3", "2")},
       "Pole \"NazwaPelna\" płatnika zawiera znak \";\" lub koniec wiersza!  Popraw je, plik "
       "elektroniczny nie został zapisany."},
      {"brak wierszy",
       {},
       {FirmaNfz::wiersz("2012", "2012", "03", "3", "3")},
       "Brak  danych  do  \"Zestawienia obniżonych składek na ubezpieczenie zdrowotne\"  za "
       "MARZEC 2012."},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // A new company per case keeps one case's payer change from reaching the next.
    FirmaNfz f;
    f.dawca(p.dawca);
    f.lista("LpMc2012.dbf", p.wiersze);
    f.driver.onMessage("Czy ", ui::mrYes);
    f.driver.onMessage("", ui::mrOk);
    wykonajPolecenieSqlMenu(72);
    EXPECT_FALSE(core::fileExists(f.plik()));
    // The refusal has to be the last message, and the loop below checks that no message reports
    // completion.
    EXPECT_EQ(f.driver.messageTexts().back(), p.komunikat);
    for (const std::string& t : f.driver.messageTexts())
      EXPECT_EQ(t.find("zostało zakończone"), std::string::npos);
  }
}

TEST(SkladkiNfz, TekstyPolaOsobyISciezka) {
  FirmaNfz f;
  db::Table w;
  w.setFolder(f.firma.program);
  w.setTableName("LP_NFZ.DBF");
  utworzListePlac(w, "LP_NFZ.DBF");
  w.open();
  w.append();
  // The line break sits inside the street, so the error must name that field and this person.
  for (const auto& [p, v] : Pola{{"Nazwisko", "Nowak"},
                                 {"PierwszeIm", "Anna"},
                                 {"BiorcUlica", "Długa\r\n5"},
                                 {"DataUrodze", "05-01-1980"}})
    w.fieldByName(p).setAsString(v);
  w.post();
  db::Table& d = BazyLista->bDawca;
  d.open();
  d.first();
  // Caught by hand rather than with a throw macro so that the message text can be compared too.
  try {
    trescPlikuNfz(w, d, core::Period::month(2012, 3), core::Date::fromYmd(2012, 4, 2));
    ADD_FAILURE() << "a line break inside a field was written";
  } catch (const NiedozwolonyZnakNfz& e) {
    EXPECT_EQ(std::string(e.what()),
              "Pole \"BiorcUlica\" osoby Nowak Anna zawiera znak \";\" lub koniec wiersza!  Popraw "
              "je, plik elektroniczny nie został zapisany.");
  }
  EXPECT_EQ(dataPlikuNfz(core::Date::fromYmd(1980, 1, 5)), "1980-01-05");
  // Amounts use a decimal comma, two places and no thousands separator.
  EXPECT_EQ(kwotaPlikuNfz(core::Currency::parse("-1234567.5")), "-1234567,50");
  EXPECT_EQ(kwotaPlikuNfz(core::Currency::parse("0.004")), "0,00");
  // A NIP with anything but digits and dashes cannot reach the folder tree through the name.
  d.edit();
  // Dots and slashes are dropped and digits and dashes stay, so "../../1-2" gives "1-2" in the
  // name.
  d.fieldByName("DawcaNIP").setAsString("../../1-2");
  d.post();
  EXPECT_EQ(sciezkaPlikuNfz(d, core::Period::month(2012, 3)),
            f.katalogNfz + "/1_1-2_2012_03_1.sko");
  d.close();
  w.close();
}

}  // namespace
