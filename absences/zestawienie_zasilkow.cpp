/*
 * Builds a list of sickness entries in two forms from one kind number. The title and the query
 * branch on the kind in the same groups, so the heading names what the query selects. The caller
 * prepares the query here, opens it, and hands its rows to the sheet writer, which puts a fixed
 * heading above them and one row per entry below.
 */
#include "absences/zestawienie_zasilkow.h"

#include <algorithm>

#include "data/arkusz.h"
#include "data/pomocnicze.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/dbase/query.h"
#include "platform/dbase/value.h"

// Kinds 3 and 4 select and title the same entries as 0 and 1, and kind 2 the same as -1. The
// higher number differs by asking for a sheet.
bool zestawienieZasilkowDoArkusza(int rodzaj) {
  return rodzaj >= 2 && rodzaj <= 4;
}

// The range text is built for every kind, but kind -2 ignores it and names the month instead.
// Kinds without a case of their own, such as -1 and 2, get the title for all benefits.
std::string tytulZestawieniaZasilkow(int rodzaj, core::Date od, core::Date doDnia,
                                     core::Period miesiac) {
  const std::string okres =
      "za okres od dnia " + od.toString() + " do dnia " + doDnia.toString() + ".";
  switch (rodzaj) {
    case -2:
      // A month number below 1 is raised to 1, so an unset period still yields a month name.
      return "Zestawienie wszystkich zasiłków za miesiąc " +
             nazwaMiesiaca(2, std::max(miesiac.month(), 1), miesiac.yearText()) + ".";
    case 0:
    case 3:
      return "Zestawienie wynagrodzeń chorobowych " + okres;
    case 1:
    case 4:
      return "Zestawienie zasiłków chorobowych,...  " + okres;
    default:
      return "Zestawienie wszystkich zasiłków " + okres;
  }
}

// The SQL is put together from parts, then the parameters are set, then the query is prepared. It
// is closed first because the same object may still hold an earlier selection. Opening it is left
// to the caller.
void przygotujZapytanieZasilkow(db::Query& q, const std::string& plik, int rodzaj, core::Date od,
                                core::Date doDnia, core::Period okres, bool wgDaty) {
  q.close();
  q.clearSql();
  q.addSql("SELECT * " + db::sqlFrom(plik));
  if (rodzaj == -2) {
    q.addSql("WHERE (LpMiesiac=:Miesiac) and (LpRok=:Rok)");
  } else {
    // Only the first day of an entry is tested, and both ends count. An entry that starts before
    // the range and runs into it is left out, while one that starts on the last day is kept in
    // full.
    std::string warunek = "WHERE (DataOdDnia>=:FromDate) and (DataOdDnia<=:ToDate)";
    if (rodzaj == 0 || rodzaj == 3) warunek += " and (KodZasilku='0')";
    if (rodzaj == 1 || rodzaj == 4) warunek += " and (KodZasilku<>'0')";
    q.addSql(warunek);
  }
  q.addSql(wgDaty ? "ORDER BY DataOdDnia, Nazwisko_0" : "ORDER BY Nazwisko_0, DataOdDnia");
  // Parameters go by position, so their order must follow the placeholders above: month then year
  // for kind -2, first day then last day for the others.
  if (rodzaj == -2) {
    q.setParam(0, db::Value(okres.monthText()));
    q.setParam(1, db::Value(okres.yearText()));
  } else {
    q.setParam(0, db::Value(od));
    q.setParam(1, db::Value(doDnia));
  }
  q.prepare();
}

