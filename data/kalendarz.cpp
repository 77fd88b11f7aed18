/*
 * Builds the calendar of a year's working days and counts days and hours from it. dniRoku works
 * the year out in memory from weekends, holidays and the days off given for Saturday holidays, and
 * utworzKalendarzDniRoboczych writes to the table the days it lacks. Counting goes three ways:
 * straight from the calendar table, from a worker's time card, or from KalendarzPlanow, which is
 * loaded first and then answers without the table. The person's hours come from the last of these,
 * scaled by the fraction of full time.
 */
#include "data/kalendarz.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "data/katalog.h"
#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "data/tworzenie_place.h"
#include "platform/core/period.h"
#include "platform/dbase/append_batch.h"

namespace {

// Takes the routine's filter off the table when the routine ends, however it ends.
class ZdejmijFiltrNaKoniec {
 public:
  explicit ZdejmijFiltrNaKoniec(db::Table& t) : t_(t) {}
  // An exception leaving a destructor would end the program, so it stops here.
  ~ZdejmijFiltrNaKoniec() {
    try {
      t_.setFiltered(false);
      t_.setFilter("");
    } catch (...) {
      // Sound fallback: leaving after a failure must not hide the failure itself.
    }
  }
  ZdejmijFiltrNaKoniec(const ZdejmijFiltrNaKoniec&) = delete;
  ZdejmijFiltrNaKoniec& operator=(const ZdejmijFiltrNaKoniec&) = delete;

 private:
  db::Table& t_;
};

// The whole text must be a number from 1 to 9999: "2012" passes, while "2012r", " 2012" and "0"
// throw.
int rokZTekstu(const std::string& rok) {
  int wartosc = 0;
  const auto wynik = std::from_chars(rok.data(), rok.data() + rok.size(), wartosc);
  if (rok.empty() || wynik.ec != std::errc() || wynik.ptr != rok.data() + rok.size() ||
      wartosc < 1 || wartosc > 9999)
    throw std::invalid_argument("not a year: " + rok);
  return wartosc;
}

const core::Currency kOsiemGodzin = core::Currency::fromUnits(8);

}  // namespace

// Easter Sunday of the Gregorian calendar in whole-number arithmetic; the truncating divisions are
// part of the method, so terms must not be merged or reordered. For 2025: g = 11, c = 20, h = 23,
// i = 23, j = 0, l = 23, which gives month 4 and day 23 + 28 - 31 = 20, that is 20 April. For
// 2024, l = 3 gives 31 March.
core::Date dataWielkanocy(int rok) {
  const int g = rok % 19;
  const int c = rok / 100;
  const int h = (c - c / 4 - (8 * c + 13) / 25 + 19 * g + 15) % 30;
  // The correction works only for h of 28 or 29; below that h / 28 is 0 and i equals h.
  const int i = h - (h / 28) * (1 - (29 / (h + 1)) * (h / 28) * ((21 - g) / 11));
  const int j = (rok + rok / 4 + i + 2 - c + c / 4) % 7;
  const int l = i - j;
  const int miesiac = 3 + (l + 40) / 44;
  const int dzien = l + 28 - 31 * (miesiac / 4);
  // Day 1 of the week is Sunday and 7 is Saturday; a date already on Sunday is not moved.
  core::Date data = core::Date::fromYmd(rok, miesiac, dzien);
  while (data.dayOfWeek() != 1) data = data.addDays(1);
  return data;
}

