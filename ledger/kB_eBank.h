#pragma once
// TFirmoweKontaBankowe_Edycja: the edit form of one company bank account. The opener presets
// the modal result 6 (new account: the form appends the row itself) or 7 (change of the
// current row); the opener posts on 1 and cancels otherwise.
#include "platform/forms/edit_form.h"

class DBListaWartosci;

class TFirmoweKontaBankowe_Edycja : public ui::EditForm {
  Q_OBJECT
 public:
  explicit TFirmoweKontaBankowe_Edycja(QWidget* parent = nullptr);

  int trybEdycji = 0;
  ui::DBEdit* DBEdit1;  // DLUZNIK1
  ui::DBEdit* DBEdit2;
  ui::DBEdit* DBEdit3;
  ui::DBEdit* DBEdit4;
  ui::DBEdit* eNazwaBanku;
  ui::DBEdit* eKonto0;
  ui::DBEdit* eKonto1;
  ui::DBEdit* eKonto2;
  ui::DBEdit* eKod;
  ui::DBEdit* eSwift;
  DBListaWartosci* lPodatkiTyp;
  ui::DBEdit* ePodatkiIde;
  ui::DBEdit* eZusNip;
  DBListaWartosci* lZusTyp;
  ui::DBEdit* eZusIde;
  ui::DBCheckBox* cbCzyPrzelew;
  DBListaWartosci* lFormat;
  ui::DBEdit* eSciezka;
  DBListaWartosci* lPolskie;

  // Leaving the number boxes: the message and the focus back into the box on a wrong number.
  void eKonto1Exit();
  void ePodatkiIdeExit();
  void eZusNipExit();
  void eZusIdeExit();

 protected:
  void formActivate() override;

 private:
  void odrzuc(const std::string& komunikat, QWidget* box);
  bool aktywowany_ = false;
};
