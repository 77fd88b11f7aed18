/*
 * Selects contracts and bills by a criterion and a period, and writes the selection to a
 * spreadsheet. kryteriumZParametru decodes the text handed over by the menu command,
 * zbierzUmowyWgKryterium reads the tables of two years and gives each row that passes
 * spelniaKryterium to the caller's callback, and otworzZapytaniePrzegladania then reads the work
 * file in order. The work table is closed when the gathering returns, so the query comes after it.
 * zrzucUmowyDoExcela exports whatever rows it is given, and files or rows that could not be read
 * are reported in the results rather than stopping the run.
 */
#include "contracts/przegladanie_umow.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <initializer_list>

#include "app/zrzuty_arkusza.h"
#include "data/arkusz.h"
#include "data/pomocnicze.h"
#include "data/tworzenie_place.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/dbase/query.h"
#include "platform/dbase/table.h"
#include "platform/dbase/value.h"

namespace k = kryterium_umow;

namespace {

// An empty text gives the proposed day as well, just as an unreadable one does. Only the date
// error is caught; another exception reaches the caller.
core::Date dataLubDzis(const std::string& tekst, core::Date dzis) {
  try {
    const core::Date d = core::Date::parse(core::trim(tekst));
    return d.isEmpty() ? dzis : d;
  } catch (const core::DateError&) {
    // Sound fallback: a date not yet whole reads as the proposed day.
    return dzis;
  }
}

// Both ends count. The check for an empty date keeps rows without a bill or payout date out of
// every period, however the empty value would compare. A period whose start is after its end
// matches nothing.
bool wZakresie(const KryteriumUmow& k, core::Date d) {
  return !d.isEmpty() && k.od <= d && d <= k.do_;
}

// Comparing a std::string with the list's entries compares the text and not the pointers. The
// match is exact, so the type has to come in trimmed.
bool jedenZ(const std::string& typ, std::initializer_list<const char*> rodzaje) {
  return std::any_of(rodzaje.begin(), rodzaje.end(), [&typ](const char* r) { return typ == r; });
}

// The kinds of a contract family: bills by their payout date, contracts alone by their date.
struct RodzinaKryterium {
  int kod;
  std::initializer_list<const char*> wyplacane, umowy;
};
// The first list is matched on the payout date, the second on the contract's date. For the period
// of February, a "UZ" row made on 5 February and paid on 10 March is left out, while a "U1" row
// made on 5 February is taken. A kind missing from both lists cannot be found by any family
// criterion.
const RodzinaKryterium kRodziny[] = {
    {k::kZlecenia, {"UZ", "R1"}, {"U1"}},  {k::kDzielo, {"UD", "R2"}, {"D1"}},
    {k::kAutorskie, {"UA", "R3"}, {"A1"}}, {k::kMenedzerskie, {"UM", "R4"}, {"M1"}},
    {k::kNakladcze, {"UN", "R5"}, {"N1"}}, {k::kRyczaltowe, {"UB", "R6", "UC", "R7"}, {"B1", "C1"}},
};

}  // namespace

// Positions count from 1: the start date takes characters 1 to 10, the end date 11 to 20, and the
// contractor's number begins at 21. The description and the unit are not decoded, so for those
// criteria the caller has to set kodTresci or komorka itself before selecting.
KryteriumUmow kryteriumZParametru(int kod, const std::string& parametr, core::Date dzis) {
  KryteriumUmow k;
  k.kod = kod;
  k.od = dataLubDzis(core::copy(parametr, 1, 10), dzis);
  k.do_ = dataLubDzis(core::copy(parametr, 11, 10), dzis);
  if (kod == kryterium_umow::kZleceniobiorca) {
    const std::string nr = core::trim(core::copy(parametr, 21, 6));
    int n = 0;
    const auto [koniec, blad] = std::from_chars(nr.data(), nr.data() + nr.size(), n);
    // The number is accepted only when the whole text was consumed: "57" gives 57, while "57a" and
    // an empty text give 0.
    k.nrPracowni = blad == std::errc() && koniec == nr.data() + nr.size() ? n : 0;
  }
  return k;
}

