#include "payroll_reports/kartoteki_plac.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include "data/otwarta_tabela.h"
#include "data/sumowanie_wierszy.h"
#include "platform/core/period.h"
#include "platform/core/text.h"
#include "platform/dbase/table.h"
#include "platform/dbase/value.h"

namespace {

void sumuj(bool lista, const std::string& tryb, db::DataSet& zrodlo, db::Table& pomoc) {
  if (lista)
    sumujWierszListyDoBazyPomoc(tryb, zrodlo, pomoc);
  else
    sumujWierszUmowyDoBazyPomoc(tryb, zrodlo, pomoc);
}

// Adds the row into the work row whose field `klucz` holds the same value, else starts one.
void sumujDoKlucza(bool lista, db::DataSet& zrodlo, db::Table& pomoc, const std::string& klucz,
                   bool bezWielkosciLiter) {
  db::LocateOptions o;
  o.caseInsensitive = bezWielkosciLiter;
  const bool jest =
      !pomoc.isEmpty() && pomoc.locate(klucz, {db::Value(zrodlo.fieldByName(klucz).asString())}, o);
  sumuj(lista, jest ? "DODAJ" : "NOWY", zrodlo, pomoc);
}

// The work row of a month takes the identity of the month's first row; when that row has no
// tax payment date, the date of a later row of the month stands in for it, so that a card
// never lacks the date of a tax that was paid.
void uzupelnijDatePodatku(db::DataSet& zrodlo, db::Table& pomoc) {
  const core::Date data = zrodlo.fieldByName("DatPodatek").asDate();
  if (data.isEmpty() || !pomoc.fieldByName("DatPodatek").asDate().isEmpty()) return;
  pomoc.edit();
  try {
    pomoc.fieldByName("DatPodatek").setAsDate(data);
    pomoc.post();
  } catch (...) {
    pomoc.cancel();
    throw;
  }
}

// The fields of a table's rows that decide whether a row was paid in the year, each looked up
// when it is first read: a walk over a year's rows does not look them up once a row.
class PolaWyplaty {
 public:
  explicit PolaWyplaty(db::DataSet& t) : t_(t) {}
  db::Field& nr() { return pole(nr_, "NrPracowni"); }
  db::Field& rok() { return pole(rok_, "LpRkWypla"); }
  db::Field& typ() { return pole(typ_, "LpTypListy"); }

 private:
  db::Field& pole(db::Field*& f, const char* nazwa) {
    if (!f) f = &t_.fieldByName(nazwa);
    return *f;
  }
  db::DataSet& t_;
  db::Field *nr_ = nullptr, *rok_ = nullptr, *typ_ = nullptr;
};

bool wyplacony(PolaWyplaty& p, long long nrPracownika, const std::string& rok, bool lista) {
  if (p.nr().asInteger() != nrPracownika) return false;
  if (core::trim(p.rok().asString()) != rok) return false;
  return !lista || core::trim(p.typ().asString()) != "LR";
}

}  // namespace

bool wyplaconyWRoku(db::DataSet& wiersz, long long nrPracownika, const std::string& rok,
                    bool lista) {
  PolaWyplaty p(wiersz);
  return wyplacony(p, nrPracownika, rok, lista);
}

WyplatyRoku::WyplatyRoku(const std::string& folder, bool lista, const std::string& rok)
    : lista_(lista) {
  const int r = core::Period::yearFromText(rok);
  for (int y : {r - 1, r}) {
    std::unique_ptr<db::Table> t = tabelaRoku(folder, lista ? "LpMc" : "UmMc", y);
    if (!t) continue;
    PolaWyplaty p(*t);
    for (t->first(); !t->eof(); t->next()) {
      const long long nr = p.nr().asInteger();
      if (wyplacony(p, nr, rok, lista)) wiersze_[nr].emplace_back(t.get(), t->bookmark());
    }
    tabele_.push_back(std::move(t));
  }
}

WyplatyRoku::~WyplatyRoku() = default;

void WyplatyRoku::zbierz(long long nrPracownika, SumowanieKartoteki sposob, db::Table& pomoc) {
  const auto w = wiersze_.find(nrPracownika);
  if (w == wiersze_.end()) return;
  for (const auto& [t, zakladka] : w->second) {
    t->gotoBookmark(zakladka);
    if (sposob == SumowanieKartoteki::Wiersz)
      sumuj(lista_, "NOWY", *t, pomoc);
    else {
      sumujDoKlucza(lista_, *t, pomoc, "LpMcWypla", false);
      uzupelnijDatePodatku(*t, pomoc);
    }
  }
}

void zbierzWyplatyOsoby(const std::string& folder, bool lista, const std::string& rok,
                        long long nrPracownika, SumowanieKartoteki sposob, db::Table& pomoc) {
  WyplatyRoku(folder, lista, rok).zbierz(nrPracownika, sposob, pomoc);
}

const Analiza* analizaPolecenia(int kod) {
  static const Analiza t[] = {
      {61, true, "LpMcWypla", "LP_POMOC.DBF", "INrIndeks", "z list płac ( wg miesiąca wypłaty )."},
      {62, false, "LpMcWypla", "LP_POMOC.DBF", "INrIndeks",
       "z umów zlecenia ( wg miesiąca wypłaty )."},
      {63, true, "NrPracowni", "NAZWISKO.DBF", "INazwisko", "z list płac ( wg pracowników )."},
      {64, false, "NrPracowni", "NAZWISKO.DBF", "INazwisko", "z umów zlecenia ( wg pracowników )."},
      {65, true, "KomorkaOrg", "NAZWISKO.DBF", "INazwisko",
       "z list płac ( wg komórek organizacyjnych )."},
      {66, false, "KomorkaOrg", "NAZWISKO.DBF", "INazwisko",
       "z umów zlecenia ( wg komórek organizacyjnych )."},
      {67, true, "Kod_Stanow", "NAZWISKO.DBF", "INazwisko",
       "z list płac ( wg stanowisk w firmie )."},
      {68, false, "Kod_Stanow", "NAZWISKO.DBF", "INazwisko",
       "z umów zlecenia ( wg stanowisk w firmie )."},
  };
  for (const Analiza& a : t)
    if (a.kod == kod) return &a;
  return nullptr;
}

void sumujAnalize(const Analiza& a, db::DataSet& z, db::Table& pomoc, core::Date od,
                  core::Date do_) {
  for (z.first(); !z.eof(); z.next()) {
    const core::Date d = z.fieldByName("DataWypla").asDate();
    if (d.isEmpty() || d < od || do_ < d) continue;
    if (a.lista && core::trim(z.fieldByName("LpTypListy").asString()) == "LR") continue;
    sumujDoKlucza(a.lista, z, pomoc, a.klucz, true);
  }
}

void kluczDoNazwiska(const Analiza& a, db::Table& pomoc) {
  const std::string k = a.klucz;
  if (k != "KomorkaOrg" && k != "Kod_Stanow") return;
  // Changing the indexed surname moves the row in the index: walk the rows as they were.
  std::vector<db::Bookmark> wiersze;
  for (pomoc.first(); !pomoc.eof(); pomoc.next()) wiersze.push_back(pomoc.bookmark());
  for (db::Bookmark b : wiersze) {
    pomoc.gotoBookmark(b);
    pomoc.edit();
    pomoc.fieldByName("Nazwisko").setAsString(pomoc.fieldByName(k).asString());
    pomoc.post();
  }
}