// The result holds one entry for each date in order, so a date's index is its distance from 1
// January; the steps below and the callers' lookups rest on that. `wolneZaSwieta` may be null;
// otherwise the pairs are appended to what it holds.
std::vector<DzienKalendarza> dniRoku(int rok, std::vector<DzienWolnyZaSwieto>* wolneZaSwieta) {
  std::vector<DzienKalendarza> dni;
  const core::Date pierwszy = core::Date::fromYmd(rok, 1, 1);
  const core::Date ostatni = core::Date::fromYmd(rok, 12, 31);
  for (core::Date d = pierwszy; d <= ostatni; d = d.addDays(1)) {
    const int dzienTygodnia = d.dayOfWeek();
    if (dzienTygodnia == 1 || dzienTygodnia == 7)
      dni.push_back({d, core::Currency(), false, "Dzień wolny od pracy"});
    else
      dni.push_back({d, kOsiemGodzin, true, "Dzień roboczy"});
  }
  // The movable holidays hang on this date: with Easter on 31 March 2024, Monday is 1 April and
  // the day 60 days later is 30 May.
  const core::Date wielkanoc = dataWielkanocy(rok);
  const struct {
    core::Date dzien;
    const char* nazwa;
  } swieta[] = {
      {core::Date::fromYmd(rok, 1, 1), "Nowy Rok"},
      {core::Date::fromYmd(rok, 1, 6), "Objawienie Pańskie"},
      {core::Date::fromYmd(rok, 5, 1), "Święto 1-go Maja"},
      {core::Date::fromYmd(rok, 5, 3), "Święto 3-go Maja"},
      {core::Date::fromYmd(rok, 8, 15), "Święto Wniebowzięcia NMP"},
      {core::Date::fromYmd(rok, 11, 1), "Wszystkich Świętych"},
      {core::Date::fromYmd(rok, 11, 11), "Święto Niepodległości"},
      {core::Date::fromYmd(rok, 12, 25), "Święta Bożego Narodzenia"},
      {core::Date::fromYmd(rok, 12, 26), "Święta Bożego Narodzenia"},
      {wielkanoc, "Święta Wielkanocne"},
      {wielkanoc.addDays(1), "Święta Wielkanocne"},
      {wielkanoc.addDays(60), "Święto Bożego Ciała"},
  };
  // Overwrites the entry made by the weekday loop, so a holiday on a weekend shows the holiday's
  // name.
  auto wolny = [&](core::Date dzien, const char* nazwa) {
    DzienKalendarza& d = dni[dzien - pierwszy];
    d.godziny = core::Currency();
    d.roboczy = false;
    d.nazwa = nazwa;
  };
  for (const auto& s : swieta) wolny(s.dzien, s.nazwa);
  // Christmas Eve is a day free from work from 2025 on (the act as amended in December 2024).
  if (rok >= 2025) wolny(core::Date::fromYmd(rok, 12, 24), "Wigilia Bożego Narodzenia");
  // A holiday on a Saturday takes 8 hours off its month: the month's last working day is off.
  std::vector<core::Date> sobotnie;
  // Collected after all holidays are marked, so that the day given in exchange cannot fall on
  // another holiday.
  for (const auto& s : swieta)
    if (s.dzien.dayOfWeek() == 7) sobotnie.push_back(s.dzien);
  if (rok >= 2025 && core::Date::fromYmd(rok, 12, 24).dayOfWeek() == 7)
    sobotnie.push_back(core::Date::fromYmd(rok, 12, 24));
  // Date order settles the order of the reported pairs, and dropping repeats keeps one date from
  // taking two days off.
  std::sort(sobotnie.begin(), sobotnie.end());
  sobotnie.erase(std::unique(sobotnie.begin(), sobotnie.end()), sobotnie.end());
  for (const core::Date swieto : sobotnie) {
    const core::Date poczatekMiesiaca = core::Date::fromYmd(rok, swieto.month(), 1);
    // Goes back from the month's end to the first day still working and stops there. For Saturday
    // 3 May 2025 the 31st is a Saturday too, so Friday 30 May becomes free.
    for (core::Date d = ostatniDzienMiesiaca(poczatekMiesiaca); d >= poczatekMiesiaca;
         d = d.addDays(-1)) {
      if (!dni[d - pierwszy].roboczy) continue;
      wolny(d, kNazwaDniaWolnegoZaSwieto);
      if (wolneZaSwieta) wolneZaSwieta->push_back({swieto, d});
      break;
    }
  }
  return dni;
}

// No days give an empty text, so the caller can tell there is nothing to show.
std::string komunikatDniWolnychZaSwieta(const std::vector<DzienWolnyZaSwieto>& dni) {
  if (dni.empty()) return {};
  std::string lista;
  for (const DzienWolnyZaSwieto& d : dni)
    lista += "\n  " + d.wolny.toString() + "  za święto  " + d.swieto.toString();
  return "Święto przypadające w sobotę obniża wymiar czasu pracy o 8 godzin (art. 130 § 2 "
         "Kodeksu pracy).\nW kalendarzu dni roboczych wolne są dni:" +
         lista +
         "\nDzień wolny można przenieść na inny dzień miesiąca w \"Kalendarzu dni roboczych\".";
}

