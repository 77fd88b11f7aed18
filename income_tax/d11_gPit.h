#pragma once
// TTabela_DeklaracjaPit11Pit40: the PIT-11 information and the PIT-40 computations of
// DEKPIT11 as the main window filtered it (one person, or every person of the working year):
// new, edit and delete, the marks, the official forms and the summary, the e-declaration files.
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "platform/forms/grid_form_kit.h"

class TTabela_DeklaracjaPit11Pit40 : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TTabela_DeklaracjaPit11Pit40(QWidget* parent = nullptr);

  // The year mode of the main window's summary item: no new declaration and no deletion, the
  // collective PIT-11Z offered.
  void trybRoku();

  QPushButton *KlawNowyPit11 = nullptr, *KlawNowyPit40 = nullptr, *KlawPopraw = nullptr,
              *KlawUsun = nullptr, *KlawZaznacz = nullptr, *KlawOdznacz = nullptr,
              *KlawPojedynczo = nullptr, *KlawDruk = nullptr, *klawPit = nullptr,
              *DrukPit11_1 = nullptr, *DrukPit11_2 = nullptr, *DrukPit11_3 = nullptr,
              *DrukPit11_12 = nullptr, *klawEPit11 = nullptr, *DrukPit11_12petla = nullptr,
              *klawEPit11Z_21 = nullptr, *klawEPit40 = nullptr, *KlawExit = nullptr;
  // Copies of the marked forms' printout, and the folder of the XML files.
  QLineEdit* Edit1 = nullptr;
  QLineEdit* Edit2 = nullptr;

  void KlawNowyPit11Click();
  void KlawNowyPit40Click();
  void KlawPoprawClick();
  void KlawUsunClick();
  void KlawZaznaczClick(bool zaznacz);
  void KlawPojedynczoClick();
  void KlawDrukClick();
  void klawPitClick();
  void DrukPit11_12Click(int tag);
  void klawEPit11Click(bool zaznaczone);
  void klawEPit11Z_21Click();
  void klawEPit40Click();

 private:
  void edytuj(bool pit40, int tryb);
  void pokazWyniki(const std::vector<std::string>& komunikaty);
};
