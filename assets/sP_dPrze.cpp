/*
 * Defines the monthly trip record of a car and the command that prints it. `MZEwidencjaClick`
 * passes `TWydrukAutoPrzejazdy` to `drukujMiesiacPojazdu`, which is told with `false` not to print
 * an empty month.
 */
#include "assets/sP_dPrze.h"

#include "data/GBazyAut.h"
#include "platform/core/numfmt.h"

std::unique_ptr<ZestawienieMiesiacaAut> TWydrukAutoPrzejazdy(db::DataSet& przejazdy,
                                                             db::DataSet& pojazd) {
  std::vector<rep::Column> k = {
      rep::Column::lineNumber("Lp.", 24),
      kolumnaAut("Data", "wyjazdu", "DATAWYJAZD", 62),
      kolumnaAut("Opis trasy wyjazdu", "(skąd-dokąd)", "TRASA", 190),
      kolumnaAut("Cel wyjazdu", "", "CELEWYJAZD", 150),
      kwotaAut("Liczba", "kilometrów", "KILOMETRY", 60, "### ##0.0"),
      kwotaAut("Stawka", "ryczałtu [ zł / km ]", "STAWKARYCZ", 80, "0.0000"),
      kwotaAut("Wartość ", "", "WARTOSC", 70, "### ##0.00")};
  // A rate per kilometre has no meaningful total: two trips at 0.50 would show 1.00 under the
  // column.
  k[5].summed = false;
  // The route and the purpose are read whole by an audit: long ones take more lines.
  k[2].wrap = k[3].wrap = true;
  return std::make_unique<ZestawienieMiesiacaAut>(
      przejazdy, pojazd, "Ewidencja przebiegu pojazdu ", std::move(k),
      [](const rep::ColumnPrintout& c) {
        // Column 4 holds the kilometres and column 6 the value, counted from 0 with "Lp." first.
        // Changing the columns means changing these indexes too.
        return core::formatFloat("0.0", c.sum(rep::SumKind::Total, 4)) + "     " +
               core::formatFloat("0.00", c.sum(rep::SumKind::Total, 6)) + " zł";
      });
}

void MZEwidencjaClick() {
  drukujMiesiacPojazdu("Czy wydrukować \"Ewidencję przebiegu pojazdu\" ?", BazyAuto->bAutoPrzejazdy,
                       "Błąd w przygotowaniu wydruku \"Przejazdy\"!", TWydrukAutoPrzejazdy, false);
}
