// The VAT-UE statements through their forms: the menu command and its work table, gathering a
// month, a new statement continuing December's with the copy of the summary, the refusal of a
// period that has a correction, a correction with its pick buttons, the deletion question and
// the XML button; the table routines of the commands; and the screenshots of the forms.
#include <gtest/gtest.h>

#include <QColor>
#include <QTabWidget>
#include <cstdlib>

#include "app/dV_wVat7.h"
#include "data/GBazy.h"
#include "data/GBazyRej.h"
#include "data/pomocnicze.h"
#include "data/tworzenie_ksiegowosc.h"
#include "fixtures/temp_folder.h"
#include "fixtures/wybor_okresu.h"
#include "ledger/kK_sKont.h"
#include "platform/core/files.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/gtest_driver.h"
#include "platform/forms/gtest_screenshots.h"
#include "platform/forms/screenshot.h"
#include "vat_declarations/dUE_eInf.h"
#include "vat_declarations/dUE_eKor.h"
#include "vat_declarations/dUE_gTab.h"
#include "vat_declarations/firma_vat7.h"
#include "vat_declarations/plik_vatue.h"
#include "vat_declarations/polecenia_informacji_vatue.h"
#include "vat_declarations/tabela_vatue.h"
#include "vat_declarations/zestawienie_vatue.h"

