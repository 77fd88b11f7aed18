// The register's printouts (all, by person or location, OT, LT) and its spreadsheet export
// read back by xlrd; with the printouts' screenshots.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "assets/eksport_ewidencji.h"
#include "assets/operacje_srodka.h"
#include "assets/tE_dEwLT.h"
#include "assets/tE_dEwOT.h"
#include "assets/tE_dEwid.h"
#include "assets/wydruki_srodkow.h"
#include "data/GBazySro.h"
#include "fixtures/temp_folder.h"
#include "platform/core/text.h"
#include "platform/dbase/table.h"
#include "platform/forms/screenshot.h"
#include "zrzuty_srodkow.h"

namespace wydruki_ewidencji_test {

namespace {

// The four header lines that the OT and LT documents take; the register printout gets its company
// and town as separate arguments.
const std::array<std::string, 4> kNaglowek{"Jantar s.c.", "Jan Kowalski", "ul. Ozimska 19",
                                           "45-001 Opole"};

// The register of the sample company with persons and locations, one asset sold.
struct Rejestr {
  // z is declared first, so it exists before the references below are bound, and its destructor
  // closes the tables after the test is done with them.
  ZrzutSrodkow z;
  db::Table& e = BazySrodki->bSrTrEwidencja;
  db::Table& a = BazySrodki->bSrTrAmortyzacja;
  Rejestr() {
    przykladowaEwidencja(z);
    // One person and location pair for each of the four sample assets, in the order of the index
    // set by przykladowaEwidencja: lathe, licence, computer, desk. The loop does not check the
    // bound, so a fifth sample asset needs a fifth pair.
    const std::pair<const char*, const char*> kody[] = {
        {"JK", "HALA"}, {"JK", ""}, {"", "BIURO"}, {"AN", "BIURO"}};
    int i = 0;
    for (e.first(); !e.eof(); e.next(), ++i) {
      e.edit();
      e.fieldByName("Kod_Uzytko").setAsString(kody[i].first);
      e.fieldByName("Kod_Lokali").setAsString(kody[i].second);
      e.post();
    }
    // Tests start on the first asset, the lathe ST/1; the screenshots of OT and LT rely on this
    // too.
    e.first();
  }
  // Gathers the printed asset names from all pages, in print order, so a test compares what
  // reached the paper and not what the table holds.
  std::vector<std::string> nazwy(const rep::Document& d) {
    std::vector<std::string> w;
    for (const rep::Page& p : d.pages)
      for (const rep::PageItem* it : p.itemsNamed("D_2")) w.push_back(core::trim(it->text));
    return w;
  }
};

TEST(WydrukEwidencji, FiltrRodzajuIKoduObejmujeTylkoWydrukowane) {
  Rejestr r;
  // A case can narrow the rows in two independent ways: by the condition, where an empty function
  // lets every row through, or by the table's own filter, where an empty text means none.
  struct Przypadek {
    const char* opis;
    std::function<bool(db::DataSet&)> warunek;
    std::string filtr;
    std::vector<std::string> nazwy;
    const char* suma;
  };
  // The totals follow from the asset values 10000, 3600, 6400 and 1850: all four give 21 850,00,
  // the two of JK 10000 + 3600 = 13 600,00, and the two in BIURO 6400 + 1850 = 8 250,00. In the
  // last case an empty code chooses nothing, although the licence has an empty location.
  const Przypadek przypadki[] = {
      {"wszystkie",
       {},
       "",
       {"Tokarka uniwersalna TUR-50", "Licencja programu księgowego", "Zestaw komputerowy Dell",
        "Biurko dębowe"},
       "21 850,00"},
      {"rodzaj W", {}, "RODZAJ_SRO='W'", {"Biurko dębowe"}, "1 850,00"},
      {"użytkownik JK",
       warunekKoduSrodka("Kod_Uzytko", "JK"),
       "",
       {"Tokarka uniwersalna TUR-50", "Licencja programu księgowego"},
       "13 600,00"},
      {"lokalizacja BIURO",
       warunekKoduSrodka("Kod_Lokali", "BIURO"),
       "",
       {"Zestaw komputerowy Dell", "Biurko dębowe"},
       "8 250,00"},
      {"osoba bez środków", warunekKoduSrodka("Kod_Uzytko", "ZW"), "", {}, "0,00"},
      {"pusty kod nie wybiera pustych", warunekKoduSrodka("Kod_Lokali", ""), "", {}, "0,00"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    r.e.setFilter(p.filtr);
    // Switched off again for cases without a filter, so that the one from "rodzaj W" does not
    // carry over to those after it.
    r.e.setFiltered(!p.filtr.empty());
    // The report reads its rows through this wrapper, so the condition limits the total as well as
    // the lines.
    WierszeZWarunkiem w(r.e, p.warunek);
    TEwidencjaSrodkowTrwalych_Wydruk wydruk(w, "Jantar s.c.", "Opole", "15-03-2024");
    const rep::Document d = wydruk.QuickRep1.prepare();
    // A selection without rows still prints one page, with the total 0,00. The assertion also
    // guards the pages[0] below.
    ASSERT_EQ(d.pages.size(), 1u);
    EXPECT_EQ(r.nazwy(d), p.nazwy);
    EXPECT_EQ(core::trim(d.pages[0].itemsNamed("SUMA_WARTOSCAMO")[0]->text), p.suma);
    EXPECT_EQ(d.pages[0].itemsNamed("TYTUL")[0]->text,
              "Tabela ewidencji środków trwałych - wszystko");
  }
  r.e.setFiltered(false);
}

TEST(WydrukEwidencji, DokumentyOTiLT) {
  Rejestr r;
  // Both documents print the current record of the register, so the asset is found first.
  ASSERT_TRUE(r.e.locate("NrEwidency", {db::Value(std::string("ST/1"))}));
  r.e.edit();
  r.e.fieldByName("DokPrzyjec").setAsString("OT/7/2023");
  r.e.post();
  TEwidencjaSrodkowTrwalych_OTWydruk ot(r.e, kNaglowek);
  const rep::Document d = ot.QuickRep1.prepare();
  ASSERT_EQ(d.pages.size(), 1u);
  // The number appears twice on the page; the size is asserted before the second item is read.
  ASSERT_EQ(d.pages[0].itemsNamed("NUMER").size(), 2u);
  EXPECT_EQ(d.pages[0].itemsNamed("NUMER")[1]->text, "PRZYJĘCIE ŚRODKA TRWAŁEGO nr : OT/7/2023");
  EXPECT_EQ(d.pages[0].itemsNamed("W8")[0]->text, "10 000,00 zł ");

  // LT: the amounts of the liquidation row; none for an asset in use.
  const std::pair<double, const char*> liczby[] = {
      {1200, "1200"}, {1108.33, "1108,33"}, {0.5, "0,5"}, {0, "0"}, {-12.1, "-12,1"}};
  for (const auto& [x, t] : liczby) EXPECT_EQ(liczbaBezZer(x), t);
  // Ties the depreciation rows to the current asset through SYSTEM_SRO, so that kwotyLikwidacji
  // sees the rows of ST/1 only.
  r.a.setMasterSource(&BazySrodki->dsSrTrEwidencja, "SYSTEM_SRO", "SYSTEM_SRO");
  KwotyLT wUzyciu = kwotyLikwidacji(r.a);
  // Without a liquidation row the amounts are empty texts, which differs from the "0" of a fully
  // written-off asset below.
  EXPECT_EQ(wUzyciu.wartosc, "");
  EXPECT_EQ(wUzyciu.wartoscLikwidacji, "");
  r.a.last();
  r.a.append();
  // This status makes kwotyLikwidacji take the row. The liquidation value is the value less the
  // write-off: 10000 - 10000 = 0.
  r.a.fieldByName("Status").setAsString("S");
  r.a.fieldByName("AktWartosc").setAsCurrency(core::Currency::parse("10000"));
  r.a.fieldByName("AktUmorzen").setAsCurrency(core::Currency::parse("10000"));
  r.a.post();
  const KwotyLT k = kwotyLikwidacji(r.a);
  // The link is removed as soon as the amounts are read; k holds them as text and no longer needs
  // the table.
  r.a.clearMasterSource();
  EXPECT_EQ(k.wartosc, "10000");
  EXPECT_EQ(k.umorzenie, "10000");
  EXPECT_EQ(k.wartoscLikwidacji, "0");
  TEwidencjaSrodkowTrwalych_LTWydruk lt(r.e, kNaglowek, k);
  const rep::Document dl = lt.QuickRep1.prepare();
  ASSERT_EQ(dl.pages.size(), 1u);
  EXPECT_EQ(dl.pages[0].itemsNamed("W9")[1]->text, "0 zł ");
  // The liquidation document carries the number of the acceptance document, OT/7/2023.
  EXPECT_EQ(dl.pages[0].itemsNamed("NUMER")[0]->text, "LIKWIDACJA ŚRODKA TRWAŁEGO nr : OT/7/2023");
}

TEST(EksportEwidencji, NazwaPlikuBezZerWiodacych) {
  const core::DateTime chwila(core::Date::fromYmd(2026, 12, 14), 9, 5);
  // Blanks around the folder are trimmed and its closing slash is not doubled. The time 9:05
  // becomes 9-5, without leading zeros.
  EXPECT_EQ(plikEksportuEwidencji(" /dane/eksport/ ", chwila),
            "/dane/eksport/EwidencjaŚrodkówTrwałych_14-12-2026_9-5.xls");
  EXPECT_EQ(komunikatEksportuEwidencji("/x/a.xls"),
            "\"Ewidencja środków trwałych\" została zapisana w pliku:\n\"/x/a.xls\"");
}

// Every filled cell read by xlrd ("row,column|type|value|format"), then the column widths.
std::string arkusz(const std::string& plik) {
  // Rows and columns are printed from 1, and numbers as floats, so 20 reads "20.0". A text over 20
  // characters made of one repeated character is shortened, as in "—*190" for a rule of 190
  // dashes. xlrd needs formatting_info to give cell formats and column widths. UTF-8 bytes are
  // written directly, so the console encoding does not matter.
  const char* skrypt = R"(
import sys, xlrd
book = xlrd.open_workbook(sys.argv[1], formatting_info=True)
sh = book.sheet_by_index(0)
out = []
for r in range(sh.nrows):
    for c in range(sh.ncols):
        cell = sh.cell(r, c)
        if cell.ctype == xlrd.XL_CELL_EMPTY:
            continue
        fmt = book.format_map[book.xf_list[cell.xf_index].format_key].format_str
        v = cell.value if cell.ctype == xlrd.XL_CELL_TEXT else repr(float(cell.value))
        if cell.ctype == xlrd.XL_CELL_TEXT and len(v) > 20 and v == v[0] * len(v):
            v = '%s*%d' % (v[0], len(v))
        out.append('%d,%d|%s|%s' % (r + 1, c + 1, v, fmt))
for c in sorted(sh.colinfo_map):
    out.append('col %d %d' % (c + 1, sh.colinfo_map[c].width))
sys.stdout.buffer.write('\n'.join(out).encode('utf-8'))
)";
  int rc = 0;
  const std::string wynik = fixtures::runPython(skrypt, plik, rc);
  // When the script fails, its output becomes the failure message.
  EXPECT_EQ(rc, 0) << wynik;
  return wynik;
}

TEST(EksportEwidencji, ArkuszCzytanyPrzezXlrd) {
  if (!fixtures::pythonHasModule("xlrd")) GTEST_SKIP() << "python3-xlrd is not installed";
  Rejestr r;
  // Only the desk remains, so the sheet has one data row, row 6, with the closing rule in row 7.
  r.e.setFilter("RODZAJ_SRO='W'");
  r.e.setFiltered(true);
  const std::string plik = r.z.firma->program() + "eksport.xls";
  zapiszEwidencjeXls(r.e, plik, core::Date::fromYmd(2026, 12, 14));
  r.e.setFiltered(false);
  const std::string w = arkusz(plik);
  std::vector<std::string> linie;
  std::istringstream s(w);
  for (std::string l; std::getline(s, l);) linie.push_back(l);
  const std::vector<std::string> poczatek{"1,1|Data: 14-12-2026|General",
                                          "2,1|\" Ewidencja środków trwałych \"|General",
                                          "3,1|—*190|General",
                                          "4,1|Numer KŚT|General",
                                          "4,2|Nazwa środka trwałego|General",
                                          "4,3|Stawka [%]|General"};
  // Guards the begin() + 6 in the next check.
  ASSERT_GE(linie.size(), poczatek.size());
  EXPECT_EQ(std::vector<std::string>(linie.begin(), linie.begin() + 6), poczatek);
  std::map<std::string, std::string> komorki;
  for (const std::string& l : linie) {
    // Cell lines are split at the first bar, giving for example the key "6,1" and the text
    // "803|General". The column width lines have no bar and stay out of the map.
    const auto p = l.find('|');
    if (p != std::string::npos) komorki[l.substr(0, p)] = l.substr(p + 1);
  }
  EXPECT_EQ(komorki["4,20"], "Rejestr|General");
  EXPECT_EQ(komorki["5,1"], "—*190|General");
  EXPECT_EQ(komorki["6,1"], "803|General");
  EXPECT_EQ(komorki["6,2"], "Biurko dębowe|General");
  // Rates and amounts must be number cells with two decimals, while dates such as the one in
  // column 9 are written as text.
  EXPECT_EQ(komorki["6,3"], "20.0|0.00");
  EXPECT_EQ(komorki["6,9"], "05-02-2024|General");
  EXPECT_EQ(komorki["6,12"], "1850.0|0.00");
  EXPECT_EQ(komorki["6,13"], "100.0|0.00");
  EXPECT_EQ(komorki["6,18"], "|General");  // an empty date is an empty text
  EXPECT_EQ(komorki["7,1"], "—*190|General");
  // count is used because the [] operator would insert the missing key.
  EXPECT_EQ(komorki.count("8,1"), 0u);
  // Widths in 1/256 of a character, as the writer stores them.
  EXPECT_NE(w.find("col 1 2248"), std::string::npos) << w;
  EXPECT_NE(w.find("col 2 10440"), std::string::npos);
  EXPECT_NE(w.find("col 20 4296"), std::string::npos);

  // An empty register: the title rows, the heads and the closing rule in row 6.
  r.e.setFilter("RODZAJ_SRO='X'");
  r.e.setFiltered(true);
  // The same file is written again; the checks below also show that the longer earlier sheet was
  // replaced and not added to.
  zapiszEwidencjeXls(r.e, plik, core::Date::fromYmd(2026, 12, 14));
  r.e.setFiltered(false);
  const std::string pusty = arkusz(plik);
  EXPECT_NE(pusty.find("6,1|—*190|General"), std::string::npos) << pusty;
  EXPECT_EQ(pusty.find("7,1|"), std::string::npos);
}

// The constant exists for its initialiser, which registers the three printouts at program start.
// Their names must begin with "Wydruk", because the cut text test below picks printouts by that
// prefix.
const bool zarejestrowane = [] {
  ui::registerScreenshot({"Wydruk_EwidencjaSrodkowTrwalych",
                          [] {
                            Rejestr r;
                            WierszeZWarunkiem w(r.e, {});
                            TEwidencjaSrodkowTrwalych_Wydruk d(w, "Jantar s.c.", "Opole",
                                                               "15-03-2024");
                            return pierwszaStronaWydruku(d.QuickRep1);
                          },
                          QSize{794, 1123}});
  ui::registerScreenshot({"Wydruk_OT",
                          [] {
                            Rejestr r;
                            TEwidencjaSrodkowTrwalych_OTWydruk d(r.e, kNaglowek);
                            return pierwszaStronaWydruku(d.QuickRep1);
                          },
                          QSize{794, 1123}});
  ui::registerScreenshot(
      {"Wydruk_LT",
       [] {
         Rejestr r;
         // The amounts are given directly instead of through kwotyLikwidacji, and they agree with
         // each other: 6400 - 3520 = 2880.
         TEwidencjaSrodkowTrwalych_LTWydruk d(r.e, kNaglowek, {"6400", "3520", "2880"});
         return pierwszaStronaWydruku(d.QuickRep1);
       },
       QSize{794, 1123}});
  return true;
}();

}  // namespace

}  // namespace wydruki_ewidencji_test

