// An invoice registered from its value into plain tables of a company folder: none of the
// window's data modules is built, so a posting that reached for them would fail here.
#include <gtest/gtest.h>

#include "data/GBazy.h"
#include "data/GBazyFak.h"
#include "data/otwarcie.h"
#include "fixtures/tabele_faktury.h"
#include "fixtures/temp_folder.h"
#include "invoicing/archiwum_faktur.h"
#include "invoicing/faktura_ksiegowanie.h"
#include "invoicing/faktura_tabele.h"
#include "platform/core/files.h"

namespace {

core::Currency c(const char* t) {
  return core::Currency::parse(t);
}

class RejestracjaBezModulow : public ::testing::Test {
 protected:
  fixtures::TempFolder katalog{"faktura-bez-modulow"};
  std::string folder = katalog.path() + "/";
  fixtures::TabeleFaktury t{folder, core::Period::month(2012, 1)};

  void SetUp() override {
    zwolnijModulyDanych();
    t.utworz();
    fixtures::ustawSprzedawce(folder, "Hurtownia Testowa");
    ustawKonfig("System_Nr", "40");
    ustawKonfig("NrFaktury", "7");
  }
  void TearDown() override {
    t.zamknij();
    // Nothing of the registration built a data module on the way.
    EXPECT_EQ(BazyKsiega, nullptr);
    EXPECT_EQ(BazyFaktura, nullptr);
  }

  void ustawKonfig(const char* pole, const std::string& wartosc) {
    const bool otwarta = t.konfig.active();
    if (!otwarta) t.konfig.open();
    t.konfig.first();
    t.konfig.edit();
    t.konfig.fieldByName(pole).setAsString(wartosc);
    t.konfig.post();
    if (!otwarta) t.konfig.close();
  }

  // Invoice 7/FV/2012 of 16 January 2012 to a Polish buyer: 2 x 100,00 at 23 % and 50,00 at
  // 8 %, the totals as the form writes them: 200,00 + 46,00 and 50,00 + 4,00, gross 300,00.
  static Faktura faktura() {
    Faktura f;
    WierszFaktury& n = f.naglowek;
    const std::pair<const char*, db::Value> pola[] = {
        {"TypFaktury", std::string("FAKTURA VAT")},
        {"NrFaktury", c("7")},
        {"OpisNumeru", std::string("/FV/2012")},
        {"NrKontrah", c("3")},
        {"Nazwa1", std::string("Firma")},
        {"Nazwa2", std::string("Kowalska")},
        {"KodPocz", std::string("00-950")},
        {"Adres1", std::string("Warszawa")},
        {"Adres2", std::string("Polna 1")},
        {"NrNip", std::string("525-000-00-00")},
        {"NettoBruto", std::string("N")},
        {"Wystawiono", core::Date::fromYmd(2012, 1, 16)},
        {"Sprzedano", core::Date::fromYmd(2012, 1, 16)},
        {"Platnosc", core::Date::fromYmd(2012, 1, 30)},
        {"STAWKA_22", c("23")},
        {"KWOTA_N22", c("200")},
        {"KWOTA_V22", c("46")},
        {"KWOTA_B22", c("246")},
        {"STAWKA_7", c("8")},
        {"KWOTA_N7", c("50")},
        {"KWOTA_V7", c("4")},
        {"KWOTA_B7", c("54")},
        {"KWOTA_NBR", c("250")},
        {"KWOTA_VBR", c("50")},
        {"KWOTA_BBR", c("300")},
    };
    for (const auto& [pole, wartosc] : pola) n.ustaw(pole, wartosc);
    for (const auto& [towar, cena, ilosc, stawka] :
         {std::tuple{"Farba", "100", "2", "23"}, std::tuple{"Usługa", "50", "1", "8"}}) {
      WierszFaktury l;
      l.ustaw("Towar", std::string(towar));
      l.ustaw("CenaSprz", c(cena));
      l.ustaw("IloscTowar", c(ilosc));
      l.ustaw("VatStawka", c(stawka));
      l.ustaw("FakturaKor", c("1"));
      f.pozycje.push_back(std::move(l));
    }
    return f;
  }