// The parameter k does not hide the namespace alias of the same name in the case labels, because a
// name before "::" is looked up only among namespaces and types. Criteria with a single rule are
// settled in the switch, and the contract families fall through to the table kRodziny.
bool spelniaKryterium(const KryteriumUmow& k, const WierszDoKryterium& w) {
  switch (k.kod) {
    // These two criteria choose the same rows; they differ only in the order
    // otworzZapytaniePrzegladania gives them.
    case k::kDataRachunku:
    case k::kDataRachunkuNumer:
      return wZakresie(k, w.dataRachunku);
    case k::kDataWyplaty:
      return wZakresie(k, w.dataWyplaty);
    // The cash and ROR criteria split the paid rows of a period between them: BIORKONTO3 equal to
    // "X" means ROR, and any other value, the empty one included, counts as cash.
    case k::kWyplataGotowka:
      return wZakresie(k, w.dataWyplaty) && w.biorKonto3 != "X";
    case k::kWyplataRor:
      return wZakresie(k, w.dataWyplaty) && w.biorKonto3 == "X";
    case k::kZleceniobiorca:
      return wZakresie(k, w.dataWyplaty) && w.nrPracowni == k.nrPracowni;
    case k::kOpis:
      return wZakresie(k, w.dataWyplaty) && w.kodTresci == k.kodTresci;
    case k::kKomorka:
      return wZakresie(k, w.dataWyplaty) && w.komorka == k.komorka;
    // The period plays no part here: a marked row is taken whatever its dates, even when it has
    // none.
    case k::kZaznaczone:
      return w.znakPomoc == "#";
    case k::kDzieloZRachunkiem:
      // Contracts for a specific work with their bill: the one kind the item names.
      return wZakresie(k, w.dataWyplaty) && w.typ == "UD";
    default:
      break;
  }
  for (const RodzinaKryterium& r : kRodziny)
    if (r.kod == k.kod)
      return (wZakresie(k, w.dataWyplaty) && jedenZ(w.typ, r.wyplacane)) ||
             (wZakresie(k, w.dataUmowy) && jedenZ(w.typ, r.umowy));
  // An unknown code selects nothing.
  return false;
}

std::string tekstKryterium(int kod, const std::string& nazwa) {
  switch (kod) {
    case k::kDataRachunku:
    case k::kDataRachunkuNumer:
      return "Kryterium: data wystawienia rachunku  ..::";
    case k::kDataWyplaty:
      return "Kryterium: data wypłaty rachunku ( wszystkie )  ..::";
    case k::kWyplataGotowka:
      return "Kryterium: data wypłaty rachunku ( gotówka )  ..::";
    case k::kWyplataRor:
      return "Kryterium: data wypłaty rachunku ( ROR )  ..::";
    case k::kZlecenia:
      return "Kryterium: Umowy zlecenia  ..::";
    case k::kDzielo:
      return "Kryterium: Umowy o dzieło  ..::";
    case k::kAutorskie:
      return "Kryterium: Umowy autorskie  ..::";
    case k::kMenedzerskie:
      return "Kryterium: Umowy menedżerskie  ..::";
    case k::kNakladcze:
      return "Kryterium: Umowy o pracę nakładczą  ..::";
    case k::kRyczaltowe:
      return "Kryterium: Umowy ryczałtowe  ..::";
    // The name is used only by the contractor, unit and description criteria; the other codes
    // ignore it.
    case k::kZleceniobiorca:
    case k::kKomorka:
      return "Kryterium: " + nazwa + "  ..::";
    case k::kOpis:
      return "Kryterium: " + nazwa + " kod opisu umowy zlecenia (o dzieło)  ..::";
    case k::kZaznaczone:
      return "Kryterium: Rachunki  ..::";
    case k::kDzieloZRachunkiem:
      return "Kryterium: Umowy o dzieło z rachunkiem  ..::";
    default:
      return {};
  }
}

std::string podpisPrzegladaniaUmow(const KryteriumUmow& k, const std::string& nazwa) {
  return " ::..  Umowy za okres od " + k.od.toString() + " do " + k.do_.toString() + ".  " +
         tekstKryterium(k.kod, nazwa);
}

