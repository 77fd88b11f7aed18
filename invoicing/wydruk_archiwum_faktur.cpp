#include "invoicing/wydruk_archiwum_faktur.h"

#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "platform/reports/printout.h"

std::function<bool(rep::Report&, const std::string&)> wydrukArchiwumFaktur =
    [](rep::Report& raport, const std::string& blad) {
      StanProgramu& s = MKsiega();
      rep::UserPrintSettings u = ustawieniaWydruku(s);
      const bool ok = rep::printAsSettings(raport, u, blad);
      if (ok) zapamietajDrukarke(u, s);
      return ok;
    };
