#include "app/zamkniecie_miesiaca.h"

#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "platform/core/files.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"

ZamkniecieMiesiaca ocenZamkniecieMiesiaca(const std::string& rokRoboczy,
                                          const std::string& miesiacRoboczy,
                                          const std::string& rokKonfiguracji,
                                          const std::string& miesiacKonfiguracji) {
  const long long miesiac = core::strToIntDef(miesiacKonfiguracji, 0);
  if (rokKonfiguracji.empty() || miesiac < 1 || miesiac > 12) return ZamkniecieMiesiaca::BrakOkresu;
  if (rokRoboczy != rokKonfiguracji || core::strToIntDef(miesiacRoboczy, 0) != miesiac)
    return ZamkniecieMiesiaca::InnyMiesiac;
  if (miesiac == 12) return ZamkniecieMiesiaca::Grudzien;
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
    wynik.rok = core::trim(konfig->fieldByName("ROK").asString());
    wynik.miesiac = core::trim(konfig->fieldByName("MIESIAC").asString());
    const long long wPliku = core::strToIntDef(wynik.miesiac, 0);
    if (wynik.rok == stan.rokKonfiguracji &&
        wPliku == core::strToIntDef(stan.miesiacKonfiguracji, 0) && wPliku >= 1 && wPliku < 12) {
      const std::string nastepny = dopelnijLiczbe(static_cast<int>(wPliku) + 1, 2, "0");
      konfig->edit();
      konfig->fieldByName("MIESIAC").setAsString(nastepny);
      konfig.zapisz();
      konfig->flush();
      wynik.miesiac = nastepny;
      wynik.zamkniety = true;
    }
    konfig.zamknij();
  }
  stan.rokKonfiguracji = wynik.rok;
  stan.miesiacKonfiguracji = wynik.miesiac;
  if (wynik.zamkniety) {
    stan.miesiacRoboczy = wynik.miesiac;
    dopasujDatePodpowiadana(stan);
  }
  return wynik;
}

std::string komunikatZamknieciaGdzieIndziej(const std::string& rok, const std::string& miesiac) {
  std::string okres;
  try {
    okres = nazwaMiesiaca(2, static_cast<int>(core::strToIntDef(miesiac, 0)), rok);
  } catch (const std::exception&) {
    okres = miesiac + " " + rok;
  }
  return "Miesiąc nie został zakończony: na innym stanowisku zmieniono już otwarty miesiąc "
         "firmy.  Otwarty miesiąc firmy :  " +
         okres;
}

int wpisyKsiegiBezNumeru(db::Table& bMiesiac) {
  if (!core::fileExists(core::resolveFile(bMiesiac.folder(), bMiesiac.tableName()))) return 0;
  OtwartaTabela miesiac(bMiesiac);
  int ile = 0;
  for (miesiac->first(); !miesiac->eof(); miesiac->next()) {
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
