#pragma once
// TDefinicjaPrzelewu_Podatki: the edit form of a transfer order to the tax office ("B"):
// the office (or a counterparty) as recipient, the company as payer, the taxpayer's
// identifier, the period, the symbol and the identification of the liability. The caller
// presets mrYes for a new order or mrNo for the current one and posts the row on mrOk.
#include <QPushButton>
#include <map>

#include "platform/forms/edit_form.h"

inline const char* const kBrakIdentyfikatora =
    "Brak identyfikatora zobowiązanego (NIP lub identyfikatora uzupełniającego)!  Wprowadź ...";

class TDefinicjaPrzelewu_Podatki : public ui::EditForm {
  Q_OBJECT
 public:
  explicit TDefinicjaPrzelewu_Podatki(QWidget* parent = nullptr);

  QPushButton* KlawSzukajKontrahenta = nullptr;  // "  &Szukaj kontrahenta"
  QPushButton* KlawSzukajUrzedu = nullptr;       // " Szukaj urzędu skarbowego"
  ui::DBLookupComboBox* DBLookupComboBox1 = nullptr;
  ui::DBEdit* DBEditIdentyfikator = nullptr;      // "NIP lub identyfikator uzupełniający "
  ui::DBEdit* DBEditTypIdentyfikatora = nullptr;  // "Typ identyfikatora "
  ui::DBEdit* DBEditData = nullptr;
  ui::DBEdit* DBEditKwota = nullptr;
  ui::DBComboBox* ComboRok = nullptr;
  ui::DBComboBox* ComboTypOkresu = nullptr;
  ui::DBComboBox* ComboNrOkresu = nullptr;
  ui::DBComboBox* ComboSymbol = nullptr;
  ui::DBEdit* DBEditZobowiazanie = nullptr;

  void KlawSzukajUrzeduClick();
  void KlawSzukajKontrahentaClick();
  void kontoFirmyWybrane();

 protected:
  void formActivate() override;

 private:
  std::map<QWidget*, QWidget*> nastepny_;
  bool aktywowany_ = false;
};
