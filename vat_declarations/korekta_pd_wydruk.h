#pragma once
// TKorektaPodatkuDochodowego_Wydruk: the four lists of the income-tax correction register (A4
// portrait): the rows of a declaration month, the documents not fully paid, and both in the
// goods-purchase variant. Documents print their amounts negative, payments positive.
#include <memory>
#include <string>

#include "platform/dbase/dataset.h"
#include "platform/reports/columns.h"

class TabelaKorekty;

class TKorektaPodatkuDochodowego_Wydruk {
 public:
  // `tryb`: the button's name ("KlawDruk", "KlawNieDruk", "KlawDrukTowary", "KlawNieDrukTowary").
  TKorektaPodatkuDochodowego_Wydruk(db::DataSet& rejestr, const std::string& tryb,
                                    const std::string& tytul, const std::string& firmaDruk,
                                    const std::string& miastoDruk, const std::string& dataWydruku);
  rep::Report QuickRep1;
  rep::ColumnPrintout& kolumny() { return *kolumny_; }

 private:
  std::unique_ptr<rep::ColumnPrintout> kolumny_;
};

// The title of a list: "KlawDruk" names the chosen item of the declaration-month choice.
std::string tytulKorektyPD(const std::string& tryb, const std::string& okres,
                           const std::string& rok);

// The printout buttons of the income-tax grid: KONFIG opened, the unpaid lists marked and
// filtered, the report previewed or printed as the settings say; afterwards every row and all
// months shown again, KONFIG closed.
void drukujKorektePD(TabelaKorekty& tabela, const std::string& tryb);
