// The sales structure from purchases, the input-VAT coefficient from VAT-7 rows with the
// recorded sales beside it, and the correction of the deducted input VAT: the worked examples
// as tables of cases, the rows each reads, and their forms and printouts.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/GBazyRej.h"
#include "data/otwarta_tabela.h"
#include "firma_raportow.h"
#include "ledger_reports/eT_iStru.h"
#include "ledger_reports/eU_iKore.h"
#include "ledger_reports/eU_iStru.h"
#include "ledger_reports/struktura_sprzedazy.h"
#include "platform/core/text.h"
#include "platform/core/user_error.h"
#include "platform/forms/qt_text.h"

namespace {

using raporty::dok;
using raporty::Firma;
using raporty::Wiersz;
using C = core::Currency;

using raporty::zl;

// The gross sales are split in proportion to the purchases of seven groups, then each part is
// divided into net and VAT. Only the first four groups have a VAT amount; in the last three the
// net equals the gross.
TEST(StrukturaSprzedazy, PodzialBruttoWgUdzialuZakupow) {
  struct Przypadek {
    std::array<const char*, 7> zakupy;
    const char* sprzedaz;
    std::array<const char*, 7> brutto, netto;
    std::array<const char*, 4> vat;
  };
  // In the second case 300 of 400 is 75 %, so 750 of the 1000 falls to the first group: 750 / 1,23
  // = 609,76 net and 140,24 VAT. In the third the three parts of 33,33 add up to 99,99, so the
  // rounded gross amounts need not sum to the sales.
  const Przypadek przypadki[] = {
      // 123 at 23 % → 100 / 23
      {{"50", "0", "0", "0", "0", "0", "0"},
       "123",
       {"123", "0", "0", "0", "0", "0", "0"},
       {"100", "0", "0", "0", "0", "0", "0"},
       {"23", "0", "0", "0"}},
      // three quarters at 23 %, one quarter exempt
      {{"300", "0", "0", "0", "0", "0", "100"},
       "1000",
       {"750", "0", "0", "0", "0", "0", "250"},
       {"609,76", "0", "0", "0", "0", "0", "250"},
       {"140,24", "0", "0", "0"}},
      // a share of a third at 8 %: net and VAT may miss the gross by a grosz
      {{"1", "1", "0", "0", "0", "1", "0"},
       "100",
       {"33,33", "33,33", "0", "0", "0", "33,33", "0"},
       {"27,10", "30,86", "0", "0", "0", "33,33", "0"},
       {"6,23", "2,47", "0", "0"}}};
  for (const Przypadek& p : przypadki) {
    std::array<C, 7> z{};
    for (int i = 0; i < 7; ++i) z[i] = zl(p.zakupy[i]);
    // The four rates belong to groups 0 to 3, in the same order as the vat array.
    const auto s = obliczStrukture(z, zl(p.sprzedaz), {23, 8, 5, 0});
    ASSERT_TRUE(s);
    for (int i = 0; i < 7; ++i) {
      EXPECT_EQ(s->brutto[i], zl(p.brutto[i])) << p.sprzedaz << " " << i;
      EXPECT_EQ(s->netto[i], zl(p.netto[i])) << p.sprzedaz << " " << i;
    }
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s->vat[i], zl(p.vat[i])) << p.sprzedaz << " " << i;
    // The shares are floating-point numbers, and thirds do not add up to exactly 100, hence the
    // tolerance.
    EXPECT_NEAR(s->udzialRazem, 100, 1e-9);
  }
  // With no purchases there is nothing to take a share of, so the result is empty rather than a
  // division by zero.
  EXPECT_FALSE(obliczStrukture({}, zl("100"), {23, 8, 5, 0}));
}

