/*
 * Each exported report turns database rows into a spreadsheet file and returns the file's name. A
 * report builds the name from the folder and the moment in the ZrzutArkusza, counts the records
 * that drive its rows to set the progress maximum, and passes a lambda to zapiszArkusz, which
 * frames the cells with the sheet's header and end and writes the whole file at once. Inside the
 * lambda come column widths, headings and then data rows, with one progress step per driving
 * record. The reports move the cursors of the datasets they are given and do not put them back.
 * Column numbers are computed separately for headings and for data, so a change of layout has to
 * be made in both places.
 */
#include "app/zrzuty_arkusza.h"

#include <array>
#include <cmath>
#include <map>
#include <sstream>

#include "data/arkusz.h"
#include "data/pomocnicze.h"
#include "platform/core/files.h"
#include "platform/core/numfmt.h"
#include "platform/core/period.h"
#include "platform/core/text.h"

namespace {

const std::string kPauza = "\u2014";  // the em dash, byte 151 of Windows-1250

void dataZrzutyArkusza(std::ostream& f, const ZrzutArkusza& z) {
  xlsTekst(f, 1, 1, "Data: " + z.chwila.date().toString());
}

// Takes the field as its display text rather than its raw value, so dates and codes reach the
// sheet as text cells; amounts go through liczba() and stay numeric.
std::string tekstZrzutyArkusza(db::DataSet& t, const char* pole) {
  return t.fieldByName(pole).displayText();
}
double liczba(db::DataSet& t, const std::string& pole) {
  return t.fieldByName(pole).asFloat();
}
// Builds the day suffix of the card field names as well as the day headings: 7 gives "07", as in
// "Plann_07", and 12 gives "12".
std::string dwieCyfry(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

// Counts by walking the whole dataset, which leaves the cursor at the end; the reports therefore
// start their own loops with first().
int liczbaRekordow(db::DataSet& t) {
  int n = 0;
  for (t.first(); !t.eof(); t.next()) ++n;
  return n;
}

}  // namespace

// The content is produced in memory first, so an exception thrown by `tresc` leaves no
// half-written file. A FileError is replaced by one carrying the same file name and the uniform
// text "Błąd zapisu"; exceptions of other types pass to the caller unchanged.
void zapiszArkusz(const std::string& plik, const std::function<void(std::ostream&)>& tresc) {
  // Gathered whole, then written where a link or a second link under the name is refused (the
  // folder may be one a company's table names).
  std::ostringstream f(std::ios::binary);
  try {
    xlsNaglowek(f);
    tresc(f);
    xlsKoniec(f);
    core::writeOwnFile(plik, f.str());
  } catch (const core::FileError&) {
    throw core::FileError(plik, "Błąd zapisu");
  }
}

// `rodzajZenski` picks the Polish verb form that agrees with the title: feminine singular "została
// zapisana" when true, plural "zostały zapisane" otherwise.
std::string komunikatZrzutu(const std::string& tytul, const std::string& plik, bool rodzajZenski) {
  return "\"" + tytul + "\"" +
         (rodzajZenski ? " została zapisana w pliku:" : " zostały zapisane w pliku:") + "\n\"" +
         plik + "\"";
}

// Writes one row per record of `d`, with twelve text columns, eighteen amounts and a remark.
// `rodzaj` decides the title line, and its first seven characters go into the file name, so
// "ZESTAWIENIE" contributes "ZESTAWI".
std::string ZrzutExcelPodatkowaKsiega(db::DataSet& d, const std::string& rodzaj,
                                      db::DataSet& bKonfig, const ZrzutArkusza& z) {
  const bool zestawienie = rodzaj == "ZESTAWIENIE";
  const std::string plik = nazwaPlikuXls(z.folder, core::left(rodzaj, 7), z.chwila);
  // The rates in force in the working period head the VAT columns.
  const std::string okres = z.okresRoboczy.compactText();
  const core::Date nowe = bKonfig.fieldByName("DataNowe_1").asDate();
  // The periods are compared as strings, so compactText() and czescDaty('X', ...) must keep the
  // same layout. A working period before the changeover date takes the rate symbols from the
  // fields without a suffix; the changeover period itself, later ones and an empty date take the
  // "_1" fields.
  const bool stare = !nowe.isEmpty() && okres < czescDaty('X', nowe);
  std::array<std::string, 4> symbole;
  // The order must match the amount pairs at the head of kLiczby, because the headings and the
  // values are joined only by position.
  const std::array<const char*, 4> pola = {"Symbol22", "Symbol7", "Symbol12", "Symbol2"};
  for (std::size_t i = 0; i < 4; ++i)
    symbole[i] = bKonfig.fieldByName(std::string(pola[i]) + (stare ? "" : "_1")).asString();
  z.ustawMaksimum(liczbaRekordow(d));

  zapiszArkusz(plik, [&](std::ostream& f) {
    xlsSzerokoscKolumny(f, 1, 2, 44);
    xlsSzerokoscKolumny(f, 3, 3, 16);
    xlsSzerokoscKolumny(f, 4, 5, 30);
    xlsSzerokoscKolumny(f, 6, 8, 12);
    xlsSzerokoscKolumny(f, 9, 12, 5);
    // Column 10 also belongs to the 9 to 12 range, so its wider setting is written after the
    // range's.
    xlsSzerokoscKolumny(f, 10, 10, 7);
    xlsSzerokoscKolumny(f, 13, 31, 12);
    dataZrzutyArkusza(f, z);
    xlsTekst(f, 2, 1,
             zestawienie ? "Wybrane do przeglądania dokumenty z \"Podatkowej księgi\" oraz "
                           "\"Rejestrów Vat\"."
                         : "Dokumenty wprowadzone do \"Podatkowej księgi\" oraz \"Rejestrów "
                           "Vat\" w miesiącu :  " +
                               z.okresRoboczy.monthText() + "/" + z.okresRoboczy.yearText() + ".");
    // Rows 3 and 8 frame the heading block, whose texts stand in rows 4 to 7; the shorter rules
    // below separate the group titles from the column titles under them.
    xlsZnakPowtorzony(f, 3, 1, kPauza, 254);
    xlsZnakPowtorzony(f, 8, 1, kPauza, 254);
    xlsZnakPowtorzony(f, 6, 13, kPauza, 82);
    xlsZnakPowtorzony(f, 5, 25, kPauza, 13);
    xlsZnakPowtorzony(f, 5, 29, kPauza, 13);
    struct Naglowek {
      int wiersz, kolumna;
      std::string tekst;
    };
    std::vector<Naglowek> naglowki = {{6, 1, "Kontrahent"},
                                      {6, 2, "Adres siedziby"},
                                      {6, 3, "Numer NIP"},
                                      {6, 4, "Opis zdarzenia gospodarczego"},
                                      {6, 5, "Numer dokumentu"},
                                      {5, 6, "Data"},
                                      {6, 6, "wystawienia"},
                                      {5, 7, "Data"},
                                      {6, 7, "wpływu"},
                                      {5, 8, "Data"},
                                      {6, 8, "księgowania"},
                                      {6, 9, "KP"},
                                      {6, 10, "Numer"},
                                      {6, 11, "SZ"},
                                      {6, 12, "AN"},
                                      {5, 17, "Rejestr VAT sprzedaży oraz zakupów"},
                                      {7, 21, "Kwota 0% Kraj"},
                                      {7, 22, "Kwota 0% Eksport"},
                                      {7, 23, "Kwota zwolniona"},
                                      {7, 24, "Kwota nie podlega"},
                                      {4, 25, "Przychody"},
                                      {6, 25, "sprzedane"},
                                      {7, 25, "towary,usługi"},
                                      {6, 26, "pozostałe"},
                                      {7, 26, "przychody"},
                                      {4, 27, "Zakupy towarów"},
                                      {5, 27, "handlowych"},
                                      {6, 27, "i materiałow"},
                                      {7, 27, "wg cen zakupu"},
                                      {5, 28, "Koszty"},
                                      {6, 28, "uboczne"},
                                      {7, 28, "zakupu"},
                                      {4, 29, "Wydatki ( koszty )"},
                                      {6, 29, "wynagrodzenia"},
                                      {7, 29, "w gotówce"},
                                      {6, 30, "pozostałe"},
                                      {7, 30, "wydatki"},
                                      {6, 31, "Uwagi"}};
    // Each rate takes two neighbouring columns, net amount and VAT: i = 0 fills columns 13 and 14,
    // i = 3 fills 19 and 20. Column 21 is the first of the fixed amount headings above.
    for (int i = 0; i < 4; ++i) {
      naglowki.push_back({7, 13 + 2 * i, "Kwota " + symbole[std::size_t(i)]});
      naglowki.push_back({7, 14 + 2 * i, "Vat " + symbole[std::size_t(i)]});
    }
    for (const Naglowek& n : naglowki) xlsTekst(f, n.wiersz, n.kolumna, n.tekst);

    // The position in the array is the column: index k goes to column k + 1, so "Rejestr_TN" at
    // index 11 lands in column 12 under "AN".
    static const char* kTeksty[] = {"Kontrahent", "Adres",      "NrNip",      "Zdarzenie",
                                    "Nr_Faktury", "Wystawiono", "Sprzedano",  "Ksiegowano",
                                    "Rejestr_KP", "System_Kpr", "Rejestr_SZ", "Rejestr_TN"};
    // Index k goes to column k + 13: "Kwota_N22" to 13, "Przychod1" (k = 12) to 25 and "Wydatki3"
    // (k = 17) to 30. Inserting a field shifts all later ones away from their headings.
    static const char* kLiczby[] = {"Kwota_N22", "Kwota_V22", "Kwota_N7",  "Kwota_V7",  "Kwota_N12",
                                    "Kwota_V12", "Kwota_N2",  "Kwota_V2",  "Kwota_N0K", "Kwota_N0E",
                                    "Kwota_NZW", "Kwota_NBR", "Przychod1", "Przychod2", "Zakup1",
                                    "Zakup2",    "Wydatki2",  "Wydatki3"};
    int wiersz = 9;
    for (d.first(); !d.eof(); d.next(), ++wiersz) {
      // The handler sits inside the loop, so one unreadable record costs only the rest of its own
      // row; the row number still advances and the next record starts on a fresh line.
      try {
        for (int k = 0; k < 12; ++k) xlsTekst(f, wiersz, k + 1, tekstZrzutyArkusza(d, kTeksty[k]));
        for (int k = 0; k < 18; ++k) xlsLiczba(f, wiersz, k + 13, liczba(d, kLiczby[k]), 2);
        xlsTekst(f, wiersz, 31, tekstZrzutyArkusza(d, "Uwagi"));
      } catch (const db::Error&) {
        // A record that cannot be read stays as far as it was written.
      }
      // Outside the try block, so a record that failed is counted too and the steps add up to the
      // maximum set above.
      z.krok();
    }
    // After the loop `wiersz` is the first free row, which is row 9 when there were no records;
    // the closing rule and the legend are placed relative to it.
    xlsZnakPowtorzony(f, wiersz, 1, kPauza, 254);
    xlsTekst(f, wiersz + 1, 9,
             "Kolumna KP:  \"K\"-działaność gospodarcza; \"N\"-najem; \"_\"-nie wchodzi do "
             "\"Podatkowej księgi\" ");
    xlsTekst(f, wiersz + 2, 9,
             "Kolumna SZ:  \"S\"-rejestr sprzedaży; \"Z\"-rejestr zakupów; \"_\"-nie wchodzi; "
             "\"N\"-nabycie wewnątrzwspólnotowe; \"D\"-dostawa wewnątrzwspólnotowa; "
             "\"U\"-import usług; \"T\"-dostawa,podatnikiem jest nabywca");
    xlsTekst(f, wiersz + 3, 9,
             "Kolumna AN:  \"A\"-podatek Vat rozliczony w bieżącym miesiącu; \"N\"-podatek Vat "
             "będzie rozliczony w następnym miesiącu");
  });
  return plik;
}

// For each worker the whole of `bUrlopy` is scanned again and its entries are sorted by date into
// the balance from before the year, the year's new entitlement and the leave taken in each month.
// The two datasets must be separate cursors, since the inner scan runs to the end while the outer
// one is in progress.
std::string zrzutWykorzystaniaUrlopow(db::DataSet& bBiorca, db::DataSet& bUrlopy,
                                      const ZrzutArkusza& z) {
  const std::string plik = nazwaPlikuXls(z.folder, "WykorzystanieUrlopow", z.chwila);
  const int rok = z.okresRoboczy.year();
  const core::Date poczatek = core::Date::fromYmd(rok, 1, 1);
  const core::Date koniec = core::Date::fromYmd(rok, 12, 31);
  z.ustawMaksimum(liczbaRekordow(bBiorca));
  zapiszArkusz(plik, [&](std::ostream& f) {
    xlsSzerokoscKolumny(f, 1, 1, 8);
    xlsSzerokoscKolumny(f, 2, 2, 30);
    xlsSzerokoscKolumny(f, 3, 34, 7);
    dataZrzutyArkusza(f, z);
    xlsTekst(f, 2, 2,
             "Kartoteka wykorzystania przez pracowników urlopu wypocznkowego (dni, godziny) w  " +
                 z.okresRoboczy.yearText() + " roku.");
    xlsZnakPowtorzony(f, 3, 1, "=", 250);
    xlsZnakPowtorzony(f, 6, 1, "=", 250);
    xlsTekst(f, 4, 1, "Numer");
    xlsTekst(f, 4, 2, "Nazwisko i imię pracownika");
    xlsTekst(f, 4, 3, "Pozostało z");
    xlsTekst(f, 5, 3, "poprzedniego roku");
    xlsTekst(f, 4, 5, "Nowy urlop");
    xlsTekst(f, 5, 5, "w roku");
    static const char* kMiesiace[] = {"Styczeń",  "Luty",        "Marzec",   "Kwiecień",
                                      "Maj",      "Czerwiec",    "Lipiec",   "Sierpień",
                                      "Wrzesień", "Październik", "Listopad", "Grudzień"};
    // Every month spans a days column and an hours column, with the name over the first: January
    // at 7, December at 29.
    for (int m = 0; m < 12; ++m) xlsTekst(f, 4, 7 + 2 * m, kMiesiace[m]);
    xlsTekst(f, 4, 31, "Wybrano");
    xlsTekst(f, 5, 31, "w roku");
    xlsTekst(f, 4, 33, "Pozostało");
    xlsTekst(f, 5, 33, "do wybrania");
    int wiersz = 7;
    for (bBiorca.first(); !bBiorca.eof(); bBiorca.next(), ++wiersz) {
      const long long numer = bBiorca.fieldByName("NrPracowni").asInteger();
      double dniZ = 0, godzZ = 0, dniN = 0, godzN = 0;
      // Indexed by month number 1 to 12; element 0 stays unused.
      std::array<double, 13> dni{}, godz{};
      for (bUrlopy.first(); !bUrlopy.eof(); bUrlopy.next()) {
        if (bUrlopy.fieldByName("NrPracowni").asInteger() != numer) continue;
        const std::string kod = core::trim(bUrlopy.fieldByName("KodUrlopu").asString());
        // Only leave codes 1 and 3 count towards this balance; entries with other codes are passed
        // over.
        if (kod != "1" && kod != "3") continue;
        // Days are rounded to a whole number, while hours keep their fraction.
        const double d = std::nearbyint(bUrlopy.fieldByName("Lista006M8").asFloat());
        const double g = bUrlopy.fieldByName("Lista006MG").asFloat();
        const bool plus = core::trim(bUrlopy.fieldByName("CoWpisano").asString()) == "+";
        const core::Date kiedy = bUrlopy.fieldByName("DataOdDnia").asDate();
        // Entries from earlier years are netted into one opening balance: "+" adds and anything
        // else subtracts, so +26 and then 20 taken leaves 6. Entries dated after 31 December of
        // the working year fall through both branches and are ignored.
        if (kiedy < poczatek) {
          dniZ += plus ? d : -d;
          godzZ += plus ? g : -g;
        } else if (kiedy <= koniec) {
          // Within the year a "+" entry raises the entitlement regardless of its month; only the
          // leave taken is split by month.
          if (plus) {
            dniN += d;
            godzN += g;
          } else {
            dni[std::size_t(kiedy.month())] += d;
            godz[std::size_t(kiedy.month())] += g;
          }
        }
      }
      xlsTekst(f, wiersz, 1, std::to_string(numer));
      xlsTekst(f, wiersz, 2,
               bBiorca.fieldByName("Nazwisko").asString() + " " +
                   bBiorca.fieldByName("PierwszeIm").asString());
      xlsLiczba(f, wiersz, 3, dniZ, 2);
      xlsLiczba(f, wiersz, 4, godzZ, 2);
      xlsLiczba(f, wiersz, 5, dniN, 2);
      xlsLiczba(f, wiersz, 6, godzN, 2);
      double dniRok = 0, godzRok = 0;
      for (int m = 1; m <= 12; ++m) {
        // With m starting at 1 this gives columns 7 and 8 for January and 29 and 30 for December,
        // the same places as the headings computed from a zero-based m.
        xlsLiczba(f, wiersz, 5 + 2 * m, dni[std::size_t(m)], 2);
        xlsLiczba(f, wiersz, 6 + 2 * m, godz[std::size_t(m)], 2);
        dniRok += dni[std::size_t(m)];
        godzRok += godz[std::size_t(m)];
      }
      xlsLiczba(f, wiersz, 31, dniRok, 2);
      xlsLiczba(f, wiersz, 32, godzRok, 2);
      // Opening balance plus new entitlement minus leave taken: 6 + 26 - 5 gives 27 days. Hours
      // are balanced separately and are not derived from days.
      xlsLiczba(f, wiersz, 33, dniZ + dniN - dniRok, 2);
      xlsLiczba(f, wiersz, 34, godzZ + godzN - godzRok, 2);
      z.krok();
    }
    xlsZnakPowtorzony(f, wiersz, 1, "=", 250);
  });
  return plik;
}

// Writes one row per record of `karty`, with seven columns for each day of the working month. The
// records are not filtered by month here, so the caller has to pass the cards of the working
// period.
std::string zrzutKartCzasuPracyMiesiaca(db::DataSet& karty, const ZrzutArkusza& z) {
  const std::string plik = nazwaPlikuXls(z.folder, "KartaCzasuPracyMc", z.chwila);
  const int rok = z.okresRoboczy.year();
  const int miesiac = z.okresRoboczy.month();
  const int dniMiesiaca = core::Date::daysInMonth(rok, miesiac);
  z.ustawMaksimum(liczbaRekordow(karty));
  zapiszArkusz(plik, [&](std::ostream& f) {
    xlsSzerokoscKolumny(f, 1, 1, 8);
    xlsSzerokoscKolumny(f, 2, 2, 30);
    xlsSzerokoscKolumny(f, 3, 219, 6);
    dataZrzutyArkusza(f, z);
    xlsTekst(
        f, 2, 1,
        "\"Indywidualna karta czasu pracy\" za miesiąc " + nazwaMiesiaca(2, z.okresRoboczy) + ".");
    xlsZnakPowtorzony(f, 3, 1, "=", 33);
    xlsZnakPowtorzony(f, 6, 1, "=", 33);
    xlsTekst(f, 4, 1, "Numer");
    xlsTekst(f, 4, 2, "Nazwisko i imię pracownika");
    static const char* kKolumny[] = {"plan",  "praca",  "ng 50%", "ng100%",
                                     "nocne", "urlopy", "symbol"};
    for (int d = 1; d <= dniMiesiaca; ++d) {
      // First column of the day's block of seven: day 1 takes columns 3 to 9 and day 31 takes 213
      // to 219, which is the last column given a width above. The data loop repeats this formula.
      const int k = 7 * d - 4;
      xlsTekst(f, 4, k,
               "Dzień  " + dwieCyfry(d) + "  " +
                   nazwaDniaTygodnia(core::Date::fromYmd(rok, miesiac, d)));
      for (int i = 0; i < 7; ++i) xlsTekst(f, 5, k + i, kKolumny[i]);
      xlsZnakPowtorzony(f, 3, k, "=", 40);
      xlsZnakPowtorzony(f, 6, k, "=", 40);
    }
    int wiersz = 7;
    for (karty.first(); !karty.eof(); karty.next(), ++wiersz) {
      xlsLiczba(f, wiersz, 1, liczba(karty, "NrPracowni"), 2);
      xlsTekst(f, wiersz, 2,
               karty.fieldByName("Nazwisko").asString() + " " +
                   karty.fieldByName("PierwszeIm").asString());
      // Six numeric fields in the order of kKolumny, completed with the two-digit day, as in
      // "Godz1_05"; the seventh column, the absence symbol, is text from "NieSb_".
      static const char* kPola[] = {"Plann_", "Praca_", "Godz1_", "Godz2_", "Nocne_", "NieGd_"};
      for (int d = 1; d <= dniMiesiaca; ++d) {
        const int k = 7 * d - 4;
        for (int i = 0; i < 6; ++i) {
          const double v = liczba(karty, kPola[i] + dwieCyfry(d));
          // Zero hours leave the cell empty, which keeps days without entries blank.
          if (v != 0) xlsLiczba(f, wiersz, k + i, v, 2);
        }
        xlsTekst(f, wiersz, k + 6, karty.fieldByName("NieSb_" + dwieCyfry(d)).asString());
      }
      z.krok();
    }
  });
  return plik;
}

// For each worker marked "T" in "Czas_Pracy" the function scans all of `karty` and sums ten values
// per month, then writes one row with twelve blocks of ten columns. `karty` and `bBiorca` must be
// separate cursors, because the inner scan moves the first one to its end for each such worker.
std::string zrzutKartCzasuPracyRoku(db::DataSet& karty, db::DataSet& bBiorca,
                                    const ZrzutArkusza& z) {
  const std::string plik = nazwaPlikuXls(z.folder, "KartaCzasuPracyRok", z.chwila);
  z.ustawMaksimum(liczbaRekordow(bBiorca));
  zapiszArkusz(plik, [&](std::ostream& f) {
    xlsSzerokoscKolumny(f, 1, 1, 8);
    xlsSzerokoscKolumny(f, 2, 2, 30);
    xlsSzerokoscKolumny(f, 3, 122, 7);
    dataZrzutyArkusza(f, z);
    xlsTekst(f, 2, 1,
             "\"Indywidualna karta czasu pracy\" za  " + z.okresRoboczy.yearText() + " rok.");
    xlsZnakPowtorzony(f, 3, 1, "=", 33);
    xlsZnakPowtorzony(f, 8, 1, "=", 33);
    xlsTekst(f, 6, 1, "Numer");
    xlsTekst(f, 6, 2, "Nazwisko i imię pracownika");
    static const char* kKolumny[] = {"plan",   "praca",  "ng 50%", "ng100%", "nocne",
                                     "urlopy", "u.inne", "wyn.ch", "zas.ch", "ch.inne"};
    for (int j = 1; j <= 12; ++j) {
      // First column of the month's block of ten: January takes columns 3 to 12, December 113 to
      // 122.
      const int k = 10 * j - 7;
      xlsTekst(f, 4, k, nazwaMiesiaca(2, j, z.okresRoboczy.yearText()));
      xlsZnakPowtorzony(f, 5, k, "=", 66);
      xlsZnakPowtorzony(f, 8, k, "=", 66);
      xlsTekst(f, 6, k, "Liczba godzin w miesiącu");
      // The first seven values of a block are hours and the last three are days, so the second
      // caption stands over the eighth column: 10 for January, where k is 3.
      xlsTekst(f, 6, 10 * j, "Liczba dni w miesiącu");
      for (int i = 0; i < 10; ++i) xlsTekst(f, 7, k + i, kKolumny[i]);
    }
    // Which of the ten values a day's absence symbol adds to (5 urlopy .. 9 ch.inne), and
    // whether it adds the day's hours or one day.
    static const std::map<std::string, std::pair<int, bool>> kSymbole = {
        {"Utr", {5, true}},  {"Unz", {5, true}},  {"Uok", {6, true}},  {"Uop", {6, true}},
        {"Up", {6, true}},   {"Wch", {7, false}}, {"Zch", {8, false}}, {"Zmc", {9, false}},
        {"Zop", {9, false}}, {"Uwy", {9, false}}, {"Zpo", {9, false}}};
    int wiersz = 9;
    for (bBiorca.first(); !bBiorca.eof(); bBiorca.next()) {
      // Counted before the filters below, because the maximum is the number of all workers and not
      // of the rows written.
      z.krok();
      if (core::trim(bBiorca.fieldByName("Czas_Pracy").asString()) != "T") continue;
      const long long numer = bBiorca.fieldByName("NrPracowni").asInteger();
      // First index is the month 1 to 12, with row 0 unused; second is the position in kKolumny.
      // It is created anew, zeroed, for each worker.
      std::array<std::array<double, 10>, 13> w{};
      double plan = 0;
      for (karty.first(); !karty.eof(); karty.next()) {
        if (karty.fieldByName("NrPracowni").asInteger() != numer) continue;
        const auto m = core::Period::monthFromText(karty.fieldByName("LpMiesiac").asString());
        // The month comes from a text field and is used as an array index, so a card whose month
        // falls outside 1 to 12 is skipped.
        if (m < 1 || m > 12) continue;
        auto& mc = w[std::size_t(m)];
        static const char* kSumy[] = {"Plann_00", "Praca_00", "Godz1_00", "Godz2_00", "Nocne_00"};
        // The "_00" fields supply the first five values of the month directly. Several cards of
        // one worker for the same month add up.
        for (int i = 0; i < 5; ++i) mc[std::size_t(i)] += liczba(karty, kSumy[i]);
        plan += liczba(karty, "Plann_00");
        // All 31 day fields are read whatever the length of the month. Symbols absent from
        // kSymbole add nothing; "Uok" with 8 in that day's "NieGd_" field adds 8 hours to
        // "u.inne", while "Wch" adds one day to "wyn.ch" whatever its hours.
        for (int d = 1; d <= 31; ++d) {
          const auto s =
              kSymbole.find(core::trim(karty.fieldByName("NieSb_" + dwieCyfry(d)).asString()));
          if (s == kSymbole.end()) continue;
          mc[std::size_t(s->second.first)] +=
              s->second.second ? liczba(karty, "NieGd_" + dwieCyfry(d)) : 1.0;
        }
      }
      // A worker with no planned hours in the whole year gets no row. `wiersz` is advanced only
      // after a row is written, so skipped workers leave no gaps.
      if (plan == 0) continue;
      xlsLiczbaCalkowita(f, wiersz, 1, static_cast<std::int32_t>(numer));
      xlsTekst(f, wiersz, 2,
               bBiorca.fieldByName("Nazwisko").asString() + " " +
                   bBiorca.fieldByName("PierwszeIm").asString());
      // The column is the block start 10 * j - 7 plus k - 1: j = 1, k = 1 gives 3 and j = 12, k =
      // 10 gives 122. Zero totals leave their cells empty.
      for (int j = 1; j <= 12; ++j)
        for (int k = 1; k <= 10; ++k)
          if (w[std::size_t(j)][std::size_t(k - 1)] != 0)
            xlsLiczba(f, wiersz, 10 * j + k - 8, w[std::size_t(j)][std::size_t(k - 1)], 2);
      ++wiersz;
    }
  });
  return plik;
}
