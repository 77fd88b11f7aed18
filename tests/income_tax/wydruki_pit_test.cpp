// The PIT-11 and PIT-40 forms drawn on blank paper, read from the laid-out pages: each value
// in the field of its number, the amount pictures, the identifier rules, economy print; the
// summary list.
#include <gtest/gtest.h>

#include "data/GBazyLis.h"
#include "firma_pit.h"
#include "income_tax/d11_dPit.h"
#include "income_tax/d11_dZes.h"
#include "income_tax/d40_dPit.h"
#include "income_tax/deklaracja_pit11.h"
#include "kits/formularz_urzedowy.h"
#include "platform/core/text.h"
#include "platform/reports/page.h"

namespace wydruki_pit_test {

namespace {

using pit_test::informacjaPit11;
using pit_test::zl;

std::string tekst(const rep::Page& p, const std::string& nazwa) {
  const rep::PageItem* i = p.itemNamed(nazwa);
  return i ? i->text : "";
}

// The value named "P_n" stands inside the box captioned "n. ...".
void wPolu(const rep::Page& p, int numer) {
  const std::string n = std::to_string(numer);
  const rep::PageItem* w = p.itemNamed("P_" + n);
  ASSERT_NE(w, nullptr) << "P_" << n;
  const rep::PageItem* opis = nullptr;
  for (const rep::PageItem& i : p.items)
    if (i.kind == rep::PageItem::Kind::Text && i.name.empty() && i.text.rfind(n + ". ", 0) == 0 &&
        (!opis || i.text.size() < opis->text.size()))
      opis = &i;
  ASSERT_NE(opis, nullptr) << "caption " << n;
  const double srodek = w->box.left + w->box.width / 2;
  EXPECT_GE(srodek, opis->box.left - 2) << n;
  EXPECT_LE(srodek, opis->box.right() + 2) << n;
  EXPECT_GE(w->box.top, opis->box.top) << n;
  EXPECT_LE(w->box.top, opis->box.top + 40) << n;
}

TEST(WydrukPit11, PozycjeWPolach) {
  WierszDeklaracji d = informacjaPit11();
  d.ustawKwote("C01_Przych", zl("48000"));
  d.ustawKwote("C01_Dochod", zl("46665"));
  d.ustawKwote("CKwota_001", zl("6580.8"));
  d.ustawTekst("Z_RODZAJNR", "3 PASZPORT");
  d.ustawTekst("Informac_2", "X");
  TDeklaracja_PIT11_WydrukPoltaxStr123 w(d);
  const rep::Document doc = w.QuickRep1.prepare();
  ASSERT_EQ(doc.pages.size(), 3u);
  const rep::Page& s1 = doc.pages[0];
  EXPECT_EQ(tekst(s1, "P_1_1"), "5");
  EXPECT_EQ(tekst(s1, "P_1_4"), "-");
  EXPECT_EQ(tekst(s1, "P_4_1") + tekst(s1, "P_4_4"), "25");
  EXPECT_EQ(tekst(s1, "P_8"), "Firma & Syn sp. z o.o., 012345678");
  EXPECT_EQ(tekst(s1, "P_9"), "");
  EXPECT_EQ(tekst(s1, "P_10_1"), "X");
  EXPECT_EQ(tekst(s1, "P_11_1") + tekst(s1, "P_11_11"), "85");
  EXPECT_EQ(tekst(s1, "P_13"), "PASZPORT");
  EXPECT_EQ(tekst(s1, "P_28_2"), "X");
  EXPECT_EQ(tekst(s1, "POLTAX"), "POLTAX");
  EXPECT_EQ(tekst(s1, "Strona"), "1/3");
  for (int n : {5, 8, 13, 15, 16, 17, 22, 25, 27}) wPolu(s1, n);
  const rep::Page& s2 = doc.pages[1];
  EXPECT_EQ(tekst(s2, "P_29"), "48 000,00");
  EXPECT_EQ(tekst(s2, "P_31"), "46 665,00");
  EXPECT_EQ(tekst(s2, "P_30"), "");
  // Row 1 prints its advance also when 0; the other advances stay empty.
  EXPECT_EQ(tekst(s2, "P_33"), "0");
  for (const char* p : {"P_38", "P_42", "P_45", "P_52"}) EXPECT_EQ(tekst(s2, p), "") << p;
  EXPECT_EQ(tekst(s2, "P_70"), "6 580,80");
  EXPECT_EQ(tekst(s2, "P_77"), "");
  for (int n : {29, 31, 33, 70}) wPolu(s2, n);
  EXPECT_EQ(tekst(doc.pages[2], "Strona"), "3/3");
}

// Row 8 prints the authors' revenue of its sub-row within its own revenue, as the file does.
TEST(WydrukPit11, PodwierszWPrzychodzieWiersza) {
  WierszDeklaracji d = informacjaPit11();
  d.ustawKwote("C11_Przych", zl("10"));
  d.ustawKwote("CKwota_007", zl("60000"));
  d.ustawKwote("C11_Koszty", zl("30000"));
  obliczPit11(d);
  const rep::Document doc = TDeklaracja_PIT11_WydrukPoltaxStr123(d).QuickRep1.prepare();
  const rep::Page& s2 = doc.pages[1];
  EXPECT_EQ(tekst(s2, "P_57"), "60 010,00");
  EXPECT_EQ(tekst(s2, "P_58"), "30 010,00");
  EXPECT_EQ(tekst(s2, "P_60"), "60 000,00");
  EXPECT_EQ(tekst(s2, "P_61"), "30 000,00");
}

TEST(WydrukPit, IdentyfikatorINazwyPlatnika) {
  WierszDeklaracji d = informacjaPit11();
  d.ustawTekst("PESEL_NIP", "P");
  d.ustawTekst("BiorcPESEL", "");
  d.ustawTekst("D_Nazwa1", "");
  d.ustawTekst("D_Nazwa2", "Nowak");
  d.ustawTekst("P_IMIE1", "Jan");
  d.ustawDate("P_URODZINY", pit_test::dzien(1970, 5, 6));
  const rep::Document p11 = TDeklaracja_PIT11_WydrukPoltaxStr123(d).QuickRep1.prepare();
  EXPECT_EQ(tekst(p11.pages[0], "P_11_1"), "");
  EXPECT_EQ(tekst(p11.pages[0], "P_8"), "");
  EXPECT_EQ(tekst(p11.pages[0], "P_9"), "Nowak Jan, 06-05-1970");
  d.ustawTekst("SymbolDruk", "PIT-40");
  const rep::Document p40 = TDeklaracja_PIT40_WydrukPoltaxStr123(d).QuickRep1.prepare();
  // The PIT-40 decides by the PESEL's length: the NIP's digits then.
  EXPECT_EQ(tekst(p40.pages[0], "P_10_1") + tekst(p40.pages[0], "P_10_10"), "14");
  EXPECT_EQ(tekst(p40.pages[0], "P_8"), "");
  EXPECT_EQ(tekst(p40.pages[0], "P_8_2"), "Nowak Jan, 06-05-1970");
}

TEST(WydrukPit40, StronyDwaITrzy) {
  WierszDeklaracji d = informacjaPit11();
  d.ustawTekst("SymbolDruk", "PIT-40");
  d.ustawKwote("C10_Przych", zl("48000"));
  d.ustawKwote("CKwota_003", zl("40084"));
  d.ustawKwote("CKwota_004", zl("6659.1"));
  d.ustawKwote("C08_Przych", zl("100"));
  d.ustawKwote("CKwota_011", zl("51"));
  d.ustawTekst("Informac_5", "X");
  const rep::Document doc = TDeklaracja_PIT40_WydrukPoltaxStr123(d).QuickRep1.prepare();
  ASSERT_EQ(doc.pages.size(), 3u);
  EXPECT_EQ(tekst(doc.pages[0], "P_28_5"), "X");
  EXPECT_EQ(tekst(doc.pages[1], "P_57"), "48 000,00");
  EXPECT_EQ(tekst(doc.pages[1], "P_66"), "40 084");
  EXPECT_EQ(tekst(doc.pages[1], "P_67"), "6 659,10");
  EXPECT_EQ(tekst(doc.pages[1], "P_48"), "");
  EXPECT_EQ(tekst(doc.pages[1], "P_51"), "100,00");
  EXPECT_EQ(tekst(doc.pages[2], "P_75"), "0");
  EXPECT_EQ(tekst(doc.pages[2], "P_76"), "0");
  EXPECT_EQ(tekst(doc.pages[2], "P_77"), "51");
  for (int n : {51, 57, 66, 67}) wPolu(doc.pages[1], n);
  for (int n : {75, 76, 77}) wPolu(doc.pages[2], n);
}

TEST(WydrukPit, OszczednyBezSzarychPol) {
  for (bool oszczedny : {false, true}) {
    TDeklaracja_PIT11_WydrukPoltaxStr123 w(informacjaPit11());
    w.QuickRep1.economy = oszczedny;
    int szare = 0;
    for (const rep::Page& p : w.QuickRep1.prepare().pages)
      for (const rep::PageItem& i : p.items)
        if (i.kind == rep::PageItem::Kind::Rectangle && i.fill == rep::FillStyle::Solid &&
            i.fillColor != rep::kWhite)
          ++szare;
    EXPECT_EQ(szare > 0, !oszczedny);
  }
}

TEST(ZestawieniePit11, WierszeTabeli) {
  pit_test::FirmaPit f;
  db::Table& t = BazyLista->bDekPit11;
  t.open();
  {
    TWydrukDekPit11_Zestawienie puste(t, "Firma", "2015");
    EXPECT_TRUE(puste.QuickRep1.prepare().pages.empty());
  }
  for (auto [nazwisko, symbol] : {std::pair{"Nowak", "PIT-11"}, std::pair{"Kowal", "PIT-40"}}) {
    WierszDeklaracji d = informacjaPit11();
    d.ustawTekst("Nazwisko", nazwisko);
    d.ustawTekst("SymbolDruk", symbol);
    d.ustawTekst("BiorcLokal", "4");
    if (std::string(symbol) == "PIT-40") d.wyczysc("Do_DataPit");
    t.append();
    d.doWiersza(t);
    t.post();
  }
  TWydrukDekPit11_Zestawienie w(t, "Firma & Syn", "2015");
  const rep::Document doc = w.QuickRep1.prepare();
  ASSERT_EQ(doc.pages.size(), 1u);
  const rep::Page& p = doc.pages[0];
  EXPECT_EQ(tekst(p, "Tytul"), "Zestawienie informacji Pit-11, Pit-40 za 2015 rok.");
  EXPECT_FALSE(p.findTexts(" Użytkownik : Firma & Syn").empty());
  EXPECT_FALSE(p.findTexts("Nowak Łucja").empty());
  EXPECT_FALSE(p.findTexts("00-950 Warszawa, Długa 5/4").empty());
  EXPECT_FALSE(p.findTexts("31-12-2015").empty());
  EXPECT_EQ(p.findTexts("PIT-40").size(), 1u);
}

}  // namespace

}  // namespace wydruki_pit_test
