// The registration documents ZUA, ZZA and ZWUA through their menu commands: the persons marked
// in the picker, the proposed description, the KEDU file and the refusals.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

#include "data/GBazyLis.h"
#include "fixtures/temp_folder.h"
#include "personnel/firma_kadr.h"
#include "personnel/lP_sPrac.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/forms/qt_text.h"
#include "zus/lT_tZZus.h"
#include "zus/polecenia_zus.h"

using core::Date;

namespace {

// Enters persons into the employee table, runs a menu command and checks the XML file or the
// message it leads to. The fixture constructor first points the payer record at a temporary
// folder. Then dodaj appends the persons, and uruchom registers one script for the picker and one
// for the transmission form before it calls the command, because both forms open while the command
// runs. The form script presses the button and copies the texts out; the test reads the file,
// named after the proposed description, once the command has returned.
struct Osoba {
  int numer;
  std::string nazwisko, imie, pesel;
  Date urodzenia;
  // Extra fields as name and text pairs. dodaj writes them after the fixed fields, so an entry
  // naming one of those would replace its value.
  std::vector<std::pair<const char*, std::string>> pola = {};
};

class Zgloszenia : public kadry_test::Kadry {
 protected:
  // Must stay declared before folder, whose initialiser calls katalog.path(): members are
  // initialised in declaration order.
  fixtures::TempFolder katalog{"zgloszenia"};
  std::string folder = katalog.path() + "/PP";

  Zgloszenia() {
    core::createFolders(folder);
    // This file is in the folder before any command runs, so the refusal test expects a count of
    // one file, not zero.
    core::writeFile(folder + "/PLATNIK.REP", "x");
    db::Table& d = BazyLista->bDawca;
    d.open();
    d.first();
    d.edit();
    // Stored with a trailing backslash, while the tests read the result back through a path joined
    // with a slash.
    d.fieldByName("SciezkaPP").setAsString(folder + "\\");
    d.fieldByName("DawcaNIP").setAsString("123-456-32-18");
    d.fieldByName("NazwaSkrot").setAsString("Łąka");
    d.post();
    d.close();
    // This date comes back as 2015-01-10 in the closing section of both kinds of document.
    MKsiega().dataPodpowiadana = Date::fromYmd(2015, 1, 10);
  }

  static void dodaj(const std::vector<Osoba>& osoby) {
    db::Table t;
    t.setFolder(katalogProgramu());
    t.setTableName("LPBIORCA.dBF");
    t.open();
    for (const Osoba& o : osoby) {
      t.append();
      t.fieldByName("NrPracowni").setAsInteger(o.numer);
      t.fieldByName("Nazwisko").setAsString(o.nazwisko);
      t.fieldByName("PierwszeIm").setAsString(o.imie);
      t.fieldByName("BiorcPESEL").setAsString(o.pesel);
      t.fieldByName("DataUrodze").setAsDate(o.urodzenia);
      t.fieldByName("WidocznyLP").setAsString("X");
      t.fieldByName("WidocznyUZ").setAsString("_");
      t.fieldByName("WidocznyLS").setAsString("_");
      for (const auto& [pole, wartosc] : o.pola) {
        // A value is a date when it has ten characters with a hyphen in third place: "01-01-2015"
        // is parsed, while "33-100" has the hyphen but six characters and stays text. The length
        // is tested first, so index 2 is not read in a shorter string.
        if (wartosc.size() == 10 && wartosc[2] == '-')
          t.fieldByName(pole).setAsDate(Date::parse(wartosc));
        else
          t.fieldByName(pole).setAsString(wartosc);
      }
      t.post();
    }
    t.close();
  }

