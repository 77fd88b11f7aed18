#pragma once
// TTabelaKlientowBiura_Wydruk ("Tabela klientów biura"): the client firms the logged-in
// operator sees, A4 portrait, one line per firm with its folder and operators.
#include <memory>

#include "platform/reports/columns.h"
#include "platform/reports/report.h"

namespace db {
class DataSet;
}

class TTabelaKlientowBiura_Wydruk {
 public:
  explicit TTabelaKlientowBiura_Wydruk(db::DataSet& bBiuro);
  rep::Report QuickRep1;

 private:
  std::unique_ptr<rep::ColumnPrintout> kolumny_;
};

// "Wydruk" of the client table: the printout over BIURO.DBF as it is filtered, previewed or
// printed as the user's settings say.
void drukujKlientowBiura();