// Walks the whole data set and leaves it at its end. The callback is called while the data set
// stands on the accepted row, so it must read the row from there and must not move it. The result
// counts the rows for which the callback returned.
int wybierzUmowyWgKryterium(db::DataSet& umowy, const KryteriumUmow& k,
                            const SumowanieWierszaUmowy& sumowanie) {
  // The fields are looked up once, before the loop; each reference gives the value of the current
  // row as the data set moves.
  db::Field& typ = umowy.fieldByName("LpTypListy");
  db::Field& dataUmowy = umowy.fieldByName("DataUmowy");
  db::Field& dataRachunku = umowy.fieldByName("DataRachun");
  db::Field& dataWyplaty = umowy.fieldByName("DataWypla");
  db::Field& konto = umowy.fieldByName("BIORKONTO3");
  db::Field& numer = umowy.fieldByName("NrPracowni");
  db::Field& tresc = umowy.fieldByName("KodUmTresc");
  db::Field& komorka = umowy.fieldByName("KomorkaOrg");
  db::Field& znak = umowy.fieldByName("ZnakPomoc");
  int ile = 0;
  // One row object serves the whole loop, which works only because every value spelniaKryterium
  // reads is assigned again on each pass. A new criterion field must be filled here too, or it
  // would stay the same for all rows.
  WierszDoKryterium w;
  for (umowy.first(); !umowy.eof(); umowy.next()) {
    w.typ = core::trim(typ.asString());
    w.dataUmowy = dataUmowy.asDate();
    w.dataRachunku = dataRachunku.asDate();
    w.dataWyplaty = dataWyplaty.asDate();
    w.biorKonto3 = core::trim(konto.asString());
    w.nrPracowni = numer.isNull() ? 0 : static_cast<int>(numer.asInteger());
    w.kodTresci = core::trim(tresc.asString());
    w.komorka = core::trim(komorka.asString());
    w.znakPomoc = core::trim(znak.asString());
    if (!spelniaKryterium(k, w)) continue;
    sumowanie("NOWY", umowy);
    ++ile;
  }
  return ile;
}

// The work table is built anew on each call. The step callback runs three times in every completed
// run, once after the opening and once for each year, whether or not that year's file exists, so a
// progress display can count on a fixed number.
WyborUmow zbierzUmowyWgKryterium(db::Table& pomoc, const std::string& folder, int rok,
                                 const KryteriumUmow& k, const SumowanieWierszaUmowy& sumowanie,
                                 const std::function<void()>& krok) {
  WyborUmow wynik;
  const std::string katalog = dodajUkosnik(folder);
  // The table may still be open from an earlier browse, and its folder and name are to be changed
  // while it is closed.
  if (pomoc.active()) pomoc.close();
  pomoc.setFolder(katalog);
  utworzUmowy(pomoc, "NAZWISK2.DBF");
  pomoc.setTableName("NAZWISK2.DBF");
  pomoc.setIndexName("INazwisko");
  wynik.plikRoboczy = katalog + "NAZWISK2.DBF";
  // Closes the work table on every way out and first drops a row the callback left half entered.
  // Nothing may leave the destructor, since an exception thrown during unwinding would end the
  // program.
  struct Zamknij {
    db::Table& t;
    ~Zamknij() {
      try {
        if (t.state() != db::DataSetState::Browse && t.active()) t.cancel();
        t.close();
      } catch (...) {
        // Sound fallback: closing after a failure: the failure already reported is the one that
        // counts.
      }
    }
  };
  pomoc.open();
  const Zamknij zamknij{pomoc};
  krok();
  // The previous year's table is read too, because a contract kept there can have its payout in
  // the period: one made in December and paid in January, for instance.
  for (int r : {rok - 1, rok}) {
    const std::string plik = "UmMc" + std::to_string(r) + ".dbf";
    // A year without its file adds nothing (the first year of a company has no previous one).
    if (!core::fileExistsIgnoreCase(katalog, plik)) {
      krok();
      continue;
    }
    // A failure in one file does not stop the other. An exception from the row callback is caught
    // here as well and names the same file. The count grows only when a file was read to its end.
    try {
      db::Table umowy("bUmowy");
      umowy.setFolder(katalog);
      umowy.setTableName(plik);
      umowy.open();
      wynik.wiersze += wybierzUmowyWgKryterium(umowy, k, sumowanie);
      umowy.close();
    } catch (const std::exception&) {
      // Reported: the file is named among those not read.
      wynik.bledne.push_back(plik);
    }
    krok();
  }
  return wynik;
}

void otworzZapytaniePrzegladania(db::Query& q, const std::string& plikRoboczy, int kod) {
  // The query is closed first because its text is replaced below.
  if (q.active()) q.close();
  q.requestLive = false;
  q.clearSql();
  q.addSql(db::selectAllFrom(plikRoboczy) +
           (kod == k::kDataRachunkuNumer ? " ORDER BY UMNRUMOWY" : " ORDER BY NAZWISKO"));
  q.prepare();
  q.open();
}

// --- Spreadsheet ---

