// The HR documents table of a person through its menu command: new documents of each kind
// through their editors, the annex's contract date, the editors' checks, deletion, pictures
// in the export folder, and the summary of all persons' documents by issue date.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QImage>
#include <QImageReader>
#include <filesystem>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/xD_sData.h"
#include "firma_kadr.h"
#include "kits/urzadzenia_wydruku.h"
#include "personnel/dokumenty_kadr.h"
#include "personnel/lP_sPrac.h"
#include "personnel/lS_eAnek.h"
#include "personnel/lS_eInfo.h"
#include "personnel/lS_ePit2.h"
#include "personnel/lS_ePt12.h"
#include "personnel/lS_eSwia.h"
#include "personnel/lS_eUmow.h"
#include "personnel/lS_eZasw.h"
#include "personnel/lS_gSwia.h"
#include "platform/core/files.h"
#include "platform/forms/test_driver.h"
#include "platform/reports/printout.h"

namespace kadry_test {
namespace {

using core::Date;

// The fixture plays the user. tabela() picks a person, opens the documents table through its menu
// command and runs the test's script on the open form, while search forms, editors and messages
// are answered by handlers registered with the driver beforehand. Two persons are in the books,
// but only the first record gets a hire date, a position and a PESEL, and the defaults expected in
// new documents come from there. Previewed reports land in wydruki, while saved documents are
// checked in the table file itself.
class Dokumenty : public Kadry {
 protected:
  // Copy of the global print devices. Member initialisers run before the constructor's body, so it
  // still holds the preview handler that the body replaces.
  rep::PrintDevices poprzednie = urzadzeniaWydruku();
  // One entry per previewed report. It has to stay empty in the tests that write pictures to disk
  // instead.
  std::vector<rep::Document> wydruki;

  // The values written here come back as editor defaults: the hire date as the annex's contract
  // date when there is no contract, the position as the first line of a contract, the PESEL in the
  // PIT-2 form.
  Dokumenty() {
    firma.dodajOsoby({{1, "Nowak", "Anna"}, {2, "Zając", "Piotr"}});
    db::Table b;
    b.setFolder(firma.program);
    b.setTableName("LPBIORCA.dBF");
    b.open();
    b.first();
    b.edit();
    b.fieldByName("PRZYJECIE").setAsDate(Date::fromYmd(2010, 2, 1));
    b.fieldByName("STANOWISKO").setAsString("Księgowa");
    // The check digit is right: the weighted sum of the first ten digits is 106, which asks for a
    // final 4. The PIT-2 test spoils exactly this digit.
    b.fieldByName("BiorcPESEL").setAsString("85031512344");
    b.post();
    b.close();
    // Printouts go to the preview device only with this switched on, so the handler set next
    // depends on it.
    MKsiega().podgladWydruku = true;
    // The handler only prepares the pages and opens no window, so nothing waits for a user. It
    // captures this and must therefore not outlive the fixture.
    urzadzeniaWydruku().preview = [this](rep::Report& r, int&, QWidget*) {
      wydruki.push_back(r.prepare());
    };
  }
  // The devices are global. Left in place, the handler would push a later test's printout into a
  // destroyed vector.
  ~Dokumenty() override { urzadzeniaWydruku() = poprzednie; }

