#pragma once
// The cash report, the bank report and the report of a counterparty's cash payments: which
// documents they take, the balance before the period and the query over the year's cash and
// bank table. No Qt.
#include <functional>
#include <string>

#include "platform/core/currency.h"
#include "platform/core/date.h"
#include "platform/dbase/dataset.h"
#include "platform/dbase/query.h"

enum class RodzajRaportu { Kasowy, Bankowy, Kontrahenta };

struct ParametryRaportu {
  RodzajRaportu rodzaj = RodzajRaportu::Kasowy;
  std::string kodBanku;  // bank report: the account's bank code
  long long nrKontrah = 0;
  std::string nazwaKontrahenta;  // counterparty report: its NAZWA1
  core::Date od, doDnia;
};

// The balance before the period: every row of the report's kind (cash: TYP_DOWODU empty after
// trimming; bank: equal to the bank code) issued before `od` adds ZAPLATA0 when REJESTR_SZ is
// "S" and subtracts it otherwise. Walks the whole data set, unfiltered; `postep` counts rows.
core::Currency stanPoprzedniRaportu(db::DataSet& bKasa, const ParametryRaportu& p,
                                    const std::function<void(int)>& postep = {});

// "RAPORT KASOWY za okres od dnia 01-02-2012 do dnia 29-02-2012." and the other two titles.
std::string tytulRaportu(const ParametryRaportu& p);

// Sets the query's text and parameters: the documents of the report in the file `plik`, dated
// from `od` to `doDnia`, in issue-date order. The file name and the bank code are quoted by the
// engine's helper; the dates and the counterparty number are parameters.
void przygotujZapytanieRaportu(db::Query& q, const std::string& plik, const ParametryRaportu& p);
