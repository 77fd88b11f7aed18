/*
 * Sets up a picker over the vehicle table, with one button that confirms with mrOk and one that
 * gives up. The two empty strings leave those base class options unused.
 */
#include "assets/sA_sAuto.h"

#include "data/GBazyAut.h"
#include "platform/forms/qt_text.h"

TSamochody_Szukaj::TSamochody_Szukaj(QWidget* rodzic)
    : WyborZKartoteki(" Wybierz z tabeli pojazd : ", &BazyAuto->dsPojazd,
                      {{"P_NUMER", "Nr rejestracyjny", 120},
                       {"P_MARKA", "Marka", 200},
                       {"WLASCICIEL", "Właściciel", 0}},
                      "", "", rodzic) {
  grid()->setToolTip(ui::qs("Wybór z tabeli przez podwójne kliknięcie myszką."));
  dodajWybor("KlawZatwierdz", " Zatwierdź", ui::mrOk);
  dodajRezygnacje(" Rezygnuj");
  resize(700, 440);
}
