/*
 * Turns leave-file rows into plain records and derives from them the balances, printout texts,
 * spreadsheet and overlap message. The balance functions work on vectors of these records and
 * touch no dataset, so one reading can feed several of them. Two ways of counting stand side by
 * side: obliczUrlopyWgKodow balances the paid codes, while policzWykorzystanieUrlopu spreads codes
 * "1" and "3" over the months and also supplies sumyKartotekiUrlopow. In both, entries of these
 * two codes that start before the working year form the carried-over part. Functions that scan a
 * dataset move its cursor and do not restore it.
 */
#include "absences/kartoteka_urlopow.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "absences/wpisy_zasilku.h"
#include "app/zrzuty_arkusza.h"
#include "data/arkusz.h"
#include "data/pola_wiersza.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/dbase/query.h"
#include "platform/dbase/value.h"

// Reads the current row without moving the cursor. Only "+" sets plus; any other mark, a blank
// included, is later treated as leave taken.
WpisUrlopuSuma czytajWpisUrlopu(db::DataSet& u) {
  WpisUrlopuSuma w;
  w.nrPracowni = u.fieldByName("NrPracowni").asInteger();
  w.kod = core::trim(u.fieldByName("KodUrlopu").asString());
  w.plus = core::trim(u.fieldByName("CoWpisano").asString()) == "+";
  w.od = u.fieldByName("DataOdDnia").asDate();
  w.doDnia = u.fieldByName("DataDoDnia").asDate();
  w.dni = u.fieldByName("Lista006M8").asCurrency();
  w.godziny = u.fieldByName("Lista006MG").asCurrency();
  return w;
}

std::vector<WpisUrlopuSuma> czytajWpisyUrlopu(db::DataSet& u) {
  std::vector<WpisUrlopuSuma> w;
  for (u.first(); !u.eof(); u.next()) w.push_back(czytajWpisUrlopu(u));
  return w;
}

// The result is always a valid index into the ten-element arrays. "3" gives 3, while "12" and an
// empty code give 0 and so share the slot of code "0".
int numerKoduUrlopu(const std::string& kod) {
  const std::string k = core::trim(kod);
  return k.size() == 1 && k[0] >= '0' && k[0] <= '9' ? k[0] - '0' : 0;
}

KodyUrlopow czytajKodyUrlopow(db::DataSet& urlopKod) {
  KodyUrlopow kody{};
  for (urlopKod.first(); !urlopKod.eof(); urlopKod.next()) {
    const std::string platny = core::trim(urlopKod.fieldByName("CzyPlatny").asString());
    // A skipped row leaves its slot empty, and the empty czyPlatny is what later excludes the code
    // from the balances and the panel.
    if (platny != "T") continue;
    // When several paid rows fall on one index, the last one read stays.
    KodUrlopuOpis& k =
        kody[std::size_t(numerKoduUrlopu(urlopKod.fieldByName("KodUrlopu").asString()))];
    k.czyPlatny = platny;
    k.nazwa = core::trimRight(urlopKod.fieldByName("Nazwa").asString());
  }
  return kody;
}

// Compares the trimmed text rather than the index, so codes longer than one digit are told apart
// here. The first matching row wins.
std::string nazwaKoduUrlopu(db::DataSet& urlopKod, const std::string& kod) {
  const std::string k = core::trim(kod);
  for (urlopKod.first(); !urlopKod.eof(); urlopKod.next())
    if (core::trim(urlopKod.fieldByName("KodUrlopu").asString()) == k)
      return core::trimRight(urlopKod.fieldByName("Nazwa").asString());
  return {};
}

namespace {

// Compares the text exactly, so the code must come trimmed, as czytajWpisUrlopu delivers it.
bool wypoczynkowy(const std::string& kod) {
  return kod == "1" || kod == "3";
}

// Keeps a signed balance: an entitlement of 26 days and 5 taken leave 21. Days and hours move
// together with the same sign.
void dodaj(core::Currency& dni, core::Currency& godziny, const WpisUrlopuSuma& w) {
  dni += w.plus ? w.dni : -w.dni;
  godziny += w.plus ? w.godziny : -w.godziny;
}

}  // namespace

