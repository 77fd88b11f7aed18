#include "app/zamkniecie_miesiaca.h"

#include "data/pomocnicze.h"
#include "data/stan.h"
#include "platform/core/numfmt.h"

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

void zamknijMiesiac(db::Table& bKonfig) {
  StanProgramu& stan = MKsiega();
  const int nastepny = static_cast<int>(core::strToIntDef(stan.miesiacKonfiguracji, 0)) + 1;
  const std::string tekst = dopelnijLiczbe(nastepny, 2, "0");
  bKonfig.close();
  bKonfig.setExclusive(true);
  try {
    bKonfig.open();
    bKonfig.first();
    bKonfig.edit();
    bKonfig.fieldByName("MIESIAC").setAsString(tekst);
    bKonfig.post();
    bKonfig.flush();
  } catch (...) {
    if (bKonfig.active() && bKonfig.state() != db::DataSetState::Browse) bKonfig.cancel();
    bKonfig.close();
    bKonfig.setExclusive(false);
    throw;
  }
  bKonfig.close();
  bKonfig.setExclusive(false);
  stan.miesiacKonfiguracji = tekst;
  stan.miesiacRoboczy = tekst;
}
