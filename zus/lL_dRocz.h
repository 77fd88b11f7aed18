#pragma once
// TInformacjaRocznaDlaOsoby_Wydruk (" Informacja roczna dla osoby ubezpieczonej "): the yearly
// statement of one insured person, a section per month of payout from Zus_RCX with the month's
// benefit and break periods under its first section, the payer's and the person's data above.
#include <set>
#include <string>

#include "platform/reports/report.h"
#include "zus/informacja_roczna.h"

namespace db {
class DataSet;
}

class TInformacjaRocznaDlaOsoby_Wydruk {
 public:
  // `sekcje` stands open on Zus_RCX in month order; `dawca` and `osoba` on the payer and the
  // person; `informacja` holds the periods.
  TInformacjaRocznaDlaOsoby_Wydruk(db::DataSet& sekcje, db::DataSet& dawca, db::DataSet& osoba,
                                   const zus::InformacjaRoczna& informacja,
                                   const std::string& rok, const std::string& dataWypelnienia);
  rep::Report QuickRep1;

 private:
  zus::InformacjaRoczna informacja_;
  std::set<std::string> wydrukowane_;
};

// The person's type and identifier: "P" and the PESEL of 11 characters, else "N" and the NIP's
// ten digits, else both empty.
std::pair<std::string, std::string> identyfikatorUbezpieczonego(const std::string& pesel,
                                                                const std::string& nip);

// "Wydruk informacji rocznej dla osoby ubezpieczonej ": the person picked, the work tables
// built for the working year, the statement previewed or printed as the user's settings say.
void mWydrukInformacjiRocznejClick();
