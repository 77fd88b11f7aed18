// Documents of other vendors' systems imported into the working month: each importer over a
// small source, duplicates, day rows, counterparty cards, the year row, and refused sources
// that leave every table as it was.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <map>
#include <optional>

#include "data/GBazy.h"
#include "data/otwarcie.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/tworzenie_ksiegowosc.h"
#include "data/znaki.h"
#include "fixtures/model_zasilania.h"
#include "fixtures/uklad_kott.h"
#include "ledger/dokument_miesiaca.h"
#include "maintenance/import_dokumentow.h"
#include "maintenance/import_zrodla.h"
#include "maintenance/polecenia_konserwacji.h"
#include "maintenance/yT_kTran.h"
#include "platform/core/codepage.h"
#include "platform/core/currency.h"
#include "platform/core/text.h"
#include "platform/dbase/process_fixture.h"
#include "platform/dbase/recovery.h"
#include "platform/dbase/schema.h"
#include "platform/dbase/unit_of_work.h"
#include "platform/forms/gtest_driver.h"
#include "wspolne.h"

namespace {

using core::Currency;

Currency zl(const char* t) {
  return Currency::parse(t);
}

// "-12.30": the amount with two decimals, rounded away from zero as money is stored.
std::string kwotaTekstem(Currency c) {
  const long long grosze = (c.raw() + (c.raw() < 0 ? -50 : 50)) / 100;
  const long long a = grosze < 0 ? -grosze : grosze;
  const std::string g = std::to_string(a % 100);
  return (grosze < 0 ? "-" : "") + std::to_string(a / 100) + "." + (g.size() < 2 ? "0" : "") + g;
}

// A company in March 2024: KONFIG (next number 1), an empty month, the year table, no cards.
struct Firma : testy::Foldery {
  std::string plik = nazwaMiesiaca(1, 3, "2024");
  std::string zrodla = temp.subfolder("zrodla") + "/";
  Firma() {
    db::Table konfig("bKonfig");
    konfig.setFolder(firma);
    konfig.setTableName("KONFIG.dBF");
    utworzKonfig(konfig, true);
    testy::nowaTabela(firma, plik, "MIESIAC");
    testy::nowaTabela(firma, "ROK2024.dBF", "ROK");
    testy::nowaTabela(firma, "KONTRAH.dBF", "KONTRAH");
    for (int i = 1; i <= 13; ++i)
      testy::dodajWiersz(firma, "ROK2024.dBF", {{"SYSTEM_NR", std::to_string(i)}});
  }
  FirmaImportu cel() const { return {firma, core::Period::month(2024, 3)}; }

  // The month's rows, each as field name -> text (amounts as "#.##").
  std::vector<std::map<std::string, std::string>> wiersze(const std::string& tabela = "") const {
    testy::Tabela t(firma, tabela.empty() ? plik : tabela);
    t.open();
    std::vector<std::map<std::string, std::string>> w;
    for (t.first(); !t.eof(); t.next()) {
      std::map<std::string, std::string> r;
      for (int i = 0; i < t.fieldCount(); ++i) {
        db::Field& f = t.field(i);
        r[f.name()] = f.type() == db::FieldType::Numeric && f.decimals() > 0
                          ? kwotaTekstem(f.asCurrency())
                          : core::trimRight(f.asString());
      }
      w.push_back(std::move(r));
    }
    return w;
  }
  int systemNr() const {
    testy::Tabela t(firma, "KONFIG.dBF");
    t.open();
    return static_cast<int>(t.fieldByName("SYSTEM_NR").asInteger());
  }
  // The March record of the year table against the sums of the month's rows.
  void rokRownyMiesiacowi() const {
    testy::Tabela m(firma, plik), r(firma, "ROK2024.dBF");
    m.open();
    r.open();
    r.first();
    r.moveBy(2);
    std::map<std::string, Currency> sumy;
    for (const char* p : kPolaVat) sumy[p] = Currency();
    for (const char* p : kPolaKsiegi) sumy[p] = Currency();
    // The ledger's signs: net and VAT of S, D, X +1, of N 0 and +1, of the other kinds -1; no
    // VAT of a row outside the registers; the ledger columns of the rows in the ledger.
    for (m.first(); !m.eof(); m.next()) {
      const std::string rej = core::trim(m.fieldByName("REJESTR_SZ").asString());
      const std::string kp = core::trim(m.fieldByName("REJESTR_KP").asString());
      const int netto = rej == "S" || rej == "D" || rej == "X" ? 1 : rej == "N" ? 0 : -1;
      const int podatek = netto == 0 ? 1 : netto;
      for (std::size_t i = 0; i < kPolaVat.size() && !rej.empty() && rej != "_"; ++i)
        sumy[kPolaVat[i]] +=
            m.fieldByName(kPolaVat[i]).asCurrency() * (i < 8 && i % 2 == 1 ? podatek : netto);
      for (const char* p : kPolaKsiegi)
        if (kp == "K" || kp == "N") sumy[p] += m.fieldByName(p).asCurrency();
    }
    for (const auto& [p, s] : sumy) EXPECT_EQ(r.fieldByName(p).asCurrency(), s) << p;
  }
  // Bytes of every company table, for the refusals that must change nothing.
  std::vector<std::string> stan() const {
    return {testy::bajty(firma + plik), testy::bajty(firma + "ROK2024.dBF"),
            testy::bajty(firma + "KONFIG.dBF"), testy::bajty(firma + "KONTRAH.dBF")};
  }
};

struct Odpowiedzi : Rozmowa {
  bool tak = true;
  std::vector<std::string> komunikaty;
  int pytan = 0;
  std::string pytanie;
  bool pytaj(const std::string& t) override {
    ++pytan;
    pytanie = t;
    return tak;
  }
  void komunikat(const std::string& t) override { komunikaty.push_back(t); }
};

WynikImportu importuj(const Firma& f, const char* system, const std::string& path1, Odpowiedzi& o) {
  Postep postep;
  return importujDokumenty(f.cel(), system, path1, o, postep);
}
WynikImportu importuj(const Firma& f, const char* system, const std::string& path1,
                      bool tak = true) {
  Odpowiedzi o;
  o.tak = tak;
  return importuj(f, system, path1, o);
}

// The source file in the code page its system writes.
std::string zapiszPlik(const Firma& f, const std::string& nazwa, const std::string& tresc,
                       core::CodePage strona = core::CodePage::Windows1250) {
  const std::string p = f.zrodla + nazwa;
  core::writeFile(p, core::fromUtf8(tresc, strona));
  return p;
}

// --- Shared rules ---

TEST(ImportDokumentow, BezWybranegoSystemuNicNieRobi) {
  Firma f;
  const auto przed = f.stan();
  const WynikImportu w = importuj(f, "D", "/tmp/x");
  EXPECT_EQ(w.znalezione, 0);
  EXPECT_EQ(w.dolaczone, 0);
  EXPECT_TRUE(f.stan() == przed);
  EXPECT_EQ(komunikatImportu({3, 1, {}, {}}),
            "W zbiorze pomocniczym znajdowało się  3  dokumentów.  Do \"Systemu TOLMAR\" "
            "dołączono  1  dokumentów.\nUwaga!  NUMER DOKUMENTU oraz NIP KONTRAHENTA  muszą być "
            "różne dla wszystkich dołączanych dokumentów.");
}

TEST(ImportDokumentow, BrakZbioruPodajeKomunikatINicNieZmienia) {
  Firma f;
  const auto przed = f.stan();
  struct Przypadek {
    const char* system;
    std::string path1, komunikat;
  } przypadki[] = {
      {"S", f.zrodla + "brak.epp",
       "Brak pomocniczego zbioru do transmisji danych o nazwie  \"" + f.zrodla +
           "brak.epp\"  !  Sprawdź ..."},
      {"M", f.zrodla + "brak.dbf",
       "Brak pomocniczego zbioru do transmisji danych o nazwie " + f.zrodla +
           "brak.dbf !  Sprawdź ..."},
      {"K", f.zrodla,
       "Brak pomocniczego zbioru do transmisji danych o nazwie " + f.zrodla +
           "MAR2024F.DBF !  Sprawdź ..."},
  };
  for (const Przypadek& p : przypadki) {
    Odpowiedzi o;
    EXPECT_EQ(importuj(f, p.system, p.path1, o).znalezione, 0) << p.system;
    ASSERT_EQ(o.komunikaty.size(), 1u) << p.system;
    EXPECT_EQ(o.komunikaty[0], p.komunikat);
  }
  EXPECT_TRUE(f.stan() == przed);
}

TEST(ImportDokumentow, SciezkaDluzszaNizPath1JestOdrzucona) {
  std::string blad;
  EXPECT_EQ(sciezkaDoPath1("/home/ala/dane.epp", blad), "/home/ala/dane.epp");
  EXPECT_TRUE(blad.empty());
  EXPECT_EQ(sciezkaDoPath1("/home/ala/dokumenty/subiekt/marzec/dane.epp", blad), "");
  EXPECT_NE(blad.find("najwyżej 30 znaków"), std::string::npos) << blad;
}

// --- Readers: bounds and refusals ---

TEST(ZrodlaImportu, KwotyIDatyNieczytelneSaOdrzucaneZNumeremWiersza) {
  EXPECT_EQ(kwotaZrodla(" 12,50 ", 1, "x"), zl("12.5"));
  EXPECT_EQ(kwotaZrodla("-3.1", 1, "x"), zl("-3.1"));
  EXPECT_EQ(kwotaZrodla("  ", 1, "x"), Currency());
  for (const char* zle : {"12a", "1.2.3", "--1", "1e5", "12 000", "9999999999999999999"}) {
    try {
      kwotaZrodla(zle, 7, "netto");
      ADD_FAILURE() << zle;
    } catch (const BladZrodla& e) {
      EXPECT_EQ(e.pozycja(), 7);
    }
  }
  EXPECT_THROW(dataZrodla("2024", "02", "30", 3, "data"), BladZrodla);
  EXPECT_TRUE(dataZrodla(" ", "", "", 3, "data").isEmpty());
  EXPECT_EQ(doGroszyParzyscie(zl("10.005")), zl("10.00"));
  EXPECT_EQ(doGroszyParzyscie(zl("10.015")), zl("10.02"));
  EXPECT_EQ(doGroszyParzyscie(zl("-10.015")), zl("-10.02"));
}

TEST(ZrodlaImportu, ZbiorBinarnyIZaDlugieWierszeSaOdrzucane) {
  EXPECT_THROW(wierszeZrodla(std::string("ab\0cd", 5)), BladZrodla);
  EXPECT_THROW(wierszeZrodla(std::string(kNajdluzszyWiersz + 1, 'a')), BladZrodla);
  EXPECT_EQ(wierszeZrodla("a\r\nb\n").size(), 2u);
  EXPECT_EQ(wierszeZrodla("a\n\nb").size(), 3u);
  EXPECT_EQ(poleRekordu(std::string(300, 'x') + ",b", 1)[0], std::string(255, 'x'));
  // Lines of the block formats are read as short texts: a long name is cut, not refused.
  const auto s = czytajSymfonie("Dokument{\n\tkhnazwa =" + std::string(300, 'n') + "\n}\n");
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].khnazwa.size(), 255u - 10u);
  const auto p = poleRekordu("\"a,b\",c,,\"d\"", 1);
  ASSERT_EQ(p.size(), 4u);
  EXPECT_EQ(p[0], "a,b");
  EXPECT_EQ(p[3], "d");
}

// --- KOTT ---

void kottTabela(const std::string& folder, bool zNbr, int dlugoscNumeru = 20) {
  db::createTable(folder + "MAR2024F.DBF", fixtures::polaKott(dlugoscNumeru, zNbr));
}

using Pola = std::vector<std::pair<std::string, std::string>>;

TEST(ImportKott, RejestryKolumnyKsiegiIKartyKontrahentow) {
  struct Przypadek {
    bool tak;
    const char* pole;
    const char* oczekiwane;
    const char* kp;
  } przypadki[] = {
      {true, "PRZYCHOD1", "100.00", "K"},
      {false, "PRZYCHOD1", "0.00", "_"},
  };
  for (const Przypadek& p : przypadki) {
    Firma f;
    kottTabela(f.zrodla, true);
    testy::dodajWiersz(f.zrodla, "MAR2024F.DBF",
                       {{"NR_FAKTURY", "FV 1/2024"},
                        {"NRNIP", "1234567890"},
                        {"OPERACJA", "S"},
                        {"KONTRAHENT", "Odbiorca"},
                        {"WYSTAWIONO", "05-03-2024"},
                        {"KWOTA_22", "100"},
                        {"VAT_22", "23"},
                        {"T_OPERACJI", "TU"},
                        {"KWOTA_SUMA", "100"}});
    testy::dodajWiersz(f.zrodla, "MAR2024F.DBF",
                       {{"NR_FAKTURY", "FZ 7/2024/MARZEC/A"},
                        {"NRNIP", "111-222-33-44"},
                        {"OPERACJA", "Z"},
                        {"TYPFAKTURY", "N"},
                        {"KWOTA_22", "100"},
                        {"VAT_22", "23"},
                        {"KWOTA_2", "50"},
                        {"VAT_2", "2.5"},
                        {"T_OPERACJI", "PZ"},
                        {"KWOTA_SUMA", "100"}});
    testy::dodajWiersz(f.zrodla, "MAR2024F.DBF",
                       {{"NR_FAKTURY", "FV 2/2024"},
                        {"OPERACJA", "s"},
                        {"KWOTA_22", "50"},
                        {"T_OPERACJI", "TU"},
                        {"KWOTA_SUMA", "50"}});
    Odpowiedzi o;
    o.tak = p.tak;
    const WynikImportu w = importuj(f, "K", f.zrodla, o);
    EXPECT_EQ(w.znalezione, 3);
    EXPECT_EQ(w.dolaczone, 3);
    ASSERT_EQ(o.komunikaty.size(), 1u);  // no kontra.dbf
    EXPECT_NE(o.komunikaty[0].find("KONTRA.DBF"), std::string::npos);
    const auto m = f.wiersze();
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0].at(p.pole), p.oczekiwane);
    EXPECT_EQ(m[0].at("REJESTR_KP"), p.kp);
    EXPECT_EQ(m[0].at("SYSTEM_NR"), "1");
    EXPECT_EQ(m[1].at("SYSTEM_NR"), "2");
    EXPECT_EQ(m[1].at("TYPOPISVAT"), "N");
    EXPECT_EQ(m[1].at("WYDATKI3"), "175.50");  // the gross of both rates
    EXPECT_EQ(m[1].at("KWOTA_N12"), "50.00");
    EXPECT_EQ(m[1].at("KWOTA_V12"), "2.50");
    EXPECT_EQ(m[1].at("KWOTA_N2"), "0.00");
    // "s": a sale in the VAT register only, whatever the answer.
    EXPECT_EQ(m[2].at("REJESTR_SZ"), "S");
    EXPECT_EQ(m[2].at("REJESTR_KP"), "_");
    EXPECT_EQ(m[2].at("PRZYCHOD1"), "0.00");
    EXPECT_EQ(f.systemNr(), 4);
    f.rokRownyMiesiacowi();
    // A number longer than 15 characters and a NIP with dashes are found the second time.
    EXPECT_EQ(importuj(f, "K", f.zrodla, p.tak).dolaczone, 0);
    EXPECT_EQ(f.wiersze().size(), 3u);
    f.rokRownyMiesiacowi();
  }
}

