#pragma once
// TDefinicjaPrzelewu_Kontrahenci: the edit form of a counterparty transfer order, "P" from
// the company to a counterparty (parametrOkna "NA_OBCE_KONTO") or "K" from a counterparty
// into the company's account ("NA_WLASNE_KONTO"), paying up to six open items. The caller
// presets mrYes for a new order or mrNo for the current one, has PRZ<rok>, KONTRAH, BAZABANK,
// URZAD and ROZ<rok> open, and posts the row on mrOk.
#include <QComboBox>
#include <QPushButton>
#include <array>
#include <map>
#include <string>

#include "platform/forms/edit_form.h"

class TDefinicjaPrzelewu_Kontrahenci : public ui::EditForm {
  Q_OBJECT
 public:
  explicit TDefinicjaPrzelewu_Kontrahenci(QWidget* parent = nullptr);

  QPushButton* KlawSzukaj = nullptr;  // "&Szukaj kontrahenta"
  ui::DBLookupComboBox* DBLookupComboBox1 = nullptr;
  ui::DBEdit* DBEditData = nullptr;
  ui::DBLabel* DBTextZaplata0 = nullptr;
  std::array<QComboBox*, 6> ListaFaktur{};
  std::array<ui::DBEdit*, 6> DBEditZdarzenie{};
  std::array<ui::DBEdit*, 6> DBEditZaplata{};

  bool naObceKonto() const { return naObceKonto_; }
  void KlawSzukajClick();
  void kontoFirmyWybrane();
  // Entering slot n's list: the counterparty's open items are offered; leaving it removes
  // the filter.
  void wejscieDoListy(int n);
  void wyjscieZListy();
  void wybranoFakture(int n, int pozycja);
  void wyczyscPozycje(int n);
  // Each slot's list shows the document number the slot holds.
  void pokazFaktury();

 protected:
  void formActivate() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool klawisz(QKeyEvent& e);
  std::map<QWidget*, QWidget*> nastepny_;
  bool naObceKonto_ = true;
  bool aktywowany_ = false;
  std::vector<db::Bookmark> pozycjeListy_;
};
