/*
 * Creates the payroll rows of a month and offers the sums and checks this needs.
 * UtworzNowaListePlac drives the run: wczytajDaneMiesiaca loads what the persons share, the
 * payroll and contract tables are scanned for year-to-date sums and the payout month's rows, and
 * then each chosen person's row is filled, computed and appended. A refusal, thrown as
 * PrzerwanieListy, ends the run with a message, while a failure on one person is noted and the
 * loop goes on. The functions for a single person run the same scans and take that person's entry
 * from the map.
 */
#include "payroll/tworzenie_listy.h"

#include <map>
#include <optional>
#include <set>

#include "data/kalendarz.h"
#include "data/otwarta_tabela.h"
#include "data/podatek_wg_skali.h"
#include "data/pomocnicze.h"
#include "data/tworzenie_place.h"
#include "data/wiersz_wazny.h"
#include "payroll/dane_wiersza.h"
#include "payroll/wyliczenie_listy.h"
#include "platform/core/files.h"
#include "platform/core/period.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/dbase/table.h"
#include "platform/dbase/unit_of_work.h"
#include "platform/forms/messages.h"

using core::Currency;

namespace {

const std::string kBrakMinimalnej =
    "Baza  danych  (z tabelą stawek podatkowych lub kwot minimalnego wynagrodzenia)  jest  "
    "niedostępna!    Powtórz  operację  za  chwilę  ...";
const std::string kBrakStawek =
    "Baza  danych  (ze stawkami ubezpieczeniowymi)  jest  niedostępna!    Powtórz  operację  za  "
    "chwilę  ...";
const std::string kBrakListy =
    "Baza  danych  (z Listą Płac)  jest  niedostępna!    Powtórz  operację  za  chwilę  ...";
const std::string kBrakPracownikow =
    "Baza  danych  (z informacjami o pracownikach)  jest  niedostępna!    Powtórz  operację  za  "
    "chwilę  ...";

// Months are stored and compared as two-digit text, so March has to come out as 03.
std::string dwieCyfry(int n) {
  return liczbaZZerami(n, 2);
}
std::string rokTekst(core::Date d) {
  return liczbaZZerami(d.year(), 4);
}

// Every row of an open data set, read once.
std::vector<Rekord> wszystkieWiersze(db::DataSet& t) {
  std::vector<Rekord> w;
  for (t.first(); !t.eof(); t.next()) w.push_back(Rekord::zBiezacego(t));
  return w;
}

// Works for a person and for a payroll row alike, since both carry these two fields.
std::string opisOsoby(const Rekord& o) {
  return o.tekst("Nazwisko") + " " + o.tekst("PierwszeIm");
}

}  // namespace

// Adds up, by person, the rows of the payout year that come before list K paid on W. A row paid
// before W counts whatever its key and a row paid after W is left out. When the dates are equal or
// one of them is missing, the key decides and must be below K: for K 202403000 a row keyed
// 202402000 with the same date counts, and one keyed 202403000 doesn't. The sums are added to what
// the map already holds, so several tables can be scanned in turn.
void sumujListyWgKlucza(db::DataSet& lista, const std::string& rokWyplaty, const std::string& K,
                        core::Date W, std::map<int, SumyNarastajace>& sumy) {
  db::Field& nr = lista.fieldByName("NrPracowni");
  db::Field& rk = lista.fieldByName("LpRkWypla");
  db::Field& klucz = lista.fieldByName("LpNrIndeks");
  db::Field& typ = lista.fieldByName("LpTypListy");
  db::Field& brutto = lista.fieldByName("Lista012M4");
  db::Field& podstawa = lista.fieldByName("LpPodstawa");
  db::Field& wyplata = lista.fieldByName("DataWypla");
  for (lista.first(); !lista.eof(); lista.next()) {
    if (core::trim(rk.asString()) != rokWyplaty) continue;
    const core::Date dzien = wyplata.isNull() ? core::Date() : wyplata.asDate();
    const bool wczesniej = !dzien.isEmpty() && !W.isEmpty() && dzien < W;
    const bool pozniej = !dzien.isEmpty() && !W.isEmpty() && dzien > W;
    // The keys are compared as text, which puts them in order of time only because year and month
    // have a fixed width.
    if (pozniej || (!wczesniej && core::trim(klucz.asString()) >= K)) continue;
    SumyNarastajace& s = sumy[static_cast<int>(nr.asInteger())];
    s.G += brutto.asCurrency();
    const std::string t = core::trim(typ.asString());
    // The base grows only by rows of kind LP or LD, while the line above takes the gross of every
    // row that got this far.
    if (t == "LP" || t == "LD") s.B += podstawa.asCurrency();
  }
}

