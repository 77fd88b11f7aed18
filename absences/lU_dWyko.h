#pragma once
// TWydruk_UrlopoweWykorzystanie: the yearly leave-usage printout, one line per person of the
// basic payroll lists: the annual leave carried over, the new entitlement, the leave taken in
// each month of the working year, the year's total and what remains (days and hours).
#include <array>
#include <memory>
#include <string>

#include "absences/kartoteka_urlopow.h"
#include "platform/dbase/dataset.h"
#include "platform/reports/report.h"

class TWydruk_UrlopoweWykorzystanie {
 public:
  // Over `biorca` (open, filtered to the persons on the lists, in name order), the leave file
  // `urlopy` read once, the head lines from `konfig`.
  TWydruk_UrlopoweWykorzystanie(db::DataSet& biorca, db::DataSet& urlopy, db::DataSet& konfig,
                                int rokRoboczy, const std::string& dataDruku);
  rep::Report QuickRep1;

 private:
  void QRBand3BeforePrint(rep::Rows& osoba);

  WpisyUrlopowOsob wpisy_;
  int rok_;
  std::array<std::string, 17> komorki_;
};

// "Kartoteka wykorzystania przez pracowników urlopu wypocznkowego (dni, godziny) w  " ...
std::string tytulWykorzystaniaUrlopow(int rokRoboczy);
