/*
 * Holds the rules of a leave entry and carries a leave over to the person's time card. The checks
 * and calculations are plain functions of their arguments; the one that touches tables finds the
 * card row, loads its days into an array, lets wpiszUrlopDoDni change them and writes back the
 * days concerned with fresh totals. Problems come back as message text, an empty string meaning
 * there is nothing to report.
 */
#include "absences/wpisy_urlopu.h"

#include <algorithm>

#include "absences/karty_czasu.h"
#include "platform/dbase/table.h"
#include "platform/dbase/unit_of_work.h"

#include "data/pomocnicze.h"
#include "data/symbole_nieobecnosci.h"
#include "data/znaki.h"
#include "platform/core/text.h"
#include "platform/forms/messages.h"

namespace {

// Strips spaces at both ends and no other white space; a text of spaces alone becomes empty.
std::string obciete(const std::string& s) {
  const auto a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  const auto b = s.find_last_not_of(' ');
  return s.substr(a, b - a + 1);
}

}  // namespace

std::string sprawdzDatyUrlopu(const std::string& od, const std::string& doDnia) {
  const std::string a = obciete(od), b = obciete(doDnia);
  core::Date p, k;
  // The length is tested before parsing, so a short form such as "1.03.2024", with 9 characters,
  // is refused whatever the parser would accept.
  bool dobre = a.size() == 10 && b.size() == 10;
  if (dobre) {
    try {
      p = core::Date::parse(a);
      k = core::Date::parse(b);
    } catch (const std::exception&) {
      // Reported: the message below says the dates are wrong.
      dobre = false;
    }
  }
  if (!dobre)
    return "Data początku lub końca urlopu wprowadzona jest błędne!  Sprawdź ...";
  if (k < p)
    return "Data końca urlopu musi być większa lub równa dacie początku urlopu!  Wprowadź "
           "poprawnie ...";
  if (p.year() != k.year() || p.month() != k.month())
    return "Początek i koniec urlopu muszą zawierać się w tym samym miesiącu!";
  return {};
}

WyborKoduUrlopu wybierzKodUrlopu(const std::string& kodUrlopu, const std::string& czyPlatnyKodu) {
  WyborKoduUrlopu w;
  w.czyPlatny = czyPlatnyKodu;
  if (obciete(czyPlatnyKodu) == "N") {
    // The break code is set only for an unpaid leave; otherwise it stays empty and hidden.
    w.kodPrzerwy = obciete(kodUrlopu) == "2" ? "111" : "152";
    w.pokazPrzerwe = true;
  }
  return w;
}

core::Date dzienKalendarzaPoczatku(core::Date biezacy, core::Period okresRoboczy,
                                   core::Date koniecOstatniegoWpisu) {
  if (biezacy != core::Date{}) return biezacy;
  const core::Date pierwszy = okresRoboczy.firstDay();
  // For a working month of March, a last leave ending on 5 March gives 6 March, and one ending on
  // 27 February gives 1 March. One ending on 31 March gives 1 April, past the working month.
  if (koniecOstatniegoWpisu != core::Date{} && koniecOstatniegoWpisu >= pierwszy)
    return koniecOstatniegoWpisu.addDays(1);
  return pierwszy;
}

DniGodzinyUrlopu policzDniGodzinyUrlopu(const std::vector<core::Currency>& planDni,
                                        core::Currency wymiar) {
  DniGodzinyUrlopu w;
  core::Currency suma;
  for (const core::Currency& h : planDni) {
    if (h > core::Currency{}) {
      ++w.dni;
      suma += h;
    }
  }
  // Rounding is done once, on the whole sum, so daily roundings cannot add up. Plans of 8, 8 and 0
  // hours at a fraction of 0.5 give 2 days and 8 hours.
  w.godziny = zaokraglijDoGroszy(core::ExactAmount::product(suma, wymiar));
  return w;
}

void wpiszUrlopDoDni(DniKartyUrlopu& dni, int od, int doDnia, core::Currency godziny,
                     const std::string& czyPlatny, const std::string& kodUrlopu, bool wpisz) {
  const bool platny = obciete(czyPlatny) == "T";
  const std::string symbol = symbolUrlopu(obciete(czyPlatny), obciete(kodUrlopu));
  core::Currency zostalo = godziny;
  // The range is held to 1..31 because index 0 carries the totals. Writing 12 hours over three
  // days planned and worked at 8 takes 8, 4 and 0 hours, leaving 0, 4 and 8 worked; the third day
  // gets no symbol.
  for (int d = std::max(od, 1); d <= std::min(doDnia, 31); ++d) {
    DzienKartyUrlopu& dz = dni[static_cast<std::size_t>(d)];
    // Removal ignores the hours, the paid flag and the code: each day in the range returns to its
    // full plan, whatever absence it held.
    if (!wpisz) {
      dz.praca = dz.plan;
      dz.nieobecnosc = {};
      dz.symbol.clear();
      continue;
    }
    // The outer maximum keeps the share from going below 0 when the plan or the hours left are
    // negative.
    const core::Currency udzial =
        std::max(core::Currency{}, std::min(dz.plan, zostalo));
    zostalo -= udzial;
    dz.praca = udzial <= dz.praca ? dz.praca - udzial : core::Currency{};
    if (platny) dz.nieobecnosc += udzial;
    // A day the leave's hours did not reach stays an ordinary day.
    if (udzial > core::Currency{}) dz.symbol = symbol;
  }
  // Totals are summed anew from all 31 days rather than adjusted, so whatever index 0 held before
  // does not matter.
  DzienKartyUrlopu& suma = dni[0];
  suma.plan = suma.praca = suma.nieobecnosc = {};
  for (int d = 1; d <= 31; ++d) {
    suma.plan += dni[static_cast<std::size_t>(d)].plan;
    suma.praca += dni[static_cast<std::size_t>(d)].praca;
    suma.nieobecnosc += dni[static_cast<std::size_t>(d)].nieobecnosc;
  }
}

