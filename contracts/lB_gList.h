#pragma once
// TTabela_Pracownikow_ListaDoUmowy: the contractors visible for contracts with each one's two
// pairs of hours and hourly rates for every month and the amounts they give, their marks, and
// the issue panel that issues, for every marked person in one run, a contract of mandate with
// its computed bill or a contract alone. It expects the payer row and the filtered person
// table open.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "contracts/umowy_z_listy.h"
#include "platform/forms/grid_form_kit.h"

namespace ui {
class DBEdit;
}

class TTabela_Pracownikow_ListaDoUmowy : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TTabela_Pracownikow_ListaDoUmowy(QWidget* rodzic = nullptr);
  ~TTabela_Pracownikow_ListaDoUmowy() override;

  void KlawPoprawClick();
  void KlawDobrzeClick();
  void ObliczWynagrodzenie();
  void KlawZaznaczClick(int tag);
  void KlawPojedynczoClick();
  // `nazwaPrzycisku`: "KlawWystawianie" (contract with bill) or "KlawWystawUmowy" (alone).
  void KlawWystawianieClick(const std::string& nazwaPrzycisku);
  void KalendarzClick(int ktora);
  void SpeedButton3Click();
  void KlawRozpocznijClick();
  void KlawRezygnujClick();
  void pokazLubUkryjKlawisze(bool flaga);

  // The state of the issue panel.
  umowy::UstawieniaWystawiania ustawienia;
  QWidget* Panel1 = nullptr;
  QPushButton* KlawDobrze = nullptr;
  QLineEdit* Edit2 = nullptr;
  QLineEdit* Edit3 = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  QCheckBox* CheckBox2 = nullptr;
  QCheckBox* CheckBox3 = nullptr;

 private:
  QWidget* panelMiesiecy();
  QWidget* panelWystawiania();
  void pokazDaty();

  std::vector<ui::DBEdit*> pola_;
  std::vector<QPushButton*> wystawianie_;
  QLabel* daty_[3] = {};
  QLabel* podpisy_[3] = {};
  QWidget* numer_ = nullptr;
  QWidget* opis_ = nullptr;
  bool konfigOtwarta_ = false;
};