// An intra-EU supply ("D") of 28 March invoiced on 10 April is taxed with its invoice (art. 20
// ust. 1 of the VAT act): March's row with its VAT in April; a domestic sale of the same dates
// in March.
TEST(ImportKott, DostawaWewnatrzwspolnotowaWOkresieFaktury) {
  Firma f;
  kottTabela(f.zrodla, true);
  for (const char* op : {"D", "S"})
    testy::dodajWiersz(f.zrodla, "MAR2024F.DBF",
                       {{"NR_FAKTURY", std::string("F") + op},
                        {"NRNIP", "DE123456789"},
                        {"OPERACJA", op},
                        {"KONTRAHENT", "Kunde"},
                        {"WYSTAWIONO", "10-04-2024"},
                        {"SPRZEDANO", "28-03-2024"},
                        {"KWOTA_0K", "100"},
                        {"T_OPERACJI", "TU"},
                        {"KWOTA_SUMA", "100"}});
  // A service to an EU taxpayer in the same register (its amount not subject to the tax) is
  // taxed when it is performed (art. 19a ust. 1), not with its invoice: March's own.
  testy::dodajWiersz(f.zrodla, "MAR2024F.DBF",
                     {{"NR_FAKTURY", "FU"},
                      {"NRNIP", "DE123456789"},
                      {"OPERACJA", "D"},
                      {"KONTRAHENT", "Kunde"},
                      {"WYSTAWIONO", "10-04-2024"},
                      {"SPRZEDANO", "28-03-2024"},
                      {"KWOTA_NBR", "100"},
                      {"T_OPERACJI", "TU"},
                      {"KWOTA_SUMA", "100"}});
  const WynikImportu w = importuj(f, "K", f.zrodla, true);
  EXPECT_EQ(w.dolaczone, 3);
  const auto m = f.wiersze();
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0].at("REJESTR_SZ"), "D");
  EXPECT_EQ(m[0].at("KSIEGOWANO"), "28-03-2024");
  EXPECT_EQ(m[0].at("REJESTR_TN"), "N");
  EXPECT_EQ(m[1].at("REJESTR_SZ"), "S");
  EXPECT_EQ(m[1].at("REJESTR_TN"), "A");
  EXPECT_EQ(m[2].at("REJESTR_SZ"), "D");
  EXPECT_EQ(m[2].at("KSIEGOWANO"), "28-03-2024");
  EXPECT_EQ(m[2].at("REJESTR_TN"), "A");
}

TEST(ImportKott, ZakupPzZFakturaNIKontraDbf) {
  Firma f;
  kottTabela(f.zrodla, false);
  testy::dodajWiersz(f.zrodla, "MAR2024F.DBF",
                     {{"NR_FAKTURY", "Z 1"},
                      {"NRNIP", "5550001112"},
                      {"OPERACJA", "Z"},
                      {"TYPFAKTURY", "N"},
                      {"KWOTA_22", "100"},
                      {"VAT_22", "23"},
                      {"T_OPERACJI", "PZ"},
                      {"KWOTA_SUMA", "100"}});
  testy::dodajWiersz(f.zrodla, "MAR2024F.DBF",
                     {{"NR_FAKTURY", "Z 2"},
                      {"NRNIP", "5550001112"},
                      {"OPERACJA", "z"},
                      {"KWOTA_22", "10"},
                      {"T_OPERACJI", "TM"},
                      {"KWOTA_SUMA", "10"}});
  db::createTable(f.zrodla + "kontra.dbf",
                  {db::FieldDef::character("NIP", 13), db::FieldDef::character("NAZWA", 40),
                   db::FieldDef::character("NAZWA2", 40), db::FieldDef::character("ADR1", 40),
                   db::FieldDef::character("ADR2", 40), db::FieldDef::character("BANK", 40),
                   db::FieldDef::character("KODP", 6), db::FieldDef::character("KONTO", 30),
                   db::FieldDef::character("TEL", 20)});
  testy::dodajWiersz(f.zrodla, "kontra.dbf",
                     {{"NIP", "555-000-11-12"},
                      {"NAZWA", "Hurtownia"},
                      {"NAZWA2", "Sp. z o.o."},
                      {"ADR1", "ul. Polna 1"},
                      {"ADR2", konwertujPolskieZnaki("Kraków", 2)},
                      {"KODP", "30-001"}});
  testy::dodajWiersz(f.firma, "KONTRAH.dBF", {{"NRKONTRAH", "7"}, {"NRNIP", "999"}});
  Odpowiedzi o;
  EXPECT_EQ(importuj(f, "K", f.zrodla, o).dolaczone, 2);
  EXPECT_TRUE(o.komunikaty.empty());
  const auto m = f.wiersze();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].at("WYDATKI3"), "123.00");
  EXPECT_EQ(m[0].at("KWOTA_BRUT"), "123.00");
  EXPECT_EQ(m[0].at("NRKONTRAH"), "8");
  EXPECT_EQ(m[0].at("KONTRAHENT"), "Hurtownia Sp. z o.o.");
  EXPECT_EQ(m[0].at("ADRES"), "30-001 Kraków ul. Polna 1");
  EXPECT_EQ(m[1].at("NRKONTRAH"), "8");  // the card added for the first document
  EXPECT_EQ(m[1].at("REJESTR_SZ"), "Z");
  EXPECT_EQ(m[1].at("REJESTR_KP"), "_");
  EXPECT_EQ(m[1].at("ZAKUP1"), "0.00");
  EXPECT_EQ(f.wiersze("KONTRAH.dBF").size(), 2u);
  f.rokRownyMiesiacowi();
}

// A source whose number field is wider than the month row's 20 characters: a number that
// fits is stored whole, a longer one is refused naming its record, before anything changes.
TEST(ImportKott, NumerDluzszyNizPoleJestOdrzucany) {
  struct Przypadek {
    const char* numer;
    const char* blad;  // nullptr: accepted
  } przypadki[] = {
      {"FV/2024/03/00012/ABC", nullptr},
      {"FV/2024/03/000123/ABC",
       "\n(rekord nr 2: numer dokumentu \"FV/2024/03/000123/ABC\" jest dłuższy niż 20 znaków)"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.numer);
    Firma f;
    kottTabela(f.zrodla, true, 25);
    testy::dodajWiersz(f.zrodla, "MAR2024F.DBF",
                       {{"NR_FAKTURY", "FV 1/2024"}, {"OPERACJA", "S"}, {"KWOTA_22", "10"}});
    testy::dodajWiersz(f.zrodla, "MAR2024F.DBF",
                       {{"NR_FAKTURY", p.numer}, {"OPERACJA", "S"}, {"KWOTA_22", "100"}});
    const auto przed = f.stan();
    Odpowiedzi o;
    if (!p.blad) {
      EXPECT_EQ(importuj(f, "K", f.zrodla, o).dolaczone, 2);
      const auto m = f.wiersze();
      ASSERT_EQ(m.size(), 2u);
      EXPECT_EQ(m[1].at("NR_FAKTURY"), p.numer);
      EXPECT_EQ(importuj(f, "K", f.zrodla).dolaczone, 0);  // recognised again
      continue;
    }
    try {
      importuj(f, "K", f.zrodla, o);
      ADD_FAILURE() << "przyjęty";
    } catch (const BladImportu& e) {
      EXPECT_EQ(std::string(e.what()), bladZbioruDbf(f.zrodla + "MAR2024F.DBF") + p.blad);
    }
    EXPECT_EQ(o.pytan, 0);
    EXPECT_TRUE(f.stan() == przed);
  }
}

TEST(ImportKott, WierszDetalicznyJestNadpisywanyRazWRoku) {
  Firma f;
  kottTabela(f.zrodla, true);
  testy::dodajWiersz(f.zrodla, "MAR2024F.DBF",
                     {{"NR_FAKTURY", "D 1"},
                      {"NRNIP", ""},
                      {"OPERACJA", "S"},
                      {"ADRES", "DETAL sprzedaż"},
                      {"KWOTA_22", "200"},
                      {"VAT_22", "46"},
                      {"T_OPERACJI", "TU"},
                      {"KWOTA_SUMA", "200"}});
  importuj(f, "K", f.zrodla);
  EXPECT_EQ(importuj(f, "K", f.zrodla).dolaczone, 1);
  const auto m = f.wiersze();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].at("SYSTEM_NR"), "2");
  EXPECT_EQ(m[0].at("PRZYCHOD1"), "200.00");
  f.rokRownyMiesiacowi();
}

// --- KAMSOFT ---

void kamsoftTabela(const std::string& sciezka, bool zP09) {
  using F = db::FieldDef;
  std::vector<F> pola = {
      F::character("OSID", 30), F::character("TYPD", 3),  F::character("NIPK", 13),
      F::character("NZWK", 40), F::character("ADRK", 40), F::character("NDOK", 20),
      F::date("DTA2"),          F::date("DTA3"),          F::date("DTA4")};
  for (const char* p : {"P51", "P61", "P52", "P62", "P53", "P63", "P04", "P10", "P11"})
    pola.push_back(F{p, db::FieldType::Numeric, 12, 2});
  if (zP09) pola.push_back(F{"P09", db::FieldType::Numeric, 12, 2});
  db::createTable(sciezka, pola);
}

TEST(ImportKamsoft, RodzajeDokumentowIPowtorzenia) {
  struct Przypadek {
    const char* typ;
    bool tak;
    int dolaczone;
    const char *nbr, *nett, *zakup1, *przychod1;
  } przypadki[] = {
      {"FZN", false, 1, "40.00", "140.00", "140.00", "0.00"},
      {"FZV", false, 1, "0.00", "100.00", "100.00", "0.00"},
      {"KSV", true, 1, "0.00", "-100.00", "0.00", "-100.00"},
      {"FSV", false, 0, "", "", "", ""},
      {"XYZ", true, 0, "", "", "", ""},
  };
  for (const Przypadek& p : przypadki) {
    Firma f;
    const std::string zrodlo = f.zrodla + "kamsoft.dbf";
    kamsoftTabela(zrodlo, false);
    const bool korekta = std::string(p.typ) == "KSV";
    testy::dodajWiersz(f.zrodla, "kamsoft.dbf",
                       {{"OSID", "0001FZ-2024-000123        X"},
                        {"TYPD", p.typ},
                        {"NIPK", "123-456-78-90"},
                        {"NZWK", "Hurtownia Leków"},
                        {"NDOK", "F/12/2024"},
                        {"DTA2", "04-03-2024"},
                        {"P51", korekta ? "-100" : "100"},
                        {"P61", korekta ? "-23" : "23"},
                        {"P11", "40"}});
    const WynikImportu w = importuj(f, "M", zrodlo, p.tak);
    EXPECT_EQ(w.znalezione, 1) << p.typ;
    EXPECT_EQ(w.dolaczone, p.dolaczone) << p.typ;
    const auto m = f.wiersze();
    ASSERT_EQ(static_cast<int>(m.size()), p.dolaczone) << p.typ;
    if (m.empty()) continue;
    EXPECT_EQ(m[0].at("KWOTA_NBR"), p.nbr) << p.typ;
    EXPECT_EQ(m[0].at("KWOTA_NETT"), p.nett) << p.typ;
    EXPECT_EQ(m[0].at("ZAKUP1"), p.zakup1) << p.typ;
    EXPECT_EQ(m[0].at("PRZYCHOD1"), p.przychod1) << p.typ;
    EXPECT_EQ(m[0].at("NR_WLASNY"), "FZ-2024-000123");
    EXPECT_EQ(m[0].at("KWOTA_V2"), "0.00");  // no P09 in the source
    EXPECT_EQ(m[0].at("STATUSDOKU"), "B");
    f.rokRownyMiesiacowi();
    EXPECT_EQ(importuj(f, "M", zrodlo, p.tak).dolaczone, 0) << p.typ;
    f.rokRownyMiesiacowi();
  }
}

TEST(ImportKamsoft, UszkodzonaTabelaNicNieZmienia) {
  Firma f;
  const std::string zrodlo = f.zrodla + "kamsoft.dbf";
  kamsoftTabela(zrodlo, true);
  for (int i = 0; i < 3; ++i)
    testy::dodajWiersz(f.zrodla, "kamsoft.dbf",
                       {{"OSID", "0001FZ-" + std::to_string(i)}, {"TYPD", "FZV"}, {"P51", "1"}});
  const std::string calosc = core::readFile(zrodlo);
  const auto przed = f.stan();
  struct Przypadek {
    const char* nazwa;
    std::string bajty;
  } przypadki[] = {
      {"ucięta", calosc.substr(0, calosc.size() - 40)},
      {"pusta", std::string()},
      {"śmieci", std::string(600, '\x7f')},
  };
  for (const Przypadek& p : przypadki) {
    core::writeFile(zrodlo, p.bajty);
    try {
      importuj(f, "M", zrodlo);
      ADD_FAILURE() << p.nazwa;
    } catch (const BladImportu& e) {
      const std::string t = e.what();
      EXPECT_EQ(t.rfind(bladZbioruDbf(zrodlo), 0), 0u) << t;
      // What the engine found, said in Polish.
      for (const char* angielski : {"Table", "table", "header", "dBase table"})
        EXPECT_EQ(t.find(angielski), std::string::npos) << t;
      if (std::string(p.nazwa) == "ucięta") {
        EXPECT_NE(t.find("tabela jest krótsza, niż podaje jej nagłówek (zbiór ucięty))"),
                  std::string::npos)
            << t;
      }
    }
    EXPECT_TRUE(f.stan() == przed) << p.nazwa;
  }
}

// --- EDI++ ---

std::string edi(const std::string& druga, const std::vector<std::string>& dokumenty) {
  std::string t = "[INFO]\r\n" + druga + "\r\n\r\n";
  for (const std::string& d : dokumenty) t += d;
  return t;
}

// The nets of the VAT lines summed, as the header's net value of a whole document.
std::string nettoStawek(const std::vector<std::string>& stawki) {
  Currency suma;
  for (const std::string& s : stawki) {
    const std::vector<std::string> p = core::split(s, ',');
    try {
      if (p.size() >= 3) suma += Currency::parse(p[2]);
    } catch (const std::exception&) {
      // An unreadable amount of a refused source.
    }
  }
  return kwotaTekstem(suma);
}