  // The documents table of person `numer`, run with `skrypt`.
  void tabela(int numer, std::function<void(TSwiadectwoUmowyAneksy&)> skrypt) {
    // The menu command shows the person search first and the documents table after it, and returns
    // when both are done. Both handlers therefore have to be registered before the call at the
    // end.
    driver.onForm<TSzukaj_Pracownikow>(
        [numer](TSzukaj_Pracownikow& f) {
          // The choice is made by moving the cursor of the shared person table; the accept button
          // then takes the record the cursor stands on.
          BazyLista->bBiorca.locate("NrPracowni", {db::Value(static_cast<long long>(numer))});
          ui::press(*f.KlawZatwierdz);
        },
        1);
    driver.onForm<TSwiadectwoUmowyAneksy>(
        [skrypt](TSwiadectwoUmowyAneksy& f) {
          // The script runs while the form is open, and closing the form afterwards lets the menu
          // command return. Results captured by the script can be checked as soon as tabela() is
          // back.
          skrypt(f);
          f.closeForm();
        },
        1);
    mUmowaAneksyClick();
  }
  // Reads the field from the table file in the program folder and not from the form, so it shows
  // what was really stored.
  std::vector<std::string> kolumna(const char* pole) const {
    return FirmaKadr::kolumna(firma.program, "LPSWIADE.dBF", pole);
  }
  // Types the text as a user would instead of setting the value. If the field is missing,
  // ASSERT_NE leaves only this helper; the calling script goes on with the test already marked as
  // failed.
  static void wpisz(TOknoEdycjiDokumentu& f, const char* pole, const char* tekst) {
    ui::DBEdit* e = f.pole(pole);
    ASSERT_NE(e, nullptr) << pole;
    // Without the selection the typed text would be added to a default already standing in the
    // box.
    e->selectAll();
    ui::typeText(*e, tekst);
  }
};

// The annex takes its date from the contract issued last, not from the one with the latest
// contract date. The first contract is dated 01-02-2010, the second is issued later but dated
// 01-01-2009, and the annex must show 01-01-2009.
TEST_F(Dokumenty, UmowaIAneksZDataOstatniejUmowy) {
  std::string dataAneksu;
  tabela(1, [&](TSwiadectwoUmowyAneksy& f) {
    EXPECT_EQ(f.windowTitle().toStdString(), "Nowak Anna  Tabela wystawionych dokumentów.");
    // An empty table: the row buttons do nothing.
    f.KlawPoprawClick();
    f.KlawUsunClick();
    f.KlawDrukClick();
    // A contract without its dates is refused, then completed.
    driver.onMessage("Umowa o pracę nie zawiera daty jej zawarcia lub rozpoczęcia pracy !",
                     ui::mrOk, 1);
    driver.onForm<TOknoEdycjiUmowyOPrace>(
        [&](TOknoEdycjiUmowyOPrace& e) {
          // The first line of a new contract is filled with the person's position.
          EXPECT_EQ(e.pole("LINIANR001")->text().toStdString(), "Księgowa");
          // Both dates are still empty here, so this press brings up the message registered above
          // and must leave the editor open.
          ui::press(*e.KlawZatwierdz);
          EXPECT_TRUE(e.isVisible());
          wpisz(e, "DATAUMOWA", "01-02-2010");
          wpisz(e, "DATAPRACA", "01-02-2010");
          ui::press(*e.KlawZatwierdz);
        },
        1);
    // The press returns only after the editor has closed, so the editor's handler has to be
    // registered before it.
    ui::press(*f.BitBtn7);
    // A second contract issued later with an earlier contract date.
    driver.onForm<TOknoEdycjiUmowyOPrace>(
        [&](TOknoEdycjiUmowyOPrace& e) {
          // The issue date is moved past the default one of the first contract; it is what makes
          // this contract the latest.
          wpisz(e, "DATADRUKU", "20-03-2012");
          wpisz(e, "DATAUMOWA", "01-01-2009");
          wpisz(e, "DATAPRACA", "01-01-2009");
          ui::press(*e.KlawZatwierdz);
        },
        1);
    ui::press(*f.BitBtn7);
    // The annex starts from the later-issued contract; cancelled, it leaves nothing.
    driver.onForm<TOknoEdycjiAnksuDoUmowyOPrace>(
        [&](TOknoEdycjiAnksuDoUmowyOPrace& e) {
          // The default is copied out while the editor is open and compared after the run.
          dataAneksu = e.pole("DATAUMOWA")->text().toStdString();
          ui::press(*e.KlawRezygnuj);
        },
        1);
    ui::press(*f.BitBtn10);
  });
  EXPECT_EQ(dataAneksu, "01-01-2009");
  // Two rows only: the refused press added no extra contract and the cancelled annex left no row.
  EXPECT_EQ(kolumna("SYMBOLDRUK"), (std::vector<std::string>{"UMOWA", "UMOWA"}));
  EXPECT_EQ(kolumna("NAZWAPELN2"),
            (std::vector<std::string>{"reprezentowanym przez ...", "reprezentowanym przez ..."}));
  // The program's other commands use the same table object, so the menu command has to give it
  // back closed and without the person's filter.
  EXPECT_FALSE(BazyLista->bSwiadectwo.active());
  EXPECT_FALSE(BazyLista->bSwiadectwo.filtered());
}

// An impossible date is named as wrong, in the box it stands in, not as a missing one; the
// editor stays open until it is corrected.
TEST_F(Dokumenty, NiemozliwaDataUmowyNazwanaBledna) {
  // The field to spoil and the caption that the message must quote for it.
  const struct {
    const char* pole;
    const char* napis;
  } przypadki[] = {
      {"DATAUMOWA", "UMOWA O PRACĘ  zawarta w dniu"},
      {"DATAPRACA", "2. Termin rozpoczęcia pracy"},
      {"DATADRUKU", "Miejscowość i data"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.pole);
    driver.onMessage("Błędna data w polu", ui::mrOk, 1);
    tabela(1, [&](TSwiadectwoUmowyAneksy& f) {
      driver.onForm<TOknoEdycjiUmowyOPrace>(
          [&](TOknoEdycjiUmowyOPrace& e) {
            // Both required dates are made valid first, so the date overwritten next is the only
            // reason for a refusal. April has 30 days, which makes 31-04-2015 a date that can be
            // typed but does not exist.
            wpisz(e, "DATAUMOWA", "01-04-2015");
            wpisz(e, "DATAPRACA", "01-04-2015");
            wpisz(e, p.pole, "31-04-2015");
            ui::press(*e.KlawZatwierdz);
            EXPECT_TRUE(e.isVisible());
            // The cursor must stand in the faulty box, whichever of the three it is.
            EXPECT_EQ(e.focusWidget(), e.pole(p.pole));
            wpisz(e, p.pole, "30-04-2015");
            ui::press(*e.KlawZatwierdz);
          },
          1);
      ui::press(*f.BitBtn7);
    });
    const std::vector<std::string> m = driver.messageTexts();
    // Exactly one message: the wrong date must not be reported as a missing one as well.
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0], std::string("Błędna data w polu \"") + p.napis + "\"!  Sprawdź ...");
    // Without this the next round would also find this round's message and count two.
    driver.clearRecords();
  }
  EXPECT_EQ(kolumna("SYMBOLDRUK"), (std::vector<std::string>{"UMOWA", "UMOWA", "UMOWA"}));
  // Each round stored one contract. Row 1 comes from the round that spoiled DATAPRACA, so it holds
  // the corrected 30 April and not the 1 April typed first.
  EXPECT_EQ(kolumna("DATAPRACA")[1], "30-04-2015");
}

