#pragma once
// The printouts of the depreciation information: the yearly information
// (TWydrukSrodkiTrwale_InformacjaRoczna) and the internal voucher of a month
// (TWydrukSrodkiTrwale_DowodWewnetrzny), each one A4 portrait page.
#include <array>
#include <string>

#include "assets/informacja_srodkow.h"
#include "platform/reports/report.h"

class TWydrukSrodkiTrwale_InformacjaRoczna {
 public:
  // `teksty` the 72 texts of the information form's table, `naglowek` KONFIG NADOKKPKW1..4.
  TWydrukSrodkiTrwale_InformacjaRoczna(const std::array<std::array<std::string, 6>, 12>& teksty,
                                       const std::array<std::string, 4>& naglowek,
                                       const std::string& rok);
  rep::Report QuickRep1;
};

class TWydrukSrodkiTrwale_DowodWewnetrzny {
 public:
  TWydrukSrodkiTrwale_DowodWewnetrzny(const std::array<std::string, 4>& naglowek,
                                      const std::string& dataWystawienia, const std::string& numer,
                                      const std::string& okres, core::Currency kwota);
  rep::Report QuickRep1;
};

// The texts of the information's table as the form shows them (two decimals).
std::array<std::array<std::string, 6>, 12> tekstyInformacji(const InformacjaMiesieczna& info);
// The amount as the voucher and the table show it ("1 234,56").
std::string kwotaInformacji(core::Currency kwota);

// KONFIG's four header lines (KONFIG open).
std::array<std::string, 4> naglowekFirmy(db::DataSet& konfig);

// The two printouts as the form's buttons print them: KONFIG opened (shared) and closed again,
// the report previewed or printed as the user's settings say, the fixed messages on failure.
void drukujInformacjeRoczna(const InformacjaMiesieczna& info);
void drukujDowodWewnetrzny(const InformacjaMiesieczna& info, int miesiac);
