#pragma once
// TFormaPlatnosci_Tabela and its edit form TFormaPlatnosci_Edycja (unit fP_eForm): the
// payment forms offered on invoices (PLATNOSC).
#include "invoicing/slowniki.h"

class TFormaPlatnosci_Edycja : public EdycjaTekstuSlownika {
  Q_OBJECT
 public:
  explicit TFormaPlatnosci_Edycja(QWidget* parent = nullptr);
};

class TFormaPlatnosci_Tabela : public TabelaSlownika {
  Q_OBJECT
 public:
  explicit TFormaPlatnosci_Tabela(QWidget* parent = nullptr);
};

// TKwotaDoZaplaty_Tabela and TKwotaDoZaplaty_Edycja (units fZ_gZapl, fZ_eZapl): the wordings
// printed before the amount to pay (FAKZAPLA).
class TKwotaDoZaplaty_Edycja : public EdycjaTekstuSlownika {
  Q_OBJECT
 public:
  explicit TKwotaDoZaplaty_Edycja(QWidget* parent = nullptr);
};

class TKwotaDoZaplaty_Tabela : public TabelaSlownika {
  Q_OBJECT
 public:
  explicit TKwotaDoZaplaty_Tabela(QWidget* parent = nullptr);
};