// With no contract in the table the annex falls back on the person's hire date, 01-02-2010. The
// work certificate made after it shows the same date as its beginning.
TEST_F(Dokumenty, AneksBezUmowyZDataPrzyjeciaISwiadectwo) {
  tabela(1, [&](TSwiadectwoUmowyAneksy& f) {
    driver.onForm<TOknoEdycjiAnksuDoUmowyOPrace>(
        [&](TOknoEdycjiAnksuDoUmowyOPrace& e) {
          EXPECT_EQ(e.pole("DATAUMOWA")->text().toStdString(), "01-02-2010");
          EXPECT_EQ(e.pole("LINIANR001")->text().toStdString(),
                    "ulegają zmianie następujące warunki zatrudnienia :");
          wpisz(e, "DATAPRACA", "01-04-2012");
          ui::press(*e.KlawZatwierdz);
        },
        1);
    ui::press(*f.BitBtn10);
    // The work certificate without a termination date cannot be accepted.
    driver.onMessage("Świadectwo pracy nie zawiera prawidłowo wprowadzonego okresu", ui::mrOk, 1);
    driver.onForm<TOknoEdycjiSwiadectwaPracy>(
        [&](TOknoEdycjiSwiadectwaPracy& e) {
          EXPECT_EQ(e.pole("DATAUMOWA")->text().toStdString(), "01-02-2010");
          // The test enters no leave, so the computed line has zero days and zero hours rather
          // than being blank.
          EXPECT_EQ(e.pole("LINIANR010")->text().toStdString(), "0 dni ( 0 ) godzin");
          // Refused while DATAPRACA, the end of the employment, is empty; the second press
          // succeeds once 31-03-2012 is typed.
          ui::press(*e.KlawZatwierdz);
          wpisz(e, "DATAPRACA", "31-03-2012");
          ui::press(*e.KlawZatwierdz);
        },
        1);
    ui::press(*f.BitBtn11);
  });
  EXPECT_EQ(kolumna("SYMBOLDRUK"), (std::vector<std::string>{"ANEKS", "SPRACY"}));
  EXPECT_EQ(kolumna("DATAUMOWA"), (std::vector<std::string>{"01-02-2010", "01-02-2010"}));
}

