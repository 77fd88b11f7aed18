#pragma once
// TSzukaj_Pracownikow: the one person picker of the system. The caller opens the person table,
// sets the group (RadioGroup1Tag), optionally enables marking or the time-card mode (Tag 21),
// shows it and on OK reads the chosen person from the table's current row (or the persons
// marked "#" in ZnakPomoc).
#include "platform/forms/form.h"

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace ui {
class DBGrid;
}

class TSzukaj_Pracownikow : public ui::Form {
  Q_OBJECT
 public:
  explicit TSzukaj_Pracownikow(QWidget* rodzic = nullptr);

  // The group the picker opens with (the radio group's Tag).
  int RadioGroup1Tag = 0;
  // The dialog's Tag: 21 the time-card mode.
  static constexpr int kTrybKartyCzasu = 21;

  QLineEdit* TekstDoSzukania = nullptr;
  QGroupBox* RamkaGrupy = nullptr;
  QButtonGroup* RadioGroup1 = nullptr;
  ui::DBGrid* TabelaDokument = nullptr;
  QPushButton* KlawZaznacz = nullptr;
  QPushButton* KlawZatwierdz = nullptr;
  QPushButton* KlawRezygnuj = nullptr;

  // Chooses group item `i` as a click does.
  void wybierzGrupe(int i);
  void KlawZaznaczClick();
  void KlawZatwierdzClick();

 protected:
  void formShow() override;
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

 private:
  void szukaj();
};
