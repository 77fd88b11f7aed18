// The income-tax correction register's grid over the sample company: the fetch's date range
// open only to the administrator, a payment rescaled in the editor, taking a document out of
// analysis, the correcting entry's messages, the menu command; and the forms registered for
// the screenshot tool.
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QLineEdit>

#include "app/xD_sData.h"
#include "data/stan.h"
#include "fixtures/zrzuty.h"
#include "korekty_dane.h"
#include "ledger/firma_przykladowa.h"
#include "platform/core/numfmt.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/gtest_driver.h"
#include "platform/forms/screenshot.h"
#include "vat_declarations/korekta_pd.h"
#include "vat_declarations/korekta_pd_wydruk.h"
#include "vat_declarations/polecenia_korekt.h"

namespace korekta_pd_test {

namespace {

using namespace korekty_test;

// An amount as text with two places, so that expected values can be written the way the forms show
// them, for example "184,50".
std::string kw(db::DataSet& t, const std::string& pole) {
  return core::formatFloat("##0.00", t.fieldByName(pole).asCurrency());
}

// Makes the row with this document number and kind current. A document and its payment share
// SYSTEM_NR and differ in DOKZAPLATA, so the number alone is not enough. A failed search marks the
// test as failed but returns just from this function, and the caller goes on with the table at its
// end.
void naNumerze(db::Table& t, long long nr, const std::string& rodzaj = kDokument) {
  for (t.first(); !t.eof(); t.next())
    if (t.fieldByName("SYSTEM_NR").asInteger() == nr &&
        t.fieldByName("DOKZAPLATA").asString() == rodzaj)
      return;
  FAIL() << nr;
}

// The month table of January 2012 of the sample company with its documents 11 and 14.
void miesiacStyczen() {
  db::Table t;
  t.setFolder(BazyKsiega->bKonfig.folder());
  const std::string plik = nazwaMiesiaca(1, 1, "2012");
  if (!core::fileExists(t.folder() + plik)) utworzBazeMiesiaca(t, plik);
  t.setTableName(plik);
  t.open();
  // A table that already has rows is left as it is, so a repeated call does not double the
  // documents.
  if (!t.isEmpty()) return t.close();
  wiersz(t, kHurtownia + Pola{{"SYSTEM_NR", "11"},
                              {"NR_FAKTURY", "FZ 3/01/2012"},
                              {"STATUSDOKU", "A"},
                              {"PLATNOSC_K", "1230"}});
  // The net of 300 with 23% tax gives the gross 369. Its DATAKOR_PD falls in March, the month that
  // the fetch offers by default.
  wiersz(t, kZaklad + Pola{{"SYSTEM_NR", "14"},
                           {"NR_FAKTURY", "FV 120/2012"},
                           {"STATUSDOKU", "A"},
                           {"PLATNOSC_K", "369"},
                           {"KWOTA_BRUT", "369"},
                           {"WYDATKI3", "300"},
                           {"DATAKOR_PD", "24-03-2012"}});
  // Document 16 (200 net, 246 gross) is the one the register does not hold yet. Its DATAKOR_PD of
  // 20-02-2012 lies before the default range, so a fetch reaches it just when the start is moved
  // back to February.
  wiersz(t, kZaklad + Pola{{"SYSTEM_NR", "16"},
                           {"NR_FAKTURY", "FV 130/2012"},
                           {"STATUSDOKU", "A"},
                           {"PLATNOSC_K", "246"},
                           {"KWOTA_BRUT", "246"},
                           {"WYDATKI3", "200"},
                           {"DATAKOR_PD", "20-02-2012"}});
  t.close();
}

// Sample company with its January documents and the correction register filled. The company member
// is constructed before the constructor body runs, so the folder exists when the tables are
// written. The register is left open, and the tests use it without opening it.
struct FirmaPD {
  probki::FirmaPrzykladowa firma{"korekta-pd"};
  FirmaPD() {
    miesiacStyczen();
    dodajKorektyPD();
  }
  // Runs before the company member is destroyed, so both registers are closed while their folder
  // still exists. A test may stop in the middle of an edit, hence the cancel before the close.
  ~FirmaPD() {
    for (db::Table* t : {&BazyKsiega->bKorektaPD, &BazyKsiega->bKorektaVAT})
      if (t->active()) {
        if (t->state() != db::DataSetState::Browse) t->cancel();
        t->close();
      }
  }
};

// Both operators get the range 01-03-2012 to 31-03-2012, but just number 16 may change its start.
TEST(KorektaPDTabela, ZakresPobraniaTylkoDlaAdministratora) {
  FirmaPD f;
  db::Table& r = BazyKsiega->bKorektaPD;
  // The order counts, because both passes fill the same register: operator 5 adds nothing and
  // leaves 3 rows, then 16 adds one and makes 4. The other way round the first expectation would
  // not hold.
  for (int operatorNr : {5, 16}) {
    SCOPED_TRACE(operatorNr);
    MKsiega().operatorZalogowany = operatorNr;
    ui::GTestDriver driver;
    driver.onForm<TSzukaj_ZakresDaty>([operatorNr](TSzukaj_ZakresDaty& d) {
      EXPECT_EQ(d.OdDataZakres->text().toStdString(), "01-03-2012");
      EXPECT_EQ(d.DoDataZakres->text().toStdString(), "31-03-2012");
      EXPECT_EQ(d.OdDataZakres->isEnabled(), operatorNr == 16);
      EXPECT_EQ(d.Od_Kalendarz->isEnabled(), operatorNr == 16);
      // Moves the start to 1 February so that document 16, dated 20 February, falls inside the
      // range.
      if (operatorNr == 16) d.ustawDateOd(core::Date::fromYmd(2012, 2, 1));
      d.KlawZatwierdzClick();
    });
    TKorektaPodatkuDochodowego_Tabela t;
    t.KlawPobierzDokumentyClick();
    EXPECT_EQ(t.KlawPobierzDokumenty->text().toStdString(),
              "Koniec pobierania dokumentów do korekty");
    // 14 is in the register already; 16 (February) only in the administrator's range.
    EXPECT_EQ(r.recordCount(), operatorNr == 16 ? 4 : 3);
  }
}

// A payment entered for half of a document rescales its cost columns in the same proportion:
// 184,50 / 369 = 0,5, so the 300 in WYDATKI3 becomes 150.
TEST(KorektaPDTabela, ZaplataPrzeskalowanaWEdytorze) {
  FirmaPD f;
  db::Table& r = BazyKsiega->bKorektaPD;
  TKorektaPodatkuDochodowego_Tabela t;
  t.ustawOkres(3);  // a month chosen: the payment shows every row again
  naNumerze(r, 14);
  ui::GTestDriver driver;
  driver.onMessage("Czy zapamiętać księgowany dokument ?", ui::mrYes);
  driver.onForm<TKorektaPodatkuDochodowego_Popraw>([](TKorektaPodatkuDochodowego_Popraw& e) {
    EXPECT_EQ(e.trybEdycji, kZaplata);
    // The document's full payment reaches the editor through the shared MKsiega() value, and it is
    // the base of the proportion.
    EXPECT_EQ(MKsiega().wartoscPrzekazana, core::Currency::parse("369"));
    e.DBEdit31->setFocus();
    e.DBEdit31->selectAll();
    ui::typeText(*e.DBEdit31, "184,50");
    // Typing leaves the focus in the field, so the signal that normally follows leaving it is sent
    // by hand; the editor has to take in the new amount before confirm() saves the row.
    emit e.DBEdit31->editingFinished();
    e.confirm();
  });
  // The new payment is made from the current row, so document 14 is selected again right before
  // the button is pressed.
  naNumerze(r, 14);
  t.KlawNowyClick();
  // The chosen month 3 has been reset to 0, so the search for the payment row below goes through
  // the whole register.
  EXPECT_EQ(t.wybranyOkres(), 0);
  naNumerze(r, 14, kZaplata);
  EXPECT_EQ(kw(r, "PLATNOSC_K"), "184,50");
  EXPECT_EQ(kw(r, "WYDATKI3"), "150,00");
  EXPECT_EQ(kw(r, "KWOTANETTO"), "150,00");
  // The payment is given March as its declaration month and the last day of that month as its
  // date.
  EXPECT_EQ(r.fieldByName("DEKLARA_MC").asString(), "03");
  EXPECT_EQ(r.fieldByName("PLATNOSC").asString(), "31-03-2012");
}

// Enter moves from the payment date to the amount and then to the confirm button. The form is left
// with cancel, and the register must be back in Browse with no edit hanging.
TEST(KorektaPDTabela, EnterZDatyDoKwotyIZatwierdzenia) {
  FirmaPD f;
  db::Table& r = BazyKsiega->bKorektaPD;
  TKorektaPodatkuDochodowego_Tabela t;
  naNumerze(r, 14);
  ui::GTestDriver driver;
  driver.onForm<TKorektaPodatkuDochodowego_Popraw>([](TKorektaPodatkuDochodowego_Popraw& e) {
    // A document row opens the editor in mode kDokument; KlawNowy in the test before opened it in
    // mode kZaplata.
    EXPECT_EQ(e.trybEdycji, kDokument);
    // The date field is found by its type, so this relies on it being the first DBDateEdit among
    // the form's children.
    auto* platnosc = e.findChildren<ui::DBDateEdit*>().front()->edit();
    platnosc->setFocus();
    ui::pressKey(*platnosc, Qt::Key_Return);
    EXPECT_EQ(e.focusWidget(), e.DBEdit31);
    ui::pressKey(*e.DBEdit31, Qt::Key_Return);
    EXPECT_EQ(e.focusWidget(), e.KlawZatwierdz);
    e.setModalResult(ui::mrCancel);
  });
  t.KlawPoprawClick();
  EXPECT_EQ(driver.formsShown().size(), 1u);
  EXPECT_EQ(r.state(), db::DataSetState::Browse);
}

// The status button works on a document row that no entry has marked. It removes the document from
// the register and sets its status in the month table to N, after one question.
TEST(KorektaPDTabela, WylaczenieZAnalizyTylkoDokumentuBezBlokady) {
  FirmaPD f;
  db::Table& r = BazyKsiega->bKorektaPD;
  TKorektaPodatkuDochodowego_Tabela t;
  ui::GTestDriver driver;
  driver.onMessage("wraz ze zmianą statusu w bazie miesięcznej", ui::mrYes);
  naNumerze(r, 11, kZaplata);
  t.KlawStatusClick();  // a payment row: nothing
  EXPECT_TRUE(driver.messages().empty());
  naNumerze(r, 14);
  t.KlawStatusClick();
  // The register goes from 3 rows to 2; the document 11 and its payment remain.
  EXPECT_EQ(r.recordCount(), 2);
  db::Table m;
  m.setFolder(BazyKsiega->bKonfig.folder());
  m.setTableName(nazwaMiesiaca(1, 1, "2012"));
  m.open();
  // wiersze() joins the fields with a slash. Just 14 changes from A to N, and its neighbours 11
  // and 16 keep their status.
  EXPECT_EQ(wiersze(m, {"SYSTEM_NR", "STATUSDOKU"}),
            (std::vector<std::string>{"11/A", "14/N", "16/A"}));
  m.close();
  // A row marked by an entry stays.
  naNumerze(r, 11);
  r.edit();
  r.fieldByName("STATUS_NR1").setAsString("B");
  r.post();
  // Forgets the question asked for document 14, so that an empty list below speaks for the second
  // click alone.
  driver.clearRecords();
  t.KlawStatusClick();
  EXPECT_TRUE(driver.messages().empty());
  EXPECT_EQ(r.recordCount(), 2);
}

// The closing message belongs to an entry that was really written. The first click writes it and
// reports the end; the second finds it in place and says so instead.
TEST(KorektaPDTabela, DekretKomunikatZakonczeniaTylkoPoZapisie) {
  FirmaPD f;
  db::Table m;
  m.setFolder(BazyKsiega->bKonfig.folder());
  // The entry for March goes into the March month table, and the ROK2012 table has to be there as
  // well, so both are prepared before the first click.
  utworzBazeMiesiaca(m, nazwaMiesiaca(1, 3, "2012"));
  db::Table rok;
  rok.setFolder(BazyKsiega->bKonfig.folder());
  if (!core::fileExists(rok.folder() + "ROK2012.dBF"))
    utworzTabele(rok, opisTabeli("ROK"), "ROK2012.dBF");
  TKorektaPodatkuDochodowego_Tabela t;
  const std::string koniec = "Wprowadzenie dekretu korygującego do \"Księgi przychodów\"";
  const std::string istnieje = "Dekret korygujący istnieje";
  {
    ui::GTestDriver driver;
    driver.onMessage("Czy wprowadzić dekret korygujący", ui::mrYes);
    driver.onMessage(koniec, ui::mrOk);
    t.KlawWpiszDekretClick();
    const auto teksty = driver.messageTexts();
    ASSERT_EQ(teksty.size(), 2u);
    EXPECT_NE(teksty[0].find("za miesiąc MARZEC 2012"), std::string::npos);
    EXPECT_NE(teksty[1].find(koniec), std::string::npos);
  }
  {
    // A new driver starts with no recorded messages, so the count of two covers the second click
    // alone.
    ui::GTestDriver driver;
    driver.onMessage("Czy wprowadzić dekret korygujący", ui::mrYes);
    driver.onMessage(istnieje, ui::mrOk);
    t.KlawWpiszDekretClick();
    const auto teksty = driver.messageTexts();
    ASSERT_EQ(teksty.size(), 2u);
    EXPECT_NE(teksty[1].find(istnieje), std::string::npos);
  }
  m.setTableName(nazwaMiesiaca(1, 3, "2012"));
  m.open();
  // 1 000 documents and 369 unpaid, 500 paid back.
  EXPECT_EQ(wiersze(m, {"NR_FAKTURY", "ZAKUP1", "WYDATKI3"}),
            (std::vector<std::string>{"KOREKTA PD 03/2012/-500/-300"}));
  m.close();
}

// Three ways in which the March table cannot be opened, each with its own text: missing,
// unreadable and in use. The first two point to the backup copy, since trying again would not
// help.
TEST(KorektaPDTabela, DekretNazywaPrzyczyneAPowtorzeniaChceTylkoGdyMiesiacZajety) {
  FirmaPD f;
  const std::string folder = BazyKsiega->bKonfig.folder();
  const std::string plik = nazwaMiesiaca(1, 3, "2012");
  db::Table rok;
  rok.setFolder(folder);
  if (!core::fileExists(folder + "ROK2012.dBF"))
    utworzTabele(rok, opisTabeli("ROK"), "ROK2012.dBF");
  TKorektaPodatkuDochodowego_Tabela t;
  // What the entry shows after its question.
  const auto dekret = [&t] {
    ui::GTestDriver driver;
    driver.onMessage("Czy wprowadzić dekret korygujący", ui::mrYes);
    driver.onMessage("", ui::mrOk);
    t.KlawWpiszDekretClick();
    const auto teksty = driver.messageTexts();
    return teksty.size() == 2 ? teksty[1] : std::to_string(teksty.size()) + " komunikatów";
  };
  // Makes sure that the file is missing, whether or not the sample company brought one.
  core::removeFile(folder + plik);
  EXPECT_EQ(dekret(),
            "Brak pliku  " + plik + "  w folderze danych.\nOdtwórz go z kopii bezpieczeństwa.");
  core::writeFile(folder + plik, "to nie jest tabela");
  EXPECT_EQ(dekret(), "Plik  " + plik +
                          "  jest uszkodzony i nie może być odczytany.\nOdtwórz go z kopii "
                          "bezpieczeństwa.");
  // Held whole by another workstation: that passes, so a retry is asked for.
  core::removeFile(folder + plik);
  db::Table m;
  m.setFolder(folder);
  utworzBazeMiesiaca(m, plik);
  m.setTableName(plik);
  // Exclusive mode has to be set before the table is opened, and m must stay open during the call
  // to dekret(), because the open handle is what keeps the command out.
  m.setExclusive(true);
  m.open();
  EXPECT_EQ(dekret(), "Błąd otwarcia:  " + plik + "  Powtórz za chwilę  ...");
  m.close();
}

TEST(KorektaPDTabela, MenuOtwieraTabeleGdyPlikIstnieje) {
  FirmaPD f;
  // The fixture leaves the register open. It is closed first so that the checks show the command
  // itself opening the table for the form and closing it afterwards.
  BazyKsiega->bKorektaPD.close();
  ui::GTestDriver driver;
  driver.onForm<TKorektaPodatkuDochodowego_Tabela>([](TKorektaPodatkuDochodowego_Tabela& t) {
    EXPECT_TRUE(BazyKsiega->bKorektaPD.active());
    EXPECT_EQ(t.TabelaDokument->model()->rowCount(), 3);
    t.setModalResult(ui::mrCancel);
  });
  mTabelaKorektyPodatkuDochodowegoClick();
  EXPECT_EQ(driver.formsShown().size(), 1u);
  EXPECT_FALSE(BazyKsiega->bKorektaPD.active());
  // With the register file gone the command must return without showing a form. The records are
  // cleared first, or the form from the first call would still be counted.
  core::removeFile(BazyKsiega->bKorektaPD.path());
  driver.clearRecords();
  mTabelaKorektyPodatkuDochodowegoClick();
  EXPECT_TRUE(driver.formsShown().empty());
}

// Clean-up after a picture: ends the edit that a form or its preparation left open, then switches
// off the filter so that the next user of the register sees every row.
void sprzatnij() {
  db::Table& k = BazyKsiega->bKorektaPD;
  if (k.active() && k.state() != db::DataSetState::Browse) k.cancel();
  k.setFiltered(false);
}

// Builds the printout for the whole year, "1-12" of 2012, from the open register. The report
// object ends with this function, and the prepared pages are returned by value.
rep::Document wydrukPD() {
  db::Table& t = BazyKsiega->bKorektaPD;
  TKorektaPodatkuDochodowego_Wydruk w(t, "KlawDruk", tytulKorektyPD("KlawDruk", "1-12", "2012"),
                                      "Firma Testowa", "Tarnów", "15-03-2012");
  return w.QuickRep1.prepare();
}

ui::ScreenshotRegistrar r1(
    {"TKorektaPodatkuDochodowego_Tabela",
     probki::zrzutFormularza<TKorektaPodatkuDochodowego_Tabela>(dodajKorektyPD, {}, sprzatnij),
     {1280, 1024}});
// The editor needs a row in edit state, so the first one is opened for editing before the form is
// built. It is the row with invoice FZ 3/01/2012, which the test below looks for, and sprzatnij
// cancels the edit afterwards.
ui::ScreenshotRegistrar r2({"TKorektaPodatkuDochodowego_Popraw",
                            probki::zrzutFormularza<TKorektaPodatkuDochodowego_Popraw>(
                                [] {
                                  dodajKorektyPD();
                                  BazyKsiega->bKorektaPD.first();
                                  BazyKsiega->bKorektaPD.edit();
                                },
                                {}, sprzatnij),
                            {900, 700}});
// 794 by 1123 pixels is an A4 page at 96 dots per inch: 210 mm / 25,4 * 96 = 793,7 and 297 mm /
// 25,4 * 96 = 1122,5.
ui::ScreenshotRegistrar r3({"Wydruk_KorektaPD",
                            probki::zrzutStrony(dodajKorektyPD, wydrukPD),
                            {794, 1123}});

TEST(Screenshots, KorektaPD) {
  // The first list holds the name prefixes of the registered pictures. The second pairs each
  // picture with a text from the sample data, so a form drawn without its rows is noticed.
  fixtures::sprawdzZrzuty({"TKorektaPodatkuDochodowego", "Wydruk_KorektaPD"},
                          {{"TKorektaPodatkuDochodowego_Tabela", "Hurtownia Spożywcza Zbyszko"},
                           {"TKorektaPodatkuDochodowego_Popraw", "FZ 3/01/2012"},
                           {"Wydruk_KorektaPD", "FV 120/2012"}});
}

}  // namespace

}  // namespace korekta_pd_test