// Here no key breaks a tie: a contract paid on W itself is left out, and one without a date
// counts. With W empty, each row of the payout year counts. Only G is added to.
void sumujUmowyRoku(db::DataSet& umowy, const std::string& rokWyplaty, core::Date W,
                    std::map<int, SumyNarastajace>& sumy) {
  db::Field& nr = umowy.fieldByName("NrPracowni");
  db::Field& rk = umowy.fieldByName("LpRkWypla");
  db::Field& brutto = umowy.fieldByName("Lista012M4");
  db::Field& wyplata = umowy.fieldByName("DataWypla");
  for (umowy.first(); !umowy.eof(); umowy.next()) {
    if (core::trim(rk.asString()) != rokWyplaty) continue;
    const core::Date dzien = wyplata.isNull() ? core::Date() : wyplata.asDate();
    if (!W.isEmpty() && !dzien.isEmpty() && dzien >= W) continue;
    sumy[static_cast<int>(nr.asInteger())].G += brutto.asCurrency();
  }
}

// Picks rows by the stored payout year and month, compared as text, and not by DataWypla. A
// pominRekord other than 0 is the record number of a row to leave out, such as one that is being
// computed again and must not count as its own neighbour.
void zbierzWierszeMiesiaca(db::DataSet& lista, core::Date wyplata,
                           std::map<int, std::vector<Rekord>>& wiersze, int pominRekord) {
  const std::string rok = rokTekst(wyplata), mc = dwieCyfry(wyplata.month());
  db::Field& nr = lista.fieldByName("NrPracowni");
  db::Field& rk = lista.fieldByName("LpRkWypla");
  db::Field& m = lista.fieldByName("LpMcWypla");
  for (lista.first(); !lista.eof(); lista.next()) {
    if (pominRekord != 0 && lista.recNo() == pominRekord) continue;
    if (core::trim(rk.asString()) != rok || core::trim(m.asString()) != mc) continue;
    wiersze[static_cast<int>(nr.asInteger())].push_back(Rekord::zBiezacego(lista));
  }
}

// Reads the tables of the payout year and of the year before, because a December list may be paid
// in January. A record number has a meaning only within one table, so pominRekord is passed on
// just for the table named by plikPominiety, letter case ignored; in the other table the same
// number would drop an unrelated row. A person with no rows gets an empty vector.
std::vector<Rekord> wierszeMiesiacaOsoby(const std::string& folder, int nrPracowni,
                                         core::Date wyplata, const std::string& plikPominiety,
                                         int pominRekord) {
  std::map<int, std::vector<Rekord>> wiersze;
  for (int r : {wyplata.year() - 1, wyplata.year()})
    if (auto t = tabelaRoku(folder, "LpMc", r))
      zbierzWierszeMiesiaca(
          *t, wyplata, wiersze,
          core::upper(t->tableName()) == core::upper(plikPominiety) ? pominRekord : 0);
  return wiersze[nrPracowni];
}

namespace {
// The bills of an insured mandate or contract for specific work paid in the month, by person.
void zbierzRachunkiMiesiaca(db::Table& t, core::Date wyplata, std::map<int, Currency>& podstawy) {
  static const std::set<std::string> rodzaje = {"UZ", "R1", "UD", "R2", "UA", "R3",
                                                "UM", "R4", "UB", "R6", "UC", "R7"};
  for (t.first(); !t.eof(); t.next()) {
    const db::Field& d = t.fieldByName("DataWypla");
    // Without a payout date a bill can't be placed in a month.
    if (d.isNull() || d.asDate().isEmpty()) continue;
    const core::Date data = d.asDate();
    if (data.year() != wyplata.year() || data.month() != wyplata.month()) continue;
    if (core::trim(t.fieldByName("CzySpolecz").asString()) != "T" ||
        core::trim(t.fieldByName("UmCzyUmowa").asString()) == "U" ||
        !rodzaje.count(core::trim(t.fieldByName("LpTypListy").asString())))
      continue;
    // Several bills of one person add up, the first one starting from the zero entry that the map
    // creates.
    podstawy[static_cast<int>(t.fieldByName("NrPracowni").asInteger())] +=
        t.fieldByName("PodSkEmRen").asCurrency();
  }
}
void zbierzRachunkiMiesiaca(const std::string& folder, core::Date wyplata,
                            std::map<int, Currency>& podstawy) {
  for (int r : {wyplata.year() - 1, wyplata.year()})
    if (auto t = tabelaRoku(folder, "UmMc", r)) zbierzRachunkiMiesiaca(*t, wyplata, podstawy);
}
}  // namespace

// Scans the bills of everyone and takes one person's sum, zero if there are none. For many persons
// it is cheaper to fill the map once, as UtworzNowaListePlac does.
Currency podstawaRachunkowMiesiaca(const std::string& folder, int nrPracowni, core::Date wyplata) {
  std::map<int, Currency> podstawy;
  zbierzRachunkiMiesiaca(folder, wyplata, podstawy);
  return podstawy[nrPracowni];
}