// One header record of kind `rodzaj` with the fields used, and its VAT lines; the net value
// (field 28) is the VAT lines' unless given.
std::string dokumentEdi(const std::string& rodzaj, const std::string& nr5, const std::string& nr7,
                        const std::string& nip, const std::string& data,
                        const std::vector<std::string>& stawki, bool pustaLinia = true,
                        const std::string& kat = "", const std::string& uwaga = "",
                        const std::optional<std::string>& netto = std::nullopt) {
  std::vector<std::string> p(51);
  p[0] = "\"" + rodzaj + "\"";
  p[4] = "\"" + nr5 + "\"";
  p[6] = "\"" + nr7 + "\"";
  p[11] = "\"KLIENT\"";
  p[12] = "\"Firma, Handlowa\"";
  p[14] = "\"Kraków\"";
  p[15] = "\"30-001\"";
  p[16] = "\"Długa 1\"";
  p[17] = "\"" + nip + "\"";
  p[18] = "\"" + kat + "\"";
  p[21] = data;
  p[22] = data;
  p[27] = netto ? *netto : nettoStawek(stawki);
  p[48] = "\"" + uwaga + "\"";
  p[50] = "\"Opis kategorii\"";
  std::string r;
  for (std::size_t i = 0; i < p.size(); ++i) r += (i ? "," : "") + p[i];
  std::string t = "[NAGLOWEK]\r\n" + r + "\r\n\r\n[ZAWARTOSC]\r\n";
  for (const std::string& s : stawki) t += s + "\r\n";
  if (pustaLinia) t += "\r\n";
  return t;
}

TEST(ImportEdi, ParagonyDniaWJednymWierszuIPonownyImport) {
  Firma f;
  const std::string plik = zapiszPlik(
      f, "dane.epp",
      edi("\"1.05\",3,1250,\"Subiekt\"",
          {dokumentEdi("PA", "", "P1", "", "20240305000000", {"\"23\",23.0000,10.00,2.30"}),
           dokumentEdi("PA", "", "P2", "", "20240305000000", {"\"23\",23.0000,20.00,4.60"}),
           dokumentEdi("PA", "", "P3", "", "20240305000000",
                       {"\"23\",23.0000,30.00,6.90", "\"zw\",0,5.00,0"}),
           dokumentEdi("FS", "", "12/2024", "123-456-78-90", "20240306000000",
                       {"\"ZW\",0,7.00,0", "\"8\",8,10,0.80", "\"K\",0,1,0"}),
           dokumentEdi("FZ", "Z/77", "W/1", "", "20240307000000", {"\"5\",5,100,5"}, true, "towary",
                       "", "100"),
           dokumentEdi("XX", "", "", "", "", {})}));
  const WynikImportu w = importuj(f, "S", plik);
  EXPECT_EQ(w.znalezione, 5);
  EXPECT_EQ(w.dolaczone, 3);
  auto m = f.wiersze();
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0].at("NR_FAKTURY"), "05-03-2024/DS");
  EXPECT_EQ(m[0].at("KWOTA_N22"), "60.00");
  EXPECT_EQ(m[0].at("PRZYCHOD1"), "65.00");
  EXPECT_EQ(m[0].at("KWOTA_N2"), "0.00");
  EXPECT_EQ(m[0].at("KWOTA_NZW"), "5.00");  // "zw" in lower case is exempt too
  EXPECT_EQ(m[0].at("TYPFAKTURY"), "D");
  EXPECT_EQ(m[1].at("NR_FAKTURY"), "12/2024/FS");
  EXPECT_EQ(m[1].at("KWOTA_NZW"), "7.00");
  EXPECT_EQ(m[1].at("KWOTA_N7"), "10.00");
  EXPECT_EQ(m[1].at("KWOTA_NBR"), "1.00");
  EXPECT_EQ(m[1].at("NRKONTRAH"), "1");  // a new card for the ten digits
  EXPECT_EQ(m[1].at("KONTRAHENT"), "Firma, Handlowa");
  EXPECT_EQ(m[2].at("NR_FAKTURY"), "Z/77");
  EXPECT_EQ(m[2].at("ZAKUP1"), "100.00");
  EXPECT_EQ(m[2].at("KWOTA_N12"), "100.00");
  EXPECT_EQ(m[2].at("REJESTR_SZ"), "Z");
  const auto karty = f.wiersze("KONTRAH.dBF");
  ASSERT_EQ(karty.size(), 1u);
  EXPECT_EQ(karty[0].at("NRNIP"), "123-456-78-90");
  EXPECT_EQ(karty[0].at("NAZWA0"), "KLIENT");
  f.rokRownyMiesiacowi();
  // Again: the day already holds receipts, and "Nie" leaves it as it was.
  Odpowiedzi o2;
  o2.tak = false;
  EXPECT_EQ(importuj(f, "S", plik, o2).dolaczone, 0);
  EXPECT_EQ(o2.pytan, 1);
  EXPECT_EQ(f.wiersze(), m);
  EXPECT_EQ(f.systemNr(), 4);
  f.rokRownyMiesiacowi();
}

// Holds invariant 4 and invariant 6 of the unit of work.
// An import of 40 sales, each of its own buyer (a new card each), run in another process with
// the power failing at each flush of it: the disk then holds, once the company is opened
// again, the month, the year row, the cards and the next number as before the import, or
// all 40 documents with their cards, their numbers and their whole share of the year row
// (100,00 net and 23,00 VAT each); never the documents without their share.
TEST(ImportEdi, ZanikZasilaniaNaKazdymUtrwaleniuCaleAlboWcale) {
  Firma f;
  std::vector<std::string> dokumenty;
  for (int i = 10; i < 50; ++i)
    dokumenty.push_back(dokumentEdi("FS", "", "FV/" + std::to_string(i),
                                    "526-000-12-" + std::to_string(i), "20240306000000",
                                    {"\"23\",23.0000,100.00,23.00"}));
  const std::string plik = zapiszPlik(f, "dane.epp", edi("\"1.05\",3,1250,\"Subiekt\"", dokumenty));
  // Rows of the month and of the cards, the March year row's net and VAT, the next number.
  const auto stan = [&](const std::string& folder) {
    testy::Tabela m(folder, f.plik), r(folder, "ROK2024.dBF"), k(folder, "KONTRAH.dBF"),
        konfig(folder, "KONFIG.dBF");
    for (db::Table* t : {&m, &r, &k, &konfig}) t->open();
    r.setRecNo(3);
    konfig.first();
    const auto wiersze = [](db::Table& t) {
      int n = 0;
      for (t.first(); !t.eof(); t.next()) ++n;
      return n;
    };
    const std::string s = std::to_string(wiersze(m)) + " dokumentów, " +
                          std::to_string(wiersze(k)) + " kart, netto " +
                          r.fieldByName("KWOTA_N22").asCurrency().toString() + ", VAT " +
                          r.fieldByName("KWOTA_V22").asCurrency().toString() + ", numer " +
                          std::to_string(konfig.fieldByName("SYSTEM_NR").asInteger());
    for (db::Table* t : {&m, &r, &k, &konfig}) t->close();
    return s;
  };
  const std::string przed = "0 dokumentów, 0 kart, netto 0,00 zł, VAT 0,00 zł, numer 1";
  const std::string po = "40 dokumentów, 40 kart, netto 4 000,00 zł, VAT 920,00 zł, numer 41";
  ASSERT_EQ(stan(f.firma), przed);
  const std::string model = f.temp.subfolder("zasilanie");
  const pid_t import = dbtest::spawn([&] {
    fixtures::zasilanie::zacznijModelZasilania(f.firma, model);
    importuj(f, "S", plik);
    fixtures::zasilanie::zakonczModelZasilania();
  });
  ASSERT_EQ(dbtest::exitCode(import), 0);
  ASSERT_EQ(stan(f.firma), po);
  int ciec = 0;
  for (; std::filesystem::exists(model + "/ciecie-" + std::to_string(ciec)); ++ciec) {
    const std::string ciecie = model + "/ciecie-" + std::to_string(ciec) + "/";
    db::recoverUnits(ciecie);
    const std::string s = stan(ciecie);
    EXPECT_TRUE(s == przed || s == po) << "a power failure at flush " << ciec << ": " << s;
  }
  EXPECT_GE(ciec, 3) << "the import flushed its journal and its tables";
}

TEST(ImportEdi, SekcjaBezPustejLiniiKonczySieNaNastepnymNaglowku) {
  Firma f;
  const std::string plik =
      zapiszPlik(f, "dane.epp",
                 edi("\"1.05\",3,852,\"x\"",
                     {dokumentEdi("FS", "", "1/2024", "", "20240301", {"\"23\",23,1,0.23"}, false),
                      dokumentEdi("FS", "", "2/2024", "", "20240301", {"\"23\",23,2,0.46"})}),
                 core::CodePage::Cp852);
  EXPECT_EQ(importuj(f, "S", plik).dolaczone, 2);
  const auto m = f.wiersze();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].at("KWOTA_N22"), "1.00");
  // "852" at characters 10 to 12 of the second line: the letters come from code page 852.
  EXPECT_EQ(m[0].at("ADRES"), "30-001 Kraków Długa 1");
}

TEST(ImportEdi, KategoriaIUwagaWybierajaKolumne) {
  struct Przypadek {
    const char *kat, *uwaga, *kolumna, *zdarzenie;
  } przypadki[] = {
      {"TOWARY", "", "ZAKUP1", "Opis kategorii"},
      {"usługi", "", "WYDATKI3", "Opis kategorii"},
      {"", "KOSZT paliwo", "WYDATKI3", "paliwo"},
      {"", "inne", "ZAKUP1", "inne"},
  };
  for (const Przypadek& p : przypadki) {
    Firma f;
    const std::string plik =
        zapiszPlik(f, "dane.epp",
                   edi("x", {dokumentEdi("FZ", "Z/1", "W/1", "", "20240301", {"\"23\",23,100,23"},
                                         true, p.kat, p.uwaga, "100")}));
    importuj(f, "S", plik);
    const auto m = f.wiersze();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].at(p.kolumna), "100.00") << p.kat << p.uwaga;
    EXPECT_EQ(m[0].at("ZDARZENIE"), p.zdarzenie);
  }
}

TEST(ImportEdi, UszkodzoneZrodlaSaOdrzucaneBezZmian) {
  Firma f;
  const std::string dobry =
      edi("x", {dokumentEdi("FS", "", "1/2024", "", "20240301", {"\"23\",23,1,0.23"})});
  importuj(f, "S", zapiszPlik(f, "dobry.epp", dobry));
  const auto przed = f.stan();
  struct Przypadek {
    const char* nazwa;
    std::string tresc;
  } przypadki[] = {
      {"binarny", std::string("[INFO]\n\0\0\0", 10)},
      {"data", edi("x", {dokumentEdi("FS", "", "9/2024", "", "20241345", {})})},
      {"kwota", edi("x", {dokumentEdi("FS", "", "9/2024", "", "20240301", {"\"23\",23,1x,0"})})},
      {"wiersz", "[INFO]\n" + std::string(kNajdluzszyWiersz + 10, 'a') + "\n"},
  };
  for (const Przypadek& p : przypadki) {
    try {
      importuj(f, "S", zapiszPlik(f, "zly.epp", p.tresc));
      ADD_FAILURE() << p.nazwa;
    } catch (const BladImportu& e) {
      EXPECT_EQ(std::string(e.what()).rfind(bladZbioruTekstowego(), 0), 0u) << e.what();
      EXPECT_NE(std::string(e.what()).find("wiersz nr"), std::string::npos) << p.nazwa;
    }
    EXPECT_TRUE(f.stan() == przed) << p.nazwa;
  }
}

