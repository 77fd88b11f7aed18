/*
 * Connects menu items and toolbar buttons of the main window to the pay reports. Most items share
 * the handler mWydrukZapytaniaSqlDoListPlac, which gets the item's code as its argument, while
 * buttons use small lambdas that supply a fixed code. Posting to the ledger and sorting the lists
 * call their own functions, and do so only while a company is open. Nothing is printed here: both
 * functions just register what a later click will run.
 */
#include "payroll_reports/polecenia_raportow_plac.h"

#include <vector>

#include "app/aMKsiega.h"
#include "payroll_reports/lSqlMenu.h"
#include "payroll_reports/polecenie_dekretow_plac.h"
#include "payroll_reports/sortowanie_list.h"

// A path gives the top menu, the submenu and the item by their texts, so a text here has to change
// together with the menu, down to its doubled and closing blanks.
void podlaczPoleceniaRaportowPlac(TMKsiega& okno) {
  using S = TMKsiega::Sciezka;
  const std::string podstawowa = "Wydruk podstawowej listy płac za bieżący miesiąc";
  for (const char* pozycja :
       {"dla wszystkich pracowników", "dla komórki organizacyjnej", "dla stanowiska w firmie",
        "dla pojedynczego pracownika", "dla wszystkich pracowników wg daty wypłaty",
        "podsumowanie listy  z wszystkimi pracownikami",
        "podsumowanie listy wg komórek organizacyjnych", "podsumowanie listy wg stanowisk w firmie",
        "dla wszystkich pracowników w postaci pliku graficznego",
        "dla komórki organizacyjnej  w postaci pliku graficznego",
        "dla stanowiska w firmie  w postaci pliku graficznego",
        "zrzut do arkusza Excel dla wszystkich pracowników"})
    okno.ustawPolecenie(S{"mPlace", podstawowa, pozycja}, mWydrukZapytaniaSqlDoListPlac);
  // The five items shared by the additional, special and flat-rate lists; the loop below joins
  // them to each submenu, giving fifteen bindings.
  const std::vector<std::string> wspolne = {
      "wszystkie listy", "pojedyncza lista", "wszystkie listy w postaci pliku graficznego",
      "pojedyncza lista w postaci pliku graficznego", "zrzut do arkusza Excel wszystkie listy"};
  struct Rodzaj {
    const char* podmenu;
    // The closing word of the summary item, as in "podsumowanie wg numerów list dodatkowych". Null
    // marks a submenu without summary items.
    const char* numery;
  };
  for (const Rodzaj& r : {Rodzaj{"Wydruk dodatkowej listy płac za bieżący miesiąc", "dodatkowych"},
                          Rodzaj{"Wydruk specjalnej listy płac za bieżący miesiąc", "specjalnych"},
                          Rodzaj{"Wydruk zryczałtowanej listy płac za bieżący m-c", nullptr}}) {
    for (const std::string& pozycja : wspolne)
      okno.ustawPolecenie(S{"mPlace", r.podmenu, pozycja}, mWydrukZapytaniaSqlDoListPlac);
    // The flat-rate lists stop here. This test also keeps the null pointer out of the text joined
    // below, where it would be undefined behaviour.
    if (!r.numery) continue;
    okno.ustawPolecenie(
        S{"mPlace", r.podmenu, std::string("podsumowanie wg numerów list ") + r.numery},
        mWydrukZapytaniaSqlDoListPlac);
    okno.ustawPolecenie(S{"mPlace", r.podmenu, "podsumowanie listy wg komórek organizacyjnych"},
                        mWydrukZapytaniaSqlDoListPlac);
  }
  // mWydrukDoPIT8ARClick
  okno.ustawPolecenie(S{"mPlace", "Wydruk zryczłtowanych  list płac  z całego roku "},
                      mWydrukZapytaniaSqlDoListPlac);
  // The ZUS statements, the reduced health contributions and the unit summary of the month's
  // lists: the menu items carry their dispatcher codes.
  const std::string zus = "Wydruk składek Zus z podziałem: pracownik, pracodawca";
  // The items differ in source (lists, contracts or both) and in form, yet share one handler,
  // which can tell them apart by the code it receives.
  for (const char* pozycja :
       {"dla wszystkich pracowników ( listy, umowy )", "dla pracowników  ( wszystkie listy płac )",
        "dla pracowników  ( wszystkie umowy )",
        "dla  komórki  organizacyjnej  ( wszystkie listy płac )",
        "dla  komórki  organizacyjnej  ( wszystkie umowy )",
        "podsumowanie ( listy, umowy ) wg komórek organizacyjnych", "podstawowa lista płac",
        "podstawowa lista płac wg daty wypłaty", "pojedyncza dodatkowa lista płac",
        "pojedyncza specjalna lista płac",
        "dla wszystkich ( listy, umowy ) w postaci pliku graficznego",
        "zrzut do arkusza Excel dla wszystkich pracowników ( listy, umowy )"})
    okno.ustawPolecenie(S{"mPlace", zus, pozycja}, mWydrukZapytaniaSqlDoListPlac);
  // This summary sits in the submenu of the basic list, not among the other contribution items, so
  // it is bound apart from the loop.
  okno.ustawPolecenie(S{"mPlace", podstawowa, "podsumowanie  zus  wg komórek organizacyjnych"},
                      mWydrukZapytaniaSqlDoListPlac);
  for (const char* pozycja : {"dokument pisemny", "plik elektroniczny"})
    okno.ustawPolecenie(
        S{"mPlace", "Zestawienie obniżonych składek Nfz na ubezp.zdrowotne", pozycja},
        mWydrukZapytaniaSqlDoListPlac);
  // SpeedButton18Click
  okno.ustawPoleceniePrzycisku("SpeedButton18", [](int) { mWydrukZapytaniaSqlDoListPlac(41); });
  // mWpiszDekretyLPClick, mWpiszDekretyUMClick
  okno.ustawPolecenie(S{"mPlace", "Wpisz dekret  z listy płac  do  \" Podatkowej księgi \""},
                      [](int) {
                        // Tested at the click and not at binding time, because a company may be
                        // opened or closed in between. Without an open one the click does nothing.
                        if (MKsiega().czyFirmaOtwarta) wpiszDekretyDoKsiegi("LISTA");
                      });
  okno.ustawPolecenie(
      S{"mUmowy", "Wpisz umowy zlecenia, o dzieło, ...  do  \" Podatkowej księgi \""}, [](int) {
        // The same posting function as for the lists; the text argument selects the contracts.
        if (MKsiega().czyFirmaOtwarta) wpiszDekretyDoKsiegi("UMOWA");
      });
  // mSortowanieListPlacClick
  okno.ustawPolecenie(S{"mPracodawca", "Sortowanie list płac wg miesięca utworzenia, nazwiska"},
                      [](int) {
                        // Sorting has the same condition as the postings above: no open company,
                        // no action.
                        if (MKsiega().czyFirmaOtwarta) sortujListyPlac();
                      });
  // SpeedButton17Click
  okno.ustawPoleceniePrzycisku("SpeedButton17", [](int) { mWydrukZapytaniaSqlDoListPlac(11); });
}

