#pragma once
// TDeklaracja_VatZD_WydrukPoltax: one sheet of the VAT-ZD attachment drawn on blank paper:
// page 1 (portrait) the declaration's identification and the sheet number, page 2
// (landscape) the eight entry rows and the totals, which the caller clears and fills for each
// sheet. arkuszeVatZD divides a declaration's entries into its sheets.
#include <array>
#include <string>
#include <vector>

#include "platform/dbase/dataset.h"
#include "platform/reports/report.h"
#include "vat_declarations/pobranie_vat7.h"

struct ArkuszVatZD {
  int numer = 0;
  std::vector<PozycjaVatZD> pozycje;  // at most eight
  // The last sheet carries the totals of every entry.
  bool zSumami = false;
};
// Eight entries to a sheet; a period with correction rows but no entry still gets one sheet
// (empty rows, zero totals); a period without correction rows none.
std::vector<ArkuszVatZD> arkuszeVatZD(const ZestawienieVatZD& z);

class TDeklaracja_VatZD_WydrukPoltax {
 public:
  explicit TDeklaracja_VatZD_WydrukPoltax(db::DataSet& dekVat7);
  rep::Report QuickRep1;

  // Empties the 64 entry texts and the two totals.
  void wyczyscWierszeVatZD();
  // Entry row `slot` (1..8).
  void wypelnijWierszeVatZD(int slot, const PozycjaVatZD& p);
  void ustawNumerZalacznika(int numer);
  void ustawSumy(core::Currency netto, core::Currency vat);
  // Fills the sheet: rows, number and, on the last sheet, the totals.
  void wypelnijArkusz(const ArkuszVatZD& a, const ZestawienieVatZD& z);

 private:
  std::array<std::array<rep::Label*, 8>, 8> komorki_{};
  rep::Label* numer_ = nullptr;
  rep::Label* suma10_ = nullptr;
  rep::Label* suma11_ = nullptr;
};
