#pragma once
// TTrasyPrzejazdow_Tabela: the routes of trips with their lengths.
#include "assets/wzor_tabeli_aut.h"

class TTrasyPrzejazdow_Tabela : public TabelaAut {
  Q_OBJECT
 public:
  explicit TTrasyPrzejazdow_Tabela(QWidget* rodzic = nullptr);
};
