// The counterparty catalogue printout and the internal voucher, read from their laid-out pages.
#include <gtest/gtest.h>

#include "kartoteki_pomoc.h"
#include "ledger/kK_dKont.h"
#include "ledger/kW_Wewn.h"
#include "platform/reports/page.h"

namespace kartoteki_test {
namespace {

using Wydruki = FirmaTestowa;

// Prepares each report in memory and examines the items placed on its pages, so no printer or
// preview is involved. The helper collects the texts of all items sharing a name, which turns the
// repeated detail lines of the catalogue into one column per field. The catalogue reads the
// company's table in its current index order, whereas the voucher is laid out from a ready
// structure and needs no table.
std::vector<std::string> teksty(const rep::Page& strona, const std::string& nazwa) {
  std::vector<std::string> w;
  for (const rep::PageItem* p : strona.itemsNamed(nazwa)) w.push_back(p->text);
  return w;
}

TEST_F(Wydruki, KatalogKontrahentowWKolejnosciIndeksu) {
  // ZETA is appended first but prints second: the order comes from the index, not from the order
  // of entry.
  dodajKontrahentow({{"ZETA", "999-99-99-999", 2}, {"ALFA", "111", 1}});
  db::Table& k = BazyKsiega->bKontrahent;
  // The first row in index order is ALFA, so the address below belongs to the first printed line.
  k.first();
  k.edit();
  k.fieldByName("NAZWA2").setAsString("Spółka");
  k.fieldByName("KODPOCZ").setAsString("30-001");
  k.fieldByName("ADRES2").setAsString("Kraków");
  k.fieldByName("ADRES1").setAsString("ul. Długa 1");
  k.post();
  TKontrahent_Wydruk wydruk(k, "Firma Testowa", "Tarnów", "15-03-2012");
  rep::Document d = wydruk.QuickRep1.prepare();
  ASSERT_EQ(d.pageCount(), 1);
  const rep::Page& s = d.pages[0];
  EXPECT_EQ(s.orientation, rep::Orientation::Landscape);
  EXPECT_TRUE(s.hasText("Wydruk katalogu kontrahentów"));
  EXPECT_TRUE(s.hasText(" Użytkownik : Firma Testowa"));
  EXPECT_TRUE(s.hasText("Tarnów"));
  for (const char* naglowek : {"Kontrahent", "Adres", "Nr NIP"})
    EXPECT_TRUE(s.hasText(naglowek)) << naglowek;
  EXPECT_TRUE(s.hasText("15-03-2012"));
  EXPECT_EQ(teksty(s, "D_1"), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(teksty(s, "D_2"), (std::vector<std::string>{"ALFA", "ZETA"}));
  // NAZWA1 and NAZWA2 are joined with a blank even when NAZWA2 is empty, hence the blank after
  // "Firma ZETA".
  EXPECT_EQ(teksty(s, "D_3"), (std::vector<std::string>{"Firma ALFA Spółka", "Firma ZETA "}));
  EXPECT_EQ(teksty(s, "D_4")[0], "30-001 Kraków ul. Długa 1");
  EXPECT_EQ(teksty(s, "D_5"), (std::vector<std::string>{"111", "999-99-99-999"}));

  // After "Indeks" the printout follows the NIP order.
  k.setIndexName("IndNrNip");
  // Back to the first row of the newly chosen order before the second report is built.
  k.first();
  TKontrahent_Wydruk wgNip(k, "", "", "15-03-2012");
  EXPECT_EQ(teksty(wgNip.QuickRep1.prepare().pages[0], "D_2"),
            (std::vector<std::string>{"ALFA", "ZETA"}));
}

TEST(WydrukDowodu, TresciNaStronie) {
  WydrukDowoduWewnetrznego d;
  d.numer = "DW 7";
  d.data = "15-03-2012";
  // The blank lines in the middle must not keep the sixth line from being printed.
  d.linie = {"Zakup złomu", "od osoby prywatnej", "", "", "", "ostatnia"};
  d.kwota = "150,00 zł";
  d.slownie = "sto pięćdziesiąt złotych ";
  TDowodWewnetrzny_Wydruk wydruk(d, {"Firma", "ul. Krótka 1", "Tarnów", "NIP 526-000-12-46"});
  rep::Document doc = wydruk.QuickRep1.prepare();
  ASSERT_EQ(doc.pageCount(), 1);
  const rep::Page& s = doc.pages[0];
  EXPECT_EQ(s.orientation, rep::Orientation::Portrait);
  // Labels and values are printed as one text, so the blanks around them are part of what is
  // expected.
  for (const char* t :
       {"Firma", "NIP 526-000-12-46", "Data wystawienia:", "15-03-2012", "Dowód wewnętrzny Nr DW 7",
        "Zakup złomu", "ostatnia", "Kwota do zaksięgowania : 150,00 zł",
        "Słownie :  sto pięćdziesiąt złotych ", " Data i podpis osoby sporządzającej dowód  "})
    EXPECT_TRUE(s.hasText(t)) << t;
}

}  // namespace
}  // namespace kartoteki_test