namespace {

const std::string kPauza = "\u2014";  // byte 151 of Windows-1250

enum class Rodzaj { Tekst, Kwota };

struct KolumnaZrzutu {
  int kolumna;
  std::string wiersz4, wiersz5;  // fixed header lines
  std::string skladnik;          // the pay item whose M1 / M2 head the column ("" none)
  std::string pole;
  Rodzaj rodzaj;
};

// The sheet column is stored explicitly, so the order of the list does not decide the place.
// Column 51 is left empty, and the payer's contributions and funds begin at 52.
std::vector<KolumnaZrzutu> kolumnyZrzutu() {
  std::vector<KolumnaZrzutu> k = {
      {1, "", "Nazwisko", "", "NAZWISKO", Rodzaj::Tekst},
      {2, "", "Imię", "", "PIERWSZEIM", Rodzaj::Tekst},
      {3, "", "Numer", "", "NRPRACOWNI", Rodzaj::Tekst},
      {4, "", "Nr PESEL", "", "BiorcPESEL", Rodzaj::Tekst},
      {5, "Komórka", "organizacyjna", "", "KomorkaOrg", Rodzaj::Tekst},
      {6, "Stanowisko", "", "", "Kod_Stanow", Rodzaj::Tekst},
      {7, "Rodzaj", "listy", "", "LpTypListy", Rodzaj::Tekst},
      {8, "Numer", "listy", "", "LpNrSystem", Rodzaj::Tekst},
      {9, "Od kiedy", "lista", "", "Od_KiedyUM", Rodzaj::Tekst},
      {10, "Do kiedy", "lista", "", "Do_KiedyUM", Rodzaj::Tekst},
      {11, "Data", "wypłaty", "", "DataWypla", Rodzaj::Tekst},
      {12, "Data wpłaty", "podatku", "", "DatPodatek", Rodzaj::Tekst},
  };
  // Adds an amount column headed by a pay item. Without a field name it shows the item's own M4
  // amount; with one, only the heading comes from the item. So "Ubezp001" heads both column 25,
  // with Ubezp001M4, and column 52, with PlatEmeryt.
  auto skladnik = [&k](int kolumna, const std::string& s, const std::string& pole = {}) {
    k.push_back({kolumna, "", "", s, pole.empty() ? s + "M4" : pole, Rodzaj::Kwota});
  };
  // Pads the number to three digits: 7 gives "Lista007" and 12 gives "Lista012". It holds for
  // numbers from 1 to 99.
  auto numer = [](const char* grupa, int n) {
    return std::string(grupa) + (n < 10 ? "00" : "0") + std::to_string(n);
  };
  for (int i = 1; i <= 12; ++i) skladnik(12 + i, numer("Lista", i));
  for (int i = 1; i <= 3; ++i) skladnik(24 + i, numer("Ubezp", i));
  for (int i = 1; i <= 3; ++i) skladnik(27 + i, numer("Rozne", i));
  k.push_back({31, "Koszty", "u.p.", "", "LpKoszty", Rodzaj::Kwota});
  k.push_back({32, "Ulga", "podatkowa", "", "LpUlga", Rodzaj::Kwota});
  // The offsets change to make room: Rozne004 to Rozne006 take columns 33 to 35, Rozne013 and
  // Rozne014 take 36 and 37, and Rozne007 to Rozne012 follow in 38 to 43.
  for (int i = 4; i <= 6; ++i) skladnik(29 + i, numer("Rozne", i));
  skladnik(36, "Rozne013");
  skladnik(37, "Rozne014");
  for (int i = 7; i <= 12; ++i) skladnik(31 + i, numer("Rozne", i));
  for (int i = 1; i <= 5; ++i) skladnik(43 + i, numer("Potro", i));
  skladnik(49, "Wypla001");
  skladnik(50, "Wypla002");
  skladnik(52, "Ubezp001", "PlatEmeryt");
  skladnik(53, "Ubezp002", "PlatRentow");
  k.push_back({54, "Ubezpiecz.", "wypadkowe", "", "PlatWypadk", Rodzaj::Kwota});
  k.push_back({55, "Fundusz", "pracy", "", "PlatFunPra", Rodzaj::Kwota});
  k.push_back({56, "Fundusz", "G.Ś.P.", "", "PlatFunGSP", Rodzaj::Kwota});
  return k;
}

void linia(std::ostream& f, int wiersz) {
  xlsZnakPowtorzony(f, wiersz, 1, kPauza, 241);
  xlsZnakPowtorzony(f, wiersz, 35, kPauza, 147);
}

}  // namespace