// A document whose header gives 150,00 net, with its rates at 23 % (100,00) and 8 % (50,00):
// a file cut at a line end inside its VAT table is refused naming the header's line, and
// nothing changes; a net value that is blank is not compared.
TEST(ImportEdi, StawkiVatDajaWartoscNettoNaglowka) {
  const std::vector<std::string> stawki = {"\"23\",23,100.00,23.00", "\"8\",8,50.00,4.00"};
  const std::string caly =
      edi("x", {dokumentEdi("FS", "", "1/2024", "", "20240301", stawki, true, "", "", "150.00")});
  struct Przypadek {
    const char* nazwa;
    std::string tresc;
    const char* blad;  // nullptr: accepted
    const char* netto;
  } przypadki[] = {
      {"cały", caly, nullptr, "150.00"},
      {"ucięty po stawce 23 %", caly.substr(0, caly.find("\"8\"")),
       "wiersz nr 5: suma netto stawek VAT dokumentu (100,00) różni się od wartości netto w "
       "nagłówku (150,00) (zbiór niepełny)",
       nullptr},
      {"ucięty po [ZAWARTOSC]", caly.substr(0, caly.find("\"23\",23")),
       "wiersz nr 5: suma netto stawek VAT dokumentu (0,00) różni się od wartości netto w "
       "nagłówku (150,00) (zbiór niepełny)",
       nullptr},
      {"wartość netto pusta",
       edi("x", {dokumentEdi("FS", "", "1/2024", "", "20240301", stawki, true, "", "", "")}),
       nullptr, "150.00"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    Firma f;
    const auto przed = f.stan();
    const std::string plik = zapiszPlik(f, "dane.epp", p.tresc);
    if (!p.blad) {
      EXPECT_EQ(importuj(f, "S", plik).dolaczone, 1);
      const auto m = f.wiersze();
      ASSERT_EQ(m.size(), 1u);
      EXPECT_EQ(m[0].at("KWOTA_NETT"), p.netto);
      EXPECT_EQ(m[0].at("KWOTA_N7"), "50.00");
      continue;
    }
    try {
      importuj(f, "S", plik);
      ADD_FAILURE() << "przyjęty";
    } catch (const BladImportu& e) {
      EXPECT_NE(std::string(e.what()).find(p.blad), std::string::npos) << e.what();
    }
    EXPECT_TRUE(f.stan() == przed);
  }
}

// --- Symfonia ---

std::string blokSymfonii(const std::string& typ, const std::string& kod, const std::string& nip,
                         const std::vector<std::array<std::string, 3>>& pozycje,
                         const std::string& data = "2024-03-05") {
  std::string t = "Dokument{\n\tkod =" + kod + "\n\tdata =" + data + "\n\tdatasp =" + data + "\n" +
                  "\ttyp_dk =" + typ + "\n\tkhnazwa =Sklep\n\tkhadres =Polna\n\tkhdom =3\n" +
                  "\tkhlokal =5a\n\tkhmiasto =Tarnów\n\tkhkodpocz =33-100\n\tkhnip =" + nip +
                  "\n\tkod_obcy =OBCY/1\n";
  for (const auto& p : pozycje)
    t += "\tPozycja dokumentu{\n\t\twartNetto =" + p[0] + "\n\t\twartvat =" + p[1] +
         "\n\t\tstawkaVAT =" + p[2] + "\n\t}\n";
  return t + "}\n";
}

TEST(ImportSymfonia, ParagonyZakupyIZaokraglenia) {
  Firma f;
  const std::string plik =
      zapiszPlik(f, "sym.txt",
                 "naglowek\n" + blokSymfonii("PAR", "PA 1", "", {{"10.005", "2.30", "23"}}) +
                     blokSymfonii("PAR", "PA 2", "", {{"10.015", "2.30", "23"}}) +
                     blokSymfonii("FVZ", "FZ 1", "1234567890", {{"-100.00", "-23.00", "23"}}) +
                     blokSymfonii("WNT", "W 1", "", {{"50", "0", "23.0"}}) +
                     blokSymfonii("FVS", "S 1", "", {}));
  Odpowiedzi o;
  const WynikImportu w = importuj(f, "F", plik, o);
  EXPECT_EQ(w.znalezione, 5);
  EXPECT_EQ(w.dolaczone, 5);
  EXPECT_TRUE(o.komunikaty.empty());
  auto m = f.wiersze();
  ASSERT_EQ(m.size(), 4u);
  EXPECT_EQ(m[0].at("NR_FAKTURY"), "PAR-05-03-2024");
  EXPECT_EQ(m[0].at("KWOTA_N22"), "20.02");  // 10.00 + 10.02
  EXPECT_EQ(m[0].at("PRZYCHOD1"), "20.02");
  EXPECT_EQ(m[1].at("REJESTR_SZ"), "Z");
  EXPECT_EQ(m[1].at("KWOTA_N22"), "100.00");
  EXPECT_EQ(m[1].at("KWOTA_V22"), "23.00");
  EXPECT_EQ(m[1].at("ZAKUP1"), "100.00");
  EXPECT_EQ(m[1].at("KWOTA_BRUT"), "123.00");
  EXPECT_EQ(m[1].at("NR_WLASNY"), "OBCY/1");
  EXPECT_EQ(m[1].at("ADRES"), "33-100 Tarnów Polna 3/5a");
  EXPECT_EQ(m[2].at("REJESTR_SZ"), "N");
  EXPECT_EQ(m[2].at("KWOTA_N22"), "50.00");  // "23.0" is 23 % written with a decimal
  EXPECT_EQ(m[2].at("ZAKUP1"), "50.00");
  EXPECT_EQ(m[3].at("KWOTA_BRUT"), "0.00");
  EXPECT_EQ(f.systemNr(), 5);
  f.rokRownyMiesiacowi();
  // Again: the day already holds receipts ("Nie" leaves it, its receipts not counted), the
  // invoices are refused by name.
  Odpowiedzi o2;
  o2.tak = false;
  EXPECT_EQ(importuj(f, "F", plik, o2).dolaczone, 0);
  EXPECT_EQ(o2.pytan, 1);
  ASSERT_EQ(o2.komunikaty.size(), 1u);  // one summary of the three repeated numbers
  EXPECT_EQ(o2.komunikaty[0],
            "Powtórzone dokumenty (3):  \"FZ 1\",  \"W 1\",  \"S 1\"\nDokumenty te nie zostaną "
            "dołączone. Sprawdź ...");
  EXPECT_EQ(f.wiersze(), m);
  f.rokRownyMiesiacowi();
}

// --- CDN Klasyka ---

// A document line: net `n22` and its VAT `v22` in the 23 % slot, `inne` more fields by number.
std::string liniaCdn(const std::string& rodzaj, const std::string& numer, const std::string& strona,
                     const std::string& nip, const std::string& n22, const std::string& v22,
                     const std::string& data = "24-03-05",
                     const std::map<std::size_t, std::string>& inne = {}) {
  std::vector<std::string> p(53);
  p[1] = rodzaj;
  p[2] = data;
  p[3] = data;
  p[5] = numer;
  p[7] = strona;
  p[12] = "SKLEP";
  p[13] = "\"Sklep, Duży\"";
  p[14] = "Spółka";
  p[15] = "Polna 1";
  p[16] = "33-100";
  p[17] = "Tarnów";
  p[18] = nip;
  p[28] = n22;
  p[31] = v22;
  for (const auto& [n, t] : inne) p[n - 1] = t;
  std::string r;
  for (std::size_t i = 0; i < p.size(); ++i) r += (i ? "," : "") + p[i];
  return r + "\r\n";
}

TEST(ImportCdn, ParagonyDniaZakupyIPonownyImport) {
  Firma f;
  const std::string plik = zapiszPlik(f, "cdn.txt",
                                      liniaCdn("PA", "1", "2", "", "10.00", "2.30") +
                                          liniaCdn("PA", "2", "2", "", "\"20,00\"", "4.60") +
                                          liniaCdn("FZ", "F/1", "1", "1234567890", "100", "23") +
                                          "\r\n" + liniaCdn("FS", "S/1", "2", "", "5", "1.15"),
                                      core::CodePage::Mazovia);
  const WynikImportu w = importuj(f, "C", plik);
  EXPECT_EQ(w.znalezione, 5);
  EXPECT_EQ(w.dolaczone, 4);
  auto m = f.wiersze();
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0].at("NR_FAKTURY"), "PA-05-03-2024");
  EXPECT_EQ(m[0].at("KWOTA_N22"), "30.00");
  EXPECT_EQ(m[0].at("KWOTA_NETT"), "30.00");
  EXPECT_EQ(m[0].at("PRZYCHOD1"), "30.00");
  EXPECT_EQ(m[0].at("KONTRAHENT"), "Sklep, Duży Spółka");
  EXPECT_EQ(m[1].at("REJESTR_SZ"), "Z");
  EXPECT_EQ(m[1].at("TYPOPISVAT"), "T");
  EXPECT_EQ(m[1].at("ZAKUP1"), "0.00");
  EXPECT_EQ(m[1].at("NRKONTRAH"), "1");
  const auto karty = f.wiersze("KONTRAH.dBF");
  ASSERT_EQ(karty.size(), 1u);
  EXPECT_EQ(karty[0].at("NAZWA1"), "Sklep, Duży");
  f.rokRownyMiesiacowi();
  EXPECT_EQ(importuj(f, "C", plik, false).dolaczone, 0);
  EXPECT_EQ(f.wiersze(), m);
  f.rokRownyMiesiacowi();
}

TEST(ImportCdn, NieczytelnaLiniaOdrzucaCalyZbior) {
  Firma f;
  const auto przed = f.stan();
  const std::string plik = zapiszPlik(
      f, "cdn.txt",
      liniaCdn("FS", "S/1", "2", "", "5", "1.15") + liniaCdn("FS", "S/2", "2", "", "5 zł", "1.15"));
  try {
    importuj(f, "C", plik);
    ADD_FAILURE();
  } catch (const BladImportu& e) {
    EXPECT_NE(std::string(e.what()).find("wiersz nr 2"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(f.stan() == przed);
}

// An amount written with a decimal comma outside quotes ("12,345.00" for 12 345,00) splits
// into two fields and moves every later one: a line whose field count differs from the first
// document line's is refused by its number, and so is one with fewer than the 53 fields read
// (the first line of the file named as such). The COMMA record's full count is not known here:
// lines that all carry fields after the 53rd are taken. Lines all shifted alike are refused by
// their amounts: the 23 % net reads 12,00 and the 23 % VAT field holds what was field 31.
TEST(ImportCdn, KazdyWierszMaLiczbePolStandardu) {
  const std::string dobry = liniaCdn("FS", "S/1", "2", "", "100.00", "23.00");
  const std::string przesuniety = liniaCdn("FS", "S/2", "2", "", "12,345.00", "2839.35");
  const std::string krotszy = dobry.substr(0, dobry.rfind(',')) + "\r\n";
  auto dluzszy = [](std::string l, const std::string& numer) {
    l.insert(l.size() - 2, ",\"dodatkowe\",7");
    return l.replace(l.find("S/1"), 3, numer);
  };
  struct Przypadek {
    const char* nazwa;
    std::string tresc;
    const char* blad;  // nullptr: taken
    int dolaczone;
  } przypadki[] = {
      {"drugi wiersz z polem więcej", dobry + przesuniety,
       "wiersz nr 2: wiersz ma 54 pól, a pierwszy wiersz dokumentu (wiersz nr 1) ma ich 53", 0},
      {"trzeci wiersz z polem mniej niż pierwsze dwa", przesuniety + przesuniety + dobry,
       "wiersz nr 3: wiersz ma 53 pól, a pierwszy wiersz dokumentu (wiersz nr 1) ma ich 54", 0},
      {"pierwszy wiersz z polem mniej", krotszy + dobry,
       "wiersz nr 1: pierwszy wiersz zbioru ma 52 pól, a dokument w standardzie COMMA ma ich co "
       "najmniej 53",
       0},
      {"drugi wiersz z polem mniej", dobry + krotszy,
       "wiersz nr 2: wiersz ma 52 pól, a dokument w standardzie COMMA ma ich co najmniej 53", 0},
      {"wszystkie wiersze przesunięte", przesuniety + przesuniety,
       "wiersz nr 1: VAT 0,00 (pole 32) nie zgadza się z kwotą netto 12,00 (pole 29) przy stawce "
       "23 %",
       0},
      {"wszystkie wiersze z dwoma polami po ostatnim czytanym",
       dluzszy(dobry, "S/3") + dluzszy(dobry, "S/4"), nullptr, 2},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    Firma f;
    const auto przed = f.stan();
    try {
      const auto w = importuj(f, "C", zapiszPlik(f, "cdn.txt", p.tresc, core::CodePage::Mazovia));
      if (p.blad) {
        ADD_FAILURE() << "przyjęty";
        continue;
      }
      EXPECT_EQ(w.dolaczone, p.dolaczone);
      const auto m = f.wiersze();
      ASSERT_EQ(m.size(), 2u);
      EXPECT_EQ(m[0].at("NR_FAKTURY"), "S/3");
      EXPECT_EQ(m[0].at("KWOTA_N22"), "100.00");
      EXPECT_EQ(m[1].at("KWOTA_V22"), "23.00");
    } catch (const BladImportu& e) {
      ASSERT_NE(p.blad, nullptr) << e.what();
      EXPECT_NE(std::string(e.what()).find(p.blad), std::string::npos) << e.what();
      EXPECT_TRUE(f.stan() == przed);
    }
  }
}

// An exempt-only (or 0 %) line has no tax its net can be checked against: "1,200.00" written
// without quotes in the exempt field 26 reads as 1 in field 26 and 200.00 in field 27, P_10 1
// and P_13 200 instead of P_10 1 200. Alone in the file, or beside lines split alike, no field
// count tells it: the shape of the pair does, and the file is refused by its line. Without the
// separator the same amount is taken whole.
TEST(ImportCdn, KwotaZwolnionaZSeparatoremTysiecyBezCudzyslowu) {
  struct Przypadek {
    const char* nazwa;
    std::string tresc;
    const char* blad;
  } przypadki[] = {
      {"jedyny wiersz, zwolniona",
       liniaCdn("FS", "S/1", "2", "", "", "", "24-03-05", {{26, "1"}, {27, "200.00"}}),
       "wiersz nr 1: kwota z separatorem tysięcy zapisana bez cudzysłowu (pole 26 \"1\", pole 27 "
       "\"200.00\")"},
      {"drugi wiersz, 0 %",
       liniaCdn("FS", "S/1", "2", "", "100.00", "23.00") +
           liniaCdn("FS", "S/2", "2", "", "", "", "24-03-05", {{27, "12"}, {28, "345.00"}}),
       "wiersz nr 2: kwota z separatorem tysięcy zapisana bez cudzysłowu (pole 27 \"12\""},
      {"bez separatora", liniaCdn("FS", "S/1", "2", "", "", "", "24-03-05", {{26, "1200.00"}}),
       nullptr},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    Firma f;
    const auto przed = f.stan();
    try {
      importuj(f, "C", zapiszPlik(f, "cdn.txt", p.tresc, core::CodePage::Mazovia));
      if (p.blad) {
        ADD_FAILURE() << "przyjęty";
        continue;
      }
      const auto m = f.wiersze();
      ASSERT_EQ(m.size(), 1u);
      EXPECT_EQ(m[0].at("KWOTA_NZW"), "1200.00");
      EXPECT_EQ(m[0].at("KWOTA_N0K"), "0.00");
    } catch (const BladImportu& e) {
      ASSERT_NE(p.blad, nullptr) << e.what();
      EXPECT_NE(std::string(e.what()).find(p.blad), std::string::npos) << e.what();
      EXPECT_TRUE(f.stan() == przed);
    }
  }
}

// Each rate's VAT against its net at the rate of its slot in March 2024 (23, 8, 5 and 0 %):
// within 2 grosze of the net times the rate it is taken, beyond that the file is refused by
// the line. 100,00 at 23 % is 23,00; 1 000,00 at 8 % is 80,00; 10,00 at 5 % is 0,50.
TEST(ImportCdn, PodatekKazdejStawkiZgodnyZKwotaNetto) {
  struct Przypadek {
    const char* nazwa;
    std::map<std::size_t, std::string> pola;  // 29/32 23 %, 28/31 8 %, 50/52 5 %, 51/53 0 %
    const char* blad;                         // nullptr: taken
  } przypadki[] = {
      {"23 %, 8 % i 5 % zgodne",
       {{29, "100.00"}, {32, "23.00"}, {28, "1000"}, {31, "80"}, {50, "10.00"}, {52, "0.50"}},
       nullptr},
      {"o 2 grosze więcej: zaokrąglenie", {{29, "100.00"}, {32, "23.02"}}, nullptr},
      {"o 2 grosze mniej, kwoty ujemne", {{29, "-100.00"}, {32, "-22.98"}}, nullptr},
      {"o 3 grosze więcej",
       {{29, "100.00"}, {32, "23.03"}},
       "VAT 23,03 (pole 32) nie zgadza się z kwotą netto 100,00 (pole 29) przy stawce 23 %"},
      {"VAT 8 % w polu stawki 5 %",
       {{29, ""}, {32, ""}, {50, "10.00"}, {52, "0.80"}},
       "VAT 0,80 (pole 52) nie zgadza się z kwotą netto 10,00 (pole 50) przy stawce 5 %"},
      {"VAT bez netto",
       {{29, ""}, {32, ""}, {31, "8.00"}},
       "VAT 8,00 (pole 31) nie zgadza się z kwotą netto 0,00 (pole 28) przy stawce 8 %"},
      {"VAT w polu stawki 0 %",
       {{29, ""}, {32, ""}, {51, "10.00"}, {53, "0.30"}},
       "VAT 0,30 (pole 53) nie zgadza się z kwotą netto 10,00 (pole 51) przy stawce 0 %"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    Firma f;
    const std::string tresc = liniaCdn("FS", "S/1", "2", "", "100.00", "23.00") +
                              liniaCdn("FS", "S/2", "2", "", "", "", "24-03-05", p.pola);
    const auto przed = f.stan();
    try {
      const auto w = importuj(f, "C", zapiszPlik(f, "cdn.txt", tresc));
      EXPECT_EQ(p.blad, nullptr);
      EXPECT_EQ(w.dolaczone, 2);
    } catch (const BladImportu& e) {
      ASSERT_NE(p.blad, nullptr) << e.what();
      EXPECT_NE(std::string(e.what()).find(std::string("wiersz nr 2: ") + p.blad),
                std::string::npos)
          << e.what();
      EXPECT_TRUE(f.stan() == przed);
    }
  }
}

// --- Super Apteka 2000 ---

// A document block with its register sub-blocks (net, VAT, rate).
std::string dokumentApteki(const std::string& symbol, const std::string& nazwa,
                           const std::string& khkod,
                           const std::vector<std::array<std::string, 3>>& r,
                           const std::string& data = "2024-03-05") {
  std::string t = "Dokument{\n\tpominięta\n\tsymbol FK=" + symbol + "\n\tFK Nazwa=" + nazwa +
                  "\n\topis FK=WL/1\n\tdataWystawienia=" + data + "\n\tdataSprzedazy=" + data +
                  "\n\tterminPlatnosci=2024-03-20\n\t\tkhkod=" + khkod + "\n";
  for (const auto& x : r)
    t += "\tRejestr{\n\t\tsumanetto=" + x[0] + "\n\t\tsumavat=" + x[1] + "\n\t\tstawka=" + x[2] +
         "\n\t}\n";
  return t + "}\n";
}

// A document of a counterparty of another EU state takes the card that holds his VAT number
// (with or without the country code, the country on the card): the VAT-UE lists it by the card,
// and a service bought from him is one of art. 28b. A number without its country code finds
// none, and no card is ever made from a foreign number.
TEST(ImportDokumentow, DokumentKontrahentaUEBierzeKarteWgNumeruVat) {
  struct Przypadek {
    const char* system;
    std::string nip;
    const char* nrKontrah;
  } przypadki[] = {
      {"F", "DE123456781", "7"},   {"F", "de 123-456-781", "7"}, {"A", "DE123456781", "7"},
      {"K", "FR12345678901", "8"}, {"K", "123456781", "0"},      {"F", "CZ123456781", "0"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::string(p.system) + " " + p.nip);
    Firma f;
    testy::dodajWiersz(f.firma, "KONTRAH.dBF",
                       {{"NRKONTRAH", "7"}, {"KODKRAJU", "DE"}, {"NRNIP", "123456781"}});
    testy::dodajWiersz(f.firma, "KONTRAH.dBF",
                       {{"NRKONTRAH", "8"}, {"KODKRAJU", "FR"}, {"NRNIP", "FR12345678901"}});
    std::string path1 = f.zrodla;
    if (std::string(p.system) == "F") {
      path1 = zapiszPlik(f, "sym.txt",
                         "naglowek\n" + blokSymfonii("WNT", "W 1", p.nip, {{"50", "11.50", "23"}}));
    } else if (std::string(p.system) == "A") {
      path1 = zapiszPlik(f, "apteka.txt", dokumentApteki("WDT", "D/1", p.nip, {{"100", "0", "0"}}));
    } else {
      kottTabela(f.zrodla, true);
      testy::dodajWiersz(f.zrodla, "MAR2024F.DBF",
                         {{"NR_FAKTURY", "IU 1"},
                          {"NRNIP", p.nip},
                          {"OPERACJA", "U"},
                          {"WYSTAWIONO", "05-03-2024"},
                          {"KWOTA_22", "100"},
                          {"VAT_22", "23"},
                          {"T_OPERACJI", "PZ"},
                          {"KWOTA_SUMA", "100"}});
    }
    EXPECT_EQ(importuj(f, p.system, path1).dolaczone, 1);
    const auto m = f.wiersze();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].at("NRKONTRAH"), p.nrKontrah);
    EXPECT_EQ(f.wiersze("KONTRAH.dBF").size(), 2u);
  }
}

TEST(ImportApteka, KontrahenciStawkiIParagony) {
  Firma f;
  const std::string kontrahent =
      "kontrahent{\n\tnazwa=Hurtownia Farmacji\n\tmiejscowosc=Kraków\n\tnip=123-456-78-90\n"
      "\tkodpocz=30-001\n\tulica=Długa 5\n}\n";
  const auto dokument = [](const std::string& symbol, const std::string& nazwa,
                           const std::string& khkod,
                           const std::vector<std::array<std::string, 3>>& r) {
    return dokumentApteki(symbol, nazwa, khkod, r);
  };
  const std::string plik =
      zapiszPlik(f, "apteka.txt",
                 dokument("FVZ", "F/9", "1234567890", {{"1", "0", "0"}}) + kontrahent + kontrahent +
                     dokument("FVZ", "F/1", "1234567890",
                              {{"10.00", "0.80", "8"},
                               {"100.00", "23.00", "23"},
                               {"5", "0.25", "5"},
                               {"7", "1", "0"}}) +
                     dokument("PAR", "P1", "", {{"10", "2.3", "23"}}) +
                     dokument("PAR", "P2", "", {{"20", "4.6", "23"}}) +
                     "Dokument{\n\tsymbol FK=FVS\n\tFK Nazwa=S/1\n}\n");
  Odpowiedzi o;
  const WynikImportu w = importuj(f, "A", plik, o);
  EXPECT_EQ(w.znalezione, 5);
  EXPECT_EQ(w.dolaczone, 4);
  const auto karty = f.wiersze("KONTRAH.dBF");
  ASSERT_EQ(karty.size(), 1u);
  EXPECT_EQ(karty[0].at("NRNIP"), "1234567890");
  auto m = f.wiersze();
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0].at("NRKONTRAH"), "0");  // its contractor block comes later
  EXPECT_EQ(m[0].at("KONTRAHENT"), "");
  EXPECT_EQ(m[1].at("NRKONTRAH"), "1");
  EXPECT_EQ(m[1].at("KONTRAHENT"), "Hurtownia Farmacji");
  EXPECT_EQ(m[1].at("KWOTA_N7"), "10.00");
  EXPECT_EQ(m[1].at("KWOTA_N22"), "100.00");
  EXPECT_EQ(m[1].at("KWOTA_N12"), "5.00");
  EXPECT_EQ(m[1].at("KWOTA_N0K"), "7.00");
  EXPECT_EQ(m[1].at("KWOTA_NETT"), "122.00");
  EXPECT_EQ(m[1].at("KWOTA_VATT"), "24.05");  // the VAT at 0 % goes nowhere
  EXPECT_EQ(m[1].at("ZAKUP1"), "122.00");
  EXPECT_EQ(m[1].at("NR_WLASNY"), "WL/1");
  EXPECT_EQ(m[2].at("NR_FAKTURY"), "PAR-05-03-2024");
  EXPECT_EQ(m[2].at("KWOTA_N22"), "30.00");
  f.rokRownyMiesiacowi();
  Odpowiedzi o2;
  o2.tak = false;
  EXPECT_EQ(importuj(f, "A", plik, o2).dolaczone, 0);
  ASSERT_EQ(o2.komunikaty.size(), 1u);
  EXPECT_NE(o2.komunikaty[0].find("Powtórzone dokumenty (2):  \"F/9\",  \"F/1\""),
            std::string::npos)
      << o2.komunikaty[0];
  EXPECT_EQ(f.wiersze(), m);
  f.rokRownyMiesiacowi();
}

