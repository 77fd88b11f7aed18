/*
 * Builds the contract settings form with controls bound through dsKonfig to the fields of KONFIG,
 * so the form itself keeps no copy of the values. On activation an open table that is merely
 * browsing is put into edit state, so the bound controls can change its row.
 */
#include "contracts/zU_kUmow.h"

#include "data/GBazy.h"
#include "platform/forms/db_controls.h"

TUmowyZleceniaDzielo_Konfiguracja::TUmowyZleceniaDzielo_Konfiguracja(QWidget* rodzic)
    : ui::EditForm(
          " Wprowadź informacje niezbędne do prawidłowego wystawiania \"List płac\" "
          "oraz \"Umów zlecenia\" przez firmę :",
          rodzic) {
  setObjectName("TUmowyZleceniaDzielo_Konfiguracja");
  db::DataSource* k = &BazyKsiega->dsKonfig;
  addPage(" Moduł \"Płace i Umowy\" ");
  addEdit("Numer kolejny wystawianej Umowy Zlecenia, o Dzieło, ... ( pierwszy wolny ) :", k,
          "UMDOKUMENT", 6)
      ->setMaximumWidth(100);
  addEdit("Stały, dowolny opis numeru Umowy  ( max.14 znaków ) :", k, "UMOPISNR", 14)
      ->setMaximumWidth(170);
  addCheck(
      " Zaznacz,  jeżeli nie chcesz,  aby System \"TOLMAR\" automatycznie nadawał numery "
      "kolejnym wystawianym umowom  ( zlecenia,  o dzieło, ... )",
      k, "Parametr_0");
  addCheck(
      " Zaznacz,  jeżeli na wydrukach Umów mają być drukowane dodatkowe informacje o "
      "pracowniku  ( pesel, nip, nr  dowodu osobistego ) ",
      k, "Parametr_1");
  addCheck(
      " Zaznacz,  jeżeli data wypłaty ma być widoczna na wydruku  rachunków do zawieranych "
      "umów zlecenia, o dzieło,  . . .",
      k, "Parametr_2");
  addCheck(
      " Zaznacz,  jeżeli na wydruku umów zlecenia, o dzieło, na górze i dole kartki A4 ma "
      "być pozostawione puste miejsce przeznaczone na logo firmy.",
      k, "Parametr_5");
  // Captions and stored codes are matched by position: upright A4 goes with "N", the page turned
  // by 90 degrees with "L".
  ui::DBRadioGroup* uklad = addRadio(
      "  Zaznacz, w jaki sposób ma być drukowana  \" Lista płac \"  oraz zestawienie  \" Składki "
      "Zus \"  ",
      k, "WYDRUK_A4L",
      {"  papier  A4  - wydruk na jednej stronie w układzie pionowym, wprowadź  wysokość "
       "czcionki od 7 do 10 :",
       "  papier  A4  - wydruk na jednej stronie obrócony o 90 stopni, wprowadź  wysokość "
       "czcionki od 7 do 14 :"},
      {"N", "L"});
  // The number in each pair is the position of the radio option the edit stands beside, so it must
  // follow the order of the captions above.
  for (auto [i, pole] : {std::pair{0, "WYFONT_A3P"}, {1, "WYFONT_A3L"}}) {
    auto* e = new ui::DBEdit(uklad);
    e->bind(k, pole);
    e->setMaxLength(2);
    e->setMaximumWidth(40);
    uklad->placeBeside(i, e);
  }
  setFirstFocus(KlawZatwierdz);
  resize(1000, 420);
}

void TUmowyZleceniaDzielo_Konfiguracja::formActivate() {
  db::Table& k = BazyKsiega->bKonfig;
  // A row already being edited or inserted is left as it stands when the form is activated again.
  // This comes before the base activation, which thus meets the row in edit state.
  if (k.active() && k.state() == db::DataSetState::Browse) k.edit();
  ui::EditForm::formActivate();
}