TEST(StrukturaSprzedazy, ZakupyTowarowISprzedazMiesiaca) {
  Firma f;
  // Of the "Z" documents just the two with ZAKUP1 count as goods; the one with WYDATKI4 and the
  // "N" register document are there to be left out. The "D" and "A" documents of 500 must not
  // reach the sales.
  f.miesiac(3, {dok("Z", "A",
                    {{"ZAKUP1", "1"},
                     {"KWOTA_N22", "10,005"},
                     {"KWOTA_V22", "2,3"},
                     {"KWOTA_N0K", "1,111"},
                     {"KWOTA_NZW", "5"},
                     {"KWOTA_NBR", "1"}}),
                dok("Z", "N", {{"ZAKUP1", "1"}, {"KWOTA_N22", "10,005"}, {"KWOTA_V22", "2,3"}}),
                dok("Z", "A", {{"WYDATKI4", "50"}, {"KWOTA_N22", "50"}}),
                dok("N", "A", {{"ZAKUP1", "70"}, {"KWOTA_N22", "70"}}),
                dok("S", "N", {{"KWOTA_N22", "100"}, {"KWOTA_V22", "23"}, {"KWOTA_NZW", "7"}}),
                dok("S", "A", {{"KWOTA_N7", "10,004"}, {"KWOTA_V7", "0,8"}}),
                dok("D", "A", {{"KWOTA_N0E", "500"}}), dok("A", "A", {{"KWOTA_N22", "500"}})});
  db::Table& m = BazyKsiega->bMiesiac;
  OtwartaTabela t(m);
  // Group 0 comes from two documents of 10,005 + 2,3. Rounding after adding them would give 24,61
  // instead of 24,62.
  const ZakupySprzedazMiesiaca z = zbierzZakupySprzedaz(m);
  // Each rated pair rounded per document: 12,305 → 12,31 twice.
  EXPECT_EQ(z.bruttoZakupu[0], zl("24,62"));
  // An amount without a VAT partner keeps its three decimals, so it is not rounded to the grosz
  // here.
  EXPECT_EQ(z.bruttoZakupu[4], zl("1,111"));
  // KWOTA_NZW and KWOTA_NBR share the last group: 5 + 1.
  EXPECT_EQ(z.bruttoZakupu[6], zl("6"));
  // The first sale gives 100 + 23 + 7 = 130, the second 10,004 + 0,8 = 10,804, rounded to 10,80.
  EXPECT_EQ(z.bruttoSprzedazy, zl("140,80"));
}

TEST(StrukturaSprzedazy, FormularzPolaIOblicz) {
  Firma f;
  f.miesiac(3, {dok("Z", "A", {{"ZAKUP1", "1"}, {"KWOTA_N22", "40"}, {"KWOTA_V22", "10"}}),
                dok("S", "A", {{"KWOTA_N22", "100"}, {"KWOTA_V22", "23"}})});
  f.konfig({{"STAWKA22_1", "23"}});
  // Answers the message raised by the refused entries further down.
  f.driver.onMessage("nie jest liczbą", ui::mrOk);
  // The month table is open before the form is built, because the form fills its fields from it on
  // construction.
  OtwartaTabela t(BazyKsiega->bMiesiac);
  TStrukturaSprzedazy_Informacja form;
  // Field 1 holds the gross purchases at the first rate, 40 + 10, and field 8 the gross sales, 100
  // + 23.
  EXPECT_EQ(ui::ss(form.MaskEdit[1]->text()), "50,00");
  EXPECT_EQ(ui::ss(form.MaskEdit[8]->text()), "123,00");
  form.KlawObliczClick();
  // All purchases are in the first group, so it takes the whole 123 and a share of 100 %.
  EXPECT_EQ(core::trim(form.etykiety.tekst("Netto22Z")), "100,00 zł");
  EXPECT_EQ(core::trim(form.etykiety.tekst("Vat22Z")), "23,00 zł");
  EXPECT_EQ(form.etykiety.tekst("Netto22S"), "100,000000");
  struct Wpis {
    const char* tekst;
    bool przyjety;
    const char* wartosc;
  };
  // A decimal comma is accepted and an empty field counts as zero. A decimal point or a letter is
  // refused, and after the next computation the field reads 0,00, not the earlier value.
  for (const Wpis& w : {Wpis{"246,5", true, "246,50"},
                        {"", true, "0,00"},
                        {"12.5", false, "0,00"},
                        {"1a", false, "0,00"}}) {
    form.MaskEdit[8]->setText(ui::qs(w.tekst));
    EXPECT_EQ(form.MaskEditExit(8), w.przyjety) << w.tekst;
    form.KlawObliczClick();
    EXPECT_EQ(ui::ss(form.MaskEdit[8]->text()), w.wartosc) << w.tekst;
  }
  form.KlawDrukClick();
  ASSERT_EQ(f.wydruki.size(), 1u);
  const auto teksty = Firma::teksty(f.wydruki[0]);
  EXPECT_NE(std::find(teksty.begin(), teksty.end(), "Struktura  sprzedaży  za  MARZEC 2012"),
            teksty.end());
}

