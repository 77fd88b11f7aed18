#pragma once
// TKontrahent_Szukaj: the one counterparty picker of the program, created at start-up and
// shown by every function that chooses a counterparty. The caller opens bKontrahent, may set
// parametrOkna to "REJESTRACJA" + a text to look for, shows the picker modally and on 1 reads
// the chosen counterparty from the table's current row; 2 means none was chosen.
#include <string>

#include "platform/forms/form.h"

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class WzorWyboru;

namespace ui {
class DBGrid;
}

class TKontrahent_Szukaj : public ui::Form {
  Q_OBJECT
 public:
  explicit TKontrahent_Szukaj(QWidget* rodzic = nullptr);

  QGroupBox* RadioGroup1 = nullptr;
  QRadioButton* KryteriumNazwa = nullptr;  // "NAZWA SKRÓCONA"
  QRadioButton* KryteriumNip = nullptr;    // "NUMER NIP"
  ui::DBGrid* DBGrid1 = nullptr;
  QLineEdit* Edit1 = nullptr;  // search by the criterion
  QLineEdit* Edit2 = nullptr;  // name filter
  QPushButton* KlawFiltr = nullptr;
  QPushButton* KlawNowy = nullptr;
  QPushButton* KlawPopraw = nullptr;
  QPushButton* KlawZatwierdz = nullptr;
  QPushButton* KlawRezygnuj = nullptr;

  // The field the search box looks in: "NAZWA0" or "NRNIP".
  std::string poleSzukania = "NAZWA0";

  // Selects a criterion (0 short name, 1 NIP) as a click on it does.
  void wybierzKryterium(int kryterium);
  void KlawFiltrClick();
  void KlawNowyClick();
  void KlawPoprawClick();

 protected:
  void formShow() override { pokazany_ = true; }
  void formActivate() override;

 private:
  void ustawKryterium(int kryterium);
  // The opening steps run once per showing, not again when a form opened from here closes.
  bool pokazany_ = false;
  WzorWyboru* wybor_ = nullptr;
  QButtonGroup* grupa_ = nullptr;
  int kryterium_ = -1;
};

// The shared instance (created by the program entry; nullptr before).
extern TKontrahent_Szukaj* Kontrahent_Szukaj;
// Creates the shared picker once (the start-up step); later calls do nothing.
void utworzKontrahent_Szukaj(QWidget* rodzic = nullptr);
// Frees it at the end of the program.
void zwolnijKontrahent_Szukaj();
