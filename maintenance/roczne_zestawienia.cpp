/*
 * Zeroes the year row when tryb is 0; any other value adds the month row's part.
 */
#include "maintenance/roczne_zestawienia.h"

#include "ledger/sumy_roku.h"
#include "platform/dbase/dataset.h"

void uaktualnijBazeRoczneZestawienia(int tryb, db::DataSet& miesiac, db::DataSet& rok) {
  if (tryb == 0)
    ustawWierszRoku(rok, {});
  else
    dodajDoWierszaRoku(rok, wkladDoWierszaRoku(miesiac));
}
