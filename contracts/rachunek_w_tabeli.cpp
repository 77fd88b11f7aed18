/*
 * Moves a bill between a table row and the in-memory Rachunek and collects from the company's
 * tables what its computation needs. For a row being edited, obliczRachunekFormularza sets the
 * period, splits the gross, puts the rate tables on the day's rows, reads the bills and payroll
 * rows around that year and lets przeliczRachunek compute and write back. The limits check reads
 * the same tables, recomputes a person's stored bills on copies in date order and lists those that
 * would change. The tables share state through their current row: daneZTabel reads wherever they
 * stand, so the positioning must come first.
 */
#include "contracts/rachunek_w_tabeli.h"

#include <algorithm>
#include <set>

#include "data/fundusz_pracy.h"
#include "data/kalendarz.h"
#include "data/pola_wiersza.h"
#include "data/pomocnicze.h"
#include "data/rekord.h"
#include "platform/core/period.h"
#include "platform/core/text.h"
#include "platform/dbase/dataset.h"
#include "platform/dbase/error.h"
#include "platform/dbase/table.h"
#include "platform/forms/messages.h"
#include "platform/forms/table_guard.h"

namespace umowy {

using core::Currency;

namespace {

// A missing column and a blank one both read as "". Trimming the padding spaces is what lets
// callers compare directly, so a stored "T  " equals "T".
std::string tekst(db::DataSet& t, const char* pole) {
  const db::Field* f = t.findField(pole);
  if (!f) return "";
  std::string s = f->asString();
  const auto a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}
// A missing or null field gives a zero amount, so callers cannot tell "no such column" from
// "nothing entered".
Currency kwota(db::DataSet& t, const char* pole) {
  const db::Field* f = t.findField(pole);
  return f && !f->isNull() ? f->asCurrency() : Currency();
}
// A missing or null field gives the empty date; callers test isEmpty() where a fallback is needed.
core::Date data(db::DataSet& t, const char* pole) {
  const db::Field* f = t.findField(pole);
  return f && !f->isNull() ? f->asDate() : core::Date();
}

// A rate field read once into the exact type.
core::Rate stawka(db::DataSet& t, const char* pole) {
  return core::Rate(liczbaPolaJesliJest(t, pole));
}

// The values are matched to StawkiSkladek by position, so this order must follow the order of its
// members. The scale row and the contractor's card are both read through here, which works because
// they name these columns alike.
StawkiSkladek stawki(db::DataSet& t) {
  return {stawka(t, "PracEmeryt"), stawka(t, "PracRentow"), stawka(t, "PracChorob"),
          stawka(t, "PlatEmeryt"), stawka(t, "PlatRentow"), stawka(t, "PlatWypadk"),
          stawka(t, "PlatFunPra"), stawka(t, "PlatFunGSP"), stawka(t, "PracZdrZus"),
          stawka(t, "PracZdrowo")};
}

// The amount fields the computation reads or writes.
const std::vector<std::string>& polaKwot() {
  // Built once, on the first call. LpKwBrutto is added to a copy, so it is read with the bill but
  // does not join the list zmienZnakRachunku goes through.
  static const std::vector<std::string> pola = [] {
    std::vector<std::string> p = polaZnakuRachunku();
    p.push_back("LpKwBrutto");
    return p;
  }();
  return pola;
}

}  // namespace

// Reads the row the dataset stands on and never moves it. Columns that are absent come out as
// zero, empty text or an empty date, so the same reader serves the row being edited and the stored
// bills of other years.
Rachunek rachunekZWiersza(db::DataSet& w) {
  Rachunek r;
  r.rodzaj = tekst(w, "LpTypListy");
  for (const std::string& pole : polaKwot()) r.kwoty.ustaw(pole, kwota(w, pole.c_str()));
  r.kwotaBruto = kwota(w, "KwotaBruto");
  r.kwotaUmowy = kwota(w, "KwotaUmowy");
  r.dataWypla = data(w, "DataWypla");
  r.dataRachun = data(w, "DataRachun");
  r.dataUmowy = data(w, "DataUmowy");
  r.odKiedy = data(w, "Od_KiedyUM");
  r.doKiedy = data(w, "Do_KiedyUM");
  r.czySpolecz = tekst(w, "CzySpolecz");
  r.czyZdrowot = tekst(w, "CzyZdrowot");
  r.czyPodatek = tekst(w, "CzyPodatek");
  const db::Field* stawka = w.findField("Rozne012M9");
  // 0 stands for "no flat rate in the row", whether the column is missing or null.
  r.stawkaRyczaltu = stawka && !stawka->isNull() ? static_cast<int>(stawka->asInteger()) : 0;
  return r;
}

// Sets the fields but does not post the row. LpKwBrutto is not among them: przeliczRachunek writes
// it itself, from the base already used up, before it calls this.
void zapiszWynikiRachunku(const Rachunek& r, db::DataSet& w) {
  static const char* const wyniki[] = {
      "Lista012M4", "PodSkEmRen", "Ubezp001M4", "Ubezp002M4", "Ubezp003M4",
      "PlatEmeryt", "PlatRentow", "PlatWypadk", "PlatFunPra", "PlatFunGSP",
      "UbezpZus51", "UbezpZus53", "Rozne002M4", "Rozne007M4", "PracZdrZus",
      "PracZdrowo", "LpKoszty",   "LpPodstawa", "LpUlga",     "LpPodatek",
      "LpRoznica",  "Rozne008M4", "Wypla001M4", "Wypla002M4", "Pracodawca"};
  for (const char* pole : wyniki) w.fieldByName(pole).setAsCurrency(r.kwoty[pole]);
  // The computation may insure a bill to the payer's own employee or tax his flat-rate bill by
  // the scale: its switches, income columns and rate go back with it.
  for (const char* pole : {"Lista007M4", "Rozne001M4", "Rozne005M4", "Rozne010M4"})
    w.fieldByName(pole).setAsCurrency(r.kwoty[pole]);
  w.fieldByName("CzySpolecz").setAsString(r.czySpolecz);
  w.fieldByName("CzyZdrowot").setAsString(r.czyZdrowot);
  // Looked up with findField because a table may lack this column; such a table still takes the
  // other results.
  if (db::Field* stawka = w.findField("Rozne012M9")) stawka->setAsInteger(r.stawkaRyczaltu);
}

// The bill's own period comes from DataRachun, the payout's from DataWypla, so a bill dated in
// December and paid in January carries two different years. LpNrIndeks ends with the same 999 that
// goes into LpNrSystem; the two must stay in step.
void ustawOkresRachunku(db::DataSet& w) {
  const core::Date rachunek = w.fieldByName("DataRachun").asDate();
  const core::Date wyplata = w.fieldByName("DataWypla").asDate();
  const std::string rok = czescDaty('R', rachunek), miesiac = czescDaty('M', rachunek);
  w.fieldByName("LpRok").setAsString(rok);
  w.fieldByName("LpMiesiac").setAsString(miesiac);
  w.fieldByName("LpNrIndeks").setAsString(rok + miesiac + "999");
  w.fieldByName("LpNrSystem").setAsString("999");
  w.fieldByName("LpRkWypla").setAsString(czescDaty('R', wyplata));
  w.fieldByName("LpMcWypla").setAsString(czescDaty('M', wyplata));
}

void rozdzielKwoteBrutto(db::DataSet& w) {
  // The four income columns are cleared first because the gross goes into just one of them.
  // Without this, changing a switch and computing again would leave the old amount in its former
  // column and count it twice.
  for (const char* pole : {"Lista007M4", "Rozne001M4", "Rozne005M4", "Rozne010M4"})
    w.fieldByName(pole).setAsCurrency(Currency());
  const Currency brutto = w.fieldByName("KwotaBruto").asCurrency();
  const bool spolecz = tekst(w, "CzySpolecz") == "T";
  const bool zdrowot = tekst(w, "CzyZdrowot") == "T";
  const bool podatek = tekst(w, "CzyPodatek") == "T";
  // Social insurance switches health insurance on in the row. The column below is still chosen
  // from the three switches as they were read above.
  if (spolecz) w.fieldByName("CzyZdrowot").setAsString("T");
  w.fieldByName(poleKwotyBrutto(spolecz, zdrowot, podatek)).setAsCurrency(brutto);
}

// Fills just the three card fields about employment and leaves the decision to
// pracownikPlatnikaUmowy; the other members of the contractor keep their defaults.
bool pracownikPlatnikaWiersza(db::DataSet& biorca, const CzasUmowy& czas) {
  Zleceniobiorca b;
  b.widocznyLP = tekst(biorca, "WidocznyLP");
  b.przyjecie = data(biorca, "Przyjecie");
  b.zwolnienie = data(biorca, "Zwolnienie");
  return pracownikPlatnikaUmowy(b, czas);
}

// The result is the position as much as the return value: on true the table stands on the year's
// row, ready for daneZTabel. On false it has run to the end, so its current row must not be used.
bool ustawRokPodatkowy(db::DataSet& t, int rok) {
  const std::string szukany = std::to_string(rok);
  for (t.first(); !t.eof(); t.next())
    if (tekst(t, "ROK") == szukany) return true;
  return false;
}

// Does no searching: each of the five tables must already stand on the right row. The limits
// already used and the month's base are not filled here, since they depend on the other bills;
// przeliczRachunek and rachunkiZmienionychLimitow add them.
DaneDoRachunku daneZTabel(db::DataSet& poddoch, db::DataSet& ubskala, db::DataSet& minima,
                          db::DataSet& biorca, db::DataSet& dawca) {
  DaneDoRachunku d;
  d.rok.ogranicz30 = kwota(poddoch, "Ogranicz30");
  d.rok.umKosztyUZ = stawka(poddoch, "UmKosztyUZ");
  d.rok.umKosztyUA = stawka(poddoch, "UmKosztyUA");
  d.rok.umPodatek = stawka(poddoch, "UmPodatek");
  d.rok.prKosztyNo = kwota(poddoch, "PRKOSZTYNO");
  d.rok.prKosztyPo = kwota(poddoch, "PRKOSZTYPO");
  d.rok.prUlga = kwota(poddoch, "PRULGA");
  // From 2013 the yearly limit of author's costs is half of PODSTAWA1, rounded to the grosz with
  // halves away from zero: 100.01 gives 50.005 and so 50.01. For earlier years the member keeps
  // its default.
  if (core::Period::yearFromText(tekst(poddoch, "ROK")) >= 2013)
    d.rok.limitKosztowAutorskich = core::ExactAmount::ratio(kwota(poddoch, "PODSTAWA1"), 1, 2)
                                       .round(core::kGrosz, core::Rounding::HalfAwayFromZero);
  d.skala = stawki(ubskala);
  d.kwotaMinimalna = kwota(minima, "KMinimalna");
  Zleceniobiorca& b = d.biorca;
  b.inneSklZus = tekst(biorca, "InneSklZus");
  b.wlasneStawki = stawki(biorca);
  b.emerytalne = tekst(biorca, "Emerytalne");
  b.rentowe = tekst(biorca, "Rentowe");
  b.chorobowe = tekst(biorca, "Chorobowe");
  b.wypadkowe = tekst(biorca, "Wypadkowe");
  b.czyFPracy = tekst(biorca, "Czy_FPracy");
  b.fpOdKiedy = data(biorca, "FP_OdKiedy");
  b.fpDoKiedy = data(biorca, "FP_DoKiedy");
  b.fgOdKiedy = data(biorca, "FG_OdKiedy");
  b.fgDoKiedy = data(biorca, "FG_DoKiedy");
  b.kosztyPrzy = tekst(biorca, "KosztyPrzy");
  b.ulgaTakNie = tekst(biorca, "UlgaTakNie");
  b.widocznyLP = tekst(biorca, "WidocznyLP");
  b.przyjecie = data(biorca, "Przyjecie");
  b.zwolnienie = data(biorca, "Zwolnienie");
  const char* potracenia[] = {"Potro001M6", "Potro002M6", "Potro003M6", "Potro004M6"};
  for (int i = 0; i < 4; ++i) d.platnik.potracenia[i] = tekst(dawca, potracenia[i]);
  d.platnik.lista011M5 = tekst(dawca, "Lista011M5");
  return d;
}

// "UmMc2024.dBF" is upper-cased, its first four letters are checked and the digits build up 2, 20,
// 202, 2024. What follows the year is not looked at. Other names give 0, and the payroll tables
// "LpMc..." rely on that: it is the table year their rows carry.
int rokTabeliUmow(const std::string& plik) {
  const std::string nazwa = core::upper(plik);
  if (nazwa.size() < 8 || nazwa.compare(0, 4, "UMMC") != 0) return 0;
  int rok = 0;
  for (std::size_t i = 4; i < 8; ++i) {
    if (nazwa[i] < '0' || nazwa[i] > '9') return 0;
    rok = rok * 10 + (nazwa[i] - '0');
  }
  return rok;
}

// An inserted row has no record of its own yet, so it gets the special place. Otherwise the pair
// is the table's year and the record number, the same key wierszeZTabeli gives to stored rows,
// which is how a bill is recognised among the others.
MiejsceRachunku miejsceWiersza(db::Table& u) {
  if (u.state() == db::DataSetState::Insert) return kRachunekNowy;
  return {rokTabeliUmow(u.tableName()), u.recNo()};
}

namespace {

// An optional table of the company folder opened read-only for the purpose; not open when the
// file is not there.
bool otworzJesliJest(db::Table& t, const std::string& folder, const std::string& plik) {
  t.setFolder(folder);
  t.setTableName(plik);
  t.setReadOnly(true);
  try {
    t.open();
  } catch (const db::Error& e) {
    // Only a missing file counts as "no table". Other errors go on to the caller, because a
    // damaged table taken for an empty one would make the limits look less used than they are.
    if (e.kind() == db::ErrorKind::Missing) return false;
    throw;
  }
  return true;
}

// The pay of a person's payroll rows the Labour Fund compares, recomputed to the month as the
// lists compare it: from his card and the plan hours of the company's calendar of the years
// read (none read: the rows' own hours).
class PlacaFunduszuList {
 public:
  // Loads the cards and the calendar once, so that the call made for each payroll row needs no
  // table. A negative nrPracowni loads everybody. If a number occurs twice, emplace keeps the
  // first card.
  PlacaFunduszuList(const std::string& folder, int rok, int nrPracowni) {
    db::Table b("bBiorca");
    if (otworzJesliJest(b, folder, "LPBIORCA.dBF")) {
      for (b.first(); !b.eof(); b.next()) {
        const int nr = static_cast<int>(b.fieldByName("NrPracowni").asInteger());
        if (nrPracowni < 0 || nr == nrPracowni) osoby_.emplace(nr, Rekord::zBiezacego(b));
      }
      b.close();
    }
    db::Table k("bRobocze");
    if (otworzJesliJest(k, folder, "LPDNIROB.dBF")) {
      // The range covers the two years whose payroll tables dodajWierszeList reads: for 2024, from
      // 1 January 2023 to 31 December 2024.
      kalendarz_.wczytaj(k, core::Date::fromYmd(rok - 1, 1, 1), core::Date::fromYmd(rok, 12, 31));
      k.close();
    }
  }
  // Works on the row `w` stands on. A person without a card is computed with an empty record
  // rather than left out.
  Currency operator()(db::DataSet& w) const {
    const Rekord wiersz = Rekord::zBiezacego(w);
    const auto o = osoby_.find(static_cast<int>(wiersz.calkowite("NrPracowni")));
    const Rekord osoba = o == osoby_.end() ? Rekord{} : o->second;
    return placaFunduszuPracy(wiersz, osoba, godzinyMiesiacaWiersza(&kalendarz_, osoba, wiersz));
  }

