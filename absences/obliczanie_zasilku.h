#pragma once
// The work of the sickness edit form on its entry, without the window: what entering the last
// day fills in, what " &Oblicz" computes (takeover or a new base, the amounts, the ZUS and
// minimum-wage checks), what leaving the amount boxes recomputes and what the accept writes.
#include <string>
#include <vector>

#include "absences/podstawa_zasilku.h"

namespace db {
class DataSet;
class Table;
}  // namespace db

enum class TrybZasilku { Nowy, Edycja, Podglad };

// The state the form keeps while it is open.
struct StanZasilku {
  TrybZasilku tryb = TrybZasilku::Nowy;
  int dniWykorzystane = 0;
  int limitDniPracodawcy = 0;
  PoprzedniWpisZasilku poprzedni;
  // The person's other entries: the chain of incapacity the entry continues is found in them.
  std::vector<OkresZwolnienia> inneWpisy;
  // The base period dates staged for the accept: the previous entry's at activation, the new
  // base's after a computation.
  core::Date dataOd6Mcy, dataDo6Mcy;
  // A takeover or a new computation happened since the form opened: only then does the accept
  // replace an edited entry's own base dates.
  bool podstawaUstalona = false;
};

// Where the tables the form reads stand.
struct ZrodlaZasilku {
  db::DataSet* dawca = nullptr;    // the payer row
  db::DataSet* biorca = nullptr;   // the person row
  db::Table* robocze = nullptr;    // the working-day calendar
  db::Table* urlopy = nullptr;     // the leave file, for payers taking leave pay from it
  db::Table* minimalna = nullptr;  // LPMINIMA, open
  db::Table* skala = nullptr;      // UBSKALA, open
  std::string folderKart;          // the folder of the time-card tables CZAS<rok>
  std::string folderList;          // the folder of LpMc<rok>
  std::string folderUmow;          // the folder of UmMc<rok>
};

// Whether the person's days are kept on an individual time card in full form.
bool pelnaKartaCzasu(db::DataSet& biorca, db::DataSet& dawca);

// The employer-paid day limit of the entry's first day.
int limitDniDlaWpisu(db::DataSet& wpis, db::DataSet& biorca, db::DataSet& dawca);

// After the last day passed its checks: limit, days, working days and hours, days paid, the
// payroll month and in new mode the default codes. Returns the message to show ("" when done).
std::string wypelnijPoDacieKonca(db::DataSet& wpis, StanZasilku& stan, const ZrodlaZasilku& z);

// " &Oblicz": the two red message lines after the computation.
struct KomunikatyZasilku {
  std::string pierwszy, drugi;
  // `drugi` comes from the minimum-wage check: its warning, or empty for an average that
  // reaches the floor.
  bool drugiZPlacyMinimalnej = false;
};
KomunikatyZasilku obliczZasilek(db::DataSet& wpis, StanZasilku& stan, const ZrodlaZasilku& z);

// The warning of an entry whose average ("LpSred6Mcy") lies below the floor the minimum wage in
// force on its last day gives the person ("" when it does not, or the tables are not open).
std::string ostrzezeniePlacyMinimalnej(db::DataSet& wpis, const ZrodlaZasilku& z);

// Leaving the average, percent or days-paid box (`zDniowki` false) or the daily-pay box (true).
void przeliczKwotyZasilku(db::DataSet& wpis, bool zDniowki);

// The accept's writes: the base dates, the sort key and the tax (`poddoch` is opened and closed
// here). Returns the message of a tax table that cannot be opened ("" otherwise).
std::string przyjmijZasilek(db::DataSet& wpis, const StanZasilku& stan, db::Table& poddoch);
// Whether the accept closes the form: a one-digit benefit code and a four-character year.
bool zasilekPrzyjety(db::DataSet& wpis);
