/*
 * Refills, recomputes and rewrites payroll rows for the row editor and for changes to many rows at
 * once. pobierzPonownieWierszListy and obliczWierszListy work on a Rekord, gather their input from
 * the payroll tables and leave the filling or the arithmetic to wypelnijWierszListy and
 * WyliczListePlac; their messages go back to the caller instead of being shown. zapiszWierszListy
 * and zmienDatyListy change payroll rows and sickness entries in one unit of work, while
 * przeliczWypadkowe posts row by row. The payroll table passed in must already be open.
 */
#include "payroll/poprawianie_listy.h"

#include <map>
#include <optional>
#include <set>
#include <stdexcept>

#include "data/otwarta_tabela.h"
#include "data/podatek_wg_skali.h"
#include "data/pomocnicze.h"
#include "data/tworzenie_place.h"
#include "data/wiersz_wazny.h"
#include "payroll/tworzenie_listy.h"
#include "payroll/wyliczenie_listy.h"
#include "platform/core/text.h"

using core::Currency;
#include "platform/dbase/table.h"
#include "platform/dbase/unit_of_work.h"
#include "platform/forms/messages.h"

void pobierzPonownieWierszListy(const TabeleListyPlac& tabele, Rekord& w,
                                std::vector<std::string>& komunikaty) {
  const core::Period okres = core::Period::fromTexts(w.tekst("LpRok"), w.tekst("LpMiesiac"));
  // Refused before any table is read, because the first and last day below need a real month.
  if (!okres.isMonth()) throw std::invalid_argument("LpRok, LpMiesiac");
  const core::Date D1 = okres.firstDay();
  const core::Date D2 = okres.lastDay();
  // Joins the list year, the list month and "000": "2024" and "05" give "202405000".
  const std::string K = w.tekst("LpRok") + w.tekst("LpMiesiac") + "000";
  const int nr = static_cast<int>(w.calkowite("NrPracowni"));
  const SumyNarastajace s = sumyNarastajace(dodajUkosnik(tabele.bListaPlac.folder()), nr,
                                            w.tekst("LpRkWypla"), K, w.data("DataWypla"));
  w.ustawKwote("LpKwBrutto", R2(s.G));
  w.ustawKwote("LpKwDochod", R2(s.B));
  const DaneMiesiaca dm = wczytajDaneMiesiaca(tabele, D1, D2, w.data("DataWypla"), komunikaty);
  std::optional<Rekord> osoba;
  {
    // The block closes the person table before the row is filled; osoba is a record of its own and
    // stays usable afterwards.
    OtwartaTabela b(tabele.bBiorca);
    if (b->locate("NrPracowni", {db::Value(static_cast<long long>(nr))}))
      osoba = Rekord::zBiezacego(*b);
  }
  if (!osoba) return;
  wypelnijWierszListy(w, *osoba, dm, D1, D2, s, komunikaty);
}

namespace {
// The working-day calendar over the months of the row and of the other rows.
KalendarzPlanow kalendarzMiesiecy(db::Table& robocze, const Rekord& w,
                                  const std::vector<Rekord>& inne) {
  core::Date od, do_;
  // Widens the range od..do_ until it covers the row's month: rows of 2024/03 and 2024/05 together
  // give 1 March to 31 May. A row without a valid month is passed over.
  auto dodaj = [&](const Rekord& r) {
    const core::Period p = core::Period::fromTexts(r.tekst("LpRok"), r.tekst("LpMiesiac"));
    if (!p.isMonth()) return;
    if (od.isEmpty() || p.firstDay() < od) od = p.firstDay();
    if (do_.isEmpty() || p.lastDay() > do_) do_ = p.lastDay();
  };
  dodaj(w);
  for (const Rekord& r : inne) dodaj(r);
  KalendarzPlanow k;
  // No row had a valid month, so there is no range to load and the calendar stays empty.
  if (od.isEmpty()) return k;
  OtwartaTabela t(robocze);
  k.wczytaj(*t, od, do_);
  return k;
}
}  // namespace

