#pragma once
// TOknoEdycjiZaswiadczenie: the certificate of employment and earnings; its two buttons write
// the earnings of the three months before the issue month into the text lines.
#include "personnel/lS_eDoku.h"

class QPushButton;

class TOknoEdycjiZaswiadczenie : public TOknoEdycjiDokumentu {
  Q_OBJECT
 public:
  explicit TOknoEdycjiZaswiadczenie(QWidget* rodzic = nullptr);
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn3 = nullptr;
  // " pobierz wynagrodzenie (1) " (the table) and " ... (2) " (gross and income).
  void pobierzWynagrodzenie(bool tabela);

 protected:
  void wypelnijNowy(db::Table& dokument) override;
};