namespace wydruki_ewidencji_test {

// Every printout of the fixed assets and cars that the screenshots show, each of its pages: no
// text wider than the box it is printed in (a tax audit reads the names, routes, purposes,
// dates and captions whole).
TEST(WydrukiSrodkow, ZadenTekstNieJestUcietyPrzezSwojePole) {
  // The list is shared by the whole program and grows whenever a printout picture is made, so
  // entries from earlier tests are dropped first.
  ucieteTeksty().clear();
  int wydrukow = 0;
  for (const ui::ScreenshotEntry& z : ui::registeredScreenshots()) {
    // rfind with position 0 tests for a prefix; the form screenshots are passed over.
    if (z.name.rfind("Wydruk", 0) != 0 && z.name.rfind("TWydruk", 0) != 0) continue;
    SCOPED_TRACE(z.name);
    // The picture itself is not used. Making it runs pierwszaStronaWydruku, which records the cut
    // texts of all pages.
    auto obraz = z.make();
    ++wydrukow;
  }
  // Without a minimum the test would pass when no printout is registered, since the list would
  // then be empty too.
  EXPECT_GE(wydrukow, 9);
  std::string lista;
  for (const auto& u : ucieteTeksty()) lista += u + "\n";
  EXPECT_TRUE(ucieteTeksty().empty()) << lista;
}

}  // namespace wydruki_ewidencji_test
