#pragma once
// TKontrahent_Edycja: the edit form of one counterparty, and the flows that open it from the
// picker and the catalogue (new, change, view). The opener puts the table into insert or edit
// state; the form only checks the record.
#include <array>
#include <string>

#include "platform/forms/edit_form.h"

class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;

namespace ui {
class DBCheckBox;
class DBEdit;
class DBLookupComboBox;
}  // namespace ui

class TKontrahent_Edycja : public ui::EditForm {
  Q_OBJECT
 public:
  explicit TKontrahent_Edycja(QWidget* rodzic = nullptr);

  QWidget* Panel1 = nullptr;  // the page of every data control
  ui::DBEdit* EditNazwa0 = nullptr;
  ui::DBEdit* EditNazwa1 = nullptr;
  ui::DBEdit* EditNazwa2 = nullptr;
  ui::DBEdit* EditAdres1 = nullptr;
  ui::DBEdit* EditAdres2 = nullptr;
  ui::DBEdit* EditKodPocz = nullptr;
  ui::DBEdit* EditNrNip = nullptr;
  ui::DBLookupComboBox* LookupKodKraju = nullptr;
  ui::DBCheckBox* CheckPlatnikVat = nullptr;
  ui::DBEdit* EditBank = nullptr;
  ui::DBEdit* EditKonto2 = nullptr;
  ui::DBEdit* EditKonto8 = nullptr;
  ui::DBEdit* EditKonto = nullptr;
  ui::DBEdit* EditTelefon = nullptr;
  ui::DBEdit* EditEmail = nullptr;
  ui::DBEdit* EditNotatnik1 = nullptr;
  ui::DBEdit* EditNotatnik2 = nullptr;
  ui::DBEdit* EditNrFaktury = nullptr;
  ui::DBCheckBox* CheckJakKursor = nullptr;
  // The four reminders: text, date and the calendar button of each.
  std::array<ui::DBEdit*, 4> EditInfoTresc{};
  std::array<ui::DBEdit*, 4> EditInfoData{};
  std::array<QToolButton*, 4> KlawKalendarz{};
  // The calendar button of reminder `i` (0..3).
  void KlawKalendarzClick(int i);

 protected:
  // " &Zatwierdź": the short name, then the NIP unless the counterparty is foreign.
  bool validate() override;
};

// " &Nowy" / "- Nowy": opens the country codes, inserts a VAT payer, shows the edit form and
// on OK saves the counterparty with its number; otherwise cancels the insert. `bladFormularza`
// is shown when the form cannot be prepared. True when a counterparty was added.
bool dodajKontrahenta(const std::string& bladFormularza);
// " &Popraw" / "-Popraw": the current counterparty under the record lock; posts on OK.
bool poprawKontrahenta(const std::string& bladFormularza);
// "- Pokaż": the current counterparty, read-only.
void pokazKontrahenta(const std::string& bladFormularza);
