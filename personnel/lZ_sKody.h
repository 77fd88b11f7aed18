#pragma once
// The small pickers of the personnel records: TKodyUbezpieczeniaZus_Szukaj (the four parts of
// the ZUS insurance title code from ZusKod01 .. ZusKod04), TKomorkaOrganizacyjna_Szukaj (an
// organisational unit) and TStanowiskaWFirmie_Szukaj (a job position). Each leaves its choice
// as the current row of its tables; the caller opens and closes them.
#include <array>

#include "kits/kartoteki_formularze.h"
#include "platform/forms/form.h"

class QLineEdit;
class QPushButton;

namespace ui {
class DBGrid;
}

// The filter of ZusKod02 for a first part: its extensions, or for a blank first part only the
// row without a code.
std::string filtrRozszerzenKodu(const std::string& kodTytulu1);

class TKodyUbezpieczeniaZus_Szukaj : public ui::Form {
  Q_OBJECT
 public:
  explicit TKodyUbezpieczeniaZus_Szukaj(QWidget* rodzic = nullptr);
  std::array<ui::DBGrid*, 4> Tabela{};
  std::array<QLineEdit*, 4> EditKod{};
  QPushButton* KlawZatwierdz = nullptr;
  QPushButton* KlawRezygnuj = nullptr;
  // The second dictionary filtered to the extensions of the first grid's current code.
  void filtrujRozszerzenia();

 protected:
  void formActivate() override;

 private:
  void pokazKody();
};

class TKomorkaOrganizacyjna_Szukaj : public WyborZKartoteki {
  Q_OBJECT
 public:
  explicit TKomorkaOrganizacyjna_Szukaj(QWidget* rodzic = nullptr);
};

class TStanowiskaWFirmie_Szukaj : public WyborZKartoteki {
  Q_OBJECT
 public:
  explicit TStanowiskaWFirmie_Szukaj(QWidget* rodzic = nullptr);
};