TEST_F(Dokumenty, PitZPeselemIInformacjaZeWzorem) {
  tabela(1, [&](TSwiadectwoUmowyAneksy& f) {
    driver.onMessage("Numer  PESEL  jest nieprawidłowy! Sprawdź ...", ui::mrOk, 1);
    driver.onForm<TOknoEdycjiOswiadczeniePit2>(
        [&](TOknoEdycjiOswiadczeniePit2& e) {
          EXPECT_EQ(e.pole("DAWCAREGON")->text().toStdString(), "85031512344");
          // Only the last digit differs from the valid number, 5 instead of 4, so the check digit
          // alone causes the refusal.
          wpisz(e, "DAWCAREGON", "85031512345");
          EXPECT_FALSE(e.sprawdzPesel());
          // The hyphen is ignored. Month 21 means January of the 2000s, so 05-21-05 is read as 5
          // January 2005, and sprawdzPesel() writes that date into the birth date box.
          wpisz(e, "DAWCAREGON", "052105-12347");
          EXPECT_TRUE(e.sprawdzPesel());
          EXPECT_EQ(e.pole("DATAURODZE")->text().toStdString(), "05-01-2005");
          // A single letter counts as no surname, although the box is not empty.
          wpisz(e, "NAZWISKO", "N");
          driver.onMessage("Oświadczenie PIT-2 nie zawiera nazwiska podatnika!", ui::mrOk, 1);
          ui::press(*e.KlawZatwierdz);
          wpisz(e, "NAZWISKO", "Nowak");
          ui::press(*e.KlawZatwierdz);
        },
        1);
    ui::press(*f.BitBtn8);
    driver.onForm<TOknoEdycjiOswiadczeniePit12>(
        [&](TOknoEdycjiOswiadczeniePit12& e) {
          EXPECT_EQ(e.pole("LPROK")->text().toStdString(), "2012");
          ui::press(*e.KlawZatwierdz);
        },
        1);
    ui::press(*f.BitBtn9);
    // The letter takes template 2; an edited template is saved with the accepted letter.
    driver.onForm<TOknoEdycjiInformacja>(
        [&](TOknoEdycjiInformacja& e) {
          // The template boxes carry the field name with WZOR_ in front. The first template begins
          // in LINIANR001 and the second in LINIANR013, and BitBtn1 copies the second into the
          // letter's lines.
          ui::typeText(*e.findChild<ui::DBEdit*>("WZOR_LINIANR013"), "Drugi wzór");
          ui::typeText(*e.findChild<ui::DBEdit*>("WZOR_LINIANR001"), "Pierwszy wzór");
          // The chosen template has nothing in this line. Applying it must clear the text and not
          // leave it mixed with the template.
          wpisz(e, "LINIANR012", "do zastąpienia");
          ui::press(*e.BitBtn1);
          EXPECT_EQ(e.pole("LINIANR001")->text().toStdString(), "Drugi wzór");
          EXPECT_EQ(e.pole("LINIANR012")->text().toStdString(), "");
          ui::press(*e.KlawZatwierdz);
        },
        1);
    ui::press(*f.BitBtn2);
    // A template edited in a cancelled letter stays as stored.
    driver.onForm<TOknoEdycjiInformacja>(
        [&](TOknoEdycjiInformacja& e) {
          ui::typeText(*e.findChild<ui::DBEdit*>("WZOR_LINIANR001"), "Zmieniony");
          ui::press(*e.KlawRezygnuj);
        },
        1);
    ui::press(*f.BitBtn2);
  });
  // The cancelled second letter left no row.
  EXPECT_EQ(kolumna("SYMBOLDRUK"), (std::vector<std::string>{"PIT-2", "PIT-12", "INFORM"}));
  EXPECT_EQ(kolumna("DATAURODZE")[0], "05-01-2005");
  EXPECT_EQ(kolumna("LINIANR001")[2], "Drugi wzór");
  EXPECT_EQ(FirmaKadr::kolumna(firma.program, "LPINFORM.dBF", "LINIANR001"),
            (std::vector<std::string>{"Pierwszy wzór"}));
}

