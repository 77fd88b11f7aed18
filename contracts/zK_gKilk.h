#pragma once
// The grid of the multi-year contracts, TUmowyZleceniaDzielo_TabelaKilkaLat: the contracts of
// UM_KILKA with the current one's details, the hourly rates entered for its bills, the bills
// issued in one run to the marked contracts, new contracts of the five kinds, repetition for
// another contractor, marks, orders and the two printouts. It expects the payer row, the
// person table (contractors visible for contracts) and UM_KILKA open.
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "platform/dbase/dataset.h"
#include "platform/forms/grid_form_kit.h"

namespace ui {
class DBEdit;
}

class TUmowyZleceniaDzielo_TabelaKilkaLat : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TUmowyZleceniaDzielo_TabelaKilkaLat(QWidget* rodzic = nullptr);

  // The running number the contract being created or repeated will receive.
  long long nastepnyNumerReczny = 0;

  void KlawNowaClick(const std::string& nazwaPrzycisku);
  void KlawPoprawClick();
  void KlawPokazClick();
  void KlawPowtorzClick();
  void KlawIndeksClick();
  void KlawPojedynczoClick();
  void KlawZaznaczClick(int tag);
  // "Wprowadź dane do rachunku" / "Zatwierdź".
  void KlawDobrzeClick();
  void KlawWystawUmowyClick();
  void KlawRozpocznijClick();
  void KlawRezygnujClick();
  void KlawDrukClick();
  void KlawZestawienieClick();
  bool WybierzZleceniobiorce(int wybor);

  QButtonGroup* drukCzyGrafika = nullptr;
  QLineEdit* MaskEdit1 = nullptr;
  QLineEdit* MaskEdit2 = nullptr;
  QPushButton* KlawDobrze = nullptr;
  QPushButton* KlawWystawUmowy = nullptr;
  QWidget* PanelRachunku = nullptr;

  // The picture files of the last printout saved as pictures.
  std::vector<std::string> zapisanePliki;

 private:
  QWidget* panelSzczegolow();
  QWidget* pasekWydruku();
  bool znajdzZleceniobiorce();
  void pokazEdytor(const std::string& rodzaj, int tryb);
  void zablokuj(bool wpisStawek);
  void odblokuj();

  std::vector<ui::DBEdit*> stawki_;
  std::vector<QPushButton*> nowe_;
  QWidget* panelStawek_ = nullptr;
  bool wpisStawek_ = false;
};
