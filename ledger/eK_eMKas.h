#pragma once
// TMetodaKasowa_Edycja: the edit form of one document waiting in the cash-method table. It
// edits the current row of bMetodaKasowa in place (the opener appends or edits it and posts
// on OK).
#include <array>

#include "platform/forms/edit_form.h"

class QPushButton;

namespace ui {
class DBDateEdit;
class DBEdit;
class DBLookupComboBox;
class DBRadioGroup;
}  // namespace ui

class TMetodaKasowa_Edycja : public ui::EditForm {
  Q_OBJECT
 public:
  explicit TMetodaKasowa_Edycja(QWidget* rodzic = nullptr);

  ui::DBRadioGroup* RadioRejestrSZ = nullptr;
  ui::DBDateEdit *DataWystawienia = nullptr, *DataSprzedazy = nullptr, *DataKsiegowania = nullptr,
                 *DataPodatku = nullptr, *DataZaplaty = nullptr;
  ui::DBEdit *EditNip = nullptr, *EditKontrahent = nullptr, *EditAdres = nullptr,
             *EditNrFaktury = nullptr, *EditNrWlasny = nullptr, *EditZdarzenie = nullptr,
             *EditUwagi = nullptr, *EditKwBruto = nullptr;
  ui::DBLookupComboBox *LookupTypFaktury = nullptr, *LookupTypRejestr = nullptr,
                       *LookupTypOpisVat = nullptr;
  std::array<ui::DBEdit*, 12> Kwoty{};  // N22, V22, .. N2, V2, N0K, N0E, NZW, NBR
  QPushButton *KlawSzukaj = nullptr, *KlawOpis = nullptr, *Klaw180 = nullptr, *KlawD = nullptr,
              *KlawU = nullptr;
  std::array<double, 4> stawki{};

  // Sale or purchase: the classification list and "+180" follow the register kind.
  void ustawRejestr();

 protected:
  void formActivate() override;
  bool validate() override;

 private:
  void wyjscieKwoty(int pozycja);
  void wybierzKontrahenta();
  void wybierzZdarzenie();
};
