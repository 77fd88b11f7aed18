// The voucher printout and the cash and bank report, read from their laid-out pages.
#include <gtest/gtest.h>

#include "ledger/tabele_ksiegi.h"
#include "payments/pK_dKasa.h"
#include "payments/pK_dRaport.h"
#include "payments/raport_kasowy.h"
#include "platform/core/text.h"
#include "platform/reports/page.h"

namespace wydruki_test {

namespace {

using ksiega_test::zl;

// Trimmed texts of all items with the given name, in the order the page returns them; empty when
// the page has none, which the tests use to check that a band was not printed.
std::vector<std::string> teksty(const rep::Page& s, const std::string& nazwa) {
  std::vector<std::string> w;
  for (const rep::PageItem* p : s.itemsNamed(nazwa)) w.push_back(core::trim(p->text));
  return w;
}
// The marker makes a missing item fail as a readable text mismatch, and avoids calling front() on
// an empty vector.
std::string tekst(const rep::Page& s, const std::string& nazwa) {
  const auto w = teksty(s, nazwa);
  return w.empty() ? "<brak>" : w.front();
}

TEST(WydrukDowoduKasowego, DwieKopieZKwotaSlownie) {
  DowodKasowy d;
  d.rejestrSZ = "S";
  d.numer = 15;
  // Joined to numer as it stands: 15 and this text give "15/KP/2006" in the title.
  d.opisNumeru = "/KP/2006";
  d.data = "03-03-2006";
  d.wystawca = {"Firma Testowa", "ul. Krótka 1", "33-100 Tarnów", ""};
  d.nazwa1 = "Jan Kowal";
  d.tytulem[0] = "FV 7/2006 z dn.03-03-2006";
  d.kwoty[0] = zl("1230,50");
  d.razem = zl("1230,50");
  TWydruk_DokumentowKasowych w(d);
  const rep::Document doc = w.QuickRep4.prepare();
  ASSERT_EQ(doc.pageCount(), 1);
  const rep::Page& s = doc.pages[0];
  EXPECT_EQ(tekst(s, "O_Tytul"), "DOWÓD WPŁATY KP Nr 15/KP/2006  Oryginał");
  EXPECT_EQ(tekst(s, "K_Tytul"), "DOWÓD WPŁATY KP Nr 15/KP/2006  Kopia");
  // Both copies sit on one page and differ in the name prefix, so "O_" + "Razem" and "K_" +
  // "Razem" must show the same amount.
  for (const char* kopia : {"O_", "K_"}) {
    const std::string p = kopia;
    EXPECT_EQ(tekst(s, p + "Razem"), "1 230,50");
    EXPECT_EQ(tekst(s, p + "Tytulem1"), "FV 7/2006 z dn.03-03-2006");
    EXPECT_EQ(tekst(s, p + "Slownie"),
              "Słownie: jeden tysiąc dwieście trzydzieści złotych pięćdziesiąt groszy");
    EXPECT_EQ(tekst(s, p + "Wystawca1"), "Firma Testowa");
    EXPECT_EQ(tekst(s, p + "Data"), "03-03-2006");
  }
  EXPECT_FALSE(s.hasText("Kwotę wypłaciłem"));  // KW only
  // Only the register changes, which switches the title from KP to KW and adds the payout line.
  // The number still reads 15/KP/2006, since its text comes from opisNumeru.
  d.rejestrSZ = "Z";
  TWydruk_DokumentowKasowych kw(d);
  const rep::Document dkw = kw.QuickRep4.prepare();
  EXPECT_EQ(tekst(dkw.pages[0], "O_Tytul"), "DOWÓD WYPŁATY KW Nr 15/KP/2006  Oryginał");
  EXPECT_TRUE(dkw.pages[0].hasText("Kwotę wypłaciłem"));
}

class RaportKasowy : public ::testing::Test {
 protected:
  ksiega_test::TabeleKsiegi t;
  void SetUp() override { t.bKasa.open(); }
  // Posts one entry: rodzaj "S" is money in and "Z" money out, while typ carries the bank code of
  // a bank entry.
  void dokument(const char* rodzaj, core::Date data, const char* kwota, const char* typ = "") {
    t.bKasa.append();
    t.bKasa.fieldByName("REJESTR_SZ").setAsString(rodzaj);
    t.bKasa.fieldByName("WYSTAWIONO").setAsDate(data);
    t.bKasa.fieldByName("ZAPLATA0").setAsCurrency(zl(kwota));
    t.bKasa.fieldByName("TYP_DOWODU").setAsString(typ);
    t.bKasa.fieldByName("ZDARZENIE1").setAsString("wpłata");
    t.bKasa.post();
  }
  // The year is fixed at 2012, a leap year, so 29 February used below is a real date.
  static core::Date dzien(int m, int d) { return core::Date::fromYmd(2012, m, d); }
};

TEST_F(RaportKasowy, StanPoprzedniObrotyIStanObecny) {
  dokument("S", dzien(1, 10), "500");
  dokument("Z", dzien(1, 20), "200");
  dokument("S", dzien(1, 5), "900", "PKO");  // a bank entry never enters the cash report
  dokument("S", dzien(2, 5), "100");
  ParametryRaportu p;
  p.od = dzien(2, 1);
  p.doDnia = dzien(2, 29);
  // Only cash entries before 1 February count: 500 - 200 = 300. The 100 from 5 February belongs to
  // the period itself.
  EXPECT_EQ(stanPoprzedniRaportu(t.bKasa, p), zl("300"));
  EXPECT_EQ(tytulRaportu(p), "RAPORT KASOWY za okres od dnia 01-02-2012 do dnia 29-02-2012.");
  ParametryRaportu b = p;
  b.rodzaj = RodzajRaportu::Bankowy;
  b.kodBanku = "PKO";
  // With the same dates, the bank report takes just the PKO entry of 900.
  EXPECT_EQ(stanPoprzedniRaportu(t.bKasa, b), zl("900"));
  EXPECT_EQ(tytulRaportu(b), "RAPORT BANKOWY DLA  PKO od dnia 01-02-2012 do dnia 29-02-2012.");
  ParametryRaportu k = p;
  k.rodzaj = RodzajRaportu::Kontrahenta;
  // For the contractor kind the opening balance is zero, though earlier entries exist.
  EXPECT_EQ(stanPoprzedniRaportu(t.bKasa, k), zl("0"));

  // Leaves only the entry of 5 February for the report. The January rows are hidden from here on,
  // so their balance of 300 is passed to the constructor as a separate amount.
  t.bKasa.setFilter("WYSTAWIONO>=" + db::quoteDate(p.od));
  t.bKasa.setFiltered(true);
  TWydruk_RaportuKasowegoBankowego r(t.bKasa, {"Firma", "Tarnów", tytulRaportu(p), "01-03-2012"},
                                     zl("300"));
  const rep::Document doc = r.QuickRep1.prepare();
  ASSERT_EQ(doc.pageCount(), 1);
  const rep::Page& s = doc.pages[0];
  EXPECT_EQ(tekst(s, "ObrotyPrzychod"), "100,00");
  EXPECT_EQ(tekst(s, "ObrotyRozchod"), "0,00");
  EXPECT_EQ(tekst(s, "StanPoprzedni"), "300,00");
  // Opening balance plus income less expenditure: 300 + 100 - 0 = 400.
  EXPECT_EQ(tekst(s, "StanObecny"), "400,00");
  // The control sums must agree: opening balance plus income, 300 + 100, against expenditure plus
  // closing balance, 0 + 400.
  EXPECT_EQ(tekst(s, "KontrolnaPrzychod"), "400,00");
  EXPECT_EQ(tekst(s, "KontrolnaRozchod"), "400,00");
  EXPECT_TRUE(teksty(s, "SP_5").empty());  // one page: no page footer
  EXPECT_TRUE(s.hasText(" Użytkownik : Firma"));
}

TEST_F(RaportKasowy, SumyStronIPrzeniesienie) {
  // Every third entry, starting with i = 0, is a payout: 40 payouts and 80 receipts of 10 each.
  // The days run from 1 to 28 and start again.
  for (int i = 0; i < 120; ++i) dokument(i % 3 ? "S" : "Z", dzien(3, 1 + i % 28), "10");
  TWydruk_RaportuKasowegoBankowego r(t.bKasa, {"Firma", "Tarnów", "RAPORT", "01-04-2012"}, zl("0"));
  const rep::Document doc = r.QuickRep1.prepare();
  // Three pages are needed so that the second one is a middle page, with both a carried amount and
  // a footer.
  ASSERT_GE(doc.pageCount(), 3);
  auto kwota = [&](int strona, const char* nazwa) {
    return core::Currency::parse(tekst(doc.pages[strona], nazwa));
  };
  // Nothing is carried onto the first page. On the second, SC_ equals the first page's own sum
  // SP_, and SR_ is the two page sums added; columns 5 and 6 follow the same rule.
  EXPECT_EQ(kwota(0, "SC_5"), zl("0"));
  EXPECT_EQ(kwota(1, "SC_5"), kwota(0, "SP_5"));
  EXPECT_EQ(kwota(1, "SR_5"), kwota(0, "SP_5") + kwota(1, "SP_5"));
  EXPECT_EQ(kwota(1, "SC_6"), kwota(0, "SP_6"));
  EXPECT_EQ(kwota(1, "SR_6"), kwota(0, "SP_6") + kwota(1, "SP_6"));
  EXPECT_TRUE(teksty(doc.pages.back(), "SP_5").empty());  // no footer on the last page
  const rep::Page& ostatnia = doc.pages.back();
  // Totals cover the whole report, not the last page: 80 x 10 = 800 in, 40 x 10 = 400 out, which
  // leaves 400 from an opening balance of zero.
  EXPECT_EQ(tekst(ostatnia, "ObrotyPrzychod"), "800,00");
  EXPECT_EQ(tekst(ostatnia, "ObrotyRozchod"), "400,00");
  EXPECT_EQ(tekst(ostatnia, "StanObecny"), "400,00");
}

// The folder and the bank code go into the SQL text as literals, so a quote inside them must be
// doubled or it would end the literal early: A'B becomes 'A''B'. The dates stay as the parameters
// :FromDate and :ToDate.
TEST(ZapytanieRaportu, KodIFolderJakoLiteralyZCudzyslowem) {
  db::Query q;
  ParametryRaportu p;
  p.rodzaj = RodzajRaportu::Bankowy;
  p.kodBanku = "A'B";
  przygotujZapytanieRaportu(q, "/dane/O'Brien/KAS2012.dBF", p);
  ASSERT_EQ(q.sql.size(), 3u);
  EXPECT_EQ(q.sql[0], "SELECT * FROM '/dane/O''Brien/KAS2012.dBF'");
  EXPECT_EQ(q.sql[1],
            "WHERE (WYSTAWIONO>=:FromDate) and (WYSTAWIONO<=:ToDate) and "
            "(TYP_DOWODU='A''B')");
}

}  // namespace

}  // namespace wydruki_test
