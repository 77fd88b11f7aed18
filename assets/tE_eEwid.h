#pragma once
// TEwidencjaSrodkowTrwalych_Edycja: the asset card over the register's current row, bound to
// its fields. The caller presets the mode (6 a new asset, 7 a correction), appends or edits
// the row, and posts or cancels it after OK or Cancel; the card only checks. A correction of
// an asset no longer in status "Z" locks the depreciation basis.
#include "platform/forms/edit_form.h"

class DBListaWartosci;
class QPushButton;

class TEwidencjaSrodkowTrwalych_Edycja : public ui::EditForm {
  Q_OBJECT
 public:
  explicit TEwidencjaSrodkowTrwalych_Edycja(QWidget* rodzic = nullptr);

  ui::DBEdit* EditSymbolKst = nullptr;
  ui::DBEdit* EditNazwa = nullptr;
  ui::DBEdit* EditStawkaKst = nullptr;
  DBListaWartosci* ListaRodzaj = nullptr;
  ui::DBEdit* EditDokNabycia = nullptr;
  ui::DBDateEdit* EditDatNabycia = nullptr;
  ui::DBEdit* EditNip = nullptr;
  ui::DBEdit* EditKontrahent = nullptr;
  ui::DBEdit* EditAdres = nullptr;
  ui::DBEdit* EditNrEwidency = nullptr;
  ui::DBEdit* EditNrSeryjny = nullptr;
  ui::DBEdit* EditDokPrzyjec = nullptr;
  ui::DBDateEdit* EditDatPrzyjec = nullptr;
  DBListaWartosci* ListaMetoda = nullptr;
  ui::DBEdit* EditWartosc = nullptr;
  ui::DBEdit* EditStawkaAmo = nullptr;
  ui::DBEdit* EditKodUzytko = nullptr;
  ui::DBEdit* EditUzytkownik = nullptr;
  ui::DBEdit* EditKodLokali = nullptr;
  ui::DBEdit* EditLokalizacja = nullptr;
  ui::DBEdit* EditDokLikwida = nullptr;
  ui::DBEdit* EditDatLikwida = nullptr;
  QPushButton* KlawKlasyfikacja = nullptr;
  QPushButton* KlawKontrahent = nullptr;
  QPushButton* KlawUzytkownik = nullptr;
  QPushButton* KlawLokalizacja = nullptr;

  bool podstawaZablokowana() const { return zablokowana_; }
  void KlawKlasyfikacjaClick();
  void KlawKontrahentClick();
  void KlawUzytkownikClick();
  void KlawLokalizacjaClick();

 protected:
  void formShow() override { pokazany_ = true; }
  void formActivate() override;
  bool validate() override;

 private:
  bool pokazany_ = false;
  bool zablokowana_ = false;
};