std::vector<std::string> obliczWierszListy(const TabeleListyPlac& tabele, db::Table& lista,
                                           bool& policzono, bool wyplataZDaty) {
  // Input is gathered first and the row written last. Each early return below comes before
  // w.zapisz, so a refused computation leaves the table's row as it was and policzono false.
  policzono = false;
  Rekord w = Rekord::zBiezacego(lista);
  const core::Date W = w.data("DataWypla");
  // The payout date, not the list month, selects the rates and the tax scale: a December 2023 list
  // paid on 10 January 2024 gets rok "2024".
  const std::string rok = liczbaZZerami(W.year(), 4);
  Currency minimalna;
  Rekord stawki, skala, dawca, osoba;
  std::vector<std::string> ostrzezenia;
  try {
    OtwartaTabela m(tabele.bMinimalna);
    std::vector<Rekord> kwoty;
    for (m->first(); !m->eof(); m->next()) kwoty.push_back(Rekord::zBiezacego(*m));
    // Without a minimum wage in force the Labour Fund would never be waived: refused instead.
    const Rekord* r = wierszWaznyNaDzien(kwoty, W);
    if (!r) return {brakStawekNaDzien(tabele.bMinimalna.tableName(), W, kwoty.empty())};
    // r points into kwoty, which ends with this block, so the amount is copied out here.
    minimalna = r->kwota("KMinimalna");
    dodajOstrzezenieNajnowszego(kwoty, tabele.bMinimalna.tableName(), W, ostrzezenia);
  } catch (const std::exception& e) {
    return {ui::failureText(
        e,
        "Baza  danych  (z tabelą kwot minimalnego wynagrodzenia)  jest  niedostępna!    "
        "Powtórz  operację  za  chwilę  ...")};
  }
  try {
    OtwartaTabela u(tabele.bUbSkladki);
    std::vector<Rekord> wiersze;
    for (u->first(); !u->eof(); u->next()) wiersze.push_back(Rekord::zBiezacego(*u));
    const Rekord* r = wierszWaznyNaDzien(wiersze, W);
    if (!r) return {brakStawekNaDzien(tabele.bUbSkladki.tableName(), W, wiersze.empty())};
    // Copied for the same reason: the rows read from the table do not outlive the block.
    stawki = *r;
    dodajOstrzezenieNajnowszego(wiersze, tabele.bUbSkladki.tableName(), W, ostrzezenia);
  } catch (const std::exception& e) {
    return {ui::failureText(
        e,
        "Baza  danych  (ze stawkami ubezpieczeniowymi)  jest  niedostępna!    Powtórz  "
        "operację  za  chwilę  ...")};
  }
  try {
    OtwartaTabela p(tabele.bDochodowy);
    bool jest = false;
    // The first row with the payout year wins. It is copied before the loop steps on, so the later
    // move of the table does no harm.
    for (p->first(); !p->eof() && !jest; p->next())
      if (core::trim(p->fieldByName("ROK").asString()) == rok) {
        skala = Rekord::zBiezacego(*p);
        jest = true;
      }
    if (!jest) return {"Brak tabeli z podatkiem dochodowym !\n" + kGdzieSkalaPodatku};
    OtwartaTabela d(tabele.bDawca);
    d->first();
    // A missing payer row is tolerated and leaves dawca an empty record, whereas a missing tax
    // scale or person stops the computation.
    if (!d->eof()) dawca = Rekord::zBiezacego(*d);
    OtwartaTabela b(tabele.bBiorca);
    if (!b->locate("NrPracowni", {db::Value(static_cast<long long>(w.calkowite("NrPracowni")))}))
      return {"Brak pracownika w tabeli pracowników!"};
    osoba = Rekord::zBiezacego(*b);
  } catch (const std::exception& e) {
    return {ui::failureText(
        e,
        "Baza  danych  (z informacjami o pracownikach)  jest  niedostępna!    Powtórz  "
        "operację  za  chwilę  ...")};
  }
  if (wyplataZDaty) {
    // Only the record changes here, not yet the table. The month is padded to two digits, so March
    // is stored as "03".
    w.ustawTekstPrzyciety("LpRkWypla", rok);
    w.ustawTekstPrzyciety("LpMcWypla", liczbaZZerami(W.month(), 2));
  }
  // The person's other rows paid in the month, the stored version of this one left out.
  std::vector<Rekord> inne;
  try {
    // A record number is passed only in edit state; a row still being added has no stored version
    // to leave out, so 0 goes instead.
    inne = wierszeMiesiacaOsoby(dodajUkosnik(lista.folder()),
                                static_cast<int>(w.calkowite("NrPracowni")), W, lista.tableName(),
                                lista.state() == db::DataSetState::Edit ? lista.recNo() : 0);
  } catch (const std::exception& e) {
    return {ui::failureText(
        e,
        "Baza  danych  (z Listą Płac)  jest  niedostępna!    Powtórz  operację  za  chwilę  ...")};
  }
  Currency rachunki;
  try {
    rachunki = podstawaRachunkowMiesiaca(dodajUkosnik(lista.folder()),
                                         static_cast<int>(w.calkowite("NrPracowni")), W);
  } catch (const std::exception& e) {
    return {ui::failureText(
        e, "Baza  danych  (z umowami)  jest  niedostępna!    Powtórz  operację  za  chwilę  ...")};
  }
  Currency kosztySpecjalnych;
  // Costs count from special lists alone: LS rows with 250 and 50 give 300, and an LD row adds
  // nothing.
  for (const Rekord& r : inne)
    if (core::trim(r.tekst("LpTypListy")) == "LS") kosztySpecjalnych += r.kwota("LpKoszty");
  // An hourly pay is recomputed to the plan of its whole month: the calendar of the months of
  // this row and of the others.
  std::optional<KalendarzPlanow> kalendarz;
  if (osoba.tekst("GodzinEtat") == "G") {
    try {
      kalendarz = kalendarzMiesiecy(tabele.bRobocze, w, inne);
    } catch (const std::exception& e) {
      return {ui::failureText(e, "Błąd w dostępie do kalendarza dni roboczych.  Sprawdź ...")};
    }
  }
  // Stays null for a person not paid by the hour; the functions below are then called without a
  // calendar.
  const KalendarzPlanow* plan = kalendarz ? &*kalendarz : nullptr;
  // The fund base adds the contract bills to what the person's other rows give, so 2000 and 500
  // are passed as 2500. The row being computed is not part of it.
  const DaneWyliczenia dane{osoba,
                            dawca,
                            stawki,
                            skala,
                            minimalna,
                            bazaFunduszuPracy(inne, osoba, plan) + rachunki,
                            kosztySpecjalnych,
                            godzinyMiesiacaWiersza(plan, osoba, w)};
  // Warnings about the rate tables come first, then the messages of the computation.
  std::vector<std::string> komunikaty = ostrzezenia;
  for (std::string& k : WyliczListePlac(w, dane)) komunikaty.push_back(std::move(k));
  // The other lists of the month waived on a pay this row now lifts to the minimum are named.
  const std::string doPrzeliczenia =
      komunikatFunduszuDoPrzeliczenia(wierszeFunduszuDoPrzeliczenia(inne, w, dane, plan), W);
  if (!doPrzeliczenia.empty()) komunikaty.push_back(doPrzeliczenia);
  w.zapisz(lista);
  // Set only once the computed row has been written back, so an exception before this point leaves
  // it false.
  policzono = true;
  return komunikaty;
}

