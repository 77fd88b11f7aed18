// The register work table per kind and period, the titles, and the page model of the VAT
// register and ledger printouts (page sums, carried totals, both layouts).
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <cstdlib>
#include <filesystem>

#include "data/pomocnicze.h"
#include "data/tworzenie_ksiegowosc.h"
#include "fixtures/temp_folder.h"
#include "ledger_reports/ewidencja.h"
#include "ledger_reports/wydruki_rejestrow.h"
#include "platform/core/date.h"
#include "platform/core/text.h"
#include "platform/forms/screenshot.h"
#include "platform/reports/render.h"

namespace wydruki_rejestrow_test {

namespace {

// One company in a temporary folder of its own. `bMiesiac` both writes the month tables and is
// handed to pobierzEwidencje, while `pomoc` receives the resulting register. `folder` is
// initialised from `k`, so `k` has to stay declared first.
struct Firma {
  fixtures::TempFolder k{"rejestry"};
  // The closing slash matters because tests join file names straight onto this path.
  std::string folder = k.path() + "/";
  db::Table bMiesiac{"bMiesiac"}, pomoc{"bBazaPomoc"};
  Firma() {
    bMiesiac.setFolder(folder);
    pomoc.setFolder(folder);
  }
  // A month table with rows of "number:SZ:TN[:status]" and the given amounts.
  void miesiac(const std::string& plik,
               std::vector<std::vector<std::pair<const char*, std::string>>> wiersze) {
    // No table name is set here, so the open() that follows relies on utworzBazeMiesiaca leaving
    // `bMiesiac` pointed at `plik`.
    utworzBazeMiesiaca(bMiesiac, plik);
    bMiesiac.open();
    for (const auto& w : wiersze) {
      bMiesiac.append();
      // Values go in as text, with a decimal comma in amounts. A field the row does not list keeps
      // what append() gave it.
      for (const auto& [p, v] : w) bMiesiac.fieldByName(p).setAsString(v);
      bMiesiac.post();
    }
    bMiesiac.close();
  }
  // Builds the register, then returns its document numbers joined by single spaces in the order
  // the work table gives them, so one string checks both the choice of rows and their order. An
  // empty register gives an empty string.
  std::string pobierz(const std::string& rodzaj, UstawieniaEwidencji u, int m = 3) {
    pobierzEwidencje(rodzaj, bMiesiac, pomoc, u, core::Period::month(2012, m));
    // The component must end on the month asked for, even when others were read: a quarter asked
    // for with m = 2 also collects March, yet February's name is expected.
    EXPECT_EQ(bMiesiac.tableName(), nazwaMiesiaca(1, m, "2012"));
    EXPECT_FALSE(pomoc.active());
    pomoc.setIndexName("");
    pomoc.open();
    std::string s;
    for (pomoc.first(); !pomoc.eof(); pomoc.next())
      s += (s.empty() ? "" : " ") + pomoc.fieldByName("NR_FAKTURY").asString();
    pomoc.close();
    return s;
  }
};

using P = std::vector<std::pair<const char*, std::string>>;
// One row for a month table. The default status "B" keeps a row in the register under the cash
// method; "A" marks the unpaid rows the tests expect it to drop.
P w(const char* nr, const char* sz, const char* tn, const char* status = "B") {
  return {{"NR_FAKTURY", nr}, {"REJESTR_SZ", sz}, {"REJESTR_TN", tn}, {"STATUSDOKU", status}};
}

// REJESTR_TN "N" moves a row to the following month's register, while "A" or a blank keeps it in
// its own. March sales are therefore l1, carried from February, then m1 and m3; m2 waits for
// April. In the settings the first flag asks for the whole quarter and the second for the cash
// method.
TEST(Ewidencja, WierszeRejestruZOkresuIPoprzedniegoMiesiaca) {
  Firma f;
  // January looks back across the turn of the year, so December 2011 needs a table: g1 is carried
  // over, g2 stays behind.
  f.miesiac("GRU2011.dBF", {w("g1", "S", "N"), w("g2", "S", "A")});
  f.miesiac("STY2012.dBF", {w("s1", "S", "N"), w("s2", "Z", "A")});
  f.miesiac("LUT2012.dBF",
            {w("l1", "S", "N"), w("l2", "S", "A", "A"), w("l3", "N", "N"), w("l4", "S", "A")});
  // Kinds X and P fall into none of the registers asked for below, so m7 and m8 must not appear.
  f.miesiac("MAR2012.dBF",
            {w("m1", "S", "A"), w("m2", "S", "N"), w("m3", "S", " "), w("m4", "T", "A"),
             w("m5", "B", ""), w("m6", "U", "A"), w("m7", "X", "A"), w("m8", "P", "A")});
  EXPECT_EQ(f.pobierz("S", {}), "l1 m1 m3");
  // The purchase register also takes kinds N, T, B and U, whereas asking for T gives that kind
  // alone.
  EXPECT_EQ(f.pobierz("Z", {}), "l3 m4 m5 m6");
  EXPECT_EQ(f.pobierz("T", {}), "m4");
  // Under the cash method l2 drops out for its status "A"; s1 is still carried over from January.
  EXPECT_EQ(f.pobierz("S", {false, true}, 2), "s1 l4");
  // The quarter of February runs from January to March, with the carry-over from December in
  // front. Rows marked "N" inside it stay in, except m2, which belongs to April.
  EXPECT_EQ(f.pobierz("S", {true, false}, 2), "g1 s1 l1 l2 l4 m1 m3");
  EXPECT_EQ(f.pobierz("S", {}, 1), "g1");
  // Run twice: rebuilt, not added to.
  EXPECT_EQ(f.pobierz("S", {}), "l1 m1 m3");
}

// The cash method moves the tax point of the firm's own supplies and purchases only (art. 21
// ust. 1, art. 86 ust. 10e): its VAT register of March leaves out the unpaid sale and purchase,
// and keeps the unpaid intra-EU supply and acquisition (art. 20) and the unpaid documents whose
// tax the buyer owes, as the VAT-7 of March counts them.
TEST(Ewidencja, MetodaKasowaPomijaNiezaplaconeTylkoSwoichRodzajow) {
  Firma f;
  f.miesiac("MAR2012.dBF", {w("s", "S", "A", "A"), w("z", "Z", "A", "A"), w("d", "D", "A", "A"),
                            w("n", "N", "A", "A"), w("u", "U", "A", "A"), w("t", "T", "A", "A"),
                            w("b", "B", "A", "A"), w("a", "A", "A", "A"), w("p", "S", "A")});
  // Only the row numbered p has the default status "B"; the unpaid sale s is gone.
  EXPECT_EQ(f.pobierz("S", {false, true}), "p");
  EXPECT_EQ(f.pobierz("Z", {false, true}), "n u t b");
  EXPECT_EQ(f.pobierz("D", {false, true}), "d");
  EXPECT_EQ(f.pobierz("A", {false, true}), "a");
  // Without the cash method z is back, which shows that the setting removed it above and not the
  // choice of kinds.
  EXPECT_EQ(f.pobierz("Z", {}), "z n u t b");
}

// Kind "C" adds rows up by TYPREJESTR with the spaces around it ignored: "R1" and " R1" meet in
// one row, so PRZYCHOD1 is 10 + 2,5 + 0 = 12,5. The blank register keeps a row of its own with
// ZAKUP1 5.
TEST(Ewidencja, SumyWgRejestruIRyczaltMiesiecy) {
  Firma f;
  f.miesiac("MAR2012.dBF",
            {{{"NR_FAKTURY", "c1"}, {"TYPREJESTR", "R1"}, {"PRZYCHOD1", "10"}, {"TYPFAKTURY", "2"}},
             {{"TYPREJESTR", ""}, {"ZAKUP1", "5"}},
             {{"NR_FAKTURY", "c3"},
              {"TYPREJESTR", " R1"},
              {"PRZYCHOD1", "2,5"},
              {"WYDATKI4", "1"},
              {"TYPFAKTURY", "4"}},
             {{"NR_FAKTURY", "c4"}, {"TYPREJESTR", "R1"}, {"PRZYCHOD1", "0"}, {"PRZYCHOD2", "3"}}});
  f.miesiac("STY2012.dBF", {{{"PRZYCHOD1", "7"}, {"TYPFAKTURY", "9"}}});
  // Called directly because the sums sit in fields that pobierz() does not return.
  pobierzEwidencje("C", f.bMiesiac, f.pomoc, {}, core::Period::month(2012, 3));
  f.pomoc.setIndexName("");
  f.pomoc.open();
  ASSERT_EQ(f.pomoc.recordCount(), 2);
  f.pomoc.first();
  EXPECT_EQ(f.pomoc.fieldByName("TYPREJESTR").asString(), "R1");
  EXPECT_EQ(f.pomoc.fieldByName("PRZYCHOD1").asString(), "12,5");
  EXPECT_EQ(f.pomoc.fieldByName("PRZYCHOD2").asString(), "3");
  EXPECT_EQ(f.pomoc.fieldByName("WYDATKI4").asString(), "1");
  f.pomoc.next();
  EXPECT_EQ(f.pomoc.fieldByName("ZAKUP1").asString(), "5");
  f.pomoc.close();
  // Kind "R" gives one row per month and puts the month's name in NR_FAKTURY. February has no
  // table here and is passed over.
  EXPECT_EQ(f.pobierz("R", {}), "STYCZEŃ 2012 MARZEC 2012");
  // The second row, which has purchases only, is left out. Had it been kept, its empty number
  // would show as a double space in the joined text.
  EXPECT_EQ(f.pobierz("M", {}), "c1 c3 c4");
}

// A month table linked from another company's folder, or of a second name there, is read for
// the register as the others are: its rows are printed and no month is named unopened. The
// table component is left to write the next month's table.
TEST(Ewidencja, MiesiacDowiazanyZInnegoFolderuJestCzytany) {
  for (const bool symboliczne : {true, false}) {
    SCOPED_TRACE(symboliczne ? "link" : "second name");
    Firma f, inna;
    inna.miesiac("MAR2012.dBF", {w("m1", "S", "A"), w("m2", "Z", "A")});
    f.miesiac("LUT2012.dBF", {w("l1", "S", "N")});
    const std::string obcy = inna.folder + "MAR2012.dBF", plik = f.folder + "MAR2012.dBF";
    if (symboliczne)
      std::filesystem::create_symlink(obcy, plik);
    else
      std::filesystem::create_hard_link(obcy, plik);
    // Called directly first, since pobierz() discards the result that lists the unopened months.
    const WynikEwidencji wynik =
        pobierzEwidencje("S", f.bMiesiac, f.pomoc, {}, core::Period::month(2012, 3));
    EXPECT_TRUE(wynik.nieotwarte.empty());
    EXPECT_EQ(f.pobierz("S", {}), "l1 m1");
    f.miesiac("KWI2012.dBF", {w("k1", "S", "A")});
  }
}

TEST(Ewidencja, Tytuly) {
  EXPECT_EQ(tytulRejestru(true, "S", false, core::Period::month(2012, 3)),
            "Rejestr VAT sprzedaży (dostawy)   MARZEC 2012");
  // The third argument switches the title from month to quarter; February falls in quarter 1. The
  // runs of spaces are part of the expected text.
  EXPECT_EQ(tytulRejestru(false, "Z", true, core::Period::month(2012, 2)),
            "Rejestr VAT zakupów (nabycia)  1 kwartał 2012");
  EXPECT_EQ(tytulRejestru(false, "N", false, core::Period::month(2012, 12)),
            "Rejestr VAT nabycia wewnątrzwspólnotowego za  GRUDZIEŃ 2012");
  EXPECT_EQ(core::quarterOfMonth(10), 4);
  // The second argument is a fallback, not a limit: text that is no number and a size too large,
  // such as 14, both give it back, while " 10" is taken despite its leading space.
  EXPECT_EQ(rozmiarCzcionki("14", 8), 8);
  EXPECT_EQ(rozmiarCzcionki("x", 7), 7);
  EXPECT_EQ(rozmiarCzcionki(" 10", 7), 10);
}

// Text of the named item without its left padding. "<brak>" means the page has no such item, which
// differs from an item with blank text. Trailing spaces are kept, so they count in comparisons.
std::string tekstNa(const rep::Page& p, const std::string& nazwa) {
  const rep::PageItem* i = p.itemNamed(nazwa);
  if (!i) return "<brak>";
  std::string t = i->text;
  const auto a = t.find_first_not_of(' ');
  return a == std::string::npos ? "" : t.substr(a);
}

// Formats an amount in grosze as the printouts do: 1234567 becomes "12345", a space goes in at
// position 2, and the result is "12 345,67". Callers pass zero or more.
std::string zl(long long grosze) {
  std::string c = std::to_string(grosze / 100);
  for (int at = int(c.size()) - 3; at > 0; at -= 3) c.insert(at, " ");
  char g[4];
  std::snprintf(g, sizeof g, "%02lld", std::llabs(grosze % 100));
  return c + "," + g;
}

// 120 register rows: row i has net 22 = i zł, VAT 22 = 1 zł, and every third a zero net.
struct Rejestr120 {
  Firma f;
  Rejestr120() {
    std::vector<P> wiersze;
    // The rows vary on purpose: TYPOPISVAT alternates T and N to feed two summary groups, each
    // fourth row has 250 in PRZYCHOD2 in place of 2 in PRZYCHOD1, and only row 1 has status "A".
    // The expected totals below are worked out from these values, so change both together.
    for (int i = 1; i <= 120; ++i)
      wiersze.push_back({{"NR_FAKTURY", "F/" + std::to_string(i)},
                         {"KONTRAHENT", "Firma Żółw " + std::to_string(i)},
                         {"ADRES", "ul. Łąkowa " + std::to_string(i)},
                         {"NRNIP", "123-456-78-90"},
                         {"ZDARZENIE", "Sprzedaż towaru"},
                         {"WYSTAWIONO", "05-03-2012"},
                         {"SPRZEDANO", "05-03-2012"},
                         {"KSIEGOWANO", "05-03-2012"},
                         {"SYSTEM_KPR", std::to_string(i)},
                         {"KWOTA_N22", i % 3 == 0 ? "0" : std::to_string(i)},
                         {"KWOTA_V22", "1"},
                         {"KWOTA_NBR", "0,5"},
                         {"TYPOPISVAT", i % 2 ? "T" : "N"},
                         {"PRZYCHOD1", i % 4 == 0 ? "0" : "2"},
                         {"PRZYCHOD2", i % 4 == 0 ? "250" : "0"},
                         {"WYDATKI1", "0,4"},
                         {"STATUSDOKU", i == 1 ? "A" : "B"}});
    // The rows are written through `bMiesiac` under the file name that `pomoc` then opens, so the
    // printouts are tested without running pobierzEwidencje. `pomoc` stays open for the printouts
    // and for tests that edit its rows.
    f.miesiac("MIEPOMOC.DBF", wiersze);
    f.pomoc.setTableName("MIEPOMOC.DBF");
    f.pomoc.setIndexName("");
    f.pomoc.open();
  }
  // Returns fresh settings by value, so a test can change its own copy. The default title is that
  // of the purchase register.
  UstawieniaRejestru u() {
    UstawieniaRejestru u;
    u.tytul = "Rejestr VAT zakupów (nabycia)  MARZEC 2012";
    u.dataWydruku = "31-03-2012";
    u.firmaDruk = "Biuro Żuk";
    u.miastoDruk = "Łódź";
    u.naDokumencie = {"Biuro Żuk", "ul. Łąkowa 3", "90-001 Łódź", "NIP 123"};
    u.symbole = {"23%", "8%", "5%", "4%"};
    return u;
  }
};

bool konczySie(const std::string& t, const std::string& k) {
  return t.size() >= k.size() && t.compare(t.size() - k.size(), k.size(), k) == 0;
}

// Net 22 of row i in grosze, repeating the rule used to fill KWOTA_N22: row 4 gives 400, row 3
// gives 0.
long long netto22(int i) {
  return i % 3 == 0 ? 0 : 100LL * i;
}

// Page sums, carried and running totals of the net-22 column (`kol`) over every page.
void sprawdzSumyStron(const rep::Document& d, int kol, const std::string& wiersz) {
  // Three pages are the least that give a middle page, with a carried total coming in and another
  // going out.
  ASSERT_GE(d.pageCount(), 3);
  long long przed = 0;
  for (const rep::Page& p : d.pages) {
    SCOPED_TRACE("strona " + std::to_string(p.number));
    long long naStronie = 0;
    // The page's own ordinals tell which rows it holds, so the check does not assume where pages
    // break.
    for (const rep::PageItem* lp : p.itemsNamed("D_1")) naStronie += netto22(std::stoi(lp->text));
    // SP is the sum of this page, SC what was carried from the pages before it, and SR the two
    // together.
    EXPECT_EQ(tekstNa(p, "SP_" + std::to_string(kol)), zl(naStronie));
    EXPECT_EQ(tekstNa(p, "SC_" + std::to_string(kol)), zl(przed));
    EXPECT_EQ(tekstNa(p, "SR_" + std::to_string(kol)), zl(przed + naStronie));
    EXPECT_EQ(tekstNa(p, "SP_NAPIS"), wiersz);
    przed += naStronie;
  }
  long long wszystkie = 0;
  for (int i = 1; i <= 120; ++i) wszystkie += netto22(i);
  // Comparing with all 120 rows catches one lost or printed twice at a page break. Rows 1 to 120
  // add up to 7260, less 2460 for the multiples of three, so the total is "4 800,00".
  EXPECT_EQ(przed, wszystkie);
  EXPECT_EQ(tekstNa(d.pages.back(), "ST_" + std::to_string(kol)), zl(wszystkie));
}

TEST(WydrukRejestru, SprzedazPionowaSumyStronIPrzeniesienia) {
  Rejestr120 r;
  auto u = r.u();
  u.tytul = "Rejestr VAT sprzedaży (dostawy)   MARZEC 2012";
  TWydrukRejestr_Spr w(r.f.pomoc, u);
  rep::Document d = w.report.prepare();
  sprawdzSumyStron(d, 2, "Suma");
  const rep::Page& p1 = d.pages.front();
  EXPECT_EQ(tekstNa(p1, "H_2"), "Kwota 23%");
  EXPECT_EQ(tekstNa(p1, "H_3"), "Vat 23%");
  EXPECT_EQ(tekstNa(p1, "H2_6"), "Kwota 4%");
  EXPECT_EQ(tekstNa(p1, "SC_NAPIS"), "Przen.");
  EXPECT_EQ(tekstNa(p1, "TYTUL"), u.tytul);
  EXPECT_EQ(p1.itemsNamed("D_2")[2]->text, ".");  // row 3: zero net prints the zero sign
  EXPECT_LT(p1.width, p1.height);
  // Net total: nets 22 plus nothing else (0,50 not subject to VAT is left out).
  long long n = 0;
  for (int i = 1; i <= 120; ++i) n += netto22(i);
  // The space in front of the amount stops a longer number from passing: "14 800,00" also ends in
  // "4 800,00".
  EXPECT_TRUE(konczySie(tekstNa(d.pages.back(), "RAZEM_NETTO"), " " + zl(n)));
  // 120 rows of 1 zł VAT make 120,00.
  EXPECT_TRUE(konczySie(tekstNa(d.pages.back(), "RAZEM_VAT"), " " + zl(12000)));
  EXPECT_EQ(tekstNa(d.pages.back(), "RAZEM_VAT").rfind("Razem kwota Vat : ", 0), 0u);
}

TEST(WydrukRejestru, ZakupyGrupyIUkladPoziomy) {
  Rejestr120 r;
  auto u = r.u();
  u.wlaczone[2] = false;  // slot 12 off, slot 2 on: the shared sums stay
  TWydrukRejestr_ZakA4 w(r.f.pomoc, u);
  rep::Document d = w.report.prepare();
  // Landscape: 5 description columns before the amounts; net 22 is column 6.
  sprawdzSumyStron(d, 6, "Suma ");
  const rep::Page& p1 = d.pages.front();
  EXPECT_GT(p1.width, p1.height);
  EXPECT_EQ(tekstNa(p1, "SC_NAPIS"), "Przeniesienie ");
  EXPECT_EQ(tekstNa(p1, "H2_2"), "D.wpływu");
  EXPECT_EQ(tekstNa(p1, "H_10"), "<brak>");  // slot 12 off: its line prints nothing
  EXPECT_EQ(tekstNa(p1, "H2_10"), "Kwota 4%");
  // The sum in column 10 must still be there, because slot 2 prints in the same column.
  EXPECT_NE(tekstNa(p1, "SP_10"), "<brak>");
  EXPECT_EQ(tekstNa(p1, "FIRMA3"), "90-001 Łódź");
  long long g1 = 0, g3 = 0;
  // Odd rows (T) go to group 1 and even rows (N) to group 3, where the 0,50 of KWOTA_NBR counts as
  // well. That gives 2 400,00 for group 1 and 2 400,00 + 60 × 0,50 = 2 430,00 for group 3.
  for (int i = 1; i <= 120; ++i) (i % 2 ? g1 : g3) += netto22(i) + (i % 2 ? 0 : 50);
  const rep::Page& ost = d.pages.back();
  EXPECT_EQ(tekstNa(ost, "GRUPA1_NETTO"), zl(g1));
  EXPECT_EQ(tekstNa(ost, "GRUPA3_NETTO"), zl(g3));
  EXPECT_EQ(tekstNa(ost, "GRUPA1_VAT"), zl(6000));
  // A group without rows prints "0,00", not the "." used for zero in the detail rows.
  EXPECT_EQ(tekstNa(ost, "GRUPA2_NETTO"), "0,00");
}

TEST(WydrukRejestru, OpisZNumeremKsiegiIDataWplywu) {
  Rejestr120 r;
  auto u = r.u();
  u.nrRejestr = true;
  TWydrukRejestr_Opis w(r.f.pomoc, u);
  rep::Document d = w.report.prepare();
  const rep::Page& p1 = d.pages.front();
  EXPECT_EQ(tekstNa(p1, "H2_3"), "wpływu");
  EXPECT_EQ(tekstNa(p1, "H2_1"), "Nr");
  EXPECT_EQ(p1.itemsNamed("D2_1")[4]->text, "5");
  EXPECT_EQ(tekstNa(p1, "PRODUKT"), "System \"TOLMAR\"");
  // The description part picks its date heading by the title: "wpływu" for purchases, "sprzedaży"
  // for sales.
  u.tytul = "Rejestr VAT sprzedaży (dostawy)   MARZEC 2012";
  u.nrRejestr = false;
  TWydrukRejestr_Opis s(r.f.pomoc, u);
  rep::Document ds = s.report.prepare();
  EXPECT_EQ(tekstNa(ds.pages.front(), "H2_3"), "sprzedaży");
  // Without nrRejestr the second line may either be missing or be there with empty text; both
  // count as not printed.
  EXPECT_TRUE(ds.pages.front().itemsNamed("D2_1").empty() ||
              ds.pages.front().itemsNamed("D2_1")[0]->text.empty());
}

TEST(WydrukKsiegi, KolumnyKsiegiISumyObuUkladow) {
  Rejestr120 r;
  auto u = r.u();
  u.tytul = "Podatkowa księga przychodów i rozchodów  za MARZEC 2012";
  TWydrukKsiega2007_Kwoty k(r.f.pomoc, u);
  rep::Document d = k.report.prepare();
  const rep::Page& p1 = d.pages.front();
  // Row 4: revenue 0 and 250 -> zero sign, 250,00, 250,00; expenses 0,40 in column 14 only.
  EXPECT_EQ(tekstNa(*&p1, "D_1"), "1");
  EXPECT_EQ(p1.itemsNamed("D_2")[3]->text, ".");
  EXPECT_EQ(tekstNa(*&p1, "D_1"), "1");
  // From the second field on, D_n holds ledger column n + 5, so D_3 is column 8, D_4 column 9 and
  // D_9 column 14. The substr calls cut the left padding and would throw on a blank text.
  std::string c8 = p1.itemsNamed("D_3")[3]->text, c9 = p1.itemsNamed("D_4")[3]->text;
  EXPECT_EQ(c8.substr(c8.find_first_not_of(' ')), "250,00");
  EXPECT_EQ(c9.substr(c9.find_first_not_of(' ')), "250,00");
  EXPECT_EQ(p1.itemsNamed("D_7")[0]->text, ".");
  EXPECT_EQ(
      p1.itemsNamed("D_9")[0]->text.substr(p1.itemsNamed("D_9")[0]->text.find_first_not_of(' ')),
      "0,40");
  // Expenses are 120 × 0,40 = 48,00. Revenue on the next line is 90 × 2 + 30 × 250 = 7 680,00.
  EXPECT_EQ(tekstNa(d.pages.back(), "ST_9"), zl(120 * 40));
  EXPECT_EQ(tekstNa(d.pages.back(), "ST_4"), zl(90 * 200 + 30 * 25000));
  long long przed = 0;
  for (const rep::Page& p : d.pages) {
    long long naStronie = 0;
    for (std::size_t i = 0; i < p.itemsNamed("D_1").size(); ++i) naStronie += 40;
    EXPECT_EQ(tekstNa(p, "SC_9"), zl(przed));
    EXPECT_EQ(tekstNa(p, "SP_9"), zl(naStronie));
    przed += naStronie;
  }
  TWydrukKsiega2007_A4 a4(r.f.pomoc, u);
  rep::Document da = a4.report.prepare();
  const rep::Page& a1 = da.pages.front();
  EXPECT_GT(a1.width, a1.height);
  // The landscape ledger splits the date over two lines, "05-03" above "2012".
  EXPECT_EQ(a1.itemsNamed("D_2")[0]->text, "05-03");
  EXPECT_EQ(a1.itemsNamed("D2_2")[0]->text, "2012");
  EXPECT_EQ(tekstNa(a1, "SC_NAPIS"), "Przeniesienie ");
  EXPECT_EQ(a1.itemsNamed("D_16")[0]->text, "A");
  // Only status "A" is printed; row 2 has "B" and leaves the column empty.
  EXPECT_EQ(a1.itemsNamed("D_16")[1]->text, "");
  TWydrukKsiega2007_Opis o(r.f.pomoc, u);
  rep::Document dop = o.report.prepare();
  EXPECT_EQ(dop.pages.front().itemsNamed("D_7")[0]->text, "A");
  // This is the third printout prepared over the same open table, and it still has to start from
  // row 1.
  EXPECT_EQ(dop.pages.front().itemsNamed("D_1")[1]->text, "2");
}

// The landscape ledger prints a payroll voucher's number ("NARZUTY 01/2015") whole in its column.
TEST(WydrukKsiegi, NumerDowoduCalyWUkladziePoziomym) {
  Rejestr120 r;
  r.f.pomoc.first();
  r.f.pomoc.edit();
  r.f.pomoc.fieldByName("NR_FAKTURY").setAsString("NARZUTY 01/2015");
  r.f.pomoc.post();
  TWydrukKsiega2007_A4 a4(r.f.pomoc, r.u());
  rep::Document d = a4.report.prepare();
  // A number broken over two lines would not be found as one text, so a single match shows it
  // whole; the width check then uses the font the item really got.
  const auto numery = d.pages.front().findTexts("NARZUTY 01/2015");
  ASSERT_EQ(numery.size(), 1u);
  EXPECT_LE(rep::textWidth(numery[0]->font, numery[0]->text), numery[0]->box.width);
}

// The first-column texts of the detail rows, page by page (pages without rows left out).
std::vector<std::vector<std::string>> wierszeStron(const rep::Document& d) {
  // Leaving out pages without rows lets a caller compare the size with the page count and so
  // detect a sheet that holds only the summary.
  std::vector<std::vector<std::string>> strony;
  for (const rep::Page& p : d.pages) {
    std::vector<std::string> w;
    for (const rep::PageItem* i : p.itemsNamed("D_1")) w.push_back(core::trim(i->text));
    if (!w.empty()) strony.push_back(std::move(w));
  }
  return strony;
}

// The two portrait parts of a printout are laid side by side: page n of the description part
// goes with page n of the amounts part, so both hold the same rows, whatever the settings.
TEST(WydrukDwuczesciowy, OpisIKwotyMajaTeSameWierszeNaStronach) {
  Rejestr120 r;
  struct Ustawienie {
    bool kreska, ciagly;
    const char* czcionka;
  };
  // The row height may depend on the separator line, the continuous paper and the font size, so
  // both parts are compared under four mixes of them.
  for (const Ustawienie& us : {Ustawienie{false, false, ""}, Ustawienie{true, false, "12"},
                               Ustawienie{false, true, "7"}, Ustawienie{true, true, "10"}}) {
    SCOPED_TRACE(std::string(us.kreska ? "kreska " : "") + (us.ciagly ? "ciągły " : "") +
                 us.czcionka);
    auto u = r.u();
    u.kreska = us.kreska;
    u.papierCiagly = us.ciagly;
    u.czcionkaPionowa = us.czcionka;
    u.nrRejestr = true;
    // Every sheet of either part holds rows: the summary never takes a sheet of its own.
    auto arkusze = [](const rep::Document& d) {
      const auto w = wierszeStron(d);
      EXPECT_EQ(w.size(), d.pages.size());
      return w;
    };
    const auto opisRejestru = arkusze(TWydrukRejestr_Opis(r.f.pomoc, u).report.prepare());
    const auto zakupy = arkusze(TWydrukRejestr_Zak(r.f.pomoc, u).report.prepare());
    ASSERT_GE(opisRejestru.size(), 3u);
    EXPECT_EQ(zakupy, opisRejestru);
    // The sales amounts need a description part prepared under the sales title as well, since that
    // part reads the title.
    u.tytul = "Rejestr VAT sprzedaży (dostawy)   MARZEC 2012";
    EXPECT_EQ(arkusze(TWydrukRejestr_Spr(r.f.pomoc, u).report.prepare()),
              arkusze(TWydrukRejestr_Opis(r.f.pomoc, u).report.prepare()));
    u.tytul = "Podatkowa księga przychodów i rozchodów  za MARZEC 2012";
    // The ledger check uses wierszeStron directly: it compares the rows page by page but does not
    // require rows on each sheet.
    const auto opisKsiegi = wierszeStron(TWydrukKsiega2007_Opis(r.f.pomoc, u).report.prepare());
    ASSERT_GE(opisKsiegi.size(), 3u);
    EXPECT_EQ(wierszeStron(TWydrukKsiega2007_Kwoty(r.f.pomoc, u).report.prepare()), opisKsiegi);
  }
}

// However full the last sheet is, the purchase summary (the tallest) comes on a sheet with
// rows, and both parts end on the same sheet.
TEST(WydrukDwuczesciowy, PodsumowanieNieZajmujeOsobnegoArkusza) {
  Rejestr120 r;
  // Each pass removes the last row, so lengths from 120 down to 91 are tried and the last sheet is
  // filled to a different depth each time.
  for (int wierszy = 120; wierszy > 90; --wierszy) {
    for (bool kreska : {false, true}) {
      SCOPED_TRACE(std::to_string(wierszy) + (kreska ? " kreska" : ""));
      auto u = r.u();
      u.kreska = kreska;
      u.nrRejestr = true;
      const rep::Document opis = TWydrukRejestr_Opis(r.f.pomoc, u).report.prepare();
      const rep::Document kwoty = TWydrukRejestr_Zak(r.f.pomoc, u).report.prepare();
      EXPECT_EQ(wierszeStron(kwoty).size(), kwoty.pages.size());
      EXPECT_EQ(kwoty.pages.size(), opis.pages.size());
      EXPECT_EQ(wierszeStron(kwoty), wierszeStron(opis));
    }
    // Removed only after both `kreska` variants, so they see the same rows. Taking the last one
    // keeps the remaining numbers running from 1 without a gap.
    r.f.pomoc.last();
    r.f.pomoc.remove();
  }
}

// The first page of each printout over the 120 rows, for the screenshot tool.
template <class Formularz>
ui::ScreenshotEntry pierwszaStrona(const std::string& nazwa, const std::string& tytul,
                                   QSize rozmiar) {
  // Only a recipe is returned: the table and the page are built when the tool calls the function.
  // The title is captured by value because the entry outlives this call.
  return {nazwa,
          [tytul] {
            Rejestr120 r;
            auto u = r.u();
            // An empty title keeps the purchase title set by u().
            if (!tytul.empty()) u.tytul = tytul;
            Formularz w(r.f.pomoc, u);
            const rep::Document d = w.report.prepare();
            auto obraz = std::make_shared<QLabel>();
            // The picture is copied into the label, so the table and its temporary folder can go
            // when the function ends.
            obraz->setPixmap(QPixmap::fromImage(rep::renderPage(d.pages.front(), 96)));
            return std::shared_ptr<QWidget>(obraz);
          },
          rozmiar};
}

// The constant exists so that its initialiser runs while the program loads, which registers the
// screenshots before main().
const bool zarejestrowane = [] {
  // A4 at the 96 dots per inch used for rendering: 210 mm is about 794 pixels and 297 mm about
  // 1123.
  const QSize pion{794, 1123}, poziom{1123, 794};
  const std::string sprzedaz = "Rejestr VAT sprzedaży (dostawy)   MARZEC 2012";
  const std::string ksiega = "Podatkowa księga przychodów i rozchodów  za MARZEC 2012";
  // The entry is taken by value because elements of a braced list are const; the copy can then be
  // moved into the registry.
  for (ui::ScreenshotEntry e : {
           pierwszaStrona<TWydrukRejestr_Zak>("Wydruk_RejestrZakupow_Kwoty", "", pion),
           pierwszaStrona<TWydrukRejestr_ZakA4>("Wydruk_RejestrZakupow_A4", "", poziom),
           pierwszaStrona<TWydrukRejestr_Opis>("Wydruk_Rejestr_Opis", "", pion),
           pierwszaStrona<TWydrukRejestr_Spr>("Wydruk_RejestrSprzedazy_Kwoty", sprzedaz, pion),
           pierwszaStrona<TWydrukRejestr_SprA4>("Wydruk_RejestrSprzedazy_A4", sprzedaz, poziom),
           pierwszaStrona<TWydrukKsiega2007_Opis>("Wydruk_Ksiega_Opis", ksiega, pion),
           pierwszaStrona<TWydrukKsiega2007_Kwoty>("Wydruk_Ksiega_Kwoty", ksiega, pion),
           pierwszaStrona<TWydrukKsiega2007_A4>("Wydruk_Ksiega_A4", ksiega, poziom),
       })
    ui::registerScreenshot(std::move(e));
  return true;
}();

}  // namespace

}  // namespace wydruki_rejestrow_test
