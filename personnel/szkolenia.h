#pragma once
// The training overview across persons and the medical examination plan: the work table
// SKOLENIE.DBF built from the training file or from the person file, its sort keys, its hold
// (one workstation at a time per company folder) and its spreadsheet. No Qt.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/date.h"
#include "platform/dbase/dataset.h"
#include "platform/dbase/table.h"

struct OpisTabeli;

// The layout of SKOLENIE.DBF with its three indexes.
const OpisTabeli& opisTabeliSkolenia();

// The person sort key: 15 characters of the surname's key filled with "-", then the number in
// five digits.
std::string kluczOsobySzkolenia(const std::string& nazwisko, long long numer);
// The key with the planned date: yyyyMMdd appended.
std::string kluczOsobyIDaty(const std::string& kluczOsoby, core::Date plan);

// What the overview lists (the menu item's tag).
struct WyborSzkolen {
  int tag = 11;  // 11 all, 12 one person, 13 one code, 14 medical examinations
  core::Date od, do_;
  long long nrPracowni = 0;
  std::string kodSzkolenia;
};
// The title of the form and of the printout.
std::string tytulPrzegladuSzkolen(const WyborSzkolen& w);

// Holds SKOLENIE of a company folder for one workstation (a lock on SKOLENIE.LCK beside it);
// nullptr when another holds it.
class BlokadaSkolenia {
 public:
  ~BlokadaSkolenia();
  static std::unique_ptr<BlokadaSkolenia> wez(const std::string& folder);

 private:
  explicit BlokadaSkolenia(int fd) : fd_(fd) {}
  int fd_;
};

// Creates SKOLENIE.DBF in `folder` anew through `tabela` and opens it (exclusive, index
// Index_PLAN active).
void utworzTabeleSkolenia(db::Table& tabela, const std::string& folder);
// Appends the rows the choice takes from the training file (tags 11..13) or from the person
// file (tag 14), walking it from its first row. A row that cannot be appended or posted is
// cancelled and the walk goes on. Returns the rows appended.
int wypelnijTabeleSkolenia(db::Table& skolenie, db::DataSet& zrodlo, const WyborSzkolen& w);

// The spreadsheet "Szkolenia_" + date + "_" + hour + "-" + minute + ".xls" in `folder` of the
// rows of `skolenie` in its current order and filter; returns the file name.
std::string zrzutSzkolen(db::DataSet& skolenie, const std::string& folder, const std::string& tytul,
                         core::DateTime teraz);
