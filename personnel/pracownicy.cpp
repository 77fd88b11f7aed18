#include "personnel/pracownicy.h"

#include <cstdlib>

#include "data/pomocnicze.h"
#include "data/znaki.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"

namespace {

struct WstrzymanieKontrolek {
  db::DataSet& t;
  explicit WstrzymanieKontrolek(db::DataSet& tabela) : t(tabela) { t.disableControls(); }
  ~WstrzymanieKontrolek() { t.enableControls(); }
};

void anuluj(db::DataSet& t) {
  if (t.active() && t.state() != db::DataSetState::Browse) t.cancel();
}

// "1234,5": the whole value with a decimal comma and no trailing zeros.
std::string liczbaBezZer(core::Currency wartosc) {
  std::int64_t r = wartosc.raw();
  const bool ujemna = r < 0;
  if (ujemna) r = -r;
  std::string t = std::to_string(r / core::Currency::kScale);
  std::string ulamek = std::to_string(r % core::Currency::kScale);
  ulamek = std::string(4 - ulamek.size(), '0') + ulamek;
  while (!ulamek.empty() && ulamek.back() == '0') ulamek.pop_back();
  if (!ulamek.empty()) t += "," + ulamek;
  return (ujemna ? "-" : "") + t;
}

// Whether the value shows in a layout of `cyfry` integer digits and two decimals unchanged.
bool miesciSie(core::Currency wartosc, int cyfry) {
  std::int64_t r = std::llabs(wartosc.raw());
  std::int64_t granica = core::Currency::kScale;
  for (int i = 0; i < cyfry; ++i) granica *= 10;
  return r < granica && r % 100 == 0;
}

}  // namespace

const char* nazwaGrupy(int pozycja) {
  static const char* const nazwy[] = {"wszyscy aktualnie zatrudnieni",
                                      "wszyscy, razem ze zwolnionymi",
                                      "wszyscy zwolnieni",
                                      "tylko sami pracownicy",
                                      "tylko sami zleceniobiorcy",
                                      "tylko osoby zarządzające",
                                      "",
                                      "wg zadanego kryterium"};
  return pozycja >= 0 && pozycja < 8 ? nazwy[pozycja] : "";
}

std::string filtrGrupyTabeli(int pozycja) {
  switch (pozycja) {
    case 0:
      return "WIDOCZNYLP='X' or WIDOCZNYUZ='X' or WIDOCZNYLS='X'";
    case 2:
      return "WIDOCZNYLP='_' and WIDOCZNYUZ='_' and WIDOCZNYLS='_'";
    case 3:
      return "WIDOCZNYLP='X'";
    case 4:
      return "WIDOCZNYUZ='X'";
    case 5:
      return "WIDOCZNYLS='X'";
    default:
      return {};
  }
}

std::string filtrGrupyWyboru(int pozycja) {
  if (pozycja == 2) return "WIDOCZNYLP='_' and WIDOCZNYUZ='_'";
  return filtrGrupyTabeli(pozycja);
}

void ustawFiltrGrupy(db::DataSet& biorcy, const std::string& filtr) {
  if (filtr.empty()) {
    biorcy.setFiltered(false);
    biorcy.setFilter({});
    return;
  }
  biorcy.setFilter(filtr);
  biorcy.setFiltered(true);
}

bool ustawFiltrKryterium(db::DataSet& biorcy, const std::string& kryterium) {
  const std::string filtr = biorcy.filter();
  const bool wlaczony = biorcy.filtered();
  try {
    // The engine compiles the text against the table's fields: comparisons, and / or / not,
    // parentheses; an unknown field or anything else is refused.
    biorcy.setFilter(kryterium);
    biorcy.setFiltered(true);
    if (biorcy.active()) biorcy.first();
    return true;
  } catch (const db::Error&) {
    // Reported: false makes the grid say the criterion is wrong.
    try {
      biorcy.setFilter(filtr);
      biorcy.setFiltered(wlaczony);
    } catch (const db::Error&) {
      // Sound fallback: the grid shows every person rather than a filter it cannot restore.
      biorcy.setFiltered(false);
    }
    return false;
  }
}

bool peselPowtorzony(db::DataSet& biorcy, const std::string& pesel) {
  const std::string cyfry = tylkoCyfry(pesel);
  if (cyfry.empty()) return false;
  WstrzymanieKontrolek w(biorcy);
  for (biorcy.first(); !biorcy.eof(); biorcy.next())
    if (tylkoCyfry(biorcy.fieldByName("BiorcPESEL").asString()) == cyfry) return true;
  return false;
}

