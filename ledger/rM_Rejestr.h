#pragma once
// The VAT margin register (MARZAREJ): TMarza_Rejestr_Tabela, the documents of one goods item
// (registration mode: its caption's second character is "R") or the purchases or sales of a
// posting-date range (browse mode, with the transfer into the ledger), and
// TMarza_Rejestr_Edycja, the edit form of one purchase or sale with the margin computation.
#include <QComboBox>
#include <array>
#include <vector>

#include "ledger/dokument_rejestru_formularz.h"
#include "ledger/marza.h"
#include "platform/forms/grid_form_kit.h"

class TMarza_Rejestr_Edycja;

class TMarza_Rejestr_Tabela : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TMarza_Rejestr_Tabela(QWidget* rodzic = nullptr);
  ~TMarza_Rejestr_Tabela() override;

  bool trybRejestracji() const;
  // The buttons of the mode the caption gives (done on activation).
  void ustawPrzyciski();
  void KlawNowyClick(bool sprzedaz);
  void KlawPoprawClick();
  void KlawUsunClick();
  void KlawDrukujClick();
  void KlawWpiszDekretClick();

  std::string podpowiadanaDataKsiegowania;
  bool pamietajDateKsiegowania = false;

 protected:
  void formActivate() override;

 private:
  std::unique_ptr<TMarza_Rejestr_Edycja> edycja_;
};

class TMarza_Rejestr_Edycja : public EdycjaDokumentuRejestru {
  Q_OBJECT
 public:
  explicit TMarza_Rejestr_Edycja(QWidget* rodzic = nullptr);

  ui::DBDateEdit *DataWystawienia = nullptr, *DataKsiegowania = nullptr;
  ui::DBEdit* EditKwota = nullptr;
  QComboBox* ListaStawek = nullptr;
  QPushButton *KlawOblicz = nullptr, *KlawDzien = nullptr;
  std::array<ui::DBEdit*, 10> Kwoty{};  // N22, V22, N7, V7, N12, V12, N2, V2, N0K, NBR
  std::array<QLabel*, 6> Etykiety{};    // the four slots, 0K, outside VAT
  ui::DBRadioGroup *RadioZakup = nullptr, *RadioSprzedaz = nullptr;
  QLabel* LabelWystawiono = nullptr;
  QWidget* RamkaKwot = nullptr;
  int trybEdycji = 6;
  std::vector<double> stawkiSprzedazy;

  void KlawObliczClick();
  void ListaStawekChange();
  // The activation in a mode (6 new, 7 change): what shows for a purchase or a sale, the
  // rate list of the period, the new row's defaults.
  void przygotuj(int tryb);

 protected:
  void formActivate() override;

 private:
  StawkiMarzy stawki_;
  bool aktywny_ = false;
};
