#include "data/podatek_wg_skali.h"

#include "data/moduly.h"
#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "platform/dbase/error.h"
#include "platform/dbase/table.h"
#include "platform/forms/messages.h"

namespace {

void pokazWgSkali(const std::string& tekst) {
  if (oknoKomunikatu) oknoKomunikatu(tekst);
}

}  // namespace

core::Currency podatekWgSkali(const std::string& rok, const std::string& forma,
                              core::Currency podstawa, const std::string& katalogProgramu) {
  db::Table bDochodowy("bDochodowy");
  bDochodowy.setFolder(katalogProgramu.empty() ? ::katalogProgramu() : katalogProgramu);
  bDochodowy.setTableName("PODDOCH.DBF");
  double podatek = 0;
  bool znaleziony = false;
  try {
    const OtwartaTabela skala(bDochodowy);
    for (bDochodowy.first(); !bDochodowy.eof(); bDochodowy.next()) {
      if (bDochodowy.fieldByName("Rok").asString() == rok) {
        znaleziony = true;
        break;
      }
    }
    if (znaleziony) {
      const double baza = podstawa.toDouble();
      if (forma == "L" || forma == "N") {
        podatek = baza * bDochodowy.fieldByName("PodLiniowy").asFloat() / 100;
      } else {
        const double stopa1 = static_cast<double>(bDochodowy.fieldByName("Stopa1").asInteger());
        const double stopa2 = static_cast<double>(bDochodowy.fieldByName("Stopa2").asInteger());
        const double kwotaWolna = bDochodowy.fieldByName("Podstawa0").asFloat();
        const double prog = bDochodowy.fieldByName("Podstawa1").asFloat();
        if (baza <= prog)
          podatek = baza * stopa1 / 100 - kwotaWolna;
        else
          podatek = (stopa1 / 100 * prog - kwotaWolna) + stopa2 / 100 * (baza - prog);
      }
    }
  } catch (const db::Error& e) {
    pokazWgSkali(ui::failureText(e, "Błąd otwarcia:  " + bDochodowy.tableName()));
    return {};
  }
  if (!znaleziony) {
    pokazWgSkali("Brak tabeli z podatkiem dochodowym dla przeglądanego roku!");
    return {};
  }
  return core::Currency::fromDouble(podatek);
}
