#pragma once
// What the car printouts share: the car block (owner, address, registration number, engine
// capacity in cm with a raised 3), the month's list of one car's trips or costs with its
// summary "Podsumowanie miesiąca : ", and printing one month of the picked car.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/reports/columns.h"
#include "platform/reports/report.h"

namespace db {
class DataSet;
class Table;
}  // namespace db

// The car block at `gora` of the band: owner, address, "Nr rejestracyjny pojazdu: ",
// "Pojemność silnika: "; returns the top below it.
double blokPojazdu(rep::Band& b, double gora, db::DataSet& pojazd);

// A month's list: the title, the car block, the columns, the summary line (its text made
// from the column totals when the summary prints) and "Strona:" in the page footer.
class ZestawienieMiesiacaAut {
 public:
  ZestawienieMiesiacaAut(db::DataSet& wiersze, db::DataSet& pojazd, const std::string& tytul,
                         std::vector<rep::Column> kolumny,
                         std::function<std::string(const rep::ColumnPrintout&)> podsumowanie);
  rep::Report QuickRep1;
  rep::Label* Podsumowanie = nullptr;

 private:
  std::unique_ptr<rep::ColumnPrintout> kolumny_;
};

// A text column and an amount column of the car lists.
rep::Column kolumnaAut(const char* naglowek, const char* pod, const char* pole, double szerokosc);
rep::Column kwotaAut(const char* naglowek, const char* pod, const char* pole, double szerokosc,
                     const char* maska);

// The month printout command: the question, the car picker over POJAZD, the year's table
// filtered to the car and the working month, KONFIG open for the time of the print; `wydruk`
// builds the report over the table and the car. Every table opened here is closed again and
// the filter removed.
void drukujMiesiacPojazdu(
    const std::string& pytanie, db::Table& tabela, const std::string& bladWydruku,
    const std::function<std::unique_ptr<ZestawienieMiesiacaAut>(db::DataSet&, db::DataSet&)>&
        wydruk,
    bool pustyDrukowany);

// The car picker over the open POJAZD: true on OK with the cursor on the car, `parametrOkna`
// its registration number and `wartoscPrzekazana` its capacity.
bool wybierzPojazd();