// The picture's name carries the person's number, so two persons called Kowal get separate files.
// The six characters of "../../" become six underscores, which keeps Nowak's file in the export
// folder.
TEST_F(Dokumenty, ObrazyWFolderzeEksportuIRozdzielneDlaOsob) {
  {
    // The enclosing block ends this table object's life before the menu command works on the same
    // file.
    db::Table t;
    t.setFolder(firma.program);
    t.setTableName("LPSWIADE.dBF");
    t.open();
    for (auto [nr, symbol, nazwisko] : {std::tuple{1, "SPRACY", "../../Nowak"},
                                        {1, "UMOWA", "Kowal"},
                                        {2, "UMOWA", "Kowal"},
                                        {2, "XYZ", "Kowal"}}) {
      t.append();
      t.fieldByName("NrPracowni").setAsInteger(nr);
      t.fieldByName("SymbolDruk").setAsString(symbol);
      t.fieldByName("Nazwisko").setAsString(nazwisko);
      t.fieldByName("DataDruku").setAsDate(Date::fromYmd(2012, 3, nr));
      t.post();
    }
  }
  MKsiega().formatPlikuGraficznego = "1";
  for (int osoba : {1, 2}) {
    tabela(osoba, [&](TSwiadectwoUmowyAneksy& f) {
      // Button 1 makes the print command write a picture file instead of printing.
      f.drukCzyGrafika->button(1)->setChecked(true);
      // The print, correct and delete commands act on the current row, so the loop moves the
      // form's own data set.
      for (f.dataSet().first(); !f.dataSet().eof(); f.dataSet().next()) {
        const std::string s = f.dataSet().fieldByName("SYMBOLDRUK").asString();
        if (s == "UMOWA")
          driver.onMessage("Umowa dla \"Kowal\" została zapisana w pliku:", ui::mrOk, 1);
        f.KlawDrukClick();
        if (s == "XYZ") {
          // Neither corrected nor printed, but deleted after the question.
          f.KlawPoprawClick();
          driver.onMessage("Czy usunąć z tabeli pozycję:  \"XYZ\" ?", ui::mrYes, 1);
          f.KlawUsunClick();
          // The current row has just been deleted, so the loop stops instead of stepping on from
          // it. XYZ was the last row added for this person.
          break;
        }
      }
    });
  }
  const std::string e = firma.eksport + "/";
  for (const char* plik : {"Swiadectwo-______Nowak_1-1.wmf", "Swiadectwo-______Nowak_1-2.wmf",
                           "Umowa-Kowal_1.wmf", "Umowa-Kowal_2.wmf"})
    EXPECT_TRUE(core::fileExists(e + plik)) << plik;
  EXPECT_EQ(kolumna("SYMBOLDRUK"), (std::vector<std::string>{"SPRACY", "UMOWA", "UMOWA"}));
  EXPECT_TRUE(wydruki.empty());
}

