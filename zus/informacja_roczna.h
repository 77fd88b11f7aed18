#pragma once
// The annual information for an insured person: per month of payout the contribution bases and
// amounts of the person's payroll rows and contract bills paid in the year, the maternity and
// child-care benefits with the contributions the payer finances on them, and the benefit and
// break periods of each month; kept in the work tables Zus_RCX and Zus_RSA for the printout.
#include <string>
#include <vector>

#include "platform/core/currency.h"
#include "platform/core/date.h"
#include "platform/dbase/dataset.h"

namespace zus {

// One section of the statement (a row of Zus_RCX).
struct MiesiacInformacjiRocznej {
  std::string miesiac;  // "01".."12" of payout
  core::Currency pwsEmRent, pwsChoWyp, pwsZdrowo;
  core::Currency pracEmeryt, pracRentow, pracChorob, pracZdrZus;
  core::Currency platEmeryt, platRentow, platWypadk, sumSkladek, platFunPra, platFunGSP;
};

// A benefit or break period of a month (a row of Zus_RSA).
struct PrzerwaInformacjiRocznej {
  std::string miesiac, kod;
  core::Date od, do_;
  int dni = 0;
  core::Currency kwota;
};

struct InformacjaRoczna {
  std::vector<MiesiacInformacjiRocznej> miesiace;  // in the order they arose
  std::vector<PrzerwaInformacjiRocznej> przerwy;
};

// Where the statement takes its rows from: the payroll and contract tables of the year before
// and of the year (null where the year has none), the benefit and leave files and the rate
// table (open).
struct ZrodlaInformacjiRocznej {
  std::vector<db::DataSet*> listyPlac;
  std::vector<db::DataSet*> umowy;
  db::DataSet* zasilki = nullptr;
  db::DataSet* urlopy = nullptr;
  db::DataSet* stawki = nullptr;
};

// The statement of person `nr` for tax year `rok` ("2015"). A benefit's contributions take the
// rate row valid at the end of its payout month.
InformacjaRoczna zbierzInformacjeRoczna(int nr, const std::string& rok,
                                        const ZrodlaInformacjiRocznej& zrodla);

// Recreates the work tables Zus_RCX.dbf and Zus_RSA.dbf in `folder` with the statement's
// layouts and writes the rows into them.
void zapiszTabeleInformacjiRocznej(const std::string& folder, int nr, const InformacjaRoczna& i);

}  // namespace zus
