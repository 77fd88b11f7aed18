// The register lists as the grids' buttons print them: the unpaid marks and their filter,
// the goods variant, the titles, the VAT lists' choice of rows, the clean-up afterwards; and
// the month list's net total equal to the month's correcting entry.
#include <gtest/gtest.h>

#include "data/stan.h"
#include "kits/urzadzenia_wydruku.h"
#include "korekty_dane.h"
#include "ledger/firma_przykladowa.h"
#include "platform/core/text.h"
#include "platform/forms/gtest_driver.h"
#include "platform/reports/printout.h"
#include "vat_declarations/korekta_pd.h"
#include "vat_declarations/korekta_vat.h"

namespace korekta_wydruki_test {

namespace {

using namespace korekty_test;

struct FirmaWydrukow {
  probki::FirmaPrzykladowa firma{"korekty-wydruki"};
  rep::PrintDevices poprzednie = urzadzeniaWydruku();
  std::vector<rep::Document> wydruki;
  FirmaWydrukow() {
    MKsiega().podgladWydruku = true;
    urzadzeniaWydruku().preview = [this](rep::Report& r, int&, QWidget*) {
      wydruki.push_back(r.prepare());
    };
    dodajKorektyPD();
    dodajKorektyVAT();
  }
  ~FirmaWydrukow() {
    urzadzeniaWydruku() = poprzednie;
    for (db::Table* t : {&BazyKsiega->bKorektaPD, &BazyKsiega->bKorektaVAT})
      if (t->active()) t->close();
  }
  // The detail rows' document numbers of the last printout.
  std::vector<std::string> numery(const std::string& komorka = "D_3") const {
    std::vector<std::string> n;
    for (const rep::Page& p : wydruki.back().pages)
      for (const rep::PageItem* i : p.itemsNamed(komorka)) n.push_back(core::trim(i->text));
    return n;
  }
  bool jest(const std::string& tekst) const {
    for (const rep::Page& p : wydruki.back().pages)
      if (!p.findTexts(tekst).empty()) return true;
    return false;
  }
};

TEST(KorektaPDWydruki, NiezaplaconeOznaczoneIOdfiltrowane) {
  FirmaWydrukow f;
  db::Table& r = BazyKsiega->bKorektaPD;
  // Document 14 paid in full, a further document overpaid.
  wiersz(r, kZaklad + Pola{{"SYSTEM_NR", "14"},
                           {"DOKZAPLATA", kZaplata},
                           {"PLATNOSC_K", "369"},
                           {"NR_FAKTURY", "FV 120/2012"},
                           {"WYDATKI3", "300"}});
  wiersz(r, kZaklad + Pola{{"SYSTEM_NR", "20"},
                           {"DOKZAPLATA", kDokument},
                           {"PLATNOSC_K", "100"},
                           {"NR_FAKTURY", "FV 200/2012"},
                           {"ZAKUP1", "80"}});
  wiersz(r, kZaklad + Pola{{"SYSTEM_NR", "20"},
                           {"DOKZAPLATA", kZaplata},
                           {"PLATNOSC_K", "120"},
                           {"NR_FAKTURY", "FV 200/2012"},
                           {"ZAKUP1", "80"}});
  TKorektaPodatkuDochodowego_Tabela t;
  t.ustawOkres(3);
  t.KlawDrukClick("KlawNieDruk");
  ASSERT_EQ(f.wydruki.size(), 1u);
  EXPECT_EQ(f.numery(), (std::vector<std::string>{"FZ 3/01/2012", "FZ 3/01/2012", "FV 200/2012",
                                                  "FV 200/2012"}));
  EXPECT_TRUE(f.jest("Zestawienie niezapłaconych dokumentów korygujących"));
  EXPECT_TRUE(f.jest("Kwota do zapłaty :"));
  // Afterwards: every row, all months, KONFIG closed; the marks stay.
  EXPECT_FALSE(r.filtered());
  EXPECT_EQ(t.wybranyOkres(), 0);
  EXPECT_FALSE(BazyKsiega->bKonfig.active());
  EXPECT_EQ(wiersze(r, {"SYSTEM_NR", "STATUS_NR2"}),
            (std::vector<std::string>{"11/A", "11/A", "14/", "14/", "20/A", "20/A"}));

  // Goods: 14 is settled, and 11's goods are still to pay; 20's goods are settled.
  t.KlawDrukClick("KlawNieDrukTowary");
  EXPECT_EQ(f.numery(), (std::vector<std::string>{"FZ 3/01/2012", "FZ 3/01/2012"}));
  EXPECT_TRUE(f.jest("Zakup towarów"));
  EXPECT_TRUE(f.jest("Koszt zak.tow."));
  EXPECT_TRUE(f.jest("Zestawienie niezapłaconych dokumentów zakupu towarów handlowych w 2012r."));
}

TEST(KorektaPDWydruki, MiesiacDeklaracjiISumaNettoJakDekret) {
  FirmaWydrukow f;
  TKorektaPodatkuDochodowego_Tabela t;
  t.KlawDrukClick("KlawDruk");
  EXPECT_TRUE(
      f.jest("Zestawienie dokumentów korygujących \"DEKLARACJĘ PIT-5\" za okres  1-12 / "
             "2012"));
  EXPECT_EQ(f.numery().size(), 3u);
  // March: documents −1 000 and −300, the payment +500; the entry writes −500 and −300.
  t.ustawOkres(3);
  t.KlawDrukClick("KlawDruk");
  EXPECT_TRUE(f.jest("za okres  3 / 2012"));
  std::vector<std::string> sumy;
  for (const rep::Page& p : f.wydruki.back().pages)
    for (const rep::PageItem* i : p.itemsNamed("ST_8")) sumy.push_back(core::trim(i->text));
  const SumyDekretu d = sumyDekretu(BazyKsiega->bKorektaPD, core::Period::month(2012, 3));
  EXPECT_EQ(d.zakup1 + d.zakup2 + d.wydatki2 + d.wydatki3, core::Currency::parse("-800"));
  EXPECT_EQ(sumy, (std::vector<std::string>{"-  800,00"}));
}

TEST(KorektaVATWydruki, ZobowiazaniaOkresuINiezaplacone) {
  FirmaWydrukow f;
  db::Table& r = BazyKsiega->bKorektaVAT;
  wiersz(r, kZaklad + Pola{{"SYSTEM_NR", "30"},
                           {"DOKZAPLATA", kDokument},
                           {"REJESTR_SZ", "B"},
                           {"PLATNOSC_K", "50"},
                           {"NR_FAKTURY", "FB 1"},
                           {"DEKLARA_MC", "03"},
                           {"DEKLARA_RK", "2012"}});
  TKorektaPodatkuVAT_Tabela t;
  t.ustawOkres(2);  // March
  t.KlawWydrukiClick("KlawZobowiazania");
  ASSERT_EQ(f.wydruki.size(), 1u);
  EXPECT_EQ(f.numery(), (std::vector<std::string>{"FZ 3/01/2012", "FB 1"}));
  EXPECT_TRUE(f.jest("( zobowiązania ) za okres  3 / 2012"));
  EXPECT_EQ(t.wybranyOkres(), -1);
  EXPECT_FALSE(r.filtered());
  // Unpaid payables: reverse-charge purchases are no part of them.
  t.KlawWydrukiClick("KlawNieZobowiazania");
  EXPECT_EQ(f.numery(), (std::vector<std::string>{"FZ 3/01/2012"}));
  EXPECT_TRUE(f.jest("Kwota do zapłaty :"));
  // Receivables of a cash-method company: the payments only.
  db::Table k;
  k.setFolder(BazyKsiega->bKonfig.folder());
  k.setTableName("KONFIG.dBF");
  k.open();
  k.edit();
  k.fieldByName("MAPODATNIK").setAsString("M");
  k.post();
  k.close();
  t.ustawOkres(2);
  t.KlawWydrukiClick("KlawNaleznosci");
  EXPECT_EQ(f.numery("D_5"), (std::vector<std::string>{kZaplata}));
}

}  // namespace

}  // namespace korekta_wydruki_test
