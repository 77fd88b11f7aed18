/*
 * Binds two entries of the "Pomoc1" menu to calculator forms; a click passes an empty Polecenie to
 * wykonajPolecenie, so no table or error text of its own goes with the form.
 */
#include "payroll/polecenia_kalkulatorow.h"

#include "app/aMKsiega.h"
#include "app/polecenie.h"
#include "payroll/pL_kList.h"
#include "payroll/pL_kUmow.h"

void mKalkulatorPracownikClick() {
  wykonajPolecenie(Polecenie{}, formularz<TKalkulator_ListyPlac>());
}

void mKalkulatorZleceniobiorcaClick() {
  wykonajPolecenie(Polecenie{}, formularz<TKalkulator_UmowyZlecenia>());
}

void podlaczPoleceniaKalkulatorow(TMKsiega& okno) {
  using S = TMKsiega::Sciezka;
  okno.ustawPolecenie(S{"Pomoc1", "Kalkulator listy płac"},
                      [](int) { mKalkulatorPracownikClick(); });
  okno.ustawPolecenie(S{"Pomoc1", "Kalkulator umowy zlecenia"},
                      [](int) { mKalkulatorZleceniobiorcaClick(); });
}