void zapiszWierszListy(db::Table& lista, db::Table& zasilki) {
  // Taken before the post, so the stamps use exactly the values being posted.
  const Rekord w = Rekord::zBiezacego(lista);
  // The sickness table opened for the unit closes after the unit's end, not before it.
  std::optional<OtwartaTabela> z;
  db::UnitOfWork zapis(lista.folder(), "lista płac: " + w.tekst("Nazwisko"));
  zapis.enlist(lista);
  std::vector<int> rekordy;
  // Without a day of sickness benefit, or without a sickness file, the unit holds the payroll
  // table alone and nothing is stamped.
  if (w.calkowite("DniZasilek") >= 1 && zasilki.exists()) {
    z.emplace(zasilki);
    zapis.enlist(zasilki);
    rekordy = zasilkiWiersza(zasilki, w);
  }
  lista.post();
  for (int r : rekordy) ostemplujZasilek(zasilki, r, w);
  // Reached only when the post and every stamp succeeded; an exception on the way skips it.
  zapis.commit();
}

int zmienDatyListy(db::Table& lista, db::Table& zasilki, core::Date W, core::Date T) {
  if (lista.isEmpty()) return 0;
  // Pairs of person and former payout date, which tell the sickness entries this list paid from
  // those paid by another one.
  std::set<std::pair<long long, std::int32_t>> zaplacone;
  lista.first();
  // Year and month are read from the first row alone, so the filtered list has to belong to a
  // single month.
  const std::string rok = core::trim(lista.fieldByName("LpRok").asString());
  const std::string mc = core::trim(lista.fieldByName("LpMiesiac").asString());
  std::optional<OtwartaTabela> z;
  db::UnitOfWork zapis(lista.folder(), "zmiana dat listy płac");
  zapis.enlist(lista);
  if (zasilki.exists()) {
    z.emplace(zasilki);
    zapis.enlist(zasilki);
  }
  const std::string rokW = liczbaZZerami(W.year(), 4), mcW = liczbaZZerami(W.month(), 2);
  for (lista.first(); !lista.eof(); lista.next()) {
    // Must come before the edit: once DataWypla is overwritten the former date is lost and no
    // sickness entry could be matched.
    zaplacone.insert({lista.fieldByName("NrPracowni").asInteger(),
                      lista.fieldByName("DataWypla").asDate().serial()});
    lista.edit();
    lista.fieldByName("DatPodatek").setAsDate(T);
    lista.fieldByName("DataWypla").setAsDate(W);
    lista.fieldByName("LpRkWypla").setAsString(rokW);
    lista.fieldByName("LpMcWypla").setAsString(mcW);
    lista.post();
  }
  lista.first();
  int ile = 0;
  // Without a sickness file the payroll dates are still committed and the result is 0.
  if (z) {
    for (zasilki.first(); !zasilki.eof(); zasilki.next()) {
      if (core::trim(zasilki.fieldByName("LpRok").asString()) != rok ||
          core::trim(zasilki.fieldByName("LpMiesiac").asString()) != mc)
        continue;
      // An entry must match both person and former date: if person 12 was paid on the 10th, an
      // entry stamped with the 20th stays as it is.
      if (!zaplacone.count({zasilki.fieldByName("NrPracowni").asInteger(),
                            zasilki.fieldByName("DataWypla").asDate().serial()}))
        continue;
      zasilki.edit();
      zasilki.fieldByName("DataWypla").setAsDate(W);
      zasilki.fieldByName("LpRkWypla").setAsString(rokW);
      zasilki.fieldByName("LpMcWypla").setAsString(mcW);
      zasilki.post();
      ++ile;
    }
  }
  zapis.commit();
  return ile;
}

