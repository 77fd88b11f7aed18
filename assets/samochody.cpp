/*
 * Works out what the business use of a vehicle is worth: it picks the per-kilometre rate for a
 * date, multiplies it by the distance and settles a year's trips against the running costs.
 * stawkaZTabeli chooses the source of the rate by the vehicle's kind, RYCZALT for cars and a
 * built-in list for motorcycles and mopeds. policzRozliczenie sums rows into months with
 * dodajDoMiesiaca, then has rozliczMiesiace build the running totals, which tekstyRozliczenia
 * turns into text. Tables come from the caller, and reading them moves their cursors.
 */
#include "assets/samochody.h"

#include <cstdlib>
#include <iterator>

#include "data/katalog.h"
#include "data/moduly.h"
#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "data/wiersz_wazny.h"
#include "platform/core/numfmt.h"
#include "platform/core/period.h"
#include "platform/core/text.h"
#include "platform/dbase/dataset.h"
#include "platform/dbase/table.h"
#include "platform/dbase/value.h"
#include "platform/forms/messages.h"
#include "platform/forms/table_guard.h"

std::vector<StawkaRyczaltu> czytajStawkiRyczaltu(db::DataSet& ryczalt) {
  std::vector<StawkaRyczaltu> w;
  for (ryczalt.first(); !ryczalt.eof(); ryczalt.next())
    w.push_back({ryczalt.fieldByName("DataOdDnia").asDate(),
                 ryczalt.fieldByName("Do900").asCurrency(),
                 ryczalt.fieldByName("Powyzej900").asCurrency()});
  return w;
}

// One pass finds both the row in force and the earliest row. With rows from 1 January and 1 July,
// a trip of 30 June takes the January row, and so does a trip of the previous December, through
// the fallback.
core::Currency stawkaRyczaltu(const std::vector<StawkaRyczaltu>& stawki, core::Date data,
                              core::Currency pojemnosc) {
  const StawkaRyczaltu* obowiazujaca = nullptr;
  const StawkaRyczaltu* najwczesniejsza = nullptr;
  for (const StawkaRyczaltu& s : stawki) {
    if (!najwczesniejsza || s.odDnia < najwczesniejsza->odDnia) najwczesniejsza = &s;
    // Of two rows of the same date the later entered one applies.
    if (!(data < s.odDnia) && (!obowiazujaca || !(s.odDnia < obowiazujaca->odDnia)))
      obowiazujaca = &s;
  }
  if (!obowiazujaca) obowiazujaca = najwczesniejsza;
  if (!obowiazujaca) return {};
  // Exactly 900 still takes the lower band; only a capacity above it takes `powyzej900`.
  return pojemnosc > core::Currency::fromUnits(900) ? obowiazujaca->powyzej900
                                                    : obowiazujaca->do900;
}

const std::vector<StawkaJednosladu>& stawkiJednosladow() {
  // The rows must stay in ascending order: stawkaJednosladu keeps the last row that fits, and the
  // warning takes its newest date from the last row. The second row repeats the rates but moves
  // that newest date to 2016.
  static const std::vector<StawkaJednosladu> stawki = {
      {core::Date::fromYmd(2007, 11, 14), core::Currency::parse("0,2302"),
       core::Currency::parse("0,1382")},
      {core::Date::fromYmd(2016, 1, 1), core::Currency::parse("0,2302"),
       core::Currency::parse("0,1382")},
  };
  return stawki;
}

core::Currency stawkaJednosladu(RodzajPojazdu rodzaj, core::Date data) {
  const std::vector<StawkaJednosladu>& stawki = stawkiJednosladow();
  const StawkaJednosladu* s = &stawki.front();
  for (const StawkaJednosladu& w : stawki)
    if (!(data < w.odDnia)) s = &w;
  // Any kind other than a moped gets the motorcycle rate, so callers sort out cars beforehand.
  return rodzaj == RodzajPojazdu::Motorower ? s->motorower : s->motocykl;
}

std::string ostrzezenieStawekJednosladow(core::Date data) {
  const core::Date najnowszy = stawkiJednosladow().back().odDnia;
  // Years are compared, not days: with the newest row from 2016 a trip of 31 December 2016 gives
  // no warning, and one of 1 January 2017 does.
  if (data.isEmpty() || data.year() <= najnowszy.year()) return "";
  return "Uwaga: najnowsze stawki za 1 km przebiegu motocykla i motoroweru, które zna program, "
         "obowiązują od " +
         najnowszy.toString() + ", a przejazd jest z dnia " + data.toString() +
         ". Przyjęto stawkę z tego dnia; jeżeli w " + std::to_string(data.year()) +
         " roku obowiązuje inna, wpisz ją w polu \"Stawka\".";
}

