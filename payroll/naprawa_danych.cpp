#include "payroll/naprawa_danych.h"

#include <functional>
#include <map>
#include <unordered_map>

#include "data/katalog.h"
#include "platform/core/text.h"
#include "platform/dbase/table.h"

namespace {

// Walks the table from its first row; each row `zmien` takes is changed in edit state and
// posted, a row that fails is cancelled and its failure passed on. `zmien` returns false for a row
// it leaves alone.
int dlaKazdegoWiersza(db::Table& t, const std::function<bool(db::Table&)>& zmien,
                      const std::function<void()>& poZapisie = {}) {
  int zmienione = 0;
  for (t.first(); !t.eof(); t.next()) {
    try {
      t.edit();
      if (!zmien(t)) {
        t.cancel();
        continue;
      }
      t.post();
      ++zmienione;
      if (poZapisie) poZapisie();
    } catch (const std::exception&) {
      try {
        if (t.state() != db::DataSetState::Browse) t.cancel();
      } catch (const std::exception&) {
        // Sound fallback: nothing of the row was written; the first failure is passed on.
      }
      throw;
    }
  }
  return zmienione;
}

bool tenSamTyp(db::Table& t, const std::string& typ) {
  return core::trim(t.fieldByName("LPTYPLISTY").asString()) == typ;
}

}  // namespace

bool jestPolemKwotyListy(const std::string& pole) {
  const std::string nazwa = core::upper(core::trim(pole));
  if (nazwa.size() != 10 || nazwa.substr(8) != "M4") return false;
  for (const db::FieldDef& f : opisTabeli("LPMC").pola)
    if (f.type == db::FieldType::Numeric && core::upper(f.name) == nazwa) return true;
  return false;
}

std::string sprawdzPolaPrzeniesienia(const std::string& z, const std::string& na) {
  for (const std::string& pole : {z, na})
    if (!jestPolemKwotyListy(pole))
      return "Pole  \"" + core::trim(pole) +
             "\"  nie jest polem kwoty listy płac  ( np. LISTA007M4 ) !";
  if (core::equalsIgnoreCase(core::trim(z), core::trim(na)))
    return "Pole  \"" + core::trim(z) +
           "\"  podano dwa razy !  Wpisz dwa różne pola kwot listy płac ...";
  return "";
}

int przeniesKwote(db::Table& lista, const std::string& typ, const std::string& z,
                  const std::string& na) {
  db::Field& zrodlo = lista.fieldByName(core::trim(z));
  db::Field& cel = lista.fieldByName(core::trim(na));
  return dlaKazdegoWiersza(lista, [&](db::Table& t) {
    if (!tenSamTyp(t, typ)) return false;
    cel.setAsCurrency(cel.asCurrency() + zrodlo.asCurrency());
    zrodlo.setAsCurrency(core::Currency());
    return true;
  });
}

int ponumerujUmowy(db::Table& umowy) {
  int licznik = 1;
  return dlaKazdegoWiersza(
      umowy,
      [&](db::Table& t) {
        t.fieldByName("LpNrReczny").setAsString(std::to_string(licznik));
        return true;
      },
      [&] { ++licznik; });
}

int uzupelnijZKartotekiOsob(db::Table& tabela, db::Table& biorcy, const std::string& pole) {
  // The person file read once: the first row of each person number, as a lookup would find.
  std::unordered_map<long long, std::string> wartosci;
  db::Field& numerOsoby = biorcy.fieldByName("NrPracowni");
  db::Field& wartoscOsoby = biorcy.fieldByName(pole);
  for (biorcy.first(); !biorcy.eof(); biorcy.next())
    if (!numerOsoby.isNull()) wartosci.try_emplace(numerOsoby.asInteger(), wartoscOsoby.asString());
  db::Field& numer = tabela.fieldByName("NrPracowni");
  db::Field& cel = tabela.fieldByName(pole);
  return dlaKazdegoWiersza(tabela, [&](db::Table&) {
    if (numer.isNull()) return false;
    auto it = wartosci.find(numer.asInteger());
    if (it == wartosci.end()) return false;
    cel.setAsString(it->second);
    return true;
  });
}

int uzupelnijPodstaweWynagrodzenia(db::Table& lista) {
  // The largest basic pay of each person over the whole year, on lists of every kind; the
  // walk below changes no LISTA001M4, so one pass before it gives what a search per row would.
  std::map<long long, core::Currency> najwieksza;
  db::Field& numer = lista.fieldByName("NrPracowni");
  db::Field& placa = lista.fieldByName("LISTA001M4");
  for (lista.first(); !lista.eof(); lista.next()) {
    core::Currency& m = najwieksza[numer.asInteger()];
    if (placa.asCurrency() > m) m = placa.asCurrency();
  }
  db::Field& podstawa = lista.fieldByName("LISTA001M0");
  db::Field& chorobowe = lista.fieldByName("ROZNE001M4");
  db::Field& zasilek = lista.fieldByName("ROZNE003M4");
  return dlaKazdegoWiersza(lista, [&](db::Table& t) {
    if (!tenSamTyp(t, "LP") || !podstawa.asCurrency().isZero()) return false;
    const core::Currency choroba = chorobowe.asCurrency() + zasilek.asCurrency();
    if (choroba.isZero())
      podstawa.setAsCurrency(placa.asCurrency());
    else if (choroba > core::Currency())
      podstawa.setAsCurrency(najwieksza[numer.asInteger()]);
    else
      return false;
    return true;
  });
}

int ustawStawkeGodzinNocnych(db::Table& karty, const std::string& miesiac, core::Currency stawka) {
  return dlaKazdegoWiersza(karty, [&](db::Table& t) {
    if (t.fieldByName("LPMIESIAC").asString() != miesiac) return false;
    t.fieldByName("NOCNE_32").setAsCurrency(stawka);
    return true;
  });
}

core::Currency stawkaGodzinNocnych(const std::string& tekst) {
  try {
    return core::Currency::parse(core::trim(tekst));
  } catch (const std::exception&) {
    // Sound fallback: a rate that does not read as an amount is the field's usual 1,88, which
    // the tool's own field proposes.
    return core::Currency::parse("1,88");
  }
}