// Binds the yearly information, the pay cards and the analyses. They go to the same handler as the
// monthly reports, so their codes must not overlap with those.
void podlaczPoleceniaKartotekPlac(TMKsiega& okno) {
  using S = TMKsiega::Sciezka;
  // These items hang directly under their menu, so the path has two parts and no submenu.
  for (const char* pozycja :
       {"Informacja o wynagrodzeniu wg daty (roku) wypłaty Listy Płac",
        "Informacja o wynagrodzeniu wg daty (roku) utworzenia Listy Płac",
        "Kartoteka wynagrodzenia pracownika  ( listy płac )",
        "Kartoteki wynagrodzeń dla wszystkich pracowników  ( listy płac )",
        "Informacja o wynagrodzeniu wg daty (roku) wypłaty rachunku do Umowy",
        "Kartoteka wynagrodzenia pracownika  ( umowy )",
        "Kartoteki wynagrodzeń dla wszystkich pracowników  ( umowy )",
        "Skrócona kartoteka wynagrodzenia pracownika  ( listy płac, umowy )",
        "Skrócona kartoteka dla wszystkich pracowników  ( listy płac, umowy )"})
    okno.ustawPolecenie(S{"mInformacjaDeklaracje", pozycja}, mWydrukZapytaniaSqlDoListPlac);
  // The common beginning of the eight analysis texts. The parts in the loop start with two blanks
  // and end with one, and the joined text is the whole name of the item.
  const std::string analiza = "Analiza wynagrodzeń wg daty wypłaty";
  for (const char* pozycja :
       {"  ( listy płac wg miesięcy ) ", "  (  umowy   wg miesięcy ) ",
        "  ( listy płac wg pracowników ) ", "  (  umowy   wg pracowników ) ",
        "  ( listy płac wg komórek organizacyjnych ) ",
        "  (  umowy   wg komórek organizacyjnych ) ", "  ( listy płac wg stanowisk w firmie ) ",
        "  (  umowy   wg stanowisk w firmie ) "})
    okno.ustawPolecenie(S{"mAnalizaWgDatyWyplaty", analiza + pozycja},
                        mWydrukZapytaniaSqlDoListPlac);
  // SpeedButton58Click: the short pay card of one person.
  okno.ustawPoleceniePrzycisku("SpeedButton58", [](int) { mWydrukZapytaniaSqlDoListPlac(33); });
}