  // The rows of a table, opened for the reading.
  static int wierszy(db::Table& tabela) {
    tabela.open();
    const int n = tabela.recordCount();
    tabela.close();
    return n;
  }
};

// Accrual and cash method: the month row takes the VAT (register "S") or, on the cash method,
// only the revenue and the open item while the VAT waits in the cash-method table, which the
// registration makes in the folder.
TEST_F(RejestracjaBezModulow, KsiegiIArchiwumZWartosciFaktury) {
  const struct {
    const char* maPodatnik;
    const char *rejestr, *n22, *v22;
    int kasowych;
  } przypadki[] = {{"", "S", "200", "46", 0}, {"M", "_", "0", "0", 1}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.rejestr);
    for (const char* plik : {"STY2012.dBF", "ROK2012.dBF", "FAKN2012.DBF", "FAKP2012.DBF",
                             "Roz2012.dbf", "MKAS2012.dBF"})
      core::removeFile(core::resolveFile(folder, plik));
    t.utworz();
    ustawKonfig("MaPodatnik", p.maPodatnik);
    const WynikRejestracji w =
        zarejestrujFakture(faktura(), {true, true, core::Period::month(2012, 1)}, t.otworz());
    ASSERT_TRUE(w.zarejestrowano) << w.komunikat;

    db::Table& m = t.miesiac;
    m.open();
    ASSERT_EQ(m.recordCount(), 1);
    m.first();
    EXPECT_EQ(m.fieldByName("System_Nr").asInteger(), 40);
    EXPECT_EQ(m.fieldByName("Rejestr_SZ").asString(), p.rejestr);
    EXPECT_EQ(m.fieldByName("Rejestr_TN").asString(), "A");
    EXPECT_EQ(m.fieldByName("TypFaktury").asString(), "F");
    EXPECT_EQ(m.fieldByName("Nr_Faktury").asString(), "7/FV/2012");
    EXPECT_EQ(m.fieldByName("Kontrahent").asString(), "Firma Kowalska");
    EXPECT_EQ(m.fieldByName("Kwota_N22").asCurrency(), c(p.n22));
    EXPECT_EQ(m.fieldByName("Kwota_V22").asCurrency(), c(p.v22));
    EXPECT_EQ(m.fieldByName("Przychod1").asCurrency(), c("250"));
    EXPECT_EQ(m.fieldByName("Platnosc_K").asCurrency(), c("300"));
    m.close();

    db::Table& r = t.rok;
    r.open();
    r.first();
    EXPECT_EQ(r.fieldByName("Przychod1").asCurrency(), c("250"));
    EXPECT_EQ(r.fieldByName("Kwota_V22").asCurrency(), c(p.v22));
    r.close();

    t.roz.open();
    t.roz.first();
    EXPECT_EQ(t.roz.fieldByName("Kwota_WN").asCurrency(), c("300"));
    t.roz.close();

    db::Table& a = t.nagArch;
    a.open();
    a.first();
    EXPECT_EQ(a.fieldByName("System_Nr").asInteger(), 40);
    EXPECT_EQ(a.fieldByName("Nazwa1").asString(), "Firma");
    EXPECT_EQ(a.fieldByName("KWOTA_BBR").asCurrency(), c("300"));
    a.close();
    EXPECT_EQ(wierszy(t.pozArch), 2);
    if (p.kasowych) {
      EXPECT_EQ(wierszy(t.kasowa), 1);
    }

    t.konfig.first();
    // The cash-method document takes a number of its own after the invoice's.
    EXPECT_EQ(t.konfig.fieldByName("System_Nr").asInteger(), p.kasowych ? 42 : 41);
    EXPECT_EQ(t.konfig.fieldByName("NrFaktury").asInteger(), 8);
    ustawKonfig("System_Nr", "40");
    ustawKonfig("NrFaktury", "7");
    t.zamknij();
  }
}