std::vector<DzienWolnyZaSwieto> utworzKalendarzDniRoboczych(db::Table& bRobocze,
                                                            const std::string& rok, bool wypelnij) {
  // Read first, so that a bad year throws before the table is touched.
  const int numerRoku = rokZTekstu(rok);
  const OpisTabeli& opis = opisTabeli("LPDNIROB");
  if (bRobocze.tableName().empty()) bRobocze.setTableName(opis.plik);
  // When filling, an existing table is not made again, which keeps the days edited in it. Without
  // `wypelnij` the table is made in either case and no days are added.
  if (!wypelnij || !bRobocze.exists()) utworzTabele(bRobocze, opis, false);
  if (!wypelnij) return {};

  if (bRobocze.active()) bRobocze.close();
  const OtwartaTabela kalendarz(bRobocze);
  // Days already there stay as they are (the user may have edited them); a fill that was
  // interrupted is completed with the days it did not reach.
  const core::Date pierwszy = core::Date::fromYmd(numerRoku, 1, 1);
  const core::Date ostatni = core::Date::fromYmd(numerRoku, 12, 31);
  // One flag per day of the year, sized from the dates so that a leap year gets 366; 1 February is
  // flag 31.
  std::vector<bool> jest(std::size_t(ostatni - pierwszy + 1), false);
  for (bRobocze.first(); !bRobocze.eof(); bRobocze.next()) {
    const core::Date d = bRobocze.fieldByName("DzienWRoku").asDate();
    // Blank dates and dates of other years are skipped; they would index outside the flags.
    if (!d.isEmpty() && d >= pierwszy && d <= ostatni) jest[std::size_t(d - pierwszy)] = true;
  }
  std::vector<DzienWolnyZaSwieto> wolneZaSwieta;
  const std::vector<DzienKalendarza> dni = dniRoku(numerRoku, &wolneZaSwieta);
  // An exchange day already in the table is not written below, so it is not reported either: the
  // result names only days this run sets free.
  std::erase_if(wolneZaSwieta,
                [&](const DzienWolnyZaSwieto& w) { return jest[std::size_t(w.wolny - pierwszy)]; });
  db::Field& dzien = bRobocze.fieldByName("DzienWRoku");
  db::Field& roboczy = bRobocze.fieldByName("CzyRoboczy");
  db::Field& nazwa = bRobocze.fieldByName("NazwaDnia");
  // Ten hour fields, the basic one and plans 1 to 9, start with the same value: 8 on a working
  // day, 0 on a free one.
  std::vector<db::Field*> godziny{&bRobocze.fieldByName("LiczbaGodz")};
  for (int plan = 1; plan <= 9; ++plan)
    godziny.push_back(&bRobocze.fieldByName("LiczbaGod" + std::to_string(plan)));
  // The missing days in one batch: written together, the header once; a kill before its end
  // leaves the calendar as it was, and the next fill adds them again.
  db::AppendBatch partia(bRobocze);
  for (const DzienKalendarza& d : dni) {
    if (jest[std::size_t(d.dzien - pierwszy)]) continue;
    bRobocze.append();
    dzien.setAsDate(d.dzien);
    for (db::Field* g : godziny) g->setAsCurrency(d.godziny);
    roboczy.setAsString(d.roboczy ? "R" : "W");
    nazwa.setAsString(d.nazwa);
    bRobocze.post();
  }
  partia.end();
  // On disk before a caller builds on it (the year end moves the open period after it).
  bRobocze.flush();
  return wolneZaSwieta;
}

// An empty plan or "0" sorts before "1" and takes the basic field; "3" gives "LiczbaGod3".
std::string polePlanuKalendarza(const std::string& plan) {
  // The plan text is compared with "1" and "9" as a text; the plan field comes from it.
  if (plan >= "1" && plan <= "9") return "LiczbaGod" + plan;
  return "LiczbaGodz";
}

