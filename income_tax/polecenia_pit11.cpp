/*
 * Opens the declaration table either for one person or for the whole working year, and the print
 * settings of the declarations. Both table commands narrow the shared `bDekPit11` with a filter
 * and show the same form over it, so the filter must be set before the form runs and lifted
 * afterwards. `podlaczPoleceniaPit11` ties the three commands to their menu entries.
 */
#include "income_tax/polecenia_pit11.h"

#include "app/aMKsiega.h"
#include "app/polecenie.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/stan.h"
#include "income_tax/d11_gPit.h"
#include "kits/kF_oDekl.h"
#include "kits/polecenia_konfiguracji_drukow.h"
#include "personnel/lP_sPrac.h"
#include "personnel/pracownicy.h"
#include "platform/dbase/value.h"

namespace {

const char* const kBazaOsob =
    "Baza  danych  (z informacjami o pracownikach)  jest  niedostępna!    Powtórz za chwilę  ...";
const char* const kBazaPit11 =
    "Baza  danych  ( z informacją Pit-11, Pit-40 )  jest  niedostępna!    Powtórz za chwilę  ...";

// Lifts the filters of the declaration and person tables when the command ends.
struct ZdejmijFiltry {
  // Being a destructor, this runs on every way out of the command, also after a cancelled choice
  // or an exception, so the next user of the tables does not inherit a narrowed view.
  ~ZdejmijFiltry() {
    for (db::Table* t : {&BazyLista->bDekPit11}) {
      t->setFiltered(false);
      t->setFilter({});
    }
    ustawFiltrGrupy(BazyLista->bBiorca, {});
  }
};

// The text is set before filtering is switched on, so the table is not filtered by an older text
// in between.
void filtruj(db::Table& t, const std::string& filtr) {
  t.setFilter(filtr);
  t.setFiltered(true);
}

}  // namespace

void mDeklaracjaPIT11Click() {
  // This test must stay ahead of the `ZdejmijFiltry` object, whose destructor uses `BazyLista`.
  if (!BazyLista || !BazyKsiega || !MKsiega().czyFirmaOtwarta) return;
  const ZdejmijFiltry filtry;
  ustawFiltrGrupy(BazyLista->bBiorca, {});
  Polecenie p = Polecenie::zKomunikatem("Błąd w przygotowaniu tabeli \"Szukaj pracownika\"");
  p.tabele = {{&BazyKsiega->bKodSwiat, kBazaOsob}, {&BazyLista->bBiorca, kBazaOsob}};
  wykonajPolecenie(p, [] {
    int wynik = ui::mrCancel;
    {
      // The inner block destroys the search window before the declarations window opens. The
      // choice itself survives as the current row of `bBiorca`.
      TSzukaj_Pracownikow wybor;
      wybor.RadioGroup1Tag = 0;
      wynik = wybor.showModal();
    }
    // After a cancel, or with no person to choose, the command ends here and the declaration table
    // is not filtered.
    if (wynik != ui::mrOk || BazyLista->bBiorca.isEmpty()) return wynik;
    // Person number 15 gives the filter "NrPracowni=15".
    filtruj(
        BazyLista->bDekPit11,
        "NrPracowni=" + std::to_string(BazyLista->bBiorca.fieldByName("NrPracowni").asInteger()));
    Polecenie tabela = Polecenie::zKomunikatem("Błąd w przygotowaniu deklaracji \"PIT-11\"");
    tabela.tabele = {{&BazyKsiega->bKonfigDruki, kBazaPit11}, {&BazyLista->bDekPit11, kBazaPit11}};
    // The second command runs inside the first, so the person table is still in use while the
    // declarations are shown, and its result becomes the result of the whole.
    return wykonajPolecenie(tabela, formularz<TTabela_DeklaracjaPit11Pit40>());
  });
}

void mZestawieniePit11Pit40Click() {
  if (!BazyLista || !BazyKsiega || !MKsiega().czyFirmaOtwarta) return;
  const ZdejmijFiltry filtry;
  const char* const blad =
      "Baza danych ( Pit-11,Pit-40 ) jest niedostępna!   Powtórz za chwilę  ...";
  // The year is compared as text and therefore quoted, unlike the person's number above.
  filtruj(BazyLista->bDekPit11, "LpRok=" + db::quote(MKsiega().okresRoboczy.yearText()));
  Polecenie p = Polecenie::zKomunikatem("Błąd w przygotowaniu zestawienia \"PIT-11\"");
  p.tabele = {{&BazyKsiega->bKodSwiat, blad},
              {&BazyKsiega->bKonfigDruki, blad},
              {&BazyLista->bDekPit11, blad}};
  wykonajPolecenie(p, [] {
    TTabela_DeklaracjaPit11Pit40 f;
    // The form is the one used for a single person; the year mode has to be set before it is
    // shown.
    f.trybRoku();
    return f.showModal();
  });
}

void mKonfiguracjaPit4Click() {
  konfiguracjaDeklaracji([](TKonfiguracja_DeklaracjiPodatkowych_Przelewow& f) {
    f.pokazZakladki({f.TabSheet2, f.TabSheet4}, f.TabSheet2);
  });
}

void podlaczPoleceniaPit11(TMKsiega& okno) {
  okno.ustawPolecenie(
      TMKsiega::Sciezka{"mInformacjaDeklaracje",
                        "PIT-11  Informacja o dochodach,   PIT-40  roczne obliczenie podatku"},
      [](int) { mDeklaracjaPIT11Click(); });
  okno.ustawPolecenie(
      TMKsiega::Sciezka{"mInformacjaDeklaracje",
                        "Zestawienie  wystawionych  PIT-11,  PIT-40  w przeglądanym roku"},
      [](int) { mZestawieniePit11Pit40Click(); });
  okno.ustawPolecenie(
      TMKsiega::Sciezka{"mInformacjaDeklaracje",
                        "Konfiguracja wydruku deklaracji  PIT-11,  PIT-40 ,  PIT-4R"},
      [](int) { mKonfiguracjaPit4Click(); });
}
