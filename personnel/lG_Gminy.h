#pragma once
// Municipality codes of the statistical office (GMINAKOD.DBF, program folder): the grid
// TKodGminy_Tabela behind "Tabela z kodami gminy", in the order of the names, and its edit form
// TKodGminy_Edycja.
#include "kits/wzor_slownika.h"

class TKodGminy_Edycja : public EdycjaSlownika {
  Q_OBJECT
 public:
  explicit TKodGminy_Edycja(QWidget* rodzic = nullptr);
};

class TKodGminy_Tabela : public TabelaSlownika {
  Q_OBJECT
 public:
  explicit TKodGminy_Tabela(QWidget* rodzic = nullptr);
};
