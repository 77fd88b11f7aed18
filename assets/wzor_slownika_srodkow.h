#pragma once
// What the pickers of the three asset dictionaries share: the grid of the dictionary, the
// prompt with the filter box (at most 10 characters) and "  nowy &Filtr", and the buttons
// " Zatwierdź" (only on a non-empty list, as a double click and Enter in the grid), " Nowy"
// and " Rezygnuj". The classification picker clears its filter when first shown, the location
// and person pickers each time they become active.
#include <functional>
#include <string>
#include <vector>

#include "kits/kartoteki_formularze.h"
#include "kits/wzor_slownika.h"
#include "platform/dbase/table.h"
#include "platform/forms/grid_form_kit.h"

class QLineEdit;
class QPushButton;

class WyborSlownikaSrodkow : public WyborZKartoteki {
  Q_OBJECT
 public:
  struct Opis {
    std::string tytul;
    db::Table* tabela = nullptr;
    db::DataSource* zrodlo = nullptr;
    std::vector<ui::GridColumn> kolumny;
    std::string zacheta;
    std::string poleKodu, poleNazwy;
    // The filter is cleared at every activation (otherwise only when first shown).
    bool czyscPrzyKazdejAktywacji = true;
    // A row whose mark cannot be written is skipped (otherwise the run stops).
    bool pominBledneWiersze = true;
    // " Nowy": enters a new row of the dictionary.
    std::function<void()> nowy = {};
  };

  explicit WyborSlownikaSrodkow(Opis opis, QWidget* rodzic = nullptr);

  QLineEdit* EditFiltr = nullptr;
  QPushButton* KlawFiltr = nullptr;

  void KlawFiltrClick();
  void KlawNowyClick();

 protected:
  void formShow() override { pokazany_ = true; }
  void formActivate() override;

 private:
  Opis opis_;
  bool pokazany_ = false;
};

// The edit form of the location and person dictionaries: a new unique code (upper case, at
// most 5 characters) with its name, or a new name for the current entry; it posts itself.
class EdycjaKoduSrodkow : public EdycjaSlownika {
  Q_OBJECT
 public:
  struct Opis {
    std::string tytul, zakladka;
    db::Table* tabela = nullptr;
    std::string poleKodu, napisNazwy, poleNazwy;
    int szerokoscNazwy = 30;
  };
  EdycjaKoduSrodkow(const Opis& opis, QWidget* rodzic);
  QLineEdit* PoleTypu = nullptr;
  QLineEdit* PoleOpisu = nullptr;
};
