#pragma once
// TCelePrzejazu_Tabela: the hint texts of the mileage log and the running costs (trip purposes,
// kinds of expense); the cursor stays where the table had it.
#include "assets/wzor_tabeli_aut.h"

class TCelePrzejazu_Tabela : public TabelaAut {
  Q_OBJECT
 public:
  explicit TCelePrzejazu_Tabela(QWidget* rodzic = nullptr);
};