  // The picker marks the persons of the given rows (0-based, in the picker's order) and
  // accepts; the form runs `skrypt`.
  void uruchom(void (*polecenie)(), std::vector<int> wiersze,
               std::function<void(TTransmisjaDoPlatnikaZgloszeniowe&)> skrypt) {
    driver.onForm<TSzukaj_Pracownikow>(
        [wiersze](TSzukaj_Pracownikow& f) {
          db::Table& t = BazyLista->bBiorca;
          for (int w : wiersze) {
            // Each search restarts at the first row, so the numbers in wiersze are absolute
            // positions and may come in any order. An empty list skips the loop and accepts the
            // picker with nobody marked.
            t.first();
            for (int i = 0; i < w; ++i) t.next();
            f.KlawZaznaczClick();
          }
          f.KlawZatwierdzClick();
        },
        1);
    driver.onForm<TTransmisjaDoPlatnikaZgloszeniowe>(
        [skrypt](TTransmisjaDoPlatnikaZgloszeniowe& f) {
          skrypt(f);
          // Ends the form whatever the script did, so that the command can return to uruchom.
          f.setModalResult(ui::mrCancel);
        },
        1);
    polecenie();
  }
};

// The three persons differ in what they lack: the first has nearly everything, the second has no
// PESEL but a second name, the third has little beyond the two insurance dates.
TEST_F(Zgloszenia, ZuaDlaTrzechZaznaczonych) {
  dodaj({{1, "Kowalski", "Jan", "80010112340", Date::fromYmd(1980, 1, 1),
          {{"KodTytulu1", "01"}, {"KodTytulu2", "10"}, {"KodTytulu3", "0"}, {"KodTytulu4", "0"},
           {"DSpoleczne", "01-01-2015"}, {"DZdrowotne", "01-01-2015"}, {"Emerytalne", "x"},
           {"Rentowe", "X"}, {"Chorobowe", "_"}, {"Wypadkowe", "X"}, {"KodKasyNfz", "06R"},
           {"BiorKodPoc", "33-100"}, {"BiorMiejsc", "Tarnów"}, {"BiorcUlica", "Łąkowa & Polna"},
           {"Bio2KodPoc", "3310"}, {"BiorcaPlec", "M"}, {"Obywatelst", "polskie"}}},
         {2, "Nowak", "Anna", "", Date::fromYmd(1981, 2, 2),
          {{"DSpoleczne", "02-01-2015"}, {"DZdrowotne", "02-01-2015"}, {"DrugieImie", "Maria"}}},
         {3, "Zając", "Ewa", "81020212345", Date::fromYmd(1982, 3, 3),
          {{"DSpoleczne", "03-01-2015"}, {"DZdrowotne", "03-01-2015"}}}});
  std::string opis, wynik;
  // The texts are copied inside the script because the form belongs to the command; opis and wynik
  // are captured by reference and read after uruchom returns.
  uruchom(&mTransmisjaZUAClick, {0, 1, 2}, [&](TTransmisjaDoPlatnikaZgloszeniowe& f) {
    opis = ui::ss(f.Edit1->text());
    ui::press(*f.KlawZatwierdz);
    wynik = ui::ss(f.Label1->text());
    EXPECT_TRUE(f.KlawZatwierdz->isHidden());
  });
  EXPECT_EQ(opis, "FIRMA-ZUA-Kowalski-Nowak-Zając");
  EXPECT_EQ(wynik,
            "Plik z dokumentami zgłoszeniowymi dla wybranych pracowników został poprawnie "
            "przygotowany!");
  const std::string plik = folder + "/" + opis + ".XML";
  const std::string x = core::readFile(plik);
  // Each fragment is looked for on its own, so the text between two fragments is not checked. The
  // first person's values show the conversions: codes "01" and "10" join into 0110, "33-100" loses
  // its hyphen, "x" and "X" both give true, "_" gives false, and the ampersand is escaped.
  for (const char* wiersz :
       {"<ZUSZUA status_kontroli=\"0\" id_dokumentu=\"1\">\r\n<I><p1>true</p1></I>\r\n<II>\r\n"
        "<p1>1234563218</p1>\r\n<p6>Łąka</p6>\r\n</II>\r\n<III>\r\n<p1>80010112340</p1>\r\n",
        "<p5>Kowalski</p5>\r\n<p6>Jan</p6>\r\n<p7>1980-01-01</p7>\r\n</III>\r\n<IV>\r\n"
        "<p3>polskie</p3>\r\n<p4>M</p4>\r\n</IV>\r\n<V>\r\n<p1>\r\n<p1>0110</p1>\r\n<p2>0</p2>\r\n"
        "<p3>0</p3>\r\n</p1>\r\n</V>\r\n<VI>\r\n<p1>2015-01-01</p1>\r\n<p2>true</p2>\r\n"
        "<p3>true</p3>\r\n<p4>false</p4>\r\n<p5>true</p5>\r\n</VI>\r\n<VII>\r\n"
        "<p1>2015-01-01</p1>\r\n<p2>06R</p2>\r\n</VII>\r\n<XI>\r\n<p1>33100</p1>\r\n"
        "<p2>Tarnów</p2>\r\n",
        "<p4>Łąkowa &amp; Polna</p4>\r\n",
        "<XII>\r\n<p2></p2>\r\n",  // a four-digit code leaves p1 out
        "</XII>\r\n<XIV><p1>2015-01-10</p1></XIV>\r\n</ZUSZUA>\r\n",
        "<ZUSZUA status_kontroli=\"0\" id_dokumentu=\"2\">",
        "<III>\r\n<p3></p3>\r\n",  // no PESEL: no p1
        "<IV>\r\n<p1>Maria</p1>\r\n<p3></p3>\r\n",
        "<ZUSZUA status_kontroli=\"0\" id_dokumentu=\"3\">"})
    EXPECT_NE(x.find(wiersz), std::string::npos) << wiersz;
  EXPECT_EQ(x.find("id_dokumentu=\"4\""), std::string::npos);
  int kod = 0;
  // The exit code comes back in kod. Where xmllint is not installed, the well-formedness check is
  // left out and the test still passes.
  fixtures::runCommand("command -v xmllint", kod);
  if (kod == 0) {
    fixtures::runCommand("xmllint --noout '" + plik + "' 2>&1", kod);
    EXPECT_EQ(kod, 0);
  }
  EXPECT_TRUE(driver.failures().empty());
  // The picker works on this shared table, so the command has to leave it closed and without a
  // filter for whoever opens it next.
  EXPECT_FALSE(BazyLista->bBiorca.active());
  EXPECT_FALSE(BazyLista->bBiorca.filtered());
}

// The deregistration date is the day after Zwolnienie: 31-12-2014 gives 2015-01-01 and 15-01-2015
// gives 2015-01-16. Without KodWyrejes the reason is 100; a code that was entered, here 500, is
// kept.
TEST_F(Zgloszenia, ZwuaDataWyrejestrowaniaIPowod) {
  dodaj({{1, "Kowalski", "Jan", "80010112340", Date::fromYmd(1980, 1, 1),
          {{"Zwolnienie", "31-12-2014"}}},
         {2, "Nowak", "Anna", "81020212345", Date::fromYmd(1981, 2, 2),
          {{"Zwolnienie", "15-01-2015"}, {"KodWyrejes", "500"}}}});
  std::string opis;
  uruchom(&mTransmisjaZWUAClick, {0, 1}, [&](TTransmisjaDoPlatnikaZgloszeniowe& f) {
    opis = ui::ss(f.Edit1->text());
    ui::press(*f.KlawZatwierdz);
  });
  const std::string x = core::readFile(folder + "/" + opis + ".XML");
  EXPECT_NE(x.find("</p1>\r\n<p2>2015-01-01</p2>\r\n<p3>100</p3>\r\n</IV>\r\n"
                   "<V><p1>2015-01-10</p1></V>\r\n</ZUSZWUA>"),
            std::string::npos);
  EXPECT_NE(x.find("<p2>2015-01-16</p2>\r\n<p3>500</p3>"), std::string::npos);
  EXPECT_EQ(x.find("<VI>"), std::string::npos);
}

// Kowalski has a birth date but no insurance dates, Nowak the reverse, so each one trips a
// different check.
TEST_F(Zgloszenia, Odmowy) {
  dodaj({{1, "Kowalski", "Jan", "80010112340", Date::fromYmd(1980, 1, 1), {}},
         {2, "Nowak", "Anna", "81020212345", {},
          {{"DSpoleczne", "02-01-2015"}, {"DZdrowotne", "02-01-2015"}}}});
  // A refusal leaves the confirm button visible, whereas a successful run hides it.
  auto zatwierdz = [](TTransmisjaDoPlatnikaZgloszeniowe& f) {
    ui::press(*f.KlawZatwierdz);
    EXPECT_FALSE(f.KlawZatwierdz->isHidden());
  };
  // Nobody marked: the description says so and nothing is written.
  driver.onMessage("W poprzedniej tabeli nie zaznaczono żadnego pracownika!", ui::mrOk, 1);
  uruchom(&mTransmisjaZUAClick, {}, [&](TTransmisjaDoPlatnikaZgloszeniowe& f) {
    EXPECT_EQ(ui::ss(f.Edit1->text()), "W poprzedniej tabeli nie zaznaczono żadnego pracownika");
    zatwierdz(f);
  });
  // A person without a date the document needs is named.
  driver.onMessage("Osoba  \"Kowalski Jan\"  nie ma wpisanej daty powstania obowiązku "
                   "ubezpieczeń społecznych!",
                   ui::mrOk, 1);
  uruchom(&mTransmisjaZUAClick, {0}, zatwierdz);
  driver.onMessage("Osoba  \"Nowak Anna\"  nie ma wpisanej daty urodzenia!", ui::mrOk, 1);
  uruchom(&mTransmisjaZUAClick, {1}, zatwierdz);
  // A description that would leave the payer folder.
  driver.onMessage("Opis zestawu zawiera niedozwolone znaki", ui::mrOk, 1);
  // Nowak still has no birth date, yet the message expected is the one about the description, so
  // the description is checked before the persons.
  uruchom(&mTransmisjaZUAClick, {1}, [&](TTransmisjaDoPlatnikaZgloszeniowe& f) {
    f.Edit1->setText("../inny");
    zatwierdz(f);
  });
  // One message for each of the four runs: a refusal stops at its first reason.
  EXPECT_EQ(driver.messageTexts().size(), 4u);
  EXPECT_TRUE(driver.failures().empty());
  size_t pliki = 0;
  for ([[maybe_unused]] const auto& p : std::filesystem::directory_iterator(folder)) ++pliki;
  EXPECT_EQ(pliki, 1u);  // PLATNIK.REP alone
}

}  // namespace