std::string indywidualneDniRoboczeWpisUrlopu(db::Table& karty, db::DataSet& urlop, int nrPracowni,
                                             bool wpisz, core::Date od, core::Date doDnia,
                                             const std::string& nazwisko, db::UnitOfWork* zapis) {
  // A row with another mark, and below it an empty, reversed or month-crossing range, returns the
  // same empty text as a successful write.
  if (obciete(urlop.fieldByName("CoWpisano").asString()) != "-") return {};
  if (od == core::Date{} || doDnia < od || od.year() != doDnia.year() ||
      od.month() != doDnia.month())
    return {};
  const std::string rok = std::to_string(od.year());
  const std::string miesiac = dzienKarty(od.month());
  bool jest = false;
  // The search moves the table's cursor and stops on the matching card, which is the row edited
  // further down.
  for (karty.first(); !karty.eof(); karty.next()) {
    if (obciete(karty.fieldByName("LpRok").asString()) == rok &&
        obciete(karty.fieldByName("LpMiesiac").asString()) == miesiac &&
        karty.fieldByName("NrPracowni").asInteger() == nrPracowni) {
      jest = true;
      break;
    }
  }
  if (!jest) return "Brak KARTY CZASU PRACY dla  " + obciete(nazwisko) + ".  Sprawdź ...";

  DniKartyUrlopu dni{};
  // All days are loaded, not just those of the leave, because the totals are computed from the
  // whole month.
  for (int d = 0; d <= 31; ++d) {
    const std::string dd = dzienKarty(d);
    DzienKartyUrlopu& dz = dni[static_cast<std::size_t>(d)];
    dz.plan = karty.fieldByName("Plann_" + dd).asCurrency();
    dz.praca = karty.fieldByName("Praca_" + dd).asCurrency();
    dz.nieobecnosc = karty.fieldByName("NieGd_" + dd).asCurrency();
    if (d > 0) dz.symbol = karty.fieldByName("NieSb_" + dd).asString();
  }
  wpiszUrlopDoDni(dni, od.day(), doDnia.day(), urlop.fieldByName("Lista006MG").asCurrency(),
                  urlop.fieldByName("CzyPlatny").asString(),
                  urlop.fieldByName("KodUrlopu").asString(), wpisz);
  try {
    if (zapis) zapis->enlist(karty);
    karty.edit();
    // Only the leave's days change; the other days keep their fields as they are.
    for (int d = od.day(); d <= doDnia.day(); ++d) {
      const std::string dd = dzienKarty(d);
      const DzienKartyUrlopu& dz = dni[static_cast<std::size_t>(d)];
      karty.fieldByName("Praca_" + dd).setAsCurrency(dz.praca);
      // On removal the absence field is emptied rather than set to 0.
      if (wpisz)
        karty.fieldByName("NieGd_" + dd).setAsCurrency(dz.nieobecnosc);
      else
        karty.fieldByName("NieGd_" + dd).clear();
      karty.fieldByName("NieSb_" + dd).setAsString(dz.symbol);
    }
    karty.fieldByName("Praca_00").setAsCurrency(dni[0].praca);
    karty.fieldByName("NieGd_00").setAsCurrency(dni[0].nieobecnosc);
    karty.fieldByName("Plann_00").setAsCurrency(dni[0].plan);
    karty.post();
  } catch (const std::exception& e) {
    // A failure before the edit began leaves the table in Browse, with nothing to cancel. The
    // error is returned as text, not thrown, so the caller must look at the result before going
    // on.
    if (karty.state() != db::DataSetState::Browse) karty.cancel();
    return ui::failureText(e, "Tabela z I.K.C.P. jest zablokowana.\nPrzerwa dla " +
                                  std::to_string(nrPracowni) +
                                  " nie została wprowadzona.\nPowtórz operację ...");
  }
  return {};
}

std::string kluczNazwiskaUrlopu(const std::string& nazwisko, int nrPracowni) {
  // Letters are converted before the cut, so the 13 are counted in plain letters. Kowalski with
  // number 17 gives "KOWALSKI_17"; the number keeps apart surnames with the same beginning.
  return core::upper(core::left(konwertujPolskieZnaki(nazwisko, 5), 13)) + "_" +
         std::to_string(nrPracowni);
}

bool wpisUrlopuPrzyjety(const std::string& kodUrlopu, const std::string& lpRok) {
  const std::string k = obciete(kodUrlopu);
  // The size test comes first, so an empty code is refused before its first character is read.
  return k.size() == 1 && k[0] >= '0' && k[0] <= '9' && obciete(lpRok).size() == 4;
}