namespace informacje_vatue_formularze_test {

namespace {

using vat7_test::Pola;

// Company fixture that the form tests share. The base class is constructed before the members, so
// BazyKsiega is ready when folder is read from it. Each helper opens the table it needs and closes
// it again, so call them before the command starts or after it has returned, not while a form is
// working on the same table.
struct FirmaVatUE : vat7_test::FirmaVat7 {
  std::string folder = BazyKsiega->bMiesiac.folder();
  // Appends one statement per Pola, writing the pairs in their order. When a field occurs twice
  // the later value stands, which zrzut() uses to replace D_Nazwa1 by pushing a second pair.
  void informacje(const std::vector<Pola>& wiersze) {
    db::Table& t = BazyRejestr->bDekVatUE;
    t.open();
    for (const Pola& w : wiersze) {
      t.append();
      for (const auto& [pole, wartosc] : w) t.fieldByName(pole).setAsString(wartosc);
      t.post();
    }
    t.close();
  }
  // Reads the chosen fields of every statement in table order and returns them as name and value
  // pairs, so a whole row can be compared with a Pola literal. The pairs follow the order of pola,
  // and the expected literal must list them in that same order.
  std::vector<Pola> wiersze(const std::vector<const char*>& pola) {
    db::Table& t = BazyRejestr->bDekVatUE;
    t.open();
    std::vector<Pola> w;
    for (t.first(); !t.eof(); t.next()) {
      Pola p;
      for (const char* n : pola) p.push_back({n, t.fieldByName(n).asString()});
      w.push_back(p);
    }
    t.close();
    return w;
  }
  // Adds a contractor card. The number is the link: dostawa() stores the same NrKontrah, and
  // through it the summary finds the country and NIP that a month row does not carry.
  void karta(int nr, const char* kraj, const char* nip) {
    db::Table& k = BazyKsiega->bKontrahent;
    k.open();
    k.append();
    k.fieldByName("NrKontrah").setAsInteger(nr);
    k.fieldByName("KodKraju").setAsString(kraj);
    k.fieldByName("NrNip").setAsString(nip);
    k.fieldByName("Nazwa1").setAsString("Kontrahent " + std::to_string(nr));
    k.post();
    k.close();
  }
  // Adds one delivery to the month table for m and rok. Amounts are text with a decimal comma,
  // such as "1000,50". The row holds just the contractor's number and name, so a test that expects
  // a country and NIP also needs karta() with the same nr.
  void dostawa(int m, const char* rok, int nr, const char* netto, const char* nbr) {
    db::Table t;
    t.setFolder(folder);
    const std::string plik = nazwaMiesiaca(1, m, rok);
    // Created just when missing, so further deliveries of the same month add to the table instead
    // of starting it anew.
    if (!core::fileExistsIgnoreCase(folder, plik)) utworzBazeMiesiaca(t, plik);
    t.setTableName(plik);
    t.open();
    t.append();
    t.fieldByName("Rejestr_SZ").setAsString("D");
    t.fieldByName("Rejestr_TN").setAsString("A");
    t.fieldByName("NrKontrah").setAsInteger(nr);
    t.fieldByName("Kontrahent").setAsString("Kontrahent " + std::to_string(nr));
    t.fieldByName("Kwota_NETT").setAsCurrency(core::Currency::parse(netto));
    t.fieldByName("Kwota_NBR").setAsCurrency(core::Currency::parse(nbr));
    t.post();
    t.close();
  }
};

// Builds a monthly statement; korekta "X" makes it a correction. The positions of the first pairs
// matter: UsuniecieIPlikXml overwrites entries 1 to 3 (month, quarter, kind) by index to turn it
// into a quarterly one, so new fields belong at the end.
Pola informacja(const char* rok, const char* mc, const char* korekta = "") {
  return {{"D_ROK", rok},         {"D_MIESIAC", mc},       {"D_KWARTAL", " "},
          {"DeklaVat7K", "M"},    {"P_NIP", "5260001246"}, {"D_Nazwa1", "Firma"},
          {"US_NazwaNr", "1471"}, {"D_Rodzaj1", "X"},      {"KorektaVAT", korekta},
          {"P_Ulica", "Długa"}};
}

// Runs skrypt inside the work table opened by the menu command, then presses the exit button so
// that the command can return. The command is started here, so handlers for the messages and forms
// that the script brings up must be registered on the driver before this call.
void wTabeli(std::function<void(TInformacjaUniaEuropejska_Tabela&)> skrypt,
             ui::GTestDriver& driver) {
  driver.onForm<TInformacjaUniaEuropejska_Tabela>([skrypt](TInformacjaUniaEuropejska_Tabela& f) {
    skrypt(f);
    ui::press(*f.KlawExit);
  });
  mInformacjaWewnatrzwspolnotowaClick();
}

void wybierzOkres(ui::GTestDriver& driver, const char* rok, const char* miesiac) {
  fixtures::wybierzOkresDeklaracji(driver, rok, miesiac);
}

// January 2015 follows a stored December 2014 statement. The gathering takes the January delivery
// into the work table, the new statement takes its identity fields from December, and KlawPobierz
// copies the summary into the positions of page CD.
TEST(InformacjeVatUEFormularze, NowaZGrudniaZPobranymZestawieniem) {
  FirmaVatUE f;
  f.informacje({informacja("2014", "12")});
  f.karta(1, "DE", "811111111");
  // A December delivery of zero for contractor 2, who has no card; the work table is still
  // expected to hold a single row, the January one.
  f.dostawa(12, "2014", 2, "0", "0");
  f.dostawa(1, "2015", 1, "1000,50", "200");
  ui::GTestDriver driver;
  wybierzOkres(driver, "2015", "01");
  driver.onForm<TInformacjaUniaEuropejska_Edycja>([](TInformacjaUniaEuropejska_Edycja& e) {
    // Mode 10 comes with a previous statement to continue; SprawdzenieNipIPonownaAktywacja, which
    // has none, gets mode 6.
    EXPECT_EQ(e.trybEdycji, 10);
    db::Table& t = BazyRejestr->bDekVatUE;
    EXPECT_EQ(t.fieldByName("P_NIP").asString(), "5260001246");
    EXPECT_EQ(t.fieldByName("D_MIESIAC").asString(), "01");
    ui::press(*e.KlawPobierz);
    EXPECT_EQ(e.pages()->currentWidget(), e.TabSheetCD);
    ui::press(*e.KlawZatwierdz);
  });
  wTabeli(
      [](TInformacjaUniaEuropejska_Tabela& t) {
        // The gathering must come before KlawNowy, since the editor's KlawPobierz reads what it
        // left in the work table.
        t.BitBtn1Click(1);
        EXPECT_EQ(BazyKsiega->bBazaPomoc.recordCount(), 1);
        ui::press(*t.KlawNowy);
      },
      driver);
  EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
  const auto w = f.wiersze(
      {"D_MIESIAC", "D01_Kraj", "D01_NrNip", "D01_Kwota", "U01_Kwota", "P_Ulica", "Wypelniono"});
  ASSERT_EQ(w.size(), 2u);
  // The delivery amount is the net less Kwota_NBR, in whole złoty: 1000,50 - 200 = 800,50, rounded
  // up to 801, while the 200 goes to U01_Kwota. P_Ulica was never typed here; it comes from
  // December's row.
  EXPECT_EQ(w[1], (Pola{{"D_MIESIAC", "01"},
                        {"D01_Kraj", "DE"},
                        {"D01_NrNip", "811111111"},
                        {"D01_Kwota", "801"},
                        {"U01_Kwota", "200"},
                        {"P_Ulica", "Długa"},
                        {"Wypelniono", "20-04-2015"}}));
  // The work table is closed again.
  EXPECT_FALSE(BazyKsiega->bBazaPomoc.active());
  EXPECT_TRUE(core::fileExistsIgnoreCase(f.folder, "VAT_UE.DBF"));
}

// With no earlier statement the new one starts without a NIP. The test goes through the confirm
// button's refusal, the check on leaving the field and a second activation of the form, and then
// saves, all within one opening of the editor.
TEST(InformacjeVatUEFormularze, SprawdzenieNipIPonownaAktywacja) {
  FirmaVatUE f;
  ui::GTestDriver driver;
  wybierzOkres(driver, "2015", "03");
  driver.onMessage(kBrakPoprzedniejInformacjiVatUE, ui::mrOk, 1);
  // The 3 matches the three bad numbers in the list below: nine digits, eleven digits and a wrong
  // check digit.
  driver.onMessage("Numer  NIP  jest nieprawidłowy! Sprawdź ...", ui::mrOk, 3);
  driver.onMessage(kBrakNipInformacjiVatUE, ui::mrOk, 1);
  driver.onForm<TInformacjaUniaEuropejska_Edycja>([](TInformacjaUniaEuropejska_Edycja& e) {
    EXPECT_EQ(e.trybEdycji, 6);
    // Without a NIP the form stays open.
    ui::press(*e.KlawZatwierdz);
    EXPECT_EQ(e.modalResult(), ui::mrNone);
    struct Przypadek {
      const char* nip;
      bool dobry;
    };
    // Dashes are ignored. For 526-000-12-4x the weights 6, 5, 7, 2, 3, 4, 5, 6, 7 give 30 + 10 +
    // 42 + 5 + 12 + 28 = 127, and 127 mod 11 = 6, so the ending 46 passes and 47 fails. An empty
    // field may be left; the missing number is stopped at the confirm button instead.
    for (const Przypadek& p : {Przypadek{"526-000-12-46", true}, Przypadek{"526-000-12-4", false},
                               Przypadek{"52600012461", false}, Przypadek{"526-000-12-47", false},
                               Przypadek{"", true}}) {
      SCOPED_TRACE(p.nip);
      e.DBEditNip->setText(QString::fromUtf8(p.nip));
      EXPECT_EQ(e.DBEditNipExit(), p.dobry);
    }
    // A second activation (after a picker closed) keeps the row and shows page "  A, B  ".
    e.pages()->setCurrentWidget(e.TabSheetCD);
    ui::Form::reactivateTop();
    EXPECT_EQ(e.pages()->currentWidget(), e.TabSheetAB);
    // Still the same inserted row: activation must not append another one or drop the insert, and
    // the single row read at the end confirms it.
    EXPECT_EQ(BazyRejestr->bDekVatUE.state(), db::DataSetState::Insert);
    // The last case of the loop left the field empty, so the typed digits form the whole number.
    ui::typeText(*e.DBEditNip, "5260001246");
    ui::press(*e.KlawZatwierdz);
  });
  wTabeli([](TInformacjaUniaEuropejska_Tabela& t) { ui::press(*t.KlawNowy); }, driver);
  EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
  EXPECT_EQ(
      f.wiersze({"P_NIP", "D_MIESIAC", "DeklaVat7K"}),
      (std::vector<Pola>{{{"P_NIP", "5260001246"}, {"D_MIESIAC", "03"}, {"DeklaVat7K", "M"}}}));
}

// March 2015 already has a correction, so KlawNowy answers with a message. No handler for the
// editor is registered, and the table must still hold its one row afterwards.
TEST(InformacjeVatUEFormularze, OkresZKorektaIstnieje) {
  FirmaVatUE f;
  f.informacje({informacja("2015", "03", "X")});
  ui::GTestDriver driver;
  wybierzOkres(driver, "2015", "03");
  driver.onMessage(kInformacjaVatUEIstnieje, ui::mrOk, 1);
  wTabeli([](TInformacjaUniaEuropejska_Tabela& t) { ui::press(*t.KlawNowy); }, driver);
  EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
  EXPECT_EQ(f.wiersze({"D_ROK"}).size(), 1u);
}

// A correction made from February's statement, with a contractor picked from the card table. The
// picker opens from inside the correction form, which itself opens from inside the work table, so
// all three handlers are registered before wTabeli starts the command.
TEST(InformacjeVatUEFormularze, KorektaZParamiIPrzyciskiemKontrahenta) {
  FirmaVatUE f;
  f.informacje({informacja("2015", "02")});
  f.karta(7, "FR", "22222222222");
  ui::GTestDriver driver;
  driver.onMessage(
      "Czy wprowadzić korektę deklaracji Vat-UEK na podstawie deklaracji za  02/2015 ?", ui::mrYes,
      1);
  driver.onForm<TInformacjaUniaEuropejska_EdycjaKorekta>(
      [](TInformacjaUniaEuropejska_EdycjaKorekta& e) {
        // The correction row exists by the time its form opens, so the form edits it rather than
        // inserting one.
        EXPECT_EQ(BazyRejestr->bDekVatUE.state(), db::DataSetState::Edit);
        ASSERT_EQ(e.przyciskiKontrahenta.size(), 18u);
        // Button names count from 1 while the vector counts from 0, so index 3 is BitBtn4.
        EXPECT_EQ(e.przyciskiKontrahenta[3]->objectName().toStdString(), "BitBtn4");
        ui::press(*e.przyciskiKontrahenta[3]);  // acquisitions 03 and 04
        BazyRejestr->bDekVatUE.fieldByName("N03_Kwota").setAsString("100");
        ui::press(*e.KlawZatwierdz);
      });
  driver.onForm<TKontrahent_Szukaj>(
      [](TKontrahent_Szukaj& k) {
        // The picked contractor is the current row of the shared card table, so the handler moves
        // to card 7 and then accepts.
        ASSERT_TRUE(BazyKsiega->bKontrahent.locate("NrKontrah", {db::Value(7LL)}));
        k.setModalResult(ui::mrOk);
      },
      1);
  wTabeli(
      [](TInformacjaUniaEuropejska_Tabela& t) {
        ui::press(*t.KlawPowtorz);
        ui::press(*t.KlawPopraw);
      },
      driver);
  EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
  const auto w = f.wiersze({"KorektaVAT", "NrZalaczn1", "NrZalaczn2", "P_NIP", "P_Ulica",
                            "N03_Kraj", "N04_NrNip", "N03_Kwota", "N04_Kwota"});
  ASSERT_EQ(w.size(), 2u);
  // The NIP is carried over from the corrected statement, but the street is not. One press of the
  // pick button filled both lines of the pair, which is why the country is checked on 03 and the
  // NIP on 04.
  EXPECT_EQ(w[1], (Pola{{"KorektaVAT", "X"},
                        {"NrZalaczn1", " 1"},
                        {"NrZalaczn2", " 1"},
                        {"P_NIP", "5260001246"},
                        {"P_Ulica", ""},
                        {"N03_Kraj", "FR"},
                        {"N04_NrNip", "22222222222"},
                        {"N03_Kwota", "100"},
                        {"N04_Kwota", ""}}));
}

TEST(InformacjeVatUEFormularze, UsuniecieIPlikXml) {
  FirmaVatUE f;
  // Turned into a statement for the second quarter: blank month, quarter "2", kind "K". The XML
  // and delete buttons are expected to act on this row and leave March alone.
  Pola k = informacja("2015", "2");
  k[1] = {"D_MIESIAC", "  "};
  k[2] = {"D_KWARTAL", "2"};
  k[3] = {"DeklaVat7K", "K"};
  f.informacje({informacja("2015", "03"), k});
  ui::GTestDriver driver;
  driver.onMessage(kPytanieVatUEXml, ui::mrYes, 1);
  driver.onMessage("DEKLARACJA VAT-UE została zapisana w folderze :", ui::mrOk, 1);
  driver.onMessage("Czy usunąć  \"Informację za okres  2 / 2015\" ?", ui::mrYes, 1);
  wTabeli(
      [](TInformacjaUniaEuropejska_Tabela& t) {
        // The correction column in red.
        ui::DataSetModel& m = t.grid()->gridModel();
        // Just column 3 sets its own colour; the neighbouring column returns no value and so keeps
        // the grid's default.
        EXPECT_EQ(m.data(m.index(0, 3), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        EXPECT_FALSE(m.data(m.index(0, 2), Qt::ForegroundRole).isValid());
        // The XML file has to be written before the deletion, because both buttons work on the
        // current row and the deletion removes it.
        ui::press(*t.klawEVat);
        ui::press(*t.KlawUsun);
      },
      driver);
  EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
  EXPECT_EQ(f.wiersze({"D_MIESIAC"}), (std::vector<Pola>{{{"D_MIESIAC", "03"}}}));
  // The file name carries the year, the period and the NIP. A quarterly statement puts its quarter
  // in the period's place, here 2 where a monthly one would have 01 or 03.
  EXPECT_TRUE(core::fileExists(f.program + "PlikiXML/VATUE_2015_2_5260001246_FIRMA.XML"));
}

// A statement of a period after the file's form variant is refused at the XML button at once,
// without the question first, and no file is written.
TEST(InformacjeVatUEFormularze, PlikZaPozniejszyOkresOdmowionyBezPytania) {
  FirmaVatUE f;
  f.informacje({informacja("2017", "01")});
  ui::GTestDriver driver;
  // The question gets an answer in case it appears, so the command would run on instead of
  // stopping there. The exact comparison of messageTexts() below is what proves it was not asked.
  driver.onMessage(kPytanieVatUEXml, ui::mrYes);
  driver.onMessage(kOkresPlikuVatUE, ui::mrOk);
  wTabeli([](TInformacjaUniaEuropejska_Tabela& t) { ui::press(*t.klawEVat); }, driver);
  EXPECT_TRUE(driver.failures().empty()) << driver.failures().front();
  EXPECT_EQ(driver.messageTexts(), std::vector<std::string>{kOkresPlikuVatUE});
  EXPECT_FALSE(core::fileExists(f.program + "PlikiXML/VATUE_2017_01_5260001246_FIRMA.XML"));
}

// The table routines without any form: the choice between monthly and quarterly, the fields that a
// new statement and a correction take from an earlier one, and the deletion question.
TEST(TabelaVatUE, NowaKorektaIRodzajOkresu) {
  // A filled quarter gives "K" and a filled month gives "M", whatever the third argument says;
  // blanks count as empty. With neither filled the third argument decides, "1" for quarterly and a
  // blank for monthly.
  EXPECT_EQ(rodzajNowejInformacjiVatUE("2", "  ", ""), "K");
  EXPECT_EQ(rodzajNowejInformacjiVatUE(" ", "03", "1"), "M");
  EXPECT_EQ(rodzajNowejInformacjiVatUE("", "", "1"), "K");
  EXPECT_EQ(rodzajNowejInformacjiVatUE("", "", " "), "M");

  // One field of each sort, to tell what is copied: the NIP and street identify the payer,
  // D01_Kraj is a summary line and Notatki_1 a note.
  TInformacjaVatUE poprzednia;
  poprzednia.ustawTekst("P_NIP", "5260001246");
  poprzednia.ustawTekst("P_Ulica", "Długa");
  poprzednia.ustawTekst("D01_Kraj", "DE");
  poprzednia.ustawTekst("Notatki_1", "uwaga");
  const core::Date dzien = core::Date::fromYmd(2015, 4, 20);
  // The kind and period come from the Period argument, not from the earlier statement, which has
  // neither here. The payer's fields are copied, while the lines and notes start empty.
  TInformacjaVatUE n = nowaInformacjaVatUE(core::Period::quarter(2015, 1), &poprzednia, dzien);
  EXPECT_EQ(n.tekst("P_Ulica"), "Długa");
  EXPECT_FALSE(n.maWartosc("D01_Kraj"));
  EXPECT_FALSE(n.maWartosc("Notatki_1"));
  EXPECT_EQ(n.tekst("DeklaVat7K"), "K");
  EXPECT_EQ(n.tekst("D_KWARTAL"), "1");
  EXPECT_EQ(n.data("Wypelniono"), dzien);
  // Without an earlier statement the date of completion stays unset even though a day is passed
  // in.
  n = nowaInformacjaVatUE(core::Period::month(2015, 1), nullptr, dzien);
  EXPECT_EQ(n.tekst("D_MIESIAC"), "01");
  EXPECT_EQ(n.tekst("DeklaVat7K"), "M");
  EXPECT_FALSE(n.maWartosc("Wypelniono"));

  // A correction takes less than a new statement does: the NIP comes along, but the street is left
  // out together with the lines.
  const TInformacjaVatUE k = korektaInformacjiVatUE(poprzednia, dzien);
  EXPECT_EQ(k.tekst("KorektaVAT"), "X");
  EXPECT_EQ(k.tekst("P_NIP"), "5260001246");
  EXPECT_FALSE(k.maWartosc("P_Ulica"));
  EXPECT_FALSE(k.maWartosc("D01_Kraj"));
  // The month appears with its leading zero, "03 / 2015", whereas a quarterly statement shows the
  // bare quarter, " 2 / 2015".
  EXPECT_EQ(
      pytanieUsunieciaVatUE(nowaInformacjaVatUE(core::Period::month(2015, 3), nullptr, dzien)),
      "Czy usunąć  \"Informację za okres  03 / 2015\" ?");
}

// The forms as the screenshot tool builds them, over a company with two statements and a
// summary.
struct Zrzut {
  // Held by pointer so that the company lives as long as the picture's form. The destructor body
  // runs before the members are destroyed, so the company is still there while the tables are
  // being closed.
  std::unique_ptr<FirmaVatUE> firma = std::make_unique<FirmaVatUE>();
  std::shared_ptr<QWidget> form;
  // The form goes first, while the tables and the data source it is attached to are still in
  // place. An unfinished edit is then cancelled so that closing does not meet a half-changed row,
  // and the shared data source lets go of the work table.
  ~Zrzut() {
    form.reset();
    db::Table& t = BazyRejestr->bDekVatUE;
    if (t.active() && t.state() != db::DataSetState::Browse) t.cancel();
    t.close();
    BazyKsiega->bBazaPomoc.close();
    BazyKsiega->dsBazaPomoc.dataSet = nullptr;
  }
};

// Returns a builder for one picture: rodzaj 0 is the work table, 1 the editor and 2 the correction
// editor, with strona the page to show. Nothing is created until the builder is called, which
// matters because the registrars below are set up before any company exists.
std::function<std::shared_ptr<QWidget>()> zrzut(int rodzaj, int strona) {
  return [rodzaj, strona] {
    auto z = std::make_shared<Zrzut>();
    Pola m = informacja("2015", "03");
    m.push_back({"D_Nazwa1", "Przedsiębiorstwo Handlowe „Zorza” sp. z o.o."});
    // The order fixes the record numbers used below: 1 is February, 2 is March and 3 is March's
    // correction.
    z->firma->informacje({informacja("2015", "02"), m, informacja("2015", "03", "X")});
    {
      db::Table& t = BazyRejestr->bDekVatUE;
      t.open();
      t.setRecNo(2);
      t.edit();
      // Fills all 25 delivery lines so that the pages appear full. The suffix 10 + i runs from 11
      // to 35, which keeps each number at nine digits (811111111 to 811111135), and the amounts
      // run from 1000 to 25000.
      for (int i = 1; i <= 25; ++i) {
        t.fieldByName(polePozycjiVatUE('D', i, "_Kraj")).setAsString("DE");
        t.fieldByName(polePozycjiVatUE('D', i, "_NrNip"))
            .setAsString("8111111" + std::to_string(10 + i));
        t.fieldByName(polePozycjiVatUE('D', i, "_Kwota")).setAsInteger(1000 * i);
      }
      t.post();
      t.close();
    }
    db::Table& praca = BazyKsiega->bBazaPomoc;
    // The work table is created, opened and attached before the summary is written into it, and it
    // stays open because the form reads it while being drawn. Zrzut closes it.
    utworzZestawienieVatUE(praca, z->firma->folder);
    praca.open();
    BazyKsiega->dsBazaPomoc.dataSet = &praca;
    zapiszZestawienieVatUE(praca, {{"D",
                                    "DE",
                                    "811111111",
                                    1,
                                    core::Currency::parse("12000"),
                                    {},
                                    "",
                                    "03",
                                    "Müller GmbH",
                                    "Berlin, Hauptstraße 1"},
                                   {"N",
                                    "FR",
                                    "22222222222",
                                    2,
                                    core::Currency::parse("3500,40"),
                                    {},
                                    "",
                                    "03",
                                    "Société Générale",
                                    "Paris"}});
    BazyRejestr->bDekVatUE.open();
    // The editors show the current record, so it is chosen before the form is built: the
    // correction for rodzaj 2, otherwise March's original.
    BazyRejestr->bDekVatUE.setRecNo(rodzaj == 2 ? 3 : 2);
    if (rodzaj == 0) {
      z->form = std::make_shared<TInformacjaUniaEuropejska_Tabela>();
    } else {
      std::shared_ptr<FormularzInformacjiVatUE> e;
      if (rodzaj == 1)
        e = std::make_shared<TInformacjaUniaEuropejska_Edycja>();
      else
        e = std::make_shared<TInformacjaUniaEuropejska_EdycjaKorekta>();
      e->pages()->setCurrentIndex(strona);
      z->form = e;
    }
    // The pointer shows the form but shares ownership of the whole Zrzut. When the caller drops
    // it, ~Zrzut closes the tables and the company goes too. Returning z->form itself would
    // destroy the company while the form was still in use.
    return std::shared_ptr<QWidget>(z, z->form.get());
  };
}

// Each registrar pairs a picture name with its builder. The last argument of zrzut() is the page
// index, not a running number: page FG has index 6.
ui::ScreenshotRegistrar r0({"TInformacjaUniaEuropejska_Tabela", zrzut(0, 0)});
ui::ScreenshotRegistrar r1({"TInformacjaUniaEuropejska_Edycja_AB", zrzut(1, 0), {}});
ui::ScreenshotRegistrar r2({"TInformacjaUniaEuropejska_Edycja_CD", zrzut(1, 1), {}});
ui::ScreenshotRegistrar r3({"TInformacjaUniaEuropejska_Edycja_E", zrzut(1, 2), {}});
ui::ScreenshotRegistrar r4({"TInformacjaUniaEuropejska_Edycja_A", zrzut(1, 3), {}});
ui::ScreenshotRegistrar r5({"TInformacjaUniaEuropejska_Edycja_FG", zrzut(1, 6), {}});
ui::ScreenshotRegistrar r6({"TInformacjaUniaEuropejska_EdycjaKorekta_AB", zrzut(2, 0), {}});
ui::ScreenshotRegistrar r7({"TInformacjaUniaEuropejska_EdycjaKorekta_CD", zrzut(2, 1), {}});

TEST(Screenshots, InformacjeVatUE) {
  ui::GTestDriver driver;
  const char* cel = std::getenv("TOLMAR_SCREENSHOTS");
  fixtures::TempFolder temp("vatue-zrzuty");
  // An unset or empty variable falls back to the temporary folder, which stays alive until the end
  // of the test.
  const std::string folder = cel && *cel ? cel : temp.path();
  // The filter takes names that begin with the common prefix. The 8 is the number of registrars
  // above and has to change together with them.
  EXPECT_EQ(ui::expectRegisteredScreenshots(folder,
                                            [](const std::string& nazwa) {
                                              return nazwa.rfind("TInformacjaUniaEuropejska", 0) ==
                                                     0;
                                            }),
            8);
}

}  // namespace

}  // namespace informacje_vatue_formularze_test