namespace {

// The codes of RodzPoj in the order of the kinds; a car is stored as no row.
constexpr const char* kKodyRodzajow[] = {"S", "M", "R"};

// A table that is already open counts as present without looking for its file.
bool rodzajeWFolderze(db::Table& rodzaje) {
  return rodzaje.active() || !brakTabeli(rodzaje.folder(), rodzaje.tableName());
}

}  // namespace

RodzajPojazdu rodzajPojazdu(db::Table& rodzaje, const std::string& numer) {
  if (!rodzajeWFolderze(rodzaje)) return RodzajPojazdu::Samochod;
  OtwartaTabela t(rodzaje);
  const std::string szukany = core::trim(numer);
  for (t->first(); !t->eof(); t->next()) {
    if (core::trim(t->fieldByName("P_NUMER").asString()) != szukany) continue;
    const std::string kod = core::trim(t->fieldByName("RODZAJ").asString());
    // The index of the code becomes the enum value, so kKodyRodzajow and RodzajPojazdu must keep
    // the same order. A row with an unknown code does not end the search; a later row of the same
    // number may still decide.
    for (std::size_t i = 0; i < std::size(kKodyRodzajow); ++i)
      if (kod == kKodyRodzajow[i]) return static_cast<RodzajPojazdu>(i);
  }
  return RodzajPojazdu::Samochod;
}

void zapiszRodzajPojazdu(db::Table& rodzaje, const std::string& numer, RodzajPojazdu rodzaj) {
  const bool samochod = rodzaj == RodzajPojazdu::Samochod;
  if (!rodzajeWFolderze(rodzaje)) {
    // A missing table already means a car, so there is nothing to store and no table is made.
    if (samochod) return;
    utworzTabele(rodzaje, opisTabeli("RODZAJPOJ"), rodzaje.tableName(), false);
  }
  OtwartaTabela t(rodzaje);
  const std::string szukany = core::trim(numer);
  // The cursor advances only past rows that stay, because after a removal the next row is expected
  // under it. Every row of the number goes, duplicates included.
  for (t->first(); !t->eof();) {
    if (core::trim(t->fieldByName("P_NUMER").asString()) == szukany)
      t->remove();
    else
      t->next();
  }
  if (samochod) return;
  t->append();
  try {
    t->fieldByName("P_NUMER").setAsString(szukany);
    t->fieldByName("RODZAJ").setAsString(kKodyRodzajow[static_cast<int>(rodzaj)]);
    t->post();
  } catch (...) {
    // A row left half entered is cancelled before the error goes on, so the table does not stay in
    // insert mode.
    if (t->state() != db::DataSetState::Browse) t->cancel();
    throw;
  }
}

core::Currency wartoscPrzejazdu(core::Currency kilometry, core::Currency stawka) {
  // Ten-thousandths times ten-thousandths: a grosz is 10^6 of the product.
  const long long iloczyn = kilometry.raw() * stawka.raw();
  // Adding half the divisor to the absolute value rounds halves away from zero, and the sign
  // returns below. For 25 km at 0,2302 the product is 575500000, which gives 576 grosze, or 57600
  // in ten-thousandths: 5,76 zł.
  const long long grosze = (std::llabs(iloczyn) + 500000) / 1000000;
  return core::Currency::fromRaw((iloczyn < 0 ? -grosze : grosze) * 100);
}

std::string miesiacWyjazdu(core::Date data) {
  return czescDaty('M', data);
}

std::string filtrPojazdu(const std::string& numer) {
  return "AutoNumer=" + db::quote(numer);
}

std::string filtrPojazduWMiesiacu(const std::string& numer, const std::string& miesiac) {
  return filtrPojazdu(numer) + " and McWyjazd=" + db::quote(miesiac);
}

void dodajDoMiesiaca(std::array<core::Currency, 13>& miesiace, const std::string& mc,
                     core::Currency wartosc) {
  // A month text that cannot be read gives no index, so the row is left out of the sums without an
  // error.
  const std::optional<int> m = miesiacZPola(mc);
  if (!m) return;
  miesiace[*m] = zaokraglijDoGroszy(miesiace[*m] + wartosc);
}

