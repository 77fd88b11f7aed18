#pragma once
// The printouts of the contracts table, each one A4 portrait page with the wording of its
// kind: TWydrukUmowy_Umowa (a contract for many bills), TWydrukUmowy_Rachunek (a bill) and
// TWydrukUmowy_UmowaZRachunkiem (a contract with its bill on one sheet). A report reads the
// document row, its wording template(s), the contractor, the payer and KONFIG's switches when
// it is built.
#include <memory>
#include <string>
#include <vector>

#include "platform/dbase/dataset.h"
#include "platform/reports/report.h"

namespace umowy {

// What a printout reads: the document, the template of its kind (a bill's own template), for a
// bill also the contract-alone template of its family, the contractor, the payer and KONFIG.
struct DaneWydrukuUmowy {
  db::DataSet& dokument;
  db::DataSet& wzor;
  db::DataSet* wzorUmowy = nullptr;
  db::DataSet& biorca;
  db::DataSet& dawca;
  db::DataSet& konfig;
};

// Parts of a line, each trimmed, joined with two blanks.
std::string zlozLinie(const std::vector<std::string>& czesci);
// An amount as the printouts show it: "### ### ##0.00" followed by " zł".
std::string kwotaWydruku(core::Currency kwota);

}  // namespace umowy

class TWydrukUmowy {
 public:
  virtual ~TWydrukUmowy() = default;
  rep::Report QuickRep1;
};

class TWydrukUmowy_Umowa : public TWydrukUmowy {
 public:
  explicit TWydrukUmowy_Umowa(const umowy::DaneWydrukuUmowy& dane);
};

class TWydrukUmowy_Rachunek : public TWydrukUmowy {
 public:
  explicit TWydrukUmowy_Rachunek(const umowy::DaneWydrukuUmowy& dane);
};

class TWydrukUmowy_UmowaZRachunkiem : public TWydrukUmowy {
 public:
  explicit TWydrukUmowy_UmowaZRachunkiem(const umowy::DaneWydrukuUmowy& dane);
};

namespace umowy {

// The printout of the document's class ("S", "U", "R"); nullptr for another.
std::unique_ptr<TWydrukUmowy> wydrukUmowy(const std::string& klasa, const DaneWydrukuUmowy& dane);

}  // namespace umowy
