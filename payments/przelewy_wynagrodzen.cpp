/*
 * Collects the payments due by bank transfer in a date range into a work table and sums them. The
 * persons with a bank account are first read into a map, then the source rows are walked once and
 * those that pass the date, type, amount and person tests are appended to `l`. The sum reads the
 * amount field written there. The walks move the current row of the tables passed in.
 */
#include "payments/przelewy_wynagrodzen.h"

#include <algorithm>
#include <map>

#include "platform/core/text.h"

namespace {

struct Biorca {
  std::string nazwisko, pierwszeIm, kodPoczty, miejscowosc, ulica, nrDomu, lokal;
  std::string konto0, konto1, konto2;
};

// Pairs of source and target field. The position links the values stored by osobyZKontem to the
// fields filled later, and the surname must stay first because failures are reported by element 0.
const char* const kPolaBiorcy[][2] = {{"NAZWISKO", "NAZWISKO"},     {"PIERWSZEIM", "PIERWSZEIM"},
                                      {"BIORKODPOC", "BIORKODPOC"}, {"BIORMIEJSC", "BIORMIEJSC"},
                                      {"BIORCULICA", "BIORCULICA"}, {"BIORNRDOMU", "BIORNRDOMU"},
                                      {"BIORCLOKAL", "BIORCLOKAL"}, {"BIORKONTO0", "BIORKONTO0"},
                                      {"BIORKONTO1", "BIORKONTO1"}, {"BIORKONTO2", "BIORKONTO2"}};

// The persons paid to a bank account, by number, with the fields a transfer copies.
std::map<long long, std::vector<std::string>> osobyZKontem(db::DataSet& b) {
  std::map<long long, std::vector<std::string>> osoby;
  for (b.first(); !b.eof(); b.next()) {
    if (core::trim(b.fieldByName("BIORKONTO3").asString()) != "X") continue;
    std::vector<std::string> w;
    for (const auto& p : kPolaBiorcy) w.push_back(b.fieldByName(p[0]).asString());
    // For a repeated person number emplace keeps the first row.
    osoby.emplace(b.fieldByName("NRPRACOWNI").asInteger(), std::move(w));
  }
  return osoby;
}

}  // namespace

// An unknown kind gives an empty list, so no source row matches and nothing is collected.
std::vector<std::string> rodzajeWierszyPrzelewow(const std::string& rodzaj) {
  if (rodzaj == "LP") return {"LP"};
  if (rodzaj == "LD") return {"LD", "LS"};
  if (rodzaj == "UZ") return {"UZ", "R1"};
  if (rodzaj == "UD") return {"UD", "R2"};
  if (rodzaj == "UA") return {"UA", "R3"};
  if (rodzaj == "UM") return {"UM", "R4"};
  if (rodzaj == "UN") return {"UN", "R5"};
  if (rodzaj == "UB") return {"UB", "R6", "UC", "R7"};
  return {};
}

bool zListyPlac(const std::string& rodzaj) {
  return rodzaj == "LP" || rodzaj == "LD";
}

WynikZbierania wypelnijBazeInformacjamiOPrzelewach(db::DataSet& z, db::DataSet& bBiorca,
                                                   db::DataSet& l, const std::string& rodzaj,
                                                   core::Date dataOd, core::Date dataDo,
                                                   const std::function<void(int, int)>& postep) {
  WynikZbierania wynik;
  const std::vector<std::string> rodzaje = rodzajeWierszyPrzelewow(rodzaj);
  const bool lista = zListyPlac(rodzaj);
  const auto osoby = osobyZKontem(bBiorca);
  const int ile = z.recordCount();
  int numer = 0;
  for (z.first(); !z.eof(); z.next()) {
    if (postep) postep(++numer, ile);
    const core::Date wyplata = z.fieldByName("DATAWYPLA").asDate();
    // Both ends of the range are included.
    if (wyplata < dataOd || wyplata > dataDo) continue;
    const std::string typ = core::trim(z.fieldByName("LPTYPLISTY").asString());
    if (std::find(rodzaje.begin(), rodzaje.end(), typ) == rodzaje.end()) continue;
    const core::Currency bank = z.fieldByName("WYPLA002M4").asCurrency();
    // A payroll row needs a bank amount above zero; other rows need their own "X" mark, whatever
    // the amount.
    if (lista ? bank <= core::Currency()
              : core::trim(z.fieldByName("BIORKONTO3").asString()) != "X")
      continue;
    const auto osoba = osoby.find(z.fieldByName("NRPRACOWNI").asInteger());
    // A person without a bank account is passed over and not listed as a failure.
    if (osoba == osoby.end()) continue;
    try {
      l.append();
      l.fieldByName("LPTYPLISTY").setAsString(z.fieldByName("LPTYPLISTY").asString());
      l.fieldByName("DATAWYPLA").setAsDate(wyplata);
      l.fieldByName("NRPRACOWNI").setAsInteger(z.fieldByName("NRPRACOWNI").asInteger());
      // Month 3, year 2024 and type LP give "3/2024/LP"; otherwise the two contract fields are
      // joined with no separator.
      l.fieldByName("LPNRRECZNY")
          .setAsString(lista ? z.fieldByName("LPMIESIAC").asString() + "/" +
                                   z.fieldByName("LPROK").asString() + "/" + typ
                             : z.fieldByName("UMNRUMOWY").asString() +
                                   z.fieldByName("UMNRUMOPIS").asString());
      for (std::size_t i = 0; i < std::size(kPolaBiorcy); ++i)
        l.fieldByName(kPolaBiorcy[i][1]).setAsString(osoba->second[i]);
      // Outside payroll both amounts go to the bank: 1500 and 200 give 1700.
      l.fieldByName("WYPLA002M4")
          .setAsCurrency(lista ? bank : bank + z.fieldByName("WYPLA001M4").asCurrency());
      l.post();
      ++wynik.dopisane;
    } catch (const std::exception&) {
      // A failed row is withdrawn and its surname noted, then the walk goes on; rows already
      // posted stay.
      if (l.state() != db::DataSetState::Browse) l.cancel();
      wynik.bledy.push_back(osoba->second[0]);
    }
  }
  return wynik;
}

core::Currency sumaKwotNaPrzelewach(db::DataSet& l) {
  core::Currency suma;
  if (!l.active()) return suma;
  // The walk moves the current row, so the place is kept and restored; if that fails, the table
  // ends on its first row.
  const db::Bookmark miejsce = l.bookmark();
  for (l.first(); !l.eof(); l.next()) suma += l.fieldByName("WYPLA002M4").asCurrency();
  try {
    l.gotoBookmark(miejsce);
  } catch (const std::exception&) {
    l.first();
  }
  return suma;
}
