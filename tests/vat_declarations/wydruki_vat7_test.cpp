// The VAT-7 printouts' page model: the overprint's places and margins, the blank-paper form's
// amount rules and VAT-7K texts, the VAT-ZD sheets, the yearly list; and the print commands
// of the declarations table sending their pages to a recording printer.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPixmap>
#include <algorithm>
#include <cstdlib>

#include "data/tworzenie_ksiegowosc.h"
#include "kits/formularz_urzedowy.h"
#include "kits/urzadzenia_wydruku.h"
#include "platform/core/text.h"
#include "platform/forms/gtest_driver.h"
#include "platform/forms/gtest_screenshots.h"
#include "platform/forms/screenshot.h"
#include "platform/reports/printout.h"
#include "platform/reports/render.h"
#include "vat_declarations/dV7_dV_0.h"
#include "vat_declarations/dV7_dVat.h"
#include "vat_declarations/dV7_dVzd.h"
#include "vat_declarations/dV7_gVat.h"
#include "vat_declarations/dV7_zVat.h"
#include "vat_declarations/firma_vat7.h"
#include "vat_declarations/polecenia_deklaracji_vat7.h"
#include "vat_declarations/teksty_w_polach.h"

namespace wydruki_vat7_test {

namespace {

using vat7_test::FirmaVat7;
using vat7_test::miesieczna;
using vat7_test::Pola;

// Amounts are written as text with a decimal comma, such as "1234567,50" or "-0,4", so the cases
// need no floating-point literals.
core::Currency zl(const char* t) {
  return core::Currency::parse(t);
}

// The declaration of `pola` opened on the module's table (with its display formats), and the
// print settings record.
struct Deklaracja {
  FirmaVat7 firma;
  explicit Deklaracja(const Pola& pola) {
    // The row is written before the module's table is opened. last() then puts the cursor on it,
    // and the reports under test are handed this same table.
    firma.deklaracje({pola});
    BazyRejestr->bDekVat7.open();
    BazyRejestr->bDekVat7.last();
    BazyKsiega->bKonfigDruki.open();
  }
  // The body runs before the member `firma` is destroyed, so both tables are closed while the
  // company they belong to still stands.
  ~Deklaracja() {
    BazyRejestr->bDekVat7.close();
    BazyKsiega->bKonfigDruki.close();
  }
  // l1 and t1 are the left and top margins of page 1, l2 and t2 those of page 2. The values go
  // into the current row of bKonfigDruki, so the table must be open, as the constructor leaves it.
  // A report built beforehand is not reused here: the tests set the margins first and build the
  // report after.
  void marginesy(long long l1, long long t1, long long l2, long long t2) {
    db::Table& k = BazyKsiega->bKonfigDruki;
    k.edit();
    k.fieldByName("V71MarLeft").setAsInteger(l1);
    k.fieldByName("V71MarTop").setAsInteger(t1);
    k.fieldByName("V72MarLeft").setAsInteger(l2);
    k.fieldByName("V72MarTop").setAsInteger(t2);
    k.post();
  }
};

// A missing item gives "<brak>" and a blank one gives "", so a test can tell a box left out of the
// page from a box printed empty.
std::string tekst(const rep::Page& p, const std::string& nazwa) {
  const rep::PageItem* i = p.itemNamed(nazwa);
  return i ? i->text : "<brak>";
}

TEST(NadrukVat7, MiejscaIMarginesy) {
  Pola p = miesieczna("2016", "02");
  p.push_back({"P_NIP", "526-000-12-46"});
  p.push_back({"Wypelniono", "05-03-2016"});
  p.push_back({"DC6_Netto", "1234567"});
  p.push_back({"DC6_Vat", "0"});
  p.push_back({"DD11_Przen", "-15"});
  Deklaracja d(p);
  d.marginesy(0, 0, 10, 20);
  TDeklaracja_Vat7_NadrukNaDruku w(BazyRejestr->bDekVat7, BazyKsiega->bKonfigDruki);
  rep::Document doc = w.QuickRep1.prepare();
  ASSERT_EQ(doc.pageCount(), 2);
  // The expected places add up in three parts: a fixed page offset of 9 mm and 5 mm, the margin
  // from the settings, and the box's own place on the form. With page 1 margins of 0, Nip1 lies at
  // 9 mm + 0 + 42.
  const double lewy = rep::mm(9), gorny = rep::mm(5);
  const rep::PageItem* nip1 = doc.pages[0].itemNamed("Nip1");
  ASSERT_TRUE(nip1);
  EXPECT_DOUBLE_EQ(nip1->box.left, lewy + 42);
  EXPECT_DOUBLE_EQ(nip1->box.top, gorny + 0);
  std::string nip;
  // Each digit has a box of its own and the dashes have none, so "526-000-12-46" fills Nip1 to
  // Nip10 and reads back as 5260001246.
  for (int i = 1; i <= 10; ++i) nip += tekst(doc.pages[0], "Nip" + std::to_string(i));
  EXPECT_EQ(nip, "5260001246");
  EXPECT_EQ(tekst(doc.pages[0], "Miesiac1") + tekst(doc.pages[0], "Miesiac2"), "02");
  EXPECT_EQ(tekst(doc.pages[0], "Poz19"), "1 234 567");
  // A stored zero is printed here as "0"; on the blank-paper form below, Poz19 stays empty for the
  // same amount.
  EXPECT_EQ(tekst(doc.pages[0], "Poz20"), "0");
  // Boxes below the paper form's first 812 units stay on page 1.
  const rep::PageItem* poz41 = doc.pages[0].itemNamed("Poz41");
  ASSERT_TRUE(poz41);
  EXPECT_EQ(poz41->text, "-15");
  EXPECT_DOUBLE_EQ(poz41->box.top, gorny + 963);
  std::string data;
  for (int i = 1; i <= 8; ++i) data += tekst(doc.pages[1], "Data" + std::to_string(i));
  EXPECT_EQ(data, "05032016");
  const rep::PageItem* data1 = doc.pages[1].itemNamed("Data1");
  // Page 2 uses its own left margin: 10 from the settings plus the box's 280. On page 1 that
  // margin was 0, so mixing up the two pairs would show here.
  EXPECT_DOUBLE_EQ(data1->box.left, lewy + 10 + 280);
  // Both boxes are moved by the same top margin, so the 20 cancels out: the distance is 756 - 322
  // = 434 whatever the margin is. This line checks the spacing of the boxes, not the margin.
  EXPECT_DOUBLE_EQ(data1->box.top - doc.pages[1].itemNamed("Poz52")->box.top, 756 - 322);

  // A margin is one unsigned byte: 300 acts as 44.
  d.marginesy(300, 0, 0, 0);
  TDeklaracja_Vat7_NadrukNaDruku w2(BazyRejestr->bDekVat7, BazyKsiega->bKonfigDruki);
  // 300 - 256 = 44, then the box's own 42. A margin taken as a full integer would give 300 + 42
  // and fail.
  EXPECT_DOUBLE_EQ(w2.QuickRep1.prepare().pages[0].itemNamed("Nip1")->box.left, lewy + 44 + 42);
}

TEST(NadrukVat7, KwartalnaDeklaracja) {
  Deklaracja d({{"D_ROK", "2016"}, {"D_KWARTAL", "2"}, {"DeklaVat7K", "K"}});
  d.marginesy(0, 0, 0, 0);
  TDeklaracja_Vat7_NadrukNaDruku w(BazyRejestr->bDekVat7, BazyKsiega->bKonfigDruki);
  // The page is copied out of the prepared document, so `p` stays valid after this statement even
  // if the document does not.
  const rep::Page p = w.QuickRep1.prepare().pages[0];
  ASSERT_TRUE(p.itemNamed("Kwartal1"));
  EXPECT_DOUBLE_EQ(p.itemNamed("Kwartal1")->box.left, rep::mm(9) + 232);
  // The month box must be absent, not just blank, because a quarterly declaration uses a different
  // box at a different place.
  EXPECT_EQ(p.itemNamed("Miesiac1"), nullptr);
  EXPECT_DOUBLE_EQ(p.itemNamed("Rok1")->box.left, rep::mm(9) + 296);
}

TEST(WydrukVat7, RegulyKwotIWersjaKwartalna) {
  // Rule A rounds to whole złoty, with the half going up: 1 234 567,50 gives 1 234 568, with
  // spaces between the thousands.
  EXPECT_EQ(kwotaRegulyA(zl("1234567,50")), "1 234 568");
  EXPECT_EQ(kwotaRegulyA(zl("0")), "");
  // The blank is decided on the rounded amount: -0,4 rounds to 0 and prints nothing, not "0" or
  // "-0". Rule B differs in that it prints the zero.
  EXPECT_EQ(kwotaRegulyA(zl("-0,4")), "");
  EXPECT_EQ(kwotaRegulyA(zl("-5")), "-5");
  EXPECT_EQ(kwotaRegulyB(zl("0")), "0");

  // Zeros are stored explicitly in these fields, so the checks below show how a zero is printed in
  // each position, not how an empty field is.
  Pola zera = miesieczna("2015", "03");
  for (const char* pole : {"DC1_Netto", "DC6_Netto", "DC9_Netto", "DC9_Vat", "DD43_Vat", "DE2_Vat",
                           "DE3_Vat", "DE4_Vat", "DE7_Vat", "DE8_Vat", "DE9_Vat"})
    zera.push_back({pole, "0"});
  zera.push_back({"DD11_Przen", "-5"});
  Deklaracja d(zera);
  TDeklaracja_Vat7_WydrukPoltax w(BazyRejestr->bDekVat7);
  const rep::Document doc = w.QuickRep1.prepare();
  ASSERT_EQ(doc.pageCount(), 2);
  for (const char* n : {"Poz10", "Poz19", "Poz55", "Poz59"}) {
    // The text comparison picks the page: "Poz10" and "Poz19" sort before "Poz42" and are sought
    // on page 1, "Poz55" and "Poz59" on page 2. It works because all the names have two digits
    // after the same prefix.
    const rep::Page& p = doc.pages[std::string(n) < "Poz42" ? 0 : 1];
    EXPECT_EQ(tekst(p, n), "") << n;
  }
  // These positions keep a zero visible, unlike the four above. Poz41 next to them shows that a
  // negative amount keeps its sign.
  EXPECT_EQ(tekst(doc.pages[0], "Poz39"), "0");
  EXPECT_EQ(tekst(doc.pages[0], "Poz40"), "0");
  EXPECT_EQ(tekst(doc.pages[0], "Poz41"), "-5");
  for (const char* n : {"Poz49", "Poz50", "Poz51", "Poz52", "Poz54"})
    EXPECT_EQ(tekst(doc.pages[1], n), "0") << n;
  EXPECT_EQ(tekst(doc.pages[0], "Okres1") + tekst(doc.pages[0], "Okres2"), "03");
  EXPECT_EQ(tekst(doc.pages[0], "Formularz"), "VAT-7");
  EXPECT_EQ(tekst(doc.pages[1], "Wersja"), "(16)");

  db::Table& t = BazyRejestr->bDekVat7;
  // The same row is turned from a monthly into a quarterly declaration: the mark is set, the month
  // blanked and the quarter filled in. The second report is built only after post(), over the
  // changed row.
  t.edit();
  t.fieldByName("DeklaVat7K").setAsString("K");
  t.fieldByName("D_MIESIAC").setAsString("  ");
  t.fieldByName("D_KWARTAL").setAsString("2");
  t.fieldByName("DC6_Netto").setAsString("1234567,50");
  t.post();
  TDeklaracja_Vat7_WydrukPoltax k(t);
  k.QuickRep1.economy = true;
  const rep::Document dk = k.QuickRep1.prepare();
  EXPECT_EQ(tekst(dk.pages[0], "Poz19"), "1 234 568");
  EXPECT_EQ(tekst(dk.pages[0], "Nazwa"), "VAT-7K");
  EXPECT_EQ(tekst(dk.pages[1], "Formularz"), "VAT-7K");
  EXPECT_EQ(tekst(dk.pages[1], "Wersja"), "(10)");
  EXPECT_EQ(tekst(dk.pages[0], "Okres1"), "2");
  // A quarter is one digit, so the second period box is left out altogether; for March both boxes
  // were there and read "0" and "3".
  EXPECT_EQ(tekst(dk.pages[0], "Okres2"), "<brak>");
  EXPECT_FALSE(dk.pages[0].findTexts("4. Kwartał").empty());
  EXPECT_FALSE(dk.pages[0].findTexts("Art.99 ust.2 lub 3 ustawy").empty());
  // With `economy` set, every rectangle with a solid fill must be white, on both pages; other fill
  // styles are not checked.
  for (const rep::Page& p : dk.pages) {
    for (const rep::PageItem& i : p.items) {
      if (i.kind == rep::PageItem::Kind::Rectangle && i.fill == rep::FillStyle::Solid) {
        EXPECT_EQ(i.fillColor, rep::kWhite);
      }
    }
  }
}

// Numbered names make it possible to check which entry landed on which sheet and line. Each entry
// is 100 net and 23 VAT; the address, NIP, invoice and dates keep their defaults.
std::vector<PozycjaVatZD> pozycje(int ile) {
  std::vector<PozycjaVatZD> p(ile);
  for (int i = 0; i < ile; ++i) {
    p[i].kontrahent = "Dłużnik " + std::to_string(i + 1);
    p[i].netto = zl("100");
    p[i].vat = zl("23");
  }
  return p;
}

TEST(WydrukVatZD, JedenascieWpisowNaDwochArkuszach) {
  ZestawienieVatZD z;
  z.saWiersze = true;
  z.pozycje = pozycje(11);
  // The eleven entries add up to 1 100 net, not 1 235. The 1 235,00 printed in Poz10 below
  // therefore has to come from the statement's own total, not from adding up the rows.
  z.sumaNetto = zl("1235");
  z.sumaVat = zl("253");
  const std::vector<ArkuszVatZD> a = arkuszeVatZD(z);
  // Eleven entries split into 8 + 3, and only the last sheet carries the totals. The size is
  // asserted because a[1] is read right after.
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0].pozycje.size(), 8u);
  EXPECT_FALSE(a[0].zSumami);
  EXPECT_EQ(a[1].pozycje.size(), 3u);
  EXPECT_TRUE(a[1].zSumami);
  EXPECT_EQ(a[1].pozycje[0].kontrahent, "Dłużnik 9");