TEST(ImportApteka, TabelaMiesiacaBezStatusuNicNieZmienia) {
  Firma f;
  testy::staraTabela(f.firma, f.plik, "MIESIAC", 1);
  const auto przed = f.stan();
  const std::string plik =
      zapiszPlik(f, "a.txt", "Dokument{\n\tx\n\tsymbol FK=FVS\n\tFK Nazwa=S/1\n}\n");
  EXPECT_THROW(importuj(f, "A", plik), BladImportu);
  // Rolled back after the writing began: the records are as they were; only the header's
  // change counter (in the bytes dBase reserves for multi-user work) has moved on.
  auto bezLicznika = [](std::vector<std::string> pliki) {
    for (std::string& p : pliki)
      if (p.size() > 28) p.replace(12, 16, std::string(16, '\0'));
    return pliki;
  };
  EXPECT_TRUE(bezLicznika(f.stan()) == bezLicznika(przed));
}

// --- The four text importers over one month: split, repeated and cut sources ---

// A receipt of 5 or 6 March 2024 (`dzien`) of net `netto` at 23 % in the source of `system`.
// `vat` is its VAT, `numer` its own number in the source.
std::string paragonZrodla(char system, int dzien, const std::string& netto, const std::string& vat,
                          const std::string& numer = "") {
  const std::string dd = "0" + std::to_string(dzien);
  const std::string nr = numer.empty() ? dd : numer;
  switch (system) {
    case 'S':
      return edi("x", {dokumentEdi("PA", "", "P" + nr, "", "202403" + dd + "000000",
                                   {"\"23\",23.0000," + netto + "," + vat})});
    case 'F':
      return blokSymfonii("PAR", "PA " + nr, "", {{netto, vat, "23"}}, "2024-03-" + dd);
    case 'C':
      return liniaCdn("PA", nr, "2", "", netto, vat, "24-03-" + dd);
    default:
      return dokumentApteki("PAR", "P" + nr, "", {{netto, vat, "23"}}, "2024-03-" + dd);
  }
}
// The number of the day row of 5 or 6 March 2024 in the importer of `system`.
std::string wierszDnia(char system, int dzien) {
  const std::string d = "0" + std::to_string(dzien) + "-03-2024";
  return system == 'S' ? d + "/DS" : system == 'C' ? "PA-" + d : "PAR-" + d;
}

TEST(ImportTekstowy, DwaZbioryMiesiacaZachowujaParagonyObuDni) {
  for (char system : {'S', 'F', 'C', 'A'}) {
    SCOPED_TRACE(std::string(1, system));
    Firma f;
    const std::string tydzien1 = zapiszPlik(f, "t1.txt", paragonZrodla(system, 5, "10.00", "2.30"));
    const std::string tydzien2 = zapiszPlik(f, "t2.txt", paragonZrodla(system, 6, "20.00", "4.60"));
    const char litera[] = {system, '\0'};
    // The second week, the first again, the second again: a day already holding receipts asks,
    // and "Nie" leaves it as it was, nothing counted as taken.
    EXPECT_EQ(importuj(f, litera, tydzien1).dolaczone, 1);
    EXPECT_EQ(importuj(f, litera, tydzien2).dolaczone, 1);
    EXPECT_EQ(importuj(f, litera, tydzien1, false).dolaczone, 0);
    EXPECT_EQ(importuj(f, litera, tydzien2, false).dolaczone, 0);
    const auto m = f.wiersze();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].at("NR_FAKTURY"), wierszDnia(system, 5));
    EXPECT_EQ(m[0].at("KWOTA_N22"), "10.00");
    EXPECT_EQ(m[0].at("PRZYCHOD1"), "10.00");
    EXPECT_EQ(m[1].at("NR_FAKTURY"), wierszDnia(system, 6));
    EXPECT_EQ(m[1].at("KWOTA_N22"), "20.00");
    EXPECT_EQ(f.systemNr(), 3);
    f.rokRownyMiesiacowi();
    // A DOS end-of-file byte closing the source is not part of it.
    EXPECT_EQ(
        importuj(f, litera,
                 zapiszPlik(f, "t3.txt", paragonZrodla(system, 5, "10.00", "2.30") + "\x1a"), false)
            .dolaczone,
        0);
    EXPECT_EQ(f.wiersze(), m);
  }
}

// Sources holding receipts of 5 March (two tills, or two exports of the day): A gives
// 10,00 / 2,30, B 20,00 / 4,60, C (a second till) one receipt of the same 10,00 / 2,30 as A.
// Equal sums do not tell a repeated source from another till: a day that already holds receipts
// is added to only when the user says so, and what "Nie" leaves out is not counted as taken.
TEST(ImportTekstowy, DwaZbioryJednegoDniaZachowujaParagonyObu) {
  struct Krok {
    char zbior;  // 'A', 'B' or 'C'
    bool tak;    // the answer, when the question comes
    bool pytanie;
  };
  struct Przypadek {
    const char* nazwa;
    std::vector<Krok> kroki;
    const char *netto, *vat;
  } przypadki[] = {
      {"A, potem B: dodane", {{'A', true, false}, {'B', true, true}}, "30.00", "6.90"},
      {"A, potem B: dzień bez zmian", {{'A', true, false}, {'B', false, true}}, "10.00", "2.30"},
      {"A dwa razy: bez zmian", {{'A', true, false}, {'A', false, true}}, "10.00", "2.30"},
      {"A, potem C o tych samych sumach: dodane",
       {{'A', true, false}, {'C', true, true}},
       "20.00",
       "4.60"},
      {"A, potem C o tych samych sumach: bez zmian",
       {{'A', true, false}, {'C', false, true}},
       "10.00",
       "2.30"},
      {"A, B, znów A: bez zmian",
       {{'A', true, false}, {'B', true, true}, {'A', false, true}},
       "30.00",
       "6.90"},
      {"A, B, znów B: bez zmian",
       {{'A', true, false}, {'B', true, true}, {'B', false, true}},
       "30.00",
       "6.90"},
  };
  for (char system : {'S', 'F', 'C', 'A'}) {
    for (const Przypadek& p : przypadki) {
      SCOPED_TRACE(std::string(1, system) + ": " + p.nazwa);
      Firma f;
      const std::string a = zapiszPlik(f, "a.txt", paragonZrodla(system, 5, "10.00", "2.30", "1"));
      const std::string b = zapiszPlik(f, "b.txt", paragonZrodla(system, 5, "20.00", "4.60", "2"));
      const std::string c = zapiszPlik(f, "c.txt", paragonZrodla(system, 5, "10.00", "2.30", "3"));
      const char litera[] = {system, '\0'};
      bool pierwszy = true;
      for (const Krok& k : p.kroki) {
        Odpowiedzi o;
        o.tak = k.tak;
        const WynikImportu w = importuj(f, litera, k.zbior == 'A' ? a : k.zbior == 'B' ? b : c, o);
        EXPECT_EQ(o.pytan, k.pytanie ? 1 : 0) << k.zbior;
        // The receipt counts when it is taken (EDI++ counts the new day row only).
        const bool nowyWiersz = pierwszy;
        pierwszy = false;
        EXPECT_EQ(w.dolaczone, system == 'S' ? (nowyWiersz ? 1 : 0) : (k.tak ? 1 : 0)) << k.zbior;
        if (k.pytanie) {
          EXPECT_NE(o.pytanie.find("\"" + wierszDnia(system, 5) + "\""), std::string::npos)
              << o.pytanie;
        }
      }
      const auto m = f.wiersze();
      ASSERT_EQ(m.size(), 1u);
      EXPECT_EQ(m[0].at("NR_FAKTURY"), wierszDnia(system, 5));
      EXPECT_EQ(m[0].at("KWOTA_N22"), p.netto);
      EXPECT_EQ(m[0].at("KWOTA_V22"), p.vat);
      EXPECT_EQ(m[0].at("KWOTA_NETT"), p.netto);
      EXPECT_EQ(m[0].at("PRZYCHOD1"), p.netto);
      EXPECT_EQ(f.systemNr(), 2);
      f.rokRownyMiesiacowi();
    }
  }
}