bool szukajPracownika(db::DataSet& biorcy, const std::string& tekst, bool odPierwszego) {
  const std::string szukany = core::trim(tekst);
  if (szukany.empty() || biorcy.isEmpty()) return false;
  WstrzymanieKontrolek w(biorcy);
  if (odPierwszego)
    biorcy.first();
  else if (!biorcy.eof())
    biorcy.next();
  for (; !biorcy.eof(); biorcy.next())
    if (zawieraTekst(szukany, biorcy.fieldByName("Nazwisko").asString()) ||
        core::trim(biorcy.fieldByName("NrPracowni").asString()) == szukany)
      return true;
  return false;
}

bool szukajNazwiskaOdPoczatku(db::Table& biorcy, const std::string& tekst) {
  const std::string klucz = kluczSortowania(tekst, false, true);
  if (klucz.empty() || !biorcy.active()) return false;
  db::LocateOptions o;
  o.caseInsensitive = true;
  o.partialKey = true;
  return biorcy.locate("Nazwisko0", {db::Value(klucz)}, o);
}

SprawdzenieKodu sprawdzKodUbezpieczenia(db::Table& kod01, db::Table& kod02, db::Table& kod03,
                                        db::Table& kod04, const std::string& czesc1,
                                        const std::string& czesc2, const std::string& czesc3,
                                        const std::string& czesc4) {
  SprawdzenieKodu w;
  // Every dictionary holds a row with a blank code ("b r a k   k o d u"), so a blank part is
  // found; the engine's fields are read padded, so the parts are compared trimmed.
  auto wartosc = [](const std::string& s) { return db::Value(core::trim(s)); };
  kod02.setFiltered(false);
  if (!kod01.locate("KodTytulu1", {wartosc(czesc1)}))
    w.brakujacaCzesc = 1;
  else if (!kod02.locate("KodTytulu1;KodTytulu2", {wartosc(czesc1), wartosc(czesc2)}))
    w.brakujacaCzesc = 2;
  else if (!kod03.locate("KodTytulu3", {wartosc(czesc3)}))
    w.brakujacaCzesc = 3;
  else if (!kod04.locate("KodTytulu4", {wartosc(czesc4)}))
    w.brakujacaCzesc = 4;
  for (const std::string* c : {&czesc1, &czesc2, &czesc3, &czesc4})
    if (core::trim(*c).empty()) w.pustaCzesc = true;
  return w;
}

std::optional<PozycjaGminy> rozbijPozycjeGminy(const std::string& tekst) {
  static const std::string sep = " - ";
  const std::size_t ostatni = tekst.rfind(sep);
  if (ostatni == std::string::npos) return std::nullopt;
  PozycjaGminy p;
  p.powiat = core::trim(tekst.substr(ostatni + sep.size()));
  const std::string reszta = tekst.substr(0, ostatni);
  const std::size_t przedostatni = reszta.rfind(sep);
  if (przedostatni == std::string::npos) {
    // "name - code": no county.
    p.nazwa = core::trim(reszta);
    p.kod = p.powiat;
    p.powiat.clear();
  } else {
    p.nazwa = core::trim(reszta.substr(0, przedostatni));
    p.kod = core::trim(reszta.substr(przedostatni + sep.size()));
  }
  return p;
}

std::optional<std::pair<std::string, std::string>> rozbijPozycjeKodu(const std::string& tekst) {
  static const std::string sep = " - ";
  const std::size_t p = tekst.find(sep);
  if (p == std::string::npos) return std::nullopt;
  return std::pair{core::trim(tekst.substr(0, p)), core::trim(tekst.substr(p + sep.size()))};
}

std::string tekstStawki(core::Currency wartosc) {
  if (!miesciSie(wartosc, 3)) return liczbaBezZer(wartosc);
  return kwotaDoKratek('5', liczbaBezZer(wartosc));
}

std::string tekstKwoty(core::Currency wartosc) {
  if (!miesciSie(wartosc, 9)) return liczbaBezZer(wartosc);
  return kwotaDoKratek('2', liczbaBezZer(wartosc));
}

std::string tekstEdycjiLiczby(const std::string& tekst) {
  return formatujKwoteDeklaracji('E', '2', tekst);
}

std::optional<core::Currency> wartoscPola(const std::string& tekst, bool kwota) {
  std::string t;
  for (char c : core::trim(tekst))
    if (c != ' ') t += c;
  if (t.empty()) return core::Currency{};
  core::Currency w;
  try {
    w = core::Currency::parse(t);
  } catch (const std::exception&) {
    // Reported: none tells the caller the text is no amount.
    return std::nullopt;
  }
  // N 20.4: fifteen places before the point, the sign taking one of them: 14 digits.
  constexpr std::int64_t granica = 100'000'000'000'000LL * core::Currency::kScale;
  if (w.raw() >= granica || w.raw() <= -granica) return std::nullopt;
  if (kwota) w = zaokraglijDoGroszy(w);
  return w;
}

