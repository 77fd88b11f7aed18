/*
 * Connects the personnel menu items of the main window to their handlers and runs the employer's
 * dictionaries. podlaczPoleceniaKadr does the wiring: it gives the window a menu path and a small
 * lambda for each item. When an item is picked, a dictionary handler builds a Polecenie around one
 * table of BazyLista through slownik and passes it, with the form for that table, to
 * wykonajPolecenie. BazyLista is read only at that moment, so the wiring does not depend on it but
 * every dictionary handler does. The other items go to handlers declared in the included headers.
 */
#include "personnel/polecenia_kadr.h"

#include "app/aMKsiega.h"
#include "app/polecenie.h"
#include "data/GBazyLis.h"
#include "personnel/lD_DniRo.h"
#include "personnel/lG_Gminy.h"
#include "personnel/lI_gInne.h"
#include "personnel/lK_Komor.h"
#include "personnel/lL_Obecn.h"
#include "personnel/lM_Minim.h"
#include "personnel/lP_gPrac.h"
#include "personnel/lP_gStal.h"
#include "personnel/lS_gSwia.h"
#include "personnel/lS_kSzko.h"
#include "personnel/lS_pSzko.h"
#include "personnel/lT_Stano.h"
#include "personnel/lU_KUrlo.h"
#include "personnel/lZ_Srede.h"

namespace {

// A dictionary's command: its table, the short name of the creation message and, where the
// dictionary has one, its own text for a table that cannot be opened.
Polecenie slownik(db::Table& tabela, const std::string& nazwa,
                  const std::string& bladOtwarcia = {}) {
  // The name is put between quotation marks inside the message, so callers pass it bare: Komórka
  // gives Błąd w przygotowaniu tabeli "Komórka".
  Polecenie p = Polecenie::zKomunikatem("Błąd w przygotowaniu tabeli \"" + nazwa + "\"");
  // The command gets a list of exactly one table and holds its address, not a copy, so the table
  // must outlive the command. An empty second text means the dictionary has no wording of its own.
  p.tabele = {{&tabela, bladOtwarcia}};
  return p;
}

}  // namespace

void mKomorkaOrganizacyjnaClick() {
  wykonajPolecenie(slownik(BazyLista->bKomorka, "Komórka"),
                   formularz<TKomorkaOrganizacyjna_Tabela>());
}

void mStanowiskaClick() {
  // Positions and municipality codes are the two dictionaries that pass their own text for a
  // failed opening; the other four leave it empty.
  wykonajPolecenie(slownik(BazyLista->bStanowisko, "Stanowiska",
                           "Baza  danych  (z informacjami o stanowiskach w firmie)  jest  "
                           "niedostępna!    Powtórz za chwilę  ..."),
                   formularz<TStanowiskaWFirmie_Tabela>());
}

void mKalendarzDniRoboczychClick() {
  wykonajPolecenie(slownik(BazyLista->bRobocze, "Kalendarz"), formularz<TTabelaDniRobocze>());
}

void mUrlopyClick() {
  wykonajPolecenie(slownik(BazyLista->bUrlopKod, "Kody urlopów"), formularz<TTabela_KodyUrlopow>());
}

void mKodGminyClick() {
  wykonajPolecenie(slownik(BazyLista->bGminaKod, "Gmina",
                           "Baza  danych  (z kodem gminy)  jest  niedostępna!    Powtórz za "
                           "chwilę  ..."),
                   formularz<TKodGminy_Tabela>());
}

void mMinimalneWynagrodzenieClick() {
  wykonajPolecenie(slownik(BazyLista->bMinimalna, "Minimalna"),
                   formularz<TMinimalneWynagrodzenie_Tabela>());
}

