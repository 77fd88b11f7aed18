#pragma once
// TSzukaj_RodzajRejestru: the small dialog in which the browse (and the yearly analysis) asks
// for a condition: an analysis register, a document kind, a VAT purchase description or a
// ledger column. The caller opens the list table a control needs, makes one or two of the
// five controls visible, shows the dialog and on 1 reads the chosen value.
#include <string>

#include "platform/forms/form.h"

class QComboBox;
class QPushButton;
namespace ui {
class DBLookupComboBox;
}

class TSzukaj_RodzajRejestru : public ui::Form {
  Q_OBJECT
 public:
  explicit TSzukaj_RodzajRejestru(QWidget* parent = nullptr);

  ui::DBLookupComboBox* DBLookupComboBox1 = nullptr;  // analysis registers (REJESTR)
  ui::DBLookupComboBox* DBLookupComboBox2 = nullptr;  // document kinds (DOKUMENT)
  ui::DBLookupComboBox* DBLookupComboBox3 = nullptr;  // VAT purchase descriptions (POMOCVAT)
  QComboBox* ComboBox1 = nullptr;                     // ledger purchase and expense columns
  QComboBox* ComboBox2 = nullptr;                     // every ledger column
  QPushButton* KlawZatwierdz = nullptr;
  QPushButton* KlawRezygnuj = nullptr;

  // Shows one control (and lays the dialog out again).
  void pokaz(QWidget* kontrolka);
  // The code chosen in a lookup list ("" for none).
  static std::string kod(const ui::DBLookupComboBox* lista);
  // The text of a combo box.
  static std::string tekst(const QComboBox* lista);

  void KlawZatwierdzClick();
};
