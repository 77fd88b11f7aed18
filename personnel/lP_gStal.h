#pragma once
// TTabela_Pracownikow_StaleSkladniki behind "Kartoteka stałych składników płacowych
// ( pracownicy ) ": the persons kept on payroll lists with the fixed amounts of their pay
// components beside the payer's names of the components; one person at a time is corrected.
#include <map>
#include <string>
#include <vector>

#include "platform/forms/grid_form_kit.h"

class QPushButton;

namespace ui {
class DBEdit;
}

// The person fields of the form by component (Lista001 .. Potro005), in screen order.
struct PolaSkladnika {
  std::string skladnik;  // "Lista001"
  std::vector<std::string> pola;
};
const std::vector<PolaSkladnika>& polaStalychSkladnikow();

class TTabela_Pracownikow_StaleSkladniki : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TTabela_Pracownikow_StaleSkladniki(QWidget* rodzic = nullptr);

  ui::DBGrid* TabelaDokument = nullptr;
  QPushButton* KlawDobrze = nullptr;
  std::map<std::string, ui::DBEdit*> pola;  // by field name, upper case

  void KlawPoprawClick();
  void KlawDobrzeClick();
  bool poprawianie() const { return poprawianie_; }

 private:
  void ustawPoprawianie(bool tak);
  bool poprawianie_ = false;
};

void mKartotekaStalychClick();
