#pragma once
// The pieces of an overprint onto the bank's two-slip A4 transfer form: the report with no
// page margins and one title band the size of the sheet, and items placed at fixed offsets
// (1/96 inch) from the sheet's corner, each printed on the upper slip and again 398 units
// lower on the second. The user's margins shift the whole page (rep::applySettings).
#include <string>
#include <vector>

#include "platform/core/currency.h"
#include "platform/dbase/dataset.h"
#include "platform/reports/report.h"

class NadrukPrzelewu {
 public:
  explicit NadrukPrzelewu(rep::Report& raport);

  // A one-line text cut at `szerokosc` (0: as wide as the text).
  void tekst(const std::string& nazwa, double x, double y, double szerokosc,
             const std::string& tresc);
  // A value spread over character boxes: the n-th character into the n-th box.
  void kratki(const std::string& nazwa, const std::vector<double>& xs, double y,
              const std::string& tresc);
  // Boxes at x0, x0 + krok, ... (`ile` of them).
  static std::vector<double> odstepy(double x0, double krok, int ile);
  // The amount "1 234,56" in a field 201 units wide, with the mark "X" before it.
  void kwota(double xZnaku, double x, double y, core::Currency kwota);
  // "Data: " in italics and the order date, in the small type.
  void data(double y, const std::string& data);

  // Offset of the second slip.
  static constexpr double kDrugiOdcinek = 398;

 private:
  rep::Band& pasek_;
};

// The recipient and payer rows shared by the counterparty and tax forms (y 318 to 510).
void odbiorcaIPlatnik(NadrukPrzelewu& n, db::DataSet& bPrzelewy);
// Characters `od`..`od+ile-1` of a text ("" past its end).
std::string znaki(const std::string& tekst, std::size_t od, std::size_t ile);
