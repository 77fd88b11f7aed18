#include "payroll_reports/polecenia_raportow_plac.h"

#include <vector>

#include "app/aMKsiega.h"
#include "payroll_reports/dekrety_plac.h"
#include "payroll_reports/lSqlMenu.h"

namespace {

void mWydrukZapytaniaSqlDoListPlac(int tag) {
  if (!MKsiega().czyFirmaOtwarta) return;
  wykonajPolecenieSqlMenu(tag);
}

}  // namespace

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
  const std::vector<std::string> wspolne = {
      "wszystkie listy", "pojedyncza lista", "wszystkie listy w postaci pliku graficznego",
      "pojedyncza lista w postaci pliku graficznego", "zrzut do arkusza Excel wszystkie listy"};
  struct Rodzaj {
    const char* podmenu;
    const char* numery;
  };
  for (const Rodzaj& r : {Rodzaj{"Wydruk dodatkowej listy płac za bieżący miesiąc", "dodatkowych"},
                          Rodzaj{"Wydruk specjalnej listy płac za bieżący miesiąc", "specjalnych"},
                          Rodzaj{"Wydruk zryczałtowanej listy płac za bieżący m-c", nullptr}}) {
    for (const std::string& pozycja : wspolne)
      okno.ustawPolecenie(S{"mPlace", r.podmenu, pozycja}, mWydrukZapytaniaSqlDoListPlac);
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
  // mWpiszDekretyLPClick, mWpiszDekretyUMClick
  okno.ustawPolecenie(S{"mPlace", "Wpisz dekret  z listy płac  do  \" Podatkowej księgi \""},
                      [](int) {
                        if (MKsiega().czyFirmaOtwarta) wpiszDekretyDoKsiegi("LISTA");
                      });
  okno.ustawPolecenie(
      S{"mUmowy", "Wpisz umowy zlecenia, o dzieło, ...  do  \" Podatkowej księgi \""}, [](int) {
        if (MKsiega().czyFirmaOtwarta) wpiszDekretyDoKsiegi("UMOWA");
      });
  // SpeedButton17Click
  okno.ustawPoleceniePrzycisku("SpeedButton17", [](int) { mWydrukZapytaniaSqlDoListPlac(11); });
}
