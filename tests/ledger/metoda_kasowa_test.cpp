// The paid part of a cash-method document split by rate and moved into the month table.
#include "ledger/metoda_kasowa.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/user_error.h"
#include "tabele_ksiegi.h"

namespace metoda_kasowa_test {

namespace {

using ksiega_test::zl;

TEST(RozbicieZaplaty, DzieliBruttoWedlugStawek) {
  KwotyDokumentuKasowego jedna;
  jedna.netto[0] = zl("100");
  jedna.podatek[0] = zl("23");
  jedna.brutto = zl("123");
  RozbicieZaplaty r = rozbijZaplate(jedna, zl("50"));
  EXPECT_EQ(r.netto[0], zl("40,65"));
  EXPECT_EQ(r.podatek[0], zl("9,35"));

  KwotyDokumentuKasowego dwie;
  dwie.netto = {zl("100"), zl("100"), {}, {}};
  dwie.podatek = {zl("22"), zl("7"), {}, {}};
  dwie.brutto = zl("229");
  r = rozbijZaplate(dwie, zl("100"));
  // Each slot's own net and VAT × 100 / 229: 43,668 → 43,67, 9,607 → 9,61, 3,057 → 3,06.
  EXPECT_EQ(r.netto[0], zl("43,67"));
  EXPECT_EQ(r.podatek[0], zl("9,61"));
  EXPECT_EQ(r.netto[1], zl("43,67"));
  EXPECT_EQ(r.podatek[1], zl("3,06"));
  EXPECT_EQ(r.sumaNetto(), zl("87,34"));

  // Exempt, not subject and the 0 % shares each keep their own share.
  KwotyDokumentuKasowego zwolnione;
  zwolnione.nettoZW = zl("30");
  zwolnione.nettoBR = zl("20");
  zwolnione.netto0K = zl("50");
  zwolnione.brutto = zl("100");
  r = rozbijZaplate(zwolnione, zl("10"));
  EXPECT_EQ(r.czescZW, zl("3"));
  EXPECT_EQ(r.czescBR, zl("2"));
  EXPECT_EQ(r.czesc0K, zl("5"));

  KwotyDokumentuKasowego bezBrutto;
  r = rozbijZaplate(bezBrutto, zl("10"));
  EXPECT_EQ(r.sumaNetto() + r.sumaPodatku(), zl("0"));
}

// A part carries its share of the document's own net and VAT: of what is paid with it, less the
// share of the payments moved before, so the parts add up to the document (art. 29a ust. 1,
// art. 106e). 1 000,00 / 230,00 in three parts of 410,00 of 1 230,00: 1 000 × 410 / 1 230 =
// 333,333 → 333,33, × 820 / 1 230 = 666,667 → 666,67 (less 333,33: 333,34), the rest 333,33;
// VAT 76,667 → 76,67, 153,333 → 153,33 (76,66), 76,67. An invoice taxed line by line and a tax
// typed keep their figures: 999,99 / 230,01 and 4,49 / 0,23 paid whole. The 0 %, exempt and
// not-taxed amounts alike: 50 / 30 / 20 of 100 paid 33 and 67: 16,50 / 9,90 / 6,60, then
// 33,50 / 20,10 / 13,40.
TEST(RozbicieZaplaty, DzieliKwotyDokumentuWedlugZaplaty) {
  const struct {
    const char *netto, *podatek, *brutto, *zaplacono, *kwota, *nettoCzesci, *podatekCzesci;
  } przypadki[] = {
      {"1000", "230", "1230", "0", "410", "333,33", "76,67"},
      {"1000", "230", "1230", "410", "410", "333,34", "76,66"},
      {"1000", "230", "1230", "820", "410", "333,33", "76,67"},
      {"999,99", "230,01", "1230", "0", "1230", "999,99", "230,01"},
      {"4,49", "0,23", "4,72", "0", "4,72", "4,49", "0,23"},
  };
  for (const auto& p : przypadki) {
    KwotyDokumentuKasowego d;
    d.netto[2] = zl(p.netto);
    d.podatek[2] = zl(p.podatek);
    d.brutto = zl(p.brutto);
    d.zaplacono = zl(p.zaplacono);
    const RozbicieZaplaty r = rozbijZaplate(d, zl(p.kwota));
    EXPECT_EQ(r.netto[2], zl(p.nettoCzesci)) << p.netto << " " << p.zaplacono;
    EXPECT_EQ(r.podatek[2], zl(p.podatekCzesci)) << p.netto << " " << p.zaplacono;
  }
  KwotyDokumentuKasowego bez;
  bez.netto0K = zl("50");
  bez.nettoZW = zl("30");
  bez.nettoBR = zl("20");
  bez.brutto = zl("100");
  for (const auto& [zaplacono, kwota, k, zw, br] :
       {std::tuple{"0", "33", "16,5", "9,9", "6,6"}, {"33", "67", "33,5", "20,1", "13,4"}}) {
    bez.zaplacono = zl(zaplacono);
    const RozbicieZaplaty r = rozbijZaplate(bez, zl(kwota));
    EXPECT_EQ(r.czesc0K, zl(k)) << zaplacono;
    EXPECT_EQ(r.czescZW, zl(zw)) << zaplacono;
    EXPECT_EQ(r.czescBR, zl(br)) << zaplacono;
  }
}

// Past 10^12 zł the share and the slot's net and VAT are worked out exactly; through doubles
// each lost a grosz here.
TEST(RozbicieZaplaty, DuzeKwotyDzieloneDokladnie) {
  // One slot at 23 %: the whole payment 8 000 000 000 000,01 of 9 840 000 000 000 falls on it;
  // net 8 000 000 000 000 × 8 000 000 000 000,01 / 9 840 000 000 000 = 6 504 065 040 650,4146...,
  // VAT 1 840 000 000 000 × the same share = 1 495 934 959 349,5959...
  KwotyDokumentuKasowego jedna;
  jedna.netto[0] = zl("8000000000000");
  jedna.podatek[0] = zl("1840000000000");
  jedna.brutto = zl("9840000000000");
  RozbicieZaplaty r = rozbijZaplate(jedna, zl("8000000000000,01"));
  EXPECT_EQ(r.netto[0], zl("6504065040650,41"));
  EXPECT_EQ(r.podatek[0], zl("1495934959349,60"));

  // Slot 1 (23 %) holds three quarters of the gross, slot 2 (8 %) one quarter. A payment of
  // 8 000 000 000 000,02 of 9 840 000 000 000: net 6 000 000 000 000 × the share =
  // 4 878 048 780 487,8211..., VAT 1 380 000 000 000 × it = 1 121 951 219 512,1988...;
  // 2 277 777 777 777,78 × it = 1 851 851 851 851,8584..., 182 222 222 222,22 × it =
  // 148 148 148 148,1467...
  KwotyDokumentuKasowego dwie;
  dwie.netto = {zl("6000000000000"), zl("2277777777777,78"), {}, {}};
  dwie.podatek = {zl("1380000000000"), zl("182222222222,22"), {}, {}};
  dwie.brutto = zl("9840000000000");
  r = rozbijZaplate(dwie, zl("8000000000000,02"));
  EXPECT_EQ(r.netto[0], zl("4878048780487,82"));
  EXPECT_EQ(r.podatek[0], zl("1121951219512,20"));
  EXPECT_EQ(r.netto[1], zl("1851851851851,86"));
  EXPECT_EQ(r.podatek[1], zl("148148148148,15"));

  // A share past the range of an amount is refused with its text, not cut.
  KwotyDokumentuKasowego zaDuzo;
  zaDuzo.netto0K = zl("900000000000000");
  zaDuzo.netto0E = zl("-899999999999999");
  zaDuzo.brutto = zl("1");
  EXPECT_THROW(rozbijZaplate(zaDuzo, zl("900000000000000")), core::UserError);
}

// The tables of one company with a cash-method table, and what the move asked and showed.
struct StanowiskoKasowe {
  ksiega_test::TabeleKsiegi t;
  db::Table bMetodaKasowa{"bMetodaKasowa"};
  std::vector<std::string> pytania, komunikaty;

