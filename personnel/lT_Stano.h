#pragma once
// Job positions (LPSTANOW.DBF): the grid TStanowiskaWFirmie_Tabela behind "Tabela stanowisk w
// firmie" and its edit form TStanowiskaWFirmie_Edycja.
#include "kits/wzor_slownika.h"

class TStanowiskaWFirmie_Edycja : public EdycjaSlownika {
  Q_OBJECT
 public:
  explicit TStanowiskaWFirmie_Edycja(QWidget* rodzic = nullptr);
};

class TStanowiskaWFirmie_Tabela : public TabelaSlownika {
  Q_OBJECT
 public:
  explicit TStanowiskaWFirmie_Tabela(QWidget* rodzic = nullptr);
};