// A VAT-7 row of the table.
void deklaracja(Firma&, const std::vector<std::pair<const char*, std::string>>& pola) {
  // The row goes to the shared declarations table, whichever company is passed. The table is open
  // just for this call, so callers open it again before reading.
  db::Table& d = BazyRejestr->bDekVat7;
  OtwartaTabela t(d);
  d.append();
  for (const auto& [p, v] : pola) d.fieldByName(p).setAsString(v);
  d.post();
}

TEST(WspolczynnikStruktury, PrzykladyZaokraglenia) {
  // The proportion exact to 0,01, and the coefficient art. 90 ust. 4 makes of it: the percent
  // rounded up to the next whole number, from the exact quotient.
  struct Przypadek {
    // The taxed sales t and the total w come first, then two corrections. k1 is added to both, k2
    // to the total alone.
    const char *t, *w, *k1, *k2;
    std::optional<const char*> wynik;
    const char* wspolczynnik;
  };
  // In the fourth case 810 000 / 1 010 000 = 80,198 %, shown as 80,2 and raised to 81. In the
  // fifth the total becomes 990 000 + 10 000, which gives exactly 80 and so is not raised.
  const Przypadek przypadki[] = {{"800000", "1000000", "0", "0", "80", "80"},
                                 {"999999", "1234567", "0", "0", "81", "81"},
                                 {"999999", "1300000", "0", "0", "76,92", "77"},
                                 {"800000", "1000000", "10000", "0", "80,2", "81"},
                                 {"800000", "990000", "0", "10000", "80", "80"},
                                 // 800 001 / 1 000 000 = 80,0001 %: shown 80,00, taken as 81
                                 {"800001", "1000000", "0", "0", "80", "81"},
                                 {"0", "0", "0", "0", std::nullopt, ""},
                                 // A year that only corrected an earlier year's sales has no
                                 // proportion; the coefficient stays within 0 .. 100 when the
                                 // corrections outweigh one kind of sales.
                                 {"-1", "-1", "0", "0", std::nullopt, ""},
                                 {"-100", "400", "0", "0", "-25", "0"},
                                 {"500", "400", "0", "0", "125", "100"}};
  for (const Przypadek& p : przypadki) {
    const auto w = wspolczynnikStruktury(zl(p.t), zl(p.w), zl(p.k1), zl(p.k2));
    // An assertion, since the result is dereferenced below and both sides must agree on whether it
    // exists.
    ASSERT_EQ(w.has_value(), p.wynik.has_value()) << p.t << " / " << p.w;
    if (w) {
      EXPECT_EQ(w->proporcja, zl(*p.wynik)) << p.t << " / " << p.w;
      EXPECT_EQ(w->wspolczynnik, zl(p.wspolczynnik)) << p.t << " / " << p.w;
    }
  }
}

