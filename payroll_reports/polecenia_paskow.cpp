/*
 * Binds the payslip menu items to two handlers, one for pay lists and one for contracts. An item
 * is named by its path of menu and item texts, and the handler is passed as it is.
 */
#include "payroll_reports/polecenia_paskow.h"

#include <string>
#include <vector>

#include "app/aMKsiega.h"
#include "payroll_reports/lSqlMenu.h"

void podlaczPoleceniaPaskow(TMKsiega& okno) {
  using S = TMKsiega::Sciezka;
  // The blanks at the end of a text or doubled inside it belong to the path, so keep them when
  // editing.
  for (const char* pozycja :
       {"dla wszystkich pracowników", "dla komórki organizacyjnej", "dla pojedynczego pracownika",
        "dla wszystkich pracowników wg daty wypłaty", "dla wszystkich pracowników z adresem",
        "dla komórki organizacyjnej z adresem", "dla pojedynczego pracownika z adresem",
        "dla wszystkich pracowników w postaci pliku graficznego",
        "dla komórki organizacyjnej  w postaci pliku graficznego"})
    okno.ustawPolecenie(S{"mPlace", "Wydruk pasków pracowniczych za bieżący miesiąc", pozycja},
                        mWydrukZapytaniaSqlDoListPlac);
  // Two submenus with the same six items, hence twelve bindings.
  for (const char* podmenu : {"Wydruk pasków z listy dodatkowej za bieżący m-c ",
                              "Wydruk pasków z listy specjalnej za bieżący m-c "})
    for (const char* pozycja :
         {"wszystkie listy", "pojedyncza lista", "wszystkie listy z adresem",
          "pojedyncza lista z adresem", "wszystkie listy w postaci pliku graficznego",
          "pojedyncza lista w postaci pliku graficznego"})
      okno.ustawPolecenie(S{"mPlace", podmenu, pozycja}, mWydrukZapytaniaSqlDoListPlac);
  // These slips come from contract bills and so go to the other handler.
  for (const char* pozycja : {"wszystkie umowy", "wszystkie umowy z adresem",
                              "wszystkie umowy w postaci pliku graficznego"})
    okno.ustawPolecenie(
        S{"mUmowy", "Wydruk pasków RMUA z rachunków do umów za bieżący miesiąc", pozycja},
        mWydrukZapytaniaSqlDoUmowy);
}
