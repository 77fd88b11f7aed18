#pragma once
// Document kinds (DOKUMENT.DBF): the grid TTypyDokumentow_Tabela behind "Definiowanie nazw
// wystawianych dokumentów sprzedaży" and its edit form TTypyDokumentow_Edycja.
#include "kits/wzor_slownika.h"

class TTypyDokumentow_Edycja : public EdycjaSlownika {
  Q_OBJECT
 public:
  explicit TTypyDokumentow_Edycja(QWidget* rodzic = nullptr);
};

class TTypyDokumentow_Tabela : public TabelaSlownika {
  Q_OBJECT
 public:
  explicit TTypyDokumentow_Tabela(QWidget* rodzic = nullptr);
};