TEST(WspolczynnikStruktury, DeklaracjeIEwidencjaRoku) {
  Firma f;
  // March: a first filing and its correction; June: a quarterly one; another year's row.
  deklaracja(f,
             {{"D_ROK", "2012"}, {"D_MIESIAC", "03"}, {"DC6_NETTO", "1000"}, {"DC1_NETTO", "500"}});
  // The later March row replaces the first instead of adding to it: 800 + 100 + 50 = 950 taxed,
  // and with the 200 of DC1_NETTO 1150 in total.
  deklaracja(f, {{"D_ROK", "2012"},
                 {"D_MIESIAC", "03"},
                 {"DC6_NETTO", "800"},
                 {"DC2_NETTO", "100"},
                 {"MC1_NETTO", "50"},
                 {"DC1_NETTO", "200"}});
  // A quarterly row is booked in the last month of its quarter, so the second quarter lands in
  // June and April stays at zero.
  deklaracja(f, {{"D_ROK", "2012"}, {"DEKLAVAT7K", "K"}, {"D_KWARTAL", "2"}, {"DC5_NETTO", "300"}});
  deklaracja(f, {{"D_ROK", "2011"}, {"D_MIESIAC", "03"}, {"DC6_NETTO", "99999"}});
  // A sale marked "N" counts in the following month, so the 7 of December 2011 belongs to January
  // 2012, while the 9 marked "A" stays in 2011. The reader therefore has to look at the December
  // before the year.
  f.miesiac(12, {dok("S", "N", {{"KWOTA_N22", "7"}}), dok("S", "A", {{"KWOTA_N22", "9"}})}, "2011");
  f.miesiac(1, {dok("S", "A", {{"KWOTA_N22", "10"}, {"KWOTA_NZW", "5"}, {"KWOTA_NBR", "3"}}),
                dok("Z", "A", {{"KWOTA_N22", "1000"}})});
  f.miesiac(3, {dok("S", "N", {{"KWOTA_N7", "20"}}), dok("D", "", {{"KWOTA_N0E", "30"}})});
  f.miesiac(12, {dok("S", "N", {{"KWOTA_N22", "40"}})});
  // Zeroed at the start because the two readers fill different fields of the same months: one the
  // declared sums, the other the recorded ones.
  MiesiaceWskaznika m{};
  {
    OtwartaTabela t(BazyRejestr->bDekVat7);
    czytajDeklaracjeWskaznika(BazyRejestr->bDekVat7, core::Period::month(2012, 12), m);
  }
  czytajEwidencjeWskaznika(BazyKsiega->bBazaPomoc, f.folder, core::Period::month(2012, 12), m);
  EXPECT_EQ(m[3].deklarowanaOpodatkowana, zl("950"));
  EXPECT_EQ(m[3].deklarowanaOgolem, zl("1150"));
  EXPECT_EQ(m[6].deklarowanaOpodatkowana, zl("300"));
  EXPECT_EQ(m[4].deklarowanaOgolem, C());
  // 10 of January plus the 7 carried over from December. The exempt 5 raises the total to 22,
  // while the KWOTA_NBR of 3 on a sale and the purchase of 1000 are left out.
  EXPECT_EQ(m[1].ewidencjaOpodatkowana, zl("17"));
  EXPECT_EQ(m[1].ewidencjaOgolem, zl("22"));
  // March keeps the 30 of the "D" document; its "N" sale of 20 moves on to April.
  EXPECT_EQ(m[3].ewidencjaOpodatkowana, zl("30"));
  EXPECT_EQ(m[4].ewidencjaOpodatkowana, zl("20"));
  C grudzien;
  // Despite its name the sum runs over all twelve months: 17 + 30 + 20 = 67. The December sale of
  // 40 would make it 107.
  for (int i = 1; i <= 12; ++i) grudzien += m[i].ewidencjaOpodatkowana;
  EXPECT_EQ(grudzien, zl("67"));  // December's "N" sale counts in no month of the year
}