// Index 0 is the zero start that lets January use the same formula as the other months. Months
// must run in order, since each one builds on the totals before it.
void rozliczMiesiace(RozliczenieMiesiecy& r) {
  r.przejazdyNarastajaco[0] = r.kosztyNarastajaco[0] = r.zaliczoneNarastajaco[0] = {};
  for (int m = 1; m <= 12; ++m) {
    r.przejazdyNarastajaco[m] = r.przejazdyNarastajaco[m - 1] + r.przejazdy[m];
    r.kosztyNarastajaco[m] = r.kosztyNarastajaco[m - 1] + r.koszty[m];
    const core::Currency limit = r.kosztyNarastajaco[m] > r.przejazdyNarastajaco[m]
                                     ? r.przejazdyNarastajaco[m]
                                     : r.kosztyNarastajaco[m];
    // The month gets what the cumulative limit adds to the sum already deducted, so costs above
    // the limit carry forward. Trips of 100 and costs of 150 in January deduct 100; trips of 80
    // and costs of 20 in February raise the totals to 180 and 170, so February deducts 70.
    r.zaliczone[m] = limit - r.zaliczoneNarastajaco[m - 1];
    r.zaliczoneNarastajaco[m] = r.zaliczoneNarastajaco[m - 1] + r.zaliczone[m];
  }
}

std::string numerDowoduPojazdu(int miesiac, const std::string& numerPojazdu) {
  return dwieCyfry(miesiac) + "/" + core::trim(numerPojazdu);
}

DowodWewnetrzny dowodPojazdu(int miesiac, const std::string& numerPojazdu,
                             core::Period okresRoboczy, core::Date ksiegowano,
                             const std::string& wlasciciel, const std::string& adres,
                             core::Currency kwota) {
  DowodWewnetrzny d;
  d.numer = numerDowoduPojazdu(miesiac, numerPojazdu);
  d.dlugoscPorownania = 15;
  d.miesiac = dwieCyfry(miesiac);
  // The voucher carries both the settled month and the working month. They are not compared here;
  // the message for a mismatch is filled in either way.
  d.miesiacRoboczy = okresRoboczy.monthText();
  d.ksiegowano = ksiegowano;
  d.kontrahent = wlasciciel;
  d.adres = adres;
  d.zdarzenie = "Koszt pojazdu " + core::trim(numerPojazdu);
  d.kwota = kwota;
  d.zeraWInnychKwotach = false;
  d.komunikatInnyMiesiac = "Wybrany do transmisji miesiąc " + d.miesiac +
                           " nie jest zgodny z bieżącym miesiącem Księgi Przychodów";
  d.pytanie = "Czy wpisać dowód wewnętrzny do Księgi Przychodów ?";
  return d;
}

bool przejazdWRoku(core::Date data, const std::string& rok) {
  const int r = core::Period::yearFromText(rok);
  // An unreadable year or an empty date passes, so the check refuses only a known date in a known
  // different year.
  return r == 0 || data.isEmpty() || data.year() == r;
}

std::string powtorzenieSpozaRoku(core::Date data, const std::string& rok) {
  return "Przejazd z dnia  " + data.toString() + "  nie należy do roku " + core::trim(rok) +
         ".\nPowtórzony przejazd nie zostanie zapisany w ewidencji przebiegu pojazdu tego roku.";
}

std::string wydatekSpozaRoku(core::Date data, const std::string& rok) {
  return "Data dokumentu  " + data.toString() + "  nie należy do roku roboczego " +
         core::trim(rok) + ".\nWydatek roku " + std::to_string(data.year()) +
         " zapisz w ewidencji wydatków tego roku (po wybraniu go jako roku roboczego).";
}

bool powtorzPrzejazd(db::Table& p, const std::string& rok) {
  struct Pole {
    const char* nazwa;
    std::string tekst;
  };
  std::vector<Pole> pola = {{"AutoNumer", {}}, {"CeleWyjazd", {}}, {"TRASA", {}},
                            {"KILOMETRY", {}}, {"StawkaRycz", {}}, {"Wartosc", {}},
                            {"Uwagi", {}}};
  // The values are read before append, which moves the table to a new blank row. The rate and the
  // value are copied as they stand, not worked out again for the new date.
  for (Pole& x : pola) x.tekst = p.fieldByName(x.nazwa).asString();
  const core::Date data = p.fieldByName("DataWyjazd").asDate().addDays(1);
  // The year is tested before append, so a refusal leaves the table and its cursor untouched.
  if (!przejazdWRoku(data, rok)) return false;
  p.append();
  try {
    for (const Pole& x : pola) p.fieldByName(x.nazwa).setAsString(x.tekst);
    p.fieldByName("DataWyjazd").setAsDate(data);
    p.fieldByName("McWyjazd").setAsString(miesiacWyjazdu(data));
    p.post();
  } catch (...) {
    if (p.state() != db::DataSetState::Browse) p.cancel();
    throw;
  }
  return true;
}