void zapiszArkuszZasilkow(std::ostream& plik, db::DataSet& wpisy,
                          const std::map<long long, std::string>& dzialy, const std::string& tytul,
                          core::Date dzis) {
  xlsSzerokoscKolumny(plik, 1, 1, 6);
  xlsSzerokoscKolumny(plik, 2, 3, 20);
  xlsSzerokoscKolumny(plik, 4, 18, 12);
  xlsTekst(plik, 1, 1, "Data: " + dzis.toString());
  xlsTekst(plik, 2, 2, tytul);
  xlsZnakPowtorzony(plik, 3, 1, "=", 200);
  const char* const gora[] = {"Numer",
                              "Nazwisko i imię pracownika",
                              "",
                              "Nr listy płac",
                              "Okres niezdolności do pracy",
                              "",
                              "Dni zwolnienia",
                              "Dni robocze",
                              "Dzienny",
                              "Zasiłek",
                              "Zaliczka",
                              "Zasiłek",
                              "Rodzaj",
                              "Procent",
                              "Wynagrodzenie do obliczenia",
                              "",
                              "Przeciętne",
                              "Dział"};
  const char* const dol[] = {"",
                             "",
                             "",
                             "",
                             "",
                             "",
                             "",
                             "",
                             "zasiłek",
                             "(brutto)",
                             "na podatek",
                             "(netto)",
                             "zasiłku",
                             "zasiłku",
                             "od miesiąca",
                             "do miesiąca",
                             "wynagrodzenie",
                             ""};
  // The headings take two rows, 4 and 5, so a long one is split: column 9 reads "Dzienny" above
  // "zasiłek". Both arrays need 18 entries in column order, and an empty string writes no cell.
  for (int k = 0; k < 18; ++k) {
    if (*gora[k]) xlsTekst(plik, 4, k + 1, gora[k]);
    if (*dol[k]) xlsTekst(plik, 5, k + 1, dol[k]);
  }
  xlsZnakPowtorzony(plik, 6, 1, "=", 200);
  // Rows 1 to 6 hold the date, title, rules and headings, so entries start at row 7. The loop
  // below moves `w` together with the record.
  int w = 7;
  auto tekst = [&wpisy](const char* pole) {
    return core::trim(wpisy.fieldByName(pole).asString());
  };
  auto data = [&wpisy](const char* pole) {
    try {
      return wpisy.fieldByName(pole).asDate().toString();
    } catch (const std::exception&) {
      // Sound fallback: a date of the statement's text only, blank when unreadable.
      return std::string();
    }
  };
  auto kwota = [&wpisy](const char* pole) {
    return wpisy.fieldByName(pole).asCurrency().toDouble();
  };
  for (wpisy.first(); !wpisy.eof(); wpisy.next(), ++w) {
    // The number is read twice: as an integer to look up the unit in `dzialy`, and as trimmed text
    // for the first cell.
    const long long nr = wpisy.fieldByName("NRPRACOWNI").asInteger();
    xlsTekst(plik, w, 1, tekst("NRPRACOWNI"));
    xlsTekst(plik, w, 2, tekst("NAZWISKO"));
    xlsTekst(plik, w, 3, tekst("PIERWSZEIM"));
    xlsTekst(plik, w, 4, tekst("LpMiesiac") + "/" + tekst("LpRok"));
    xlsTekst(plik, w, 5, data("DataOdDnia"));
    xlsTekst(plik, w, 6, data("DataDoDnia"));
    xlsLiczbaCalkowita(plik, w, 7,
                       static_cast<std::int32_t>(wpisy.fieldByName("DniZasilek").asInteger()));
    xlsLiczbaCalkowita(plik, w, 8,
                       static_cast<std::int32_t>(wpisy.fieldByName("DniZasRobo").asInteger()));
    xlsLiczba(plik, w, 9, kwota("JedenDzien"), 2);
    xlsLiczba(plik, w, 10, kwota("KL4Wyplaty"), 2);
    xlsLiczba(plik, w, 11, kwota("KL4Podatek"), 2);
    xlsLiczba(plik, w, 12, kwota("KL4Zasilek"), 2);
    xlsTekst(plik, w, 13, tekst("KodPrzerwy"));
    xlsLiczba(plik, w, 14, kwota("ProcentZas"), 2);
    xlsTekst(plik, w, 15, data("DataOd6Mcy"));
    xlsTekst(plik, w, 16, data("DataDo6Mcy"));
    xlsLiczba(plik, w, 17, kwota("LpSred6Mcy"), 2);
    const auto dzial = dzialy.find(nr);
    xlsTekst(plik, w, 18, dzial == dzialy.end() ? std::string() : dzial->second);
  }
  // After the loop `w` is the first free row, so three entries in rows 7 to 9 put the closing rule
  // in row 10. With no entries it lands in row 7.
  xlsZnakPowtorzony(plik, w, 1, "=", 200);
}
