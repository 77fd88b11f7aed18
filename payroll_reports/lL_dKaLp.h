#pragma once
// TWydrukKartotekiPracownikaListy: the yearly pay card of one person from the payroll lists, one
// A4 landscape page spreading 41 pay items over the twelve payout months with the year column,
// the year's employee contributions, the taxable income accumulated month by month and each
// month's income-tax payment date. Every amount comes from the work table the pay card
// commands filled; the card only adds its rows up by payout month.
#include <array>
#include <string>

#include "payroll_reports/kartoteka_roczna.h"
#include "platform/reports/report.h"

namespace db {
class DataSet;
}  // namespace db

class TWydrukKartotekiPracownikaListy {
 public:
  static constexpr int kPozycji = 41;
  // `pomoc` the work table LP_POMOC.DBF, `biorca` on the person, `bKonfig` and `bDawca` open.
  TWydrukKartotekiPracownikaListy(db::DataSet& pomoc, db::DataSet& biorca, db::DataSet& bKonfig,
                                  db::DataSet& bDawca, const std::string& tytul,
                                  const std::string& znakKwotyZero);
  rep::Report QuickRep1;
  // The same card for another person (`biorca` on the person) and title: the cards of many
  // persons print from one layout.
  void ustawOsobe(db::DataSet& biorca, const std::string& tytul);

  // The sums of the last preparation, lines 1..41 (index 0 unused).
  const std::array<kartoteka::Wiersz, kPozycji + 1>& sumyKartoteki() const { return sumy_; }

 private:
  void QuickRep1BeforePrint();
  db::DataSet& pomoc_;
  std::string zero_;
  std::array<kartoteka::Wiersz, kPozycji + 1> sumy_{};
  std::array<std::string, kartoteka::kMiesiecy + 1> datyWplatyPodatku_;
  kartoteka::Osoba osoba_;
  // The labels the card fills: the items' lines 1..41, the running income, the contributions'
  // total and the tax payment dates of months 1..12.
  std::array<kartoteka::Linia, kPozycji + 1> linie_{};
  kartoteka::Linia narastajaco_{};
  rep::Label* skladkiRazem_ = nullptr;
  std::array<rep::Label*, kartoteka::kMiesiecy + 1> daty_{};
};