namespace {

// The search starts from an empty date, which is also the result when there are no rows.
core::Date najnowszaStawka(const std::vector<StawkaRyczaltu>& stawki) {
  core::Date najnowszy;
  for (const StawkaRyczaltu& s : stawki)
    if (s.odDnia > najnowszy) najnowszy = s.odDnia;
  return najnowszy;
}

// The rows of RYCZALT, opened and closed here unless it is open; db::Error when unreadable.
std::vector<StawkaRyczaltu> stawkiZTabeli(db::Table& ryczalt) {
  // A table the caller had open stays open, though its cursor ends after the last row; one opened
  // here is closed on both the normal and the error path.
  const bool bylaOtwarta = ryczalt.active();
  try {
    if (!bylaOtwarta) ryczalt.open();
    std::vector<StawkaRyczaltu> stawki = czytajStawkiRyczaltu(ryczalt);
    if (!bylaOtwarta) ryczalt.close();
    return stawki;
  } catch (const db::Error&) {
    if (!bylaOtwarta && ryczalt.active()) ryczalt.close();
    throw;
  }
}

}  // namespace

// `stawka` and `ostrzezenie` are set only after the rates have been read, so a failed read leaves
// the caller's values alone. A RYCZALT without rows is still a success, with a rate of 0.
bool stawkaZTabeli(db::Table& ryczalt, RodzajPojazdu rodzaj, core::Date data,
                   core::Currency pojemnosc, core::Currency& stawka, std::string& ostrzezenie) {
  if (rodzaj != RodzajPojazdu::Samochod) {
    stawka = stawkaJednosladu(rodzaj, data);
    ostrzezenie = ostrzezenieStawekJednosladow(data);
    return true;
  }
  try {
    const std::vector<StawkaRyczaltu> stawki = stawkiZTabeli(ryczalt);
    stawka = stawkaRyczaltu(stawki, data, pojemnosc);
    ostrzezenie =
        ostrzezenieNajnowszegoWiersza(ui::tableFileName(ryczalt), najnowszaStawka(stawki), data);
    return true;
  } catch (const db::Error& e) {
    ui::showFailure(e, "Błąd otwarcia:  " + ui::tableFileName(ryczalt));
    return false;
  }
}

std::string ostrzezenieStawekRoku(db::Table& ryczalt, RodzajPojazdu rodzaj,
                                  const std::string& rok) {
  const int r = core::Period::yearFromText(rok);
  if (r == 0) return "";
  // The first of January stands for the whole year, since the two-wheeler warning depends only on
  // the year of the date.
  const core::Date styczen = core::Date::fromYmd(r, 1, 1);
  if (rodzaj != RodzajPojazdu::Samochod) return ostrzezenieStawekJednosladow(styczen);
  return ostrzezenieNajnowszegoWiersza(ui::tableFileName(ryczalt),
                                       najnowszaStawka(stawkiZTabeli(ryczalt)), styczen);
}

RozliczenieMiesiecy policzRozliczenie(db::DataSet& przejazdy, db::DataSet& koszty,
                                      const std::function<void()>& postep) {
  RozliczenieMiesiecy r;
  // Pairing each data set with its month array lets one loop serve trips and costs alike. A set
  // that is not open is skipped and its months stay zero, so closed costs lead to nothing
  // deductible.
  const std::pair<db::DataSet*, std::array<core::Currency, 13>*> zbiory[] = {
      {&przejazdy, &r.przejazdy}, {&koszty, &r.koszty}};
  for (const auto& [zbior, miesiace] : zbiory) {
    if (!zbior->active()) continue;
    for (zbior->first(); !zbior->eof(); zbior->next()) {
      dodajDoMiesiaca(*miesiace, zbior->fieldByName("McWyjazd").asString(),
                      zbior->fieldByName("Wartosc").asCurrency());
      if (postep) postep();
    }
  }
  // The running totals are built only after both sets are summed, because the limit compares them.
  rozliczMiesiace(r);
  return r;
}

std::array<std::array<std::string, 6>, 12> tekstyRozliczenia(const RozliczenieMiesiecy& r) {
  std::array<std::array<std::string, 6>, 12> t;
  for (int m = 1; m <= 12; ++m) {
    const core::Currency w[] = {r.przejazdy[m], r.przejazdyNarastajaco[m],
                                r.koszty[m],    r.kosztyNarastajaco[m],
                                r.zaliczone[m], r.zaliczoneNarastajaco[m]};
    // Months count from 1 but the text rows from 0, so January lands in t[0] and December in
    // t[11]. The order of `w` fixes the columns.
    for (int k = 0; k < 6; ++k) t[m - 1][k] = w[k].toString();
  }
  return t;
}