// A document of the source in the source system's form: a receipt or a sales invoice of
// net `netto` and its VAT `vat` at 23 % issued on `data` (yyyy-mm-dd).
struct DokumentZrodla {
  bool paragon;
  std::string data, numer, netto, vat;
};
std::string zrodloDokumentow(char system, const std::vector<DokumentZrodla>& dokumenty) {
  std::vector<std::string> ediDokumenty;
  std::string t;
  for (const DokumentZrodla& d : dokumenty) {
    const std::string rrrr = d.data.substr(0, 4), mm = d.data.substr(5, 2),
                      dd = d.data.substr(8, 2);
    switch (system) {
      case 'S':
        ediDokumenty.push_back(dokumentEdi(d.paragon ? "PA" : "FS", "", d.numer, "", rrrr + mm + dd,
                                           {"\"23\",23," + d.netto + "," + d.vat}));
        break;
      case 'F':
        t += blokSymfonii(d.paragon ? "PAR" : "FVS", d.numer, "", {{d.netto, d.vat, "23"}}, d.data);
        break;
      case 'C':
        t += liniaCdn(d.paragon ? "PA" : "FS", d.numer, "2", "", d.netto, d.vat,
                      rrrr.substr(2) + "-" + mm + "-" + dd);
        break;
      default:
        t += dokumentApteki(d.paragon ? "PAR" : "FVS", d.numer, "", {{d.netto, d.vat, "23"}},
                            d.data);
    }
  }
  return system == 'S' ? edi("x", ediDokumenty) : t;
}
// The month row's number of a receipt day (dd-mm-yyyy) or of an invoice of the source.
std::string numerWiersza(char system, bool paragon, const std::string& dzien,
                         const std::string& numer) {
  if (!paragon) return system == 'S' ? numer + "/FS" : numer;
  return system == 'S' ? dzien + "/DS" : system == 'C' ? "PA-" + dzien : "PAR-" + dzien;
}

// A source running from 31 March to 1 April, imported into March and then into April: each
// month takes its own documents once, and the summary names the others.
TEST(ImportTekstowy, DokumentyInnegoMiesiacaNieSaDolaczane) {
  for (char system : {'S', 'F', 'C', 'A'}) {
    SCOPED_TRACE(std::string(1, system));
    Firma f;
    const std::string kwiecien = nazwaMiesiaca(1, 4, "2024");
    testy::nowaTabela(f.firma, kwiecien, "MIESIAC");
    const std::string plik =
        zapiszPlik(f, "z.txt",
                   zrodloDokumentow(system, {{true, "2024-03-31", "P1", "10.00", "2.30"},
                                             {false, "2024-03-31", "F1", "100.00", "23.00"},
                                             {true, "2024-04-01", "P2", "20.00", "4.60"},
                                             {false, "2024-04-01", "F2", "200.00", "46.00"}}));
    const char litera[] = {system, '\0'};
    const std::string marcowe = "\"" + numerWiersza(system, true, "31-03-2024", "") +
                                "\" (31-03-2024),  \"" + numerWiersza(system, false, "", "F1") +
                                "\" (31-03-2024)";
    const std::string kwietniowe = "\"" + numerWiersza(system, true, "01-04-2024", "") +
                                   "\" (01-04-2024),  \"" + numerWiersza(system, false, "", "F2") +
                                   "\" (01-04-2024)";
    struct Przypadek {
      int miesiac;
      const std::string& tabela;
      std::string dzien, faktura, netto, pominiete;
    } przypadki[] = {
        {3, f.plik, "31-03-2024", "F1", "10.00", kwietniowe},
        {4, kwiecien, "01-04-2024", "F2", "20.00", marcowe},
        {4, kwiecien, "01-04-2024", "F2", "20.00", marcowe},  // April again: nothing doubled
    };
    for (const Przypadek& p : przypadki) {
      Odpowiedzi o;
      o.tak = false;  // the day already holding the source's receipts stays as it was
      Postep postep;
      const WynikImportu w = importujDokumenty({f.firma, core::Period::month(2024, p.miesiac)},
                                               litera, plik, o, postep);
      EXPECT_EQ(w.znalezione, 4);
      const std::string podsumowanie = komunikatImportu(w);
      EXPECT_NE(podsumowanie.find("nie zostały dołączone (2):  " + p.pominiete), std::string::npos)
          << podsumowanie;
      const auto m = f.wiersze(p.tabela);
      ASSERT_EQ(m.size(), 2u);
      EXPECT_EQ(m[0].at("NR_FAKTURY"), numerWiersza(system, true, p.dzien, ""));
      EXPECT_EQ(m[0].at("KWOTA_N22"), p.netto);
      EXPECT_EQ(m[1].at("NR_FAKTURY"), numerWiersza(system, false, "", p.faktura));
    }
    // The April runs left March as the first run wrote it.
    const auto marzec = f.wiersze();
    ASSERT_EQ(marzec.size(), 2u);
    EXPECT_EQ(marzec[1].at("KWOTA_N22"), "100.00");
    f.rokRownyMiesiacowi();
  }
}

// The text with its first `co` replaced by `na`: a date of a source made another.
std::string zamien(std::string t, const std::string& co, const std::string& na) {
  const std::size_t i = t.find(co);
  return i == std::string::npos ? t : t.replace(i, co.size(), na);
}

// A sales invoice issued on 3 April 2024 for a supply of 31 March (art. 106i ust. 1 allows it up
// to 15 April) belongs to March's VAT (art. 19a ust. 1) and ledger (PIT act art. 14 ust. 1c),
// not to April's; a purchase invoice issued on 28 February and received in March may be
// deducted in March (art. 86 ust. 10b): the user is asked, and "Nie" names it in the summary.
// (Symfonia writes a purchase's amounts negative.)
std::string sprzedazIZakupZrodla(char system) {
  switch (system) {
    case 'S':
      return edi("x", {zamien(dokumentEdi("FS", "", "F1", "", "20240403000000",
                                          {"\"23\",23.0000,100.00,23.00"}),
                              "20240403000000,20240403000000", "20240403000000,20240331000000"),
                       dokumentEdi("FZ", "Z1", "W/1", "", "20240228000000",
                                   {"\"23\",23.0000,50.00,11.50"}, true, "towary", "", "50")});
    case 'F':
      return "naglowek\n" +
             zamien(blokSymfonii("FVS", "F1", "", {{"100.00", "23.00", "23"}}, "2024-04-03"),
                    "datasp =2024-04-03", "datasp =2024-03-31") +
             blokSymfonii("FVZ", "Z1", "", {{"-50.00", "-11.50", "23"}}, "2024-02-28");
    case 'C':
      return zamien(liniaCdn("FS", "F1", "2", "", "100.00", "23.00", "24-04-03"),
                    "24-04-03,24-04-03", "24-04-03,24-03-31") +
             liniaCdn("FZ", "Z1", "1", "", "50.00", "11.50", "24-02-28");
    default:
      return zamien(dokumentApteki("FVS", "F1", "", {{"100", "23", "23"}}, "2024-04-03"),
                    "dataSprzedazy=2024-04-03", "dataSprzedazy=2024-03-31") +
             dokumentApteki("FVZ", "Z1", "", {{"50", "11.5", "23"}}, "2024-02-28");
  }
}

TEST(ImportTekstowy, SprzedazWgDatySprzedazyZakupOtrzymanyPozniej) {
  for (char system : {'S', 'F', 'C', 'A'}) {
    for (bool tak : {true, false}) {
      SCOPED_TRACE(std::string(1, system) + (tak ? " Tak" : " Nie"));
      Firma f;
      const std::string kwiecien = nazwaMiesiaca(1, 4, "2024");
      testy::nowaTabela(f.firma, kwiecien, "MIESIAC");
      const std::string plik = zapiszPlik(f, "z.txt", sprzedazIZakupZrodla(system));
      const char litera[] = {system, '\0'};
      Odpowiedzi o;
      o.tak = tak;
      const WynikImportu w = importuj(f, litera, plik, o);
      EXPECT_EQ(o.pytan, 1);
      EXPECT_NE(o.pytanie.find("Z1"), std::string::npos) << o.pytanie;
      EXPECT_NE(o.pytanie.find("art. 86 ust. 10b"), std::string::npos) << o.pytanie;
      const auto m = f.wiersze();
      ASSERT_EQ(m.size(), tak ? 2u : 1u);
      EXPECT_EQ(m[0].at("REJESTR_SZ"), "S");
      EXPECT_EQ(m[0].at("KWOTA_N22"), "100.00");
      EXPECT_EQ(m[0].at("WYSTAWIONO"), "03-04-2024");
      EXPECT_EQ(m[0].at("KSIEGOWANO"), "31-03-2024");
      if (tak) {
        EXPECT_NE(m[1].at("REJESTR_SZ"), "S");
        EXPECT_EQ(m[1].at("KWOTA_N22"), "50.00");
        EXPECT_EQ(m[1].at("WYSTAWIONO"), "28-02-2024");
      } else {
        EXPECT_NE(komunikatImportu(w).find("(28-02-2024)"), std::string::npos)
            << komunikatImportu(w);
      }
      // Into April the sale of 31 March is not taken again.
      Odpowiedzi o4;
      o4.tak = false;
      Postep postep;
      const WynikImportu w4 =
          importujDokumenty({f.firma, core::Period::month(2024, 4)}, litera, plik, o4, postep);
      EXPECT_TRUE(f.wiersze(kwiecien).empty());
      EXPECT_NE(komunikatImportu(w4).find("(31-03-2024)"), std::string::npos)
          << komunikatImportu(w4);
      f.rokRownyMiesiacowi();
    }
  }
}

// The purchase of 28 February taken into March after "Tak" (art. 86 ust. 10b) is deducted once:
// the same source imported into April asks nothing, takes it not again and names it with the
// month that holds it.
TEST(ImportTekstowy, ZakupZWczesniejszegoMiesiacaNieJestDolaczanyDrugiRaz) {
  for (char system : {'S', 'F', 'C', 'A'}) {
    SCOPED_TRACE(std::string(1, system));
    Firma f;
    const std::string kwiecien = nazwaMiesiaca(1, 4, "2024");
    testy::nowaTabela(f.firma, kwiecien, "MIESIAC");
    const std::string plik = zapiszPlik(f, "z.txt", sprzedazIZakupZrodla(system));
    const char litera[] = {system, '\0'};
    importuj(f, litera, plik, true);
    ASSERT_EQ(f.wiersze().size(), 2u);
    Odpowiedzi o4;
    o4.tak = true;
    Postep postep;
    const WynikImportu w4 =
        importujDokumenty({f.firma, core::Period::month(2024, 4)}, litera, plik, o4, postep);
    EXPECT_EQ(o4.pytan, 0) << o4.pytanie;
    EXPECT_TRUE(f.wiersze(kwiecien).empty());
    ASSERT_EQ(w4.wczesniej.size(), 1u);
    EXPECT_EQ(w4.wczesniej[0], "\"Z1\" (03/2024)");
    EXPECT_NE(komunikatImportu(w4).find("zaksięgowane już we wcześniejszym miesiącu"),
              std::string::npos);
  }
}

// An invoice issued on 29 March 2024 before its supply of 2 April: the revenue on the day of the
// invoice, not later (PIT act art. 14 ust. 1c), the VAT with the supply (art. 19a ust. 1): March's
// ledger, April's VAT ("N"). A correction issued on 10 March of a supply of 15 January is
// settled in its own period (art. 29a ust. 13): March, "A". (CDN Klasyka has no correction.)
std::string fakturaPrzedDostawaIKorektaZrodla(char system) {
  switch (system) {
    case 'S':
      return edi("x", {zamien(dokumentEdi("FS", "", "F2", "", "20240329000000",
                                          {"\"23\",23.0000,100.00,23.00"}),
                              "20240329000000,20240329000000", "20240329000000,20240402000000"),
                       zamien(dokumentEdi("KFS", "", "K1", "", "20240310000000",
                                          {"\"23\",23.0000,-10.00,-2.30"}),
                              "20240310000000,20240310000000", "20240310000000,20240115000000")});
    case 'F':
      return "naglowek\n" +
             zamien(blokSymfonii("FVS", "F2", "", {{"100.00", "23.00", "23"}}, "2024-03-29"),
                    "datasp =2024-03-29", "datasp =2024-04-02") +
             zamien(blokSymfonii("FKS", "K1", "", {{"-10.00", "-2.30", "23"}}, "2024-03-10"),
                    "datasp =2024-03-10", "datasp =2024-01-15");
    case 'C':
      return zamien(liniaCdn("FS", "F2", "2", "", "100.00", "23.00", "24-03-29"),
                    "24-03-29,24-03-29", "24-03-29,24-04-02");
    default:
      return zamien(dokumentApteki("FVS", "F2", "", {{"100", "23", "23"}}, "2024-03-29"),
                    "dataSprzedazy=2024-03-29", "dataSprzedazy=2024-04-02") +
             zamien(dokumentApteki("FKS", "K1", "", {{"-10", "-2.3", "23"}}, "2024-03-10"),
                    "dataSprzedazy=2024-03-10", "dataSprzedazy=2024-01-15");
  }
}

TEST(ImportTekstowy, FakturaPrzedDostawaIKorektaWeWlasnymOkresie) {
  for (char system : {'S', 'F', 'C', 'A'}) {
    SCOPED_TRACE(std::string(1, system));
    Firma f;
    const std::string kwiecien = nazwaMiesiaca(1, 4, "2024");
    testy::nowaTabela(f.firma, kwiecien, "MIESIAC");
    const std::string plik = zapiszPlik(f, "z.txt", fakturaPrzedDostawaIKorektaZrodla(system));
    const char litera[] = {system, '\0'};
    const WynikImportu w = importuj(f, litera, plik, false);
    EXPECT_TRUE(w.pozaMiesiacem.empty()) << komunikatImportu(w);
    const auto m = f.wiersze();
    ASSERT_EQ(m.size(), system == 'C' ? 1u : 2u);
    EXPECT_EQ(m[0].at("KSIEGOWANO"), "29-03-2024");
    EXPECT_EQ(m[0].at("REJESTR_TN"), "N");
    EXPECT_EQ(m[0].at("KWOTA_N22"), "100.00");
    if (system != 'C') {
      EXPECT_EQ(m[1].at("KSIEGOWANO"), "10-03-2024");
      EXPECT_EQ(m[1].at("REJESTR_TN"), "A");
    }
    f.rokRownyMiesiacowi();
    // Into April neither is taken: both belong to March's ledger.
    Odpowiedzi o4;
    o4.tak = false;
    Postep postep;
    const WynikImportu w4 =
        importujDokumenty({f.firma, core::Period::month(2024, 4)}, litera, plik, o4, postep);
    EXPECT_TRUE(f.wiersze(kwiecien).empty());
    EXPECT_NE(komunikatImportu(w4).find("(29-03-2024)"), std::string::npos) << komunikatImportu(w4);
  }
}

