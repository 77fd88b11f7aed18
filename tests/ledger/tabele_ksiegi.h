#pragma once
// Tables of one company made in a temporary folder through the system's creators, for the
// tests of the ledger routines: a month table, the year table with its 13 rows, the
// open-item table, the cash and bank table, the counterparties and the configuration.
#include <string>

#include "data/stan.h"
#include "data/tworzenie_ksiegowosc.h"
#include "fixtures/temp_folder.h"
#include "platform/core/currency.h"
#include "platform/dbase/table.h"

namespace ksiega_test {

inline core::Currency zl(const char* tekst) {
  return core::Currency::parse(tekst);
}

struct TabeleKsiegi {
  fixtures::TempFolder katalog{"ksiega"};
  std::string folder = katalog.path() + "/";
  db::Table bMiesiac{"bMiesiac"}, bRok{"bRok"}, bRozrachunki{"bRozrachunki"}, bKasa{"bKasa"},
      bKontrahent{"bKontrahent"}, bKonfig{"bKonfig"};

  TabeleKsiegi() {
    for (db::Table* t : {&bMiesiac, &bRok, &bRozrachunki, &bKasa, &bKontrahent, &bKonfig})
      t->setFolder(folder);
    utworzBazeMiesiaca(bMiesiac, "MAR2012.dBF");
    utworzBazeMiesiaca(bRok, "ROK2012.dBF");
    bRok.open();
    for (int i = 1; i <= 13; ++i) {
      bRok.append();
      bRok.fieldByName("SYSTEM_NR").setAsInteger(i);
      bRok.post();
    }
    bRok.first();
    bRok.moveBy(2);  // March
    utworzRozrachunki(bRozrachunki, "Roz2012.dbf");
    utworzDokumentyPlatnosci(bKasa, "KAS2012.dBF");
    bKontrahent.setTableName("KONTRAH.dBF");
    utworzKontrahentow(bKontrahent);
    bKonfig.setTableName("KONFIG.dBF");
    utworzKonfig(bKonfig, true);
    bMiesiac.open();
    bKontrahent.open();
  }

  // Appends a month row from field/value pairs (amounts as text "1230,00").
  void dokument(std::initializer_list<std::pair<const char*, std::string>> pola) {
    bMiesiac.append();
    for (const auto& [pole, wartosc] : pola) bMiesiac.fieldByName(pole).setAsString(wartosc);
    bMiesiac.post();
  }
  core::Currency rok(const char* pole) { return bRok.fieldByName(pole).asCurrency(); }
};

}  // namespace ksiega_test