std::string plikZrzutuUmow(const std::string& path4, const core::DateTime& chwila) {
  return nazwaPlikuXls(folderEksportu(path4), "WynagrodzeniaZleceniobiorcy", chwila);
}

// The sheet has the date and title in rows 1 and 2, two header rows between ruled lines in rows 3
// to 6, and data from row 7. The payer's table may be null or closed; the pay item columns then
// have no headings, but their amounts are still written. The cursors of both data sets are moved.
ZrzutUmow zrzucUmowyDoExcela(db::DataSet& wiersze, db::DataSet* bDawca, const std::string& path4,
                             const std::string& tytul, const core::DateTime& chwila) {
  ZrzutUmow wynik;
  wynik.plik = plikZrzutuUmow(path4, chwila);
  const std::vector<KolumnaZrzutu> kolumny = kolumnyZrzutu();
  // The payer's caption lines, read before the file is begun.
  std::vector<std::pair<std::string, std::string>> podpisy(kolumny.size());
  if (bDawca && bDawca->active()) {
    bDawca->first();
    if (!bDawca->isEmpty())
      for (std::size_t i = 0; i < kolumny.size(); ++i) {
        const std::string& s = kolumny[i].skladnik;
        if (s.empty()) continue;
        const db::Field* m1 = bDawca->findField(s + "M1");
        const db::Field* m2 = bDawca->findField(s + "M2");
        podpisy[i] = {m1 ? core::trim(m1->asString()) : "", m2 ? core::trim(m2->asString()) : ""};
      }
  }
  zapiszArkusz(wynik.plik, [&](std::ostream& f) {
    xlsSzerokoscKolumny(f, 1, 2, 20);
    xlsSzerokoscKolumny(f, 3, 50, 12);
    xlsTekst(f, 1, 1, "Data: " + chwila.date().toString());
    xlsTekst(f, 2, 1, tytul);
    linia(f, 3);
    for (std::size_t i = 0; i < kolumny.size(); ++i) {
      const KolumnaZrzutu& c = kolumny[i];
      const std::string& g = c.skladnik.empty() ? c.wiersz4 : podpisy[i].first;
      const std::string& d = c.skladnik.empty() ? c.wiersz5 : podpisy[i].second;
      if (!g.empty()) xlsTekst(f, 4, c.kolumna, g);
      if (!d.empty()) xlsTekst(f, 5, c.kolumna, d);
    }
    linia(f, 6);
    int wiersz = 7;
    // The sheet row advances in the loop header, so a row that failed still keeps its place and
    // the next one does not overwrite it. With no data the closing line falls on row 7.
    for (wiersze.first(); !wiersze.eof(); wiersze.next(), ++wiersz) {
      // The try block surrounds the whole row: cells written before the failure remain and the
      // columns after it are skipped. If the third record fails, 9 is noted, its row in the sheet.
      // An exception other than a database error breaks off the export.
      try {
        for (const KolumnaZrzutu& c : kolumny) {
          db::Field& p = wiersze.fieldByName(c.pole);
          if (c.rodzaj == Rodzaj::Tekst)
            xlsTekst(f, wiersz, c.kolumna, core::trim(p.displayText()));
          else
            xlsLiczba(f, wiersz, c.kolumna, p.asCurrency().toDouble(), 2);
        }
      } catch (const db::Error&) {
        // Reported: the rest of the row stays empty; the user is told which rows these are.
        wynik.niepelneWiersze.push_back(wiersz);
      }
    }
    linia(f, wiersz);
  });
  return wynik;
}

std::string komunikatZrzutuUmow(const ZrzutUmow& zrzut) {
  if (zrzut.niepelneWiersze.empty())
    return "\"Wynagrodzenia zleceniobiorców\" zostały zapisane w pliku:\r\"" + zrzut.plik + "\"";
  std::string numery;
  // Joins the sheet's row numbers with commas, so rows 7 and 12 read "7, 12".
  for (int w : zrzut.niepelneWiersze) numery += (numery.empty() ? "" : ", ") + std::to_string(w);
  return "\"Wynagrodzenia zleceniobiorców\" zapisano w pliku:\r\"" + zrzut.plik +
         "\"\rniepełne: danych wierszy arkusza " + numery +
         " nie udało się odczytać w całości i te wiersze są niekompletne.";
}
