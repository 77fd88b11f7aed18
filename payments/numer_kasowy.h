#pragma once
// The numbers of cash vouchers KP and KW, kept in KONFIG.DBF as the first free number of each
// kind (KPDOKUMENT, KWDOKUMENT) with a fixed description (KPOPISNR, KWOPISNR).
#include <string>

#include "platform/dbase/dataset.h"
#include "platform/dbase/table.h"

struct PropozycjaNumeru {
  long long numer = 0;
  std::string opis;
};
// What a new voucher of `rodzaj` ("KP" / "KW") proposes.
PropozycjaNumeru propozycjaNumeruKasowego(db::DataSet& bKonfig, const std::string& rodzaj);

// The number a voucher is saved with, the counter raised under the record lock (held to the
// end of the voucher's unit of work when it runs in one): a voucher that kept the proposed number
// takes the counter as it is in the file now (so two workstations never save one number), one whose
// number was typed keeps it and the counter follows it (typed + 1). bKonfig is open on its row;
// failures are thrown (db::Error).
long long zajmijNumerKasowy(db::Table& bKonfig, const std::string& rodzaj, long long wpisany,
                            long long zaproponowany);