// The month's hours are worked out for each row separately, from that row, and no rows give zero.
Currency bazaFunduszuPracy(const std::vector<Rekord>& wiersze, const Rekord& osoba,
                           const KalendarzPlanow* kalendarz) {
  Currency suma;
  for (const Rekord& r : wiersze)
    suma += placaFunduszuPracy(r, osoba, godzinyMiesiacaWiersza(kalendarz, osoba, r));
  return suma;
}

// Finds the other rows of the payout month for which the fund is due once this row is counted in.
// Each is tested against the month's total less its own base, so that it isn't counted twice. With
// 3500 from the other rows and bills and 1000 from this row the total is 4500; a row that brought
// 1500 of the 3500 is then tested with 3000 as the base of the rest. The row must be computed
// before the call.
std::vector<std::string> wierszeFunduszuDoPrzeliczenia(const std::vector<Rekord>& inne,
                                                       const Rekord& wiersz,
                                                       const DaneWyliczenia& dane,
                                                       const KalendarzPlanow* kalendarz) {
  // The month's base of the row's data: the other lists and the bills insured as employment.
  const Currency razem =
      dane.bazyFunduszuPracyMiesiaca + placaFunduszuPracy(wiersz, dane.osoba, dane.godzinyMiesiaca);
  std::vector<std::string> wynik;
  for (const Rekord& r : inne) {
    const DaneWyliczenia zInnymi{dane.osoba,
                                 dane.dawca,
                                 dane.stawki,
                                 dane.skala,
                                 dane.minimalna,
                                 razem - bazaFunduszuPracy({r}, dane.osoba, kalendarz),
                                 {},
                                 godzinyMiesiacaWiersza(kalendarz, dane.osoba, r)};
    if (funduszPracyNalezny(r, zInnymi))
      wynik.push_back(core::trim(opisOsoby(r)) + " (lista " + r.tekst("LpNrIndeks") + ")");
  }
  return wynik;
}

// No rows give an empty text; otherwise each row follows the heading on a line of its own.
std::string komunikatFunduszuDoPrzeliczenia(const std::vector<std::string>& wiersze,
                                            core::Date wyplata) {
  if (wiersze.empty()) return "";
  std::string t = "FUNDUSZ PRACY. Wypłaty miesiąca  " + dwieCyfry(wyplata.month()) + "-" +
                  rokTekst(wyplata) +
                  "  razem osiągają kwotę minimalnego wynagrodzenia, a na innych listach tego "
                  "miesiąca nie naliczono składki na Fundusz Pracy. Przelicz te wiersze:";
  for (const std::string& w : wiersze) t += "\n" + w;
  return t;
}

namespace {
void sumujRokiListyIUmow(const std::string& folder, const std::string& rokWyplaty,
                         const std::string& K, core::Date W, std::map<int, SumyNarastajace>& sumy) {
  const int rok = rokListy(K);
  // A list of January 2024 needs the 2023 table too, where a December list paid in January is
  // kept. Rows of another payout year are dropped by the scans themselves.
  for (int r : {rok - 1, rok}) {
    if (auto t = tabelaRoku(folder, "LpMc", r)) sumujListyWgKlucza(*t, rokWyplaty, K, W, sumy);
    if (auto t = tabelaRoku(folder, "UmMc", r)) sumujUmowyRoku(*t, rokWyplaty, W, sumy);
  }
}
}  // namespace

SumyNarastajace sumyNarastajace(const std::string& folder, int nrPracowni,
                                const std::string& rokWyplaty, const std::string& K, core::Date W) {
  std::map<int, SumyNarastajace> sumy;
  sumujRokiListyIUmow(folder, rokWyplaty, K, W, sumy);
  return sumy[nrPracowni];
}

// Adds up the planned hours of fields Plann_01, Plann_02 and so on, and counts the days with hours
// above zero. Only the day numbers of the two dates are used, so both must lie in the month of the
// cards. Several cards are added together: a day with 8 hours on two cards gives 16 hours and 2
// days. Both results are reset first, so an empty set of cards gives zeros; callers test for that
// beforehand if they want to keep the calendar's figures.
void dniIGodzinyKarty(const std::vector<Rekord>& karty, core::Date od, core::Date do_, int& dni,
                      Currency& godziny) {
  dni = 0;
  godziny = {};
  for (const Rekord& k : karty)
    for (int d = od.day(); d <= do_.day(); ++d) {
      const Currency plan = k.kwota("Plann_" + dwieCyfry(d));
      godziny += plan;
      if (plan > Currency{}) ++dni;
    }
}

double wymiarEtatu(const Rekord& osoba) {
  const UlamekEtatu u = ulamekEtatu(osoba);
  // The cast keeps the fraction: 3 over 4 gives 0.75.
  return static_cast<double>(u.licznik) / u.mianownik;
}

// Pay in proportion to working days, rounded to the grosz: 4200 for 10 days out of 21 gives 2000.
// A month of 0 days can't be divided by, so the pay is returned whole.
Currency placaZaCzescMiesiaca(Currency placa, int dniOkresu, int dniMiesiaca) {
  if (dniMiesiaca == 0) return placa;
  return zaokraglijDoGroszy(kwotaRazy(placa, dniOkresu, dniMiesiaca));
}