UrlopyWgKodow obliczUrlopyWgKodow(const std::vector<WpisUrlopuSuma>& wpisy, const KodyUrlopow& kody,
                                  int rokRoboczy) {
  UrlopyWgKodow u;
  const core::Date poczatekRoku = core::Date::fromYmd(rokRoboczy, 1, 1);
  for (const WpisUrlopuSuma& w : wpisy) {
    const std::size_t c = std::size_t(numerKoduUrlopu(w.kod));
    if (kody[c].czyPlatny != "T") continue;
    // Only codes "1" and "3" are split by year, and they share one carried-over sum. Other codes
    // collect all their entries whatever the date, and entries after the working year still count
    // under their own code.
    if (wypoczynkowy(w.kod) && w.od < poczatekRoku)
      dodaj(u.dniZalegle, u.godzinZalegle, w);
    else
      dodaj(u.dni[c], u.godziny[c], w);
  }
  return u;
}

// Drops needless decimals, so 21.5 gives "21,5 dni" and 21 gives "21 dni".
std::string tekstDniUrlopu(core::Currency dni) {
  return core::formatFloat("#0.##", dni) + " dni";
}

// Keeps at least one decimal, unlike the days: 8 gives "8,0 godz.".
std::string tekstGodzinUrlopu(core::Currency godziny) {
  return core::formatFloat("#0.0#", godziny) + " godz.";
}

PanelUrlopowWgKodow panelUrlopowWgKodow(const UrlopyWgKodow& u, const KodyUrlopow& kody) {
  PanelUrlopowWgKodow p;
  for (int i = 0; i < 10; ++i) {
    // Rows 0 to 8 show codes 1 to 9 and the last row shows code 0.
    const std::size_t c = std::size_t(i == 9 ? 0 : i + 1);
    WierszUrlopowWgKodow& w = p.wiersze[std::size_t(i)];
    w.nazwa = kody[c].nazwa;
    if (kody[c].czyPlatny != "T") continue;
    core::Currency dni = u.dni[c], godziny = u.godziny[c];
    // The carried-over part of both codes "1" and "3" is shown in the row of code "1", as it is
    // not kept per code.
    if (c == 1) {
      dni += u.dniZalegle;
      godziny += u.godzinZalegle;
    }
    w.dni = tekstDniUrlopu(dni);
    w.godziny = tekstGodzinUrlopu(godziny);
  }
  // Built from the separate sums, not from the rows, so the carried-over part enters once. With 21
  // days of code "1", none of code "3" and 6 carried over, the row and the total both show 27.
  p.dniRazem = tekstDniUrlopu(u.dni[1] + u.dni[3] + u.dniZalegle);
  p.godzinRazem = tekstGodzinUrlopu(u.godziny[1] + u.godziny[3] + u.godzinZalegle);
  return p;
}

WykorzystanieUrlopu policzWykorzystanieUrlopu(const std::vector<WpisUrlopuSuma>& wpisyOsoby,
                                              int rokRoboczy) {
  WykorzystanieUrlopu w;
  const core::Date poczatek = core::Date::fromYmd(rokRoboczy, 1, 1);
  const core::Date koniec = core::Date::fromYmd(rokRoboczy, 12, 31);
  for (const WpisUrlopuSuma& u : wpisyOsoby) {
    if (!wypoczynkowy(u.kod)) continue;
    // Carried-over entries are netted by sign into index 15. Entries starting after the year's end
    // match neither branch and are dropped.
    if (u.od < poczatek) {
      dodaj(w.dni[15], w.godziny[15], u);
    } else if (u.od <= koniec) {
      // Taken leave is stored as a positive number in the month where it starts. A leave running
      // from January into February counts wholly in January.
      const std::size_t i = u.plus ? 16 : std::size_t(u.od.month());
      w.dni[i] += u.dni;
      w.godziny[i] += u.godziny;
    }
  }
  for (std::size_t m = 1; m <= 12; ++m) {
    w.dni[13] += w.dni[m];
    w.godziny[13] += w.godziny[m];
  }
  // Needs the total at index 13 to be complete. With 6 days carried over, 26 new and 15 taken, 17
  // remain.
  w.dni[14] = w.dni[15] + w.dni[16] - w.dni[13];
  w.godziny[14] = w.godziny[15] + w.godziny[16] - w.godziny[13];
  return w;
}