// Art. 90 ust. 3: the supplies taxed at the buyer (P_31, register "A") carry the right to
// deduct, so they count among the taxed supplies of the proportion, on the screen as in the
// declarations. Worked: P_19 600, P_31 200, P_10 200 declared: 800 / 1 000 = 80 %; recorded, an
// "A" supply of 200 beside an exempt sale of 200 and one at 23 % of 600: the same 800 / 1 000.
TEST(WspolczynnikStruktury, DostawyOpodatkowaneUNabywcyWProporcji) {
  Firma f;
  deklaracja(f, {{"D_ROK", "2012"},
                 {"D_MIESIAC", "02"},
                 {"DC6_NETTO", "600"},
                 {"DC7_VAT", "200"},
                 {"DC1_NETTO", "200"}});
  // KWOTA_NBR counts here because the document is in register "A"; on an "S" sale the same field
  // is left out of both sums, as the test above shows.
  f.miesiac(2, {dok("S", "A", {{"KWOTA_N22", "600"}, {"KWOTA_NZW", "200"}}),
                dok("A", "A", {{"KWOTA_NBR", "200"}})});
  MiesiaceWskaznika m{};
  {
    OtwartaTabela t(BazyRejestr->bDekVat7);
    czytajDeklaracjeWskaznika(BazyRejestr->bDekVat7, core::Period::month(2012, 12), m);
  }
  czytajEwidencjeWskaznika(BazyKsiega->bBazaPomoc, f.folder, core::Period::month(2012, 12), m);
  // DC7_VAT is added as a supply, 600 + 200, although its name speaks of VAT; without it the
  // proportion would be 600 / 800.
  EXPECT_EQ(m[2].deklarowanaOpodatkowana, zl("800"));
  EXPECT_EQ(m[2].deklarowanaOgolem, zl("1000"));
  EXPECT_EQ(m[2].ewidencjaOpodatkowana, zl("800"));
  EXPECT_EQ(m[2].ewidencjaOgolem, zl("1000"));
  const auto w =
      wspolczynnikStruktury(m[2].deklarowanaOpodatkowana, m[2].deklarowanaOgolem, C(), C());
  ASSERT_TRUE(w.has_value());
  EXPECT_EQ(w->wspolczynnik, zl("80"));
}

TEST(WspolczynnikStruktury, FormularzPolaIWydruk) {
  Firma f;
  // Two equal months, so the form must show the sums of the year, 800 000 of 1 000 000, and the
  // printout the single months.
  for (const char* mc : {"01", "02"})
    deklaracja(
        f,
        {{"D_ROK", "2012"}, {"D_MIESIAC", mc}, {"DC6_NETTO", "400000"}, {"DC1_NETTO", "100000"}});
  f.driver.onMessage("nie jest liczbą", ui::mrOk);
  TInformacjaVat7_WskaznikStrukturySprzedazy form;
  EXPECT_EQ(ui::ss(form.MaskEdit[1]->text()), "800000");
  EXPECT_EQ(ui::ss(form.MaskEdit[2]->text()), "1000000");
  EXPECT_EQ(core::trim(form.etykiety.tekst("Wspolczynnik")), "80");
  EXPECT_EQ(form.etykiety.tekst("Proporcja"), "( proporcja 80,00 % )");
  // Field 3 is the correction added to both sides of the proportion. Leaving the field checks the
  // entry without recomputing.
  form.MaskEdit[3]->setText("10000");
  EXPECT_TRUE(form.MaskEditExit(3));
  EXPECT_EQ(core::trim(form.etykiety.tekst("Wspolczynnik")), "80");  // until [Oblicz]
  form.KlawObliczClick();
  // 810 000 / 1 010 000 = 80,198 %: the coefficient is 81, the proportion 80,20 beside it.
  EXPECT_EQ(core::trim(form.etykiety.tekst("Wspolczynnik")), "81");
  EXPECT_EQ(form.etykiety.tekst("Proporcja"), "( proporcja 80,20 % )");
  // The refused entry must not disturb the last computed result: the printout below still shows 81
  // % and 80,20 %.
  form.MaskEdit[4]->setText("12x");
  EXPECT_FALSE(form.MaskEditExit(4));
  form.KlawDrukClick();
  ASSERT_EQ(f.wydruki.size(), 1u);
  const auto t = Firma::teksty(f.wydruki[0]);
  // Printed texts are padded for alignment, so they are compared trimmed and whole.
  auto ma = [&](const std::string& s) {
    return std::any_of(t.begin(), t.end(),
                       [&](const std::string& x) { return core::trim(x) == s; });
  };
  EXPECT_TRUE(ma("Struktura sprzedaży na podstawie roku podatkowego :  2012."));
  EXPECT_TRUE(ma("81 %"));
  EXPECT_TRUE(ma("( proporcja 80,20 % )"));
  EXPECT_TRUE(ma("10 000,00"));
  EXPECT_TRUE(ma("400 000,00"));
}