// An intra-EU supply of 28 March invoiced on 10 April is taxed with its invoice (art. 20 ust. 1
// of the VAT act): booked in March with its VAT in April ("N"); a domestic sale of the same dates
// is taxed with its supply, in March ("A"), and so is a supply taxed at the buyer ("SRSz", art.
// 17 ust. 1 pkt 7, a row "A" of 50 in March's P_31): the firm's own sale, not dated by its
// invoice as a purchase. The sources that name the document's kind.
TEST(ImportTekstowy, DostawaWewnatrzwspolnotowaWOkresieFaktury) {
  const struct {
    char system;
    std::string zrodlo;
  } zrodla[] = {
      {'F',
       "naglowek\n" +
           zamien(blokSymfonii("WDT", "W1", "DE123456789", {{"100.00", "0", "0"}}, "2024-04-10"),
                  "datasp =2024-04-10", "datasp =2024-03-28") +
           zamien(blokSymfonii("FVS", "F1", "", {{"100.00", "23.00", "23"}}, "2024-04-10"),
                  "datasp =2024-04-10", "datasp =2024-03-28") +
           zamien(blokSymfonii("SRSz", "F2", "", {{"50.00", "0", "oo"}}, "2024-04-10"),
                  "datasp =2024-04-10", "datasp =2024-03-28")},
      {'A', zamien(dokumentApteki("WDT", "W1", "DE123456789", {{"100", "0", "0"}}, "2024-04-10"),
                   "dataSprzedazy=2024-04-10", "dataSprzedazy=2024-03-28") +
                zamien(dokumentApteki("FVS", "F1", "", {{"100", "23", "23"}}, "2024-04-10"),
                       "dataSprzedazy=2024-04-10", "dataSprzedazy=2024-03-28") +
                zamien(dokumentApteki("SRSz", "F2", "", {{"50", "0", "oo"}}, "2024-04-10"),
                       "dataSprzedazy=2024-04-10", "dataSprzedazy=2024-03-28")},
  };
  for (const auto& z : zrodla) {
    SCOPED_TRACE(std::string(1, z.system));
    Firma f;
    const std::string plik = zapiszPlik(f, "z.txt", z.zrodlo);
    const char litera[] = {z.system, '\0'};
    const WynikImportu w = importuj(f, litera, plik, false);
    EXPECT_TRUE(w.pozaMiesiacem.empty()) << komunikatImportu(w);
    const auto m = f.wiersze();
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0].at("REJESTR_SZ"), "D");
    EXPECT_EQ(m[0].at("KSIEGOWANO"), "28-03-2024");
    EXPECT_EQ(m[0].at("REJESTR_TN"), "N");
    EXPECT_EQ(m[1].at("REJESTR_SZ"), "S");
    EXPECT_EQ(m[1].at("REJESTR_TN"), "A");
    EXPECT_EQ(m[2].at("REJESTR_SZ"), "A");
    EXPECT_EQ(m[2].at("KSIEGOWANO"), "28-03-2024");
    EXPECT_EQ(m[2].at("REJESTR_TN"), "A");
    EXPECT_EQ(m[2].at("KWOTA_NBR"), "50.00");
  }
}

// Art. 42 ust. 1 pkt 1: 0 % of an intra-EU supply needs the buyer's VAT number. A source whose
// intra-EU document has none is refused by the line (record) holding it, nothing imported: the
// program cannot tell which domestic rate the supply bears instead.
TEST(ImportTekstowy, DostawaUEBezNumeruVatNabywcyOdmowiona) {
  const struct {
    const char* system;
    std::string zrodlo;
    int wiersz;
  } zrodla[] = {
      {"F",
       "naglowek\n" + blokSymfonii("FVS", "F1", "", {{"100.00", "23.00", "23"}}) +
           blokSymfonii("WDT", "W1", " ", {{"100.00", "0", "0"}}),
       21},
      {"A",
       dokumentApteki("FVS", "F1", "", {{"100", "23", "23"}}) +
           dokumentApteki("WDT", "W1", "", {{"100", "0", "0"}}),
       16},
  };
  for (const auto& z : zrodla) {
    SCOPED_TRACE(z.system);
    Firma f;
    const auto przed = f.stan();
    try {
      importuj(f, z.system, zapiszPlik(f, "z.txt", z.zrodlo));
      ADD_FAILURE() << "przyjęty";
    } catch (const BladImportu& e) {
      const std::string t = e.what();
      EXPECT_NE(t.find("wiersz nr " + std::to_string(z.wiersz) +
                       ": dostawa wewnątrzwspólnotowa bez numeru identyfikacyjnego VAT nabywcy"),
                std::string::npos)
          << t;
    }
    EXPECT_TRUE(f.stan() == przed);
  }
  Firma k;
  kottTabela(k.zrodla, true);
  testy::dodajWiersz(k.zrodla, "MAR2024F.DBF",
                     {{"NR_FAKTURY", "FD"},
                      {"OPERACJA", "D"},
                      {"KONTRAHENT", "Kunde"},
                      {"WYSTAWIONO", "05-03-2024"},
                      {"KWOTA_0K", "100"},
                      {"T_OPERACJI", "TU"},
                      {"KWOTA_SUMA", "100"}});
  const auto przed = k.stan();
  try {
    importuj(k, "K", k.zrodla, true);
    ADD_FAILURE() << "przyjęty";
  } catch (const BladImportu& e) {
    EXPECT_NE(std::string(e.what()).find("rekord nr 1: dostawa wewnątrzwspólnotowa bez numeru"),
              std::string::npos)
        << e.what();
  }
  EXPECT_TRUE(k.stan() == przed);
}

// The rate symbols of a source go to the box of their meaning, in any letter case: exempt "zw"
// into P_10 (art. 43), outside the country "np" into P_11 (art. 28b), a sale taxed at the buyer
// "oo" (art. 17 ust. 1 pkt 7-8) into P_31 as a row of its own kind; never into a rate slot with
// no tax. A sale of 10 at 23 %, 7 exempt and 3 outside the country; then one of 50 "oo".
TEST(ImportTekstowy, SymboleStawekWPolachIchZnaczenia) {
  const struct {
    char system;
    std::string zrodlo;
  } zrodla[] = {
      {'S', edi("x", {dokumentEdi("FS", "", "F1", "", "20240305000000",
                                  {"\"23\",23,10.00,2.30", "\"zw\",0,7.00,0", "\"np\",0,3.00,0"}),
                      dokumentEdi("FS", "", "F2", "", "20240305000000", {"\"oo\",0,50.00,0"})})},
      {'F', "naglowek\n" +
                blokSymfonii("FVS", "F1", "",
                             {{"10.00", "2.30", "23"}, {"7.00", "0", "zw"}, {"3.00", "0", "-2"}}) +
                blokSymfonii("SRSz", "F2", "", {{"50.00", "0", "0"}})},
      {'A',
       dokumentApteki("FVS", "F1", "", {{"10", "2.3", "23"}, {"7", "0", "zw"}, {"3", "0", "np"}}) +
           dokumentApteki("FVS", "F2", "", {{"50", "0", "oo"}})},
  };
  for (const auto& z : zrodla) {
    SCOPED_TRACE(std::string(1, z.system));
    Firma f;
    const std::string plik = zapiszPlik(f, "z.txt", z.zrodlo);
    const char litera[] = {z.system, '\0'};
    importuj(f, litera, plik);
    const auto m = f.wiersze();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].at("REJESTR_SZ"), "S");
    EXPECT_EQ(m[0].at("KWOTA_N22"), "10.00");
    EXPECT_EQ(m[0].at("KWOTA_V22"), "2.30");
    EXPECT_EQ(m[0].at("KWOTA_NZW"), "7.00");
    EXPECT_EQ(m[0].at("KWOTA_NBR"), "3.00");
    for (const char* pole : {"KWOTA_N2", "KWOTA_N12", "KWOTA_N0K"})
      EXPECT_EQ(m[0].at(pole), "0.00") << pole;
    EXPECT_EQ(m[1].at("REJESTR_SZ"), "A");
    EXPECT_EQ(m[1].at("KWOTA_NBR"), "50.00");
    for (const char* pole : {"KWOTA_N2", "KWOTA_N12", "KWOTA_N0K"})
      EXPECT_EQ(m[1].at(pole), "0.00") << pole;
    f.rokRownyMiesiacowi();
  }
}

// Each line of a sale is judged by its symbol (art. 17 ust. 1 pkt 7-8): beside a line at 23 %,
// a line "oo" is the supply taxed at the buyer (P_31), not a supply outside the country (P_11):
// a row "A" of its own with the document's number and buyer. A sale of 100 at 23 % and 40 "oo":
// a row "S" of 100 / 23 and a row "A" of 40; the year row holds both.
TEST(ImportTekstowy, PozycjaOdwrotnaObokOpodatkowanej) {
  const struct {
    char system;
    std::string zrodlo;
  } zrodla[] = {
      {'S', edi("x", {dokumentEdi("FS", "", "F1", "", "20240305000000",
                                  {"\"23\",23,100.00,23.00", "\"oo\",0,40.00,0"})})},
      {'F', "naglowek\n" +
                blokSymfonii("FVS", "F1", "", {{"100.00", "23.00", "23"}, {"40.00", "0", "oo"}})},
      {'A', dokumentApteki("FVS", "F1", "", {{"100", "23", "23"}, {"40", "0", "OO"}})},
  };
  for (const auto& z : zrodla) {
    SCOPED_TRACE(std::string(1, z.system));
    Firma f;
    const char litera[] = {z.system, '\0'};
    importuj(f, litera, zapiszPlik(f, "z.txt", z.zrodlo));
    const auto m = f.wiersze();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].at("REJESTR_SZ"), "S");
    EXPECT_EQ(m[0].at("KWOTA_N22"), "100.00");
    EXPECT_EQ(m[0].at("KWOTA_V22"), "23.00");
    EXPECT_EQ(m[0].at("KWOTA_NBR"), "0.00");
    EXPECT_EQ(m[0].at("KWOTA_NETT"), "100.00");
    EXPECT_EQ(m[0].at("PRZYCHOD1"), "100.00");
    EXPECT_EQ(m[1].at("REJESTR_SZ"), "A");
    EXPECT_EQ(m[1].at("KWOTA_NBR"), "40.00");
    EXPECT_EQ(m[1].at("KWOTA_NETT"), "40.00");
    EXPECT_EQ(m[1].at("KWOTA_N22"), "0.00");
    EXPECT_EQ(m[1].at("NR_FAKTURY"), m[0].at("NR_FAKTURY"));
    EXPECT_EQ(m[1].at("WYSTAWIONO"), m[0].at("WYSTAWIONO"));
    EXPECT_NE(m[1].at("SYSTEM_NR"), m[0].at("SYSTEM_NR"));
    f.rokRownyMiesiacowi();
  }
}

// A rate text of a known percent with its sign or a space ("23%", "8 %") goes to its slot; any
// other text names no box and refuses the source by its line, nothing imported (filed as some
// slot, P_15 would take it).
TEST(ImportTekstowy, NieznanaStawkaOdrzucanaZnanaZeZnakiemProcentu) {
  const struct {
    char system;
    std::string dobre, zle;
    int wiersz;
  } zrodla[] = {
      {'S',
       edi("x", {dokumentEdi("FS", "", "F1", "", "20240305000000",
                             {"\"23%\",23,100.00,23.00", "\"8 %\",8,50.00,4.00"})}),
       edi("x", {dokumentEdi("FS", "", "F1", "", "20240305000000",
                             {"\"23\",23,100.00,23.00", "\"A\",23,50.00,11.50"})}),
       9},
      {'F',
       "naglowek\n" +
           blokSymfonii("FVS", "F1", "", {{"100.00", "23.00", "23%"}, {"50.00", "4.00", "8 %"}}),
       "naglowek\n" +
           blokSymfonii("FVS", "F1", "", {{"100.00", "23.00", "23"}, {"50.00", "4.00", "8,5,0"}}),
       20},
      {'A', dokumentApteki("FVS", "F1", "", {{"100", "23", "23%"}, {"50", "4", "8 %"}}),
       dokumentApteki("FVS", "F1", "", {{"100", "23", "23"}, {"50", "4", "VAT"}}), 15},
  };
  for (const auto& z : zrodla) {
    SCOPED_TRACE(std::string(1, z.system));
    const char litera[] = {z.system, '\0'};
    Firma f;
    importuj(f, litera, zapiszPlik(f, "dobry.txt", z.dobre));
    const auto m = f.wiersze();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].at("KWOTA_N22"), "100.00");
    EXPECT_EQ(m[0].at("KWOTA_N7"), "50.00");
    EXPECT_EQ(m[0].at("KWOTA_V7"), "4.00");
    EXPECT_EQ(m[0].at("KWOTA_N12"), "0.00");
    EXPECT_EQ(m[0].at("KWOTA_N2"), "0.00");
    Firma g;
    const auto przed = g.stan();
    try {
      importuj(g, litera, zapiszPlik(g, "zly.txt", z.zle));
      ADD_FAILURE() << "przyjęty";
    } catch (const BladImportu& e) {
      const std::string t = e.what();
      EXPECT_NE(t.find("wiersz nr " + std::to_string(z.wiersz) + ": nieznana stawka VAT"),
                std::string::npos)
          << t;
    }
    EXPECT_TRUE(g.stan() == przed);
  }
}

