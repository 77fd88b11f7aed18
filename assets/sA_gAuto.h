#pragma once
// TSamochody_Tabela: the private cars used in the company.
#include "assets/wzor_tabeli_aut.h"

class TSamochody_Tabela : public TabelaAut {
  Q_OBJECT
 public:
  explicit TSamochody_Tabela(QWidget* rodzic = nullptr);
};
