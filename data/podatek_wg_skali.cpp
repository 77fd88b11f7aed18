/*
 * Computes income tax and the yearly limit of employment costs from the row of PODDOCH.DBF whose
 * Rok equals the year text. Both readers open the table for one scope, walk it from the first row
 * and stop at the first match, so a later row of the same year is not used. They differ in how
 * they fail: podatekWgSkali shows a message and returns zero, which its result alone does not tell
 * from a true zero, while rocznyLimitKosztowPracy returns nothing or lets the error pass to the
 * caller.
 */
#include "data/podatek_wg_skali.h"

#include "data/kwota_pola.h"
#include "data/moduly.h"
#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "platform/dbase/error.h"
#include "platform/dbase/table.h"
#include "platform/forms/messages.h"

namespace {

void pokazWgSkali(const std::string& tekst) {
  // With the handler cleared the message is dropped and the caller still gets its result.
  if (oknoKomunikatu) oknoKomunikatu(tekst);
}

// kwota x licznik / mianownik (mianownik > 0) to the ten-thousandth, half away from zero.
core::Currency czesc(core::Currency kwota, std::int64_t licznik, std::int64_t mianownik) {
  return core::ExactAmount::ratio(kwota, licznik, mianownik)
      .round(core::kTenThousandth, core::Rounding::HalfAwayFromZero);
}

}  // namespace

core::Currency podatekWgProgow(core::Currency podstawa, core::Currency prog, long long stopa1,
                               long long stopa2) {
  // A base equal to the threshold belongs wholly to the first bracket. With a base of 100, a
  // threshold of 80 and rates of 10 and 20 the tax is 8 + 4 = 12.
  if (podstawa <= prog) return czesc(podstawa, stopa1, 100);
  return czesc(prog, stopa1, 100) + czesc(podstawa - prog, stopa2, 100);
}

core::Currency podatekWgSkali(const std::string& rok, const std::string& forma,
                              core::Currency podstawa, const std::string& katalogProgramu) {
  db::Table bDochodowy("bDochodowy");
  bDochodowy.setFolder(katalogProgramu.empty() ? ::katalogProgramu() : katalogProgramu);
  bDochodowy.setTableName("PODDOCH.DBF");
  core::Currency podatek;
  bool znaleziony = false;
  try {
    // Never used by name: its lifetime keeps the table open, and leaving the try block closes it
    // before any message is shown.
    const OtwartaTabela skala(bDochodowy);
    for (bDochodowy.first(); !bDochodowy.eof(); bDochodowy.next()) {
      if (bDochodowy.fieldByName("Rok").asString() == rok) {
        znaleziony = true;
        break;
      }
    }
    if (znaleziony) {
      if (forma == "L" || forma == "N") {
        // The raw rate is the percentage times kScale, hence the same factor in the divisor: 19
        // percent gives 19/100 of the base.
        podatek = czesc(podstawa, stawkaPola(bDochodowy.fieldByName("PodLiniowy")).raw(),
                        100 * core::Rate::kScale);
      } else {
        podatek = podatekWgProgow(podstawa, bDochodowy.fieldByName("Podstawa1").asCurrency(),
                                  bDochodowy.fieldByName("Stopa1").asInteger(),
                                  bDochodowy.fieldByName("Stopa2").asInteger()) -
                  bDochodowy.fieldByName("Podstawa0").asCurrency();
      }
    }
  } catch (const db::Error& e) {
    // Only database errors become a message; other exceptions pass on to the caller.
    pokazWgSkali(ui::failureText(e, "Błąd otwarcia:  " + bDochodowy.tableName()));
    return {};
  }
  if (!znaleziony) {
    pokazWgSkali("Brak tabeli z podatkiem dochodowym dla przeglądanego roku!");
    return {};
  }
  return podatek;
}

std::optional<core::Currency> rocznyLimitKosztowPracy(const std::string& rok, bool podwyzszone,
                                                      const std::string& katalogProgramu) {
  db::Table bDochodowy("bDochodowy");
  bDochodowy.setFolder(katalogProgramu.empty() ? ::katalogProgramu() : katalogProgramu);
  bDochodowy.setTableName("PODDOCH.DBF");
  const OtwartaTabela skala(bDochodowy);
  for (bDochodowy.first(); !bDochodowy.eof(); bDochodowy.next())
    if (bDochodowy.fieldByName("Rok").asString() == rok)
      return bDochodowy.fieldByName(podwyzszone ? "PrKosztyPo" : "PrKosztyNo").asCurrency() * 12;
  return std::nullopt;
}
