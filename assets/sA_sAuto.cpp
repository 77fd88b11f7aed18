#include "assets/sA_sAuto.h"

#include "data/GBazyAut.h"
#include "platform/forms/icons.h"
#include "platform/forms/qt_text.h"

namespace {

ui::GridFormDescription opis() {
  ui::GridFormDescription d;
  d.caption = " Wybierz z tabeli pojazd : ";
  d.source = &BazyAuto->dsPojazd;
  d.columns = {{"P_NUMER", "Nr rejestracyjny", 120},
               {"P_MARKA", "Marka", 200},
               {"WLASCICIEL", "Właściciel", 0}};
  d.searchKind = ui::SearchKind::None;
  d.fullWorkArea = false;
  d.navigation = false;
  return d;
}

}  // namespace

TSamochody_Szukaj::TSamochody_Szukaj(QWidget* rodzic) : ui::GridForm(opis(), rodzic) {
  grid()->setToolTip(ui::qs("Wybór z tabeli przez podwójne kliknięcie myszką."));
  addChooseCommand(" Zatwierdź");
  addCommand(
      "KlawRezygnuj", " Rezygnuj", ui::icons::kCancel, [this] { setModalResult(ui::mrCancel); }, 0,
      false);
  resize(700, 440);
}