  Deklaracja d(miesieczna("2015", "03"));
  TDeklaracja_VatZD_WydrukPoltax w(BazyRejestr->bDekVat7);
  w.wypelnijArkusz(a[0], z);
  rep::Document pierwszy = w.QuickRep1.prepare();
  ASSERT_EQ(pierwszy.pageCount(), 2);
  EXPECT_EQ(pierwszy.pages[0].orientation, rep::Orientation::Portrait);
  EXPECT_EQ(pierwszy.pages[1].orientation, rep::Orientation::Landscape);
  EXPECT_EQ(tekst(pierwszy.pages[0], "NrZalacznika"), "1");
  EXPECT_EQ(tekst(pierwszy.pages[1], "ZD_Nazwa8"), "Dłużnik 8");
  EXPECT_EQ(tekst(pierwszy.pages[1], "ZD_Netto1"), "100,00");
  // The totals box exists on a sheet without totals, but blank: "<brak>" would fail here.
  EXPECT_EQ(tekst(pierwszy.pages[1], "Poz10"), "");
  // The same report object is filled again for the second sheet. Its first filling used all eight
  // lines, so an empty ZD_Nazwa4 below shows that the unused lines are cleared and no debtor of
  // sheet 1 stays on sheet 2.
  w.wypelnijArkusz(a[1], z);
  rep::Document drugi = w.QuickRep1.prepare();
  EXPECT_EQ(tekst(drugi.pages[0], "NrZalacznika"), "2");
  EXPECT_EQ(tekst(drugi.pages[1], "ZD_Nazwa3"), "Dłużnik 11");
  EXPECT_EQ(tekst(drugi.pages[1], "ZD_Nazwa4"), "");
  EXPECT_EQ(tekst(drugi.pages[1], "Poz10"), "1 235,00");
  EXPECT_EQ(tekst(drugi.pages[1], "Poz11"), "253,00");

