/*
 * Decides whether a new row of a personnel dictionary is acceptable, and words a date for the
 * calendar. Each symbol check tests the form of the text first and only then walks its table
 * through one shared search, so badly formed text leaves the cursor where it was. The "Zajety"
 * checks return true to refuse, the "Poprawny" and "Poprawna" ones true to accept.
 */
#include "personnel/slowniki_kadr.h"

#include <array>
#include <functional>

#include "data/pomocnicze.h"
#include "platform/core/text.h"

namespace {

// True when some row's `pole` is the symbol as `rowny` compares them.
bool wartoscZajeta(db::DataSet& t, const char* pole,
                   const std::function<bool(const std::string&)>& rowny) {
  // The destructor runs on the early return and on an exception too, so the controls come back
  // either way; the cursor stays on the matching row, or at the end when none matches.
  struct Wstrzymanie {
    db::DataSet& t;
    ~Wstrzymanie() { t.enableControls(); }
  } w{t};
  t.disableControls();
  for (t.first(); !t.eof(); t.next())
    if (rowny(t.fieldByName(pole).asString())) return true;
  return false;
}

bool cyfryOLiczbie(const std::string& kod, std::size_t ile) {
  return core::length(core::trim(kod)) == ile && tylkoCyfry(kod) == kod;
}

}  // namespace

bool kodKomorkiZajety(db::DataSet& komorki, const std::string& symbol) {
  if (core::length(core::trim(symbol)) != 3) return true;
  return wartoscZajeta(komorki, "KodKomorka", [&](const std::string& w) { return w == symbol; });
}

bool kodStanowiskaZajety(db::DataSet& stanowiska, const std::string& symbol) {
  const std::string s = core::trim(symbol);
  if (s.empty()) return true;
  return wartoscZajeta(stanowiska, "Kod_Stanow",
                       [&](const std::string& w) { return core::trim(w) == s; });
}

bool kodUrlopuPoprawny(db::DataSet& kody, const std::string& kod) {
  if (!cyfryOLiczbie(kod, 1)) return false;
  return !wartoscZajeta(kody, "KodUrlopu", [&](const std::string& w) { return w == kod; });
}

bool kodGminyPoprawny(db::DataSet& gminy, const std::string& kod) {
  if (!cyfryOLiczbie(kod, 7)) return false;
  return !wartoscZajeta(gminy, "KodGminy", [&](const std::string& w) { return w == kod; });
}

bool placaMinimalnaPoprawna(const std::string& tekstDaty, core::Currency kwota) {
  const std::string t = core::trim(tekstDaty);
  // Text of another length is refused before parsing. The floor below is inclusive: 650.00 passes,
  // 649.99 does not.
  if (core::length(t) != 10) return false;
  try {
    if (core::Date::parse(t).isEmpty()) return false;
  } catch (const core::DateError&) {
    // Reported: false refuses the row, as an empty date does.
    return false;
  }
  return kwota >= kNajnizszaPlacaMinimalna;
}

std::string napisDatyKalendarza(core::Date data) {
  static const std::array<const char*, 12> miesiace = {
      "styczeń", "luty",     "marzec",   "kwiecień",    "maj",      "czerwiec",
      "lipiec",  "sierpień", "wrzesień", "październik", "listopad", "grudzień"};
  // An empty date leaves here, before its month could serve as an index into the twelve names.
  if (data.isEmpty()) return {};
  return std::to_string(data.day()) + ",  " + miesiace[data.month() - 1] + ",  " +
         std::to_string(data.year());
}
