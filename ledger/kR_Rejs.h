#pragma once
// Analysis registers (REJESTR.DBF, "Kryteria analizy firmy"): the grid
// TRejestryDoAnalizy_Tabela and its edit form TRejestryDoAnalizy_Edycja.
#include "kits/wzor_slownika.h"

class TRejestryDoAnalizy_Edycja : public EdycjaSlownika {
  Q_OBJECT
 public:
  explicit TRejestryDoAnalizy_Edycja(QWidget* rodzic = nullptr);
};

class TRejestryDoAnalizy_Tabela : public TabelaSlownika {
  Q_OBJECT
 public:
  explicit TRejestryDoAnalizy_Tabela(QWidget* rodzic = nullptr);
};
