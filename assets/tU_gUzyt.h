#pragma once
// TUzytkownikSrodkowTrwalych_Tabela: the grid of the persons responsible for assets (new, change,
// delete; a page is 19 rows).
#include "kits/wzor_slownika.h"

class TUzytkownikSrodkowTrwalych_Tabela : public TabelaSlownika {
  Q_OBJECT
 public:
  explicit TUzytkownikSrodkowTrwalych_Tabela(QWidget* rodzic = nullptr);
};