// The working invoice handed to the registration as tables is emptied in place in the same
// unit; an invoice the registration refuses (no seller) leaves it and the books as they were.
TEST_F(RejestracjaBezModulow, FakturaRoboczaZTabelOproznianaAOdmowaNiczegoNieZmienia) {
  db::Table nag("bFakNaglowek"), poz("bFakPozycje");
  nag.setFolder(folder);
  poz.setFolder(folder);
  utworzFakNaglowek(nag, "FAKNAG.DBF");
  utworzFakPozycje(poz, "FAKPOZ.DBF");
  nag.open();
  poz.open();
  const Faktura wzor = faktura();
  nag.first();
  nag.edit();
  for (const auto& [pole, wartosc] : wzor.naglowek.pola) nag.fieldByName(pole).setValue(wartosc);
  nag.post();
  for (const WierszFaktury& l : wzor.pozycje) {
    poz.append();
    for (const auto& [pole, wartosc] : l.pola) poz.fieldByName(pole).setValue(wartosc);
    poz.post();
  }
  TabeleRejestracji tabele = t.otworz();
  tabele.bFakNaglowek = &nag;
  tabele.bFakPozycje = &poz;
  const UstawieniaRejestracji u{true, true, core::Period::month(2012, 1)};

  ustawKonfig("NAFAKTURA1", "");
  const WynikRejestracji odmowa = zarejestrujFakture(fakturaZTabel(nag, poz), u, tabele);
  EXPECT_FALSE(odmowa.zarejestrowano);
  EXPECT_EQ(odmowa.komunikat, kKomunikatBrakSprzedawcy);
  EXPECT_EQ(poz.recordCount(), 2);
  EXPECT_EQ(wierszy(t.miesiac), 0);

  ustawKonfig("NAFAKTURA1", "Hurtownia Testowa");
  const WynikRejestracji w = zarejestrujFakture(fakturaZTabel(nag, poz), u, tabele);
  ASSERT_TRUE(w.zarejestrowano) << w.komunikat;
  EXPECT_EQ(w.systemNr, 40);
  EXPECT_EQ(wierszy(t.miesiac), 1);
  EXPECT_EQ(wierszy(t.pozArch), 2);
  EXPECT_TRUE(poz.isEmpty());
  nag.first();
  EXPECT_EQ(nag.recordCount(), 1);
  EXPECT_EQ(nag.fieldByName("NrFaktury").asString(), "");
  EXPECT_EQ(nag.fieldByName("Nazwa1").asString(), "");
  nag.close();
  poz.close();
}

// The archive's re-post and deletion over the same plain tables. The 23 % line raised to three
// pieces: 300,00 + 69,00 at 23 %, 50,00 + 4,00 at 8 %, gross 423,00, revenue 350,00; the
// invoice deleted: the month row and the open item gone, the year row back to nothing.
TEST_F(RejestracjaBezModulow, PrzeksiegowanieIUsuniecieZArchiwum) {
  const UstawieniaRejestracji u{true, true, core::Period::month(2012, 1)};
  ASSERT_TRUE(zarejestrujFakture(faktura(), u, t.otworz()).zarejestrowano);
  const TabeleArchiwumFaktur a{t.nagArch, t.pozArch, t.miesiac,   t.rok,
                               t.roz,     t.konfig,  t.kontrahent};
  const auto kwota = [](db::Table& tabela, const char* pole) {
    tabela.open();
    tabela.first();
    const core::Currency k =
        tabela.eof() ? core::Currency{} : tabela.fieldByName(pole).asCurrency();
    tabela.close();
    return k;
  };
  t.nagArch.open();
  t.pozArch.open();
  t.nagArch.first();
  t.pozArch.first();
  ASSERT_EQ(t.pozArch.fieldByName("Towar").asString(), "Farba");
  t.pozArch.edit();
  t.pozArch.fieldByName("IloscTowar").setAsCurrency(c("3"));
  przeliczWartosciPozycji(t.pozArch, false);
  const WynikArchiwum poprawka =
      przeliczIZaksiegujFakture(a, ZmianaPozycji::zapis(t.pozArch), u.okresRoboczy);
  ASSERT_TRUE(poprawka.wykonano) << poprawka.blad;
  EXPECT_TRUE(poprawka.ostrzezenia.empty());
  EXPECT_EQ(t.nagArch.fieldByName("KWOTA_BBR").asCurrency(), c("423"));
  EXPECT_EQ(kwota(t.miesiac, "Kwota_N22"), c("300"));
  EXPECT_EQ(kwota(t.miesiac, "Kwota_V22"), c("69"));
  EXPECT_EQ(kwota(t.miesiac, "Kwota_BRUT"), c("423"));
  EXPECT_EQ(kwota(t.rok, "Przychod1"), c("350"));
  EXPECT_EQ(kwota(t.roz, "Kwota_WN"), c("423"));

  const WynikArchiwum usuniecie = usunFaktureZArchiwum(a, u.okresRoboczy);
  ASSERT_TRUE(usuniecie.wykonano) << usuniecie.blad;
  t.nagArch.close();
  t.pozArch.close();
  EXPECT_EQ(wierszy(t.miesiac), 0);
  EXPECT_EQ(wierszy(t.roz), 0);
  EXPECT_EQ(wierszy(t.nagArch), 0);
  EXPECT_EQ(wierszy(t.pozArch), 0);
  EXPECT_EQ(kwota(t.rok, "Przychod1"), c("0"));
  EXPECT_EQ(kwota(t.rok, "Kwota_V22"), c("0"));
}

}  // namespace