TEST(KorektaNaliczonego, PrzykladyIDeklaracjeRoku) {
  Firma f("2004", 12);
  deklaracja(f, {{"D_ROK", "2004"}, {"D_MIESIAC", "04"}, {"DD31_VAT", "5000"}});
  deklaracja(f, {{"D_ROK", "2004"},
                 {"D_MIESIAC", "05"},
                 {"DD31_VAT", "1000"},
                 {"DD32_VAT", "2000"},
                 {"MD1_VAT", "2600"},
                 {"DD4_NETTO", "80"}});
  // The third quarter is booked in September, month 9. Its DD4_NETTO of 75 comes later than May's
  // 80 and becomes the old coefficient of the year.
  deklaracja(f, {{"D_ROK", "2004"},
                 {"DEKLAVAT7K", "K"},
                 {"D_KWARTAL", "3"},
                 {"DD34_VAT", "333,33"},
                 {"MD2_VAT", "100"},
                 {"DD4_NETTO", "75"}});
  DeklaracjeKorekty d;
  {
    OtwartaTabela t(BazyRejestr->bDekVat7);
    d = czytajDeklaracjeKorekty(BazyRejestr->bDekVat7, core::Period::month(2004, 12));
  }
  EXPECT_EQ(d.miesiace[4].dd31, C());  // April 2004 is left out
  EXPECT_EQ(d.miesiace[9].dd34, zl("333,33"));
  EXPECT_EQ(d.staryWspolczynnik, zl("75"));
  struct Przypadek {
    double c;
    const char *srodki, *korektaSrodkow, *pozostale, *korektaPozostalych;
  };
  // For May, DD31 counts in full and DD32 by the coefficient: 1000 + 2000 * 70 % = 2400, less the
  // 2600 deducted gives -200. For September 333,33 * 70 % is rounded to the whole 233, less 100
  // gives 133. The 120 shows that this function does not cap the coefficient at 100.
  for (const Przypadek& p : {Przypadek{70, "2400", "-200", "233", "133"},
                             {50, "2000", "-600", "167", "67"},
                             {120, "3400", "800", "400", "300"}}) {
    const KorektaNaliczonego k = obliczKorekte(d, p.c);
    EXPECT_EQ(k.srodkiTrwale[5], zl(p.srodki)) << p.c;
    EXPECT_EQ(k.korektaSrodkow, zl(p.korektaSrodkow)) << p.c;
    EXPECT_EQ(k.pozostale[9], zl(p.pozostale)) << p.c;
    EXPECT_EQ(k.korektaPozostalych, zl(p.korektaPozostalych)) << p.c;
  }
}