  // Correction rows without an entry: one empty sheet with zero totals; none: nothing.
  ZestawienieVatZD puste;
  puste.saWiersze = true;
  ASSERT_EQ(arkuszeVatZD(puste).size(), 1u);
  EXPECT_TRUE(arkuszeVatZD(puste)[0].zSumami);
  EXPECT_TRUE(arkuszeVatZD(ZestawienieVatZD{}).empty());
}

// The texts of the forms on blank paper stay in their fields: a taxpayer's full name of 46
// characters beside its REGON, a debtor's name of 60 characters and its address of 60 beside
// the NIP; each field's whole text is printed, none runs into another nor is cut.
TEST(WydrukVat7, DlugieNazwyNieWchodzaNaInnePola) {
  const std::string nazwa = "Przedsiębiorstwo Handlowo-Usługowe „Zorza” s.j.";
  const std::string regon = "REGON 123456785";
  Pola pola = miesieczna("2015", "03");
  pola.push_back({"D_Nazwa1", nazwa});
  pola.push_back({"D_Nazwa2", regon});
  pola.push_back({"D_Rodzaj1", "X"});
  Deklaracja d(pola);
  TDeklaracja_Vat7_WydrukPoltax vat7(BazyRejestr->bDekVat7);
  const rep::Document doc7 = vat7.QuickRep1.prepare();
  // Comparing the texts shows that nothing was shortened before it reached the page; tekstyWPolach
  // then checks how they fit their boxes. Neither check replaces the other, as a text cut by its
  // box still compares equal.
  EXPECT_EQ(tekst(doc7.pages.at(0), "Nazwa1"), nazwa);
  EXPECT_EQ(tekst(doc7.pages.at(0), "Nazwa2"), regon);
  vat7_test::tekstyWPolach(doc7);

  ZestawienieVatZD z;
  z.saWiersze = true;
  z.pozycje = pozycje(8);
  z.pozycje[0].kontrahent = "Zakład Produkcji Opakowań Tekturowych i Foliowych „Karton-Pol";
  z.pozycje[0].adres = "00-950 Warszawa ul. Aleje Jerozolimskie 123/145 lok. 17 wejście";
  z.pozycje[0].nrNip = "PL123-456-78-19";
  z.pozycje[0].nrFaktury = "FV/2015/03/000123/KOR";
  // Eight entries of 100 and 23: 800 and 184. Only the first entry has long texts, so it is the
  // one that tests the width of the columns.
  z.sumaNetto = zl("800");
  z.sumaVat = zl("184");
  TDeklaracja_VatZD_WydrukPoltax zd(BazyRejestr->bDekVat7);
  zd.wypelnijArkusz(arkuszeVatZD(z).at(0), z);
  const rep::Document docZd = zd.QuickRep1.prepare();
  EXPECT_EQ(tekst(docZd.pages.at(1), "ZD_Nazwa1"), z.pozycje[0].kontrahent);
  vat7_test::tekstyWPolach(docZd);
}