std::optional<core::Date> dataZwolnieniaFpFgsp(core::Date urodzenia, const std::string& plec) {
  if (urodzenia.isEmpty()) return std::nullopt;
  const int rok = urodzenia.year() + (core::trim(plec) == "K" ? 55 : 60);
  // The exemption runs from the first day of the month after the birthday's month. A term of
  // years ends on the day of the month of its start, or on the month's last day when the month
  // has no such day (art. 112 KC): one born on 29 February reaches the age in February
  // whatever the year, and is exempt from 1 March.
  const core::Date data =
      core::Date::fromYmd(rok, urodzenia.month(), 1).lastDayOfMonth().addDays(1);
  const core::Date najwczesniej = core::Date::fromYmd(2009, 7, 1);
  return data < najwczesniej ? najwczesniej : data;
}

void wstawDatyZwolnienia(db::DataSet& biorcy,
                         const std::function<void(const std::string& nazwisko)>& brakDaty) {
  for (biorcy.first(); !biorcy.eof(); biorcy.next()) {
    const std::string plec = core::trim(biorcy.fieldByName("BiorcaPlec").asString());
    const core::Date urodzenia = biorcy.fieldByName("DataUrodze").asDate();
    bool widoczny = false;
    for (const char* f : {"WidocznyLP", "WidocznyUZ", "WidocznyLS"})
      if (biorcy.fieldByName(f).asString() == "X") widoczny = true;
    if (core::length(plec) != 1 || urodzenia.isEmpty() || !widoczny) continue;
    const std::optional<core::Date> data = dataZwolnieniaFpFgsp(urodzenia, plec);
    if (!data) {
      brakDaty(core::trim(biorcy.fieldByName("Nazwisko").asString()));
      continue;
    }
    for (const char* pole : {"FP_OdKiedy", "FG_OdKiedy"}) {
      if (!biorcy.fieldByName(pole).asDate().isEmpty()) continue;
      try {
        biorcy.edit();
        biorcy.fieldByName(pole).setAsDate(*data);
        biorcy.post();
      } catch (const db::Error&) {
        // Reported: the person is named as one whose date was not entered (the exemption from
        // the FP and FGSP contributions would otherwise go missing unsaid).
        anuluj(biorcy);
        brakDaty(core::trim(biorcy.fieldByName("Nazwisko").asString()));
        break;
      }
    }
  }
}

bool poleBezKopii(const std::string& nazwa) {
  static const char* const bezKopii[] = {"NRPRACOWNI", "ZNAKPOMOC",  "NRPRACODOS", "CZYL4UMOWY",
                                         "US_NAZWANR", "P_KRAJ_NR",  "PESEL_NIP",  "BIOR2WOJEW",
                                         "BIO2POWIAT", "BIO2POCZTA", "STANCYWILN", "UBENAZYCIE",
                                         "KODLISTAOB"};
  const std::string n = core::upper(nazwa);
  for (const char* b : bezKopii)
    if (n == b) return true;
  // The 60 per-month contract fields UmowaK0Sty .. UmowaK2Gru.
  return n.size() == 10 && n.rfind("UMOWA", 0) == 0;
}

int kopiujPracownika(db::Table& biorcy) {
  std::vector<std::pair<int, db::Value>> wartosci;
  for (int i = 0; i < biorcy.fieldCount(); ++i) {
    db::Field& f = biorcy.field(i);
    if (!poleBezKopii(f.name())) wartosci.emplace_back(i, f.asValue());
  }
  try {
    biorcy.append();
    for (const auto& [i, w] : wartosci) biorcy.field(i).setValue(w);
    return static_cast<int>(biorcy.postWithNextNumber("NrPracowni"));
  } catch (...) {
    anuluj(biorcy);
    throw;
  }
}

void ukryjPracownika(db::DataSet& biorcy) {
  try {
    biorcy.edit();
    for (const char* f : {"WidocznyLP", "WidocznyUZ", "WidocznyLS"})
      biorcy.fieldByName(f).setAsString("_");
    biorcy.post();
  } catch (...) {
    anuluj(biorcy);
    throw;
  }
}

std::string oddzialNfzPlatnika(const std::string& folder) {
  if (!core::fileExistsIgnoreCase(folder, "LPDAWCA.DBF")) return {};
  db::Table dawca;
  dawca.setFolder(folder);
  dawca.setTableName("LPDAWCA.DBF");
  dawca.setReadOnly(true);
  dawca.open();
  dawca.first();
  const std::string kod =
      dawca.isEmpty() ? std::string() : core::trim(dawca.fieldByName("KODKASYNFZ").asString());
  dawca.close();
  return kod;
}
