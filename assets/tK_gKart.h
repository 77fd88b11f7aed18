#pragma once
// TKlasyfikacjaSrodkowTrwalych_Tabela: the grid of the classification of fixed assets (KŚT),
// shared by every company; the grid posts the rows its edit form enters.
#include "kits/wzor_slownika.h"

class TKlasyfikacjaSrodkowTrwalych_Tabela : public TabelaSlownika {
  Q_OBJECT
 public:
  explicit TKlasyfikacjaSrodkowTrwalych_Tabela(QWidget* rodzic = nullptr);
};
