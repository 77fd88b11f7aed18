// Registering the working invoice into the month table, the year row, the open items and the
// archive, all or nothing.
#include <gtest/gtest.h>

#include <array>

#include "data/GBazyPla.h"
#include "data/pomocnicze.h"
#include "data/tworzenie_ksiegowosc.h"
#include "firma_faktur.h"
#include "fixtures/okres.h"
#include "invoicing/fF_eFakt.h"
#include "invoicing/faktura_ksiegowanie.h"
#include "invoicing/faktura_tabele.h"
#include "ledger/metoda_kasowa.h"
#include "platform/core/files.h"
#include "vat_declarations/deklaracja_vat7.h"
#include "vat_declarations/pobranie_vat7.h"
#include "vat_declarations/zestawienie_vatue.h"

namespace faktury_test {
namespace {

// January of a monthly firm on the accrual method, the first quarter on the cash method.
const std::pair<core::Period, bool> kStyczenMiesiecznieIKwartalKasowo[] = {
    {core::Period::month(2012, 1), false}, {core::Period::quarter(2012, 1), true}};

class Ksiegowanie : public FirmaFaktur {
 protected:
  void SetUp() override {
    FirmaFaktur::SetUp();
    ustawKonfig({{"NrFaktury", "12"}, {"System_Nr", "40"}});
    otworzFakture();
    ustawNaglowek({{"TypFaktury", "FAKTURA VAT"},
                   {"NrFaktury", "12"},
                   {"OpisNumeru", "/FV/2012"},
                   {"NrKontrah", "0"},
                   {"Nazwa1", "Firma"},
                   {"Nazwa2", "Kowalski"},
                   {"KodPocz", "00-950"},
                   {"Adres1", "Warszawa"},
                   {"Adres2", "Polna 1"},
                   {"NrNip", "525-000-00-00"},
                   {"TypRejestr", "SPR"},
                   {"Wystawiono", "16-01-2012"},
                   {"Sprzedano", "02-02-2012"},
                   {"Platnosc", "23-01-2012"},
                   {"NettoBruto", "N"}});
    dodajPozycje("Farba", "100,00", "2", "23", "23%");
    dodajPozycje("Usługa", "50,00", "1", "8", "8%");
    dodajPozycje("Książka", "30,00", "1", "5", "5%");
    BazyFaktura->bFakNaglowek.edit();
    obliczFaktura();
  }
  void TearDown() override {
    zamknijFakture();
    FirmaFaktur::TearDown();
  }
  WynikRejestracji zarejestruj(bool rozrachunek = true, bool ksiega = true) {
    return zarejestrujFaktureRobocza({rozrachunek, ksiega, core::Period::month(2012, 1)});
  }
  std::string plik(const char* nazwa) { return core::readFile(core::resolveFile(folder, nazwa)); }
  // The month, the year, the archive and the open items a registration writes, and their bytes.
  static constexpr std::array<const char*, 5> kPlikiRejestracji = {
      "STY2012.dBF", "ROK2012.dBF", "FAKN2012.DBF", "FAKP2012.DBF", "Roz2012.dbf"};
  std::vector<std::string> plikiRejestracji() {
    std::vector<std::string> w;
    for (const char* p : kPlikiRejestracji) w.push_back(plik(p));
    return w;
  }
  void bezZmianPlikowRejestracji(const std::vector<std::string>& przed) {
    for (std::size_t i = 0; i < kPlikiRejestracji.size(); ++i)
      EXPECT_EQ(plik(kPlikiRejestracji[i]), przed.at(i)) << kPlikiRejestracji[i];
  }
  // The working invoice without lines.
  void usunPozycje() {
    db::Table& poz = BazyFaktura->bFakPozycje;
    while (!poz.isEmpty()) {
      poz.first();
      poz.remove();
    }
  }
  // A one-line invoice of 1 000 zł to Kunde GmbH of country `kraj` ("" Poland), registered; the
  // month row it wrote.
  // An invoice of one line of 1 000 to the buyer of `kraj` with VAT number `nip`, registered.
  WynikRejestracji zarejestrujDlaKontrahenta(const char* kraj, const char* stawka,
                                             const char* symbol, int numer, const char* wystawiono,
                                             const char* sprzedano, const char* nip) {
    return zarejestrujPozycjeDlaKontrahenta({{"1000,00", stawka, symbol}}, kraj, numer, wystawiono,
                                            sprzedano, nip);
  }
  // The same with lines of the given price, rate and symbol.
  struct Linia {
    const char *cena, *stawka, *symbol;
  };
  WynikRejestracji zarejestrujPozycjeDlaKontrahenta(std::initializer_list<Linia> linie,
                                                    const char* kraj, int numer,
                                                    const char* wystawiono, const char* sprzedano,
                                                    const char* nip) {
    usunPozycje();
    for (const Linia& l : linie) dodajPozycje("Maszyna", l.cena, "1", l.stawka, l.symbol);
    ustawNaglowek({{"TypFaktury", "FAKTURA VAT"},
                   {"NrFaktury", std::to_string(numer)},
                   {"OpisNumeru", "/FV/2012"},
                   {"Nazwa1", "Kunde GmbH"},
                   {"NrNip", nip},
                   {"KodKraju", kraj},
                   {"Wystawiono", wystawiono},
                   {"Sprzedano", sprzedano},
                   {"NettoBruto", "N"}});
    BazyFaktura->bFakNaglowek.edit();
    obliczFaktura();
    return zarejestruj();
  }
  // The VAT-7 of `okres` fetched from the company's month tables.
  TDeklaracjaVat7 deklaracjaVat7(core::Period okres, bool kasowa) {
    TDeklaracjaVat7 d = nowaDeklaracjaVat7(okres, nullptr, core::Date{}, "L");
    pobierzKwotyVat7(d, TabeleFolderuVat7(folder, folder + "KVAT2012.dBF").tabele(), kasowa);
    return d;
  }
  // The VAT-UE summary of `okres`.
  ZebraneZestawienieVatUE zestawienieVatUE(core::Period okres) {
    TabelaMiesiecy miesiace(folder);
    return zbierzZestawienieVatUE(miesiace, okres,
                                  wczytajKartyKontrahentowUE(BazyKsiega->bKontrahent));
  }
  // Cards of VAT payers: number, country, VAT number.
  void dodajKarty(std::initializer_list<std::array<const char*, 3>> karty) {
    db::Table& k = BazyKsiega->bKontrahent;
    k.open();
    for (const auto& [nr, kraj, nip] : karty) {
      k.append();
      k.fieldByName("NrKontrah").setAsString(nr);
      k.fieldByName("KodKraju").setAsString(kraj);
      k.fieldByName("NrNip").setAsString(nip);
      k.fieldByName("PlatnikVat").setAsBoolean(true);
      k.post();
    }
    k.close();
  }
  Wiersz fakturaKontrahenta(const char* kraj, const char* stawka, const char* symbol, int numer,
                            const char* wystawiono, const char* sprzedano) {
    const WynikRejestracji w = zarejestrujDlaKontrahenta(kraj, stawka, symbol, numer, wystawiono,
                                                         sprzedano, "DE123456789");
    EXPECT_TRUE(w.zarejestrowano) << w.komunikat;
    const auto m = wiersze(BazyKsiega->bMiesiac);
    return m.empty() ? Wiersz{} : m.back();
  }
};

TEST_F(Ksiegowanie, ZapisujeWierszMiesiacaRokRozrachunekIArchiwum) {
  const WynikRejestracji w = zarejestruj();
  ASSERT_TRUE(w.zarejestrowano) << w.komunikat;
  EXPECT_EQ(w.systemNr, 40);

  const auto mies = wiersze(BazyKsiega->bMiesiac);
  ASSERT_EQ(mies.size(), 1u);
  const auto& m = mies[0];
  EXPECT_EQ(m.at("System_Nr"), "40");
  EXPECT_EQ(m.at("System_Kpr"), "");  // blank: 0 until renumbered
  EXPECT_EQ(m.at("Rejestr_SZ"), "S");
  EXPECT_EQ(m.at("Rejestr_TN"), "N");
  EXPECT_EQ(m.at("Kontrahent"), "Firma Kowalski");
  EXPECT_EQ(m.at("Adres"), "00-950 Warszawa Polna 1");
  EXPECT_EQ(m.at("Zdarzenie"), "Sprzedaż  12/FV/2012");
  EXPECT_EQ(m.at("Nr_Faktury"), "12/FV/2012");
  EXPECT_EQ(m.at("Nr_Wlasny"), "12/FV/2012");
  EXPECT_EQ(m.at("TypFaktury"), "F");
  EXPECT_EQ(m.at("Ksiegowano"), "16-01-2012");
  EXPECT_EQ(m.at("Kwota_N22"), "200");
  EXPECT_EQ(m.at("Kwota_V22"), "46");
  EXPECT_EQ(m.at("Kwota_N7"), "50");
  EXPECT_EQ(m.at("Kwota_V7"), "4");
  EXPECT_EQ(m.at("Kwota_N12"), "30");
  EXPECT_EQ(m.at("Kwota_V12"), "1,5");
  EXPECT_EQ(m.at("Rejestr_KP"), "K");
  EXPECT_EQ(m.at("Przychod1"), "280");
  EXPECT_EQ(m.at("Platnosc_T"), "P");
  EXPECT_EQ(m.at("Platnosc_K"), "331,5");
  EXPECT_EQ(m.at("Kwota_BRUT"), "331,5");

  const auto rok = wiersze(BazyKsiega->bRok);
  ASSERT_GE(rok.size(), 1u);
  EXPECT_EQ(rok[0].at("Kwota_N22"), "200");
  EXPECT_EQ(rok[0].at("Kwota_V12"), "1,5");
  EXPECT_EQ(rok[0].at("Przychod1"), "280");

  const auto roz = wiersze(BazyFaktura->bRozrachunki);
  ASSERT_EQ(roz.size(), 1u);
  EXPECT_EQ(roz[0].at("System_Nr"), "40");
  EXPECT_EQ(roz[0].at("Kwota_WN"), "331,5");
  EXPECT_EQ(roz[0].at("Kwota_MA"), "0");
  EXPECT_EQ(roz[0].at("Nazwa0"), "");

  const auto arch = wiersze(BazyFaktura->bFakNagArch);
  ASSERT_EQ(arch.size(), 1u);
  EXPECT_EQ(arch[0].at("System_Nr"), "40");
  EXPECT_EQ(arch[0].at("TypRejestr"), "");
  EXPECT_EQ(arch[0].at("KWOTA_BBR"), "331,5");
  BazyFaktura->bFakPozArch.clearMasterSource();
  EXPECT_EQ(wiersze(BazyFaktura->bFakPozArch).size(), 3u);
  BazyFaktura->bFakPozArch.setMasterSource(&BazyFaktura->dsFakNagArch, "SYSTEM_NR", "SYSTEM_NR");

  zamknijFakture();
  const auto konfig = wiersze(BazyKsiega->bKonfig);
  EXPECT_EQ(konfig[0].at("System_Nr"), "41");
  EXPECT_EQ(konfig[0].at("NrFaktury"), "13");
  const auto nag = wiersze(BazyFaktura->bFakNaglowek);
  ASSERT_EQ(nag.size(), 1u);
  EXPECT_EQ(nag[0].at("NrFaktury"), "");
  EXPECT_TRUE(wiersze(BazyFaktura->bFakPozycje).empty());
}

TEST_F(Ksiegowanie, WalutaPrzeliczanaKursemBezKsiegiIRozrachunku) {
  ustawNaglowek({{"SymbWaluty", "EUR"}, {"KursWaluty", "4,1234"}, {"DzieWaluty", "1"}});
  ASSERT_TRUE(zarejestruj(false, false).zarejestrowano);
  const auto m = wiersze(BazyKsiega->bMiesiac).at(0);
  EXPECT_EQ(m.at("Kwota_N22"), "824,68");  // 200,00 x 4,1234
  EXPECT_EQ(m.at("Kwota_V12"), "6,1851");  // 1,50 x 4,1234, four decimals
  EXPECT_EQ(m.at("Rejestr_KP"), "_");
  EXPECT_EQ(m.at("Przychod1"), "");
  EXPECT_EQ(m.at("Platnosc_T"), "_");
  EXPECT_EQ(m.at("Platnosc_K"), "0");
  EXPECT_TRUE(wiersze(BazyFaktura->bRozrachunki).empty());
  EXPECT_EQ(wiersze(BazyKsiega->bRok).at(0).at("Przychod1"), "0");
  // The archive keeps the invoice's own currency amounts.
  EXPECT_EQ(wiersze(BazyFaktura->bFakNagArch).at(0).at("KWOTA_N22"), "200");
}

TEST_F(Ksiegowanie, WalutaBezKursuLubDzielnikaOdmowiona) {
  for (const auto& [kurs, dzielnik] :
       std::vector<std::pair<std::string, std::string>>{{"", "1"}, {"4,1234", "0"}}) {
    ustawNaglowek({{"SymbWaluty", "EUR"}, {"KursWaluty", kurs}, {"DzieWaluty", dzielnik}});
    const WynikRejestracji w = zarejestruj();
    EXPECT_FALSE(w.zarejestrowano);
    EXPECT_NE(w.komunikat.find("kursu lub dzielnika"), std::string::npos) << w.komunikat;
  }
  EXPECT_TRUE(wiersze(BazyKsiega->bMiesiac).empty());
}

TEST_F(Ksiegowanie, PiataStawkaBlokujeRejestracje) {
  dodajPozycje("a", "1", "1", "3", "3%");
  dodajPozycje("b", "1", "1", "7", "7%");
  const WynikRejestracji w = zarejestruj();
  EXPECT_FALSE(w.zarejestrowano);
  EXPECT_EQ(w.komunikat, kKomunikatPiecStawek);
  EXPECT_TRUE(wiersze(BazyKsiega->bMiesiac).empty());
}

TEST_F(Ksiegowanie, BezSprzedawcyOdmowionaZeWskazaniemKonfiguracji) {
  ustawKonfig({{"NAFAKTURA1", ""}, {"NAFAKTURA2", ""}, {"NAFAKTURA3", ""}});
  const WynikRejestracji w = zarejestruj();
  EXPECT_FALSE(w.zarejestrowano);
  EXPECT_NE(w.komunikat.find("Faktura → \"Konfiguracja wystawiania faktur\""), std::string::npos)
      << w.komunikat;
  EXPECT_TRUE(wiersze(BazyKsiega->bMiesiac).empty());
  EXPECT_TRUE(wiersze(BazyFaktura->bFakNagArch).empty());
  // One line of the six is a seller.
  ustawKonfig({{"NAFAKTURA6", "NIP 525-000-00-01"}});
  EXPECT_TRUE(zarejestruj().zarejestrowano);
}

TEST_F(Ksiegowanie, BladZapisuNiczegoNieZostawia) {
  const std::vector<std::string> przed = plikiRejestracji();
  // The invoice counter cannot be raised past its 16-bit field: the last step fails.
  ustawKonfig({{"NrFaktury", "65535"}});
  const WynikRejestracji w = zarejestruj();
  EXPECT_FALSE(w.zarejestrowano);
  EXPECT_EQ(w.komunikat, "Licznik NrFaktury w konfiguracji firmy jest wyczerpany !");
  bezZmianPlikowRejestracji(przed);
  EXPECT_EQ(BazyFaktura->bFakPozycje.recordCount(), 3);

  // Repeated once the counter is right: the number taken before is used again.
  ustawKonfig({{"NrFaktury", "12"}});
  const WynikRejestracji ponownie = zarejestruj();
  ASSERT_TRUE(ponownie.zarejestrowano) << ponownie.komunikat;
  EXPECT_EQ(ponownie.systemNr, 40);
  EXPECT_EQ(wiersze(BazyKsiega->bMiesiac).size(), 1u);
  EXPECT_EQ(wiersze(BazyKsiega->bKonfig).at(0).at("System_Nr"), "41");
}

TEST_F(Ksiegowanie, RozrachunekBezTabeliZaplat) {
  // A new invoice has no payments yet: its open item is written without the cash and bank
  // table, so another workstation holding that table (here: the file is missing) does not
  // stop the posting.
  const std::string kasa = core::resolveFile(folder, BazyPlatnosci->bKasa.tableName());
  ASSERT_TRUE(core::fileExists(kasa));
  core::renameFile(kasa, kasa + ".bak");
  const WynikRejestracji w = zarejestruj();
  core::renameFile(kasa + ".bak", kasa);
  ASSERT_TRUE(w.zarejestrowano) << w.komunikat;
  const auto roz = wiersze(BazyFaktura->bRozrachunki);
  ASSERT_EQ(roz.size(), 1u);
  EXPECT_EQ(roz[0].at("System_Nr"), "40");
  EXPECT_EQ(roz[0].at("Platnosc_T"), "P");
  EXPECT_FALSE(BazyPlatnosci->bKasa.active() || BazyPlatnosci->bKasa.exclusive());
}

TEST_F(Ksiegowanie, FakturaRoboczaOproznianaWMiejscu) {
  // Another open of the working lines and of the books, as other workstations hold them: the
  // registration goes on beside them and empties the lines in the file they have open.
  db::Table linie("linie"), mies("mies");
  for (auto [t, wzor] :
       {std::pair{&linie, &BazyFaktura->bFakPozycje}, std::pair{&mies, &BazyKsiega->bMiesiac}}) {
    t->setFolder(wzor->folder());
    t->setTableName(wzor->tableName());
    t->open();
  }
  ASSERT_EQ(linie.recordCount(), 3);
  const WynikRejestracji w = zarejestruj();
  ASSERT_TRUE(w.zarejestrowano) << w.komunikat;
  linie.first();
  EXPECT_TRUE(linie.eof());
  mies.first();
  ASSERT_FALSE(mies.eof());
  EXPECT_EQ(mies.fieldByName("System_Nr").asInteger(), 40);
  // The header row is blank, still the one row of the working file.
  db::Table& nag = BazyFaktura->bFakNaglowek;
  nag.first();
  EXPECT_EQ(nag.recordCount(), 1);
  EXPECT_EQ(nag.fieldByName("NrFaktury").asString(), "");
  EXPECT_EQ(nag.fieldByName("System_Nr").asString(), "");
  EXPECT_EQ(nag.fieldByName("Nazwa1").asString(), "");
  EXPECT_TRUE(BazyFaktura->bFakPozycje.isEmpty());
}

TEST_F(Ksiegowanie, WierszRokuZajetyNazywaTabeleINiczegoNieZapisuje) {
  // Another workstation holds January's row of the year table past the bounded wait.
  db::Table rok("rok");
  rok.setFolder(BazyKsiega->bRok.folder());
  rok.setTableName(BazyKsiega->bRok.tableName());
  rok.open();
  rok.first();
  rok.edit();
  const WynikRejestracji w = zarejestruj();
  rok.cancel();
  EXPECT_FALSE(w.zarejestrowano);
  EXPECT_EQ(w.komunikat, "Roczna baza danych jest niedostępna.  Spróbuj za chwilę ...");
  EXPECT_TRUE(wiersze(BazyKsiega->bMiesiac).empty());
  EXPECT_EQ(BazyFaktura->bFakPozycje.recordCount(), 3);
  // Once the row is free the same invoice registers.
  const WynikRejestracji ponownie = zarejestruj();
  ASSERT_TRUE(ponownie.zarejestrowano) << ponownie.komunikat;
  EXPECT_EQ(ponownie.systemNr, 40);
  EXPECT_EQ(wiersze(BazyFaktura->bFakNagArch).size(), 1u);
}

TEST_F(Ksiegowanie, UszkodzonaTabelaNazwanaBezProsbyOPowtorzenia) {
  // The archive's header table damaged: its cause is named, not a table to try again later.
  db::Table& arch = BazyFaktura->bFakNagArch;
  if (arch.active()) arch.close();
  core::writeFile(arch.path(), "to nie jest tabela");
  const WynikRejestracji w = zarejestruj();
  EXPECT_FALSE(w.zarejestrowano);
  EXPECT_EQ(w.komunikat, "Plik  " + arch.tableName() +
                             "  jest uszkodzony i nie może być odczytany.\nOdtwórz go z kopii "
                             "bezpieczeństwa.");
  EXPECT_TRUE(wiersze(BazyKsiega->bMiesiac).empty());
  EXPECT_EQ(BazyFaktura->bFakPozycje.recordCount(), 3);
}

TEST_F(Ksiegowanie, DrugaRejestracjaTejSamejFakturyOdmowiona) {
  // The working invoice survived a registration that reached the archive.
  ustawNaglowek({{"System_Nr", "33"}});
  db::Table& arch = BazyFaktura->bFakNagArch;
  arch.open();
  arch.append();
  arch.fieldByName("System_Nr").setAsInteger(33);
  arch.post();
  arch.close();
  const WynikRejestracji w = zarejestruj();
  EXPECT_FALSE(w.zarejestrowano);
  EXPECT_NE(w.komunikat.find("jest już zarejestrowana"), std::string::npos);
  EXPECT_TRUE(wiersze(BazyKsiega->bMiesiac).empty());
}

// The month January 2012 holds an invoice by the tax point of its supply (art. 19a ust. 1 of
// the VAT act, art. 106i ust. 1) and by the date of its revenue, the supply but not later than
// the invoice (art. 14 ust. 1c of the PIT act); a correction goes by its own issue date
// (art. 29a ust. 13). 100 zł at 23 % each.
//   issued 10-02 for the sale of 30-01: January's VAT ("A") and ledger (30-01);
//   issued 16-01 before the supply of 02-02: January's ledger, February's VAT ("N");
//   a correction issued 16-01 of a sale of 20-11-2011: January, "A", 16-01;
//   issued 16-01 for the sale of 30-12-2011: December's VAT, which January's table cannot hold:
//     refused, nothing written.
TEST_F(Ksiegowanie, MiesiacPodatkuIKsiegiWedlugDostawy) {
  const struct {
    const char *typ, *wystawiono, *sprzedano;
    bool zarejestrowano;
    const char *tn, *ksiegowano;
  } przypadki[] = {
      {"FAKTURA VAT", "10-02-2012", "30-01-2012", true, "A", "30-01-2012"},
      {"FAKTURA VAT", "16-01-2012", "02-02-2012", true, "N", "16-01-2012"},
      {"FAKTURA VAT KORYGUJĄCA", "16-01-2012", "20-11-2011", true, "A", "16-01-2012"},
      {"FAKTURA VAT", "16-01-2012", "30-12-2011", false, "", ""},
  };
  int numer = 20;
  for (const auto& p : przypadki) {
    ustawNaglowek({{"TypFaktury", p.typ},
                   {"NrFaktury", std::to_string(++numer)},
                   {"OpisNumeru", "/FV/2012"},
                   {"Nazwa1", "Firma"},
                   {"NrNip", "525-000-00-00"},
                   {"Wystawiono", p.wystawiono},
                   {"Sprzedano", p.sprzedano},
                   {"NettoBruto", "N"}});
    if (BazyFaktura->bFakPozycje.isEmpty()) dodajPozycje("Farba", "100,00", "1", "23", "23%");
    BazyFaktura->bFakNaglowek.edit();
    obliczFaktura();
    const std::size_t przed = wiersze(BazyKsiega->bMiesiac).size();
    const WynikRejestracji w = zarejestruj();
    EXPECT_EQ(w.zarejestrowano, p.zarejestrowano) << p.wystawiono << " " << w.komunikat;
    const auto mies = wiersze(BazyKsiega->bMiesiac);
    if (!p.zarejestrowano) {
      EXPECT_EQ(mies.size(), przed);
      EXPECT_NE(w.komunikat.find("12/2011"), std::string::npos) << w.komunikat;
      continue;
    }
    ASSERT_EQ(mies.size(), przed + 1);
    EXPECT_EQ(mies.back().at("Rejestr_TN"), p.tn) << p.wystawiono;
    EXPECT_EQ(mies.back().at("Ksiegowano"), p.ksiegowano) << p.wystawiono;
  }
}

// An invoice to a buyer in another EU state wholly at 0 % is an intra-EU supply (art. 13 ust. 1,
// art. 42 of the VAT act): row "D", P_21, also for a company on the cash method, which does not
// take it (art. 21 ust. 6). At 0 % to a Polish buyer it is P_13; taxed at 23 % to an EU buyer it
// is a domestic sale. 1 000 zł each; January 2012: P_21 2 000, P_13 1 000, P_19 1 000 / P_20 230.
TEST_F(Ksiegowanie, DostawaWewnatrzwspolnotowaZFaktury) {
  const struct {
    const char *kraj, *stawka, *symbol;
    bool kasowa;
    const char* rodzaj;
  } przypadki[] = {
      {"DE", "0", "0%K", false, "D"},
      {"", "0", "0%K", false, "S"},
      {"DE", "23", "23%", false, "S"},
      {"DE", "0", "0%K", true, "D"},
  };
  int numer = 30;
  for (const auto& p : przypadki) {
    ustawKonfig({{"MaPodatnik", p.kasowa ? "M" : ""}});
    const auto m =
        fakturaKontrahenta(p.kraj, p.stawka, p.symbol, ++numer, "16-01-2012", "16-01-2012");
    ASSERT_FALSE(m.empty());
    EXPECT_EQ(m.at("Rejestr_SZ"), p.rodzaj) << p.kraj << p.symbol << p.kasowa;
    EXPECT_EQ(m.at("Kwota_N0K"), p.stawka == std::string("0") ? "1000" : "0") << p.kraj;
  }
  EXPECT_TRUE(wiersze(BazyKsiega->bMetodaKasowa).empty());
  zamknijFakture();
  TDeklaracjaVat7 d = nowaDeklaracjaVat7(core::Period::month(2012, 1), nullptr, core::Date{}, "L");
  pobierzKwotyVat7(d, TabeleFolderuVat7(folder, folder + "KVAT2012.dBF").tabele(), false);
  EXPECT_EQ(d.kwota("MC1_Netto"), c("2000"));
  EXPECT_EQ(d.kwota("DC3_Netto"), c("1000"));
  EXPECT_EQ(d.kwota("DC6_Netto"), c("1000"));
  EXPECT_EQ(d.kwota("DC6_Vat"), c("230"));
}

// Art. 42 ust. 1 pkt 1: 0 % of an intra-EU supply needs the buyer's VAT number. An invoice at
// 0 % to a German buyer without one is refused and nothing is written (it would count in P_21
// and be dropped from the VAT-UE); the country's prefix alone is no number; with the number it
// is the intra-EU supply "D". At 23 % the same buyer without a number is a domestic sale.
TEST_F(Ksiegowanie, DostawaZeroProcentBezNumeruVatNabywcyOdmowiona) {
  const struct {
    const char *nip, *stawka, *symbol;
    bool zarejestrowano;
    const char* rodzaj;
  } przypadki[] = {
      {"", "0", "0%K", false, ""},
      {" DE ", "0", "0%K", false, ""},
      {"", "23", "23%", true, "S"},
      {"DE 123 456 789", "0", "0%K", true, "D"},
  };
  int numer = 60;
  for (const auto& p : przypadki) {
    const std::size_t przed = wiersze(BazyKsiega->bMiesiac).size();
    const WynikRejestracji w = zarejestrujDlaKontrahenta("DE", p.stawka, p.symbol, ++numer,
                                                         "16-01-2012", "16-01-2012", p.nip);
    EXPECT_EQ(w.zarejestrowano, p.zarejestrowano) << "\"" << p.nip << "\" " << w.komunikat;
    const auto m = wiersze(BazyKsiega->bMiesiac);
    if (!p.zarejestrowano) {
      EXPECT_EQ(m.size(), przed) << p.nip;
      EXPECT_EQ(w.komunikat,
                "Faktura ze stawką 0 % dla nabywcy z innego kraju Unii Europejskiej (DE) nie ma "
                "numeru identyfikacyjnego VAT nabywcy.\nStawka 0 % wewnątrzwspólnotowej dostawy "
                "wymaga numeru VAT nabywcy (art. 42 ust. 1 pkt 1 ustawy o VAT).  Wpisz numer VAT "
                "nabywcy albo zastosuj stawkę krajową, a potem zarejestruj fakturę.");
      continue;
    }
    ASSERT_EQ(m.size(), przed + 1) << p.nip;
    EXPECT_EQ(m.back().at("Rejestr_SZ"), p.rodzaj) << p.nip;
  }
}

// An intra-EU supply of 30 January invoiced on 10 February is taxed with the invoice (art. 20
// ust. 1): booked in January (its revenue), its VAT in February (P_21 of February 1 000, of
// January 0). The same dates at 23 % to a Polish buyer are taxed with the supply, in January.
TEST_F(Ksiegowanie, DostawaWewnatrzwspolnotowaWOkresieFaktury) {
  const struct {
    const char *kraj, *stawka, *symbol, *tn;
  } przypadki[] = {{"DE", "0", "0%K", "N"}, {"", "23", "23%", "A"}};
  int numer = 40;
  for (const auto& p : przypadki) {
    const auto m =
        fakturaKontrahenta(p.kraj, p.stawka, p.symbol, ++numer, "10-02-2012", "30-01-2012");
    ASSERT_FALSE(m.empty());
    EXPECT_EQ(m.at("Rejestr_TN"), p.tn) << p.kraj;
    EXPECT_EQ(m.at("Ksiegowano"), "30-01-2012") << p.kraj;
  }
  zamknijFakture();
  const std::pair<const char*, const char*> okresy[] = {{"201201", "0"}, {"201202", "1000"}};
  for (const auto& [okres, p21] : okresy) {
    TDeklaracjaVat7 d = nowaDeklaracjaVat7(fixtures::okres(okres), nullptr, core::Date{}, "L");
    pobierzKwotyVat7(d, TabeleFolderuVat7(folder, folder + "KVAT2012.dBF").tabele(), false);
    EXPECT_EQ(d.kwota("MC1_Netto"), c(p21)) << okres;
  }
}

// A service to a taxpayer of another EU state is taxed where he has his seat (art. 28b ust. 1):
// no Polish tax falls on it, the declaration reports it in P_11 and in its "of which" P_12
// (art. 100 ust. 1 pkt 4) and the VAT-UE in part E by the buyer's number, in the period the
// service was performed (art. 19a ust. 1: performed 30 January, invoiced 10 February: January).
// A company on the cash method has no tax of the country to defer: the invoice goes into the
// register at once, not into the cash-method table. The same line to a Polish buyer, or to a
// buyer of another EU state without his VAT number, is a domestic row outside the tax (P_11
// only). Five invoices of 1 000 zł "NIE" (two to Kunde GmbH, DE 123456789, and one to Kunde
// written "DE-123456-789" on a second card): P_11 5 000, P_12 3 000; part E one position,
// DE 123456789, 3 000; the quarter on the cash method alike.
TEST_F(Ksiegowanie, UslugaDlaPodatnikaZUEWWierszu12IWCzesciE) {
  dodajKarty({{"7", "DE", "DE123456789"},
              {"8", "", "525-000-00-08"},
              {"9", "DE", ""},
              {"10", "DE", "DE-123456-789"}});
  const struct {
    const char *kontrahent, *kraj, *nip;
    bool kasowa;
    const char* rodzaj;
  } przypadki[] = {
      {"7", "DE", "DE123456789", false, "D"},
      {"7", "DE", "DE123456789", true, "D"},
      {"10", "DE", "DE-123456-789", true, "D"},
      {"8", "", "525-000-00-08", false, "S"},
      {"9", "DE", "", false, "S"},
  };
  int numer = 70;
  for (const auto& p : przypadki) {
    ustawKonfig({{"MaPodatnik", p.kasowa ? "M" : ""}, {"DeklaVat7K", p.kasowa ? "K" : ""}});
    ustawNaglowek({{"NrKontrah", p.kontrahent}});
    const WynikRejestracji w =
        zarejestrujDlaKontrahenta(p.kraj, "0", "NIE", ++numer, "10-02-2012", "30-01-2012", p.nip);
    ASSERT_TRUE(w.zarejestrowano) << w.komunikat;
    const Wiersz m = wiersze(BazyKsiega->bMiesiac).back();
    EXPECT_EQ(m.at("Rejestr_SZ"), p.rodzaj) << p.kontrahent << p.kasowa;
    EXPECT_EQ(m.at("Rejestr_TN"), "A") << p.kontrahent << p.kasowa;
    EXPECT_EQ(m.at("Kwota_NBR"), "1000") << p.kontrahent << p.kasowa;
  }
  EXPECT_TRUE(wiersze(BazyKsiega->bMetodaKasowa).empty());
  zamknijFakture();
  for (const auto& [okres, kasowa] : kStyczenMiesiecznieIKwartalKasowo) {
    const TDeklaracjaVat7 d = deklaracjaVat7(okres, kasowa);
    EXPECT_EQ(d.kwota("DC7_Netto"), c("5000")) << kasowa;
    EXPECT_EQ(d.kwota("MC7_Netto"), c("3000")) << kasowa;
    EXPECT_EQ(d.kwota("DC6_Netto"), c("0")) << kasowa;
    const ZebraneZestawienieVatUE z = zestawienieVatUE(okres);
    ASSERT_EQ(z.wiersze.size(), 1u) << kasowa;
    EXPECT_EQ(z.wiersze[0].kodKraju, "DE");
    EXPECT_EQ(z.wiersze[0].kwotaNbr, c("3000"));
    EXPECT_EQ(z.wiersze[0].kwotaNett, c("0"));
  }
}

// An exempt supply (art. 43 ust. 1) stays exempt beside goods of an intra-EU supply on one
// invoice: 1 000 zł of goods at 0 % and 400 zł exempt to Kunde GmbH, DE 123456789, issued and
// delivered 16 January, once on the accrual method and once on the cash method of a quarterly
// firm. The goods are the intra-EU supply (P_21 2 000, part C 2 000), the exempt lines a supply
// in the country (P_10 800), in January and in the first quarter alike.
TEST_F(Ksiegowanie, ZwolnionaPozycjaFakturyUEWWierszu10) {
  dodajKarty({{"7", "DE", "DE123456789"}});
  int numer = 80;
  for (const bool kasowa : {false, true}) {
    ustawKonfig({{"MaPodatnik", kasowa ? "M" : ""}, {"DeklaVat7K", kasowa ? "K" : ""}});
    ustawNaglowek({{"NrKontrah", "7"}});
    const WynikRejestracji w =
        zarejestrujPozycjeDlaKontrahenta({{"1000,00", "0", "0%K"}, {"400,00", "0", "ZW."}}, "DE",
                                         ++numer, "16-01-2012", "16-01-2012", "DE123456789");
    ASSERT_TRUE(w.zarejestrowano) << w.komunikat;
    const Wiersz m = wiersze(BazyKsiega->bMiesiac).back();
    EXPECT_EQ(m.at("Rejestr_SZ"), "D") << kasowa;
    EXPECT_EQ(m.at("Kwota_NZW"), "400") << kasowa;
  }
  zamknijFakture();
  for (const auto& [okres, kasowa] : kStyczenMiesiecznieIKwartalKasowo) {
    const TDeklaracjaVat7 d = deklaracjaVat7(okres, kasowa);
    EXPECT_EQ(d.kwota("DC1_Netto"), c("800")) << kasowa;
    EXPECT_EQ(d.kwota("MC1_Netto"), c("2000")) << kasowa;
    const ZebraneZestawienieVatUE z = zestawienieVatUE(okres);
    ASSERT_EQ(z.wiersze.size(), 1u) << kasowa;
    EXPECT_EQ(z.wiersze[0].kwotaNett, c("2000")) << kasowa;
    EXPECT_EQ(z.wiersze[0].kwotaNbr, c("0")) << kasowa;
  }
}

// An advance received before the supply is taxed with its receipt (art. 19a ust. 8): the form's
// "Data zaliczki". An advance of 28-12-2011 invoiced on 05-01-2012 is December's, and in January
// the registration is refused naming 12/2011; one of 30-01-2012 invoiced on 05-02-2012 for a
// supply of 20-02-2012 is January's; an invoice of 20-01-2012 for an advance paid on 03-02-2012
// is February's. 1 000 zł at 23 % each: P_19 1 000 / P_20 230 in January and in February.
TEST_F(Ksiegowanie, ZaliczkaWMiesiacuJejOtrzymania) {
  const struct {
    const char *wystawiono, *sprzedano, *zaliczka;
    bool zarejestrowano;
    const char *tn, *ksiegowano;
  } przypadki[] = {
      {"05-01-2012", "", "28-12-2011", false, "", ""},
      {"05-02-2012", "20-02-2012", "30-01-2012", true, "A", "30-01-2012"},
      {"20-01-2012", "", "03-02-2012", true, "N", "20-01-2012"},
  };
  int numer = 80;
  for (const auto& p : przypadki) {
    ustawNaglowek({{"Zaliczka", p.zaliczka}});
    const WynikRejestracji w = zarejestrujDlaKontrahenta("", "23", "23%", ++numer, p.wystawiono,
                                                         p.sprzedano, "525-000-00-00");
    EXPECT_EQ(w.zarejestrowano, p.zarejestrowano) << p.zaliczka << " " << w.komunikat;
    if (!p.zarejestrowano) {
      EXPECT_NE(w.komunikat.find("12/2011"), std::string::npos) << w.komunikat;
      continue;
    }
    const Wiersz m = wiersze(BazyKsiega->bMiesiac).back();
    EXPECT_EQ(m.at("Rejestr_TN"), p.tn) << p.zaliczka;
    EXPECT_EQ(m.at("Ksiegowano"), p.ksiegowano) << p.zaliczka;
  }
  zamknijFakture();
  for (const char* okres : {"201201", "201202"}) {
    TDeklaracjaVat7 d = nowaDeklaracjaVat7(fixtures::okres(okres), nullptr, core::Date{}, "L");
    pobierzKwotyVat7(d, TabeleFolderuVat7(folder, folder + "KVAT2012.dBF").tabele(), false);
    EXPECT_EQ(d.kwota("DC6_Netto"), c("1000")) << okres;
    EXPECT_EQ(d.kwota("DC6_Vat"), c("230")) << okres;
  }
}

// A supply under the margin scheme is taxed on the margin (art. 120 ust. 4): a phone bought for
// 1 000,00 and sold for 1 230,00 bears 43,01 of VAT on 186,99, not 230 on 1 000. The invoice does
// not know the purchase price, so a margin invoice ("FAKTURA VAT MARŻA", kind "V") with its
// price at 23 % is refused, nothing is written, and the word names the register where margin
// sales are kept. The same invoice as "FAKTURA VAT" registers; a margin invoice of its price
// "NIE" registers as the record of the price and gives no box (P_19, P_20, P_11 0).
TEST_F(Ksiegowanie, FakturaMarzaOdmowionaZeWskazaniemRejestruMarzy) {
  const struct {
    const char *typ, *stawka, *symbol;
    bool zarejestrowano;
  } przypadki[] = {
      {"FAKTURA VAT MARŻA", "23", "23%", false},
      {"FAKTURA VAT MARŻA", "0", "NIE", true},
  };
  for (const auto& p : przypadki) {
    usunPozycje();
    dodajPozycje("Telefon używany", "1230,00", "1", p.stawka, p.symbol);
    ustawNaglowek({{"TypFaktury", p.typ}, {"NettoBruto", "B"}, {"Sprzedano", "16-01-2012"}});
    BazyFaktura->bFakNaglowek.edit();
    obliczFaktura();
    const std::size_t przed = wiersze(BazyKsiega->bMiesiac).size();
    const WynikRejestracji w = zarejestruj();
    EXPECT_EQ(w.zarejestrowano, p.zarejestrowano) << p.symbol << " " << w.komunikat;
    EXPECT_EQ(wiersze(BazyKsiega->bMiesiac).size(), przed + (p.zarejestrowano ? 1 : 0));
    if (p.zarejestrowano) continue;
    EXPECT_TRUE(wiersze(BazyFaktura->bFakNagArch).empty());
    EXPECT_TRUE(wiersze(BazyFaktura->bRozrachunki).empty());
    EXPECT_EQ(w.komunikat,
              "Faktura VAT marża ze stawką podatku nie zostanie zarejestrowana z fakturowania: "
              "podatek od sprzedaży towarów używanych liczy się od marży (art. 120 ust. 4 ustawy o "
              "VAT), a faktura nie zna ceny ich zakupu, więc cała cena byłaby sprzedażą "
              "opodatkowaną.\nZarejestruj sprzedaż w  Księga przychodów → \"Rejestr Vat marża "
              "dla towarów handlowych\" → \"Rejestracja  i  rozliczenie towarów wg marży\", a "
              "potem przenieś ją do księgi poleceniem \"Przeglądanie, przeniesienie i wydruk "
              "sprzedaży\".");
  }
  zamknijFakture();
  TDeklaracjaVat7 d = nowaDeklaracjaVat7(fixtures::okres("201201"), nullptr, core::Date{}, "L");
  pobierzKwotyVat7(d, TabeleFolderuVat7(folder, folder + "KVAT2012.dBF").tabele(), false);
  for (const char* pole : {"DC6_Netto", "DC6_Vat", "DC7_Netto"})
    EXPECT_EQ(d.kwota(pole), c("0")) << pole;
}

// On the cash method the tax of a sale to a buyer who is no VAT payer falls due on payment but
// not later than the 180th day after the supply (art. 21 ust. 1 pkt 2): 16-01-2012 + 180 days =
// 14-07-2012, also for a buyer with a NIP whose card says he is no VAT payer. A VAT payer's
// waits for his payment (pkt 1).
TEST_F(Ksiegowanie, MetodaKasowa180DzienDlaNabywcyNiebedacegoPlatnikiemVat) {
  ustawKonfig({{"MaPodatnik", "M"}});
  {
    db::Table& k = BazyKsiega->bKontrahent;
    k.open();
    for (const auto& [nr, platnik] : {std::pair{"5", false}, std::pair{"6", true}}) {
      k.append();
      k.fieldByName("NrKontrah").setAsString(nr);
      k.fieldByName("NrNip").setAsString("525-000-00-0" + std::string(nr));
      k.fieldByName("PlatnikVat").setAsBoolean(platnik);
      k.post();
    }
    k.close();
  }
  const struct {
    const char *kontrahent, *nip, *obowiazek;
  } przypadki[] = {
      {"5", "525-000-00-05", "14-07-2012"},
      {"6", "525-000-00-06", ""},
      {"0", "", "14-07-2012"},
  };
  int numer = 40;
  for (const auto& p : przypadki) {
    ustawNaglowek({{"NrFaktury", std::to_string(++numer)},
                   {"NrKontrah", p.kontrahent},
                   {"NrNip", p.nip},
                   {"Wystawiono", "16-01-2012"},
                   {"Sprzedano", "16-01-2012"}});
    if (BazyFaktura->bFakPozycje.isEmpty()) dodajPozycje("Farba", "100,00", "1", "23", "23%");
    BazyFaktura->bFakNaglowek.edit();
    obliczFaktura();
    const WynikRejestracji w = zarejestruj();
    ASSERT_TRUE(w.zarejestrowano) << w.komunikat;
    EXPECT_EQ(wiersze(BazyKsiega->bMetodaKasowa).back().at("MK_Zaplaty"), p.obowiazek)
        << p.kontrahent;
  }
}

// On the cash method the buyer's card decides whether a buyer with a NIP is a VAT payer, and so
// whether the tax waits for his payment or falls due on the 180th day: a card file that cannot be
// read refuses the registration by its name, and nothing is written.
TEST_F(Ksiegowanie, MetodaKasowaBezKartotekiKontrahentowOdmowiona) {
  ustawKonfig({{"MaPodatnik", "M"}});
  ustawNaglowek({{"NrKontrah", "5"}});
  BazyFaktura->bFakNaglowek.edit();
  obliczFaktura();
  db::Table& k = BazyKsiega->bKontrahent;
  if (k.active()) k.close();
  const std::string plikKart = k.path();
  const std::string tresc = core::readFile(plikKart);
  const std::vector<std::string> przed = plikiRejestracji();

  // Damaged: named, with no retry that could not mend it.
  core::writeFile(plikKart, "to nie jest tabela");
  WynikRejestracji w = zarejestruj();
  EXPECT_FALSE(w.zarejestrowano);
  EXPECT_EQ(w.komunikat, "Plik  " + k.tableName() +
                             "  jest uszkodzony i nie może być odczytany.\nOdtwórz go z kopii "
                             "bezpieczeństwa.");
  core::writeFile(plikKart, tresc);

  // Held by a whole-table rewrite elsewhere: to be tried again.
  db::Table inny("inny");
  inny.setFolder(k.folder());
  inny.setTableName(k.tableName());
  inny.setExclusive(true);
  inny.open();
  w = zarejestruj();
  inny.close();
  EXPECT_FALSE(w.zarejestrowano);
  EXPECT_EQ(w.komunikat, "Baza danych kontrahentów jest niedostępna.  Spróbuj za chwilę ...");

  bezZmianPlikowRejestracji(przed);
  EXPECT_TRUE(wiersze(BazyKsiega->bMetodaKasowa).empty());
  EXPECT_EQ(BazyFaktura->bFakPozycje.recordCount(), 3);
}

// A company on the cash method (MaPodatnik "M", VAT-7K): the invoice's VAT waits in the
// cash-method table, the month row keeps the revenue and the open item only; paid in two parts
// (6 150 zł in January, 6 150 zł in April) the VAT is due as paid (art. 21 ust. 1): 5 000 zł net
// and 1 150 zł of VAT in each quarter, nothing at issue.
TEST_F(Ksiegowanie, MetodaKasowaVatCzekaNaZaplateIWchodziWKwartalZaplaty) {
  ustawKonfig({{"MaPodatnik", "M"}, {"DeklaVat7K", "K"}});
  usunPozycje();
  dodajPozycje("Maszyna", "10000,00", "1", "23", "23%");
  ustawNaglowek({{"Sprzedano", "16-01-2012"}});
  BazyFaktura->bFakNaglowek.edit();
  obliczFaktura();
  const WynikRejestracji w = zarejestruj();
  ASSERT_TRUE(w.zarejestrowano) << w.komunikat;
  zamknijFakture();

  const auto m = wiersze(BazyKsiega->bMiesiac).at(0);
  EXPECT_EQ(m.at("Rejestr_SZ"), "_");
  for (const char* pole : {"Kwota_N22", "Kwota_V22"}) EXPECT_EQ(m.at(pole), "") << pole;
  EXPECT_EQ(m.at("Przychod1"), "10000");
  EXPECT_EQ(m.at("Platnosc_K"), "12300");
  EXPECT_EQ(wiersze(BazyKsiega->bRok).at(0).at("Kwota_V22"), "0");
  EXPECT_EQ(wiersze(BazyKsiega->bRok).at(0).at("Przychod1"), "10000");
  EXPECT_EQ(wiersze(BazyFaktura->bRozrachunki).at(0).at("Kwota_WN"), "12300");

  db::Table& kas = BazyKsiega->bMetodaKasowa;
  const auto k = wiersze(kas);
  ASSERT_EQ(k.size(), 1u);
  EXPECT_EQ(k[0].at("System_Nr"), "41");  // a number of its own, after the invoice's 40
  EXPECT_EQ(k[0].at("Rejestr_SZ"), "X");
  EXPECT_EQ(k[0].at("Nr_Faktury"), "12/FV/2012");
  EXPECT_EQ(k[0].at("Kwota_N22"), "10000");
  EXPECT_EQ(k[0].at("Kwota_V22"), "2300");
  EXPECT_EQ(k[0].at("Kwota_BRUT"), "12300");
  EXPECT_EQ(k[0].at("MK_Podatku"), "16-01-2012");
  EXPECT_EQ(k[0].at("MK_Zaplaty"), "");  // the buyer has a NIP: due on payment only
  EXPECT_EQ(wiersze(BazyKsiega->bKonfig).at(0).at("System_Nr"), "42");

  // The two payments moved through the cash-method register, each in its own month.
  RozmowaZaplaty tak{[](const std::string&) { return true; },
                     [](const std::string& t) { ADD_FAILURE() << t; }};
  db::Table kwiecien;
  kwiecien.setFolder(folder);
  utworzBazeMiesiaca(kwiecien, nazwaMiesiaca(1, 4, "2012"));
  db::Table& rok = BazyKsiega->bRok;
  for (auto [miesiac, tabela, dzien] :
       {std::tuple{1, &BazyKsiega->bMiesiac, 20}, {4, &kwiecien, 10}}) {
    for (db::Table* t : {&kas, tabela, &rok}) t->open();
    kas.first();
    zatwierdzZaplate(kas, *tabela, rok, BazyKsiega->bKonfig, core::Period::month(2012, miesiac),
                     c("6150"), core::Date::fromYmd(2012, miesiac, dzien), tak);
    for (db::Table* t : {&kas, tabela, &rok}) t->close();
  }
  EXPECT_TRUE(wiersze(kas).empty());

  for (auto [okres, netto, vat] :
       {std::tuple{"20121", "5000", "1150"}, {"20122", "5000", "1150"}}) {
    TDeklaracjaVat7 d = nowaDeklaracjaVat7(fixtures::okres(okres), nullptr, core::Date{}, "L");
    pobierzKwotyVat7(d, TabeleFolderuVat7(folder, folder + "KVAT2012.dBF").tabele(), true);
    EXPECT_EQ(d.kwota("DC6_Netto"), c(netto)) << okres;
    EXPECT_EQ(d.kwota("DC6_Vat"), c(vat)) << okres;
  }
}

}  // namespace
}  // namespace faktury_test