 private:
  std::map<int, Rekord> osoby_;
  KalendarzPlanow kalendarz_;
};

// A table that is closed or empty gives no rows. A negative nrPracowni takes everyone, and
// pominRekord 0 leaves nothing out, since dBase records are numbered from 1. There is no filter by
// year of payment: the rows come back in table order with their dates, and choosing among them is
// left to the functions that add up the limits.
std::vector<WczesniejszyRachunek> wierszeZTabeli(db::DataSet& u, int rokTabeli, int nrPracowni,
                                                 int pominRekord,
                                                 const PlacaFunduszuList* placeList) {
  std::vector<WczesniejszyRachunek> wynik;
  if (!u.active() || u.isEmpty()) return wynik;
  // The table may be the one shown on the screen, as when rachunkiRokuDlaSerii passes its open
  // table. The controls are switched off so that the grid does not follow the scan, and the
  // bookmark brings back the user's row.
  const auto znacznik = u.bookmark();
  u.disableControls();
  try {
    for (u.first(); !u.eof(); u.next()) {
      const int nr = static_cast<int>(u.fieldByName("NrPracowni").asInteger());
      if ((nrPracowni >= 0 && nr != nrPracowni) || u.recNo() == pominRekord) continue;
      const std::string rodzaj = tekst(u, "LpTypListy");
      // Contracts for many bills carry no amounts.
      const std::string klasa = tekst(u, "UmCzyUmowa");
      if (klasa == "U") continue;
      core::Date d = data(u, "DataWypla");
      // A bill without a payment date is placed in time by its own date.
      if (d.isEmpty()) d = data(u, "DataRachun");
      wynik.push_back(
          {nr, d, kwota(u, "PodSkEmRen"), rodzaj, kwota(u, "LpKoszty"), {rokTabeli, u.recNo()}});
      // Only payroll rows get this amount; for contracts tables placeList is null and the member
      // keeps its default.
      if (placeList) wynik.back().placaFunduszu = (*placeList)(u);
    }
    u.gotoBookmark(znacznik);
  } catch (...) {
    u.enableControls();
    throw;
  }
  u.enableControls();
  return wynik;
}

std::vector<WczesniejszyRachunek> wierszeZPliku(const std::string& folder, const std::string& plik,
                                                int nrPracowni, int pominRekord,
                                                const PlacaFunduszuList* placeList) {
  db::Table t("bUmowyRoku");
  // No table of that year: no bills in it. A table that is there but fails is no such case.
  if (!otworzJesliJest(t, folder, plik)) return {};
  // A payroll file's name is not a contracts one, so the year passed on for it is 0.
  auto wynik = wierszeZTabeli(t, rokTabeliUmow(plik), nrPracowni, pominRekord, placeList);
  t.close();
  return wynik;
}

}  // namespace

std::vector<WczesniejszyRachunek> rachunkiZTabeli(db::DataSet& u, int rokTabeli, int nrPracowni,
                                                  int pominRekord) {
  return wierszeZTabeli(u, rokTabeli, nrPracowni, pominRekord, nullptr);
}

std::vector<WczesniejszyRachunek> rachunkiZPliku(const std::string& folder, const std::string& plik,
                                                 int nrPracowni, int pominRekord) {
  return wierszeZPliku(folder, plik, nrPracowni, pominRekord, nullptr);
}

namespace {
std::string plikUmowRoku(int rok) {
  return "UmMc" + std::to_string(rok) + ".dBF";
}
// The contracts tables whose bills may be paid in `rok`: last year's and this year's, and the
// table `plik` the bill is entered in whatever its year (a bill of the working year's table may
// be paid in a later year).
std::vector<std::string> tabeleUmowRoku(int rok, const std::string& plik) {
  // The usual pair of tables for 2025 is UmMc2024.dBF and UmMc2025.dBF.
  std::vector<std::string> pliki = {plikUmowRoku(rok - 1), plikUmowRoku(rok)};
  const int rokPliku = rokTabeliUmow(plik);
  // For rok 2025 a bill entered in UmMc2023.dBF adds that table in front, giving three. A `plik`
  // of 2024 or 2025 is already in the list and must not be added again, or its bills would count
  // twice; a name without a year is not added either.
  if (rokPliku > 0 && rokPliku != rok && rokPliku != rok - 1) pliki.insert(pliki.begin(), plik);
  return pliki;
}
std::string plikListRoku(int rok) {
  return "LpMc" + std::to_string(rok) + ".dBF";
}
// The payroll rows of the tables of `rok` and the year before (their table year 0 puts them
// before the bills paid the same day).
void dodajWierszeList(std::vector<WczesniejszyRachunek>& wynik, const std::string& folder, int rok,
                      int nrPracowni) {
  // Made once for both years, as it reads the cards and the calendar on construction.
  const PlacaFunduszuList place(folder, rok, nrPracowni);
  for (int r : {rok - 1, rok}) {
    auto wiersze = wierszeZPliku(folder, plikListRoku(r), nrPracowni, 0, &place);
    wynik.insert(wynik.end(), wiersze.begin(), wiersze.end());
  }
}
}  // namespace

std::vector<WczesniejszyRachunek> rachunkiRoku(const std::string& folder, int rok, int nrPracowni,
                                               const std::string& plikRachunku,
                                               int rekordRachunku) {
  // The record to leave out belongs to one table only. Record 15 of another year's table is a
  // different bill, so for the other files the number is 0 and nothing is skipped. Names are
  // compared in upper case because their spelling varies in case.
  auto rekordW = [&](const std::string& plik) {
    return core::upper(plik) == core::upper(plikRachunku) ? rekordRachunku : 0;
  };
  std::vector<WczesniejszyRachunek> wynik;
  for (const std::string& plik : tabeleUmowRoku(rok, plikRachunku)) {
    auto rachunki = rachunkiZPliku(folder, plik, nrPracowni, rekordW(plik));
    wynik.insert(wynik.end(), rachunki.begin(), rachunki.end());
  }
  dodajWierszeList(wynik, folder, rok, nrPracowni);
  return wynik;
}

// Collects the rows of all persons in one pass, with no bill left out, so that a series need not
// read the tables again for each person. The table already open in `u` is read through `u` itself,
// the others through a component of their own.
std::vector<WczesniejszyRachunek> rachunkiRokuDlaSerii(const std::string& folder, int rok,
                                                       db::Table& u) {
  std::vector<WczesniejszyRachunek> wynik;
  for (const std::string& plik : tabeleUmowRoku(rok, u.tableName())) {
    const auto rachunki = core::upper(u.tableName()) == core::upper(plik)
                              ? rachunkiZTabeli(u, rokTabeliUmow(plik), -1)
                              : rachunkiZPliku(folder, plik, -1);
    wynik.insert(wynik.end(), rachunki.begin(), rachunki.end());
  }
  dodajWierszeList(wynik, folder, rok, -1);
  return wynik;
}

// `dane` is taken by value, so the limits filled in for this bill do not leak into the caller's
// data for the next one. `miejsce` tells the three sums which bill is being computed. The row is
// left unposted, and the returned messages are for the caller to show.
std::vector<std::string> przeliczRachunek(db::DataSet& w, DaneDoRachunku dane,
                                          const std::vector<WczesniejszyRachunek>& wczesniejsze,
                                          MiejsceRachunku miejsce) {
  Rachunek r = rachunekZWiersza(w);
  const int nr = static_cast<int>(w.fieldByName("NrPracowni").asInteger());
  const core::Date d = dataRachunku(r);
  dane.wykorzystanaPodstawa = wykorzystanaPodstawaRoku(wczesniejsze, nr, d, miejsce);
  dane.wykorzystaneKosztyAutorskie = wykorzystaneKosztyAutorskieRoku(wczesniejsze, nr, d, miejsce);
  dane.podstawaMiesiaca = podstawaMiesiacaOsoby(wczesniejsze, nr, d, miejsce);
  // The base used up before this bill is stored with it; rachunkiZmienionychLimitow later compares
  // this stored value with a fresh sum to see whether the bill is out of date.
  w.fieldByName("LpKwBrutto").setAsCurrency(dane.wykorzystanaPodstawa);
  auto komunikaty = obliczRachunek(r, dane);
  zapiszWynikiRachunku(r, w);
  return komunikaty;
}

std::optional<DaneDoRachunku> daneRachunkuNaDzien(const TabeleStawekRachunku& t, core::Date d,
                                                  int nrPracowni) {
  return daneRachunkuNaDzien(d, nrPracowni, t.poddoch, t.ubskala, t.minima, t.biorca, t.dawca);
}

// Gives nothing when the day has no row of minimum amounts or of rates, the year has no tax row,
// or the person is not found. The tables stay on the rows it moved them to. `dawca` is not
// searched but read where it stands.
std::optional<DaneDoRachunku> daneRachunkuNaDzien(core::Date d, int nrPracowni,
                                                  db::DataSet& poddoch, db::DataSet& skala,
                                                  db::DataSet& minima, db::DataSet& biorca,
                                                  db::DataSet& dawca) {
  if (!ustawWierszNaDzien(minima, d) || !ustawWierszNaDzien(skala, d) ||
      !ustawRokPodatkowy(poddoch, d.year()))
    return std::nullopt;
  // The search is skipped when the table already stands on the person, so in a loop over one
  // person's bills the card is located at most once.
  if (biorca.fieldByName("NrPracowni").asInteger() != nrPracowni) {
    biorca.first();
    if (!biorca.locate("NrPracowni", {db::Value(static_cast<long long>(nrPracowni))}))
      return std::nullopt;
  }
  return daneZTabel(poddoch, skala, minima, biorca, dawca);
}

namespace {

// A stored bill as the check of the yearly limits reads it.
struct RachunekRoku {
  Rachunek rachunek;
  core::Date data;
  MiejsceRachunku miejsce;
  Currency lpKwBrutto;
  std::string opis;
};

// Unlike rachunkiRoku, keeps whole bills and only those whose date falls in `rok`. The previous
// year's table is read too, because a bill entered there may be dated in this year by
// dataRachunku.
std::vector<RachunekRoku> rachunkiOsobyRoku(const std::string& folder, int rok, int nrPracowni,
                                            const std::string& plikTabeli) {
  std::vector<RachunekRoku> wynik;
  for (const std::string& plik : tabeleUmowRoku(rok, plikTabeli)) {
    const int r = rokTabeliUmow(plik);
    db::Table t("bUmowyRoku");
    if (!otworzJesliJest(t, folder, plik)) continue;
    for (t.first(); !t.eof(); t.next()) {
      if (t.fieldByName("NrPracowni").asInteger() != nrPracowni || tekst(t, "UmCzyUmowa") == "U")
        continue;
      RachunekRoku b{rachunekZWiersza(t), {}, {r, t.recNo()}, kwota(t, "LpKwBrutto"), ""};
      b.data = dataRachunku(b.rachunek);
      if (b.data.isEmpty() || b.data.year() != rok) continue;
      b.opis = core::trim(tekst(t, "Nazwisko") + " " + tekst(t, "PierwszeIm")) + ": rachunek nr " +
               tekst(t, "UmNrRachun") + tekst(t, "UmNrRaOpis") + " z " + b.data.toString() + " (" +
               b.rachunek.rodzaj + ")";
      wynik.push_back(std::move(b));
    }
    t.close();
  }
  // Date order is required by the caller, which carries each recomputed bill over to the later
  // ones. The place settles the order of bills of the same day.
  std::sort(wynik.begin(), wynik.end(), [](const RachunekRoku& a, const RachunekRoku& b) {
    return a.data != b.data ? a.data < b.data : a.miejsce < b.miejsce;
  });
  return wynik;
}

}  // namespace

// Nothing is written to the tables: each stored bill is computed again on a copy, and the
// descriptions of those that come out differently are returned in date order.
std::vector<std::string> rachunkiZmienionychLimitow(
    const std::string& folder, int rok, int nrPracowni,
    const std::function<std::optional<DaneDoRachunku>(core::Date)>& daneNaDzien,
    const std::string& plikTabeli) {
  std::vector<WczesniejszyRachunek> zaplacone = rachunkiRoku(folder, rok, nrPracowni, plikTabeli);
  std::vector<std::string> wynik;
  for (RachunekRoku& b : rachunkiOsobyRoku(folder, rok, nrPracowni, plikTabeli)) {
    std::optional<DaneDoRachunku> dane = daneNaDzien(b.data);
    // A day without rates cannot be recomputed, so its bill is passed over and not listed.
    if (!dane) continue;
    dane->wykorzystanaPodstawa = wykorzystanaPodstawaRoku(zaplacone, nrPracowni, b.data, b.miejsce);
    dane->wykorzystaneKosztyAutorskie =
        wykorzystaneKosztyAutorskieRoku(zaplacone, nrPracowni, b.data, b.miejsce);
    // The month's other payouts, which the Labour Fund compares with the minimum wage.
    dane->podstawaMiesiaca = podstawaMiesiacaOsoby(zaplacone, nrPracowni, b.data, b.miejsce);
    // b.rachunek must keep the stored amounts for the comparison below. The messages of this trial
    // computation are dropped.
    Rachunek proba = b.rachunek;
    obliczRachunek(proba, *dane);
    // One difference is enough: in the base used up before the bill, compared with the LpKwBrutto
    // stored when it was computed, or in its own insurance base, costs or Labour Fund
    // contribution.
    const bool inny = dane->wykorzystanaPodstawa != b.lpKwBrutto ||
                      proba.kwoty["PodSkEmRen"] != b.rachunek.kwoty["PodSkEmRen"] ||
                      proba.kwoty["LpKoszty"] != b.rachunek.kwoty["LpKoszty"] ||
                      proba.kwoty["PlatFunPra"] != b.rachunek.kwoty["PlatFunPra"];
    if (!inny) continue;
    wynik.push_back(b.opis);
    // The bills after it count it as it will be once computed again.
    for (WczesniejszyRachunek& z : zaplacone)
      if (z.miejsce == b.miejsce) {
        z.podSkEmRen = proba.kwoty["PodSkEmRen"];
        z.lpKoszty = proba.kwoty["LpKoszty"];
      }
  }
  return wynik;
}

std::vector<std::string> rachunkiDoPrzeliczeniaPoSerii(
    const std::string& folder, int rok, const std::vector<WczesniejszyRachunek>& rachunki,
    std::size_t od, db::DataSet& poddoch, db::DataSet& ubskala, db::DataSet& minima,
    db::DataSet& biorca, db::DataSet& dawca, const std::string& plikTabeli) {
  std::set<int> osoby;
  // Only the bills from index `od` on name the persons to check. The set takes each person once,
  // however many bills he has there, and puts them in order of number; an `od` past the end gives
  // an empty result.
  for (std::size_t i = od; i < rachunki.size(); ++i) osoby.insert(rachunki[i].nrPracowni);
  std::vector<std::string> wynik;
  for (int nr : osoby)
    for (std::string& r : rachunkiZmienionychLimitow(
             folder, rok, nr,
             [&](core::Date d) {
               return daneRachunkuNaDzien(d, nr, poddoch, ubskala, minima, biorca, dawca);
             },
             plikTabeli))
      wynik.push_back(std::move(r));
  return wynik;
}

std::string komunikatRachunkowDoPrzeliczenia(const std::vector<std::string>& rachunki, int rok) {
  // The empty text tells pokazRachunkiDoPrzeliczenia that there is nothing to show.
  if (rachunki.empty()) return "";
  std::string t =
      "Limity roczne (podstawa składek emerytalnej i rentowej, koszty praw "
      "autorskich) rachunków wypłaconych w " +
      std::to_string(rok) +
      " roku zmieniły się po wcześniejszych wypłatach. Przelicz te rachunki "
      "(\"Popraw\", \"Oblicz\") w kolejności wypłat:";
  for (const std::string& r : rachunki) t += "\n" + r;
  return t;
}

void pokazRachunkiDoPrzeliczenia(const TabeleStawekRachunku& t, const std::string& folder, int rok,
                                 int nrPracowni, const std::string& plikTabeli) {
  if (rok <= 0) return;
  ui::TableGuard tabele({{&t.minima}, {&t.poddoch}, {&t.ubskala}});
  // The persons and the payer stay as the grid holds them; opened here only when it does not.
  for (db::Table* o : {&t.biorca, &t.dawca})
    if (tabele && !o->active()) tabele.open(*o);
  if (!tabele) return;
  try {
    // Looking up the person's data may move `biorca`, which the grid also uses, so its row is
    // remembered and restored before the message appears.
    const auto znacznik = t.biorca.bookmark();
    const auto rachunki = rachunkiZmienionychLimitow(
        folder, rok, nrPracowni,
        [&](core::Date d) { return daneRachunkuNaDzien(t, d, nrPracowni); }, plikTabeli);
    t.biorca.gotoBookmark(znacznik);
    const std::string k = komunikatRachunkowDoPrzeliczenia(rachunki, rok);
    if (!k.empty()) ui::info(k);
  } catch (const db::Error& e) {
    ui::showError(e);
  }
}

// The period and the gross split are set before anything can be refused, so they stay in the row
// even when this returns false. `d` selects the rates and the year of the limits. `t.biorca` and
// `t.dawca` are not searched here and must already stand on the bill's person and payer.
bool obliczRachunekFormularza(db::Table& u, const TabeleStawekRachunku& t, core::Date d,
                              const KomunikatyStawek& komunikaty) {
  ustawOkresRachunku(u);
  rozdzielKwoteBrutto(u);
  db::Table& minima = t.minima;
  db::Table& poddoch = t.poddoch;
  db::Table& skala = t.ubskala;
  const std::string& bladSkali = komunikaty.skladki;
  ui::TableGuard tabele(
      {{&minima, komunikaty.minima}, {&poddoch, komunikaty.podatek}, {&skala, bladSkali}});
  if (!tabele) return false;
  try {
    std::vector<std::string> ostrzezenia;
    // Inside the loop `t` is the table and hides the parameter of that name. A refusal ends the
    // computation at once, while warnings are only collected, so the user sees them after it is
    // known that the tax row exists as well.
    for (db::Table* t : {&minima, &skala}) {
      std::string ostrzezenie;
      const std::string odmowa = wierszStawekNaDzien(*t, t->tableName(), d, ostrzezenie);
      if (!odmowa.empty()) {
        ui::info(odmowa);
        return false;
      }
      if (!ostrzezenie.empty()) ostrzezenia.push_back(ostrzezenie);
    }
    if (!ustawRokPodatkowy(poddoch, d.year())) {
      ui::info("Brak tabeli z podatkiem dochodowym !");
      return false;
    }
    for (const std::string& o : ostrzezenia) ui::info(o);
    const DaneDoRachunku dane = daneZTabel(poddoch, skala, minima, t.biorca, t.dawca);
    const int nr = static_cast<int>(u.fieldByName("NrPracowni").asInteger());
    const MiejsceRachunku miejsce = miejsceWiersza(u);
    // The bill being corrected is left out of its own history by its record number; a new one has
    // none, so 0 is passed and nothing is left out.
    const auto wczesniejsze = rachunkiRoku(u.folder(), d.year(), nr, u.tableName(),
                                           miejsce == kRachunekNowy ? 0 : u.recNo());
    for (const std::string& m : przeliczRachunek(u, dane, wczesniejsze, miejsce)) ui::info(m);
  } catch (const db::Error&) {
    ui::info(bladSkali);
    return false;
  }
  return true;
}

// Either the sign of the whole bill changes or, as far as possible, nothing does: on a failure the
// fields already changed are restored in reverse order and the first error is passed on. Columns
// the table lacks are skipped. A second call turns -100.00 back into 100.00.
void zmienZnakRachunku(db::DataSet& w) {
  std::vector<std::pair<db::Field*, Currency>> zrobione;
  try {
    for (const std::string& pole : polaZnakuRachunku()) {
      db::Field* f = w.findField(pole);
      if (!f) continue;
      const Currency przed = f->asCurrency();
      f->setAsCurrency(-przed);
      // Recorded only after the new value has been set, so the restoring touches just the fields
      // that were changed.
      zrobione.emplace_back(f, przed);
    }
  } catch (...) {
    for (auto it = zrobione.rbegin(); it != zrobione.rend(); ++it) {
      try {
        it->first->setAsCurrency(it->second);
      } catch (...) {
        // Sound fallback: the amounts are put back as far as they go; the first failure is passed
        // on below.
      }
    }
    throw;
  }
}

}  // namespace umowy
