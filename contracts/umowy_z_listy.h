#pragma once
// Contracts of mandate issued in one run for the contractors marked on the list of persons:
// each person's monthly hours and hourly rates, the month's description and amount, and the
// run that issues a contract with its computed bill ("UZ") or a contract alone ("U1").
#include <string>
#include <vector>

#include "platform/core/currency.h"
#include "platform/core/date.h"

namespace db {
class DataSet;
class Table;
}  // namespace db

namespace umowy {

// The month's abbreviation the person fields carry ("STY" .. "GRU") for month 1 .. 12.
std::string skrotMiesiacaUmowy(int miesiac);

// The hours and rates of one month on a person record.
struct GodzinyMiesiaca {
  long long godziny1 = 0;
  core::Currency stawka1;
  long long godziny2 = 0;
  core::Currency stawka2;
  core::Currency kwota;  // UmowaK0..
};
GodzinyMiesiaca godzinyMiesiaca(db::DataSet& biorca, int miesiac);
// hours x rate of both pairs, rounded to the grosz.
core::Currency wynagrodzenieMiesiaca(const GodzinyMiesiaca& g);
// "Liczba godzin 160 x stawka 25,50 zł/godz." for pair 1, " , liczba godzin 20 x stawka 30,00
// zł/godz." appended for pair 2; a pair without hours says nothing.
std::string OpisGodzinUmowy(const GodzinyMiesiaca& g);

// ObliczWynagrodzenie: on the person record (in edit state) every rate rounded to the grosz
// and the twelve amounts recomputed.
void ObliczWynagrodzenie(db::DataSet& biorca);

// "Zaznacz" / "Odznacz": every person of the list marked "#" or unmarked; a row that cannot be
// written is skipped. The list returns to the row that was current.
void zaznaczWszystkieOsoby(db::DataSet& biorca, bool zaznacz);

// What the issue panel holds for a run.
struct UstawieniaWystawiania {
  bool zRachunkiem = true;  // "UZ" with its bill, else "U1" alone
  core::Date data1, data2, data3;
  // Contract alone: the description and the three check boxes.
  std::string kodUmTresc, trescOpis1, trescOpis2;
  bool spoleczne = true, zdrowotne = true, podatek = true;
  // First KODTRESC row, for the contracts with bill.
  std::string kodPierwszy, opisPierwszy;
};

// The refusal of a run with bills whose payout date (date 3) lies before the contract date
// or the bill date; "" when the dates are in order or the run issues contracts alone.
std::string bladDatWystawienia(const UstawieniaWystawiania& ust);

struct WynikWystawiania {
  int wystawione = 0;
  std::vector<std::string> pozostawione;  // persons marked whose document failed
  // The contractors' other bills of the year whose yearly limits the new bills changed.
  std::vector<std::string> doPrzeliczenia;
};

// The rate rows for the bills, positioned by the caller (PODDOCH at the payout year, UBSKALA
// and LPMINIMA at the payout date); unused for contracts alone.
struct TabeleStawek {
  db::DataSet* poddoch = nullptr;
  db::DataSet* ubskala = nullptr;
  db::DataSet* minima = nullptr;
  db::DataSet* dawca = nullptr;
};

// Issues one document into `umowy` for every person of `biorca` marked "#", in list order.
// The contract number comes from `konfig` (in edit state, automatic numbering) whose
// UMDOKUMENT is raised in the record; nullptr: numbers typed by hand, none given. Each
// document gets the next serial. With bill, the person is unmarked after the bill is posted.
// A document that fails is cancelled and the person stays marked.
WynikWystawiania wystawUmowyZListy(db::Table& biorca, db::Table& umowy, db::DataSet* konfig,
                                   const UstawieniaWystawiania& ust, const TabeleStawek& stawki,
                                   const std::string& folderFirmy);

}  // namespace umowy
