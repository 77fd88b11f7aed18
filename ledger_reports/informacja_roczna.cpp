/*
 * Builds the yearly table of income and expenses, either from the year table's records or by
 * summing month tables over one register code. Both ways fill a month's basic columns with
 * dodajKolumnyKsiegi and then call zamknijMiesiac, which derives the remaining columns and adds
 * the month to the totals in row 13. Stock values are read in the year mode alone, and the result
 * methods skip them when `analiza` is set.
 */
#include "ledger_reports/informacja_roczna.h"

#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "platform/core/text.h"

const std::array<const char*, 12> kNazwyMiesiecy = {
    "Styczeń", "Luty",     "Marzec",   "Kwiecień",    "Maj",      "Czerwiec",
    "Lipiec",  "Sierpień", "Wrzesień", "Październik", "Listopad", "Grudzień"};

// Computed from the column totals, because row 13 gets no monthly or cumulative income of its own.
core::Currency InformacjaRoczna::dochodBezRemanentow() const {
  const WierszRoczny& r = razem();
  return r[kPrzychod] - r[kZakup] - r[kUboczne] - r[kWydatki];
}

// Opening stock 100, purchases 500, side costs 50 and closing stock 200 give 450.
core::Currency InformacjaRoczna::zakupZRemanentami() const {
  const WierszRoczny& r = razem();
  if (analiza) return r[kZakup] + r[kUboczne];
  return remanentPoczatkowy + r[kZakup] + r[kUboczne] - remanentKoncowy;
}

core::Currency InformacjaRoczna::dochodZRemanentami() const {
  if (analiza) return dochodBezRemanentow();
  return remanentKoncowy + dochodBezRemanentow() - remanentPoczatkowy;
}

void dodajKolumnyKsiegi(WierszRoczny& w, db::DataSet& d) {
  auto f = [&d](const char* p) { return d.fieldByName(p).asCurrency(); };
  w[kSprzedaz] += f("PRZYCHOD1");
  w[kPozostalyPrzychod] += f("PRZYCHOD2") + f("PRZYCHOD3");
  w[kZakup] += f("ZAKUP1");
  w[kUboczne] += f("ZAKUP2");
  w[kReprezentacja] += f("WYDATKI1");
  w[kWynagrodzenia] += f("WYDATKI2");
  w[kPozostaleWydatki] += f("WYDATKI3") + f("WYDATKI4");
}

// Call once per month in ascending order: the cumulative income reads row m - 1, and a second call
// would add the month to row 13 twice.
void zamknijMiesiac(InformacjaRoczna& info, int m) {
  WierszRoczny& w = info.wiersze[m];
  w[kPrzychod] = w[kSprzedaz] + w[kPozostalyPrzychod];
  w[kWydatki] = w[kReprezentacja] + w[kWynagrodzenia] + w[kPozostaleWydatki];
  w[kDochodMiesieczny] = w[kPrzychod] - w[kZakup] - w[kUboczne] - w[kWydatki];
  w[kDochodNarastajaco] =
      (m > 1 ? info.wiersze[m - 1][kDochodNarastajaco] : core::Currency()) + w[kDochodMiesieczny];
  // Stops at kWydatki; the two income columns after it are not totalled.
  for (int k = 0; k <= kWydatki; ++k) info.wiersze[13][k] += w[k];
}

void czytajRemanenty(InformacjaRoczna& info, db::DataSet& rok) {
  // Row 13 by position: the year table may hold more rows than thirteen.
  rok.first();
  rok.moveBy(12);
  info.maRemanenty = !rok.eof() && rok.recNo() == 13;
  // The stock amounts keep their earlier values here, so maRemanenty has to be checked before they
  // are used.
  if (!info.maRemanenty) return;
  info.remanentPoczatkowy = rok.fieldByName("WYDATKI3").asCurrency();
  info.remanentKoncowy = rok.fieldByName("PRZYCHOD2").asCurrency();
}

InformacjaRoczna informacjaZRoku(db::DataSet& rok, int n, const std::function<void(int)>& postep) {
  InformacjaRoczna info;
  rok.first();
  for (int m = 1; m <= n; ++m) {
    if (postep) postep(m);
    if (!rok.eof()) {
      dodajKolumnyKsiegi(info.wiersze[m], rok);
      rok.next();
    }
    // Runs for months past the end of the table too, so their zero rows carry the cumulative
    // income forward.
    zamknijMiesiac(info, m);
  }
  czytajRemanenty(info, rok);
  return info;
}

InformacjaRoczna informacjaWgRejestru(db::Table& pomoc, const std::string& folder,
                                      core::Period okresRoboczy, const std::string& kod,
                                      const std::function<void(int, const std::exception&)>& blad,
                                      const std::function<void(int)>& postep) {
  InformacjaRoczna info;
  info.analiza = true;
  const std::string szukany = core::trim(kod);
  for (int m = 1; m <= okresRoboczy.month(); ++m) {
    if (postep) postep(m);
    pomoc.close();
    pomoc.setFolder(folder);
    pomoc.setIndexName("");
    pomoc.setTableName(nazwaMiesiaca(1, m, okresRoboczy.yearText()));
    // Sums go into a local row first, so a table that fails halfway leaves no partial month in
    // `info`.
    WierszRoczny w{};
    try {
      OtwartaTabela t(pomoc);
      for (pomoc.first(); !pomoc.eof(); pomoc.next())
        if (core::trim(pomoc.fieldByName("TYPREJESTR").asString()) == szukany)
          dodajKolumnyKsiegi(w, pomoc);
      info.wiersze[m] = w;
    } catch (const std::exception& e) {
      // The month adds nothing; the cumulative income goes on from the month before.
      info.pominieteMiesiace.push_back(m);
      if (blad) blad(m, e);
    }
    // Outside the try block on purpose of order: a failed month is closed as zeros, and the next
    // one finds its cumulative income.
    zamknijMiesiac(info, m);
  }
  return info;
}
