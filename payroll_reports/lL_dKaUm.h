#pragma once
// TWydrukKartotekiPracownikaUmowy: the yearly pay card of one person from contract bills, one
// A4 landscape page with three blocks (contracts of mandate and for specific work, authors'
// contracts, managerial and outwork contracts) of lines over the twelve payout months and the
// year; flat-rate and contract-only documents add nothing. The card sums the work table of the
// person's bills paid in the working year that the pay card commands filled.
#include <array>
#include <string>

#include "payroll_reports/kartoteka_roczna.h"
#include "platform/reports/report.h"

namespace db {
class DataSet;
}  // namespace db

class TWydrukKartotekiPracownikaUmowy {
 public:
  static constexpr int kLinii = 35;
  // `pomoc` the work table LP_POMOC.DBF, `biorca` on the person, `bKonfig` and `bDawca` open
  // or closed (the deduction captions come from `bDawca`, opened here and closed again).
  TWydrukKartotekiPracownikaUmowy(db::DataSet& pomoc, db::DataSet& biorca, db::DataSet& bKonfig,
                                  db::DataSet& bDawca, const std::string& tytul,
                                  const std::string& znakKwotyZero);
  rep::Report QuickRep1;

  // The block of a document kind: 1..3, 0 for a kind the card leaves out.
  static int blokRodzaju(const std::string& typ);
  const std::array<kartoteka::Wiersz, kLinii + 1>& sumyKartoteki() const { return sumy_; }

 private:
  void QuickRep1BeforePrint();
  db::DataSet& pomoc_;
  db::DataSet& dawca_;
  std::string zero_;
  std::array<kartoteka::Wiersz, kLinii + 1> sumy_{};
  std::array<std::string, kartoteka::kMiesiecy + 1> datyWplatyPodatku_;
  // The labels the card fills: lines 1..35 and the tax payment dates of months 1..12.
  std::array<kartoteka::Linia, kLinii + 1> linie_{};
  std::array<rep::Label*, kartoteka::kMiesiecy + 1> daty_{};
};
