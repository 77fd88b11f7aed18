/*
 * Builds the row of an additional payroll list, steers its single payment into one pay component
 * and restamps the dates and name of a whole list. The first two jobs only fill a Rekord in
 * memory, while the last one writes to a table. The builder presets the switches Dodat001M7 and
 * Dodat001M8, and the payment routing later reads them to choose the component.
 */
#include "payroll/listy_dodatkowe.h"

#include "data/pomocnicze.h"
#include "data/tworzenie_place.h"
#include "payroll/tworzenie_listy.h"
#include "payroll/wyliczenie_listy.h"
#include "platform/core/text.h"
#include "platform/dbase/table.h"
#include "platform/dbase/unit_of_work.h"

using core::Currency;

// Any tag other than 1 and 2, not just 0, gives "LD".
std::string rodzajListyDodatkowej(int tag) {
  return tag == 1 ? "LS" : tag == 2 ? "LR" : "LD";
}

core::Date dataWyplatyDodatkowej(core::Date podpowiadana, core::Period okres) {
  return okres.contains(podpowiadana) ? podpowiadana : okres.lastDay();
}

Rekord nowyWierszDodatkowy(const std::string& typ, const std::string& parametr, core::Period okres,
                           core::Date wyplata, const Rekord& osoba, const Rekord& dawca,
                           const std::string& folder) {
  const std::string numer = parametr.substr(0, 3);
  // The list key: year text 2024, month text 03 and number 001 give "202403001". The same key goes
  // to sumyNarastajace below.
  const std::string K = okres.yearText() + okres.monthText() + numer;
  Rekord w;
  w.ustawTekstPrzyciety("LpTypListy", typ);
  w.ustawTekstPrzyciety("LpNrIndeks", K);
  w.ustawTekstPrzyciety("LpRok", okres.yearText());
  w.ustawTekstPrzyciety("LpMiesiac", okres.monthText());
  w.ustawTekstPrzyciety("LpNrSystem", numer);
  // A parametr of just three digits leaves the name empty; a longer one gives at most 20
  // characters of name.
  w.ustawTekstPrzyciety("LpNrReczny",
                        parametr.size() > 3 ? core::left(parametr.substr(3), 20) : "");
  w.ustawKwote("NrPracowni", osoba.kwota("NrPracowni"));
  for (const char* p :
       {"Nazwisko", "PierwszeIm", "BiorcPESEL", "KomorkaOrg", "KodKasyNfz", "Kod_Stanow"})
    w.ustawTekstPrzyciety(p, osoba.tekst(p));
  // The sums go by the year of the payout date, not of the working month, so a December row paid
  // in January takes January's year.
  const std::string rokWyplaty = liczbaZZerami(wyplata.year(), 4);
  const SumyNarastajace s = sumyNarastajace(folder, static_cast<int>(osoba.calkowite("NrPracowni")),
                                            rokWyplaty, K, wyplata);
  w.ustawKwote("LpKwBrutto", R2(s.G));
  w.ustawKwote("LpKwDochod", R2(s.B));
  w.ustawDate("DataWypla", wyplata);
  w.ustawDate("DatPodatek", terminDo20Dnia(wyplata));
  w.ustawTekstPrzyciety("LpRkWypla", rokWyplaty);
  w.ustawTekstPrzyciety("LpMcWypla", liczbaZZerami(wyplata.month(), 2));
  // Only "LD" takes the payer's default. "LS" and "LR" start with contributions "N" and tax "T",
  // which rozlozWyplateDodatkowa sends to Rozne005M4.
  w.ustawTekstPrzyciety("Dodat001M5", typ == "LD" ? dawca.tekst("Dodat001Z1") : "N");
  w.ustawTekstPrzyciety("Dodat001M6", "M");
  w.ustawTekstPrzyciety("Dodat001M7", typ == "LD" ? "T" : "N");
  w.ustawTekstPrzyciety("Dodat001M8", "T");
  return w;
}

void rozlozWyplateDodatkowa(Rekord& w) {
  // Cleared first, so that a changed treatment leaves no amount in the component chosen before. A
  // switch pair matched by no branch below leaves all four at zero.
  for (const char* p : {"Lista007M4", "Rozne001M4", "Rozne005M4", "Rozne010M4"})
    w.ustawKwote(p, Currency{});
  const Currency A = w.kwota("Dodat001M4") + w.kwota("Dodat001M9");
  const std::string skladki = w.tekst("Dodat001M7"), podatek = w.tekst("Dodat001M8");
  if (skladki == "T") {
    w.ustawKwote("Lista007M4", A);
    // With contributions "T" or "Z" the tax switch is forced to "T"; a tax "N" counts only
    // together with contributions "N".
    w.ustawTekstPrzyciety("Dodat001M8", "T");
  } else if (skladki == "Z") {
    w.ustawKwote("Rozne001M4", A);
    w.ustawTekstPrzyciety("Dodat001M8", "T");
  } else if (skladki == "N" && podatek == "T") {
    w.ustawKwote("Rozne005M4", A);
  } else if (skladki == "N" && podatek == "N") {
    w.ustawKwote("Rozne010M4", A);
  }
}

void zmienDatyINazweListy(db::Table& lista, core::Date W, core::Date T, const std::string& nazwa) {
  if (lista.isEmpty()) return;
  db::UnitOfWork zapis(lista.folder(), "zmiana dat i nazwy listy płac");
  zapis.enlist(lista);
  for (lista.first(); !lista.eof(); lista.next()) {
    lista.edit();
    lista.fieldByName("DatPodatek").setAsDate(T);
    lista.fieldByName("DataWypla").setAsDate(W);
    // Year and month are derived from W here, so that they agree with DataWypla in every row.
    lista.fieldByName("LpRkWypla").setAsString(liczbaZZerami(W.year(), 4));
    lista.fieldByName("LpMcWypla").setAsString(liczbaZZerami(W.month(), 2));
    lista.fieldByName("LpNrReczny").setAsString(nazwa);
    lista.post();
  }
  zapis.commit();
  lista.first();
}