TEST(KorektaNaliczonego, FormularzWspolczynnikIWydruk) {
  Firma f;
  deklaracja(f, {{"D_ROK", "2012"},
                 {"D_MIESIAC", "05"},
                 {"DD31_VAT", "1000"},
                 {"DD32_VAT", "2000"},
                 {"MD1_VAT", "2600"},
                 {"DD4_NETTO", "80"}});
  TInformacjaVat7_KorektaPodatkuNaliczonego form;
  EXPECT_EQ(core::trim(form.etykiety.tekst("StaryWsp")), "80,00 %");
  // A dot stands in the result cells until something has been computed.
  EXPECT_EQ(form.etykiety.tekst("M5_4"), ".");
  // Printing must work in this state too; the document is examined at the end of the test.
  form.KlawDrukClick();  // before any computation
  form.MaskEdit2->setText("70");
  ASSERT_TRUE(form.MaskEdit2Exit());
  form.KlawObliczClick();
  EXPECT_EQ(core::trim(form.etykiety.tekst("M5_4")), "2 400");
  std::string korekta = form.etykiety.tekst("KorektaSrodkow");
  // Blanks serve both as padding and as thousands separators, so all of them go before the
  // comparison.
  std::erase(korekta, ' ');
  EXPECT_EQ(korekta, "-200,00");
  // The computation writes the coefficient back to the field with two decimals.
  EXPECT_EQ(ui::ss(form.MaskEdit2->text()), "70,00");
  // A year's proportion of 80,20 % is the coefficient 81 %: 12 000 zł of mixed-use tax deducted
  // at 87 % (10 440 zł) is 9 720 zł at 81 %, a correction of -720 (not -816 at 80,20 %).
  deklaracja(f, {{"D_ROK", "2012"},
                 {"D_MIESIAC", "06"},
                 {"DD34_VAT", "12000"},
                 {"MD2_VAT", "10440"},
                 {"DD4_NETTO", "87"}});
  // A new form is needed because the declarations are read when it is built; the first one does
  // not know the June row.
  TInformacjaVat7_KorektaPodatkuNaliczonego druga;
  druga.MaskEdit2->setText("80,20");
  ASSERT_TRUE(druga.MaskEdit2Exit());
  druga.KlawObliczClick();
  // May has no DD34_VAT, so June alone makes up this correction: 12 000 * 81 % = 9 720, less 10
  // 440.
  korekta = druga.etykiety.tekst("KorektaPozostalych");
  std::erase(korekta, ' ');
  EXPECT_EQ(korekta, "-720,00");
  EXPECT_EQ(core::trim(druga.etykiety.tekst("M6_8")), "9 720");
  // The field shows the rounded-up coefficient the computation used, not the 80,20 typed in.
  EXPECT_EQ(ui::ss(druga.MaskEdit2->text()), "81,00");
  // The one printout is that of the first form before its computation, so its cells must carry the
  // dot.
  ASSERT_EQ(f.wydruki.size(), 1u);
  const auto t = Firma::teksty(f.wydruki[0]);
  EXPECT_NE(std::find(t.begin(), t.end(), "."), t.end());
}

// A declaration of the year with a wrong period is refused by name on the coefficient screen and
// in the year's correction, as in the fixed assets' correction, instead of left out of the sums.
TEST(StrukturaSprzedazy, DeklaracjaBlednegoOkresuNazwana) {
  // One month is not a number, the other is a number outside 1 to 12; both must be refused alike.
  for (const char* zly : {"3a", "13"}) {
    SCOPED_TRACE(zly);
    // A fresh company for each value, so the wrong row of the first pass cannot cause the refusal
    // in the second.
    Firma f;
    deklaracja(f, {{"D_ROK", "2012"}, {"D_MIESIAC", "03"}, {"DC6_NETTO", "1000"}});
    deklaracja(f, {{"D_ROK", "2012"}, {"D_MIESIAC", zly}, {"DC6_NETTO", "500"}});
    OtwartaTabela t(BazyRejestr->bDekVat7);
    MiesiaceWskaznika m{};
    // Pass 0 tries the coefficient's reader, pass 1 the correction's. The try block is inside the
    // loop so that the first refusal does not keep the second reader from being tested.
    for (int i = 0; i < 2; ++i) {
      try {
        if (i == 0)
          czytajDeklaracjeWskaznika(BazyRejestr->bDekVat7, core::Period::month(2012, 12), m);
        else
          czytajDeklaracjeKorekty(BazyRejestr->bDekVat7, core::Period::month(2012, 12));
        // Reached when the reader returns normally, which would mean the wrong row was silently
        // skipped or summed.
        ADD_FAILURE() << "no refusal";
      } catch (const core::UserError& e) {
        // The message must quote the month exactly as it was entered, so that the user can find
        // the declaration.
        EXPECT_NE(std::string(e.what()).find(std::string("miesiąc \"") + zly + "\""),
                  std::string::npos)
            << e.what();
      }
    }
  }
}

}  // namespace
