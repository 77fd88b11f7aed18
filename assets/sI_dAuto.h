#pragma once
// The printouts of the monthly car settlement, each one A4 portrait page with the car block:
// the twelve-month table (TWydrukAutoInformacja), the settlement of one month in seven
// positions (TWydrukAutoRozliczenie) and the internal voucher of one month
// (TWydrukAutoDowod).
#include <array>
#include <string>

#include "assets/samochody.h"
#include "assets/tabela_miesiecy.h"
#include "platform/reports/report.h"

namespace db {
class DataSet;
}

class TWydrukAutoInformacja {
 public:
  TWydrukAutoInformacja(const std::array<std::array<std::string, 6>, 12>& teksty,
                        db::DataSet& pojazd, const std::string& rok);
  rep::Report QuickRep1;
};

// The seven positions of month m: their texts and amounts.
std::array<std::pair<std::string, core::Currency>, 7> pozycjeRozliczenia(
    const RozliczenieMiesiecy& r, int miesiac);

class TWydrukAutoRozliczenie {
 public:
  TWydrukAutoRozliczenie(const RozliczenieMiesiecy& r, int miesiac, db::DataSet& pojazd,
                         const std::string& rok);
  rep::Report QuickRep1;
};

class TWydrukAutoDowod {
 public:
  TWydrukAutoDowod(const std::array<std::string, 4>& naglowek, const std::string& dataWystawienia,
                   const std::string& numer, const std::string& okres, core::Currency kwota,
                   db::DataSet& pojazd);
  rep::Report QuickRep1;
};

// The three prints as the settlement's buttons run them: KONFIG opened for the time of the
// print, the report previewed or printed as the user's settings say, the fixed messages on
// failure.
void drukujInformacjeAuta(const std::array<std::array<std::string, 6>, 12>& teksty);
void drukujRozliczenieAuta(const RozliczenieMiesiecy& r, int miesiac);
void drukujDowodAuta(const RozliczenieMiesiecy& r, int miesiac);
