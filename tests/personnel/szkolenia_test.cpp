// Trainings: the codes and their checks, a person's training file, the overview across
// persons with its filter and orders, the medical examination plan, the spreadsheet and the
// hold of the work table.
#include "personnel/szkolenia.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <filesystem>

#include "app/xD_sData.h"
#include "firma_kadr.h"
#include "fixtures/arkusz_xlrd.h"
#include "personnel/lP_sPrac.h"
#include "personnel/lS_kSzko.h"
#include "personnel/lS_pSzko.h"
#include "platform/core/files.h"
#include "platform/dbase/error.h"
#include "platform/forms/test_driver.h"

namespace kadry_test {
namespace {

using core::Date;

// The key has a fixed width of 20: the surname in capitals, filled with hyphens or cut to 15, then
// the number with zeros to five digits. For Nowak and 7 that is 5 letters, 10 hyphens and 00007.
// The fixed width keeps the number at position 15 even for a long surname.
TEST(SzkoleniaKlucze, KluczOsobyITytul) {
  EXPECT_EQ(kluczOsobySzkolenia("Nowak", 7), "NOWAK----------00007");
  EXPECT_EQ(kluczOsobySzkolenia("Konstantynopolitańczykiewicz", 123).size(), 20u);
  EXPECT_EQ(kluczOsobySzkolenia("Konstantynopolitańczykiewicz", 123).substr(15), "00123");
  // Year, month and day follow in that order with leading zeros, so sorting the keys as text also
  // sorts one person's rows by date.
  EXPECT_EQ(kluczOsobyIDaty("X", Date::fromYmd(2012, 3, 5)), "X20120305");
  WyborSzkolen w;
  // The tag chooses the wording of the title, 14 being the examination plan. The spaces at both
  // ends belong to the expected text.
  w.tag = 14;
  w.od = Date::fromYmd(2012, 1, 1);
  w.do_ = Date::fromYmd(2012, 12, 31);
  EXPECT_EQ(tytulPrzegladuSzkolen(w),
            " Plan badań lekarskich.  Okres od dnia 01-01-2012 do dnia 31-12-2012. ");
}

// Three persons with five trainings. Two persons share the surname Nowak, so an order by surname
// has to fall back on the number to keep their rows apart. The tests below rely on these exact
// rows, and a change here shifts their expected lists.
class Szkolenia : public Kadry {
 protected:
  Szkolenia() {
    firma.dodajOsoby({{1, "Nowak", "Anna"}, {2, "Nowak", "Adam"}, {3, "Bielska", "Ewa"}});
    db::Table t;
    t.setFolder(firma.program);
    t.setTableName("LPSZKOLE.dBF");
    t.open();
    // An empty date stands for something that has not happened yet. The PP row of person 1 has an
    // end but no start, which shows that the filter of unfinished trainings goes by the end date.
    // The row planned for 01-01-2013 lies one day past the period and must not appear in the
    // overviews.
    struct W {
      int nr;
      const char *nazwisko, *kod;
      Date plan, start, koniec;
    } wiersze[] = {
        {1, "Nowak", "BH", Date::fromYmd(2012, 12, 31), Date::fromYmd(2012, 12, 31), {}},
        {2, "Nowak", "BH", Date::fromYmd(2012, 2, 1), Date::fromYmd(2012, 2, 1),
         Date::fromYmd(2012, 2, 2)},
        {1, "Nowak", "PP", Date::fromYmd(2012, 3, 1), {}, Date::fromYmd(2012, 3, 2)},
        {3, "Bielska", "PP", Date::fromYmd(2013, 1, 1), {}, {}},
        {3, "Bielska", "BH", Date::fromYmd(2012, 6, 1), {}, {}},
    };
    for (const W& w : wiersze) {
      t.append();
      t.fieldByName("NrPracowni").setAsInteger(w.nr);
      t.fieldByName("Nazwisko").setAsString(w.nazwisko);
      t.fieldByName("KodSzkolen").setAsString(w.kod);
      t.fieldByName("Data_plan").setAsDate(w.plan);
      t.fieldByName("Data_start").setAsDate(w.start);
      t.fieldByName("Data_konie").setAsDate(w.koniec);
      t.post();
    }
    // Closed here so that the forms under test open the file with the rows already written.
    t.close();
    db::Table b;
    b.setFolder(firma.program);
    b.setTableName("LPBIORCA.dBF");
    b.open();
    // Person 3 gets a next examination inside the period and a dismissal before it. The
    // examination plan takes its date from this table of persons and not from the trainings, none
    // of which is planned for 05-05-2012.
    b.locate("NrPracowni", {db::Value(3LL)});
    b.edit();
    b.fieldByName("BaNastepne").setAsDate(Date::fromYmd(2012, 5, 5));
    b.fieldByName("Zwolnienie").setAsDate(Date::fromYmd(2011, 1, 31));
    b.post();
  }
  // The rows of the overview in the grid's order: number and planned date.
  static std::vector<std::string> wiersze(TSzkoleniaPrzegladanie_Tabela& f) {
    // The walk goes through the data set as the form shows it, so the result reflects the filter
    // and the order in force. It leaves the cursor behind the last row, so a caller that needs a
    // current row must move it again.
    std::vector<std::string> w;
    db::DataSet& s = f.dataSet();
    for (s.first(); !s.eof(); s.next())
      w.push_back(s.fieldByName("NrPracowni").asString() + " " +
                  s.fieldByName("Data_plan").asString());
    return w;
  }
};

// The handlers are registered before the click, because the forms open and close inside it. The
// lists are collected in the handler and compared once the click has returned.
TEST_F(Szkolenia, PrzegladFiltrIPorzadki) {
  driver.onForm<TSzukaj_ZakresDaty>(ui::mrOk);
  std::vector<std::vector<std::string>> widziane;
  driver.onForm<TSzkoleniaPrzegladanie_Tabela>(
      [&](TSzkoleniaPrzegladanie_Tabela& f) {
        widziane.push_back(wiersze(f));
        // Leaves the rows without an end date: of the four in the period, person 3 on 01-06-2012
        // and person 1 on 31-12-2012.
        f.filtruj(1);
        widziane.push_back(wiersze(f));
        // The filter is taken off before sorting, so the next list shows all four rows again in
        // their new order.
        f.filtruj(0);
        f.sortuj(2);
        widziane.push_back(wiersze(f));
        f.sortuj(1);
        widziane.push_back(wiersze(f));
        // Another use while this one holds the work table is refused.
        EXPECT_EQ(BlokadaSkolenia::wez(firma.program), nullptr);
        f.closeForm();
      },
      1);
  nSzkoleniaPrzegladanieClick(11);
  // Stops the test here if the form was not shown, since indexing into a shorter vector below
  // would be undefined.
  ASSERT_EQ(widziane.size(), 4u);
  // The overview opens in the order of the planned date, and the training of 2013 is absent.
  EXPECT_EQ(widziane[0], (std::vector<std::string>{"2 01-02-2012", "1 01-03-2012", "3 01-06-2012",
                                                   "1 31-12-2012"}));
  EXPECT_EQ(widziane[1], (std::vector<std::string>{"3 01-06-2012", "1 31-12-2012"}));
  // Surname, then number, then date: Bielska comes first, then both rows of Nowak number 1 and
  // last Nowak number 2, although that one has the earliest date of all.
  EXPECT_EQ(widziane[2], (std::vector<std::string>{"3 01-06-2012", "1 01-03-2012", "1 31-12-2012",
                                                   "2 01-02-2012"}));
  // Only the first row is compared. It tells this order from the one by planned date, which starts
  // with person 2, but the order by surname starts with the same row.
  EXPECT_EQ(widziane[3].front(), "3 01-06-2012");
  // The hold that was refused inside the handler can be taken again, so closing the overview has
  // released it.
  EXPECT_NE(BlokadaSkolenia::wez(firma.program), nullptr);
}

// Item 13 asks for one training code besides the period, and item 14 shows the examination plan in
// the same form.
TEST_F(Szkolenia, JednoSzkolenieIPlanBadan) {
  driver.onForm<TSzukaj_ZakresDaty>(ui::mrOk);
  driver.onForm<TSzkoleniaKody_Szukaj>(
      [](TSzkoleniaKody_Szukaj& f) {
        // The dictionary of codes starts empty, so the handler adds the code itself. The appended
        // row stays current, and the overview is then limited to it.
        BazyLista->bSzkoleniaKody.append();
        BazyLista->bSzkoleniaKody.fieldByName("KodSzkolen").setAsString("PP");
        BazyLista->bSzkoleniaKody.post();
        f.setModalResult(ui::mrOk);
        f.closeForm();
      },
      1);
  std::vector<std::string> kody, badania;
  driver.onForm<TSzkoleniaPrzegladanie_Tabela>(
      [&](TSzkoleniaPrzegladanie_Tabela& f) {
        kody = wiersze(f);
        f.closeForm();
      },
      1);
  nSzkoleniaPrzegladanieClick(13);
  // Two trainings have the code PP, but that of person 3 is planned for 01-01-2013, outside the
  // period, which leaves one row.
  EXPECT_EQ(kody, (std::vector<std::string>{"1 01-03-2012"}));
  driver.onForm<TSzkoleniaPrzegladanie_Tabela>(
      [&](TSzkoleniaPrzegladanie_Tabela& f) {
        badania = wiersze(f);
        EXPECT_EQ(f.dataSet().fieldByName("Nazwa").asString(), "Obowiązkowe badanie lekarskie");
        driver.onMessage("Czy wykonać zrzut do arkusza Excel \" Szkolenia \"  ?", ui::mrYes);
        driver.onMessage("\"Szkolenia\" zostały zapisane w pliku:", ui::mrOk);
        // The export is run twice on purpose: the folder is expected to hold a single .xls file
        // afterwards.
        f.KlawExcelClick();
        f.KlawExcelClick();
        f.closeForm();
      },
      1);
  nSzkoleniaPrzegladanieClick(14);
  // The person who has left is listed for his next examination.
  EXPECT_EQ(badania, (std::vector<std::string>{"3 05-05-2012"}));
  int xls = 0;
  // The comparison adds 1 for a matching extension and 0 for others, so files of another kind in
  // the folder do not disturb the count.
  for (const auto& e : std::filesystem::directory_iterator(firma.eksport))
    xls += e.path().extension() == ".xls";
  EXPECT_EQ(xls, 1);
}

TEST_F(Szkolenia, ArkuszWKolejnosciIFiltrzeTabeli) {
  driver.onForm<TSzukaj_ZakresDaty>(ui::mrOk);
  std::string tytul;
  driver.onForm<TSzkoleniaPrzegladanie_Tabela>(
      [&](TSzkoleniaPrzegladanie_Tabela& f) {
        // Unfinished trainings only, by surname and date.
        f.filtruj(1);
        // Filter and order are set before the export, because the sheet has to repeat the rows as
        // the table shows them at that moment.
        f.sortuj(2);
        // Kept while the form still exists, to be compared with the title cell of the sheet after
        // it has closed.
        tytul = f.windowTitle().toStdString();
        driver.onMessage("Czy wykonać zrzut do arkusza Excel \" Szkolenia \"  ?", ui::mrYes, 1);
        driver.onMessage("\"Szkolenia\" zostały zapisane w pliku:", ui::mrOk, 1);
        f.KlawExcelClick();
        f.closeForm();
      },
      1);
  nSzkoleniaPrzegladanieClick(11);
  std::string plik;
  for (const auto& e : std::filesystem::directory_iterator(firma.eksport))
    if (e.path().extension() == ".xls") plik = e.path().string();
  ASSERT_FALSE(plik.empty());
  // Searching backwards from position 0 can only match at the very start, so a result of 0 means
  // that the name begins with this text.
  EXPECT_EQ(std::filesystem::path(plik).filename().string().rfind("Szkolenia_", 0), 0u);
  // Cells are keyed as "row,column", both counted from 1. The date is in row 1, the title in 2,
  // the headings in 4 between two rules, the trainings from 6 and a closing rule after the last of
  // them.
  auto c = fixtures::komorkiArkusza(plik);
  EXPECT_EQ(c["1,1"].rfind("Data: ", 0), 0u);
  EXPECT_EQ(c["2,2"], tytul);
  EXPECT_EQ(c["3,1"].size(), 158u * 3);  // em dashes, three bytes each in UTF-8
  const char* naglowki[] = {"Numer",
                            "Nazwisko pracownika",
                            "Pierwsze imię",
                            "Kod",
                            "Nazwa szkolenia",
                            "Typ",
                            "Planowana data szkolenia",
                            "Data rozpoczęcia",
                            "Data zakończenia",
                            "Informacja o szkoleniu",
                            "Ocena ze świadectwa",
                            "Ocena użytkownika",
                            "Ocena przełożonego"};
  // The headings array counts from 0 and the columns from 1, so "Numer" is expected in cell 4,1
  // and the thirteenth heading in 4,13.
  for (int k = 0; k < 13; ++k) EXPECT_EQ(c["4," + std::to_string(k + 1)], naglowki[k]) << k;
  EXPECT_EQ(c["5,1"], c["3,1"]);
  // The two unfinished trainings of the period, the person of the smaller surname key first;
  // numbers and dates are text, an empty date an empty text.
  EXPECT_EQ(c["6,1"], "3");
  EXPECT_EQ(c["6,2"], "Bielska");
  EXPECT_EQ(c["6,4"], "BH");
  EXPECT_EQ(c["6,7"], "01-06-2012");
  EXPECT_EQ(c["6,8"], "");
  EXPECT_EQ(c["7,1"], "1");
  EXPECT_EQ(c["7,2"], "Nowak");
  EXPECT_EQ(c["7,7"], "31-12-2012");
  EXPECT_EQ(c["7,8"], "31-12-2012");
  EXPECT_EQ(c["7,9"], "");
  EXPECT_EQ(c["8,1"], c["3,1"]);
  // Asks whether the cell exists at all, which a comparison with an empty text could not tell.
  // Nothing may follow the closing rule in row 8.
  EXPECT_EQ(c.count("9,1"), 0u);
}

// The cases depend on their order, since all work on one table that starts empty: the first BH is
// accepted and stored, which makes the second a duplicate. "B" is refused before any code is
// stored, so it fails by its form alone.
TEST_F(Szkolenia, KodySzkolenSprawdzane) {
  BazyLista->bSzkoleniaKody.open();
  struct Przypadek {
    const char* kod;
    bool przyjety;
  } przypadki[] = {{"B", false}, {"BH", true}, {"BH", false}, {"PP", true}};
  for (const Przypadek& p : przypadki) {
    // The message is announced to the driver just for the cases that must be refused.
    if (!p.przyjety)
      driver.onMessage("Unikalny symbol szkolenia został powtórzony lub jest nieprawidłowy!",
                       ui::mrOk, 1);
    // Shown without a modal loop, so the test can fill the fields and confirm directly, then read
    // the result from the form.
    TSzkoleniaKody_Edycja e(true);
    e.show();
    e.PoleTypu->setText(p.kod);
    e.PoleOpisu->setText("Szkolenie");
    e.RG_Szkolenie->button(3)->setChecked(true);
    e.confirm();
    EXPECT_EQ(e.modalResult() == ui::mrOk, p.przyjety) << p.kod;
  }
  BazyLista->bSzkoleniaKody.close();
  // Read from the file after the table is closed. Two codes from four attempts show that a refused
  // entry leaves no row behind.
  EXPECT_EQ(firma.kolumna("KODSZKOL.dBF", "KodSzkolen"), (std::vector<std::string>{"BH", "PP"}));
  EXPECT_EQ(firma.kolumna("KODSZKOL.dBF", "TypSzkolen"), (std::vector<std::string>{"I", "I"}));
}

TEST_F(Szkolenia, KartotekaOsobyBezDatyPlanuNieZapisuje) {
  driver.onForm<TSzukaj_Pracownikow>(
      [](TSzukaj_Pracownikow& p) {
        // Choosing a person means moving the shared table to the row and confirming; the training
        // file then opens for the person who is current there.
        BazyLista->bBiorca.locate("NrPracowni", {db::Value(2LL)});
        ui::press(*p.KlawZatwierdz);
      },
      1);
  driver.onForm<TSzkoleniaKartoteka_Tabela>(
      [&](TSzkoleniaKartoteka_Tabela& f) {
        EXPECT_EQ(f.dataSet().recordCount(), 1);
        // Registered from within the handler of the outer form, because the edit form opens during
        // the call of edytuj below.
        driver.onForm<TSzkoleniaKartoteka_Edycja>(
            [](TSzkoleniaKartoteka_Edycja& e) {
              // A code without a planned date is not enough: the first confirmation must leave the
              // form unaccepted, and the second passes after DATA_PLAN is filled.
              BazyLista->bSzkolenia.fieldByName("KODSZKOLEN").setAsString("BH");
              e.confirm();
              EXPECT_NE(e.modalResult(), ui::mrOk);
              // The calendar of the end date has nothing to propose until the training has a
              // start. After the start is set to 02-04-2012 it proposes that day, while the
              // calendar of the planned date does not take it over.
              EXPECT_EQ(e.dataKalendarza("DATA_KONIE"), Date{});
              BazyLista->bSzkolenia.fieldByName("DATA_START").setAsDate(Date::fromYmd(2012, 4, 2));
              EXPECT_EQ(e.dataKalendarza("DATA_KONIE"), Date::fromYmd(2012, 4, 2));
              EXPECT_EQ(e.dataKalendarza("DATA_PLAN"), Date::fromYmd(2012, 3, 1));
              BazyLista->bSzkolenia.fieldByName("DATA_PLAN").setAsDate(Date::fromYmd(2012, 4, 1));
              e.confirm();
            },
            1);
        f.edytuj(true);
        EXPECT_EQ(f.dataSet().recordCount(), 2);
        // The new training has no path of a scan, so nothing but blanks follows the colon in the
        // message.
        driver.onMessage("Brak zdjęcia:  ", ui::mrOk, 1);
        f.KlawSkanClick();
        f.closeForm();
      },
      1);
  mKartotekaSzkolenPracownikowClick();
  // Neither value was typed in the edit form: the new row, last in the file, takes the number and
  // the first name from the person picked.
  EXPECT_EQ(firma.kolumna("LPSZKOLE.dBF", "NrPracowni").back(), "2");
  EXPECT_EQ(firma.kolumna("LPSZKOLE.dBF", "PierwszeIm").back(), "Adam");
}

TEST_F(Szkolenia, KartotekaKodNadpisujeUsuwanieIObrazJpg) {
  {
    // The block ends the life of this table object before the forms come to use the same
    // dictionary.
    db::Table k;
    k.setFolder(firma.program);
    k.setTableName("KODSZKOL.dBF");
    k.open();
    // The first element names the tuple type, and the second pair of braces is converted to it.
    for (auto [kod, nazwa, typ] :
         {std::tuple{"BH", "Szkolenie BHP", "O"}, {"PP", "Pierwsza pomoc", "W"}}) {
      k.append();
      k.fieldByName("KodSzkolen").setAsString(kod);
      k.fieldByName("Nazwa").setAsString(nazwa);
      k.fieldByName("TypSzkolen").setAsString(typ);
      k.post();
    }
  }
  // A small real JPG of the certificate.
  const std::string jpg = firma.program + "/swiadectwo.jpg";
  QImage obraz(6, 8, QImage::Format_RGB32);
  obraz.fill(Qt::red);
  ASSERT_TRUE(obraz.save(QString::fromStdString(jpg), "JPG"));
  driver.onForm<TSzukaj_Pracownikow>(
      [](TSzukaj_Pracownikow& p) {
        BazyLista->bBiorca.locate("NrPracowni", {db::Value(1LL)});
        ui::press(*p.KlawZatwierdz);
      },
      1);
  driver.onForm<TSzkoleniaKartoteka_Tabela>(
      [&](TSzkoleniaKartoteka_Tabela& f) {
        db::Table& s = BazyLista->bSzkolenia;
        ASSERT_EQ(f.dataSet().recordCount(), 2);
        // The name and kind typed before are replaced by those of the code picked.
        driver.onForm<TSzkoleniaKartoteka_Edycja>(
            [&](TSzkoleniaKartoteka_Edycja& e) {
              s.fieldByName("NAZWA").setAsString("Wpisana ręcznie");
              s.fieldByName("TYPSZKOLEN").setAsString("Z");
              int bh = -1;
              // keyValue speaks of the current entry, so the loop has to select each one in turn
              // until it meets BH. If the code is not offered, bh stays -1 and the assertion below
              // stops the handler.
              for (int i = 0; i < e.Kod->count() && bh < 0; ++i) {
                e.Kod->setCurrentIndex(i);
                if (e.Kod->keyValue() == "BH") bh = i;
              }
              ASSERT_GE(bh, 0);
              // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so
              // the test sends it to set off the copying of name and kind.
              emit e.Kod->activated(bh);
              EXPECT_EQ(s.fieldByName("KODSZKOLEN").asString(), "BH");
              EXPECT_EQ(s.fieldByName("NAZWA").asString(), "Szkolenie BHP");
              EXPECT_EQ(s.fieldByName("TYPSZKOLEN").asString(), "O");
              s.fieldByName("SCIEZKASKA").setAsString(jpg);
              e.confirm();
              EXPECT_EQ(e.modalResult(), ui::mrOk);
            },
            1);
        f.edytuj(false);
        EXPECT_EQ(s.fieldByName("NAZWA").asString(), "Szkolenie BHP");
        // The viewer shows the picture of the current training, as high as the work area and
        // as wide as an A4 sheet of that height.
        driver.onForm<TSzkoleniaKartoteka_Skan>(
            [](TSzkoleniaKartoteka_Skan& v) {
              EXPECT_EQ(v.Obraz->pixmap().size(), QSize(6, 8));
              // Adding 148, half of 297 rounded down, before the integer division rounds to the
              // nearest pixel: a height of 800 gives 565.66, so the width is 566 and not 565.
              EXPECT_EQ(v.width(), (v.height() * 210 + 148) / 297);
              v.setModalResult(ui::mrCancel);
            },
            1);
        f.KlawSkanClick();
        // A deletion the table refuses has its own message and keeps the row.
        s.beforeDelete = [](db::DataSet&) {
          throw db::Error("lpszkole.dbf", "record in use", db::ErrorKind::RecordInUse);
        };
        driver.onMessage("Czy usunąć bieżący rekord?", ui::mrYes, 2);
        driver.onMessage("Błąd usunięcia pozycji z tabeli!  Sprawdź ...", ui::mrOk, 1);
        ui::press(*f.command("KlawUsun"));
        EXPECT_EQ(f.dataSet().recordCount(), 2);
        // The hook is taken off so that the second attempt can succeed. The question comes up in
        // both attempts, which is why it is answered twice.
        s.beforeDelete = {};
        ui::press(*f.command("KlawUsun"));
        EXPECT_EQ(f.dataSet().recordCount(), 1);
        f.closeForm();
      },
      1);
  mKartotekaSzkolenPracownikowClick();
  // The picker, the training file, the edit form and the scan viewer; message boxes are listed
  // separately.
  EXPECT_EQ(driver.formsShown().size(), 4u);
  EXPECT_EQ(driver.messageTexts(),
            (std::vector<std::string>{"Czy usunąć bieżący rekord?",
                                      "Błąd usunięcia pozycji z tabeli!  Sprawdź ...",
                                      "Czy usunąć bieżący rekord?"}));
  // The corrected training was the one deleted; the other persons' rows stay.
  EXPECT_EQ(firma.kolumna("LPSZKOLE.dBF", "KodSzkolen"),
            (std::vector<std::string>{"BH", "BH", "PP", "BH"}));
}

}  // namespace
}  // namespace kadry_test