TEST(ZestawienieVat7, RokZMiesiecznaIKwartalna) {
  FirmaVat7 f;
  Pola marzec = miesieczna("2015", "03");
  marzec.push_back({"DE4_Vat", "100"});
  marzec.push_back({"DC9_Vat", "300"});
  // The correction copies March with its amounts, so both rows carry 100 and 300 and both enter
  // the yearly totals checked below.
  Pola korekta = marzec;
  korekta.push_back({"CelKorekta", "X"});
  f.deklaracje({marzec,
                korekta,
                {{"D_ROK", "2015"}, {"D_KWARTAL", "1"}, {"DeklaVat7K", "K"}, {"DE4_Vat", "5,5"}},
                miesieczna("2014", "12")});
  db::Table& t = BazyRejestr->bDekVat7;
  // The filter is the caller's task: the report lists the rows the table shows it, and December
  // 2014 is kept out by this filter alone.
  t.setFilter("D_ROK='2015'");
  t.setFiltered(true);
  t.open();
  TDeklaracja_Vat7_Zestawienie w(t, "Firma", "Kraków", "20-04-2015");
  const rep::Document doc = w.QuickRep1.prepare();
  t.close();
  t.setFiltered(false);
  ASSERT_EQ(doc.pageCount(), 1);
  const rep::Page& p = doc.pages[0];
  EXPECT_TRUE(p.hasText("Zestawienie deklaracji VAT"));
  EXPECT_TRUE(p.hasText(" Użytkownik : Firma"));
  EXPECT_TRUE(p.hasText("03"));
  EXPECT_TRUE(p.hasText("1"));
  // The amount texts are right-aligned in their masks' width.
  std::vector<std::string> teksty;
  for (const std::string& x : p.texts()) teksty.push_back(core::trim(x));
  auto ma = [&teksty](const char* x) {
    return std::find(teksty.begin(), teksty.end(), x) != teksty.end();
  };
  // 100 + 100 + 5,50 = 205,50 for DE4_Vat, the quarterly row included; 300 + 300 = 600,00 for
  // DC9_Vat. The 5,50 is the quarterly row's own amount.
  EXPECT_TRUE(ma("205,50"));
  EXPECT_TRUE(ma("600,00"));
  EXPECT_TRUE(ma("5,50"));
  EXPECT_FALSE(p.hasText("12"));

  t.setFilter("D_ROK='2020'");
  t.setFiltered(true);
  t.open();
  TDeklaracja_Vat7_Zestawienie pusty(t, "Firma", "Kraków", "20-04-2015");
  // No row passes the filter, so the report has no pages at all, not one page with an empty
  // heading. Code that reads pages[0] must check the count first.
  EXPECT_EQ(pusty.QuickRep1.prepare().pageCount(), 0);
  t.close();
  t.setFiltered(false);
}