SumyKartotekiUrlopow sumyKartotekiUrlopow(const std::vector<WpisUrlopuSuma>& wpisy,
                                          int rokRoboczy) {
  // The same counting as the yearly usage: carried over, and the year's new less taken.
  const WykorzystanieUrlopu w = policzWykorzystanieUrlopu(wpisy, rokRoboczy);
  SumyKartotekiUrlopow s;
  s.dniZalegle = w.dni[15];
  s.godzinZalegle = w.godziny[15];
  // May be negative when more was taken than the year granted. Adding the carried-over part gives
  // the same remainder as index 14 of the yearly usage.
  s.dniRoku = w.dni[16] - w.dni[13];
  s.godzinRoku = w.godziny[16] - w.godziny[13];
  return s;
}

std::array<std::string, 17> komorkiWykorzystaniaUrlopu(const WykorzystanieUrlopu& w) {
  std::array<std::string, 17> k;
  // Element 0 stays empty so that the indexes match those of the sums. Days are shown without
  // decimals, and the last two cells have one space less before the parenthesis.
  for (std::size_t i = 1; i <= 16; ++i)
    k[i] = core::formatFloat("#0", w.dni[i]) + (i >= 15 ? " (" : "  (") +
           core::formatFloat("#0.##", w.godziny[i]) + ")";
  return k;
}

// Keeps each person's entries in file order. The records are copies, so later changes to the table
// do not show here.
WpisyUrlopowOsob::WpisyUrlopowOsob(db::DataSet& urlopy) {
  for (urlopy.first(); !urlopy.eof(); urlopy.next()) {
    WpisUrlopuSuma w = czytajWpisUrlopu(urlopy);
    wpisy_[w.nrPracowni].push_back(std::move(w));
  }
}

// The reference points into this object, to brak_ for an unknown person, and is valid only as long
// as the object lives.
const std::vector<WpisUrlopuSuma>& WpisyUrlopowOsob::osoby(long long nrPracowni) const {
  const auto i = wpisy_.find(nrPracowni);
  return i == wpisy_.end() ? brak_ : i->second;
}

// Kind 3 prints code "3" and kind 7 writes the sheet of code "2". Kind 5 already stands for a
// sheet of every code, so code "0" alone can only be printed.
RodzajZestawieniaUrlopow rodzajZestawieniaUrlopow(int rodzaj) {
  RodzajZestawieniaUrlopow r;
  r.arkusz = rodzaj >= 5;
  if (rodzaj >= 0 && rodzaj <= 4)
    r.kod = std::to_string(rodzaj);
  else if (rodzaj > 5)
    r.kod = std::to_string(rodzaj - 5);
  return r;
}

std::string tytulZestawieniaUrlopow(core::Date od, core::Date doDnia) {
  return "Zestawienie urlopów za okres od dnia " + od.toString() + " do dnia " + doDnia.toString() +
         ".";
}

// Prepares the query but leaves opening it to the caller. Only the start date is tested, so a
// leave that began before the period is left out even if it runs into it.
void przygotujZapytanieUrlopow(db::Query& q, const std::string& plik, const std::string& kod,
                               bool wgDaty, core::Date od, core::Date doDnia) {
  q.close();
  q.clearSql();
  q.addSql("SELECT * " + db::sqlFrom(plik));
  q.addSql("WHERE (DATAODDNIA>=:FromDate) and (DATAODDNIA<=:ToDate) and (COWPISANO='-')" +
           (kod.empty() ? std::string() : " and (KODURLOPU=" + db::quote(kod) + ")"));
  q.addSql(wgDaty ? "ORDER BY DATAODDNIA, NAZWISKO_0" : "ORDER BY NAZWISKO_0, DATAODDNIA");
  // Parameters are set by position, so 0 and 1 must follow the order of :FromDate and :ToDate in
  // the text.
  q.setParam(0, db::Value(od));
  q.setParam(1, db::Value(doDnia));
  q.prepare();
}