  StanowiskoKasowe() {
    bMetodaKasowa.setFolder(t.folder);
    utworzMetodeKasowa(bMetodaKasowa, "MKAS2012.dBF");
    bMetodaKasowa.open();
  }

  void konfig(const char* maPodatnik) {
    t.bKonfig.open();
    t.bKonfig.edit();
    t.bKonfig.fieldByName("MAPODATNIK").setAsString(maPodatnik);
    t.bKonfig.fieldByName("STAWKA22_1").setAsFloat(23);
    t.bKonfig.fieldByName("DATANOWE_1").setAsString("01-01-2011");
    t.bKonfig.post();
    t.bKonfig.close();
  }

  // A waiting document: net 100,00 at the basic rate, VAT 23,00, gross 123,00.
  void dokument(const char* rejestr, const char* zaplacono, const char* obowiazek) {
    bMetodaKasowa.append();
    bMetodaKasowa.fieldByName("SYSTEM_NR").setAsInteger(77);
    bMetodaKasowa.fieldByName("REJESTR_SZ").setAsString(rejestr);
    bMetodaKasowa.fieldByName("NR_FAKTURY").setAsString("FV/1");
    bMetodaKasowa.fieldByName("KWOTA_N22").setAsString("100");
    bMetodaKasowa.fieldByName("KWOTA_V22").setAsString("23");
    bMetodaKasowa.fieldByName("KWOTA_NETT").setAsString("100");
    bMetodaKasowa.fieldByName("KWOTA_VATT").setAsString("23");
    bMetodaKasowa.fieldByName("KWOTA_BRUT").setAsString("123");
    bMetodaKasowa.fieldByName("MK_KWBRUTO").setAsString(zaplacono);
    bMetodaKasowa.fieldByName("MK_ZAPLATY").setAsString(obowiazek);
    bMetodaKasowa.post();
    bMetodaKasowa.first();
  }

