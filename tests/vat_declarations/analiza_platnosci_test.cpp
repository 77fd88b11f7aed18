// The unpaid-documents analysis: the list from both registers and the month tables of two
// years, for all counterparties or one, the totals by side, taking a month document out of
// analysis, the menu commands with their work table; and the form and printout registered for
// the screenshot tool.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/stan.h"
#include "fixtures/temp_folder.h"
#include "fixtures/zrzuty.h"
#include "korekty_dane.h"
#include "ledger/firma_przykladowa.h"
#include "ledger/kK_sKont.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/forms/gtest_driver.h"
#include "platform/forms/screenshot.h"
#include "vat_declarations/analiza_platnosci.h"
#include "vat_declarations/polecenia_korekt.h"

namespace analiza_platnosci_test {

namespace {

using namespace korekty_test;

// A work table K_PLATNO of the folder, made anew and opened exclusively.
struct Lista {
  // Closed explicitly in WylaczenieDokumentuMiesiaca before a second Lista is made on the same
  // folder, because each one makes K_PLATNO.dBF anew under the same name and holds it alone.
  db::Table t;
  explicit Lista(const std::string& folder) {
    t.setFolder(folder);
    utworzTabele(t, opisTabeli("K_PLATNO"), "K_PLATNO.dBF");
    t.setIndexName("");
    // Set before open(), so the table is held alone from the moment it opens.
    t.setExclusive(true);
    t.open();
  }
};

// One firm holding every case the analysis must tell apart: fully paid, overpaid, partly paid and
// unpaid documents in the registers, plus month tables of 2011 and 2012 whose rows partly repeat
// the registers. The exact lists, counts and sums expected by the tests below follow from these
// rows, so adding or changing one here changes them all.
struct FirmaAnalizy : FirmaKorekt {
  FirmaAnalizy() {
    auto pd = rejestr(RodzajKorekty::PodatekDochodowy);
    // Writes one register row. A document and its payments are separate rows tied by the same
    // SYSTEM_NR and told apart by DOKZAPLATA. The fields in `inne` come after the defaults and win
    // over them, as NRKONTRAH "7" does for document 3.
    const auto w = [](db::Table& t, const char* nr, const char* rodzaj, const char* kwota,
                      const Pola& inne = {}) {
      wiersz(t, Pola{{"SYSTEM_NR", nr},
                     {"DOKZAPLATA", rodzaj},
                     {"PLATNOSC_K", kwota},
                     {"NR_FAKTURY", std::string("F ") + nr},
                     {"NRKONTRAH", "5"},
                     {"REJESTR_SZ", "Z"}} +
                    inne);
    };
    w(*pd, "1", kDokument, "100",
      {{"DEKLARA_MC", "05"},
       {"DEKLARA_RK", "2012"},
       {"DATAKOR_PD", "15-05-2012"},
       {"PLATNOSC", "10-04-2012"}});
    w(*pd, "1", kZaplata, "100");  // paid in full: not listed
    w(*pd, "2", kDokument, "100", {{"DEKLARA_MC", "05"}, {"DEKLARA_RK", "2012"}});
    // 100 - 130 leaves -30: an overpaid document stays on the list, with a negative amount left,
    // and only a remainder of zero hides it.
    w(*pd, "2", kZaplata, "130");  // overpaid
    w(*pd, "3", kDokument, "1000",
      {{"DEKLARA_MC", "05"},
       {"DEKLARA_RK", "2012"},
       {"NR_WLASNY", "F 3"},
       {"PLATNOSC", "10-04-2012"},
       {"NRKONTRAH", "7"}});
    w(*pd, "3", kZaplata, "300", {{"PLATNOSC", "12-05-2012"}, {"NR_WLASNY", "KW 1"}});
    // Two part payments: 1000 - 300 - 200 leaves 500. The listed row carries the paid total in
    // KWOTANETTO and the date and number of the later payment, 20-05-2012 and KW 2, instead of the
    // document's own 10-04-2012 and F 3.
    w(*pd, "3", kZaplata, "200", {{"PLATNOSC", "20-05-2012"}, {"NR_WLASNY", "KW 2"}});
    auto vat = rejestr(RodzajKorekty::PodatekVat);
    // The same SYSTEM_NR as in the income tax register, but without payments here. The two
    // registers are settled separately, so this row is listed with its full 1000 beside the 500 of
    // the other.
    w(*vat, "3", kDokument, "1000",
      {{"DEKLARA_MC", "05"},
       {"DEKLARA_RK", "2012"},
       {"DATAKORVAT", "01-06-2012"},
       {"NRKONTRAH", "7"}});
    w(*vat, "4", kDokument, "50",
      {{"DEKLARA_MC", "05"}, {"DEKLARA_RK", "2012"}, {"REJESTR_SZ", "X"}});
    auto zeszly = rejestr(RodzajKorekty::PodatekDochodowy, 2011);
    // Has no declaration month and does not reach the list itself, yet it keeps the row with the
    // same number in the November 2011 table off the list too.
    w(*zeszly, "30", kDokument, "70");
    // A month-table row. The payment and correction dates are the same for all of them, so the
    // rows differ only in number, status, amount, counterparty and register.
    const auto mies = [](const char* nr, const char* status, const char* kwota,
                         const char* kontrahent, const char* rejestr) {
      return Pola{{"SYSTEM_NR", nr},           {"NR_FAKTURY", std::string("M ") + nr},
                  {"STATUSDOKU", status},      {"PLATNOSC_K", kwota},
                  {"NRKONTRAH", kontrahent},   {"REJESTR_SZ", rejestr},
                  {"PLATNOSC", "30-06-2012"},  {"DATAKOR_PD", "30-07-2012"},
                  {"DATAKORVAT", "27-11-2012"}};
    };
    // Document 30 is already in the 2011 register, so only 31 comes from this table; it shows that
    // the previous year's months are read as well.
    miesiacZ(11, "2011", {mies("30", "A", "70", "5", "Z"), mies("31", "A", "40", "5", "S")});
    miesiacZ(6, "2012",
             {mies("3", "A", "1000", "7", "Z"),   // in the registers already
              mies("40", "A", "250", "5", "D"),   // not fetched yet
              mies("41", "A", "0", "5", "Z"),     // nothing to pay
              mies("42", "B", "90", "5", "Z"),    // not analysed
              mies("43", "N", "90", "5", "Z")});  // paid before the correction date
  }
};

TEST(AnalizaPlatnosci, NiezaplaconeZRejestrowIMiesiecy) {
  FirmaAnalizy f;
  Lista l(f.folder);
  // The last value is the counterparty's number; 0 takes all of them.
  WynikAnalizy w = zbudujAnalize(l.t, {f.folder, core::Period::month(2012, 5), 0});
  EXPECT_EQ(w.niezapisane, 0);
  EXPECT_FALSE(w.rejestrNieczytelny);
  // Fields are joined with "/", so empty ones show as consecutive slashes. Rows from the registers
  // fill DEKLARA_MC and DEKLARA_RK, while rows from the month tables fill DOKUMENTMC and
  // DOKUMENTRK, which tell where the document lies.
  EXPECT_EQ(
      wiersze(l.t, {"SYSTEM_NR", "PLATNOSC_K", "KWOTANETTO", "PLATNOSC", "NR_WLASNY", "DATAKOR_PD",
                    "DATAKORVAT", "DEKLARA_MC", "DEKLARA_RK", "DOKUMENTMC", "DOKUMENTRK"}),
      (std::vector<std::string>{"2/-30/130/////05/2012//", "3/500/500/20-05-2012/KW 2///05/2012//",
                                "3/1000/0////01-06-2012/05/2012//", "4/50/0/////05/2012//",
                                "31/40/0/30-06-2012//30-07-2012////11/2011",
                                "40/250/0/30-06-2012//30-07-2012////06/2012"}));
  // The paid document is in the table but not shown.
  l.t.setFiltered(false);
  // The six listed rows and document 1, whose remainder is zero. Documents 30, 41, 42 and 43 are
  // not even written to the work table.
  EXPECT_EQ(l.t.recordCount(), 7);
  l.t.setFiltered(true);
  // "X" waits as a sale: with the receivables, like "S" and "D".
  const SumyAnalizy s = sumyAnalizy(l.t);
  // 50 of document 4 ("X"), 40 of document 31 ("S") and 250 of document 40 ("D").
  EXPECT_EQ(s.naleznosci, core::Currency::parse("340"));
  // -30 + 500 + 1000: the overpayment of document 2 lowers the total.
  EXPECT_EQ(s.zobowiazania, core::Currency::parse("1470"));
}

// A month table linked from another company's folder is read for the list as the others are:
// its unpaid document is listed and no month is left out.
TEST(AnalizaPlatnosci, MiesiacDowiazanyZInnegoFolderuJestCzytany) {
  FirmaAnalizy f;
  fixtures::TempFolder inna;
  const std::string plik = f.folder + "CZE2012.dBF", obcy = inna.file("CZE2012.dBF");
  ASSERT_TRUE(std::filesystem::exists(plik));
  // A rename cannot cross file systems, so both temporary folders must lie on the same one.
  std::filesystem::rename(plik, obcy);
  std::filesystem::create_symlink(obcy, plik);
  Lista l(f.folder);
  WynikAnalizy w = zbudujAnalize(l.t, {f.folder, core::Period::month(2012, 5), 0});
  EXPECT_TRUE(w.nieotwarte.empty());
  const std::vector<std::string> numery = wiersze(l.t, {"SYSTEM_NR"});
  // Document 40 exists only in the June table, so finding it proves that the table was read
  // through the link.
  EXPECT_NE(std::find(numery.begin(), numery.end(), "40"), numery.end());
}

TEST(AnalizaPlatnosci, JedenKontrahent) {
  FirmaAnalizy f;
  Lista l(f.folder);
  // Document 3 also stands in the June table for counterparty 7, but is not listed a third time
  // because the registers already have it.
  zbudujAnalize(l.t, {f.folder, core::Period::month(2012, 5), 7});
  EXPECT_EQ(wiersze(l.t, {"SYSTEM_NR", "PLATNOSC_K"}),
            (std::vector<std::string>{"3/500", "3/1000"}));
}

TEST(AnalizaPlatnosci, WylaczenieDokumentuMiesiaca) {
  FirmaAnalizy f;
  Lista l(f.folder);
  zbudujAnalize(l.t, {f.folder, core::Period::month(2012, 5), 0});
  // Month documents follow the register rows, so the last row is document 40 of June 2012. The
  // check on the next line stops the test if that order changes, before a wrong document is taken
  // out.
  l.t.last();
  ASSERT_EQ(l.t.fieldByName("SYSTEM_NR").asString(), "40");
  EXPECT_TRUE(wylaczZAnalizy(l.t, f.folder));
  EXPECT_EQ(wiersze(l.t, {"SYSTEM_NR"}).size(), 5u);
  db::Table m;
  m.setFolder(f.folder);
  m.setTableName(nazwaMiesiaca(1, 6, "2012"));
  m.open();
  // The change must reach the month table itself: index 1 is the second row of June, after
  // document 3, and its status goes from "A" to "N".
  EXPECT_EQ(wiersze(m, {"SYSTEM_NR", "STATUSDOKU"})[1], "40/N");
  m.close();
  // The next list leaves it out.
  l.t.close();
  Lista nowa(f.folder);
  zbudujAnalize(nowa.t, {f.folder, core::Period::month(2012, 5), 0});
  EXPECT_EQ(wiersze(nowa.t, {"SYSTEM_NR"}).size(), 5u);
}

// The sample firm is a member, so it is set up before the constructor body uses BazyKsiega. Both
// correction registers are filled and then closed, so the tests start with them closed.
struct FirmaProbna {
  probki::FirmaPrzykladowa firma{"analiza"};
  FirmaProbna() {
    dodajKorektyPD();
    dodajKorektyVAT();
    BazyKsiega->bKorektaPD.close();
    BazyKsiega->bKorektaVAT.close();
  }
};

TEST(AnalizaPlatnosciTabela, WylaczenieOdmowioneDlaWierszaRejestru) {
  FirmaProbna f;
  ui::GTestDriver driver;
  driver.onForm<TKorektaPodatkuAnalizaPlatnosci_Tabela>(
      [](TKorektaPodatkuAnalizaPlatnosci_Tabela& t) {
        // One receivable and three payables, the same four documents whose amounts the printout
        // test adds up.
        EXPECT_EQ(t.TabelaDokument->model()->rowCount(), 4);
        t.KlawStatusClick();
        t.setModalResult(ui::mrCancel);
      });
  driver.onMessage("Operacja jest niedozwolona", ui::mrOk);
  // Called with 44, the command goes straight to the list of all counterparties: the single form
  // counted below is the list itself.
  mZestawienieKorekta_PDClick(44);
  EXPECT_EQ(driver.formsShown().size(), 1u);
  ASSERT_EQ(driver.messageTexts().size(), 1u);
  // The shared work table must come back closed and no longer marked exclusive, for whatever uses
  // it next; its file stays in the folder.
  EXPECT_FALSE(BazyKsiega->bBazaPomoc.active());
  EXPECT_FALSE(BazyKsiega->bBazaPomoc.exclusive());
  EXPECT_TRUE(core::fileExists(BazyKsiega->bKonfig.folder() + "K_PLATNO.dBF"));
}

TEST(AnalizaPlatnosciTabela, TabelaRoboczaNiedostepna) {
  FirmaProbna f;
  const std::string folder = BazyKsiega->bKonfig.folder();
  // A directory under the table's name makes creating the file fail.
  std::filesystem::create_directory(folder + "K_PLATNO.dBF");
  ui::GTestDriver driver;
  driver.onMessage("Błąd zapisu:", ui::mrOk);
  mZestawienieKorekta_PDClick(44);
  EXPECT_TRUE(driver.formsShown().empty());
  // A folder in the work table's place: the table cannot be written, which no retry mends.
  EXPECT_EQ(driver.messageTexts(), (std::vector<std::string>{"Błąd zapisu:  K_PLATNO.dBF"}));
  EXPECT_FALSE(BazyKsiega->bBazaPomoc.active());
  std::filesystem::remove(folder + "K_PLATNO.dBF");
}

TEST(AnalizaPlatnosciTabela, KontrahentZWyboruLubWszyscy) {
  FirmaProbna f;
  utworzKontrahent_Szukaj();
  for (int wynik : {ui::mrOk, ui::mrCancel}) {
    SCOPED_TRACE(wynik);
    db::Table& k = BazyKsiega->bKontrahent;
    k.open();
    // Only the first pass adds the counterparty; the second finds it there. The table is closed
    // again before the command runs.
    if (k.isEmpty()) wiersz(k, {{"NRKONTRAH", "7"}, {"NAZWA0", "ŁZM"}});
    k.close();
    ui::GTestDriver driver;
    driver.onForm<TKontrahent_Szukaj>(wynik);
    driver.onForm<TKorektaPodatkuAnalizaPlatnosci_Tabela>(
        [wynik](TKorektaPodatkuAnalizaPlatnosci_Tabela& t) {
          EXPECT_EQ(t.TabelaDokument->model()->rowCount(), wynik == ui::mrOk ? 2 : 4);
          t.setModalResult(ui::mrCancel);
        });
    // Called with 1, the command first shows the counterparty search. Choosing one leaves the two
    // documents of that counterparty, while cancelling does not abandon the command but lists all
    // four.
    mZestawienieKorekta_PDClick(1);
    EXPECT_FALSE(BazyKsiega->bKontrahent.active());
  }
}

TEST(AnalizaPlatnosciWydruk, SumyNaleznosciIZobowiazan) {
  FirmaProbna f;
  Lista l(BazyKsiega->bKonfig.folder());
  WynikAnalizy wa =
      zbudujAnalize(l.t, {BazyKsiega->bKonfig.folder(), core::Period::month(2012, 5), 0});
  ASSERT_FALSE(wa.rejestrNieczytelny);
  TKorektaPodatkuAnalizaPlatnosci_Wydruk w(l.t, "Firma Testowa", "Tarnów", "15-03-2012");
  rep::Document d = w.QuickRep1.prepare();
  ASSERT_EQ(d.pageCount(), 1);
  const rep::Page& s = d.pages[0];
  // Receivables: the sale FV 7 with 428 left; payables: 615 + 369 + 1 230.
  const auto suma = [&](const char* nazwa) {
    // A missing item gives an empty text, so the comparison fails with a readable message instead
    // of reading past an empty list.
    const auto p = s.itemsNamed(nazwa);
    return p.empty() ? std::string() : core::trim(p.front()->text);
  };
  EXPECT_EQ(suma("Naleznosci"), "Należności :    428,00");
  EXPECT_EQ(suma("Zobowiazania"), "Zobowiązania :   2 214,00");
  EXPECT_FALSE(s.findTexts("Zestawienie niezapłaconych dokumentów").empty());
  EXPECT_FALSE(s.findTexts("KW 4/03").empty());
}

rep::Document wydrukAnalizy() {
  static std::unique_ptr<Lista> l;
  l = std::make_unique<Lista>(BazyKsiega->bKonfig.folder());
  zbudujAnalize(l->t, {BazyKsiega->bKonfig.folder(), core::Period::month(2012, 5), 0});
  TKorektaPodatkuAnalizaPlatnosci_Wydruk w(l->t, "Firma Testowa", "Tarnów", "15-03-2012");
  // The pages are prepared while the work table still exists; only then is the table released, and
  // the finished document is returned without it.
  rep::Document d = w.QuickRep1.prepare();
  l.reset();
  return d;
}

void listaProbna() {
  dodajKorektyPD();
  dodajKorektyVAT();
  BazyKsiega->bKorektaPD.close();
  BazyKsiega->bKorektaVAT.close();
  db::Table& t = BazyKsiega->bBazaPomoc;
  // A table that is already open is left as it is, since making it anew would replace a file in
  // use.
  if (t.active()) return;
  t.setFolder(BazyKsiega->bKonfig.folder());
  utworzTabele(t, opisTabeli("K_PLATNO"), "K_PLATNO.dBF");
  t.setIndexName("");
  t.open();
}

void sprzatnij() {
  if (BazyKsiega->bBazaPomoc.active()) BazyKsiega->bBazaPomoc.close();
}

// The sample data and an empty work table come first, then FormShow is called on the form, and
// sprzatnij closes the table afterwards.
ui::ScreenshotRegistrar r1(
    {"TKorektaPodatkuAnalizaPlatnosci_Tabela",
     probki::zrzutFormularza<TKorektaPodatkuAnalizaPlatnosci_Tabela>(
         listaProbna, [](TKorektaPodatkuAnalizaPlatnosci_Tabela& t) { t.FormShow(); }, sprzatnij),
     {1280, 1024}});
ui::ScreenshotRegistrar r2({"Wydruk_AnalizaPlatnosci",
                            probki::zrzutStrony(
                                [] {
                                  dodajKorektyPD();
                                  dodajKorektyVAT();
                                  BazyKsiega->bKorektaPD.close();
                                  BazyKsiega->bKorektaVAT.close();
                                },
                                wydrukAnalizy),
                            {1123, 794}});

TEST(Screenshots, AnalizaPlatnosci) {
  fixtures::sprawdzZrzuty({"TKorektaPodatkuAnalizaPlatnosci", "Wydruk_AnalizaPlatnosci"},
                          {{"TKorektaPodatkuAnalizaPlatnosci_Tabela", "Łódzkie Zakłady Metalowe"},
                           {"Wydruk_AnalizaPlatnosci", "FV 120/2012"}});
}

}  // namespace

}  // namespace analiza_platnosci_test
