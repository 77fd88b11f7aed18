/*
 * Sets up the shared picker for the bank account table, searching by NAZWABANKU and showing the
 * three parts of the number; the choosing button ends it with mrOk.
 */
#include "ledger/kB_sBank.h"

#include "data/GBazy.h"
#include "platform/forms/screenshot.h"

TFirmoweKontaBankowe_Szukaj::TFirmoweKontaBankowe_Szukaj(QWidget* parent)
    : WyborZKartoteki(" Wprowadź fragment nazwy banku :", &BazyKsiega->dsBazaBank,
                      {{"NAZWABANKU", "Nazwa banku"},
                       {"KONTO0", "", 50},
                       {"KONTO1", "", 90},
                       {"KONTO2", "", 220}},
                      " Wprowadź początkowy fragment nazwy :", "NAZWABANKU", parent) {
  KlawZatwierdz = dodajWybor("KlawZatwierdz", " Zatwierdź", ui::mrOk);
  KlawRezygnuj = dodajRezygnacje();
}