int przeliczWypadkowe(db::Table& lista, core::Period okres, core::Currency stawka) {
  const std::string miesiac = okres.monthText();
  int ile = 0;
  for (lista.first(); !lista.eof(); lista.next()) {
    const std::string typ = core::trim(lista.fieldByName("LpTypListy").asString());
    if (typ != "LP" && typ != "LD") continue;
    if (core::trim(lista.fieldByName("LpMcWypla").asString()) != miesiac) continue;
    // A December list paid in the next January is paid in another month than this January.
    const std::string rokWyplaty = core::trim(lista.fieldByName("LpRkWypla").asString());
    // A row with no payout year is accepted on the month alone.
    if (!rokWyplaty.empty() && rokWyplaty != okres.yearText()) continue;
    // A row without a contribution stays without one; the new rate only replaces an amount already
    // charged.
    if (lista.fieldByName("PlatWypadk").asCurrency() <= core::Currency{}) continue;
    try {
      lista.edit();
      // The contribution is the percentage rate applied to the base in Lista012M4: 1.67 on 5000.00
      // gives 83.50.
      lista.fieldByName("PlatWypadk")
          .setAsCurrency(skladka(stawka, lista.fieldByName("Lista012M4").asCurrency()));
      lista.post();
      ++ile;
    } catch (const std::exception&) {
      // The failing row is taken out of edit state before the exception goes on to the caller. The
      // loop ends here, and rows posted earlier keep their new amount.
      if (lista.state() != db::DataSetState::Browse) lista.cancel();
      throw;
    }
  }
  return ile;
}
