/*
 * Defines the monthly list of a car's running costs and the command that prints it.
 * `MZKosztyClick` hands `TWydrukAutoKoszty` to `drukujMiesiacPojazdu` as the builder of the
 * report.
 */
#include "assets/sK_dKosz.h"

#include "data/GBazyAut.h"
#include "platform/core/numfmt.h"

std::unique_ptr<ZestawienieMiesiacaAut> TWydrukAutoKoszty(db::DataSet& koszty,
                                                          db::DataSet& pojazd) {
  std::vector<rep::Column> k = {rep::Column::lineNumber("Lp.", 24),
                                kolumnaAut("Data", "wydatku", "DATAWYJAZD", 62),
                                kolumnaAut("Numer rachunku", "(faktury)", "NRRACHUNEK", 120),
                                kolumnaAut("Rodzaj wydatku", "", "CELEWYJAZD", 190),
                                kwotaAut("Wartość", "", "WARTOSC", 80, "### ##0.00"),
                                kolumnaAut("Uwagi", "", "UWAGI", 160)};
  // What was bought and the remarks are read whole: long ones take more lines.
  k[3].wrap = k[5].wrap = true;
  return std::make_unique<ZestawienieMiesiacaAut>(
      koszty, pojazd, "Zestawienie wydatków", std::move(k), [](const rep::ColumnPrintout& c) {
        // Columns count from 0 with "Lp." as the first, so 4 is WARTOSC. A column put in before it
        // shifts this index, and the wrap indexes 3 and 5 above as needed.
        return core::formatFloat("0.00", c.sum(rep::SumKind::Total, 4)) + " zł";
      });
}

void MZKosztyClick() {
  // The final `true` lets a month without costs be printed too; the trip list passes `false`.
  drukujMiesiacPojazdu("Czy wydrukować \"Zestawienie kosztów eksploatacji pojazdu\" ?",
                       BazyAuto->bAutoKoszty, "Błąd w przygotowaniu wydruku \"Koszty\"!",
                       TWydrukAutoKoszty, true);
}