  void zatwierdz(const char* kwota, const char* data) {
    RozmowaZaplaty rozmowa{[this](const std::string& p) {
                             pytania.push_back(p);
                             return true;
                           },
                           [this](const std::string& k) { komunikaty.push_back(k); }};
    zatwierdzZaplate(bMetodaKasowa, t.bMiesiac, t.bRok, t.bKonfig, core::Period::month(2012, 3),
                     zl(kwota), core::Date::parse(data), rozmowa);
  }

  std::vector<core::Currency> wierszeMiesiaca() {
    std::vector<core::Currency> brutto;
    for (t.bMiesiac.first(); !t.bMiesiac.eof(); t.bMiesiac.next()) {
      EXPECT_EQ(t.bMiesiac.fieldByName("SYSTEM_NR").asInteger(), 77);
      brutto.push_back(t.bMiesiac.fieldByName("KWOTA_BRUT").asCurrency());
    }
    return brutto;
  }
};

class MetodaKasowa : public ::testing::Test, public StanowiskoKasowe {};

TEST(MetodaKasowaPrzypadki, ZaplataWedlugRodzajuFirmyIObowiazku) {
  struct Przypadek {
    const char* nazwa;
    const char* rejestr;
    const char* maPodatnik;
    const char* obowiazek;  // MK_Zaplaty
    const char* kwota;
    std::vector<const char*> wiersze;  // gross of the month rows written
    int zostaje;                       // waiting documents left
    const char* zaplaconoPotem;
    size_t pytan, komunikatow;
  };
  const Przypadek przypadki[] = {
      {"zakup, nie MP, obowiązek w innym miesiącu",
       "P",
       "_",
       "10-05-2012",
       "50",
       {"50"},
       1,
       "50",
       1,
       1},
      {"zakup, nie MP, obowiązek w miesiącu: reszta jako niezapłacona",
       "P",
       "_",
       "20-03-2012",
       "50",
       {"50", "73"},
       0,
       "",
       2,
       0},
      {"zakup, MP: tylko część", "P", "M", "20-03-2012", "50", {"50"}, 1, "50", 1, 0},
      {"zakup, MP, całość", "P", "M", "10-05-2012", "123", {"123"}, 0, "", 1, 0},
      {"zakup, MP, kwota 0: nic", "P", "M", "20-03-2012", "0", {}, 1, "0", 0, 0},
      {"sprzedaż, MP, część", "X", "M", "10-05-2012", "50", {"50"}, 1, "50", 1, 0},
      {"sprzedaż, MP, niezapłacona z obowiązkiem w innym miesiącu",
       "X",
       "M",
       "10-05-2012",
       "0",
       {"123"},
       0,
       "",
       1,
       0},
      // A sale of the method's period paid after the company left the method: its tax falls
      // due by the method (art. 21 ust. 2), the paid part moves.
      {"sprzedaż po rezygnacji z metody kasowej, część",
       "X",
       "_",
       "20-03-2012",
       "50",
       {"50"},
       1,
       "50",
       1,
       0},
      {"kwota ponad resztę: nic", "P", "_", "20-03-2012", "124", {}, 1, "0", 0, 0},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    StanowiskoKasowe f;
    f.konfig(p.maPodatnik);
    f.dokument(p.rejestr, "0", p.obowiazek);
    f.zatwierdz(p.kwota, "15-03-2012");
    std::vector<core::Currency> oczekiwane;
    for (const char* w : p.wiersze) oczekiwane.push_back(zl(w));
    EXPECT_EQ(f.wierszeMiesiaca(), oczekiwane);
    EXPECT_EQ(f.bMetodaKasowa.recordCount(), p.zostaje);
    if (p.zostaje == 1) {
      EXPECT_EQ(f.bMetodaKasowa.fieldByName("MK_KWBRUTO").asCurrency(), zl(p.zaplaconoPotem));
    }
    EXPECT_EQ(f.pytania.size(), p.pytan);
    EXPECT_EQ(f.komunikaty.size(), p.komunikatow);
  }
}

TEST_F(MetodaKasowa, WierszMiesiacaIRokuZakupuCzesciowego) {
  konfig("M");
  dokument("P", "0", "20-03-2012");
  zatwierdz("50", "15-03-2012");
  zatwierdz("20", "16-03-2012");
  ASSERT_EQ(wierszeMiesiaca(), (std::vector<core::Currency>{zl("50"), zl("20")}));
  EXPECT_EQ(bMetodaKasowa.fieldByName("MK_KWBRUTO").asCurrency(), zl("70"));
  t.bMiesiac.first();
  EXPECT_EQ(t.bMiesiac.fieldByName("REJESTR_SZ").asString(), "Z");
  EXPECT_EQ(t.bMiesiac.fieldByName("REJESTR_KP").asString(), "_");
  EXPECT_EQ(t.bMiesiac.fieldByName("PLATNOSC_T").asString(), "_");
  EXPECT_EQ(t.bMiesiac.fieldByName("KSIEGOWANO").asDate(), core::Date::fromYmd(2012, 3, 15));
  EXPECT_EQ(t.bMiesiac.fieldByName("KWOTA_N22").asCurrency(), zl("40,65"));
  EXPECT_EQ(t.bMiesiac.fieldByName("KWOTA_V22").asCurrency(), zl("9,35"));
  EXPECT_EQ(t.bMiesiac.fieldByName("NR_FAKTURY").asString(), "FV/1");
  // 50 -> 40,65 + 9,35; 20 -> 16,26 + 3,74; a purchase is subtracted from the year row.
  EXPECT_EQ(t.rok("KWOTA_N22"), zl("-56,91"));
  EXPECT_EQ(t.rok("KWOTA_V22"), zl("-13,09"));
  EXPECT_EQ(t.rok("ZAKUP1"), zl("0"));
  EXPECT_TRUE(komunikaty.empty());
}

TEST_F(MetodaKasowa, ZaplataTrafiaDoWierszaRokuMiesiacaRoboczego) {
  konfig("M");
  dokument("P", "0", "20-03-2012");
  t.bRok.first();  // the year table as the form opens it: on January
  zatwierdz("50", "15-03-2012");
  ASSERT_EQ(wierszeMiesiaca().size(), 1u);
  t.bRok.first();
  EXPECT_TRUE(t.rok("KWOTA_N22").isZero());  // January
  t.bRok.moveBy(2);
  EXPECT_EQ(t.rok("KWOTA_N22"), zl("-40,65"));  // March
  EXPECT_EQ(t.rok("KWOTA_V22"), zl("-9,35"));
}

TEST_F(MetodaKasowa, NieudanyWierszRokuZostawiaDokumentIMiesiac) {
  konfig("M");
  dokument("P", "10", "20-03-2012");
  // Another component holds the March row of the year table.
  db::Table innyRok("innyRok");
  innyRok.setFolder(t.folder);
  innyRok.setTableName("ROK2012.dBF");
  innyRok.open();
  innyRok.moveBy(2);
  innyRok.edit();
  zatwierdz("113", "15-03-2012");
  innyRok.cancel();
  innyRok.close();
  EXPECT_TRUE(wierszeMiesiaca().empty());
  ASSERT_EQ(bMetodaKasowa.recordCount(), 1);
  EXPECT_EQ(bMetodaKasowa.fieldByName("MK_KWBRUTO").asCurrency(), zl("10"));
  t.bRok.refresh();
  EXPECT_EQ(t.rok("KWOTA_N22"), zl("0"));
  ASSERT_EQ(komunikaty.size(), 1u);
  EXPECT_NE(komunikaty[0].find("ROK2012"), std::string::npos) << komunikaty[0];
}

TEST_F(MetodaKasowa, BrakKonfiguracjiZatrzymujePrzeniesienie) {
  dokument("P", "0", "20-03-2012");
  t.bKonfig.setTableName("BRAK.dBF");
  zatwierdz("50", "15-03-2012");
  // No settings file: named as missing, not as one to try again.
  EXPECT_EQ(komunikaty, std::vector<std::string>{"Brak pliku  BRAK.dBF  w folderze danych.\n"
                                                 "Odtwórz go z kopii bezpieczeństwa."});
  EXPECT_TRUE(wierszeMiesiaca().empty());
  EXPECT_EQ(bMetodaKasowa.fieldByName("MK_KWBRUTO").asCurrency(), zl("0"));
}

}  // namespace

}  // namespace metoda_kasowa_test