// March 2024 gives 202403000.
std::string kluczListy(core::Date D2) {
  return rokTekst(D2) + dwieCyfry(D2.month()) + "000";
}

// Looks a person up without adding an entry to the map, as the index operator would. A person
// without entries gets a shared static empty vector, so the returned reference is valid in both
// cases.
const std::vector<Rekord>& DaneMiesiaca::wpisy(const std::map<int, std::vector<Rekord>>& m,
                                               int nr) const {
  static const std::vector<Rekord> bezWpisow;
  auto it = m.find(nr);
  return it == m.end() ? bezWpisow : it->second;
}

// Loads what is the same for each person of the run. The calendar, minimum wage, tax scale, rates
// and payer are indispensable, and failing to read one of them throws PrzerwanieListy. The leave,
// sickness, time card and PIT-40 tables come last, and a failure there only adds a message. Rates
// and scale go by the payout date W, the calendar and the cards by the month of the list.
DaneMiesiaca wczytajDaneMiesiaca(const TabeleListyPlac& tabele, core::Date D1, core::Date D2,
                                 core::Date W, std::vector<std::string>& komunikaty) {
  DaneMiesiaca d;
  // The calendar of the month.
  try {
    OtwartaTabela robocze(tabele.bRobocze);
    d.kalendarz.wczytaj(*robocze, D1, D2);
  } catch (const std::exception&) {
    throw PrzerwanieListy("Błąd w dostępie do kalendarza dni roboczych.  Sprawdź ...");
  }
  // No working days under plan 0 is taken to mean that the month hasn't been entered.
  if (d.kalendarz.dni("0", D1, D2) == 0)
    throw PrzerwanieListy("Kalendarz dni roboczych dla  " + rokTekst(D1) +
                          " roku jest niezdefiniowany. Sprawdź ...");
  const std::string K = kluczListy(D2);
  const std::string rokWyplaty = rokTekst(W);
  // Said once every refusal has been passed.
  std::vector<std::string> ostrzezenia;

  // The rates, scale and minimum wage in force at the payout date.
  try {
    OtwartaTabela m(tabele.bMinimalna);
    const std::vector<Rekord> kwoty = wszystkieWiersze(*m);
    // Without a minimum wage in force the Labour Fund would never be waived: refused instead.
    const Rekord* r = wierszWaznyNaDzien(kwoty, W);
    if (!r)
      throw PrzerwanieListy(brakStawekNaDzien(tabele.bMinimalna.tableName(), W, kwoty.empty()));
    d.minimalna = r->kwota("KMinimalna");
    dodajOstrzezenieNajnowszego(kwoty, tabele.bMinimalna.tableName(), W, ostrzezenia);
    OtwartaTabela p(tabele.bDochodowy);
    bool jest = false;
    // The scale is chosen by the payout year: a December 2023 list paid in January 2024 takes the
    // row of 2024. The first matching row wins and is copied before the cursor moves on.
    for (p->first(); !p->eof() && !jest; p->next())
      if (core::trim(p->fieldByName("ROK").asString()) == rokWyplaty) {
        d.skala = Rekord::zBiezacego(*p);
        jest = true;
      }
    if (!jest)
      throw PrzerwanieListy("Brak tabeli z podatkiem dochodowym dla  " + rokWyplaty + "  roku!\n" +
                            kGdzieSkalaPodatku);
  } catch (const PrzerwanieListy&) {
    // This handler has to stand before the general one, so that a refusal raised inside the block
    // keeps its own message and isn't reported as an unavailable table.
    throw;
  } catch (const std::exception& e) {
    throw PrzerwanieListy(ui::failureText(e, kBrakMinimalnej));
  }
  std::vector<Rekord> stawki;
  try {
    OtwartaTabela u(tabele.bUbSkladki);
    stawki = wszystkieWiersze(*u);
  } catch (const std::exception& e) {
    throw PrzerwanieListy(ui::failureText(e, kBrakStawek));
  }
  // Without a rate row in force every contribution would come out 0: refused instead.
  const Rekord* wazne = wierszWaznyNaDzien(stawki, W);
  if (!wazne)
    throw PrzerwanieListy(brakStawekNaDzien(tabele.bUbSkladki.tableName(), W, stawki.empty()));
  // Copied by value, because the rows in stawki end with this call.
  d.stawki = *wazne;
  dodajOstrzezenieNajnowszego(stawki, tabele.bUbSkladki.tableName(), W, ostrzezenia);
  try {
    OtwartaTabela p(tabele.bDawca);
    p->first();
    // With no payer row dawca stays an empty record whose parameters read as empty text, so time
    // cards are not used and the first name gets the work-time fraction.
    if (!p->eof()) d.dawca = Rekord::zBiezacego(*p);
  } catch (const std::exception& e) {
    throw PrzerwanieListy(ui::failureText(e, kBrakListy));
  }
  komunikaty.insert(komunikaty.end(), ostrzezenia.begin(), ostrzezenia.end());

  // The month's leave, sickness and time cards and last year's PIT-40, read once for everyone.
  const std::string rokK = rokKlucza(K), mcK = miesiacKlucza(K);
  // Groups the rows of the list's month by person. Where numery is given, the record number is
  // added right after its row, so that position i in both vectors means the same entry; the payout
  // stamp relies on this. A table that doesn't exist is passed over without a message, and after a
  // failure the rows read so far stay in the map.
  auto wczytajMiesiac = [&](db::Table& t, std::map<int, std::vector<Rekord>>& doMapy,
                            std::map<int, std::vector<int>>* numery, const std::string& blad) {
    if (!t.exists()) return;
    try {
      OtwartaTabela o(t);
      db::Field& rok = o->fieldByName("LpRok");
      db::Field& mc = o->fieldByName("LpMiesiac");
      for (o->first(); !o->eof(); o->next()) {
        if (core::trim(rok.asString()) != rokK || core::trim(mc.asString()) != mcK) continue;
        Rekord r = Rekord::zBiezacego(*o);
        // The number must be taken before the record is moved into the map.
        const int nr = static_cast<int>(r.calkowite("NrPracowni"));
        doMapy[nr].push_back(std::move(r));
        if (numery) (*numery)[nr].push_back(o->recNo());
      }
    } catch (const std::exception&) {
      // Reported: the creation's messages name the table.
      komunikaty.push_back(blad);
    }
  };
  wczytajMiesiac(tabele.bUrlopy, d.urlopy, nullptr,
                 "Błąd w trakcie pobierania informacji z  \"Kartoteki urlopów\".");
  wczytajMiesiac(tabele.bZasilki, d.zasilki, &d.zasilkiRekordy,
                 "Błąd w trakcie pobierania informacji z  \"Kartoteki zasiłków\".");
  wczytajMiesiac(tabele.bCzasPracy, d.karty, nullptr,
                 "Błąd otwarcia:  " + tabele.bCzasPracy.tableName() + "  Powtórz za chwilę  ...");
  // The month tested here is the one wypelnijWierszListy later finds in LpMcWypla, so the two
  // conditions have to stay the same; in other months pity is empty.
  if (dwieCyfry(W.month()) == "03" && tabele.bDekPit11.exists()) {
    try {
      OtwartaTabela o(tabele.bDekPit11);
      for (o->first(); !o->eof(); o->next())
        if (core::trim(o->fieldByName("SymbolDruk").asString()) == "PIT-40") {
          Rekord r = Rekord::zBiezacego(*o);
          d.pity[static_cast<int>(r.calkowite("NrPracowni"))].push_back(std::move(r));
        }
    } catch (const std::exception&) {
      // Reported: the creation's messages name the table.
      komunikaty.push_back("Błąd w trakcie pobierania informacji z  \"PIT-40\".");
    }
  }
  return d;
}

