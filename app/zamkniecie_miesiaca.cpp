/*
 * Moves the company's open month on by one and counts the ledger rows that still lack a number.
 * ocenZamkniecieMiesiaca judges from the periods in memory alone, while zamknijMiesiac reads the
 * configuration record again under an exclusive opening and trusts the record over the state. The
 * other functions build the messages for a refused closing.
 */
#include "app/zamkniecie_miesiaca.h"

#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

ZamkniecieMiesiaca ocenZamkniecieMiesiaca(core::Period okresRoboczy,
                                          core::Period okresKonfiguracji) {
  // This test comes first because two empty periods are equal and would pass the comparison below.
  if (!okresKonfiguracji.isMonth()) return ZamkniecieMiesiaca::BrakOkresu;
  if (okresRoboczy != okresKonfiguracji) return ZamkniecieMiesiaca::InnyMiesiac;
  if (okresKonfiguracji.month() == 12) return ZamkniecieMiesiaca::Grudzien;
  return ZamkniecieMiesiaca::Zamkniety;
}

WynikZamkniecia zamknijMiesiac(db::Table& bKonfig) {
  StanProgramu& stan = MKsiega();
  WynikZamkniecia wynik;
  {
    // Held exclusively from the reading to the writing: no other workstation closes between.
    OtwartaTabela konfig(bKonfig, Dostep::Wylaczny);
    konfig->first();
    // The record as the file holds it now: another workstation may have closed the month.
    wynik.okres = core::Period::fromTexts(konfig->fieldByName("ROK").asString(),
                                          konfig->fieldByName("MIESIAC").asString());
    // With March 2014 in both the record and the state, April is written. If the record already
    // holds April, nothing is written and the state takes April over.
    if (wynik.okres.isMonth() && wynik.okres == stan.okresKonfiguracji &&
        wynik.okres.month() < 12) {
      wynik.okres = wynik.okres.next();
      konfig->edit();
      // ROK needs no change, since the month was below 12 and the next one lies in the same year.
      konfig->fieldByName("MIESIAC").setAsString(wynik.okres.monthText());
      konfig.zapisz();
      konfig->flush();
      wynik.zamkniety = true;
    }
    konfig.zamknij();
  }
  // Reached only when the table work raised no exception, so a failed read or write leaves the
  // periods in memory as they were.
  stan.okresKonfiguracji = wynik.okres;
  if (wynik.zamkniety) {
    stan.okresRoboczy = wynik.okres;
    dopasujDatePodpowiadana(stan);
  }
  return wynik;
}

std::string komunikatZamknieciaGdzieIndziej(core::Period okres) {
  return "Miesiąc nie został zakończony: na innym stanowisku zmieniono już otwarty miesiąc "
         "firmy.  Otwarty miesiąc firmy :  " +
         (okres.isMonth() ? nazwaMiesiaca(2, okres) : std::string("nieznany"));
}

int wpisyKsiegiBezNumeru(db::Table& bMiesiac) {
  if (!core::fileExists(core::resolveFile(bMiesiac.folder(), bMiesiac.tableName()))) return 0;
  OtwartaTabela miesiac(bMiesiac);
  int ile = 0;
  for (miesiac->first(); !miesiac->eof(); miesiac->next()) {
    // Character fields in dBase tables are padded with spaces, so the mark is trimmed before it is
    // compared.
    const std::string kp = core::trim(miesiac->fieldByName("REJESTR_KP").asString());
    if ((kp == "K" || kp == "N") && miesiac->fieldByName("SYSTEM_KPR").asInteger() == 0) ++ile;
  }
  return ile;
}

std::string komunikatWpisowBezNumeru(const std::string& okres, int ile) {
  return "Miesiąc  " + okres +
         "  nie został zakończony: wpisy księgi bez liczby porządkowej (Lp.) :  " +
         std::to_string(ile) +
         ".\nPonumeruj je poleceniem  KsięgaPrzychodów → \"Sortowanie dokumentów  w bieżącym "
         "miesiącu\"  i zakończ miesiąc ponownie.";
}
