// A cash or bank document being typed: the open items its choosers offer, what choosing one
// proposes, the counterparty pick, the bank archive's proposals, and the save of a voucher with
// its number and payments as one unit (also when it was printed and saved before).
#include "payments/dokument_zaplaty.h"

#include <gtest/gtest.h>

#include "ledger/tabele_ksiegi.h"
#include "platform/core/files.h"
#include "platform/dbase/error.h"
#include "platform/dbase/value.h"

namespace dokument_zaplaty_test {

namespace {

using ksiega_test::zl;

class DokumentZaplaty : public ::testing::Test {
 protected:
  ksiega_test::TabeleKsiegi t;
  db::Table& r = t.bRozrachunki;
  db::Table& k = t.bKasa;

  void SetUp() override {
    r.open();
    pozycja(11, 5, "S", "1000");
    pozycja(12, 5, "S", "250");
    pozycja(13, 5, "S", "0");  // settled
    pozycja(14, 5, "Z", "250");
    pozycja(15, 6, "S", "70");
    pozycja(16, 0, "S", "40");  // an item without a counterparty
    r.close();
    r.setExclusive(true);
    r.open();
    k.open();
    t.bKonfig.open();
    t.bKonfig.edit();
    t.bKonfig.fieldByName("KPDOKUMENT").setAsInteger(17);
    t.bKonfig.fieldByName("KPOPISNR").setAsString("/KP/2012");
    t.bKonfig.fieldByName("NADOKKPKW1").setAsString("Firma Testowa");
    t.bKonfig.post();
  }
  void pozycja(long long nr, int kontrahent, const char* strona, const char* otwarta) {
    r.append();
    r.fieldByName("SYSTEM_NR").setAsInteger(nr);
    r.fieldByName("NRKONTRAH").setAsInteger(kontrahent);
    r.fieldByName("REJESTR_SZ").setAsString(strona);
    r.fieldByName("NR_FAKTURY").setAsString("FV " + std::to_string(nr));
    r.fieldByName("WYSTAWIONO").setAsDate(core::Date::fromYmd(2012, 3, 3));
    r.fieldByName("PLATNOSC_K").setAsCurrency(zl(otwarta));
    r.fieldByName(std::string(strona) == "S" ? "KWOTA_WN" : "KWOTA_MA").setAsCurrency(zl(otwarta));
    r.post();
  }
  std::vector<long long> oferowane(const std::string& rodzaj) {
    przygotujWyborPozycji(r, k, rodzaj);
    std::vector<long long> w;
    for (r.first(); !r.eof(); r.next()) w.push_back(r.fieldByName("SYSTEM_NR").asInteger());
    return w;
  }
  void wybierz(int slot, long long nr, const std::string& rodzaj) {
    przygotujWyborPozycji(r, k, rodzaj);
    ASSERT_TRUE(r.locate("SYSTEM_NR", {db::Value(nr)}));
    wybierzPozycjeDokumentu(k, slot, r, rodzaj);
    zakonczWyborPozycji(r);
  }
  core::Currency otwarta(long long nr, const char* pole = "KWOTA_WN") {
    r.setFiltered(false);
    EXPECT_TRUE(r.locate("SYSTEM_NR", {db::Value(nr)}));
    return r.fieldByName(pole).asCurrency();
  }
  core::Currency kwota(const char* pole) { return k.fieldByName(pole).asCurrency(); }
};

TEST_F(DokumentZaplaty, WyborOferujeNieuregulowaneKontrahentaPoStronieDokumentu) {
  k.append();
  EXPECT_EQ(oferowane("KP"), (std::vector<long long>{16}));  // no counterparty picked: number 0
  k.fieldByName("NRKONTRAH").setAsInteger(5);
  EXPECT_EQ(oferowane("KP"), (std::vector<long long>{11, 12}));
  EXPECT_EQ(oferowane("KW"), (std::vector<long long>{14}));

  // Slot 1 pays item 12 in full: slot 2 no longer offers it; a part payment keeps it offered.
  wybierz(1, 12, "KP");
  EXPECT_EQ(k.fieldByName("ZDARZENIE1").asString(), "FV 12 z dn.03-03-2012");
  EXPECT_EQ(k.fieldByName("NRFAKTURY1").asString(), "FV 12");
  EXPECT_EQ(kwota("ZAPLATA1"), zl("250"));
  EXPECT_EQ(oferowane("KP"), (std::vector<long long>{11}));
  k.fieldByName("ZAPLATA1").setAsCurrency(zl("100"));
  EXPECT_EQ(oferowane("KP"), (std::vector<long long>{11, 12}));
  zakonczWyborPozycji(r);
  EXPECT_FALSE(r.filtered());

  // A partial payment: the proposal 1 000,00 lowered to 400,00 makes the total 500,00.
  wybierz(2, 11, "KP");
  EXPECT_EQ(kwota("ZAPLATA2"), zl("1000"));
  EXPECT_EQ(kwota("ZAPLATA0"), zl("1100"));
  k.fieldByName("ZAPLATA2").setAsCurrency(zl("400"));
  obliczSumeDokumentu(k);
  EXPECT_EQ(kwota("ZAPLATA0"), zl("500"));

  // Picking a counterparty empties every slot and the total.
  t.bKontrahent.append();
  t.bKontrahent.fieldByName("NRKONTRAH").setAsInteger(6);
  t.bKontrahent.fieldByName("NAZWA1").setAsString("Jan Kowal");
  t.bKontrahent.post();
  kopiujKontrahentaDokumentu(k, t.bKontrahent);
  EXPECT_EQ(k.fieldByName("NRKONTRAH").asInteger(), 6);
  EXPECT_EQ(k.fieldByName("NAZWA1").asString(), "Jan Kowal");
  EXPECT_EQ(kwota("ZAPLATA0"), zl("0"));
  for (int slot = 1; slot <= 6; ++slot) {
    EXPECT_EQ(k.fieldByName("SYSTEM_NR" + std::to_string(slot)).asInteger(), 0);
    EXPECT_EQ(k.fieldByName("NRFAKTURY" + std::to_string(slot)).asString(), "");
  }
  // A KW proposes the payable's whole open amount.
  k.fieldByName("NRKONTRAH").setAsInteger(5);
  wybierz(1, 14, "KW");
  EXPECT_EQ(kwota("ZAPLATA1"), zl("250"));
  k.cancel();
}

TEST_F(DokumentZaplaty, NowyDowodZajmujeNumerIPlaciPozycjeRazem) {
  k.insert();
  nowyDowodKasowy(k, t.bKonfig, "KP", core::Date::fromYmd(2012, 3, 15));
  EXPECT_EQ(k.fieldByName("REJESTR_SZ").asString(), "S");
  EXPECT_EQ(k.fieldByName("NRDOKUMENT").asInteger(), 17);
  EXPECT_EQ(k.fieldByName("OPISNUMERU").asString(), "/KP/2012");
  EXPECT_EQ(k.fieldByName("DLUZNIK1").asString(), "Firma Testowa");
  k.fieldByName("NRKONTRAH").setAsInteger(5);
  wybierz(1, 11, "KP");
  k.fieldByName("ZAPLATA1").setAsCurrency(zl("300"));
  // Another workstation took 17 meanwhile: this voucher gets 18.
  t.bKonfig.edit();
  t.bKonfig.fieldByName("KPDOKUMENT").setAsInteger(18);
  t.bKonfig.post();
  ZapisDokumentuZaplaty zapis(ZapisDokumentuZaplaty::Tryb::NowyKasowy, k, r, "KP", &t.bKonfig, 17);
  zapis.zapisz();
  EXPECT_EQ(k.recordCount(), 1);
  EXPECT_EQ(k.fieldByName("NRDOKUMENT").asInteger(), 18);
  EXPECT_EQ(kwota("ZAPLATA0"), zl("300"));
  EXPECT_EQ(t.bKonfig.fieldByName("KPDOKUMENT").asInteger(), 19);
  EXPECT_EQ(otwarta(11), zl("700"));

  // Printed and then changed: 300 -> 250 on item 11 and item 12 added; the second save applies
  // only the difference and takes no new number.
  k.edit();
  k.fieldByName("ZAPLATA1").setAsCurrency(zl("250"));
  wybierz(2, 12, "KP");
  zapis.zapisz();
  EXPECT_EQ(otwarta(11), zl("750"));
  EXPECT_EQ(otwarta(12), zl("0"));
  EXPECT_EQ(kwota("ZAPLATA0"), zl("500"));
  EXPECT_EQ(t.bKonfig.fieldByName("KPDOKUMENT").asInteger(), 19);
  // The item of a slot replaced: the first gets its amount back, the second pays it.
  k.edit();
  wyczyscPozycjeDokumentu(k, 2);
  wybierz(2, 11, "KP");
  k.fieldByName("ZAPLATA2").setAsCurrency(zl("40"));
  zapis.zapisz();
  EXPECT_EQ(otwarta(12), zl("250"));
  EXPECT_EQ(otwarta(11), zl("710"));
  EXPECT_EQ(k.recordCount(), 1);
}

TEST_F(DokumentZaplaty, LicznikZajetyGdzieIndziejNicNieZapisuje) {
  k.insert();
  nowyDowodKasowy(k, t.bKonfig, "KP", core::Date::fromYmd(2012, 3, 15));
  k.fieldByName("NRKONTRAH").setAsInteger(5);
  wybierz(1, 11, "KP");
  db::Table inna{"inna"};
  inna.setFolder(t.folder);
  inna.setTableName("KONFIG.dBF");
  inna.open();
  inna.edit();  // the counter's record held by another workstation
  ZapisDokumentuZaplaty zapis(ZapisDokumentuZaplaty::Tryb::NowyKasowy, k, r, "KP", &t.bKonfig, 17);
  try {
    zapis.zapisz();
    ADD_FAILURE() << "the save should fail";
  } catch (const BladLicznikaKasowego& e) {
    EXPECT_EQ(komunikatZapisuDokumentu(e, "KP", k), e.what());
  }
  inna.cancel();
  inna.close();
  EXPECT_FALSE(zapis.zapisany());
  EXPECT_EQ(otwarta(11), zl("1000"));
  EXPECT_NE(k.state(), db::DataSetState::Browse);  // still being typed: the user may repeat
  zapis.zapisz();
  EXPECT_EQ(k.fieldByName("NRDOKUMENT").asInteger(), 17);
  EXPECT_EQ(t.bKonfig.fieldByName("KPDOKUMENT").asInteger(), 18);
  EXPECT_EQ(otwarta(11), zl("0"));
}

// A retry is asked for only where another workstation holds the cash table; a lasting cause
// (a failed write, a table linked out of the company folder) is named as it is, so that the
// user does not try again and again in vain.
TEST_F(DokumentZaplaty, KomunikatyNieudanegoZapisu) {
  k.insert();
  const std::string kp =
      "Baza danych  (z archiwum dokumentów kasowych)  jest niedostępna !    Powtórz za chwilę  ...";
  const std::string kw =
      "Baza  danych  (z archiwum dokumentów kasowych)  jest  niedostępna !    Powtórz za chwilę  "
      "...";
  const std::string plik = core::fileNameOf(k.path());
  const struct {
    db::ErrorKind rodzaj;
    std::string dlaKP, dlaKW;
  } przypadki[] = {
      {db::ErrorKind::Locked, kp, kw},
      {db::ErrorKind::Write, "Błąd zapisu:  " + plik, "Błąd zapisu:  " + plik},
      {db::ErrorKind::Outside,
       "Plik  " + plik +
           "  jest dowiązaniem do pliku spoza folderu firmy: zmiany w nim nie są zapisywane.\n"
           "Umieść plik tabeli w folderze firmy ...",
       {}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(static_cast<int>(p.rodzaj));
    const db::Error kasy(k.path(), "zapis", p.rodzaj);
    EXPECT_EQ(komunikatZapisuDokumentu(kasy, "KP", k), p.dlaKP);
    EXPECT_EQ(komunikatZapisuDokumentu(kasy, "KW", k), p.dlaKW.empty() ? p.dlaKP : p.dlaKW);
  }
  const db::Error rozrachunkow(r.path(), "zapis", db::ErrorKind::RecordInUse);
  EXPECT_NE(komunikatZapisuDokumentu(rozrachunkow, "KP", k).find("(z nierozliczonymi dokumentami)"),
            std::string::npos);
  k.cancel();
}

TEST_F(DokumentZaplaty, WpisBankowyIPropozycjeWyciagu) {
  for (bool powtorz : {false, true}) {
    SCOPED_TRACE(powtorz);
    PropozycjeWyciagu p;
    p.dataWyciagu = core::Date::fromYmd(2012, 3, 15);
    p.powtorzDaneWyciagu = powtorz;
    k.insert();
    nowyWpisBankowy(k, "KW", p, "PKO");
    EXPECT_EQ(k.fieldByName("REJESTR_SZ").asString(), "Z");
    EXPECT_EQ(k.fieldByName("NRDOKUMENT").asInteger(), 1);
    EXPECT_EQ(k.fieldByName("OPISNUMERU").asString(), "/");
    EXPECT_EQ(k.fieldByName("TYP_DOWODU").asString(), "PKO");
    k.fieldByName("NRDOKUMENT").setAsInteger(44);
    k.fieldByName("OPISNUMERU").setAsString("/WB/03");
    k.fieldByName("WYSTAWIONO").setAsDate(core::Date::fromYmd(2012, 3, 9));
    ZapisDokumentuZaplaty zapis(ZapisDokumentuZaplaty::Tryb::NowyBankowy, k, r, "KW");
    zapis.zapisz();
    EXPECT_EQ(k.fieldByName("PLATNOSC").asDate(), core::Date::fromYmd(2012, 3, 9));
    zapamietajWpisBankowy(p, k);
    EXPECT_EQ(p.numerWyciagu, powtorz ? 44 : 1);
    EXPECT_EQ(p.opisNumeruWyciagu, powtorz ? "/WB/03" : "/");
    EXPECT_EQ(p.dataWyciagu, core::Date::fromYmd(2012, 3, powtorz ? 9 : 15));
  }
}

}  // namespace

}  // namespace dokument_zaplaty_test
