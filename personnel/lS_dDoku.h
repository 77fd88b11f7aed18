#pragma once
// The printouts of the HR documents, each one A4 portrait page (the work certificate two)
// filled from the current LPSWIADE row: TWydrukUmowyOPrace, TWydrukAneksuDoUmowyOPrace,
// TWydrukSwiadectwaPracy, TWydrukZaswiadczenie, TWydrukInformacji, TWydrukDeklarcjiPit2,
// TWydrukDeklarcjiPit12. wydrukDokumentu builds the one for a document's kind.
#include <memory>
#include <string>

#include "platform/dbase/dataset.h"
#include "platform/reports/report.h"

class TWydrukDokumentu {
 public:
  virtual ~TWydrukDokumentu() = default;
  rep::Report QuickRep1;
};

// The printout of the row's kind; nullptr for a kind that has none. `oszczedny`: the shaded
// boxes of the official forms print white.
std::unique_ptr<TWydrukDokumentu> wydrukDokumentu(db::DataSet& dokument, bool oszczedny = false);
