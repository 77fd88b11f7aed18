#pragma once
// Organisational units (LPKOMORG.DBF): the grid TKomorkaOrganizacyjna_Tabela behind "Tabela
// komórek organizacyjnych w firmie", with its spreadsheet dump, and its edit form
// TKomorkaOrganizacyjna_Edycja.
#include <string>

#include "kits/wzor_slownika.h"
#include "platform/core/date.h"

class TKomorkaOrganizacyjna_Edycja : public EdycjaSlownika {
  Q_OBJECT
 public:
  explicit TKomorkaOrganizacyjna_Edycja(QWidget* rodzic = nullptr);
};

class TKomorkaOrganizacyjna_Tabela : public TabelaSlownika {
  Q_OBJECT
 public:
  explicit TKomorkaOrganizacyjna_Tabela(QWidget* rodzic = nullptr);
  // "Wstaw do Excela": the question, the file in the export folder, the message.
  void KlawExcelClick();
};

// Writes the units of `komorki` (open), in table order, into the file
// folder + "Komórki_organizacyjne_" + date + ".xls" and returns its name; a file that cannot be
// written throws core::FileError.
std::string zrzutKomorekOrganizacyjnych(db::DataSet& komorki, const std::string& folder,
                                        core::Date dzien);