// Puts into the row what the computation starts from. The caller must already have set NrPracowni,
// LpMcWypla, Od_KiedyLP and Do_KiedyLP. The steps depend on their order: the basic pay has to be
// there before it is cut to part of the month, and leave, sickness and the gross-up come after the
// cut. The result holds positions in the person's sickness entries of dm, which the caller stamps
// as paid once the row is stored.
std::vector<size_t> wypelnijWierszListy(Rekord& w, const Rekord& osoba, const DaneMiesiaca& dm,
                                        core::Date D1, core::Date D2, SumyNarastajace s,
                                        std::vector<std::string>& komunikaty) {
  const int nr = static_cast<int>(w.calkowite("NrPracowni"));
  const std::string K = kluczListy(D2);
  w.ustawKwote("LpKwBrutto", R2(s.G));
  w.ustawKwote("LpKwDochod", R2(s.B));
  const Rekord& dawca = dm.dawca;
  const std::vector<Rekord>& karty = dm.wpisy(dm.karty, nr);

  // Days and hours of the month.
  const bool zKarty = osoba.tekst("CZAS_PRACY") == "T" && dawca.tekst("PARAMETR_6") == "P";
  const std::string plan = osoba.tekst("Kalendarz");
  auto godzinyPlanu = [&](core::Date od, core::Date do_) {
    return godzinyPlanuOsoby(dm.kalendarz, osoba, od, do_);
  };
  int dniMiesiaca = dm.kalendarz.dni(plan, D1, D2);
  Currency godziny = godzinyPlanu(D1, D2);
  // The cards replace both the days and the hours of the calendar. A person who should have a card
  // but has none keeps the calendar's figures and is named in a message.
  if (zKarty) {
    if (karty.empty())
      komunikaty.push_back("Brak indywidualnej KARTY CZASU PRACY dla pracownika Nr " +
                           std::to_string(nr) + ". Sprawdź ...");
    else
      dniIGodzinyKarty(karty, D1, D2, dniMiesiaca, godziny);
  }
  w.ustawKwote("DniRobocze", Currency::fromUnits(dniMiesiaca));
  w.ustawKwote("GodRobocze", godziny);
  // Keeps the whole month's hours for the leave step, whatever the part-month branch below writes
  // to GodRobocze.
  const Currency L = godziny;

  // Fixed components, card amounts, period of employment.
  pobierzInformacjeZKatotekiPracownika(w, osoba, dawca, karty, godziny);

  // Part of the month: the basic pay of a salaried person for the days of the period.
  const core::Date od = w.data("Od_KiedyLP"), do_ = w.data("Do_KiedyLP");
  // The dates are read again from the row because the call above deals with the period of
  // employment. A period equal to the whole month needs no change.
  if (!od.isEmpty() && !do_.isEmpty()) {
    if (od != D1 || do_ != D2) {
      int d = dm.kalendarz.dni(plan, od, do_);
      Currency g = godzinyPlanu(od, do_);
      if (zKarty && !karty.empty()) dniIGodzinyKarty(karty, od, do_, d, g);
      w.ustawKwote("GodRobocze", g);
      // Only pay with GODZINETAT E is cut, and only if working days are missing. In a month of 21
      // days a period with 10 of them turns 4200 into 2000; if the period leaves out nothing but
      // days off, the day counts are equal and the pay stays whole.
      if (osoba.tekst("GODZINETAT") == "E" && d < dniMiesiaca) {
        w.ustawKwote("Lista001M4", placaZaCzescMiesiaca(w.kwota("Lista001M4"), d, dniMiesiaca));
        w.ustawKwote("Lista001M0", w.kwota("Lista001M4"));
      }
      w.ustawKwote("DniRobocze", Currency::fromUnits(d));
    }
  } else {
    // With either date empty there is no period to pay for, so the basic pay is set to zero.
    w.ustawKwote("Lista001M4", Currency{});
  }

  // Leave, sickness, the gross-up; PIT-40 on March payouts.
  pobierzInformacjeZKatotekiUrlopow(w, osoba, dawca, dm.wpisy(dm.urlopy, nr), K, L);
  std::vector<size_t> wziete =
      pobierzInformacjeZKatotekiZasilkow(w, osoba, dawca, dm.wpisy(dm.zasilki, nr), K);
  ubruttowijDodatekNetto(w, DaneWyliczenia{osoba, dawca, dm.stawki, dm.skala, dm.minimalna}, s.G,
                         s.B);
  if (w.tekst("LpMcWypla") == "03") pobierzInformacjePIT40(w, dm.wpisy(dm.pity, nr), K);
  return wziete;
}

