#pragma once
// The fixture company of the payroll tests: a single-company program folder for May 2015
// with every table made by its creator (the seeded payer row, rates, scale and minimum wage,
// the calendar of 2015), the data modules over it and helpers that put persons and side
// entries in.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/moduly.h"
#include "data/otwarcie.h"
#include "data/stan.h"
#include "data/tworzenie_ksiegowosc.h"
#include "fixtures/temp_folder.h"
#include "payroll/tworzenie_listy.h"
#include "platform/dbase/table.h"

namespace place_test {

// The May 2015 basic list paid on 31-05-2015, tax paid on 22-06-2015, for `S`.
inline ParametryListy maj2015(const std::string& S = "") {
  ParametryListy p;
  p.D1 = core::Date::fromYmd(2015, 5, 1);
  p.D2 = core::Date::fromYmd(2015, 5, 31);
  p.W = p.D2;
  p.T = core::Date::fromYmd(2015, 6, 22);
  p.S = S;
  return p;
}

struct FirmaPlac {
  fixtures::TempFolder katalog{"place"};
  std::string program;
  std::string poprzedniKatalog = katalogProgramu();

  explicit FirmaPlac(const std::string& rok = "2015", const std::string& miesiac = "05") {
    program = katalog.subfolder("program") + "/";
    ustawKatalogProgramu(program);
    zwolnijModulyDanych();
    MKsiega() = StanProgramu{};
    MKsiega().okresRoboczy = core::Period::fromTexts(rok, miesiac);
    {
      db::Table konfig("bKonfig");
      konfig.setFolder(program);
      konfig.setTableName("KONFIG.dBF");
      utworzKonfig(konfig, true);
    }
    utworzModulyDanych();
    MKsiega().czyFirmaOtwarta = true;
  }
  ~FirmaPlac() {
    zwolnijModulyDanych();
    MKsiega() = StanProgramu{};
    ustawKatalogProgramu(poprzedniKatalog);
  }
  FirmaPlac(const FirmaPlac&) = delete;
  FirmaPlac& operator=(const FirmaPlac&) = delete;

  // Appends one row to a table of the company folder; `wypelnij` sets its fields.
  void dodaj(const std::string& plik, const std::function<void(db::Table&)>& wypelnij) const {
    dodajDo(program, plik, wypelnij);
  }
  // The same in the company folder `folder`.
  static void dodajDo(const std::string& folder, const std::string& plik,
                      const std::function<void(db::Table&)>& wypelnij) {
    db::Table t;
    t.setFolder(folder);
    t.setTableName(plik);
    t.open();
    t.append();
    wypelnij(t);
    t.post();
    t.close();
  }
  // Changes the first row.
  void zmien(const std::string& plik, const std::function<void(db::Table&)>& zmiana) const {
    db::Table t;
    t.setFolder(program);
    t.setTableName(plik);
    t.open();
    t.first();
    t.edit();
    zmiana(t);
    t.post();
    t.close();
  }
  // A sickness entry of May 2015 of person `numer` (100,00 zł of code 0 for 2 days), stamped
  // with the payout month `mcWypla` of 2015 and the payout date `wyplata` (none when empty).
  void dodajZasilek(int numer, const char* mcWypla = "", core::Date wyplata = {}) const {
    dodaj("LPZASILK.dBF", [=](db::Table& t) {
      t.fieldByName("LpRok").setAsString("2015");
      t.fieldByName("LpMiesiac").setAsString("05");
      t.fieldByName("NrPracowni").setAsInteger(numer);
      t.fieldByName("KodZasilku").setAsString("0");
      t.fieldByName("KL4Wyplaty").setAsCurrency(core::Currency::parse("100"));
      t.fieldByName("DniZasilek").setAsInteger(2);
      t.fieldByName("LpRkWypla").setAsString("2015");
      t.fieldByName("LpMcWypla").setAsString(mcWypla);
      if (!wyplata.isEmpty()) t.fieldByName("DataWypla").setAsDate(wyplata);
    });
  }
  // A person paid a monthly salary, visible on the payroll lists, hired in 2014, normal costs
  // and the relief.
  void dodajPracownika(int numer, const std::string& nazwisko, const char* placa,
                       const std::function<void(db::Table&)>& dalej = {}) const {
    dodajPracownikaDo(program, numer, nazwisko, placa, dalej);
  }
  // The same in the company folder `folder`.
  static void dodajPracownikaDo(const std::string& folder, int numer, const std::string& nazwisko,
                                const char* placa,
                                const std::function<void(db::Table&)>& dalej = {}) {
    dodajDo(folder, "LPBIORCA.dBF", [&](db::Table& t) {
      t.fieldByName("NrPracowni").setAsInteger(numer);
      t.fieldByName("Nazwisko").setAsString(nazwisko);
      t.fieldByName("PierwszeIm").setAsString("Jan");
      t.fieldByName("WidocznyLP").setAsString("X");
      t.fieldByName("Przyjecie").setAsDate(core::Date::fromYmd(2014, 1, 2));
      t.fieldByName("GodzinEtat").setAsString("E");
      t.fieldByName("KosztyPrzy").setAsString("_");
      t.fieldByName("UlgaTakNie").setAsString("X");
      t.fieldByName("PodatSkala").setAsString("_");
      t.fieldByName("Czy_FPracy").setAsString("N");
      t.fieldByName("Kalendarz").setAsString("0");
      t.fieldByName("WymPracyC1").setAsString("1");
      t.fieldByName("WymPracyC2").setAsString("1");
      t.fieldByName("KomorkaOrg").setAsString("ADM");
      t.fieldByName("Lista001M4").setAsCurrency(core::Currency::parse(placa));
      if (dalej) dalej(t);
    });
  }
};

}  // namespace place_test
