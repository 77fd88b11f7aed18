/*
 * Ties the ZUS menu items to their handlers. The handlers here run through wykonajPolecenie, which
 * gets a description with the failure message and, where needed, the tables, together with the
 * form or function to run. The three registration commands share one function that shows the
 * employee picker first and goes on to the transmission form only after OK. The kind of
 * transmission is put into the shared program state before the form is created, so that assignment
 * has to stay ahead of the run.
 */
#include "zus/polecenia_zus.h"

#include "app/aMKsiega.h"
#include "app/polecenie.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/stan.h"
#include "personnel/lP_sPrac.h"
#include "personnel/pracownicy.h"
#include "platform/forms/messages.h"
#include "platform/forms/table_guard.h"
#include "zus/lL_dRocz.h"
#include "zus/lT_tRZus.h"
#include "zus/lT_tZZus.h"
#include "zus/plik_platnika.h"
#include "zus/uD_gDzia.h"
#include "zus/uS_gSkal.h"

namespace {

// The command keeps the address of the table, not a copy, so the table must outlive the run. The
// callers pass tables that belong to BazyKsiega.
Polecenie tabela(db::Table& t, const std::string& nazwa) {
  Polecenie p = Polecenie::zKomunikatem("Błąd w przygotowaniu tabeli \"" + nazwa + "\"!");
  p.tabele = {ui::TableGuard::Entry{&t}};
  return p;
}

}  // namespace

void MTabelaStawekUbezpieczeniowychClick() {
  wykonajPolecenie(tabela(BazyKsiega->bUbSkladki, "Stawki ubezpieczeniowe"),
                   formularz<TStawkiUbezpieczenioweZus_Tabela>());
}

void MUbezpieczeniaWlascicieliClick() {
  wykonajPolecenie(tabela(BazyKsiega->bUbDzialalnosc, "Ubezpieczenia właścicieli"),
                   formularz<TKwotyUbezpieczeniaZusDzialalnosc_Tabela>());
}

void mZakladaniePlatnikaSkladekClick() {
  wykonajPolecenie(Polecenie::zKomunikatem("Błąd:  \"Zakładanie płatnika składek\""), [] {
    // The settlement form, never shown: its creation loads the payer's symbol and folder.
    TTransmisjaDoPlatnikaRozliczeniowe formularz;
    formularz.zakladaniePlatnikaSkladek();
    // No window was shown to give a result, so OK is returned whatever came of the registration.
    return ui::mrOk;
  });
}

void mTransmisjaRozliczeniowychClick() {
  MKsiega().parametrOkna = "rozliczeniowe";
  wykonajPolecenie(Polecenie::zKomunikatem("Błąd w przygotowaniu tabeli \"Transmisja do PP\""),
                   formularz<TTransmisjaDoPlatnikaRozliczeniowe>());
}

// The registration documents of one kind for the persons marked in the picker (group
// `grupa` preset: everyone employed, or the contractors alone).
void transmisjaZgloszen(const char* rodzaj, int grupa) {
  MKsiega().parametrOkna = rodzaj;
  db::Table& osoby = BazyLista->bBiorca;
  Polecenie p = Polecenie::zKomunikatem("Błąd w przygotowaniu tabeli \"Szukaj pracownika\"");
  p.tabele = {ui::TableGuard::Entry{
      &osoby,
      "Baza  danych  (z informacjami o pracownikach)  jest  niedostępna!    Powtórz za chwilę  ..."}};
  // The destructor resets the group filter on the employee table on every way out, an exception
  // included. Because filtr lives outside the lambda, the reset comes only after the transmission
  // form has closed as well.
  struct ZdejmijFiltr {
    ~ZdejmijFiltr() { ustawFiltrGrupy(BazyLista->bBiorca, {}); }
  } filtr;
  wykonajPolecenie(p, [grupa] {
    int wynik = ui::mrCancel;
    {
      // The inner block destroys the picker before the transmission form is created; only its
      // result is kept.
      TSzukaj_Pracownikow wybor;
      wybor.RadioGroup1Tag = grupa;
      wybor.KlawZaznacz->setEnabled(true);
      wynik = wybor.showModal();
    }
    // Any result but OK is passed on unchanged, and no transmission form is opened.
    if (wynik != ui::mrOk) return wynik;
    return wykonajPolecenie(Polecenie::zKomunikatem("Błąd w w przygotowaniu \"Transmisja PP\""),
                            formularz<TTransmisjaDoPlatnikaZgloszeniowe>());
  });
}

void mTransmisjaZUAClick() {
  transmisjaZgloszen("ZUA", 0);
}
void mTransmisjaZZAClick() {
  // Group 4 presets the contractors alone; the other two kinds start from group 0.
  transmisjaZgloszen("ZZA", 4);
}
void mTransmisjaZWUAClick() {
  transmisjaZgloszen("ZWUA", 0);
}

// The doubled and trailing spaces in the captions are part of the strings that make up the path,
// so keep them when editing. The int given to each callback is not used.
void podlaczPoleceniaZus(TMKsiega& okno) {
  using S = TMKsiega::Sciezka;
  okno.ustawPolecenie(S{"MTabela", "Tabela  stawek ubezpieczeniowych  ZUS"},
                      [](int) { MTabelaStawekUbezpieczeniowychClick(); });
  okno.ustawPolecenie(S{"MTabela", "Kwoty  ubezpieczeń  ZUS  dla właścicieli"},
                      [](int) { MUbezpieczeniaWlascicieliClick(); });
  okno.ustawPolecenie(S{"mProgramPlatnika", "Zakładanie płatnika składek"},
                      [](int) { mZakladaniePlatnikaSkladekClick(); });
  okno.ustawPolecenie(S{"mProgramPlatnika", "Transmisja dokumentów rozliczeniowych"},
                      [](int) { mTransmisjaRozliczeniowychClick(); });
  okno.ustawPolecenie(S{"mProgramPlatnika", "Transmisja dokumentów  ZUS  ZUA"},
                      [](int) { mTransmisjaZUAClick(); });
  okno.ustawPolecenie(S{"mProgramPlatnika", "Transmisja dokumentów  ZUS  ZZA"},
                      [](int) { mTransmisjaZZAClick(); });
  okno.ustawPolecenie(S{"mProgramPlatnika", "Transmisja dokumentów  ZUS ZWUA"},
                      [](int) { mTransmisjaZWUAClick(); });
  okno.ustawPolecenie(S{"mPlace", "Wydruk informacji rocznej dla osoby ubezpieczonej "},
                      [](int) { mWydrukInformacjiRocznejClick(); });
}
