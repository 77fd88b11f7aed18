#pragma once
// TLokalizacjaSrodkowTrwalych_Tabela: the grid of the locations of assets (new, change, delete; a
// page is 19 rows).
#include "kits/wzor_slownika.h"

class TLokalizacjaSrodkowTrwalych_Tabela : public TabelaSlownika {
  Q_OBJECT
 public:
  explicit TLokalizacjaSrodkowTrwalych_Tabela(QWidget* rodzic = nullptr);
};