// Sums the plan from `dataOd` to `dataDo`, both included: hours for `tryb` 0, otherwise the number
// of days. A calendar without a record for `dataOd` gives 0, not an error; failures of the table
// come out as BladKalendarza. The walk relies on the records coming in date order.
core::Currency policzDniRoboczeWgKalendarza(db::Table& bRobocze, int tryb, const std::string& plan,
                                            core::Date dataOd, core::Date dataDo) {
  const std::string bladOdczytu = "Błąd w tabeli \"Kalendarz dni roboczych\".  Sprawdź od dnia  " +
                                  dataOd.toString() + "  do  " + dataDo.toString() + ".";
  const std::string bladDostepu = "Błąd w dostępie do kalendarza dni roboczych.  Sprawdź ...";
  // Optional, so that it can be filled inside the try block and still last until the routine ends.
  std::optional<OtwartaTabela> kalendarz;
  int dni = 0;
  // Exact hours: a plan of half-hour days prices hourly pay by the hours it really holds.
  core::Currency godziny;
  bool znaleziony = false;
  try {
    if (bRobocze.active()) bRobocze.close();
    kalendarz.emplace(bRobocze);
    znaleziony = bRobocze.locate("DzienWRoku", {dataOd});
  } catch (const std::exception&) {
    throw BladKalendarza(bladDostepu);
  }
  const std::string pole = polePlanuKalendarza(plan);
  while (znaleziony && !bRobocze.eof()) {
    core::Date dzien;
    core::Currency godzinyDnia;
    try {
      dzien = bRobocze.fieldByName("DzienWRoku").asDate();
      godzinyDnia = bRobocze.fieldByName(pole).asCurrency();
    } catch (const std::exception&) {
      throw BladKalendarza(bladOdczytu);
    }
    // Ends the walk when `dataDo` itself has no record; the equality test further down ends it
    // without moving past the last day needed.
    if (dzien > dataDo) break;
    godziny += godzinyDnia;
    // The hours of the chosen plan decide, not the CzyRoboczy mark: a 4-hour day counts as one
    // day, a day of 0 hours as none.
    if (godzinyDnia > core::Currency()) ++dni;
    if (dzien == dataDo) break;
    try {
      bRobocze.next();
    } catch (const std::exception&) {
      throw BladKalendarza(bladDostepu);
    }
  }
  return tryb != 0 ? core::Currency::fromUnits(dni) : godziny;
}

// Returns a message when the worker has no card, otherwise an empty text. The range must lie
// within one month, because a card record has one field per day of its month; for any other range
// the text is empty and `dni` and `godziny` keep their values.
std::string policzDniRoboczeWgKartyCzasu(db::Table& bCzasPracy, int numerPracownika, int& dni,
                                         core::Currency& godziny, core::Date dataOd,
                                         core::Date dataDo) {
  if (dataOd.year() != dataDo.year() || dataOd.month() != dataDo.month() ||
      dataDo.day() < dataOd.day())
    return "";
  if (bCzasPracy.active()) bCzasPracy.close();
  // Declared before `karty`, so it is destroyed after it and the filter comes off last.
  const ZdejmijFiltrNaKoniec filtr(bCzasPracy);
  bCzasPracy.setFilter("(LPROK=" + db::quote(liczbaZZerami(dataOd.year(), 4)) +
                       ") and (LPMIESIAC=" + db::quote(liczbaZZerami(dataOd.month(), 2)) +
                       ") and (NRPRACOWNI=" + std::to_string(numerPracownika) + ")");
  bCzasPracy.setFiltered(true);
  const OtwartaTabela karty(bCzasPracy);
  if (bCzasPracy.isEmpty())
    return "Brak indywidualnej KARTY CZASU PRACY dla pracownika Nr " +
           std::to_string(numerPracownika) + ". Sprawdź ...";
  int dniKarty = 0;
  core::Currency godzinyKarty;
  // All records passing the filter are added up, so two cards for one month would count both their
  // hours and their days.
  for (bCzasPracy.first(); !bCzasPracy.eof(); bCzasPracy.next())
    for (int d = dataOd.day(); d <= dataDo.day(); ++d) {
      const core::Currency plan =
          bCzasPracy.fieldByName("Plann_" + liczbaZZerami(d, 2)).asCurrency();
      godzinyKarty += plan;
      if (plan > core::Currency()) ++dniKarty;
    }
  // Handed over only after every field has been read, so an exception midway leaves the caller's
  // values alone.
  dni = dniKarty;
  godziny = godzinyKarty;
  return "";
}

using core::Currency;

