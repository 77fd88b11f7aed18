#pragma once
// TInformacjaVat27_Tabela: the company's VAT-27 statements (DEK_V27, ordered by VAT_INDEKS)
// with the part C and part D rows of the current one, the commands that create, edit, delete
// and correct a statement, its printout and its XML file.
#include <QPushButton>
#include <string>

#include "platform/forms/grid_form_kit.h"
#include "vat_declarations/d27_eVat.h"

class QLabel;

class TInformacjaVat27_Tabela : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TInformacjaVat27_Tabela(QWidget* parent = nullptr);

  // "M" or "K": the kind of a new statement, from KONFIG.
  std::string okresDeklaracji;
  // The next free header and row numbers of this opening.
  LicznikiVat27 liczniki;

  QPushButton *KlawNowy = nullptr, *KlawPopraw = nullptr, *KlawUsun = nullptr,
              *KlawPowtorz = nullptr, *DrukVat27 = nullptr, *klawEVat = nullptr,
              *KlawExit = nullptr;
  ui::DBGrid* TabelaC = nullptr;
  ui::DBGrid* TabelaD = nullptr;

  void KlawNowyClick();
  void KlawPoprawClick();
  void KlawUsunClick();
  void KlawPowtorzClick();
  void DrukVat27Click();
  void klawEVatClick();

 private:
  void pokazOkres();
  // Shows the header editor and posts or cancels the header it leaves.
  // `okres` is the period of a new statement.
  void edytuj(TrybVat27 tryb, core::Period okres = {});
  QLabel* okres_ = nullptr;
};

// A header edit that failed (a damaged or read-only table is named by its own text instead).
constexpr const char* kBladEdycjiVat27 = "Błąd edycji:  \"VAT-27\"";
