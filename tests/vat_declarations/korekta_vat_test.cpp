// The VAT correction register's grid and editor over the sample company: VAT from a slot's
// net amount, the declaration period of a row, the lists' filters and columns by the
// company's flags, the menu command; and the forms registered for the screenshot tool.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>

#include "app/xD_sData.h"

#include "data/stan.h"
#include "fixtures/zrzuty.h"
#include "korekty_dane.h"
#include "ledger/firma_przykladowa.h"
#include "platform/core/numfmt.h"
#include "platform/forms/gtest_driver.h"
#include "platform/forms/screenshot.h"
#include "vat_declarations/korekta_vat.h"
#include "vat_declarations/korekta_vat_wydruk.h"
#include "vat_declarations/polecenia_korekt.h"

namespace korekta_vat_test {

namespace {

using namespace korekty_test;

// Reads the field as Currency and formats it to two decimals, so expected values are texts with a
// decimal comma, such as "230,00".
std::string kw(db::DataSet& t, const std::string& pole) {
  return core::formatFloat("##0.00", t.fieldByName(pole).asCurrency());
}

// Holds the sample company for one test with the VAT register filled. The member firma is built
// before the constructor body runs, so dodajKorektyVAT finds BazyKsiega ready. The destructor body
// runs before firma is destroyed, so the register is closed while its company still exists.
struct FirmaVAT {
  probki::FirmaPrzykladowa firma{"korekta-vat"};
  FirmaVAT() { dodajKorektyVAT(); }
  ~FirmaVAT() {
    db::Table& t = BazyKsiega->bKorektaVAT;
    if (t.active()) {
      // A failed ASSERT leaves the test between edit() and cancel(), so the row may still be in
      // edit here; the change is dropped instead of being written on close.
      if (t.state() != db::DataSetState::Browse) t.cancel();
      t.close();
    }
  }
};

// The company's VAT settings: slot flags and the cash method.
void ustawKonfig(const Pola& pola) {
  // Works through a table component of its own on the KONFIG.dBF file, so the shared bKonfig is
  // neither opened nor moved. Only the named fields change. Call it before kolumnyVat or the form
  // reads the settings, or they will still see the old ones.
  db::Table k;
  k.setFolder(BazyKsiega->bKonfig.folder());
  k.setTableName("KONFIG.dBF");
  k.open();
  k.edit();
  for (const auto& [pole, wartosc] : pola) k.fieldByName(pole).setAsString(wartosc);
  k.post();
  k.close();
}

// Leaving the net field works out that slot's VAT and then the row's totals: 23 % of 1000 is 230,
// net is 1000 + 50,004 shown as 1050,00, and gross is 1050 + 230 = 1280. KWOTA_N0K adds to the net
// total but brings no VAT.
TEST(KorektaVATEdycja, VatZNettoStawkiISumy) {
  FirmaVAT f;
  db::Table& t = BazyKsiega->bKorektaVAT;
  t.first();
  t.edit();
  TKorektaPodatkuVAT_Popraw e;
  const KolumnyVat k = kolumnyVat(BazyKsiega->bKonfig, core::Period::month(2012, 3));
  // The expected 230,00 holds only at 23 %, so a different rate in the sample company stops the
  // test here rather than at the sums below.
  ASSERT_EQ(k.stawki[0], 23.0);
  t.fieldByName("KWOTA_N22").setAsCurrency(core::Currency::parse("1000"));
  t.fieldByName("KWOTA_N0K").setAsCurrency(core::Currency::parse("50,004"));
  e.DBEditExitRejestr("KWOTA_N22");
  EXPECT_EQ(kw(t, "KWOTA_V22"), "230,00");
  EXPECT_EQ(kw(t, "KWOTA_NETT"), "1050,00");
  EXPECT_EQ(kw(t, "KWOTA_VATT"), "230,00");
  EXPECT_EQ(kw(t, "KWOTA_BRUT"), "1280,00");
  t.cancel();
}

// The period buttons and the two fields mirror each other. ustawOkres picks the button from the
// record, and a click writes the record. A row carries a month or a quarter, never both after a
// click, since choosing one blanks the other.
TEST(KorektaVATEdycja, OkresDeklaracjiMiesiacLubKwartal) {
  FirmaVAT f;
  db::Table& t = BazyKsiega->bKorektaVAT;
  t.first();
  t.edit();
  t.fieldByName("DEKLARA_MC").setAsString("");
  t.fieldByName("DEKLARA_KW").setAsString("2");
  TKorektaPodatkuVAT_Popraw e;
  e.ustawOkres();
  EXPECT_EQ(e.RG_Filtrowanie->checkedButton()->text().toStdString(), "II");
  // Buttons 0 to 11 are the months, so button 4 gives 4 + 1 = "05", stored with a leading zero.
  e.RG_Filtrowanie->button(4)->click();
  EXPECT_EQ(t.fieldByName("DEKLARA_MC").asString(), "05");
  EXPECT_EQ(t.fieldByName("DEKLARA_KW").asString(), "");
  // The quarters follow the months from button 12, so button 15 gives 15 - 12 + 1 = "4", without a
  // leading zero.
  e.RG_Filtrowanie->button(15)->click();
  EXPECT_EQ(t.fieldByName("DEKLARA_MC").asString(), "");
  EXPECT_EQ(t.fieldByName("DEKLARA_KW").asString(), "4");
  t.cancel();
}

TEST(KorektaVATWydruk, FiltryList) {
  // Each case names the print button, the company's MAPODATNIK value and what the filter text
  // should hold. 'B' belongs to the payables of a period only. The restriction to payments needs
  // both "M" and a period list: the two unpaid lists do not get it, even with "M".
  struct P {
    const char *tryb, *maPodatnik;
    bool zB, tylkoZaplaty;
  } przypadki[] = {{"KlawZobowiazania", "_", true, false},
                   {"KlawZobowiazania", "M", true, true},
                   {"KlawNaleznosci", "M", false, true},
                   {"KlawNieZobowiazania", "M", false, false},
                   {"KlawNieNaleznosci", "_", false, false}};
  for (const P& p : przypadki) {
    SCOPED_TRACE(std::string(p.tryb) + " " + p.maPodatnik);
    const std::string f = filtrKorektyVAT(p.tryb, "(DEKLARA_MC='03')", p.maPodatnik);
    EXPECT_EQ(f.find("'B'") != std::string::npos, p.zB);
    EXPECT_EQ(f.find("ZAPŁATA") != std::string::npos, p.tylkoZaplaty);
    // The unpaid lists, recognised by "Nie" in the button name, run over all periods, so the
    // period condition passed in must not appear in their filter.
    EXPECT_EQ(f.find("DEKLARA_MC") != std::string::npos,
              std::string(p.tryb).find("Nie") == std::string::npos);
  }
}

// Slot 22 unused, slot 12 used without slot 2: no title for 22, the shared totals printed.
TEST(KorektaVATWydruk, KolumnyWgFlagFirmyIWspolneSumy) {
  FirmaVAT f;
  // The flags go in before kolumnyVat reads them below. Index 0 of its result follows TAKNIE22 and
  // index 2 follows TAKNIE12.
  ustawKonfig({{"TAKNIE22", "N"},
               {"TAKNIE12", "T"},
               {"TAKNIE2", "N"},
               {"TAKNIE7", "T"},
               {"SYMBOL2_1", "4%"}});
  db::Table& t = BazyKsiega->bKorektaVAT;
  t.first();
  t.edit();
  t.fieldByName("KWOTA_N12").setAsCurrency(core::Currency::parse("40"));
  t.post();
  const KolumnyVat k = kolumnyVat(BazyKsiega->bKonfig, core::Period::month(2012, 3));
  ASSERT_FALSE(k.uzywane[0]);
  ASSERT_TRUE(k.uzywane[2]);
  TKorektaPodatkuVAT_Wydruk w(t, k, "Zestawienie", false, {"Firma", "", "", ""}, "15-03-2012");
  rep::Document d = w.QuickRep1.prepare();
  ASSERT_EQ(d.pageCount(), 1);
  const rep::Page& s = d.pages[0];
  EXPECT_TRUE(s.findTexts("Kwota " + k.symbole[0]).empty());
  EXPECT_FALSE(s.findTexts("Kwota " + k.symbole[2]).empty());
  EXPECT_TRUE(s.findTexts("Kwota " + k.symbole[3]).empty());
  // 7 %: −500 + 100; the document of slot 12 −40; slot 22's −1 000 not printed.
  EXPECT_FALSE(s.findTexts("400,00").empty());
  EXPECT_FALSE(s.findTexts("40,00").empty());
  EXPECT_TRUE(s.findTexts("1 000,00").empty());
  EXPECT_FALSE(s.findTexts("( podpis osoby sporządzającej dokument )").empty());
}

TEST(KorektaVATTabela, WydrukiOkresuBezWyboruNicNieRobia) {
  FirmaVAT f;
  TKorektaPodatkuVAT_Tabela t;
  ui::GTestDriver driver;
  // Minus one stands for no period chosen. The print buttons then return without a message and
  // without opening KONFIG.
  t.ustawOkres(-1);
  t.KlawWydrukiClick("KlawNaleznosci");
  t.KlawWydrukiClick("KlawZobowiazania");
  EXPECT_TRUE(driver.messages().empty());
  EXPECT_FALSE(BazyKsiega->bKonfig.active());
  // Quarter I chosen: the period's rows only; clearing shows every row again.
  t.ustawOkres(12);
  EXPECT_EQ(t.TabelaDokument->model()->rowCount(), 0);
  t.ustawOkres(2);
  EXPECT_EQ(t.TabelaDokument->model()->rowCount(), 3);
  t.KlawZdejmijFiltrClick();
  EXPECT_EQ(t.wybranyOkres(), -1);
  EXPECT_FALSE(BazyKsiega->bKorektaVAT.filtered());
}

// A quarterly filer's fetch proposes the working month's quarter.
TEST(KorektaVATTabela, PobranieKwartalnegoPodatnika) {
  FirmaVAT f;
  ustawKonfig({{"DEKLAVAT7K", "K"}});
  MKsiega().operatorZalogowany = 16;
  ui::GTestDriver driver;
  // The handler is registered before the click because the dialog is shown during it. Its
  // expectations run only if the dialog appears, which the count of shown forms confirms
  // afterwards.
  driver.onForm<TSzukaj_ZakresDaty>([](TSzukaj_ZakresDaty& d) {
    EXPECT_EQ(d.OdDataZakres->text().toStdString(), "01-01-2012");
    EXPECT_EQ(d.DoDataZakres->text().toStdString(), "31-03-2012");
    d.setModalResult(ui::mrCancel);
  });
  TKorektaPodatkuVAT_Tabela t;
  t.ustawOkres(3);
  t.KlawPobierzDokumentyClick();
  EXPECT_EQ(driver.formsShown().size(), 1u);
  // Even a cancelled fetch drops the chosen period, here April, and leaves the closing caption on
  // the button.
  EXPECT_EQ(t.wybranyOkres(), -1);
  EXPECT_EQ(t.KlawPobierzDokumenty->text().toStdString(),
            "Koniec pobierania dokumentów do korekty");
}

TEST(KorektaVATTabela, MenuOtwieraTabele) {
  FirmaVAT f;
  // The register starts closed, so the menu command has to cope with that, and it must leave the
  // register closed again.
  BazyKsiega->bKorektaVAT.close();
  ui::GTestDriver driver;
  driver.onForm<TKorektaPodatkuVAT_Tabela>(ui::mrCancel);
  mTabelaKorektyPodatkuVatClick();
  EXPECT_EQ(driver.formsShown().size(), 1u);
  EXPECT_FALSE(BazyKsiega->bKorektaVAT.active());
}

// Clean-up after a form's screenshot: drops an edit still pending, as the editor's set-up leaves
// one, and removes the filter. The register itself stays open.
void sprzatnij() {
  db::Table& k = BazyKsiega->bKorektaVAT;
  if (k.active() && k.state() != db::DataSetState::Browse) k.cancel();
  k.setFiltered(false);
}

// Needs the register open and filled, which r3 arranges by pairing it with dodajKorektyVAT. The
// report object ends with this function; the prepared document is returned by value.
rep::Document wydrukVAT() {
  TKorektaPodatkuVAT_Wydruk w(BazyKsiega->bKorektaVAT,
                              kolumnyVat(BazyKsiega->bKonfig, core::Period::month(2012, 3)),
                              tytulKorektyVAT("KlawNieZobowiazania", "", "2012"), true,
                              {"Firma Testowa", "ul. Długa 5", "33-100 Tarnów", ""}, "15-03-2012");
  return w.QuickRep1.prepare();
}

// These objects stand at namespace scope, so they register before main runs and the Screenshots
// test finds them. The set-up functions are handed over here, not called.
ui::ScreenshotRegistrar r1({"TKorektaPodatkuVAT_Tabela",
                            probki::zrzutFormularza<TKorektaPodatkuVAT_Tabela>(dodajKorektyVAT, {},
                                                                               sprzatnij),
                            {1280, 1024}});
ui::ScreenshotRegistrar r2({"TKorektaPodatkuVAT_Popraw",
                            probki::zrzutFormularza<TKorektaPodatkuVAT_Popraw>(
                                [] {
                                  dodajKorektyVAT();
                                  BazyKsiega->bKorektaVAT.first();
                                  // The editor works on the register's current row, so the first
                                  // row is put into edit before the form is shown; ustawOkres then
                                  // selects its period button.
                                  BazyKsiega->bKorektaVAT.edit();
                                },
                                [](TKorektaPodatkuVAT_Popraw& e) { e.ustawOkres(); }, sprzatnij),
                            {1000, 760}});
ui::ScreenshotRegistrar r3({"Wydruk_KorektaVAT",
                            probki::zrzutStrony(dodajKorektyVAT, wydrukVAT),
                            {1123, 794}});

TEST(Screenshots, KorektaVAT) {
  // The expected texts come from the sample rows. FZ 3/01/2012 is the first row, the one the
  // editor is opened on.
  fixtures::sprawdzZrzuty({"TKorektaPodatkuVAT", "Wydruk_KorektaVAT"},
                          {{"TKorektaPodatkuVAT_Tabela", "Łódzkie Zakłady Metalowe"},
                           {"TKorektaPodatkuVAT_Popraw", "FZ 3/01/2012"},
                           {"Wydruk_KorektaVAT", "FZ 3/01/2012"}});
}

}  // namespace

}  // namespace korekta_vat_test
