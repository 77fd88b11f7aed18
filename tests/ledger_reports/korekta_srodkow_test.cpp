// The yearly correction of the input tax of fixed assets: one fifth (real estate one tenth) a
// year for an asset above 15 000 zł, the whole difference for the others, over the years of
// the period, for a monthly and a quarterly payer. Figures worked by hand from art. 91 ust. 1-3
// of the VAT act.
#include <gtest/gtest.h>

#include "data/GBazyRej.h"
#include "data/GBazySro.h"
#include "data/otwarta_tabela.h"
#include "data/tworzenie_ksiegowosc.h"
#include "firma_raportow.h"
#include "ledger_reports/eU_iKore.h"
#include "ledger_reports/korekta_srodkow.h"
#include "platform/core/text.h"

namespace {

using raporty::dok;
using raporty::Firma;
using raporty::Wiersz;
using raporty::zl;

void deklaracja(const Wiersz& pola) {
  db::Table& d = BazyRejestr->bDekVat7;
  OtwartaTabela t(d);
  d.append();
  for (const auto& [p, v] : pola) d.fieldByName(p).setAsString(v);
  d.post();
}

struct Srodek {
  const char *numer, *kst, *wartosc;
  core::Date przyjecie;
  const char *dokument, *nip;
  core::Date sprzedaz = {};
};

void ewidencja(const std::vector<Srodek>& srodki) {
  db::Table& e = BazySrodki->bSrTrEwidencja;
  OtwartaTabela t(e);
  int nr = 0;
  for (const Srodek& s : srodki) {
    e.append();
    e.fieldByName("System_Sro").setAsString(std::to_string(++nr));
    e.fieldByName("Rodzaj_Sro").setAsString("S");
    e.fieldByName("NrEwidency").setAsString(s.numer);
    e.fieldByName("Nazwa_Sro").setAsString(std::string("Środek ") + s.numer);
    e.fieldByName("Numer_KST").setAsString(s.kst);
    e.fieldByName("WartoscAmo").setAsString(s.wartosc);
    e.fieldByName("DatPrzyjec").setAsDate(s.przyjecie);
    e.fieldByName("DokNabycia").setAsString(s.dokument);
    e.fieldByName("NrNip").setAsString(s.nip);
    if (!s.sprzedaz.isEmpty()) {
      e.fieldByName("DatLikwida").setAsDate(s.sprzedaz);
      e.fieldByName("Status").setAsString("S");
    }
    e.post();
  }
}

core::Date dzien(int r, int m, int d) {
  return core::Date::fromYmd(r, m, d);
}

// A purchase of a fixed asset used for taxed and exempt sales ("B"; "O": registered as another
// purchase of that use), at 23 %.
Wiersz zakupSrodka(const char* faktura, const char* netto, const char* vat,
                   const char* opis = "B") {
  return dok("Z", "A",
             {{"TYPOPISVAT", opis},
              {"NR_FAKTURY", faktura},
              {"NRNIP", "526-000-12-46"},
              {"KWOTA_N22", netto},
              {"KWOTA_V22", vat}});
}

std::string bezSpacji(std::string s) {
  std::erase(s, ' ');
  return s;
}

struct Wynik {
  std::string srodki, miesiac, czesci;
};

Wynik oblicz(const char* wspolczynnik, int miesiac) {
  TInformacjaVat7_KorektaPodatkuNaliczonego form;
  form.MaskEdit2->setText(wspolczynnik);
  EXPECT_TRUE(form.MaskEdit2Exit());
  form.KlawObliczClick();
  form.KlawDrukClick();
  return {bezSpacji(form.etykiety.tekst("KorektaSrodkow")),
          bezSpacji(form.etykiety.tekst("M" + std::to_string(miesiac) + "_4")),
          form.etykiety.tekst("Czesci")};
}

TEST(KorektaSrodkowTrwalych, CzescRocznaWgUstawy) {
  struct Przypadek {
    const char *podatek, *nabycie, *rok;
    int lata;
    const char* czesc;
  };
  for (const Przypadek& p : {Przypadek{"11500", "60", "80", 5, "460"},  // one fifth of 20 %
                             {"46000", "60", "80", 10, "920"},          // one tenth
                             {"11500", "60", "45", 5, "-345"},          // the coefficient fell
                             {"3333", "70", "81", 5, "73,33"},          // 73,326 to the grosz
                             {"11500", "60", "60", 5, "0"}}) {
    EXPECT_EQ(czescKorektySrodka(zl(p.podatek), zl(p.nabycie), zl(p.rok), p.lata), zl(p.czesc))
        << p.podatek << " " << p.nabycie << " -> " << p.rok;
  }
  for (const auto& [kst, nieruchomosc] : std::vector<std::pair<const char*, bool>>{{"010", true},
                                                                                   {"110", true},
                                                                                   {" 220", true},
                                                                                   {"491", false},
                                                                                   {"741", false},
                                                                                   {"", false}})
    EXPECT_EQ(nieruchomoscWgKst(kst), nieruchomosc) << kst;
}

// In 2015 a machine (net 50 000, VAT 11 500, initial value 54 600 with the 40 % of the tax not
// deducted) and a tool (net 10 000, VAT 2 300, value 10 920) are bought for taxed and exempt
// sales and deducted at 60 %: 8 280 zł. The year's coefficient is 80 %. The tool: the whole
// difference 2 300 × 20 % = 460; the machine: 11 500 × 20 % / 5 = 460 (not 2 300): 920 in all.
// The month by the new coefficient: (13 800 - 11 500) × 80 % + 11 500 × 60 % = 8 740.
TEST(KorektaSrodkowTrwalych, FirmaZeSrodkamiPonizejIPowyzej15000) {
  struct Przypadek {
    bool kwartalna;
    int miesiacZakupu;
  };
  for (const Przypadek& p : {Przypadek{false, 3}, Przypadek{true, 2}}) {
    Firma f("2015", 12);
    f.miesiac(p.miesiacZakupu, {zakupSrodka("FV/1/2015", "50000", "11500"),
                                zakupSrodka("FV/2/2015", "10000", "2300")});
    Wiersz d{{"D_ROK", "2015"}, {"DD32_VAT", "13800"}, {"MD1_VAT", "8280"}, {"DD4_NETTO", "60"}};
    if (p.kwartalna) {
      d.push_back({"DEKLAVAT7K", "K"});
      d.push_back({"D_KWARTAL", "1"});
    } else {
      d.push_back({"D_MIESIAC", "03"});
    }
    deklaracja(d);
    ewidencja({{"M1", "491", "54600", dzien(2015, 3, 20), "FV/1/2015", "5260001246"},
               {"N1", "803", "10920", dzien(2015, 3, 25), "FV/2/2015", "5260001246"}});
    const Wynik w = oblicz("80", 3);
    EXPECT_EQ(w.srodki, "920,00") << p.kwartalna;
    EXPECT_EQ(w.miesiac, "8740") << p.kwartalna;
    EXPECT_NE(w.czesci.find("nr M1 \"Środek M1\", rok 1 z 5: 11 500,00 x (80,00 - 60,00) % / 5 = "
                            "460,00 zł"),
              std::string::npos)
        << w.czesci;
    EXPECT_EQ(w.czesci.find("N1"), std::string::npos) << w.czesci;
    ASSERT_EQ(f.wydruki.size(), 1u);
    const auto t = Firma::teksty(f.wydruki[0]);
    EXPECT_NE(std::find(t.begin(), t.end(),
                        "  nr M1 \"Środek M1\", rok 1 z 5: 11 500,00 x (80,00 - 60,00) % / 5 = "
                        "460,00 zł"),
              t.end());
  }
}

// 2016, the year's coefficient 70 %. The machine of 2015 (60 %) is in year 2 of 5:
// 11 500 × 10 % / 5 = 230; the tool of 2015 is not corrected again. A building bought in June
// 2014 (VAT 46 000 deducted at 50 %, group 1) is in year 3 of 10: 46 000 × 20 % / 10 = 920. A
// car of 2014 sold in 2016 is named, not corrected; so are an asset whose purchase document the
// register does not hold, one whose card names no document and one whose purchase was
// registered as another purchase; a lathe of 2010 is past its five years. 230 + 920 = 1 150.
TEST(KorektaSrodkowTrwalych, KolejneLataOkresuKorekty) {
  Firma f("2016", 12);
  f.miesiac(3,
            {zakupSrodka("FV/1/2015", "50000", "11500"), zakupSrodka("FV/2/2015", "10000", "2300"),
             zakupSrodka("FV/5/2015", "30000", "6900", "O")},
            "2015");
  f.miesiac(6, {zakupSrodka("FV/9/2014", "200000", "46000")}, "2014");
  f.miesiac(1, {zakupSrodka("FV/3/2014", "60000", "13800")}, "2014");
  f.miesiac(5, {zakupSrodka("FV/4/2010", "40000", "9200")}, "2010");
  deklaracja({{"D_ROK", "2015"}, {"D_MIESIAC", "03"}, {"DD32_VAT", "13800"}, {"DD4_NETTO", "60"}});
  deklaracja({{"D_ROK", "2014"}, {"DEKLAVAT7K", "K"}, {"D_KWARTAL", "2"}, {"DD4_NETTO", "50"}});
  deklaracja({{"D_ROK", "2014"}, {"DEKLAVAT7K", "K"}, {"D_KWARTAL", "1"}, {"DD4_NETTO", "50"}});
  deklaracja({{"D_ROK", "2010"}, {"D_MIESIAC", "05"}, {"DD4_NETTO", "40"}});
  deklaracja({{"D_ROK", "2016"}, {"D_MIESIAC", "01"}, {"DD4_NETTO", "80"}});
  ewidencja(
      {{"M1", "491", "54600", dzien(2015, 3, 20), "FV/1/2015", "5260001246"},
       {"N1", "803", "10920", dzien(2015, 3, 25), "FV/2/2015", "5260001246"},
       {"B1", "110", "223000", dzien(2014, 7, 1), "FV/9/2014", "5260001246"},
       {"S1", "741", "66900", dzien(2014, 1, 10), "FV/3/2014", "5260001246", dzien(2016, 5, 5)},
       {"X1", "491", "20000", dzien(2016, 2, 1), "X/1", ""},
       {"T1", "491", "45520", dzien(2010, 5, 10), "FV/4/2010", "5260001246"},
       {"P1", "491", "32760", dzien(2015, 4, 1), "FV/5/2015", "5260001246"},
       {"D1", "491", "18000", dzien(2015, 6, 1), "", ""}});
  Wynik w = oblicz("70", 1);
  EXPECT_EQ(w.srodki, "1150,00");
  EXPECT_EQ(w.miesiac, "0");
  for (const char* czesc : {"nr M1 \"Środek M1\", rok 2 z 5: 11 500,00 x (70,00 - 60,00) % / 5 = "
                            "230,00 zł",
                            "nr B1 \"Środek B1\", rok 3 z 10: 46 000,00 x (70,00 - 50,00) % / 10 = "
                            "920,00 zł",
                            "nr S1 \"Środek S1\" sprzedany lub zlikwidowany 05-05-2016",
                            "nr X1 \"Środek X1\": dokumentu zakupu nie ma w rejestrze zakupów VAT",
                            "nr P1 \"Środek P1\": dokument zakupu zarejestrowano w rejestrze "
                            "zakupów VAT jako zakup pozostały",
                            "nr D1 \"Środek D1\": na karcie środka brak numeru dokumentu zakupu"})
    EXPECT_NE(w.czesci.find(czesc), std::string::npos) << czesc << "\n" << w.czesci;
  for (const char* brak : {"N1", "T1"}) EXPECT_EQ(w.czesci.find(brak), std::string::npos) << brak;
}

// A declaration whose period is not one ("3a" was read as March, "5" as no quarter at all)
// refuses the fixed assets' correction by name instead of deducting at a period it has not.
TEST(KorektaSrodkowTrwalych, DeklaracjaBlednegoOkresuNazwana) {
  struct {
    Wiersz deklaracja;
    const char* komunikat;
  } przypadki[] = {
      {{{"D_ROK", "2015"}, {"D_MIESIAC", "3a"}, {"DD4_NETTO", "60"}},
       "Deklaracja VAT-7 ma niepoprawny okres (rok \"2015\", miesiąc \"3a\")"},
      {{{"D_ROK", "2015"}, {"DEKLAVAT7K", "K"}, {"D_KWARTAL", "5"}, {"DD4_NETTO", "60"}},
       "Deklaracja VAT-7 ma niepoprawny okres (rok \"2015\", kwartał \"5\")"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.komunikat);
    Firma f("2016", 12);
    f.miesiac(3, {zakupSrodka("FV/1/2015", "50000", "11500")}, "2015");
    deklaracja(p.deklaracja);
    deklaracja({{"D_ROK", "2016"}, {"D_MIESIAC", "01"}, {"DD4_NETTO", "80"}});
    ewidencja({{"M1", "491", "54600", dzien(2015, 3, 20), "FV/1/2015", "5260001246"}});
    Wynik w = oblicz("70", 1);
    EXPECT_NE(w.czesci.find(p.komunikat), std::string::npos) << w.czesci;
    EXPECT_NE(w.czesci.find("nie obliczono"), std::string::npos) << w.czesci;
    EXPECT_EQ(w.czesci.find("rok 2 z 5"), std::string::npos) << w.czesci;
  }
}

// A quarterly cash-method trader buys a machine in February 2015 (VAT 11 500, the invoice
// waiting for its payment) and pays it in halves in the second and the third quarter: 5 750 zł
// is deducted in each at 60 %, 3 450 zł. The year's coefficient 80 %: each half's fifth is
// 5 750 × 20 % / 5 = 230, 460 in all; the first quarter deducted nothing and is not corrected,
// and each quarter paid by the new coefficient stays at 3 450.
TEST(KorektaSrodkowTrwalych, MetodaKasowaOdliczaZZaplatami) {
  Firma f("2015", 12);
  f.konfig({{"MaPodatnik", "M"}});
  Wiersz oczekuje = zakupSrodka("FV/7/2015", "50000", "11500");
  oczekuje.push_back({"STATUSDOKU", "A"});
  f.miesiac(2, {oczekuje});
  {
    db::Table k("bKorektaVAT");
    k.setFolder(f.folder);
    utworzKorekteVAT(k, "KVAT2015.dBF");
    OtwartaTabela t(k);
    for (const auto& [zaplata, kwartal, vat] :
         std::vector<std::tuple<const char*, const char*, const char*>>{
             {"DOKUMENT", "1", "11500"}, {"ZAPLATA", "2", "5750"}, {"ZAPLATA", "3", "5750"}}) {
      k.append();
      for (const auto& [pole, wartosc] : Wiersz{{"REJESTR_SZ", "Z"},
                                                {"DOKZAPLATA", zaplata},
                                                {"NR_FAKTURY", "FV/7/2015"},
                                                {"NRNIP", "5260001246"},
                                                {"KWOTA_N22", "25000"},
                                                {"KWOTA_V22", vat},
                                                {"DEKLARA_RK", "2015"},
                                                {"DEKLARA_KW", kwartal}})
        k.fieldByName(pole).setAsString(wartosc);
      k.post();
    }
  }
  deklaracja({{"D_ROK", "2015"}, {"DEKLAVAT7K", "K"}, {"D_KWARTAL", "1"}, {"DD4_NETTO", "60"}});
  for (const char* kwartal : {"2", "3"})
    deklaracja({{"D_ROK", "2015"},
                {"DEKLAVAT7K", "K"},
                {"D_KWARTAL", kwartal},
                {"DD32_VAT", "5750"},
                {"MD1_VAT", "3450"},
                {"DD4_NETTO", "60"}});
  ewidencja({{"M2", "491", "54600", dzien(2015, 2, 15), "FV/7/2015", "5260001246"}});
  TInformacjaVat7_KorektaPodatkuNaliczonego form;
  form.MaskEdit2->setText("80");
  ASSERT_TRUE(form.MaskEdit2Exit());
  form.KlawObliczClick();
  EXPECT_EQ(bezSpacji(form.etykiety.tekst("KorektaSrodkow")), "460,00");
  EXPECT_EQ(bezSpacji(form.etykiety.tekst("M3_4")), "0");
  EXPECT_EQ(bezSpacji(form.etykiety.tekst("M6_4")), "3450");
  EXPECT_EQ(bezSpacji(form.etykiety.tekst("M9_4")), "3450");
  EXPECT_NE(form.etykiety.tekst("Czesci").find("nr M2 \"Środek M2\", rok 1 z 5: 11 500,00 x (80,00 "
                                               "- 60,00) % / 5 = 460,00 zł"),
            std::string::npos)
      << form.etykiety.tekst("Czesci");
}

}  // namespace
