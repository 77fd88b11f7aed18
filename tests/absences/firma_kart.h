#pragma once
// The fixture company of the time-card tests: a single-company program folder with KONFIG for
// February 2012, the data modules over it (every table made by its creator, the working-day
// calendar filled for 2012), the company open and the forms test driver in place; with helpers
// that put persons, cards, leave and sickness entries in.
#include <gtest/gtest.h>

#include <string>

#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/moduly.h"
#include "data/otwarcie.h"
#include "data/stan.h"
#include "data/tworzenie_ksiegowosc.h"
#include "data/tworzenie_place.h"
#include "fixtures/temp_folder.h"
#include "platform/core/files.h"
#include "platform/core/numfmt.h"
#include "platform/dbase/table.h"
#include "platform/forms/gtest_driver.h"

namespace karty_test {

inline core::Currency zl(const char* t) {
  return core::Currency::parse(t);
}

struct Osoba {
  int numer = 1;
  std::string nazwisko = "KOWALSKI";
  std::string imie = "Jan";
  std::string c1 = "1", c2 = "1";
  std::string kalendarz = "0";
  core::Date przyjecie = core::Date::fromYmd(2010, 1, 1);
  core::Date zwolnienie = {};
  std::string czasPracy = "T";
  std::string lp = "X";
  const char* podstawa = "0";    // Lista001M4
  const char* stawka = "20";     // Lista001M7
  const char* stawka50 = "30";   // Lista002M7
  const char* stawka100 = "40";  // Lista003M7
};

// Appends a row of a year's payroll table "LpMc<rok>.dbf" in `folder` (made when missing): list
// kind `typ`, month, person, 20 working days, the hours worked and basic pay `kwota`.
inline void dodajListe(const std::string& folder, int rok, int miesiac, const char* typ, int numer,
                       const char* kwota, const char* godziny) {
  db::Table t;
  t.setFolder(folder);
  const std::string plik = "LpMc" + std::to_string(rok) + ".dbf";
  t.setTableName(plik);
  if (!core::fileExistsIgnoreCase(folder, plik)) utworzListePlac(t, plik);
  t.open();
  t.append();
  t.fieldByName("LpTypListy").setAsString(typ);
  t.fieldByName("LpRok").setAsString(std::to_string(rok));
  t.fieldByName("LpMiesiac")
      .setAsString(miesiac < 10 ? "0" + std::to_string(miesiac) : std::to_string(miesiac));
  t.fieldByName("NrPracowni").setAsInteger(numer);
  t.fieldByName("DniRobocze").setAsCurrency(zl("20"));
  t.fieldByName("GodRobocze").setAsCurrency(zl(godziny));
  t.fieldByName("Lista001M4").setAsCurrency(zl(kwota));
  t.post();
  t.close();
}

struct FirmaKart {
  fixtures::TempFolder katalog{"karty"};
  std::string program;
  std::string poprzedniKatalog = katalogProgramu();

  explicit FirmaKart(const std::string& miesiac = "02") {
    program = katalog.subfolder("program") + "/";
    ustawKatalogProgramu(program);
    zwolnijModulyDanych();
    MKsiega() = StanProgramu{};
    MKsiega().okresRoboczy = core::Period::fromTexts("2012", miesiac);
    MKsiega().dataPodpowiadana = core::Date::fromYmd(2012, 2, 15);
    {
      db::Table konfig("bKonfig");
      konfig.setFolder(program);
      konfig.setTableName("KONFIG.dBF");
      utworzKonfig(konfig, true);
      konfig.open();
      konfig.edit();
      konfig.fieldByName("NaDokKpKw1").setAsString("Przedsiębiorstwo Handlowe TOLMAR");
      konfig.fieldByName("NaDokKpKw3").setAsString("33-100 Tarnów, ul. Krakowska 1");
      konfig.post();
      konfig.close();
    }
    utworzModulyDanych();
    MKsiega().czyFirmaOtwarta = true;
  }
  ~FirmaKart() {
    zwolnijModulyDanych();
    MKsiega() = StanProgramu{};
    ustawKatalogProgramu(poprzedniKatalog);
  }
  FirmaKart(const FirmaKart&) = delete;
  FirmaKart& operator=(const FirmaKart&) = delete;

  // Sets payer fields (opens and closes LPDAWCA).
  void ustawDawce(const std::string& parametr4, const std::string& parametr6,
                  const std::string& nocDodatek) const {
    db::Table& d = BazyLista->bDawca;
    d.open();
    if (d.isEmpty())
      d.append();
    else
      d.edit();
    d.fieldByName("Parametr_4").setAsString(parametr4);
    d.fieldByName("Parametr_6").setAsString(parametr6);
    d.fieldByName("NocDodatek").setAsString(nocDodatek);
    d.post();
    d.close();
  }

  // Appends a person to the open `bBiorca` and leaves it current.
  static void dodajOsobe(db::Table& b, const Osoba& o) {
    b.append();
    b.fieldByName("NrPracowni").setAsInteger(o.numer);
    b.fieldByName("Nazwisko").setAsString(o.nazwisko);
    b.fieldByName("PierwszeIm").setAsString(o.imie);
    b.fieldByName("WymPracyC1").setAsString(o.c1);
    b.fieldByName("WymPracyC2").setAsString(o.c2);
    b.fieldByName("Kalendarz").setAsString(o.kalendarz);
    b.fieldByName("Przyjecie").setAsDate(o.przyjecie);
    b.fieldByName("Zwolnienie").setAsDate(o.zwolnienie);
    b.fieldByName("Czas_Pracy").setAsString(o.czasPracy);
    b.fieldByName("WidocznyLP").setAsString(o.lp);
    b.fieldByName("WidocznyUZ").setAsString("_");
    b.fieldByName("WidocznyLS").setAsString("_");
    b.fieldByName("Lista001M4").setAsCurrency(zl(o.podstawa));
    b.fieldByName("Lista001M7").setAsCurrency(zl(o.stawka));
    b.fieldByName("Lista002M7").setAsCurrency(zl(o.stawka50));
    b.fieldByName("Lista003M7").setAsCurrency(zl(o.stawka100));
    b.post();
  }
};

class Karty : public ::testing::Test {
 protected:
  FirmaKart firma;
  ui::GTestDriver driver;
};

}  // namespace karty_test