TEST(ImportTekstowy, ZrodloUcieteLubZnieksztalconeJestOdrzucaneZNumeremWiersza) {
  const std::string fs = dokumentEdi("FS", "", "1/2024", "", "20240301", {"\"23\",23,1,0.23"});
  const std::string ediCaly = edi("x", {fs, fs});
  const std::string pozycja =
      blokSymfonii("FVS", "S 1", "", {{"100.00", "23.00", "23"}, {"10.00", "0.80", "8"}});
  const std::string cdn = liniaCdn("FS", "S/1", "2", "", "5", "1.15");
  const std::string apteka = dokumentApteki("FVS", "S/1", "", {{"10", "2.3", "23"}});
  const std::string paragon = dokumentApteki("PAR", "P1", "", {{"10", "2.3", "23"}});
  struct Przypadek {
    const char* system;
    const char* nazwa;
    std::string tresc;
    int wiersz;
  } przypadki[] = {
      // EDI++: the second header cut inside its quoted name (no "[ZAWARTOSC]" follows).
      {"S", "nagłówek ucięty", ediCaly.substr(0, ediCaly.rfind("Handlowa")), 10},
      {"S", "cudzysłów bez pary", edi("x", {std::string(fs).erase(fs.find("Handlowa") + 8, 1)}), 5},
      {"S", "nagłówek prawie bez pól",
       edi("x", {"[NAGLOWEK]\r\n\"FS\",1,\"1/2024\"\r\n\r\n[ZAWARTOSC]\r\n\"23\",23,1,0.23\r\n"}),
       5},
      {"S", "stawka bez VAT",
       edi("x",
           {dokumentEdi("FS", "", "1/2024", "", "20240301", {"\"23\",23,1,0.23", "\"8\",8,10"})}),
       9},
      {"S", "kwota ponad 10^11 zł",
       edi("x", {dokumentEdi("FS", "", "1/2024", "", "20240301", {"\"23\",23,100000000000.01,0"},
                             true, "", "", "0")}),
       8},
      {"S", "numer dłuższy niż pole",
       edi("x", {dokumentEdi("FS", "", "FS 123456/MAG01/2024", "", "20240301", {})}), 5},
      // Symfonia: the last position cut before its rate; the block without its "}".
      {"F", "pozycja ucięta", pozycja.substr(0, pozycja.rfind("\t\tstawkaVAT")), 19},
      {"F", "blok bez zamknięcia", pozycja.substr(0, pozycja.size() - 2), 1},
      {"F", "NIP dłuższy niż pole", blokSymfonii("FVS", "S 1", "PL 1234567890123", {}), 1},
      // CDN Klasyka: the line cut after the net; fields missing; a field too many.
      {"C", "wiersz ucięty", cdn + cdn.substr(0, cdn.find(",,1.15")), 2},
      {"C", "za mało pól", cdn.substr(0, cdn.rfind(',')) + "\r\n", 1},
      {"C", "pole za dużo", cdn + cdn.substr(0, cdn.size() - 2) + ",\r\n", 2},
      // Super Apteka 2000: a receipt cut inside its block, a register cut, a contractor.
      {"A", "paragon ucięty", paragon.substr(0, paragon.find("\tRejestr{")), 1},
      {"A", "rejestr ucięty", apteka.substr(0, apteka.rfind("\t\tstawka")), 10},
      {"A", "kontrahent bez zamknięcia", apteka + "kontrahent{\n\tnazwa=Hurt\n", 16},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    Firma f;
    // A month holding what an earlier import brought: nothing of it changes.
    importuj(f, p.system,
             zapiszPlik(f, "dobry.txt", paragonZrodla(p.system[0], 5, "10.00", "2.30")));
    const auto przed = f.stan();
    try {
      importuj(f, p.system, zapiszPlik(f, "zly.txt", p.tresc));
      ADD_FAILURE() << "przyjęty";
    } catch (const BladImportu& e) {
      const std::string t = e.what();
      EXPECT_EQ(t.rfind(bladZbioruTekstowego(), 0), 0u) << t;
      EXPECT_NE(t.find("wiersz nr " + std::to_string(p.wiersz) + ":"), std::string::npos) << t;
    }
    EXPECT_TRUE(f.stan() == przed);
  }
}

TEST(ImportTekstowy, ZrodloWUtf8JestOdrzucaneZeSlowem) {
  Firma f;
  // Written as it stands (UTF-8), not in the code page of the system: "Tarnów" in line 10.
  const std::string plik = f.zrodla + "utf8.txt";
  core::writeFile(plik, blokSymfonii("FVS", "S 1", "", {}));
  const auto przed = f.stan();
  try {
    importuj(f, "F", plik);
    ADD_FAILURE();
  } catch (const BladImportu& e) {
    EXPECT_NE(std::string(e.what()).find("wiersz nr 10: zbiór jest zapisany w kodowaniu UTF-8"),
              std::string::npos)
        << e.what();
  }
  EXPECT_TRUE(f.stan() == przed);
}

// A NIP longer than the field loses only its spaces, dots and dashes; a foreign VAT number
// keeps its letters, and one that still does not fit is refused naming its line.
TEST(ImportTekstowy, NipZSeparatoramiNieMieszczacySiePolaJestZapisanyBezNich) {
  struct Przypadek {
    const char *nip, *zapisany;  // nullptr: refused
  } przypadki[] = {
      {"PL 222-333-44-55", "PL2223334455"},
      {"IE 1234 567 WA", "IE1234567WA"},
      {"DE 123.456.789", "DE123456789"},
      {"222-333-44-55", "222-333-44-55"},  // fits: stored as given
      {"NL123456789B01", nullptr},         // 14 characters without a separator
      {"NL 1234 5678 9B01", nullptr},
  };
  for (const Przypadek& p : przypadki) {
    for (char system : {'S', 'F', 'C', 'A'}) {
      SCOPED_TRACE(std::string(p.nip) + " " + system);
      Firma f;
      const std::string tresc =
          system == 'S'
              ? edi("x",
                    {dokumentEdi("FS", "", "12/2024", p.nip, "20240306", {"\"23\",23,100,23"})})
          : system == 'F' ? blokSymfonii("FVS", "S 1", p.nip, {{"100", "23", "23"}})
          : system == 'C' ? liniaCdn("FS", "S/1", "2", p.nip, "100", "23")
                          : dokumentApteki("FVS", "S/1", p.nip, {{"100", "23", "23"}});
      const std::string plik = zapiszPlik(f, "fv.txt", tresc);
      const char litera[] = {system, '\0'};
      if (!p.zapisany) {
        const auto przed = f.stan();
        try {
          importuj(f, litera, plik);
          ADD_FAILURE() << "przyjęty";
        } catch (const BladImportu& e) {
          EXPECT_NE(
              std::string(e.what()).find("wiersz nr " + std::string(system == 'S' ? "5" : "1") +
                                         ": NIP \"" + p.nip + "\" jest dłuższy niż 13 znaków"),
              std::string::npos)
              << e.what();
        }
        EXPECT_TRUE(f.stan() == przed);
        continue;
      }
      EXPECT_EQ(importuj(f, litera, plik).dolaczone, 1);
      // Imported again: recognised by its stored NIP, nothing is added.
      EXPECT_EQ(importuj(f, litera, plik).dolaczone, 0);
      const auto m = f.wiersze();
      ASSERT_EQ(m.size(), 1u);
      EXPECT_EQ(m[0].at("NRNIP"), p.zapisany);
    }
  }
}

TEST(ImportTekstowy, PowtorzonyZbiorDajeJednoPodsumowanie) {
  Firma f;
  std::string tresc;
  for (int i = 1; i <= 12; ++i) tresc += blokSymfonii("FVS", "S " + std::to_string(i), "", {});
  const std::string plik = zapiszPlik(f, "s.txt", tresc);
  EXPECT_EQ(importuj(f, "F", plik).dolaczone, 12);
  Odpowiedzi o;
  EXPECT_EQ(importuj(f, "F", plik, o).dolaczone, 0);
  ASSERT_EQ(o.komunikaty.size(), 1u);
  EXPECT_EQ(o.komunikaty[0],
            "Powtórzone dokumenty (12):  \"S 1\",  \"S 2\",  \"S 3\",  \"S 4\",  \"S 5\",  "
            "\"S 6\",  \"S 7\",  \"S 8\",  \"S 9\",  \"S 10\"  i 2 innych\nDokumenty te nie "
            "zostaną dołączone. Sprawdź ...");
}

// --- The year row read by an independent reader ---

TEST(ImportDokumentow, DbfreadWidziWierszRokuRownySumomMiesiaca) {
  if (!fixtures::pythonHasModule("dbfread")) GTEST_SKIP() << "python3-dbfread is missing";
  Firma f;
  const std::string plik =
      zapiszPlik(f, "dane.epp",
                 edi("x", {dokumentEdi("PA", "", "P1", "", "20240305", {"\"23\",23,10.00,2.30"}),
                           dokumentEdi("FZ", "Z/1", "W/1", "", "20240306", {"\"23\",23,100,23"},
                                       true, "TOWAR", "", "100")}));
  importuj(f, "S", plik);
  const std::string skrypt =
      "import sys\nfrom dbfread import DBF\nfrom decimal import Decimal\n"
      "m=list(DBF(sys.argv[1],encoding='cp1250'))\nr=list(DBF(sys.argv[2]))[2]\n"
      "for p in ['KWOTA_N22','KWOTA_V22','ZAKUP1','PRZYCHOD1']:\n"
      "  s=sum((Decimal(str(x[p] or 0))*(1 if x['REJESTR_SZ'] in 'SDX' or p in "
      "('ZAKUP1','PRZYCHOD1') else -1) for x in m),Decimal(0))\n"
      "  print(p, s==Decimal(str(r[p] or 0)))\n";
  int kod = 0;
  const std::string wynik =
      fixtures::runPython(skrypt, f.firma + f.plik + " " + f.firma + "ROK2024.dBF", kod);
  EXPECT_EQ(kod, 0) << wynik;
  EXPECT_EQ(wynik, "KWOTA_N22 True\nKWOTA_V22 True\nZAKUP1 True\nPRZYCHOD1 True\n");
}

}  // namespace

// --- A run killed part way ---

// Holds invariant 1, invariant 2 and invariant 6 of the unit of work.
// The import killed at each step of its unit in a child process: after the next opening of
// the folder the company is as it was (the run undone as a whole, the user told so) or the
// whole run is there, with the year row equal to the month's rows.
TEST(ImportPrzerwany, CalyAlboWcale) {
  bool ukonczony = false;
  int przerwanych = 0;
  for (long krok = 1; krok <= 200 && !ukonczony; ++krok) {
    SCOPED_TRACE("krok " + std::to_string(krok));
    Firma f;
    testy::dodajWiersz(f.firma, f.plik,
                       {{"SYSTEM_NR", "9"},
                        {"NR_FAKTURY", "05-03-2024/DS"},
                        {"REJESTR_SZ", "S"},
                        {"KWOTA_N22", "500"},
                        {"PRZYCHOD1", "500"}});
    const std::string plik = zapiszPlik(
        f, "dane.epp",
        edi("x", {dokumentEdi("PA", "", "P1", "", "20240305", {"\"23\",23,10.00,2.30"}),
                  dokumentEdi("FS", "", "1/2024", "1234567890", "20240306", {"\"23\",23,1,0.23"}),
                  dokumentEdi("FS", "", "2/2024", "", "20240306", {"\"8\",8,2,0.16"})}));
    // What the tables hold (records a rollback marked deleted are not shown).
    auto tresc = [&f] {
      return std::vector{f.wiersze(), f.wiersze("KONTRAH.dBF"), f.wiersze("KONFIG.dBF"),
                         f.wiersze("ROK2024.dBF")};
    };
    const auto przed = tresc();
    const int kod = dbtest::exitCode(dbtest::spawn([&] {
      db::setKillStep(krok);
      importuj(f, "S", plik);
    }));
    const std::vector<std::string> komunikaty = wycofajPrzerwaneZapisy(f.firma);
    ukonczony = kod == 0;
    if (!ukonczony) {
      ++przerwanych;
      EXPECT_EQ(kod, 9);
      ASSERT_EQ(komunikaty.size(), 1u);
      EXPECT_NE(komunikaty[0].find("import dokumentów z innego systemu"), std::string::npos);
      EXPECT_TRUE(tresc() == przed);
    } else {
      EXPECT_TRUE(komunikaty.empty());
      const auto m = f.wiersze();
      ASSERT_EQ(m.size(), 3u);
      // The day held other receipts: the user said Yes, the source's receipt is added.
      EXPECT_EQ(m[0].at("KWOTA_N22"), "510.00");
      EXPECT_EQ(f.wiersze("KONTRAH.dBF").size(), 1u);
      EXPECT_EQ(f.systemNr(), 3);
      f.rokRownyMiesiacowi();
    }
  }
  EXPECT_TRUE(ukonczony);
  EXPECT_GT(przerwanych, 5);  // the day row reset, three rows, a card, the number, the year
}

// --- The menu command and its form ---

namespace {

// The data modules over the test's company, opened at March 2024.
struct FirmaOtwarta : Firma {
  FirmaOtwarta() {
    zwolnijModulyDanych();
    MKsiega() = StanProgramu{};
    utworzModulyDanych();
    MKsiega().czyFirmaOtwarta = true;
    MKsiega().okresRoboczy = core::Period::month(2024, 3);
    BazyKsiega->bKonfig.setFolder(firma);
    BazyKsiega->bKonfig.setTableName("KONFIG.dBF");
  }
  ~FirmaOtwarta() {
    zwolnijModulyDanych();
    MKsiega() = StanProgramu{};
  }
  std::string konfig(const char* pole) const {
    testy::Tabela t(firma, "KONFIG.dBF");
    t.open();
    return core::trim(t.fieldByName(pole).asString());
  }
};

TEST(ImportDokumentowPolecenie, WyborSystemuImportIPodsumowanie) {
  FirmaOtwarta f;
  zapiszPlik(f, "d.epp",
             edi("x", {dokumentEdi("FS", "", "1/2024", "", "20240301", {"\"23\",23,1,0.23"})}));
  // Path1 holds 30 characters: the source is named relative to the current folder.
  const std::filesystem::path poprzedni = std::filesystem::current_path();
  std::filesystem::current_path(f.zrodla);
  struct Wroc {
    std::filesystem::path p;
    ~Wroc() { std::filesystem::current_path(p); }
  } wroc{poprzedni};
  const std::string plik = "d.epp";
  ui::GTestDriver driver;
  driver.onMessage(
      "W zbiorze pomocniczym znajdowało się  1  dokumentów.  Do \"Systemu TOLMAR\" "
      "dołączono  1  dokumentów.",
      ui::mrOk);
  driver.onForm<TTransmisjaDokumentow_ZInnychSystemow>(
      [&](TTransmisjaDokumentow_ZInnychSystemow& t) {
        t.DBRadioGroup1->item(1)->click();  // SubiektGT
        BazyKsiega->bKonfig.fieldByName("PATH1").setAsString("ab");
        t.KlawImportClick();  // shorter than 3 characters: nothing happens
        EXPECT_TRUE(driver.messageTexts().empty());
        BazyKsiega->bKonfig.fieldByName("PATH1").setAsString(plik);
        t.KlawImportClick();
      });
  MImportDokumentowClick();
  EXPECT_EQ(f.wiersze().size(), 1u);
  EXPECT_EQ(f.konfig("JAKISYSTEM"), "S");
  EXPECT_EQ(f.konfig("PATH1"), plik);
  EXPECT_EQ(f.konfig("SYSTEM_NR"), "2");  // the advanced number is not written back over
  EXPECT_FALSE(BazyKsiega->bKonfig.active());
}

TEST(ImportDokumentowPolecenie, RezygnacjaPorzucaWybor) {
  FirmaOtwarta f;
  ui::GTestDriver driver;
  driver.onForm<TTransmisjaDokumentow_ZInnychSystemow>(
      [](TTransmisjaDokumentow_ZInnychSystemow& t) {
        t.DBRadioGroup1->item(5)->click();
        t.KlawRezygnuj->click();
      });
  MImportDokumentowClick();
  EXPECT_EQ(f.konfig("JAKISYSTEM"), "D");
}

}  // namespace