// The lambdas capture nothing, neither the window nor the loop variables below, so they stay valid
// after this function returns. What a handler learns about the picked item is the tag it receives;
// lambdas with an unnamed int ignore it.
void podlaczPoleceniaKadr(TMKsiega& okno) {
  using S = TMKsiega::Sciezka;
  okno.ustawPolecenie(
      S{"mKartotekaPracownika", "Podstawowe informacje o pracowniku  i  składnikach wynagrodzenia"},
      [](int) { mPracownikClick(); });
  okno.ustawPolecenie(S{"mKartoteki", "Kartoteka stałych składników płacowych ( pracownicy ) "},
                      [](int) { mKartotekaStalychClick(); });
  okno.ustawPolecenie(S{"mKartotekaPracownika",
                        "Umowa o pracę, aneksy, PIT-2, PIT-12, świadectwo pracy, zaświadczenia"},
                      [](int) { mUmowaAneksyClick(); });
  // Seven items share one handler and differ only by the tag passed to it. The captions are parts
  // of the path and carry their leading and trailing spaces, so they must be kept character for
  // character.
  for (const char* pozycja : {" umowy o pracę ", " oświadczenia PIT-2 ", " oświadczenia PIT-12 ",
                              " aneksy do umowy o pracę ", " świadectwa pracy ",
                              " zaświadczenia o zarobkach ", " wszystkie dokumenty "})
    okno.ustawPolecenie(S{"mKartotekaPracownika",
                          "Zestawienie dokumentów pracowniczych wg daty wystawienia", pozycja},
                        [](int tag) { mWszystkieDokumentyClick(tag); });
  okno.ustawPolecenie(S{"mKartotekaPracownika", "Informacja o średnim zatrudnieniu w firmie"},
                      [](int) { mSrednieZatrudnienieClick(); });
  okno.ustawPolecenie(S{"mKartoteki", "Dodatkowe ( z obcych firm ) wynagrodzenia pracownika"},
                      [](int) { mInneFirmyWynagrodzeniaClick(); });
  okno.ustawPolecenie(S{"mKartoteki", "Wydruk listy obecności"},
                      [](int) { mWydrukListyObecnosciClick(); });
  okno.ustawPolecenie(S{"mKartotekaPracownika", "Kartoteka szkoleń pracowników"},
                      [](int) { mKartotekaSzkolenPracownikowClick(); });
  okno.ustawPolecenie(S{"mKartotekaPracownika", "Tabela z kodami szkoleń pracowników"},
                      [](int) { mTabelaKodowSzkolenClick(); });
  // The spacing differs inside this list too: the second caption has no trailing space while its
  // neighbours have one.
  for (const char* pozycja :
       {" wszyscy pracownicy, wszystkie szkolenia ", " pojedynczy pracownik, wszystkie szkolenia",
        " wszyscy pracownicy, pojedyncze szkolenie "})
    okno.ustawPolecenie(
        S{"mKartotekaPracownika", "Przeglądanie i wydruk z kartoteki szkoleń", pozycja},
        [](int tag) { nSzkoleniaPrzegladanieClick(tag); });
  // This two-part path runs the same handler as the three training items above, so its tag has to
  // differ from theirs for the handler to tell the medical examination plan apart.
  okno.ustawPolecenie(
      S{"mKartotekaPracownika", "Plan badań lekarskich na podstawie \"kartoteki pracownika\""},
      [](int tag) { nSzkoleniaPrzegladanieClick(tag); });
  okno.ustawPolecenie(S{"mPracodawca", "Kalendarz dni roboczych"},
                      [](int) { mKalendarzDniRoboczychClick(); });
  okno.ustawPolecenie(S{"mPracodawca", "Tabela komórek organizacyjnych w firmie"},
                      [](int) { mKomorkaOrganizacyjnaClick(); });
  okno.ustawPolecenie(S{"mPracodawca", "Tabela stanowisk w firmie"},
                      [](int) { mStanowiskaClick(); });
  okno.ustawPolecenie(S{"mPracodawca", "Tabela z kodami urlopów, przerwami w pracy"},
                      [](int) { mUrlopyClick(); });
  okno.ustawPolecenie(S{"mPracodawca", "Tabela z kodami gminy"}, [](int) { mKodGminyClick(); });
  okno.ustawPolecenie(S{"mPracodawca", "Minimalne wynagrodzenie za pracę"},
                      [](int) { mMinimalneWynagrodzenieClick(); });
}
