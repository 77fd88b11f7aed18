#pragma once
// The fixture company of the personnel tests: a single-company program folder of its own with
// KONFIG.DBF for March 2012 (export folder and print headings set), the nine data modules over
// it (every table made by its creator, the working-day calendar filled for 2012), the company
// marked open and the forms test driver in place; with helpers that put persons in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/GBazyZus.h"
#include "data/moduly.h"
#include "data/otwarcie.h"
#include "data/stan.h"
#include "data/tworzenie_ksiegowosc.h"
#include "fixtures/temp_folder.h"
#include "platform/dbase/table.h"
#include "platform/forms/gtest_driver.h"

namespace kadry_test {

// A person put into LPBIORCA by the tests.
struct Osoba {
  int numer;
  std::string nazwisko;
  std::string imie = "Jan";
  std::string lp = "X", uz = "X", ls = "_";
  std::string pesel = {};
  std::string plec = {};
  core::Date urodzenia = {};
};

struct FirmaKadr {
  fixtures::TempFolder katalog{"kadry"};
  std::string program;
  std::string eksport;
  std::string poprzedniKatalog = katalogProgramu();

  FirmaKadr() {
    program = katalog.subfolder("program") + "/";
    eksport = katalog.subfolder("e");
    ustawKatalogProgramu(program);
    zwolnijModulyDanych();
    MKsiega() = StanProgramu{};
    MKsiega().okresRoboczy = core::Period::month(2012, 3);
    MKsiega().dataPodpowiadana = core::Date::fromYmd(2012, 3, 15);
    {
      db::Table konfig("bKonfig");
      konfig.setFolder(program);
      konfig.setTableName("KONFIG.dBF");
      utworzKonfig(konfig, true);
      konfig.open();
      konfig.edit();
      // As the earlier installation stored it: with its trailing backslash.
      konfig.fieldByName("PATH4").setAsString(eksport + "\\");
      konfig.fieldByName("FIRMADRUK").setAsString("Przedsiębiorstwo Handlowe TOLMAR");
      konfig.fieldByName("MIASTODRUK").setAsString("Tarnów");
      konfig.post();
      konfig.close();
    }
    utworzModulyDanych();
    MKsiega().czyFirmaOtwarta = true;
  }
  ~FirmaKadr() {
    zwolnijModulyDanych();
    MKsiega() = StanProgramu{};
    ustawKatalogProgramu(poprzedniKatalog);
  }
  FirmaKadr(const FirmaKadr&) = delete;
  FirmaKadr& operator=(const FirmaKadr&) = delete;

  // Appends the persons to LPBIORCA through a component of its own.
  void dodajOsoby(const std::vector<Osoba>& osoby) const {
    db::Table t;
    t.setFolder(program);
    t.setTableName("LPBIORCA.dBF");
    t.open();
    for (const Osoba& o : osoby) {
      t.append();
      t.fieldByName("NrPracowni").setAsInteger(o.numer);
      t.fieldByName("Nazwisko").setAsString(o.nazwisko);
      t.fieldByName("Nazwisko0").setAsString(kluczNazwiska(o.nazwisko));
      t.fieldByName("PierwszeIm").setAsString(o.imie);
      t.fieldByName("WidocznyLP").setAsString(o.lp);
      t.fieldByName("WidocznyUZ").setAsString(o.uz);
      t.fieldByName("WidocznyLS").setAsString(o.ls);
      t.fieldByName("BiorcPESEL").setAsString(o.pesel);
      t.fieldByName("BiorcaPlec").setAsString(o.plec);
      t.fieldByName("DataUrodze").setAsDate(o.urodzenia);
      t.post();
    }
    t.close();
  }

  // The value of a field in every row of a table of `folder`, in file order.
  static std::vector<std::string> kolumna(const std::string& folder, const std::string& plik,
                                          const std::string& pole) {
    db::Table t;
    t.setFolder(folder);
    t.setTableName(plik);
    t.open();
    std::vector<std::string> w;
    for (t.first(); !t.eof(); t.next()) w.push_back(t.fieldByName(pole).asString());
    t.close();
    return w;
  }
  std::vector<std::string> kolumna(const std::string& plik, const std::string& pole) const {
    return kolumna(program, plik, pole);
  }

  static std::string kluczNazwiska(const std::string& nazwisko);
};

// The fixture of a GoogleTest with the company and the driver.
class Kadry : public ::testing::Test {
 protected:
  FirmaKadr firma;
  ui::GTestDriver driver;
};

}  // namespace kadry_test