void zapiszArkuszUrlopow(db::DataSet& q, const std::string& plik, const std::string& tytul,
                         core::Date dzis) {
  zapiszArkusz(plik, [&](std::ostream& f) {
    xlsSzerokoscKolumny(f, 1, 1, 6);
    xlsSzerokoscKolumny(f, 2, 3, 20);
    xlsSzerokoscKolumny(f, 4, 14, 12);
    xlsTekst(f, 1, 1, "Data: " + dzis.toString());
    xlsTekst(f, 2, 2, tytul);
    xlsZnakPowtorzony(f, 3, 1, "=", 154);
    // Columns 3 and 6 have no heading of their own: the name heading spans surname and first name,
    // the period heading both dates. A null second line leaves row 5 blank there.
    const struct {
      int kolumna;
      const char* gora;
      const char* dol;
    } naglowki[] = {{1, "Numer", nullptr},
                    {2, "Nazwisko i imię pracownika", nullptr},
                    {4, "Nr listy płac", nullptr},
                    {5, "Okres przebywania na urlopie", nullptr},
                    {7, "Dni urlopu", nullptr},
                    {8, "Godziny urlopu", nullptr},
                    {9, "Wynagrodzenie", "za urlop"},
                    {10, "Kod", "urlopu"},
                    {11, "Wynagrodzenie", "do średniej"},
                    {12, "Liczba dni", "roboczych"},
                    {13, "Liczba godzin", "roboczych"}};
    for (const auto& n : naglowki) {
      xlsTekst(f, 4, n.kolumna, n.gora);
      if (n.dol) xlsTekst(f, 5, n.kolumna, n.dol);
    }
    xlsZnakPowtorzony(f, 6, 1, "=", 154);
    int wiersz = 7;
    auto tekst = [&](const char* pole) { return tekstPrzycietyZPrawej(q, pole); };
    auto liczba = [&](const char* pole) { return q.fieldByName(pole).asCurrency().toDouble(); };
    // An empty date becomes an empty cell instead of a formatted blank date.
    auto data = [&](const char* pole) {
      const core::Date d = q.fieldByName(pole).asDate();
      return d == core::Date{} ? std::string() : d.toString();
    };
    // Rows start at 7, below the headings, and wiersz ends one past the last record. The closing
    // rule goes there, in row 7 itself when nothing was selected.
    for (q.first(); !q.eof(); q.next(), ++wiersz) {
      xlsTekst(f, wiersz, 1, std::to_string(q.fieldByName("NRPRACOWNI").asInteger()));
      xlsTekst(f, wiersz, 2, tekst("NAZWISKO"));
      xlsTekst(f, wiersz, 3, tekst("PIERWSZEIM"));
      xlsTekst(f, wiersz, 4,
               core::trim(q.fieldByName("LPMIESIAC").asString()) + "/" +
                   core::trim(q.fieldByName("LPROK").asString()));
      xlsTekst(f, wiersz, 5, data("DATAODDNIA"));
      xlsTekst(f, wiersz, 6, data("DATADODNIA"));
      // Rounded to whole numbers with halves away from zero, so 2.5 days appear as 3.
      xlsLiczbaCalkowita(f, wiersz, 7, std::int32_t(std::lround(liczba("LISTA006M8"))));
      xlsLiczbaCalkowita(f, wiersz, 8, std::int32_t(std::lround(liczba("LISTA006MG"))));
      xlsLiczba(f, wiersz, 9, liczba("LISTA006M4"), 2);
      xlsTekst(f, wiersz, 10, core::trim(q.fieldByName("KODURLOPU").asString()));
      xlsLiczba(f, wiersz, 11, liczba("LPSUMA3MCE"), 2);
      xlsLiczba(f, wiersz, 12, liczba("LPDNI3MCE"), 2);
      xlsLiczba(f, wiersz, 13, liczba("LPGODZ3MCE"), 2);
    }
    xlsZnakPowtorzony(f, wiersz, 1, "=", 154);
  });
}

std::string sprawdzZasilkiUrlopu(db::DataSet& zasilki, long long nrPracowni, core::Date od,
                                 core::Date doDnia) {
  core::Date pierwszy;
  for (zasilki.first(); !zasilki.eof(); zasilki.next()) {
    if (zasilki.fieldByName("NrPracowni").asInteger() != nrPracowni) continue;
    const core::Date d =
        pierwszyWspolnyDzien(zasilki.fieldByName("DataOdDnia").asDate(),
                             zasilki.fieldByName("DataDoDnia").asDate(), od, doDnia);
    // The file need not be in date order, so the earliest shared day is kept over all entries. For
    // a leave from the 10th to the 20th, entries from the 15th and from the 12th give the 12th.
    if (!d.isEmpty() && (pierwszy.isEmpty() || d < pierwszy)) pierwszy = d;
  }
  if (pierwszy.isEmpty()) return {};
  return "W \"Tabeli zasiłków\" jest data " + pierwszy.toString() + ". Sprawdź ...";
}

// Any other letter gives false, including the "U" by which przygotujKarteCzasuPracy recognises a
// simplified card.
bool kartaCzasuZUrlopami(const std::string& czasPracy, const std::string& parametr6) {
  return core::trim(czasPracy) == "T" && core::trim(parametr6) == "P";
}