// Marks a sickness entry as paid by the payout of row w. The record number must come from this
// same table. If a step throws, the table may be left in edit state, and the caller has to cancel
// it.
void ostemplujZasilek(db::Table& zasilki, int rekord, const Rekord& w) {
  zasilki.setRecNo(rekord);
  zasilki.edit();
  zasilki.fieldByName("LpRkWypla").setAsString(w.tekst("LpRkWypla"));
  zasilki.fieldByName("LpMcWypla").setAsString(w.tekst("LpMcWypla"));
  zasilki.fieldByName("DataWypla").setAsDate(w.data("DataWypla"));
  zasilki.post();
}

// Finds the sickness entries of the row's person and list month again and gives their record
// numbers in table order, in the form ostemplujZasilek takes. The table's texts are trimmed
// because those of the row already are. The scan moves the table's cursor.
std::vector<int> zasilkiWiersza(db::Table& zasilki, const Rekord& w) {
  std::vector<int> rekordy;
  db::Field& rok = zasilki.fieldByName("LpRok");
  db::Field& mc = zasilki.fieldByName("LpMiesiac");
  db::Field& nr = zasilki.fieldByName("NrPracowni");
  for (zasilki.first(); !zasilki.eof(); zasilki.next())
    if (core::trim(rok.asString()) == w.tekst("LpRok") &&
        core::trim(mc.asString()) == w.tekst("LpMiesiac") &&
        nr.asInteger() == w.calkowite("NrPracowni"))
      rekordy.push_back(zasilki.recNo());
  return rekordy;
}