// Takes all ten plans of each day in the range at once, so later questions about different
// people's plans need no table. Days loaded before stay, and a date read again gets the new hours.
void KalendarzPlanow::wczytaj(db::DataSet& robocze, core::Date od, core::Date do_) {
  std::vector<std::pair<std::string, db::Field*>> pola;
  // Plan 0 stands for the basic field, as polePlanuKalendarza maps it.
  for (int p = 0; p <= 9; ++p) {
    const std::string nazwa = polePlanuKalendarza(std::to_string(p));
    pola.emplace_back(nazwa, &robocze.fieldByName(nazwa));
  }
  db::Field& dzien = robocze.fieldByName("DzienWRoku");
  for (robocze.first(); !robocze.eof(); robocze.next()) {
    const core::Date d = dzien.asDate();
    if (d < od || d > do_) continue;
    for (auto& [nazwa, pole] : pola) dni_[d][nazwa] = pole->asCurrency();
  }
}

// `pole` is the field name, such as "LiczbaGod3", not the plan number: the counting methods look
// hours up by that name.
void KalendarzPlanow::dodajDzien(core::Date dzien, const std::string& pole, Currency godziny) {
  dni_[dzien][pole] = godziny;
}

// Follows policzDniRoboczeWgKalendarza: with no entry for `od` the answer is 0 even if later days
// are loaded, while gaps after it are just passed over.
int KalendarzPlanow::dni(const std::string& plan, core::Date od, core::Date do_) const {
  if (!dni_.count(od)) return 0;
  const std::string pole = polePlanuKalendarza(plan);
  int n = 0;
  for (auto it = dni_.find(od); it != dni_.end() && it->first <= do_; ++it) {
    auto g = it->second.find(pole);
    if (g != it->second.end() && g->second > Currency{}) ++n;
  }
  return n;
}

// The same walk and the same rule for a missing first day as in dni(), adding the hours up
// unrounded.
Currency KalendarzPlanow::godziny(const std::string& plan, core::Date od, core::Date do_) const {
  if (!dni_.count(od)) return {};
  const std::string pole = polePlanuKalendarza(plan);
  Currency suma;
  for (auto it = dni_.find(od); it != dni_.end() && it->first <= do_; ++it) {
    auto g = it->second.find(pole);
    if (g != it->second.end()) suma += g->second;
  }
  return suma;
}

// The fraction is applied to the sum for the whole range and rounded once, so daily roundings do
// not pile up: 168 plan hours at 1/2 give 84.
Currency godzinyPlanuOsoby(const KalendarzPlanow& kalendarz, const Rekord& osoba, core::Date od,
                           core::Date do_) {
  const UlamekEtatu F = ulamekEtatu(osoba);
  return zaokraglijDoGroszy(
      kwotaRazy(kalendarz.godziny(osoba.tekst("Kalendarz"), od, do_), F.licznik, F.mianownik));
}

Currency godzinyMiesiacaWiersza(const KalendarzPlanow* kalendarz, const Rekord& osoba,
                                const Rekord& wiersz) {
  const core::Period okres =
      core::Period::fromTexts(wiersz.tekst("LpRok"), wiersz.tekst("LpMiesiac"));
  // Zero here means "not known"; placaFunduszuPracy then falls back on the row's own GodRobocze.
  if (!kalendarz || !okres.isMonth()) return {};
  return godzinyPlanuOsoby(*kalendarz, osoba, okres.firstDay(), okres.lastDay());
}

UlamekEtatu ulamekEtatu(const Rekord& osoba) {
  try {
    size_t koniec1 = 0, koniec2 = 0;
    const std::string c1 = osoba.tekst("WymPracyC1"), c2 = osoba.tekst("WymPracyC2");
    const int licznik = std::stoi(c1, &koniec1), mianownik = std::stoi(c2, &koniec2);
    // std::stoi stops at the first character that is no digit, so "3/4" would read as 3; comparing
    // the end position with the length rejects such text. A zero denominator is rejected before
    // anything divides by it.
    if (koniec1 != c1.size() || koniec2 != c2.size() || mianownik == 0) return {};
    return {licznik, mianownik};
  } catch (const std::exception&) {
    // Sound fallback: an empty or unreadable fraction is full time, as the check of its digits
    // above.
    return {};
  }
}
