#pragma once
// TInformacjaUniaEuropejska_Edycja: one VAT-UE statement, the current row of DEKVATUE (through
// BazyRejestr->dsDekVatUE), on the pages of the official form and its attachments, with the
// copy of the period summary. The caller presets the mode in the modal result (6 new, 10 new
// continuing the previous period's row on which the table stands, 7 edit) and posts the row on
// mrOk, cancels it otherwise. FormularzInformacjiVatUE holds what the correction form shares.
#include <QPushButton>
#include <string>

#include "platform/core/period.h"
#include "platform/forms/edit_form.h"

class QGridLayout;
class QToolButton;

class FormularzInformacjiVatUE : public ui::EditForm {
  Q_OBJECT
 public:
  explicit FormularzInformacjiVatUE(QWidget* parent = nullptr);

  ui::DBEdit* DBEditNip = nullptr;
  QWidget* TabSheetAB = nullptr;

  void KlawSzukajClick();
  void PodpowiedzKalendarzWypelnionoClick();
  // Leaving the NIP box; false when the focus went back to it.
  bool DBEditNipExit();
  // The four boxes of a position (country code, VAT number, amount, triangular mark).
  ui::DBEdit* pole(const std::string& nazwa, int dlugosc, int szerokosc);

 protected:
  bool validate() override;
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
  // The page "  A, B  " with `naglowek` above the taxpayer's boxes.
  void stronaAB(const std::string& naglowek);
  // Signatory, date of filling and notes (page "  F, G  ").
  void podpisINotatki();
  // One position row into `siatka` at `wiersz`, starting at `kolumna`; the trans box only for
  // goods; returns the amount box.
  ui::DBEdit* pozycja(QGridLayout* siatka, int wiersz, int kolumna, char grupa, int numer,
                      const std::string& opis);
  // Positions `od`..`doNumeru` of a group in `kolumn` columns, as one block of the page.
  void pozycje(char grupa, int od, int doNumeru, int kolumn);
  QLabel* LabelOkresM = nullptr;
  ui::DBEdit* DBEditMiesiac = nullptr;
  ui::DBEdit* DBEditKwartal = nullptr;
  // Shows the month box for a monthly row, the quarter box for a quarterly one.
  void pokazOkres();
};

class TInformacjaUniaEuropejska_Edycja : public FormularzInformacjiVatUE {
  Q_OBJECT
 public:
  explicit TInformacjaUniaEuropejska_Edycja(QWidget* parent = nullptr);
  int trybEdycji = 0;
  // The period of a new statement (modes 6 and 10), as its period dialog returned it.
  core::Period okresNowej;
  QWidget* TabSheetCD = nullptr;
  QPushButton* KlawPobierz = nullptr;
  void KlawPobierzClick();

 protected:
  void formActivate() override;

 private:
  bool wstawiony_ = false;
};

constexpr const char* kBrakNipInformacjiVatUE =
    "Informacja VAT-UE nie zawiera numeru NIP podatnika! Powtórz ...";