// Runs the whole creation. The result tells three things apart: przerwane means the run was
// stopped, komunikaty collects messages and warnings, and nieudane names the persons whose row
// failed while the others were still processed. The optional postep is called with the person's
// position and the number of persons.
WynikTworzenia UtworzNowaListePlac(const TabeleListyPlac& tabele, const ParametryListy& p,
                                   const std::function<void(int, int)>& postep) {
  WynikTworzenia wynik;
  // Returns a copy of the result with the messages gathered so far, so a refusal doesn't lose
  // earlier warnings.
  auto przerwij = [&wynik](const std::string& komunikat) {
    wynik.komunikaty.push_back(komunikat);
    wynik.przerwane = true;
    return wynik;
  };
  DaneMiesiaca dm;
  try {
    dm = wczytajDaneMiesiaca(tabele, p.D1, p.D2, p.W, wynik.komunikaty);
  } catch (const PrzerwanieListy& e) {
    return przerwij(e.what());
  }
  const std::string K = kluczListy(p.D2);
  const std::string rokK = rokKlucza(K), mcK = miesiacKlucza(K);
  const std::string rokWyplaty = rokTekst(p.W);

  // The payroll table and the persons.
  std::optional<OtwartaTabela> lista;
  // The optional lets the table be opened inside the try and still stay open to the end of the
  // function.
  try {
    lista.emplace(tabele.bListaPlac);
  } catch (const std::exception& e) {
    return przerwij(ui::failureText(e, kBrakListy));
  }
  std::vector<Rekord> osoby;
  try {
    OtwartaTabela b(tabele.bBiorca);
    osoby = wszystkieWiersze(*b);
  } catch (const std::exception& e) {
    return przerwij(ui::failureText(e, kBrakPracownikow));
  }

  // Year-to-date sums and the persons already on the month's list, in one pass per table.
  std::map<int, SumyNarastajace> sumy;
  std::map<int, std::vector<Rekord>> wierszeMiesiaca;
  std::map<int, Currency> rachunkiMiesiaca;
  std::set<int> naLiscie;
  try {
    const std::string folder = dodajUkosnik(tabele.bListaPlac.folder());
    const int rok = rokListy(K);
    db::Field& nr = (*lista)->fieldByName("NrPracowni");
    db::Field& klucz = (*lista)->fieldByName("LpNrIndeks");
    // Persons who already have a row with key K are skipped later, so running the creation again
    // adds only those still missing.
    for ((*lista)->first(); !(*lista)->eof(); (*lista)->next())
      if (core::trim(klucz.asString()) == K) naLiscie.insert(static_cast<int>(nr.asInteger()));
    sumujListyWgKlucza(**lista, rokWyplaty, K, p.W, sumy);
    if (auto t = tabelaRoku(folder, "LpMc", rok - 1))
      sumujListyWgKlucza(*t, rokWyplaty, K, p.W, sumy);
    for (int r : {rok - 1, rok})
      if (auto t = tabelaRoku(folder, "UmMc", r)) sumujUmowyRoku(*t, rokWyplaty, p.W, sumy);
    // The rows already paid in the payout month: in this table and in the other one of the
    // payout year and the year before.
    zbierzWierszeMiesiaca(**lista, p.W, wierszeMiesiaca);
    // The open table is that of the list's year, so the one to add is the other of the pair. A
    // December 2023 list paid in January 2024 gives 2024; a list paid in its own year gives the
    // year before. Reading the open table's year again would count its rows twice.
    const int inny = p.W.year() == rok ? rok - 1 : p.W.year();
    if (auto t = tabelaRoku(folder, "LpMc", inny)) zbierzWierszeMiesiaca(*t, p.W, wierszeMiesiaca);
    zbierzRachunkiMiesiaca(folder, p.W, rachunkiMiesiaca);
  } catch (const std::exception& e) {
    return przerwij(ui::failureText(e, kBrakListy));
  }

  // Opened when the first row with sickness entries is stored, and kept open for the rest of the
  // run.
  std::optional<OtwartaTabela> zasilkiZapis;
  std::vector<std::string> doPrzeliczenia;
  const int ile = static_cast<int>(osoby.size());
  int licznik = 0;
  for (const Rekord& osoba : osoby) {
    // Called before the filters, so persons who are skipped count as well and the last call
    // reaches ile.
    if (postep) postep(++licznik, ile);
    const int nr = static_cast<int>(osoba.calkowite("NrPracowni"));
    // The length of S decides who is taken: 3 characters name an organisational unit, 6 a person's
    // number, and any other length takes everyone marked X in WidocznyLP. The choice by number
    // doesn't look at that mark, and leading zeros don't matter: 000123 matches 123.
    if (p.S.size() == 3) {
      if (osoba.tekst("WidocznyLP") != "X" || osoba.tekst("KomorkaOrg") != p.S) continue;
    } else if (p.S.size() == 6) {
      if (nr != std::atoi(p.S.c_str())) continue;
    } else if (osoba.tekst("WidocznyLP") != "X") {
      continue;
    }
    if (osoba.data("Przyjecie") > p.D2) continue;
    if (naLiscie.count(nr)) continue;
    // Someone with no earlier payout in the year starts from empty sums.
    const SumyNarastajace s = sumy.count(nr) ? sumy.at(nr) : SumyNarastajace{};
    try {
      Rekord w;
      w.ustawTekstPrzyciety("LpTypListy", "LP");
      w.ustawTekstPrzyciety("LpNrIndeks", K);
      w.ustawTekstPrzyciety("LpRok", rokK);
      w.ustawTekstPrzyciety("LpMiesiac", mcK);
      w.ustawDate("Od_KiedyLP", p.D1);
      w.ustawDate("Do_KiedyLP", p.D2);
      w.ustawTekstPrzyciety("LpNrSystem", "000");
      w.ustawTekstPrzyciety("LpRkWypla", rokWyplaty);
      w.ustawTekstPrzyciety("LpMcWypla", dwieCyfry(p.W.month()));
      w.ustawDate("DataWypla", p.W);
      w.ustawTekstPrzyciety("LpNrReczny", "");
      // The number is held as a money value like other numeric fields, and wypelnijWierszListy
      // reads it back to find the person's entries.
      w.ustawKwote("NrPracowni", Currency::fromUnits(nr));
      w.ustawTekstPrzyciety("Nazwisko", osoba.tekst("Nazwisko"));
      w.ustawTekstPrzyciety("BiorcPESEL", osoba.tekst("BiorcPESEL"));
      std::string imie = osoba.tekst("PierwszeIm");
      // Unless the parameter is N, the work-time fraction follows the name, as in (1/2), and the
      // whole is then limited to 22 characters.
      if (dm.dawca.tekst("Parametr_0") != "N")
        imie += " (" + osoba.tekst("WymPracyC1") + "/" + osoba.tekst("WymPracyC2") + ")";
      w.ustawTekstPrzyciety("PierwszeIm", core::left(imie, 22));
      const std::vector<size_t> wziete =
          wypelnijWierszListy(w, osoba, dm, p.D1, p.D2, s, wynik.komunikaty);
      // Built after the row is filled, because the month's hours are taken from it. The fund base
      // covers the other rows and the bills of the payout month without this row, which
      // wierszeFunduszuDoPrzeliczenia adds itself.
      const DaneWyliczenia dane{
          osoba,
          dm.dawca,
          dm.stawki,
          dm.skala,
          dm.minimalna,
          bazaFunduszuPracy(wierszeMiesiaca[nr], osoba, &dm.kalendarz) + rachunkiMiesiaca[nr],
          {},
          godzinyMiesiacaWiersza(&dm.kalendarz, osoba, w)};
      // The row has to be computed before the next step, which compares its fund base with the
      // other rows.
      for (std::string& k : WyliczListePlac(w, dane)) wynik.komunikaty.push_back(std::move(k));
      for (std::string& k :
           wierszeFunduszuDoPrzeliczenia(wierszeMiesiaca[nr], w, dane, &dm.kalendarz))
        doPrzeliczenia.push_back(std::move(k));
      w.ustawDate("DatPodatek", p.T);

      // The row and the payout stamp of its sickness entries as one unit. A row alone is on
      // the disk whole with the run's flush of the list; a row with stamps spans two tables,
      // which a power failure between their flushes would split, so its unit is flushed at
      // its commit.
      db::UnitOfWork zapis(tabele.bListaPlac.folder(), "lista płac: " + opisOsoby(osoba),
                           wziete.empty() ? db::Durability::Bulk : db::Durability::AtCommit);
      zapis.enlist(**lista);
      if (!wziete.empty()) {
        if (!zasilkiZapis) zasilkiZapis.emplace(tabele.bZasilki);
        zapis.enlist(**zasilkiZapis);
      }
      (*lista)->append();
      w.zapisz(**lista);
      (*lista)->post();
      // Each i is a position in the person's entries, and zasilkiRekordy holds the record number
      // at the same position.
      for (size_t i : wziete) ostemplujZasilek(**zasilkiZapis, dm.zasilkiRekordy.at(nr)[i], w);
      zapis.commit();
      // Counted only after the commit, so a row whose commit throws goes to nieudane instead.
      ++wynik.utworzonych;
    } catch (const std::exception&) {
      // Reported: the row is cancelled; creation goes on with the next person and names this one.
      if ((*lista)->state() != db::DataSetState::Browse) (*lista)->cancel();
      // The unit of work is already destroyed when this handler runs. What is cancelled here is an
      // edit not yet posted, which would otherwise still be pending when the next person's row
      // begins.
      if (zasilkiZapis && (**zasilkiZapis).state() != db::DataSetState::Browse)
        (**zasilkiZapis).cancel();
      wynik.nieudane.push_back(opisOsoby(osoba));
    }
  }
  // Reported once for the whole run, with the rows of all persons in one message.
  if (!doPrzeliczenia.empty())
    wynik.komunikaty.push_back(komunikatFunduszuDoPrzeliczenia(doPrzeliczenia, p.W));
  // If the flush fails, the run is reported as stopped although utworzonych keeps the number of
  // rows committed.
  try {
    (*lista)->flush();
    if (zasilkiZapis) (**zasilkiZapis).flush();
  } catch (const std::exception& e) {
    return przerwij(ui::failureText(e, kBrakListy));
  }
  return wynik;
}
