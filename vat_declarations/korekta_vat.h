#pragma once
// TKorektaPodatkuVAT_Tabela: the VAT correction register of the working year, with the fetch
// by month or quarter, payments, corrections and its four printouts; TKorektaPodatkuVAT_Popraw:
// its row editor with the register amounts by rate slot.
#include <QButtonGroup>

#include "vat_declarations/edycja_korekty.h"
#include "vat_declarations/konfiguracja_korekt.h"
#include "vat_declarations/tabela_korekty.h"

class TKorektaPodatkuVAT_Popraw : public EdycjaKorekty {
  Q_OBJECT
 public:
  explicit TKorektaPodatkuVAT_Popraw(QWidget* rodzic = nullptr);

  QButtonGroup* RG_Filtrowanie = nullptr;
  // Leaving an amount: rounded; a slot's net sets its VAT by the slot's rate; totals again.
  void DBEditExitRejestr(const std::string& pole);
  // The period choice from the row, and back into it.
  void ustawOkres();
  void zapiszOkres();

 protected:
  void formShow() override;

 private:
  KolumnyVat kolumny_;
};

class TKorektaPodatkuVAT_Tabela : public TabelaKorekty {
  Q_OBJECT
 public:
  explicit TKorektaPodatkuVAT_Tabela(QWidget* rodzic = nullptr);

  QPushButton* KlawZdejmijFiltr = nullptr;
  QPushButton* KlawNaleznosci = nullptr;
  QPushButton* KlawZobowiazania = nullptr;
  QPushButton* KlawNieNaleznosci = nullptr;
  QPushButton* KlawNieZobowiazania = nullptr;

  void KlawZdejmijFiltrClick();
  void KlawWydrukiClick(const std::string& przycisk);
};
