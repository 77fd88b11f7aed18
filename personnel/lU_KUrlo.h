#pragma once
// Leave and work-break codes (URLOPKOD.DBF, program folder): the grid TTabela_KodyUrlopow
// behind "Tabela z kodami urlopów, przerwami w pracy" and its edit form TEdycja_KodyUrlopow.
#include "kits/wzor_slownika.h"

class TEdycja_KodyUrlopow : public EdycjaSlownika {
  Q_OBJECT
 public:
  explicit TEdycja_KodyUrlopow(QWidget* rodzic = nullptr);
};

class TTabela_KodyUrlopow : public TabelaSlownika {
  Q_OBJECT
 public:
  explicit TTabela_KodyUrlopow(QWidget* rodzic = nullptr);
};
