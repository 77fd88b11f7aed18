#pragma once
// The year-row update every document brought in from outside goes through.

namespace db {
class DataSet;
}

// The working month's record of the year table (`rok`, in edit) follows the month row:
// tryb 0 zeroes the 22 amount columns; tryb 1 adds the row's part by the ledger's rule of the
// year row (wkladDoWierszaRoku), the rule every document posting follows.
void uaktualnijBazeRoczneZestawienia(int tryb, db::DataSet& miesiac, db::DataSet& rok);