// The format setting decides the file type: "0" gives a bitmap, "2" a JPEG, and an empty setting
// falls back on the metafile.
TEST_F(Dokumenty, ObrazyWFormatachBmpJpegIWmf) {
  {
    db::Table t;
    t.setFolder(firma.program);
    t.setTableName("LPSWIADE.dBF");
    t.open();
    t.append();
    t.fieldByName("NrPracowni").setAsInteger(1);
    t.fieldByName("SymbolDruk").setAsString("UMOWA");
    t.fieldByName("Nazwisko").setAsString("Kowal");
    t.fieldByName("DataDruku").setAsDate(Date::fromYmd(2012, 3, 1));
    t.post();
  }
  struct Przypadek {
    const char* format;
    const char* rozszerzenie;
    const char* koder;  // as an image reader names the file's contents; "" for the metafile
  } przypadki[] = {{"0", ".bmp", "bmp"}, {"2", ".jpg", "jpeg"}, {"", ".wmf", ""}};
  const std::string baza = firma.eksport + "/Umowa-Kowal_1";
  for (const Przypadek& p : przypadki) {
    // The name stays the same in each round apart from the extension, so a file left from the
    // round before would be taken for a wrong extra one. Removing a file that does not exist is no
    // error.
    for (const char* r : {".bmp", ".jpg", ".wmf"}) std::filesystem::remove(baza + r);
    MKsiega().formatPlikuGraficznego = p.format;
    tabela(1, [&](TSwiadectwoUmowyAneksy& f) {
      f.drukCzyGrafika->button(1)->setChecked(true);
      driver.onMessage("Umowa dla \"Kowal\" została zapisana w pliku:", ui::mrOk, 1);
      f.KlawDrukClick();
    });
    // All three extensions are checked, so a missing file fails and so does an additional one in
    // another format.
    for (const char* r : {".bmp", ".jpg", ".wmf"})
      EXPECT_EQ(core::fileExists(baza + r), std::string(r) == p.rozszerzenie)
          << "format \"" << p.format << "\", file " << r;
    if (*p.koder) {
      // A real picture of the page: an A4 sheet standing upright.
      QImageReader czytnik(QString::fromStdString(baza + p.rozszerzenie));
      EXPECT_EQ(czytnik.format().toStdString(), p.koder);
      const QImage obraz = czytnik.read();
      ASSERT_FALSE(obraz.isNull()) << p.rozszerzenie;
      EXPECT_GT(obraz.height(), obraz.width());
      // 210 / 297 is about 0.707, so a ratio from 0.687 to 0.727 passes. The tolerance leaves room
      // for rounding to whole pixels.
      EXPECT_NEAR(double(obraz.width()) / obraz.height(), 210.0 / 297.0, 0.02);
    }
  }
  EXPECT_TRUE(wydruki.empty());
}

// Accepted unchanged, the date form must cover March 2012: the documents of 1, 5 and 31 March are
// in the range, the PIT-2 of 1 April is one day past it.
TEST_F(Dokumenty, ZestawienieDomyslnieZaMiesiacRoboczy) {
  {
    db::Table t;
    t.setFolder(firma.program);
    t.setTableName("LPSWIADE.dBF");
    t.open();
    for (auto [nr, symbol, data] : {std::tuple{2, "INFORM", Date::fromYmd(2012, 3, 31)},
                                    {1, "UMOWA", Date::fromYmd(2012, 3, 1)},
                                    {1, "PIT-2", Date::fromYmd(2012, 4, 1)},
                                    {2, "UMOWA", Date::fromYmd(2012, 3, 5)}}) {
      t.append();
      t.fieldByName("NrPracowni").setAsInteger(nr);
      t.fieldByName("SymbolDruk").setAsString(symbol);
      t.fieldByName("Nazwisko").setAsString(nr == 1 ? "Nowak" : "Zając");
      t.fieldByName("PierwszeIm").setAsString(nr == 1 ? "Anna" : "Piotr");
      t.fieldByName("DataDruku").setAsDate(data);
      t.post();
    }
  }
  driver.onForm<TSzukaj_ZakresDaty>(ui::mrOk, 1);
  // Tag 7 takes documents of all kinds, so only the dates leave a row out here.
  mWszystkieDokumentyClick(7);
  ASSERT_EQ(wydruki.size(), 1u);
  const rep::Document& d = wydruki[0];
  EXPECT_FALSE(d.pagesWithText("Wydruk dokumentów pracowniczych").empty());
  EXPECT_FALSE(d.pagesWithText("( umowa o pracę )").empty());
  EXPECT_FALSE(d.pagesWithText("Zając Piotr").empty());
  EXPECT_TRUE(d.pagesWithText("( deklaracja PIT-2 )").empty());
  // Contracts only, April: nothing to print, no page.
  driver.onForm<TSzukaj_ZakresDaty>([](TSzukaj_ZakresDaty& z) {
    z.OdDataZakres->setText("01-04-2012");
    z.DoDataZakres->setText("30-04-2012");
    z.setModalResult(ui::mrOk);
    z.closeForm();
  });
  // The only April document is a PIT-2, which tag 1 leaves out. The count of previews stays at the
  // one from the first run.
  mWszystkieDokumentyClick(1);
  EXPECT_EQ(wydruki.size(), 1u);
  // The filter has to be taken off also when nothing was found to print.
  EXPECT_FALSE(BazyLista->bSwiadectwo.filtered());
}

}  // namespace
}  // namespace kadry_test