TEST(WydrukiVat7Polecenia, ArkuszeVatZDIDeklaracja) {
  FirmaVat7 f;
  Pola marzec = miesieczna("2015", "03");
  marzec.push_back({"Zalaczn_ZD", "2"});
  f.deklaracje({marzec});
  {
    // The register is created and filled through a local table, closed and destroyed before the
    // module's bKorektaVAT is pointed at the same file.
    db::Table k;
    k.setFolder(f.program);
    utworzKorekteVAT(k, "KVAT2015.dBF");
    k.open();
    // No counterparty is written, so the names print blank while the amounts still do. Eleven rows
    // again need two sheets.
    for (int i = 1; i <= 11; ++i) {
      k.append();
      k.fieldByName("SYSTEM_NR").setAsInteger(i);
      k.fieldByName("Rejestr_SZ").setAsString("S");
      k.fieldByName("DokZaplata").setAsString("DOKUMENT");
      k.fieldByName("Deklara_mc").setAsString("03");
      k.fieldByName("Deklara_rk").setAsString("2015");
      k.fieldByName("Kwota_VATT").setAsString("23");
      k.fieldByName("Kwota_NETT").setAsString("100");
      k.post();
    }
    k.close();
  }
  BazyKsiega->bKorektaVAT.setFolder(f.program);
  BazyKsiega->bKorektaVAT.setTableName("KVAT2015.dBF");
  std::vector<rep::Document> wydruki;
  std::vector<int> strony;
  // A copy of the devices is kept and put back after the form closes. The replacements capture
  // this test's local vectors by reference and must not be left in place once it ends.
  const rep::PrintDevices poprzednie = urzadzeniaWydruku();
  // A print job records its first page, 1 or 2, and a preview records 0, so the one list `strony`
  // shows the kind and the order of all the output.
  urzadzeniaWydruku().print = [&](const rep::Document& d, const rep::PrintSettings& s) {
    wydruki.push_back(d);
    strony.push_back(s.fromPage);
  };
  urzadzeniaWydruku().preview = [&](rep::Report& r, int&, QWidget*) {
    wydruki.push_back(r.prepare());
    strony.push_back(0);
  };
  ui::GTestDriver driver;
  // The presses are registered before MDeklaracjaVAT7Click, which brings up the form. KlawExit
  // comes last, to close it; new presses belong before it.
  driver.onForm<TDeklaracja_Vat7_Tabela>([&](TDeklaracja_Vat7_Tabela& t) {
    ui::press(*t.klawVat7_ZD);
    ui::press(*t.DrukVat7);
    ui::press(*t.klawVat7_s12);
    ui::press(*t.KlawExit);
  });
  MDeklaracjaVAT7Click();
  urzadzeniaWydruku() = poprzednie;
  // front() is evaluated only when the expectation fails, that is when the list is not empty. Any
  // message box shown by the form also fails the test, through the loop below.
  EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
  for (const std::string& m : driver.messageTexts()) ADD_FAILURE() << m;
  // Two sheets, each as two print jobs (page 1, page 2), then the two previews.
  EXPECT_EQ(strony, (std::vector<int>{1, 2, 1, 2, 0, 0}));
  ASSERT_EQ(wydruki.size(), 6u);
  // Index 2 is the first job of the second sheet. Each job receives the whole document and only
  // its settings name the page, so pages[1] can be read here as well.
  EXPECT_EQ(tekst(wydruki[2].pages[1], "ZD_Nazwa3"), "");
  EXPECT_EQ(tekst(wydruki[2].pages[1], "ZD_Netto3"), "100,00");
  // 11 x 100 = 1 100 and 11 x 23 = 253, totals over both sheets and not only over the three
  // entries of this one.
  EXPECT_EQ(tekst(wydruki[2].pages[1], "Poz10"), "1 100,00");
  EXPECT_EQ(tekst(wydruki[2].pages[1], "Poz11"), "253,00");
}

}  // namespace

