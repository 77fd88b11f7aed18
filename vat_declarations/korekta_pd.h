#pragma once
// TKorektaPodatkuDochodowego_Tabela: the income-tax correction register of the working year,
// with the fetch, payments, corrections, taking a document out of analysis and the month's
// correcting ledger entry; TKorektaPodatkuDochodowego_Popraw: its row editor.
#include "vat_declarations/edycja_korekty.h"
#include "vat_declarations/tabela_korekty.h"

class TKorektaPodatkuDochodowego_Popraw : public EdycjaKorekty {
  Q_OBJECT
 public:
  explicit TKorektaPodatkuDochodowego_Popraw(QWidget* rodzic = nullptr);
};

class TKorektaPodatkuDochodowego_Tabela : public TabelaKorekty {
  Q_OBJECT
 public:
  explicit TKorektaPodatkuDochodowego_Tabela(QWidget* rodzic = nullptr);

  QPushButton* KlawStatus = nullptr;
  QPushButton* KlawWpiszDekret = nullptr;
  QPushButton* KlawDruk = nullptr;
  QPushButton* KlawNieDruk = nullptr;
  QPushButton* KlawDrukTowary = nullptr;
  QPushButton* KlawNieDrukTowary = nullptr;

  void KlawStatusClick();
  void KlawWpiszDekretClick();
  // The four printouts, told apart by the button's name.
  void KlawDrukClick(const std::string& przycisk);
};
