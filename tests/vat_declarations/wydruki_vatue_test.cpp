// The VAT-UE printouts' page model: positions 01..12 on the statement form and 13 on only on the
// attachments, the correction's pairs, the period boxes, economy printing, the summary list
// with its sums; and the print commands of the statements table.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPixmap>
#include <cstdlib>

#include "data/GBazy.h"
#include "data/GBazyRej.h"
#include "data/tworzenie_ksiegowosc.h"
#include "kits/urzadzenia_wydruku.h"
#include "platform/forms/gtest_driver.h"
#include "platform/forms/gtest_screenshots.h"
#include "platform/forms/screenshot.h"
#include "platform/reports/printout.h"
#include "platform/reports/render.h"
#include "vat_declarations/dUE_dInf.h"
#include "vat_declarations/dUE_gTab.h"
#include "vat_declarations/firma_vat7.h"
#include "vat_declarations/informacja_vatue.h"
#include "vat_declarations/polecenia_informacji_vatue.h"
#include "vat_declarations/teksty_w_polach.h"

namespace wydruki_vatue_test {

namespace {

using vat7_test::Pola;

// One DEKVATUE row, open on the module's table.
struct Informacja {
  // Declared as a member so that the company's tables exist before the constructor body opens the
  // table, and outlive the close in the destructor.
  vat7_test::FirmaVat7 firma;
  // Writes the given fields as text, then supplies 1 to `dostaw`, so a generated supply wins over
  // a D position of the same number in `pola`. With `dostaw` 14 the last one is D14: DE, DE14,
  // 14000. The posted row stays current and the table stays open for the printouts built on it.
  explicit Informacja(const Pola& pola, int dostaw = 0) {
    db::Table& t = BazyRejestr->bDekVatUE;
    t.open();
    t.append();
    for (const auto& [pole, wartosc] : pola) t.fieldByName(pole).setAsString(wartosc);
    for (int n = 1; n <= dostaw; ++n) {
      t.fieldByName(polePozycjiVatUE('D', n, "_Kraj")).setAsString("DE");
      t.fieldByName(polePozycjiVatUE('D', n, "_NrNip")).setAsString("DE" + std::to_string(n));
      t.fieldByName(polePozycjiVatUE('D', n, "_Kwota")).setAsInteger(1000 * n);
    }
    t.post();
  }
  // Runs before `firma` is destroyed, so the table is closed while its company still exists.
  ~Informacja() { BazyRejestr->bDekVatUE.close(); }
};

// Base row of a monthly statement: the quarter is blank and DeklaVat7K is M. It is returned by
// value, so each test extends its own copy. N06 and U12 are filled alone, with the positions
// before them empty, which shows that a position prints in its own row and isn't moved up.
Pola marzec() {
  return {{"D_ROK", "2015"},      {"D_MIESIAC", "03"},        {"D_KWARTAL", " "},
          {"DeklaVat7K", "M"},    {"P_NIP", "526-000-12-46"}, {"D_Nazwa1", "Firma"},
          {"US_Nazwa0", "Urząd"}, {"D_Rodzaj1", "X"},         {"N06_Kraj", "FR"},
          {"N06_NrNip", "FR2"},   {"N06_Kwota", "1234567"},   {"N06_Trans", "X"},
          {"U12_Kraj", "SK"},     {"U12_NrNip", "SK3"},       {"U12_Kwota", "0"},
          {"D_VatUE_A", " 1"},    {"Nr_VatUE_A", " 1"}};
}

// The marker for an absent item differs from an empty string, so a test can tell "not on the page"
// from "printed blank".
std::string tekst(const rep::Page& p, const std::string& nazwa) {
  const rep::PageItem* i = p.itemNamed(nazwa);
  return i ? i->text : "<brak>";
}

// Top edge of the item less an offset of 5 mm, so the expected values below are counted from that
// line. An absent item gives -1, which matches none of the positions expected here.
double gora(const rep::Page& p, const std::string& nazwa) {
  const rep::PageItem* i = p.itemNamed(nazwa);
  return i ? i->box.top - rep::mm(5) : -1;
}

// The taxpayer's full name of 56 characters, the office's and a partner's NIP keep within
// their fields.
TEST(WydrukiVatUE, DlugieNazwyWPolach) {
  Pola pola = marzec();
  for (auto& [pole, wartosc] : pola) {
    // The key is turned into a std::string so that the comparison is by characters. The binding is
    // a reference, so the assignment changes `pola` itself.
    if (std::string(pole) == "D_Nazwa1")
      wartosc = "Przedsiębiorstwo Handlowo-Usługowe „Zorza” Kowalski s.j.";
    if (std::string(pole) == "US_Nazwa0")
      wartosc = "Pierwszy Mazowiecki Urząd Skarbowy w Warszawie";
  }
  // The base row has no D_Nazwa2, so the second name line is appended and not replaced in the
  // loop.
  pola.push_back({"D_Nazwa2", "REGON 123456785"});
  Informacja inf(pola, 3);
  TInformacjaUniaEuropejska_WydrukPoltax w(BazyRejestr->bDekVatUE);
  vat7_test::tekstyWPolach(w.QuickRep1.prepare());
}

TEST(WydrukiVatUE, InformacjaPozycjeDo12) {
  // Two supplies more than the form's twelve positions, so D13 and D14 have data and must still
  // stay off it.
  Informacja inf(marzec(), 14);
  TInformacjaUniaEuropejska_WydrukPoltax w(BazyRejestr->bDekVatUE);
  const rep::Document doc = w.QuickRep1.prepare();
  ASSERT_EQ(doc.pageCount(), 2);
  const rep::Page& p1 = doc.pages[0];
  std::string nip;
  // Each digit of the NIP is an item of its own. Joined, they show that the dashes of
  // 526-000-12-46 take up no boxes.
  for (int i = 1; i <= 10; ++i) nip += tekst(p1, "Nip" + std::to_string(i));
  EXPECT_EQ(nip, "5260001246");
  EXPECT_EQ(tekst(p1, "Miesiac1") + tekst(p1, "Miesiac2"), "03");
  EXPECT_EQ(tekst(p1, "Kwartal"), "<brak>");
  // First and last digit of 2015, one box each.
  EXPECT_EQ(tekst(p1, "Rok1") + tekst(p1, "Rok4"), "25");
  EXPECT_EQ(tekst(p1, "D01_NrNip"), "DE1");
  EXPECT_EQ(tekst(p1, "D12_Kwota"), "12 000,00");
  // Rows are 29 apart, so the twelfth lies 11 steps below the first at 479: 479 + 319 = 798, and
  // the text sits 4 lower, at 802.
  EXPECT_DOUBLE_EQ(gora(p1, "D12_Kraj"), 479 + 29 * 11 + 4);
  EXPECT_EQ(tekst(p1, "D13_Kraj"), "<brak>");
  EXPECT_EQ(tekst(doc.pages[1], "N06_Kwota"), "1 234 567,00");
  EXPECT_EQ(tekst(doc.pages[1], "N06_Trans"), "X");
  EXPECT_DOUBLE_EQ(gora(doc.pages[1], "N06_Kraj"), 32 + 4);
  // A zero amount in a filled position is printed as 0,00 and not left blank.
  EXPECT_EQ(tekst(doc.pages[1], "U12_Kwota"), "0,00");
  EXPECT_EQ(tekst(doc.pages[1], "D_VATUE_A"), " 1");
  EXPECT_FALSE(p1.findTexts("C. INFORMACJA O WEWNĄTRZWSPÓLNOTOWYCH DOSTAWACH TOWARÓW").empty());
  EXPECT_FALSE(doc.pages[1].findTexts("H. ADNOTACJE URZĘDU SKARBOWEGO").empty());
}

TEST(WydrukiVatUE, ZalacznikiOdPozycji13) {
  // Supplies 13 to 40 fall to the attachment: 13 to 35 go on its first page, 36 to 40 on the
  // second.
  Informacja inf(marzec(), 40);
  TInformacjaUniaEuropejska_WydrukAPoltax a(BazyRejestr->bDekVatUE);
  const rep::Document doc = a.QuickRep1.prepare();
  ASSERT_EQ(doc.pageCount(), 2);
  EXPECT_EQ(tekst(doc.pages[0], "D12_Kraj"), "<brak>");
  EXPECT_EQ(tekst(doc.pages[0], "D13_Kwota"), "13 000,00");
  EXPECT_DOUBLE_EQ(gora(doc.pages[0], "D13_Kraj"), 386 + 4);
  EXPECT_DOUBLE_EQ(gora(doc.pages[0], "D35_Kraj"), 1001 + 4);
  EXPECT_EQ(tekst(doc.pages[0], "D36_Kraj"), "<brak>");
  EXPECT_EQ(tekst(doc.pages[1], "D36_NrNip"), "DE36");
  // Only 40 supplies are filled, yet D71 has a place: empty positions keep their items, otherwise
  // `gora` would give -1.
  EXPECT_DOUBLE_EQ(gora(doc.pages[1], "D71_Kraj"), 1010 + 4);
  EXPECT_EQ(tekst(doc.pages[0], "Nr_VatUE"), " 1");
  std::string nip;
  for (int i = 1; i <= 10; ++i) nip += tekst(doc.pages[0], "Nip" + std::to_string(i));
  EXPECT_EQ(nip, "5260001246");
  EXPECT_EQ(tekst(doc.pages[0], "Nip11"), "<brak>");
  TInformacjaUniaEuropejska_WydrukCPoltax c(BazyRejestr->bDekVatUE);
  const rep::Document dc = c.QuickRep1.prepare();
  // The row has no services past U12, so these checks concern only the layout of the empty rows.
  EXPECT_DOUBLE_EQ(gora(dc.pages[0], "U33_Kraj"), 1006 + 4);
  EXPECT_DOUBLE_EQ(gora(dc.pages[1], "U66_Kraj"), 994 + 4);
  EXPECT_EQ(tekst(dc.pages[1], "U66_Trans"), "<brak>");
}

TEST(WydrukiVatUE, KorektaParyIOszczednyWydruk) {
  Pola k = marzec();
  k.push_back({"KorektaVAT", "X"});
  k.push_back({"NrZalaczn1", " 1"});
  k.push_back({"NrZalaczn2", " 2"});
  k.push_back({"N03_Kraj", "AT"});
  k.push_back({"N03_NrNip", "AT9"});
  Informacja inf(k, 2);
  TInformacjaUniaEuropejska_WydrukKorektaPoltax w(BazyRejestr->bDekVatUE);
  // Must be set before prepare(), which builds the pages checked below.
  w.QuickRep1.economy = true;
  const rep::Document doc = w.QuickRep1.prepare();
  ASSERT_EQ(doc.pageCount(), 2);
  EXPECT_EQ(tekst(doc.pages[0], "Nazwa"), "VAT-UEK");
  EXPECT_EQ(tekst(doc.pages[0], "NrZalaczn2"), " 2");
  EXPECT_DOUBLE_EQ(gora(doc.pages[0], "Miesiac1"), 142 + 1);
  EXPECT_EQ(tekst(doc.pages[0], "D02_Kwota"), "2 000,00");
  EXPECT_FALSE(doc.pages[0].findTexts("Było 01").empty());
  EXPECT_FALSE(doc.pages[0].findTexts("Jest 02").empty());
  EXPECT_DOUBLE_EQ(gora(doc.pages[1], "N03_Kraj"), 32 + 4);
  EXPECT_EQ(tekst(doc.pages[1], "N03_NrNip"), "AT9");
  EXPECT_DOUBLE_EQ(gora(doc.pages[1], "U12_Kraj"), 766 + 4);
  // Counts the solid rectangles so that the loop can't pass merely because it found none to check.
  int szare = 0;
  for (const rep::Page& p : doc.pages)
    for (const rep::PageItem& i : p.items)
      if (i.kind == rep::PageItem::Kind::Rectangle && i.fill == rep::FillStyle::Solid) {
        EXPECT_EQ(i.fillColor, rep::kWhite);
        ++szare;
      }
  EXPECT_GT(szare, 0);
  // Without economy the boxes keep their grey.
  TInformacjaUniaEuropejska_WydrukKorektaPoltax szary(BazyRejestr->bDekVatUE);
  const rep::Document ds = szary.QuickRep1.prepare();
  // One grey box on the first page is enough; the flag gathers over all its items.
  bool zSzarym = false;
  for (const rep::PageItem& i : ds.pages[0].items)
    zSzarym |= i.kind == rep::PageItem::Kind::Rectangle && i.fill == rep::FillStyle::Solid &&
               i.fillColor == rep::kShade;
  EXPECT_TRUE(zSzarym);
}

TEST(WydrukiVatUE, ZestawienieZSumami) {
  vat7_test::FirmaVat7 firma;
  db::Table& t = BazyKsiega->bBazaPomoc;
  utworzZestawienieVatUE(t, BazyKsiega->bMiesiac.folder());
  // The index is chosen before opening, so the report reads the rows in its order.
  t.setIndexName("IndexVatUE");
  t.open();
  zapiszZestawienieVatUE(
      t, {{"N", "AT", "A1", 1, core::Currency::parse("50"), {}, "", "03", "Wiener", "Wien"},
          {"D", "DE", "D1", 2, core::Currency::parse("1000,5"), core::Currency::parse("20"), "",
           "03", "Müller", "Berlin"},
          {"D", "FR", "F1", 3, core::Currency::parse("1234"), {}, "", "03", "Dupont", "Paris"}});
  TInformacjaUniaEuropejska_Zestawienie w(t, "Firma", "Łódź", "20-04-2015", "2015");
  const rep::Document doc = w.QuickRep1.prepare();
  // The pages are already built, so the checks below read the document with the table closed.
  t.close();
  ASSERT_GE(doc.pageCount(), 1);
  // The sums stand at the end of the report, so they are sought on the last page, while the
  // heading and the rows are sought on the first.
  const rep::Page& p = doc.pages.back();
  EXPECT_FALSE(doc.pages[0]
                   .findTexts("Zestawienie wewnątrzwspólnotowych dostaw i nabyć towarów, "
                              "usług za   miesiąc 03 / 2015 rok.")
                   .empty());
  // Goods of the two D rows: 1000,50 + 1234 = 2234,50. The 20 of services is summed apart, and the
  // N row counts only as an acquisition.
  EXPECT_EQ(tekst(p, "DostawyTowary"), "2 234,50");
  EXPECT_EQ(tekst(p, "DostawyUslugi"), "20,00");
  EXPECT_EQ(tekst(p, "NabyciaTowary"), "50,00");
  EXPECT_FALSE(doc.pages[0].findTexts("Müller  Berlin").empty());
  // Amounts in the rows have no thousands space, unlike the sums.
  EXPECT_FALSE(doc.pages[0].findTexts("1000,50").empty());
}

TEST(WydrukiVatUEPolecenia, FormularzKorektaZalacznikIZestawienie) {
  vat7_test::FirmaVat7 firma;
  Pola k = marzec();
  k.push_back({"KorektaVAT", "X"});
  {
    db::Table& t = BazyRejestr->bDekVatUE;
    t.open();
    // The plain statement goes in first and the correction second; the presses below rely on this
    // order.
    for (const Pola& w : {marzec(), k}) {
      t.append();
      for (const auto& [pole, wartosc] : w) t.fieldByName(pole).setAsString(wartosc);
      t.post();
    }
    t.close();
  }
  std::vector<rep::Document> wydruki;
  // The devices are shared by the whole program, so they are kept here and put back after the run.
  const rep::PrintDevices poprzednie = urzadzeniaWydruku();
  urzadzeniaWydruku().print = [&](const rep::Document& w, const rep::PrintSettings&) {
    wydruki.push_back(w);
  };
  // A preview hands over the report and not its pages, so it is prepared here; both routes end in
  // the same list, in the order of the presses.
  urzadzeniaWydruku().preview = [&](rep::Report& r, int&, QWidget*) {
    wydruki.push_back(r.prepare());
  };
  ui::GTestDriver driver;
  driver.onMessage("Czy wydrukować zestawienie wewnątrzwspólnotowych dostaw i nabyć towarów ?",
                   ui::mrYes, 1);
  driver.onForm<TInformacjaUniaEuropejska_Tabela>([&](TInformacjaUniaEuropejska_Tabela& t) {
    // An empty summary prints nothing and asks nothing.
    ui::press(*t.KlawDrukuj);
    ui::press(*t.DrukVatUE);  // the last row: the correction
    // Moves from the correction back to the plain statement, which both following presses print.
    BazyRejestr->bDekVatUE.first();
    ui::press(*t.DrukVatUE);
    ui::press(*t.DrukVatUE_B);
    zapiszZestawienieVatUE(
        BazyKsiega->bBazaPomoc,
        {{"D", "DE", "1", 1, core::Currency::parse("5"), {}, "", "03", "A", ""}});
    ui::press(*t.KlawDrukuj);
    ui::press(*t.KlawExit);
  });
  mInformacjaWewnatrzwspolnotowaClick();
  // Restored before the assertions: a failing ASSERT leaves the test at once, and the replaced
  // devices refer to the local `wydruki`.
  urzadzeniaWydruku() = poprzednie;
  // The text after << is evaluated only on failure, so front() isn't called on an empty list.
  EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
  ASSERT_EQ(wydruki.size(), 4u);
  EXPECT_EQ(tekst(wydruki[0].pages[0], "Nazwa"), "VAT-UEK");
  EXPECT_EQ(tekst(wydruki[1].pages[0], "Nazwa"), "VAT-UE");
  EXPECT_EQ(tekst(wydruki[2].pages[0], "Nazwa"), "VAT-UE/B");
  EXPECT_EQ(tekst(wydruki[3].pages.back(), "DostawyTowary"), "5,00");
}

// Pages of the printouts as pictures, for looking at.
std::function<std::shared_ptr<QWidget>()> zrzut(int ktory, int strona) {
  return [ktory, strona]() -> std::shared_ptr<QWidget> {
    Pola k = marzec();
    if (ktory == 1) k.push_back({"KorektaVAT", "X"});
    Informacja inf(k, 40);
    db::Table& t = BazyRejestr->bDekVatUE;
    rep::Document doc;
    if (ktory == 0) doc = TInformacjaUniaEuropejska_WydrukPoltax(t).QuickRep1.prepare();
    if (ktory == 1) doc = TInformacjaUniaEuropejska_WydrukKorektaPoltax(t).QuickRep1.prepare();
    if (ktory == 2) doc = TInformacjaUniaEuropejska_WydrukAPoltax(t).QuickRep1.prepare();
    if (ktory == 3) doc = TInformacjaUniaEuropejska_WydrukCPoltax(t).QuickRep1.prepare();
    auto label = std::make_shared<QLabel>();
    // at() throws when the page doesn't exist. The label keeps its own picture, so the row and its
    // table may go when the function returns.
    label->setPixmap(QPixmap::fromImage(rep::renderPage(doc.pages.at(strona))));
    return label;
  };
}

// Each name must begin with WydrukUE_VatUE, the prefix the test below selects by; the VatUEK names
// match it too.
const ui::ScreenshotRegistrar rejestracje[] = {
    ui::ScreenshotRegistrar{{"WydrukUE_VatUE_Formularz_1", zrzut(0, 0), {794, 1123}}},
    ui::ScreenshotRegistrar{{"WydrukUE_VatUE_Formularz_2", zrzut(0, 1), {794, 1123}}},
    ui::ScreenshotRegistrar{{"WydrukUE_VatUEK_Formularz_1", zrzut(1, 0), {794, 1123}}},
    ui::ScreenshotRegistrar{{"WydrukUE_VatUEK_Formularz_2", zrzut(1, 1), {794, 1123}}},
    ui::ScreenshotRegistrar{{"WydrukUE_VatUE_A_1", zrzut(2, 0), {794, 1123}}},
    ui::ScreenshotRegistrar{{"WydrukUE_VatUE_C_2", zrzut(3, 1), {794, 1123}}},
};

TEST(Screenshots, WydrukiVatUE) {
  ui::GTestDriver driver;
  const char* cel = std::getenv("TOLMAR_SCREENSHOTS");
  fixtures::TempFolder temp("vatue-wydruki-zrzuty");
  // An unset or empty variable falls back to the temporary folder, which has to live until the
  // pictures are checked.
  const std::string folder = cel && *cel ? cel : temp.path();
  // rfind with position 0 tests for the prefix only. The 6 is the number of registrars above and
  // changes with them.
  EXPECT_EQ(ui::expectRegisteredScreenshots(
                folder, [](const std::string& n) { return n.rfind("WydrukUE_VatUE", 0) == 0; }),
            6);
}

}  // namespace

}  // namespace wydruki_vatue_test