namespace {

// A page of a printout over a sample declaration, rendered as a picture for looking at.
Pola przykladowa(bool kwartalna) {
  Pola p = kwartalna ? Pola{{"D_ROK", "2015"},
                            {"D_KWARTAL", "1"},
                            {"DeklaVat7K", "K"},
                            {"P_NIP", "526-000-12-46"}}
                     : miesieczna("2015", "03");
  // The amounts agree with each other: 1 234 567,50 rounds to the total 1 234 568, and 283 950 - 1
  // 200 leaves 282 750. Change them together, or the sample declaration no longer adds up.
  const Pola reszta = {{"D_Nazwa1", "Przedsiębiorstwo Handlowe „Zorza” sp. z o.o."},
                       {"US_Nazwa0", "Pierwszy Urząd Skarbowy Kraków-Krowodrza"},
                       {"CelZlozeni", "X"},
                       {"D_Rodzaj1", "X"},
                       {"DC6_Netto", "1234567,50"},
                       {"DC6_Vat", "283950"},
                       {"DC9_Netto", "1234568"},
                       {"DC9_Vat", "283950"},
                       {"DD43_Vat", "1200"},
                       {"DE4_Vat", "282750"},
                       {"DD11_Przen", "-15"},
                       {"D_Nalicz_N", "X"},
                       {"D_Imie", "Jan"},
                       {"D_Nazwisko", "Kowalski"},
                       {"Wypelniono", "05-03-2016"},
                       {"Zalaczn_ZD", "2"}};
  p.insert(p.end(), reszta.begin(), reszta.end());
  return p;
}

// The label keeps the rendered picture, so the page, the report and the company folder may be gone
// by the time the widget is shown.
std::shared_ptr<QWidget> obraz(const rep::Page& strona) {
  auto label = std::make_shared<QLabel>();
  label->setPixmap(QPixmap::fromImage(rep::renderPage(strona)));
  return label;
}

// Returns a function, not a picture: the company and its tables are built only when the screenshot
// is taken, not while the static registrations below are set up. `strona` counts from 0, and at()
// throws if there is no such page.
std::function<std::shared_ptr<QWidget>()> stronaFormularza(int strona, bool kwartalna) {
  return [=] {
    Deklaracja d(przykladowa(kwartalna));
    TDeklaracja_Vat7_WydrukPoltax w(BazyRejestr->bDekVat7);
    return obraz(w.QuickRep1.prepare().pages.at(strona));
  };
}

std::shared_ptr<QWidget> nadruk() {
  Deklaracja d(przykladowa(false));
  TDeklaracja_Vat7_NadrukNaDruku w(BazyRejestr->bDekVat7, BazyKsiega->bKonfigDruki);
  return obraz(w.QuickRep1.prepare().pages.at(0));
}

std::function<std::shared_ptr<QWidget>()> arkuszZD(int strona) {
  return [=] {
    Deklaracja d(przykladowa(false));
    ZestawienieVatZD z;
    z.saWiersze = true;
    // Three entries of 100 and 23, hence 300 and 69. Only the first has its address, NIP, invoice
    // and dates filled in, so the picture shows a full line and sparse ones.
    z.pozycje = pozycje(3);
    z.pozycje[0].adres = "ul. Długa 5, 30-001 Kraków";
    z.pozycje[0].nrNip = "526-000-12-46";
    z.pozycje[0].nrFaktury = "FV 12/2014";
    z.pozycje[0].wystawiono = core::Date::fromYmd(2014, 11, 3);
    z.pozycje[0].platnosc = core::Date::fromYmd(2014, 11, 17);
    z.sumaNetto = zl("300");
    z.sumaVat = zl("69");
    TDeklaracja_VatZD_WydrukPoltax w(BazyRejestr->bDekVat7);
    w.wypelnijArkusz(arkuszeVatZD(z).at(0), z);
    return obraz(w.QuickRep1.prepare().pages.at(strona));
  };
}

// Uses FirmaVat7 directly, because Deklaracja writes a single row and the list needs a monthly and
// a quarterly one. The page is prepared and rendered before the table is closed.
std::shared_ptr<QWidget> zestawienie() {
  FirmaVat7 f;
  f.deklaracje({przykladowa(false), przykladowa(true)});
  BazyRejestr->bDekVat7.open();
  TDeklaracja_Vat7_Zestawienie w(BazyRejestr->bDekVat7, "Firma", "Kraków", "20-04-2015");
  auto o = obraz(w.QuickRep1.prepare().pages.at(0));
  BazyRejestr->bDekVat7.close();
  return o;
}

// The size follows the page's orientation: the second VAT-ZD page is landscape, so its width and
// height are swapped. The names share the prefix "Wydruk_Vat" by which the test below selects
// them, and its count of 7 must change with this list.
const ui::ScreenshotRegistrar rejestracje[] = {
    ui::ScreenshotRegistrar{{"Wydruk_Vat7_Formularz_1", stronaFormularza(0, false), {794, 1123}}},
    ui::ScreenshotRegistrar{{"Wydruk_Vat7_Formularz_2", stronaFormularza(1, false), {794, 1123}}},
    ui::ScreenshotRegistrar{{"Wydruk_Vat7K_Formularz_1", stronaFormularza(0, true), {794, 1123}}},
    ui::ScreenshotRegistrar{{"Wydruk_Vat7_Nadruk_1", nadruk, {794, 1123}}},
    ui::ScreenshotRegistrar{{"Wydruk_VatZD_1", arkuszZD(0), {794, 1123}}},
    ui::ScreenshotRegistrar{{"Wydruk_VatZD_2", arkuszZD(1), {1123, 794}}},
    ui::ScreenshotRegistrar{{"Wydruk_Vat7_Zestawienie", zestawienie, {794, 1123}}},
};

TEST(Screenshots, WydrukiVat7) {
  ui::GTestDriver driver;
  const char* cel = std::getenv("TOLMAR_SCREENSHOTS");
  fixtures::TempFolder temp("vat7-wydruki-zrzuty");
  // The pictures go to the folder named by the variable; when it is unset or empty, they go to the
  // temporary one.
  const std::string folder = cel && *cel ? cel : temp.path();
  // rfind(..., 0) == 0 matches only at the start of the name, so the Vat7, Vat7K and VatZD
  // pictures are taken and other forms' registrations are left out.
  EXPECT_EQ(ui::expectRegisteredScreenshots(
                folder, [](const std::string& nazwa) { return nazwa.rfind("Wydruk_Vat", 0) == 0; }),
            7);
}

}  // namespace

}  // namespace wydruki_vat7_test
